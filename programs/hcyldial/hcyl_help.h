// HCYLDIAL's help pages: five pages of text over helphcyl.hin, without
// figures.
#pragma once

#include "help_pager.h"

namespace sundial {

// The five pages (89 lines of helphcyl.hin); page 5 prints its first line
// and starts over it.
const HelpBook& hcylHelp();

}  // namespace sundial
