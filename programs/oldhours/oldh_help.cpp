/*
 * Builds OLDHOURS' help book once, in a function-local static, by mapping line ranges of
 * helpoldh.hin onto three pages. Pages two and three set chosen rows apart as marked lines and
 * draw a plane dial figure beside the text.
 */
#include "oldh_help.h"

#include "plane_help_figures.h"

namespace sundial {

const HelpBook& oldHoursHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        b.fileName = "helpoldh.hin";

        HelpPage one;  // text alone
        // Only page one sets a credit column.
        one.creditCol = 66;
        one.rows(3, 22, kPlainLine);

        HelpPage two;  // beside the coordinate systems
        two.rows(2, 8, kPlainLine)
            .rows(9, 9, kMarkedLine)
            .rows(10, 14, kPlainLine)
            .rows(15, 15, kMarkedLine)
            .rows(16, 22, kPlainLine);
        two.figure = [](Platform& p, const ColourTable& c) { drawCoordinateFigure(p, c); };

        HelpPage three;  // beside the point G on the polar line
        three.rows(3, 6, kPlainLine).rows(7, 7, kMarkedLine).rows(8, 12, kPlainLine).rows(13, 13, kMarkedLine);
        three.rows(14, 20, kPlainLine).rows(21, 21, kMarkedLine).rows(22, 23, kPlainLine);
        three.figure = drawPolarLineFigure;

        b.pages = {one, two, three};
        return b;
    }();
    return book;
}

}  // namespace sundial
