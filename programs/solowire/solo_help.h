// SOLOWIRE's help pages (F1): four pages of helpsolo.hin, written on colour
// 1, the last two beside figures of the coordinate systems and of the
// monofilar dial.
#pragma once
#include "help_pager.h"

namespace sundial {

const HelpBook& soloWireHelp();

// The figure of page 4: the straight line r, its crossing C with the plane,
// the sun's ray through a point P of r and the shadow of r meeting the
// daily line.
void drawMonofilarFigure(Platform& p, const ColourTable& colours);

}  // namespace sundial
