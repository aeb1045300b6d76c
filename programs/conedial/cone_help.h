// CONEDIAL's help pages: five pages of text and a sixth with three figures
// of a cone showing how the listings' coordinates are measured, over
// helpcone.hin.
#pragma once

#include "help_pager.h"

namespace sundial {

// The six pages (99 lines of helpcone.hin).
const HelpBook& coneHelp();

}  // namespace sundial
