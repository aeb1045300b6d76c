// VCYLDIAL's help pages: five pages of text over helpvcyl.hin, without
// figures.
#pragma once

#include "help_pager.h"

namespace sundial {

// The five pages (92 lines of helpvcyl.hin).
const HelpBook& vcylHelp();

}  // namespace sundial
