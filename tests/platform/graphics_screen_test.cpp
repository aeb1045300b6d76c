/*
 * Tests GraphicsScreen, the pixel screen of the 640 x 350 and 640 x 480 modes: sizes and text rows
 * per mode, the world window and view port that map drawing coordinates to pixels, patterned and
 * clipped lines, circles and arcs corrected for the monitor's shape, text cells printed onto
 * pixels, and drawing calls given wild values. The helpers read the pixel buffer back as text
 * rows, a count of set pixels and the bounding box of set pixels. The last test drives the same
 * screen through Platform.
 */
#include "graphics_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "font.h"
#include "headless.h"

namespace sundial {
namespace {

// Arc angles are in radians.
constexpr double kPi = std::numbers::pi;

// The pixels of a rectangle as text rows: '.' for colour 0, else the colour
// as a hex digit.
std::vector<std::string> region(const GraphicsScreen& g, int x0, int y0, int w, int h) {
    // One string per pixel row; each colour indexes the hex digit literal, so it must stay below
    // 16.
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string r;
        for (int x = x0; x < x0 + w; ++x) {
            int c = g.pixel(x, y);
            r += c == 0 ? '.' : "0123456789ABCDEF"[c];
        }
        rows.push_back(r);
    }
    return rows;
}

int countSet(const GraphicsScreen& g) {
    int n = 0;
    // Counts every non-zero pixel of the whole buffer, not just a region.
    for (uint8_t p : g.pixels()) n += p != 0;
    return n;
}

struct Extent {
    // Starts inverted so the first set pixel sets all four sides; a blank screen leaves these
    // values as they are.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

Extent extent(const GraphicsScreen& g) {
    Extent e;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (g.pixel(x, y)) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

GraphicsScreen screen(ScreenMode m) {
    GraphicsScreen g;
    g.setMode(m);
    return g;
}

// --- modes -------------------------------------------------------------------

TEST(GraphicsScreen, ModesHaveTheirSizesAndTextRows) {
    // Text rows are the height over the cell height: 350 / 14 = 25 and 480 / 16 = 30. Text mode
    // has no pixel buffer at all.
    struct Case {
        ScreenMode mode;
        int height, rows, cell;
    } cases[] = {
        {ScreenMode::Ega640x350, 350, 25, 14},
        {ScreenMode::Vga640x480, 480, 30, 16},
        {ScreenMode::Text, 0, 0, 0},
    };
    for (const auto& c : cases) {
        GraphicsScreen g = screen(c.mode);
        EXPECT_EQ(g.height(), c.height);
        EXPECT_EQ(g.textRows(), c.rows);
        EXPECT_EQ(g.cellHeight(), c.cell);
        EXPECT_EQ(g.pixels().size(), static_cast<size_t>(640 * c.height));
    }
}

// Window, view port, colour, a pixel and a printed cell are all set up, then the mode switch must
// undo every one of them.
TEST(GraphicsScreen, SwitchingModeClearsAndResets) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.setWindow(0, 0, 10, 10, true);
    g.setView(100, 100, 200, 200);
    g.setColour(4);
    g.psetPixel(150, 150);
    g.locate(5, 5);
    g.print("x");
    g.setMode(ScreenMode::Ega640x350);
    EXPECT_EQ(countSet(g), 0);
    EXPECT_FALSE(g.textCell(5, 5).used);
    EXPECT_EQ(g.colour(), 15);
    EXPECT_EQ(g.row(), 1);
    // No window and no view port any more: world is pixels of the screen.
    EXPECT_EQ(g.toPixelX(3), 3);
    g.psetPixel(5, 5);
    EXPECT_EQ(g.pixel(5, 5), 15);
}

// With no pixel buffer, drawing and printing do nothing, pixel reads 0 and point reads -1.
TEST(GraphicsScreen, TextModeDrawsNothing) {
    GraphicsScreen g = screen(ScreenMode::Text);
    g.line(0, 0, 100, 100);
    g.circle(10, 10, 5);
    g.print("abc");
    g.newLine();
    EXPECT_EQ(g.pixels().size(), 0u);
    EXPECT_EQ(g.pixel(0, 0), 0);
    EXPECT_EQ(g.point(0, 0), -1);
    EXPECT_FALSE(g.textCell(1, 1).used);
}

// --- world window ------------------------------------------------------------

TEST(GraphicsScreen, WorldToPixelAndBack) {
    // One mapping: the view port, the window with its y direction, and a world point with the
    // pixel it must land on.
    struct Case {
        const char* what;
        ScreenMode mode;
        double vx1, vy1, vx2, vy2;  // view port, or vx1 < 0 for the whole screen
        double x1, y1, x2, y2;
        bool yUp;
        double wx, wy, px, py;
    } cases[] = {
        // The drawings' window, y down: corners on the screen's corners.
        {"drawing left top", ScreenMode::Vga640x480, -1, 0, 0, 0, -1000, -750, 1000, 750, false, -1000, -750, 0, 0},
        {"drawing right bottom", ScreenMode::Vga640x480, -1, 0, 0, 0, -1000, -750, 1000, 750, false, 1000, 750, 639,
         479},
        {"drawing origin", ScreenMode::Vga640x480, -1, 0, 0, 0, -1000, -750, 1000, 750, false, 0, 0, 319.5, 239.5},
        {"drawing on 350", ScreenMode::Ega640x350, -1, 0, 0, 0, -1000, -750, 1000, 750, false, 1000, 750, 639, 349},
        // y up: the smaller y at the bottom, whichever corner it was given in.
        {"help page, y up", ScreenMode::Ega640x350, -1, 0, 0, 0, -21.73, -25.58, 11.94, 13.1, true, -21.73, -25.58, 0,
         349},
        {"help page top", ScreenMode::Ega640x350, -1, 0, 0, 0, -21.73, 13.1, 11.94, -25.58, true, 11.94, 13.1, 639, 0},
        // A window over a view port maps onto the view port.
        {"view port left bottom", ScreenMode::Ega640x350, 220, 0, 420, 200, -75, 0, 75, 200, true, -75, 0, 220, 200},
        {"view port right top", ScreenMode::Ega640x350, 220, 0, 420, 200, -75, 0, 75, 200, true, 75, 200, 420, 0},
        {"view port middle", ScreenMode::Ega640x350, 220, 0, 420, 200, -75, 0, 75, 200, true, 0, 100, 320, 100},
    };
    // Each case is checked in both directions, world to pixel and back. The window spans 639 pixel
    // steps, so world 0 of -1000..1000 lands at 0.5 * 639 = 319.5; in the view port case x 0 of
    // -75..75 lands at 220 + 0.5 * 200 = 320.
    for (const auto& c : cases) {
        GraphicsScreen g = screen(c.mode);
        if (c.vx1 >= 0) g.setView(c.vx1, c.vy1, c.vx2, c.vy2);
        g.setWindow(c.x1, c.y1, c.x2, c.y2, c.yUp);
        EXPECT_NEAR(g.toPixelX(c.wx), c.px, 1e-9) << c.what;
        EXPECT_NEAR(g.toPixelY(c.wy), c.py, 1e-9) << c.what;
        EXPECT_NEAR(g.toWorldX(c.px), c.wx, 1e-9) << c.what;
        EXPECT_NEAR(g.toWorldY(c.py), c.wy, 1e-9) << c.what;
    }
}

TEST(GraphicsScreen, ThreePixelsOfTheDrawingWindow) {
    // The drawings size their small circles as the world length of 3 pixels.
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.setWindow(-1000, -750, 1000, 750, false);
    // The mapping is linear, so 3 pixels are the same world length anywhere: 3 * 2000 / 639.
    EXPECT_NEAR(g.toWorldX(14) - g.toWorldX(11), 3 * 2000.0 / 639, 1e-9);
    EXPECT_NEAR(g.toWorldX(3) - g.toWorldX(0), 3 * 2000.0 / 639, 1e-9);
}

// Without a window, world (0, 0) is the view port's top-left pixel, here (100, 50), and points
// outside the view port read -1.
TEST(GraphicsScreen, WithoutWindowWorldIsPixelsOfTheViewPort) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.setView(100, 50, 199, 149);
    g.pset(0, 0, 3);
    EXPECT_EQ(g.pixel(100, 50), 3);
    EXPECT_EQ(g.point(0, 0), 3);
    EXPECT_EQ(g.point(-1, 0), -1);  // outside the view port
    g.resetView();
    // After resetView the same pixel is addressed by its whole-screen coordinates.
    EXPECT_EQ(g.point(100, 50), 3);
}

TEST(GraphicsScreen, UnusableWindowDrawsNothing) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero width, zero height, a NaN corner, and a span too wide for a double, since 1e308 minus
    // -1e308 overflows to infinity.
    const double windows[][4] = {{0, 0, 0, 10}, {0, 5, 10, 5}, {nan, 0, 1, 1}, {-1e308, 0, 1e308, 1}};
    for (const auto& w : windows) {
        g.setWindow(w[0], w[1], w[2], w[3], false);
        g.line(0, 0, 1, 1);
        g.circle(0, 0, 1);
        g.pset(0.5, 0.5);
        EXPECT_EQ(countSet(g), 0);
        // An unusable window maps every world value to NaN.
        EXPECT_TRUE(std::isnan(g.toPixelX(0)));
    }
}

