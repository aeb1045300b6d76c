// TWINWIRE's help pages: the layout of helptwin.hin on its four pages, the
// plane dial's coordinate figure beside page 3 and the wires and their
// shadows beside page 4.
#pragma once

#include "help_pager.h"

namespace sundial {

// TWINWIRE's four pages over helptwin.hin (80 lines).
const HelpBook& twinWireHelp();

// The figure of page 4: two wires above the dial plane, the sun's ray that
// touches both, the time point P and the centre C on the meridian.
void drawWiresFigure(Platform& p, const ColourTable& colours);

}  // namespace sundial
