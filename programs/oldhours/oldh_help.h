// OLDHOURS' help pages: the layout of helpoldh.hin on its three pages, the
// plane dial figures beside the text of pages 2 and 3.
#pragma once

#include "help_pager.h"

namespace sundial {

// OLDHOURS' three pages over helpoldh.hin (65 lines).
const HelpBook& oldHoursHelp();

}  // namespace sundial