// --- lines ---------------------------------------------------------------------

TEST(GraphicsScreen, PatternedLineBit15FirstOneBitPerPixel) {
    // Bit 15 is drawn first, one bit per pixel. 0x9249 sets pixels 0, 3, 6, 9, 12 and 15; pixel 16
    // starts again at bit 15, so 15 and 16 are both set.
    struct Case {
        uint16_t pattern;
        const char* pixels;  // 20 pixels from the first end
    } cases[] = {
        {0xFFFF, "EEEEEEEEEEEEEEEEEEEE"}, {0xAAAA, "E.E.E.E.E.E.E.E.E.E."},
        {0x9249, "E..E..E..E..E..EE..E"},  // restarts at bit 15 after 16 pixels
        {0x8420, "E....E....E.....E..."}, {0x0101, ".......E.......E...."},
        {0x0000, "...................."},
    };
    for (const auto& c : cases) {
        GraphicsScreen g = screen(ScreenMode::Vga640x480);
        // 20 pixels on row 7, from x 5 to 24, in colour 14, shown as E.
        g.linePixels(5, 7, 24, 7, 14, c.pattern);
        EXPECT_EQ(region(g, 5, 7, 20, 1)[0], c.pixels) << std::hex << c.pattern;
        // The rest of the screen stays blank, so a patterned line sets only the pixels in the
        // expected row.
        EXPECT_EQ(countSet(g), static_cast<int>(std::string(c.pixels).find_first_of('E') == std::string::npos
                                                    ? 0
                                                    : std::count(c.pixels, c.pixels + 20, 'E')));
    }
}

