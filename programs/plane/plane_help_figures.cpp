// The figures of the plane dial programs' help pages, in the world window of
// the help page frame (y upward; the figures fill the box (-3, 13)-(11, -9.3),
// that is text rows 2..15 from column 45).
#include "plane_help_figures.h"

#include "pc_names.h"

namespace sundial {
namespace {

constexpr uint16_t kDotted = 0x0101;
constexpr uint16_t kDashDot = 0x0249;
constexpr uint16_t kDashed = 0x8888;
constexpr double kThird = 1.0 / 3.0;

void label(Platform& p, int row, int col, std::string_view text) { p.printAt(row, col, text); }

// The visible ends of the x axis, which both figures share: North at the
// lower left, South beyond the dial plane at the upper right.
void xAxisEnds(GraphicsScreen& g, int frame) {
    g.line(-2, -4 * kThird, 0, 0, frame);
    g.line(8, 16 * kThird, 9, 6, frame);
}

}  // namespace

void drawCoordinateFigure(Platform& p, const ColourTable& colours, const CoordinateFigureStyle& style) {
    GraphicsScreen& g = p.graphics();
    const int frame = colourOf(colours, DrawFrame);
    const int axes = colourOf(colours, HourLine);
    g.box(-3, 13, 11, -9.3, 1);

    g.circle(0, 0, 0.1, frame);  // O
    xAxisEnds(g, frame);
    g.line(0, 0, 8, 16 * kThird, frame, kDotted);  // x behind the dial plane
    g.line(-1, 1, 6, -6, frame);                   // y, East to West
    g.line(0, 0, 0, 11, frame);                    // z, the zenith
    g.line(0, 9, 8, 16 * kThird, frame);           // the dial plane's edges
    g.line(0, 9, 5, -5, frame);
    g.line(5, -5, 8, 16 * kThird, frame);
    g.line(0, 0, 6.8, 1, frame, kDotted);  // on the horizontal plane, below y'

    g.line(3.5, 5, 4.5, 7.8, axes);            // z', towards G
    g.line(3.5, 5, 5.15, 3, axes);             // y', down the line of greatest slope
    g.line(6.8, 1, 5.15, 3, frame, kDashDot);  // y' on to the horizontal plane
    g.line(3.5, 5, 2.6, 4.2, axes);            // x'
    g.line(5, -5, 4.4, -7, frame, kDashDot);
    g.circle(3.5, 5, 0.1, frame);  // O'

    g.arc(5, -5, 0.8, 4.3, 5.5, axes);   // ALFA
    g.arc(6.8, 1, 0.8, 2.5, 3.2, axes);  // BETA, between y' and the horizontal
    if (style.gMark) g.circle(4.5, 7.8, 0.15, axes);

    p.color(colourOf(colours, Text));
    label(p, 2, 53, "z-Zenith");
    label(p, 10, 47, "-North");
    label(p, 8, 48, "East");
    label(p, 5, style.southCol, "South");
    label(p, 13, 66, "y-West");
    label(p, 9, 49, "O");
    label(p, 10, 46, "x");
    label(p, 5, 59, "O'");
    label(p, 6, 57, "x'");
    label(p, 6, 64, "y'");
    label(p, 3, 64, style.zLabel);
    label(p, 8, 70, PC_BETA);    // beta: the inclination
    label(p, 14, 63, PC_ALPHA);  // alpha: the azimuth
}

void drawPolarLineFigure(Platform& p, const ColourTable& colours) {
    GraphicsScreen& g = p.graphics();
    const int frame = colourOf(colours, DrawFrame);
    const int axes = colourOf(colours, HourLine);
    g.box(-3, 13, 11, -9.3, 1);

    g.circle(0, 0, 0.1, frame);
    xAxisEnds(g, frame);
    g.line(-1, 1, 6, -6, frame);
    g.line(0, 0, 0, 11, frame);
    g.line(0, 9, 8, 16 * kThird, frame);
    g.line(0, 9, 5, -5, frame);
    g.line(5, -5, 8, 16 * kThird, frame);
    g.circle(3.5, 5, 0.1, frame);

    g.line(3.5, 5, 4, 6.3, axes);
    g.line(3.5, 5, 4.8, 3.5, axes);
    g.line(3.5, 5, 2.5, 4.2, axes);
    g.circle(4, 6.3, 0.15, axes);  // G

    g.line(1.5, 7, 9, 5, 12, kDashed);   // the polar line through C and G
    g.line(1.5, 7, 6, -3, 12, kDashed);  // the meridian line of the dial
    g.circle(1.5, 7, 0.1, 12);           // C

    p.color(colourOf(colours, Text));
    label(p, 4, 54, "C");
    label(p, 4, 62, "G");
    label(p, 6, 63, "O'");
    label(p, 6, 72, "Polar");
    label(p, 7, 72, "Line");
    label(p, 11, 67, "Meridian L.");
    label(p, 9, 49, "O");
}

}  // namespace sundial
