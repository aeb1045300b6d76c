// TWINWIRE's help pages.
#include "twin_help.h"

#include "plane_help_figures.h"

namespace sundial {
namespace {

constexpr uint16_t kFine = 0x1010, kDashed = 0x8888;

}  // namespace

void drawWiresFigure(Platform& p, const ColourTable& colours) {
    GraphicsScreen& g = p.graphics();
    const int frame = colourOf(colours, DrawFrame), hours = colourOf(colours, HourLine);
    const int day = colourOf(colours, DayLine), wire = colourOf(colours, GnomonLine);
    g.box(-3, 13, 11, -9.3, 1);

    // The horizontal system and the dial plane.
    g.circle(0, 0, 0.1, frame);
    g.line(-2, -1.333, 0, 0, frame);
    g.line(8, 5.333, 9, 6, frame);
    g.line(-1, 1, 6, -6, frame);
    g.line(0, 0, 0, 11, frame);
    g.line(0, 0, 2, 1.333, frame, kFine);
    g.line(0, 9, 2, 8.083, frame);
    g.line(6, 6.25, 8, 5.333, frame);
    g.line(0, 9, 5, -5, frame);
    g.line(5, -5, 8, 5.333, frame);

    // The plane's own axes from O'.
    g.circle(3.5, 5, 0.1, hours);
    g.line(3.5, 5, 4.9, 9.3, hours);
    g.line(3.5, 5, 4.8, 3.5, hours);
    g.line(3.5, 5, 2.5, 4.2, hours);

    // The wires r" and r'.
    g.line(2.69, 7.48, 9, 8.47, wire, kDashed);
    g.line(3.64, 11.36, 4, 2, frame, kDashed);

    // The sun's ray through both wires to the time point P.
    g.line(7.74, 9.8, 3.4, 2.5, day);
    g.circle(7.74, 9.8, 0.2, day);
    g.circle(3.4, 2.5, 0.1, day);
    g.circle(4.38, 7.74, 0.1, wire);
    g.circle(6.73, 8, 0.1, wire);
    g.circle(3.85, 5.9, 0.1, frame);
    g.circle(3.93, 3.45, 0.1, frame);

    // The meridian line through the centre C.
    g.line(1.5, 7, 6, -4, 12, kDashed);
    g.circle(1.5, 7, 0.1, 12);

    p.color(colourOf(colours, Text));
    p.printAt(4, 54, "C");
    p.printAt(11, 67, "Meridian");
    p.printAt(9, 49, "O");
    p.printAt(2, 60, "r\"");
    p.printAt(4, 74, "r'");
    p.printAt(2, 72, "Sun");
    p.printAt(8, 59, "P");
    p.color(frame);
    p.printAt(12, 47, "r' r\" Str.Lines");
    p.printAt(13, 47, "P shadow - C centre");
    p.printAt(14, 47, "Sun on Meridian");
}

const HelpBook& twinWireHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        b.fileName = "helptwin.hin";

        HelpPage one;  // text alone
        one.creditCol = 67;
        one.rows(3, 22, kPlainLine);
        HelpPage two = one;

        HelpPage three;  // beside the coordinate systems, without G
        three.rows(3, 9, kPlainLine)
            .rows(10, 10, kMarkedLine)
            .rows(11, 14, kPlainLine)
            .rows(15, 15, kMarkedLine)
            .rows(16, 20, kPlainLine);
        three.figure = [](Platform& p, const ColourTable& c) {
            drawCoordinateFigure(p, c, {.gMark = false, .southCol = 74, .zLabel = "z'"});
        };

        HelpPage four;  // beside the wires and their shadows
        four.rows(3, 5, kPlainLine).rows(7, 7, kMarkedLine).rows(8, 9, kPlainLine).rows(10, 10, kMarkedLine);
        four.rows(11, 18, kPlainLine).rows(19, 19, kMarkedLine).rows(20, 21, kPlainLine);
        four.figure = drawWiresFigure;

        b.pages = {one, two, three, four};
        return b;
    }();
    return book;
}

}  // namespace sundial