TEST(GraphicsScreen, PatternStartsAtTheFirstEndAndLeavesClearBitsAlone) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    // A solid line of colour 5 under a patterned one: where a bit is clear, the older pixel stays.
    g.linePixels(0, 0, 9, 0, 5);
    // Drawn from right to left: bit 15 at x = 9.
    g.linePixels(9, 0, 0, 0, 12, 0xC000);
    EXPECT_EQ(region(g, 0, 0, 10, 1)[0], "55555555CC");
    // Each line starts the pattern afresh.
    g.linePixels(0, 1, 3, 1, 12, 0xC000);
    g.linePixels(4, 1, 7, 1, 12, 0xC000);
    EXPECT_EQ(region(g, 0, 1, 8, 1)[0], "CC..CC..");
}

TEST(GraphicsScreen, SteepAndShallowLinesHaveOnePixelPerStep) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.linePixels(0, 0, 4, 2, 1);
    g.linePixels(6, 0, 7, 4, 2);
    // The shallow line from (0, 0) to (4, 2) has one pixel per column, the steep one from (6, 0)
    // to (7, 4) one per row, five pixels each.
    std::vector<std::string> want = {
        "1.....2.", ".11...2.", "...11..2", ".......2", ".......2",
    };
    EXPECT_EQ(region(g, 0, 0, 8, 5), want);
}

