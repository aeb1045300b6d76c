// FLATDIAL's help pages: the layout of helpflat.hin on its two pages, beside
// the plane dial figures.
#include "flat_help.h"

#include "plane_help_figures.h"

namespace sundial {

const HelpBook& flatDialHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        b.fileName = "helpflat.hin";

        HelpPage one;
        one.label = "Help  pg. #";
        one.rows(2, 8, kPlainLine).rows(9, 9, kMarkedLine).rows(10, 11, kPlainLine);  // row 12 stays empty
        one.rows(13, 14, kPlainLine).rows(15, 15, kMarkedLine).rows(16, 22, kPlainLine);
        one.figure = [](Platform& p, const ColourTable& c) { drawCoordinateFigure(p, c); };

        HelpPage two;
        two.label = "Help  pg. #";
        two.rows(2, 5, kPlainLine).rows(6, 6, kMarkedLine).rows(7, 11, kPlainLine).rows(12, 12, kMarkedLine);
        two.rows(13, 19, kPlainLine).rows(20, 20, kMarkedLine).rows(21, 22, kPlainLine);
        two.figure = drawPolarLineFigure;

        b.pages = {one, two};
        return b;
    }();
    return book;
}

}  // namespace sundial
