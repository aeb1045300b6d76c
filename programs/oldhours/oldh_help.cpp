#include "oldh_help.h"

#include "plane_help_figures.h"

namespace sundial {

const HelpBook& oldHoursHelp() {
    static const HelpBook book = [] {
        const HelpInk plain = inkOf(Text);
        const HelpInk marked = inkOf(SolsticeLine);
        HelpBook b;
        b.fileName = "helpoldh.hin";

        HelpPage one;  // text alone
        one.creditCol = 66;
        one.rows(3, 22, plain);

        HelpPage two;  // beside the coordinate systems
        two.rows(2, 8, plain).rows(9, 9, marked).rows(10, 14, plain).rows(15, 15, marked).rows(16, 22, plain);
        two.figure = [](Platform& p, const ColourTable& c) { drawCoordinateFigure(p, c); };

        HelpPage three;  // beside the point G on the polar line
        three.rows(3, 6, plain).rows(7, 7, marked).rows(8, 12, plain).rows(13, 13, marked);
        three.rows(14, 20, plain).rows(21, 21, marked).rows(22, 23, plain);
        three.figure = drawPolarLineFigure;

        b.pages = {one, two, three};
        return b;
    }();
    return book;
}

}  // namespace sundial