TEST(GraphicsScreen, WorldLineOnTheDrawingWindow) {
    // The frame rules of the drawings, given in world units of a window with
    // y growing down.
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.setWindow(-1000, -750, 1000, 750, false);
    // The window's edges land exactly on pixels 0 and 639 across and 0 and 479 down.
    g.line(-1000, -750, 1000, -750, 10);  // top edge
    g.line(1000, -750, 1000, 750, 10);    // right edge
    EXPECT_EQ(g.pixel(0, 0), 10);
    EXPECT_EQ(g.pixel(639, 0), 10);
    EXPECT_EQ(g.pixel(639, 479), 10);
    EXPECT_EQ(g.pixel(0, 1), 0);
    // 640 pixels for the top edge and 479 for the right edge, whose corner pixel the top edge
    // already set.
    EXPECT_EQ(countSet(g), 640 + 479);
}

TEST(GraphicsScreen, LinesAreClippedToTheViewPort) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    // The view port covers x 10..19 and y 20..29, both ends included.
    g.setView(10, 20, 19, 29);
    g.linePixels(-5000, 25, 5000, 25, 7);
    g.linePixels(15, -1e5, 15, 1e5, 7);
    // The diagonal crosses x 10..19 at y 10..19, above the view port, and y 20..29 at x 20..29,
    // right of it.
    g.linePixels(-100, -100, 800, 800, 7);  // the diagonal y = x misses it
    Extent e = extent(g);
    EXPECT_EQ(e.left, 10);
    EXPECT_EQ(e.right, 19);
    EXPECT_EQ(e.top, 20);
    EXPECT_EQ(e.bottom, 29);
    // 10 pixels across plus 10 down, less the pixel (15, 25) they share.
    EXPECT_EQ(countSet(g), 10 + 10 - 1);
}

TEST(GraphicsScreen, BoxOutline) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    // The corners may come in either order; the outline runs from (1, 1) to (5, 3).
    g.boxPixels(5, 3, 1, 1, 9);
    std::vector<std::string> want = {
        ".......", ".99999.", ".9...9.", ".99999.", ".......",
    };
    EXPECT_EQ(region(g, 0, 0, 7, 5), want);
}

// --- circles and arcs ------------------------------------------------------------

// A circle of radius 5 pixels on the square-pixel screen, centre (10, 10).
const std::vector<std::string> kCircle5 = {
    "...FFFFF...", "..F.....F..", ".F.......F.", "F.........F", "F.........F", "F.........F",
    "F.........F", "F.........F", ".F.......F.", "..F.....F..", "...FFFFF...",
};

TEST(GraphicsScreen, SmallCircleIsRound) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    // The circle spans x and y 5..15; the row above it at y 4 must be blank.
    g.circlePixels(10, 10, 5);
    EXPECT_EQ(region(g, 5, 5, 11, 11), kCircle5);
    EXPECT_EQ(region(g, 4, 4, 13, 1)[0], ".............");
}

// On the screen, where y grows down, angle 0 points right and angle pi/2 points up, so the first
// quarter is the top-right one.
TEST(GraphicsScreen, ArcRunsCounterClockwiseOnTheScreen) {
    const std::vector<std::string> firstQuarter = {
        ".....AAA...", "........A..", ".........A.", "..........A", "..........A", "..........A",
        "...........", "...........", "...........", "...........", "...........",
    };
    // The whole circle in colour 10, written as A.
    std::vector<std::string> whole = kCircle5;
    for (auto& row : whole)
        for (auto& ch : row)
            if (ch == 'F') ch = 'A';
    struct Case {
        const char* what;
        double start, end;
        std::vector<std::string> want;
    } cases[] = {
        {"first quarter, up and right", 0, kPi / 2, firstQuarter},
        {"left half, from the top down",
         kPi / 2,
         3 * kPi / 2,
         {"...AAA.....", "..A........", ".A.........", "A..........", "A..........", "A..........", "A..........",
          "A..........", ".A.........", "..A........", "...AAA....."}},
        {"right half, through angle 0",
         3 * kPi / 2,
         kPi / 2,
         {".....AAA...", "........A..", ".........A.", "..........A", "..........A", "..........A", "..........A",
          "..........A", ".........A.", "........A..", ".....AAA..."}},
        {"angles beyond 2 pi", 2 * kPi, 2 * kPi + kPi / 2, firstQuarter},
        {"equal angles: the whole circle", 1, 1, whole},
    };
    for (const auto& c : cases) {
        GraphicsScreen g = screen(ScreenMode::Vga640x480);
        g.arcPixels(10, 10, 5, c.start, c.end, 10);
        EXPECT_EQ(region(g, 5, 5, 11, 11), c.want) << c.what;
    }
}

