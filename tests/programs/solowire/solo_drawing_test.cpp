// SOLOWIRE's drawing: the header and the line's points, what the plan view
// and the perspective draw, and whole pictures with the daily curves as
// they were looked at.
#include <gtest/gtest.h>

#include <cmath>

#include "../design/dial_fixture.h"
#include "../design/drawing_keys.h"
#include "../design/machine.h"
#include "solo_drawing.h"
#include "solowire.h"

namespace sundial {
namespace {
using namespace testing;

// Default values, the dial of these dialogue keys (from the inclination on),
// DRAW with or without the day lines, then the keys.
KeyScript drawDial(std::string_view dialKeys, bool dayLines, std::string_view keys) {
    KeyScript k = defaultValues().type(" 6").type(dialKeys).pause().type(" 9").type(dayLines ? "1" : "0");
    const KeyScript draw = drawKeys(keys);
    for (const KeyEvent& e : draw.keys()) k.key(e);
    return k;
}

// A wall facing South, the line from (10, -20, 0) to (-20, 40, 60), the
// days every 30 and the hours 6 to 18.
constexpr const char* kWallLineCircles = "90\r0\r0\r10\r-20\r0\r-20\r40\r60\r\r\r\r\r\r";

TEST(MonofilarDraw, PointsOfTheLineAboveTheLegendAndTheScaleOnRow3) {
    const std::string ega =
        std::string(kSetup45).replace(std::string(kSetup45).find(" 2 \r\n 1 \r\nSI"), 13, " 1 \r\n 1 \r\nSI");
    const struct {
        const char* what;
        const char* setup;
        const char* dial;
        int row;
        const char* points;
    } cases[] = {
        {"default dial, VGA", kSetup45, "\r\r\r\r\r\r\r\r\r\r\r\r\r", 29,
         "P1(    0     0     0)   P2(    0     0   100)   C (    0     0     0)"},
        {"a wall, EGA", ega.c_str(), kWallLineCircles, 24,
         "P1(   10   -20     0)   P2(  -20    40    60)   C (   10   -20     0)"},
        {"a line parallel to the plane: no C", kSetup45, "\r\r\r\r10\r10\r\r10\r\r\r\r\r\r", 29,
         "P1(    0     0    10)   P2(   10     0    10)                        "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m(c.setup);
        m.run(solowire_main, drawDial(c.dial, false, ""));
        EXPECT_EQ(graphicsRow(m, c.row, 2, 69), c.points);
        EXPECT_EQ(graphicsRow(m, 3, 2, 7), "1 cm = ");
        EXPECT_EQ(graphicsRow(m, c.row + 1, 2, 9), "KEYS   : ");
    }
}

TEST(MonofilarDraw, ShadowOfTheLineReachesAsFarAsTheWireDialsPlot) {
    // The start dial (the line from O' up to (0, 0, 100), circles) in
    // shadow mode on OCT 28 at 7 h, at 1 cm = 20.  The sun stands about one
    // degree high: the shadow of P2 lies farther out than a point gnomon's
    // drawing would plot (half width x 18000 / 639) but within the wire
    // dials' limit (x 30000 / 639), so the line's shadow is drawn from P1's
    // shadow at O' across the whole window.
    DialFixture f;
    f.computeSun();
    const int slot = 11, hour = 2;  // day 301, 7 h
    ASSERT_EQ(f.sun(slot, kDayRow, 1), 301);
    ASSERT_EQ(f.sun(slot, hour, SunClockHour), 7);
    // P2's shadow along the sun's ray (azimuth from the South, West
    // positive); on this plane x' points West and y' South.
    const double A = f.sun(slot, hour, SunAzimuth), h = f.sun(slot, hour, SunAltitude);
    const double reach = 100 * std::cos(h) / std::sin(h);
    const double sx = -reach * std::sin(A), sy = -reach * std::cos(A);

    DesignMachine m;
    m.run(solowire_main, drawDial("\r\r\r\r\r\r\r\r\r\r\r\r\r", false, "2s{{{------"));
    ASSERT_EQ(graphicsRow(m, 27, 2, 7), "OCT  28");
    ASSERT_EQ(graphicsRow(m, 28, 2, 7), " 7h  0m");
    const GraphicsScreen& g = m.platform.graphics();
    const double halfWidth = g.toWorldX(639) - g.toWorldX(319.5);
    EXPECT_GT(std::hypot(sx, sy), halfWidth * 18000 / 639);
    EXPECT_LT(std::max(std::fabs(sx), std::fabs(sy)), halfWidth * 30000 / 639);
    std::printf("P2's shadow %.0f out; limits %.0f and %.0f\n", std::hypot(sx, sy), halfWidth * 18000 / 639,
                halfWidth * 30000 / 639);
    // Points of the shadow inside the plotting area, away from the labels,
    // are lit in colour 10 (the dashes leave one pixel in two).
    int seen = 0, lit = 0;
    for (double t = 0; t <= 1; t += 0.0005) {
        const double px = g.toPixelX(-t * sx), py = g.toPixelY(t * sy);
        if (px < 80 || px > 630 || py < 80 || py > 440) continue;
        const int cx = static_cast<int>(std::floor(px + 0.5)), cy = static_cast<int>(std::floor(py + 0.5));
        bool on = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) on = on || g.pixel(cx + dx, cy + dy) == 10;
        ++seen;
        lit += on;
    }
    EXPECT_GT(seen, 30);
    EXPECT_EQ(lit, seen);
}

TEST(MonofilarDraw, HardCopyTitleNamesTheCurvesAndTheLaw) {
    const struct {
        int type, law;
        const char* title;
    } cases[] = {
        {8, 3, "MONOFILAR SUNDIAL - Daily Lines : Hiperbola - Distances \xF7 Tg(\xEB)"},
        {7, 1, "MONOFILAR SUNDIAL - Daily Lines : Conc. Rhombs - Distances \xF7 Days"},
        {3, 9, "MONOFILAR SUNDIAL - Daily Lines : Concentric Ellipses - Distances \xF7 Values from"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        DailyCurveRecord curve;
        curve.type = c.type;
        curve.law = c.law;
        std::string want = c.title;
        want.resize(78, ' ');
        EXPECT_EQ(monofilarHardCopyTitle(curve), want);
    }
}

TEST(Pictures, MonofilarDrawingsAsTheyWereLookedAt) {
    struct Case {
        const char* name;
        const char* dial;
        bool dayLines;
        const char* keys;
        uint64_t hash;
    };
    const std::vector<Case> cases = {
        {"circles-day-lines", "\r\r\r\r\r\r\r\r\r\r\r\r\r", true, "2!", 0xc1c0e5c84528374c},
        {"wall-hyperbolas-shadow", "90\r0\r0\r10\r-20\r0\r-20\r40\r60\r8.5\r30\r100\r2\r1", true, "1s!",
         0x35a2b08a56c26c7d},
        {"wall-shifted-ellipses", "90\r0\r0\r10\r-20\r0\r-20\r40\r60\r630\r2\r25\r-40\r40\r32", true, "2!",
         0xbe104c2366f7bf97},
        {"wall-perspective", "90\r0\r0\r10\r-20\r0\r-20\r40\r60\r41.5\r40\r120\r72", false, "2ps", 0xb273fc48dd0c49e8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignMachine m;
        m.run(solowire_main, drawDial(c.dial, c.dayLines, c.keys));
        expectPicture(m, c.name, c.hash, SNAPSHOT_OUT);
    }
}

}  // namespace
}  // namespace sundial
