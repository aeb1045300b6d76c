// EQTGRAPH's help pages: the layout of helpeqtg.hin on its five pages of
// text, without figures; H turns a page like any other key.
#pragma once

#include "help_pager.h"

namespace sundial {

// EQTGRAPH's five pages over helpeqtg.hin (102 lines).
const HelpBook& eqtGraphHelp();

}  // namespace sundial
