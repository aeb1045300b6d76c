// SOLOWIRE's help pages and the figure of the monofilar dial.
#include "solo_help.h"

#include "plane_help_figures.h"

namespace sundial {

const HelpBook& soloWireHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        b.fileName = "helpsolo.hin";
        b.textBackground = 1;

        HelpPage one;  // text alone
        one.creditCol = 67;
        one.rows(3, 20, kPlainLine);

        HelpPage two;
        two.creditCol = 67;
        two.rows(3, 23, kPlainLine);

        HelpPage three;  // beside the coordinate systems
        three.rows(4, 9, kPlainLine)
            .rows(10, 10, kMarkedLine)
            .rows(12, 14, kPlainLine)
            .rows(15, 15, kMarkedLine)
            .rows(17, 20, kPlainLine);
        three.figure = [](Platform& p, const ColourTable& c) {
            drawCoordinateFigure(p, c, {.gMark = false, .southCol = 73, .zLabel = "z'"});
        };

        HelpPage four;  // beside the monofilar dial; the last marked line is
                        // printed over the last line of the group before it
        four.rows(4, 6, kPlainLine).rows(7, 7, kMarkedLine).rows(9, 11, kPlainLine).rows(12, 12, kMarkedLine);
        four.rows(14, 19, kPlainLine).rows(19, 19, kMarkedLine).rows(20, 21, kPlainLine);
        four.figure = drawMonofilarFigure;

        b.pages = {one, two, three, four};
        return b;
    }();
    return book;
}

void drawMonofilarFigure(Platform& p, const ColourTable& colours) {
    GraphicsScreen& g = p.graphics();
    const int frame = colourOf(colours, DrawFrame);
    const int axes = colourOf(colours, HourLine);
    g.box(-3, 13, 11, -9.3, 1);

    // Oxyz and the dial plane.
    g.circle(0, 0, 0.1, frame);
    g.line(0, 0, 0, 11, frame);         // z
    g.line(-1, 1, 6, -6, frame);        // x
    g.line(-2, -4.0 / 3, 9, 6, frame);  // y
    g.line(0, 9, 8, 16.0 / 3, frame);
    g.line(0, 9, 5, -5, frame);
    g.line(5, -5, 8, 16.0 / 3, frame);
    // O'x'y'z'.
    g.circle(3.5, 5, 0.1, frame);
    g.line(3.5, 5, 4.5, 7.8, axes);
    g.line(3.5, 5, 5.15, 3, axes);
    g.line(3.5, 5, 2.6, 4.2, axes);

    // The straight line r from its foot C, a point P on it, the sun and its
    // ray through P to the shadow point, the daily line, the shadow of r.
    const int gnomon = colourOf(colours, GnomonLine);
    g.line(1.5, 7, 9, 8.47, gnomon, 0x8888);
    g.circle(1.5, 7, 0.1, gnomon);
    g.circle(6.73, 8, 0.1, gnomon);
    g.circle(7.74, 9.8, 0.2, colourOf(colours, DayLine));
    g.line(7.74, 9.8, 3.4, 2.5, colourOf(colours, DayLine));
    g.arc(5, 10, 5.1, 3.9, 5.4, 4);
    g.line(1.5, 7, 6, -4, 15, 0xAAAA);

    p.color(colourOf(colours, Text));
    const struct {
        int row, col;
        const char* text;
    } labels[] = {{2, 53, "z"},        {5, 73, "y"}, {13, 66, "x"},      {9, 49, "O"}, {2, 65, "z'"}, {2, 72, "Sun"},
                  {8, 70, "Daily L."}, {4, 54, "C"}, {11, 67, "Shadow"}, {4, 74, "r"}, {8, 59, "P"}};
    for (const auto& l : labels) p.printAt(l.row, l.col, l.text);
    p.color(frame);
    p.printAt(13, 47, "r st.line");
    p.printAt(14, 47, "P shadow - C center");
}

}  // namespace sundial