TEST(GraphicsScreen, CirclesLookRoundInBothModes) {
    // Radius 100 pixels across: 4:3 monitor, so on the 640 x 350 screen the
    // vertical radius is 100 * (4/3) * (350/640) = 72.9 rows.
    struct Case {
        ScreenMode mode;
        int halfHeight;
    } cases[] = {{ScreenMode::Vga640x480, 100}, {ScreenMode::Ega640x350, 73}};
    for (const auto& c : cases) {
        GraphicsScreen g = screen(c.mode);
        g.circlePixels(320, 170, 100);
        Extent e = extent(g);
        EXPECT_EQ(e.left, 220);
        EXPECT_EQ(e.right, 420);
        EXPECT_EQ(e.top, 170 - c.halfHeight);
        EXPECT_EQ(e.bottom, 170 + c.halfHeight);
        // On the monitor: as high as wide.
        double wide = (e.right - e.left) / 640.0 * 4;
        double high = (e.bottom - e.top) / static_cast<double>(g.height()) * 3;
        EXPECT_NEAR(high / wide, 1, 0.01);
    }
}

TEST(GraphicsScreen, RadiusInWorldXUnitsAndExplicitAspect) {
    GraphicsScreen g = screen(ScreenMode::Ega640x350);
    g.setWindow(-1000, -750, 1000, 750, false);
    // The window spans 2000 units over 639 pixel steps, so 500 units are 500 * 639 / 2000 = 159.75
    // pixels across; down, the screen's factor 0.7291667 applies.
    g.circle(0, 0, 500);  // 500 world units = 159.75 pixels
    Extent e = extent(g);
    EXPECT_NEAR((e.right - e.left) / 2.0, 159.75, 0.5);
    EXPECT_NEAR((e.bottom - e.top) / 2.0, 159.75 * 0.7291667, 0.5);

    // aspect 0.25: the vertical radius a quarter of the horizontal; above 1
    // the radius is the vertical one.
    struct Case {
        double aspect;
        int halfWidth, halfHeight;
    } cases[] = {{0.25, 60, 15}, {1, 60, 60}, {2, 30, 60}};
    for (const auto& c : cases) {
        GraphicsScreen h = screen(ScreenMode::Ega640x350);
        // An explicit aspect replaces the screen's factor: 0.25 gives 60 across and 15 down, 1
        // gives 60 both ways even on this screen, and 2 gives 30 across and 60 down.
        h.circlePixels(300, 150, 60, 7, c.aspect);
        Extent f = extent(h);
        EXPECT_EQ(f.right - 300, c.halfWidth) << c.aspect;
        EXPECT_EQ(f.bottom - 150, c.halfHeight) << c.aspect;
    }
}

TEST(GraphicsScreen, HugeCircleShowsOnlyItsVisiblePart) {
    // Centre far off the screen, radius reaching into it: the arc through
    // the screen is drawn, a column or row at a time.
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    // The top of the circle is at 500240 - 500000 = 240. Across 320 pixels on either side it drops
    // only about 320² / (2 * 500000) = 0.1 rows, so it stays within one or two rows.
    g.circlePixels(320, 500240, 500000, 2);
    Extent e = extent(g);
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.right, 639);
    EXPECT_EQ(e.top, 240);
    EXPECT_LE(e.bottom, 241);
}

// --- text ---------------------------------------------------------------------

