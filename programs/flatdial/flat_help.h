// FLATDIAL's help pages: the layout of helpflat.hin on its two pages, with
// the plane dial figures beside the text.
#pragma once

#include "help_pager.h"

namespace sundial {

// FLATDIAL's two pages over helpflat.hin (43 lines).
const HelpBook& flatDialHelp();

}  // namespace sundial
