// FLATDIAL's help pages: the layout of helpflat.hin on its two pages and the
// two figures beside the text (the coordinate systems; the point G on the
// polar line).  OLDHOURS and TWINWIRE show the same figures on their pages.
#pragma once
#include <string_view>

#include "help_pager.h"

namespace sundial {

// The figure of the horizontal system Oxyz and the dial plane with its own
// system O'x'y'z' (the angles BETA and ALFA marked).  The style holds what
// the programs showing it differ in.
struct CoordinateFigureStyle {
    bool gMark = true;                  // the small circle for G at the tip of z'
    int southCol = 73;                  // column of the label "South" (row 5)
    std::string_view zLabel = "z'-G";   // the label at row 3, column 64
};
void drawCoordinateFigure(Platform& p, const ColourTable& colours, const CoordinateFigureStyle& style = {});

// The figure of the point G on the polar line through the dial centre C, with
// the meridian line.
void drawPolarLineFigure(Platform& p, const ColourTable& colours);

// FLATDIAL's two pages over helpflat.hin (43 lines).
const HelpBook& flatDialHelp();

}  // namespace sundial