TEST(GraphicsScreen, TextCellsAtRowAndColumnInBothModes) {
    // Cells are 8 pixels wide and as high as the mode's cell; row 25 column 80 and row 30 column
    // 80 are the last cells of each mode.
    struct Case {
        ScreenMode mode;
        int row, col, cell;
    } cases[] = {
        {ScreenMode::Ega640x350, 3, 5, 14},
        {ScreenMode::Ega640x350, 25, 80, 14},
        {ScreenMode::Vga640x480, 3, 5, 16},
        {ScreenMode::Vga640x480, 30, 80, 16},
    };
    for (const auto& c : cases) {
        GraphicsScreen g = screen(c.mode);
        // A picture under and around the cell.
        for (int y = 0; y < g.height(); ++y) g.linePixels(0, y, 639, y, 9);
        g.setColour(14);
        g.locate(c.row, c.col);
        g.print("A");
        // For example row 3, column 5 on the 350-row screen starts at x 32, y 28.
        const int x0 = (c.col - 1) * 8, y0 = (c.row - 1) * c.cell;
        int ink = 0;
        for (int y = 0; y < c.cell; ++y)
            for (int x = 0; x < 8; ++x) {
                int p = g.pixel(x0 + x, y0 + y);
                EXPECT_TRUE(p == 0 || p == 14) << "opaque on colour 0";
                // Each glyph row is a byte with its leftmost pixel in bit 7.
                bool bit = font::glyph(c.cell, 'A')[y] & (0x80 >> x);
                EXPECT_EQ(p, bit ? 14 : 0);
                ink += p == 14;
            }
        // More than 10 ink pixels, so an empty glyph cannot pass.
        EXPECT_GT(ink, 10);
        // Neighbours untouched.
        EXPECT_EQ(g.pixel(x0 - 1, y0), x0 > 0 ? 9 : 0);
        EXPECT_EQ(g.pixel(x0 + 8, y0), x0 + 8 < 640 ? 9 : 0);
        EXPECT_EQ(g.pixel(x0, y0 - 1), 9);
        EXPECT_EQ(g.pixel(x0, y0 + c.cell), y0 + c.cell < g.height() ? 9 : 0);
        // The cell records its character, its colour and that it is in use.
        EXPECT_EQ(g.textCell(c.row, c.col), (GraphicsScreen::TextCell{'A', 14, true}));
    }
}

TEST(GraphicsScreen, TextWrapsAfterColumn80AndScrollsBelowTheLastRow) {
    GraphicsScreen g = screen(ScreenMode::Ega640x350);
    g.locate(25, 79);
    // a takes column 79 and b column 80; the move to the next row waits until another character
    // comes.
    g.print("ab");
    EXPECT_TRUE(g.wrapPending());
    g.psetPixel(0, 14, 5);  // row 2's first pixel row
    g.print("c");           // wraps: the screen scrolls one row up
    EXPECT_EQ(g.row(), 25);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.textCell(24, 79).ch, 'a');
    EXPECT_EQ(g.textCell(25, 1).ch, 'c');
    // The pixel put on row 2's first pixel row moved up one cell of 14 pixels, to y 0.
    EXPECT_EQ(g.pixel(0, 0), 5);  // the picture moved up with the text
    // The new bottom row is empty.
    EXPECT_FALSE(g.textCell(25, 79).used);
}

TEST(GraphicsScreen, TextIgnoresTheViewPortAndLocateClamps) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.setView(0, 0, 10, 10);
    // Row 99 is clamped to the last row, 30, and column -3 to 1.
    g.locate(99, -3);
    EXPECT_EQ(g.row(), 30);
    EXPECT_EQ(g.col(), 1);
    g.print("\xDB");  // full block
    // The block fills the cell at row 30, column 1 in colour 15, although that is far outside the
    // view port.
    EXPECT_EQ(g.pixel(7, 479), 15);
}

// --- robustness -------------------------------------------------------------------

