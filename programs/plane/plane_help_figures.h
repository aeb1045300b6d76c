// The figures beside the text of the plane dial programs' help pages: the
// coordinate systems, and the point G on the polar line.  OLDHOURS and
// TWINWIRE show them on their pages too.
#pragma once
#include <string_view>

#include "help_pager.h"

namespace sundial {

// The inks of the plane dials' help text: plain lines, and the lines marked
// in the colour of the solstice lines.
inline constexpr HelpInk kPlainLine = inkOf(Text), kMarkedLine = inkOf(SolsticeLine);

// The figure of the horizontal system Oxyz and the dial plane with its own
// system O'x'y'z' (the angles BETA and ALFA marked).  The style holds what
// the programs showing it differ in.
struct CoordinateFigureStyle {
    bool gMark = true;                 // the small circle for G at the tip of z'
    int southCol = 73;                 // column of the label "South" (row 5)
    std::string_view zLabel = "z'-G";  // the label at row 3, column 64
};
void drawCoordinateFigure(Platform& p, const ColourTable& colours, const CoordinateFigureStyle& style = {});

// The figure of the point G on the polar line through the dial centre C, with
// the meridian line.
void drawPolarLineFigure(Platform& p, const ColourTable& colours);

}  // namespace sundial
