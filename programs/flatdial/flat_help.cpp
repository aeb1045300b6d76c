// FLATDIAL's help pages: the layout of helpflat.hin on its two pages, beside
// the plane dial figures.
#include "flat_help.h"

#include "plane_help_figures.h"

namespace sundial {

const HelpBook& flatDialHelp() {
    static const HelpBook book = [] {
        const HelpInk plain = inkOf(Text);
        const HelpInk marked = inkOf(SolsticeLine);
        HelpBook b;
        b.fileName = "helpflat.hin";

        HelpPage one;
        one.label = "Help  pg. #";
        one.rows(2, 8, plain).rows(9, 9, marked).rows(10, 11, plain);  // row 12 stays empty
        one.rows(13, 14, plain).rows(15, 15, marked).rows(16, 22, plain);
        one.figure = [](Platform& p, const ColourTable& c) { drawCoordinateFigure(p, c); };

        HelpPage two;
        two.label = "Help  pg. #";
        two.rows(2, 5, plain).rows(6, 6, marked).rows(7, 11, plain).rows(12, 12, marked);
        two.rows(13, 19, plain).rows(20, 20, marked).rows(21, 22, plain);
        two.figure = drawPolarLineFigure;

        b.pages = {one, two};
        return b;
    }();
    return book;
}

}  // namespace sundial