TEST(GraphicsScreen, WildCoordinatesAreNeverDrawnOrCast) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Values from zero through the half pixel, a tiny negative, a denormal, both sides of 1e6, 1e9
    // and beyond, up to the largest doubles, both infinities and NaN.
    const double values[] = {0,    319.5, -1e-300, 4.9e-324, 999999, 1000001,
                             -2e6, 1e9,   -1e9,    1e12,     1e300,  -1.7976931348623157e308,
                             inf,  -inf,  nan};
    // A world value that must never be drawn, and a pixel value likewise.
    auto wildWorld = [](double v) { return !std::isfinite(v) || std::fabs(v) >= 1e9; };
    auto wildPixel = [](double v) { return !std::isfinite(v) || std::fabs(v) > 1e6; };
    using Call = void (*)(GraphicsScreen&, double, double);
    // Calls taking a and b as world coordinates or radii.
    const Call worldCalls[] = {
        [](GraphicsScreen& g, double a, double b) { g.pset(a, b); },
        [](GraphicsScreen& g, double a, double b) { g.line(a, b, 10, 10, -1, 0xAAAA); },
        [](GraphicsScreen& g, double a, double b) { g.line(10, 10, a, b); },
        [](GraphicsScreen& g, double a, double b) { g.box(a, b, 20, 20); },
        [](GraphicsScreen& g, double a, double b) { g.circle(a, b, 5); },
        [](GraphicsScreen& g, double a, double b) { g.circle(a, 5, b); },
        [](GraphicsScreen& g, double a, double b) { g.arc(a, b, 3, 0, 1); },
        [](GraphicsScreen& g, double a, double b) { g.arc(b, 5, a, 1, 2, -1, 0.25); },
    };
    // The same as whole-screen pixels.
    const Call pixelCalls[] = {
        [](GraphicsScreen& g, double a, double b) { g.psetPixel(a, b); },
        [](GraphicsScreen& g, double a, double b) { g.linePixels(a, b, 630, 340, -1, 0x9249); },
        [](GraphicsScreen& g, double a, double b) { g.boxPixels(a, b, 3, 4); },
        [](GraphicsScreen& g, double a, double b) { g.circlePixels(a, b, 10); },
        [](GraphicsScreen& g, double a, double b) { g.circlePixels(300, b, a); },
        [](GraphicsScreen& g, double a, double b) { g.arcPixels(a, b, 50, 1, 2); },
    };
    // Angles and aspects: any finite value is an angle or a shape; the
    // others draw nothing.
    const Call shapeCalls[] = {
        [](GraphicsScreen& g, double a, double b) { g.arc(5, 5, 3, a, b); },
        [](GraphicsScreen& g, double a, double b) { g.arcPixels(300, 200, 50, a, b, -1, 0.5); },
        [](GraphicsScreen& g, double a, double b) { g.arcPixels(300, 200, 50, 0, b, -1, a); },
    };
    // No window, the drawings' window, a tiny one that magnifies a millionfold and a huge one that
    // shrinks just as much.
    struct Win {
        bool set;
        double x1, y1, x2, y2;
    } windows[] = {{false, 0, 0, 0, 0},
                   {true, -1000, -750, 1000, 750},
                   {true, -1e-6, -1e-6, 1e-6, 1e-6},
                   {true, -1e8, -1e8, 1e8, 1e8}};
    // Every pixel must still be a colour from 0 to 15.
    auto valid = [](const GraphicsScreen& g) {
        return std::all_of(g.pixels().begin(), g.pixels().end(), [](uint8_t p) { return p < 16; });
    };
    // Compared with a screen of zeros by the C library, thousands of times.
    auto blank = [](const GraphicsScreen& g) {
        // Sized for the larger mode, so the same zeros serve both.
        static const std::vector<uint8_t> zeros(640 * 480, 0);
        return g.pixels().size() <= zeros.size() &&
               std::memcmp(g.pixels().data(), zeros.data(), g.pixels().size()) == 0;
    };
    for (ScreenMode mode : {ScreenMode::Ega640x350, ScreenMode::Vga640x480}) {
        GraphicsScreen g = screen(mode);
        for (const auto& w : windows) {
            if (w.set) g.setWindow(w.x1, w.y1, w.x2, w.y2, false);
            for (double a : values) {
                for (double b : values) {
                    for (Call call : worldCalls) {
                        // For wild values the screen is cleared first, so any pixel that call
                        // alone drew would fail the check; other values keep drawing onto the same
                        // screen.
                        if (wildWorld(a) || wildWorld(b)) {
                            g.clear();
                            call(g, a, b);
                            ASSERT_TRUE(blank(g)) << a << " " << b;
                        } else {
                            call(g, a, b);
                        }
                        (void)g.point(a, b);
                    }
                }
                ASSERT_TRUE(valid(g));
            }
        }
        // Pixel calls take whole-screen pixels, so the window goes.
        g.resetWindow();
        for (double a : values) {
            for (double b : values) {
                for (Call call : pixelCalls) {
                    if (wildPixel(a) || wildPixel(b)) {
                        g.clear();
                        call(g, a, b);
                        ASSERT_TRUE(blank(g)) << a << " " << b;
                    } else {
                        call(g, a, b);
                    }
                }
                for (Call call : shapeCalls) {
                    // Here only NaN must leave the screen blank; infinite angles and aspects are
                    // only checked for colours in range.
                    if (std::isnan(a) || std::isnan(b)) {
                        g.clear();
                        call(g, a, b);
                        ASSERT_TRUE(blank(g)) << a << " " << b;
                    } else {
                        call(g, a, b);
                    }
                }
            }
            ASSERT_TRUE(valid(g));
        }
        // Each value in turn as a view port corner, then a line into it; the colours must stay in
        // range.
        for (double a : values) {
            g.setView(a, 0, 100, 100);
            g.setView(0, a, a, 100);
            g.line(0, 0, 500, 300);
            ASSERT_TRUE(valid(g));
            g.resetView();
        }
    }
}

TEST(GraphicsScreen, NoPointSentinelsAreNotDrawn) {
    // Shadow tables mark "no point" with 1e9; a line to such a point, or a
    // point that lands beyond 1e6 pixels after the window, draws nothing.
    struct Case {
        const char* what;
        double x, y;
    } cases[] = {
        {"sentinel x", 1e9, 0},
        {"sentinel y", 0, 1e9},
        {"negative sentinel", -1e9, -1e9},
        {"beyond 1e6 pixels after the window", 4e9 / 639, 0},
        {"single precision sentinel", static_cast<double>(1e9f), 5},
    };
    for (const auto& c : cases) {
        GraphicsScreen g = screen(ScreenMode::Vga640x480);
        g.setWindow(-1000, -750, 1000, 750, false);
        g.line(0, 0, c.x, c.y);
        g.pset(c.x, c.y);
        g.circle(c.x, c.y, 10);
        EXPECT_EQ(countSet(g), 0) << c.what;
    }
    // Just inside the limit is drawn (clipped to the screen).
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.setWindow(-1000, -750, 1000, 750, false);
    // 3e6 world units are 958500 pixels right of the centre, inside the limit; the line runs from
    // the centre at 319.5 to the right edge, 320 pixels.
    g.line(0, 0, 3e6, 0);
    EXPECT_EQ(countSet(g), 320);
}

// --- the platform in graphics mode -------------------------------------------------

TEST(GraphicsScreen, PlatformPrintsOnTheScreenOfTheMode) {
    // A headless machine's Platform, which keeps the text screen and the graphics screen apart.
    HeadlessMachine m;
    Platform& p = m.platform;
    p.color(7, 1);
    p.printAt(2, 2, "text");
    p.setScreenMode(ScreenMode::Vga640x480);
    p.color(12);
    // In graphics mode printAt writes the graphics screen's text cells, and the 12 characters from
    // column 2 leave the cursor at column 14.
    p.printAt(29, 2, "1 cm = 100.0");
    EXPECT_EQ(p.graphics().textCell(29, 2), (GraphicsScreen::TextCell{'1', 12, true}));
    EXPECT_EQ(p.cursorRow(), 29);
    EXPECT_EQ(p.cursorCol(), 14);
    // printLine moves the cursor to the next row.
    p.printLine("!");
    EXPECT_EQ(p.cursorRow(), 30);
    EXPECT_EQ(m.textAt(2, 2, 4), "text");  // the text screen is kept aside
    // cls in graphics mode clears the pixels.
    p.cls();
    EXPECT_EQ(countSet(p.graphics()), 0);
    p.setScreenMode(ScreenMode::Text);
    EXPECT_EQ(m.textAt(2, 2, 4), "    ");  // every switch clears
    // Back in text mode the graphics screen has no pixels left.
    EXPECT_EQ(p.graphics().height(), 0);
}

}  // namespace
}  // namespace sundial
