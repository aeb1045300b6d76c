// TWINWIRE's drawing: its plotting limit, the marks that are never drawn,
// polar dials where their rectangular twins are, the centre and the wires in
// plan and in perspective, the shadow mark, its texts, and pictures of whole
// drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bifilar.h"
#include "../design/dial_fixture.h"
#include "twin_drawing.h"
#include "twinwire.h"

namespace sundial {
namespace {
using namespace testing;

constexpr double kDeg = std::numbers::pi / 180;

// Colours of palette.std: the hour lines, the solstice lines, the wires.
constexpr int kHourColour = 15, kWireColour = 13, kCentreColour = 12;

struct BifilarFixture : DialFixture {
    std::array<Wire, 2> wires{};

    BifilarFixture() { colours = readColourTable(m.platform.folder(), 18); }

    // The default values' sun at latitudeDeg, then the bifilar dial.
    void computeBifilar(const BifilarAnswers& a, float latitudeDeg = 45) {
        computeDial(PlaneDialAnswers{}, latitudeDeg);
        const BifilarResult r = computeBifilarDial(a, sunData, sun);
        record = r.record;
        shadow = r.shadow;
        wires = r.record[BD_ResultSystem] == 1 ? r.wiresHoriz : r.wiresPlane;
    }

    // A hand-made dial on a wall (results in O'x'y'z'): every cell without a
    // point, the centre at (cx, cy), wires normal to the plane (dots alone).
    void handMade(int days, int hours, float cx, float cy) {
        emptyDial(days, hours);
        record[BD_CentrePlaneX] = cx;
        record[BD_CentrePlaneX + 1] = cy;
        record[BD_CentrePlaneX + 2] = 0;
        wires = {Wire{{600, 600, 10}, {600, 600, 50}}, Wire{{-600, 600, 10}, {-600, 600, 50}}};
    }
};

// Pixels of a colour along the world segment a-b (plotted, window
// coordinates), one sample a pixel.
int litAlong(const Picture& pic, WPoint a, WPoint b, int colour, int reach = 0) {
    const double n = std::hypot(pic.px(b.x) - pic.px(a.x), pic.py(b.y) - pic.py(a.y));
    int lit = 0;
    for (int k = 0; k <= static_cast<int>(n); ++k) {
        const double t = n > 0 ? k / n : 0;
        lit += pic.near(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), colour, reach);
    }
    return lit;
}

TEST(BifilarDrawing, PointsAreDrawnWithinThirtyThousandOver639OfTheHalfWidth) {
    // The start window: half width 1000, T = 1000 x 30000 / 639 = 46948.
    // An hour line from (100, 0) to a point beyond the window's edge.
    struct Case {
        float farX;
        bool drawn;
    } cases[] = {{40000, true}, {46900, true}, {47000, false}, {1e6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farX);
        BifilarFixture f;
        f.handMade(2, 1, 0, -300);
        f.setPoint(1, 1, 100, 0);
        f.setPoint(2, 1, c.farX, 0);
        BifilarDrawing d(f.ctx(), f.wires);
        ASSERT_TRUE(runUntilKeysEnd(d));
        EXPECT_NEAR(d.window().x2 * 30000 / 639, 46948.4, 0.1);
        const Picture pic{f, {-1000, -750, 1000, 750}};
        // x runs to the left of the screen.
        const int lit = litAlong(pic, {-200, 0}, {-990, 0}, kHourColour);
        if (c.drawn)
            EXPECT_GT(lit, 240);
        else
            EXPECT_EQ(lit, 0);
    }
}

TEST(BifilarDrawing, FarPointsAndHoursWithoutAPointAreNeverDrawn) {
    // Zoomed out six times the limit passes 1e6: a far point of parallel
    // shadows would be joined to the hour line's real points.
    BifilarFixture f;
    f.handMade(4, 2, 1e6f, 0);
    f.setPoint(1, 1, 3000, 0);
    f.setPoint(2, 1, 3000, 3000);
    f.setPoint(3, 1, 1e6f, -500000);  // a far point (1e6, y)
    f.setPoint(4, 1, 3000, 6000);
    f.setPoint(1, 2, 0, kNoPoint);  // far along y
    f.setPoint(2, 2, -3000, 0);
    f.setPoint(3, 2, -3000, 3000);
    f.setPoint(4, 2, kNoPoint, 0);  // far along x
    f.keys(KeyScript("AAAAAA"));
    BifilarDrawing d(f.ctx(), f.wires);
    ASSERT_TRUE(runUntilKeysEnd(d));
    const float x2 = d.window().x2;
    ASSERT_GT(x2 * 30000 / 639, 1e6f);
    const Picture pic{f, {d.window().x1, d.window().y1, x2, d.window().y2}};
    // The real stretches are there.
    EXPECT_GT(litAlong(pic, {-3000, 300}, {-3000, 2700}, kHourColour), 25);
    EXPECT_GT(litAlong(pic, {3000, 300}, {3000, 2700}, kHourColour), 25);
    // Toward the far points nothing: from (3000, 3000) toward (1e6, -5e5),
    // from (-3000, 3000) on toward (0, 1e9) and toward (1e9, 0) (short of the
    // other hour line).
    auto toward = [](double x0, double y0, double x1, double y1, double from, double to) {
        const double len = std::hypot(x1 - x0, y1 - y0);
        return std::pair{
            WPoint{static_cast<float>(-(x0 + (x1 - x0) * from / len)), static_cast<float>(y0 + (y1 - y0) * from / len)},
            WPoint{static_cast<float>(-(x0 + (x1 - x0) * to / len)), static_cast<float>(y0 + (y1 - y0) * to / len)}};
    };
    for (auto [a, b] : {toward(3000, 3000, 1e6, -5e5, 2000, 15000), toward(-3000, 3000, 0, 1e9, 1500, 15000),
                        toward(-3000, 3000, 1e9, 0, 1500, 4500)})
        EXPECT_EQ(litAlong(pic, a, b, kHourColour), 0);
}

TEST(BifilarDrawing, PolarDialsAreDrawnWhereTheirRectangularTwinsAre) {
    struct Case {
        const char* name;
        BifilarAnswers a;
    };
    BifilarAnswers wall;  // a wall facing South-West, results on the wall
    wall.beta = 90;
    wall.alfa = 40;
    wall.wires = {Wire{{-60, -20, 80}, {60, 10, 90}}, Wire{{0, -80, 40}, {10, 80, 50}}};
    BifilarAnswers oxyz = wall;  // results in Oxyz, the wires in front of the wall
    oxyz.resultSystem = 1;
    oxyz.wires = {Wire{{-80, -60, 100}, {-80, 60, 100}}, Wire{{-40, 0, 0}, {-40, 0, 120}}};
    for (const Case& c :
         {Case{"horizontal, start wires", BifilarAnswers{}}, Case{"wall", wall}, Case{"wall, Oxyz", oxyz}}) {
        for (int centre : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.name << " centre " << centre);
            auto picture = [&](int form) {
                BifilarAnswers a = c.a;
                a.polarForm = form;
                a.polarCentre = centre;
                BifilarFixture f;
                f.computeBifilar(a);
                f.keys(KeyScript("s"));
                BifilarDrawing d(f.ctx(), f.wires);
                runUntilKeysEnd(d);
                return std::vector<uint8_t>(f.screen().pixels().begin(), f.screen().pixels().begin() + 463 * 640);
            };
            const auto rect = picture(0), polar = picture(1);
            int differ = 0, hours = 0;
            for (size_t i = 0; i < rect.size(); ++i) {
                differ += rect[i] != polar[i];
                hours += rect[i] == kHourColour;
            }
            EXPECT_GT(hours, 500) << "a dial to compare";
            EXPECT_LT(differ, 40);
        }
    }
}

TEST(BifilarDrawing, CentreAndItsLineNorthOnAHorizontalDialDownOnAWall) {
    struct Case {
        const char* name;
        BifilarAnswers a;
        bool north;
        float from, to;  // a stretch of the line clear of the noon line, from C
    };
    BifilarAnswers wall;
    wall.beta = 90;
    wall.wires = {Wire{{-100, 0, 100}, {100, 0, 100}}, Wire{{0, 0, 50}, {0, 100, 50}}};
    for (const Case& c :
         {Case{"horizontal", BifilarAnswers{}, true, 200, 500}, Case{"south wall", wall, false, 400, 800}}) {
        SCOPED_TRACE(c.name);
        BifilarFixture f;
        f.computeBifilar(c.a);
        BifilarDrawing d(f.ctx(), f.wires);
        ASSERT_TRUE(runUntilKeysEnd(d));
        EXPECT_EQ(f.textAt(12, 2, 5), c.north ? "North" : "     ");
        const Picture pic{f, {-1000, -750, 1000, 750}};
        const int sys = f.record[BD_ResultSystem] == 1 ? BD_CentreX : BD_CentrePlaneX;
        const float cx = f.record[sys], cy = f.record[sys + 1];
        // C = (-hE cot(latitude), 0) on the horizontal dial; on the wall
        // (0, -100 tan(latitude)): the East-West wire is 100 out.
        EXPECT_NEAR(cx, c.north ? -50 : 0, 1e-3);
        EXPECT_NEAR(cy, c.north ? 0 : -100, 1e-3);
        // The circle around C, radius W / 200 = 10.
        EXPECT_TRUE(pic.near(-cx + 10, cy, kCentreColour));
        EXPECT_TRUE(pic.near(-cx, cy - 10, kCentreColour));
        // Dashed from C to the left (North, plotted at -x) or down.
        auto along = [&](float t) { return c.north ? WPoint{-cx - t, cy} : WPoint{-cx, cy + t}; };
        const int samples = static_cast<int>((c.to - c.from) * 640 / 2000);
        EXPECT_GT(litAlong(pic, along(c.from), along(c.to), kCentreColour, 1), samples * 3 / 4)
            << "dashed, the wire's dots over some";
        // Nothing the other way.
        EXPECT_EQ(litAlong(pic, along(-60), along(-150), kCentreColour, 1), 0);
    }
}

TEST(BifilarDrawing, StartWiresAreDottedLinesThroughTheAxes) {
    // Wire 1 along x at y = 0 (the screen's middle row), wire 2 along y at
    // x = 0 (its middle column): &H0101, one pixel in eight.
    BifilarFixture f;
    f.computeBifilar(BifilarAnswers{});
    BifilarDrawing d(f.ctx(), f.wires);
    ASSERT_TRUE(runUntilKeysEnd(d));
    int row = 0, column = 0;
    for (int x = 400; x < 600; ++x) row += f.pixel(x, 240) == kWireColour;
    for (int y = 300; y < 460; ++y) column += f.pixel(320, y) == kWireColour;
    EXPECT_NEAR(row, 200 / 8, 3);
    EXPECT_NEAR(column, 160 / 8, 3);
}

TEST(BifilarDrawing, ACentreBeyondTheLimitIsADashedLineTowardIt) {
    // C at (60000, 30000): beyond T.  A dashed line from the end of the
    // origin cross toward it, ending at T / 2 (off the screen), and no circle.
    BifilarFixture f;
    f.handMade(1, 1, 60000, 30000);
    BifilarDrawing d(f.ctx(), f.wires);
    ASSERT_TRUE(runUntilKeysEnd(d));
    const Picture pic{f, {-1000, -750, 1000, 750}};
    // From (k, 0), k = W / 150, toward (-T / 2, T / 4) as plotted: left and
    // down the screen, one step down for two left.
    const double T = 1000.0 * 30000 / 639, k = 2000.0 / 150;
    auto on = [&](double x) {
        return WPoint{static_cast<float>(x), static_cast<float>((x - k) * (T / 4) / (-T / 2 - k))};
    };
    EXPECT_GT(litAlong(pic, on(-100), on(-900), kCentreColour, 1), 200);
    EXPECT_EQ(litAlong(pic, {100, 50}, {900, 450}, kCentreColour, 1), 0);
    EXPECT_FALSE(pic.near(-60000, 30000, kCentreColour));
}

TEST(BifilarDrawing, NoPointAtTheCentreDrawsNothingForIt) {
    BifilarFixture f;
    f.handMade(1, 1, kNoPoint, kNoPoint);
    BifilarDrawing d(f.ctx(), f.wires);
    ASSERT_TRUE(runUntilKeysEnd(d));
    int red = 0;
    for (int y = 20; y < 460; ++y)
        for (int x = 1; x < 639; ++x) red += f.pixel(x, y) == kCentreColour;
    EXPECT_EQ(red, 0);
}

// The perspective's projection, worked out here.
WPoint projectedHere(double azDeg, double elDeg, Vec3 p) {
    const double sA = std::sin(azDeg * kDeg), cA = std::cos(azDeg * kDeg), sE = std::sin(elDeg * kDeg),
                 cE = std::cos(elDeg * kDeg);
    const double u = -p.x * cA + p.y * sA, v = -(p.x * sA + p.y * cA) * sE + p.z * cE;
    return {static_cast<float>(u), static_cast<float>(-v)};
}

TEST(BifilarPerspective, WiresThroughTheirRaisedPoints) {
    // A wire normal to the plane is a vertical line through its points;
    // a slanting wire runs on through both points, in its own direction.
    BifilarFixture f;
    f.handMade(1, 1, 0, -300);
    f.wires = {Wire{{200, -100, 50}, {200, -100, 300}}, Wire{{-300, 100, 0}, {-250, 120, 100}}};
    f.keys(KeyScript("p"));
    BifilarDrawing d(f.ctx(), f.wires);
    ASSERT_TRUE(runUntilKeysEnd(d));
    ASSERT_TRUE(d.perspective());
    const Picture pic{f, {-1000, -750, 1000, 750}};
    const WPoint a = projectedHere(-30, 20, f.wires[0].p1), b = projectedHere(-30, 20, f.wires[0].p2);
    ASSERT_NEAR(a.x, b.x, 0.01);
    // Dashed above the first point, solid below it.
    EXPECT_GT(litAlong(pic, {a.x, a.y - 20}, {a.x, a.y - 400}, kWireColour, 1), 100);
    EXPECT_GT(litAlong(pic, {a.x, a.y + 20}, {a.x, a.y + 200}, kWireColour), 45);
    // The small circles at both points, colour 13 like the wires: around b.
    EXPECT_TRUE(pic.near(b.x + 2000.0 / 300, b.y, kWireColour));
    // The slanting wire beyond its second point, up to the window's edge.
    const WPoint p = projectedHere(-30, 20, f.wires[1].p1), q = projectedHere(-30, 20, f.wires[1].p2);
    int on = 0, samples = 0;
    for (double t = 1.5; t < 12; t += 0.5) {
        const double x = p.x + t * (q.x - p.x), y = p.y + t * (q.y - p.y);
        if (std::fabs(x) > 990 || std::fabs(y) > 740) break;
        ++samples;
        on += pic.near(x, y, kWireColour, 1);
    }
    ASSERT_GT(samples, 3);
    EXPECT_GE(on, samples - 1) << "the wire's line keeps its direction";
}

TEST(BifilarPerspective, HourLinesInYellowAndTheNormalAtTheOrigin) {
    BifilarFixture f;
    f.computeBifilar(BifilarAnswers{});
    f.keys(KeyScript("p"));
    BifilarDrawing d(f.ctx(), f.wires);
    ASSERT_TRUE(runUntilKeysEnd(d));
    int yellow = 0, palette = 0;
    for (int y = 20; y < 460; ++y)
        for (int x = 1; x < 639; ++x) {
            yellow += f.pixel(x, y) == pc::Yellow;
            palette += f.pixel(x, y) == kHourColour;
        }
    EXPECT_GT(yellow, 500);
    EXPECT_LT(palette, yellow / 3) << "only the numerals in the Text colour";
    // The normal: colour 8 straight up from the origin.
    const Picture pic{f, {-1000, -750, 1000, 750}};
    EXPECT_GT(litAlong(pic, {0, -30}, {0, -700}, pc::DarkGrey), 150);
}

TEST(BifilarShadow, ACircleAtTheTimePointWithoutLinesOrRays) {
    for (bool persp : {false, true}) {
        SCOPED_TRACE(persp);
        BifilarFixture f;
        f.handMade(3, 3, 0, -300);
        for (int h = 1; h <= 3; ++h)
            for (int i = 1; i <= 3; ++i) f.setPoint(i, h, 100.0f * h, 50.0f * i);
        f.keys(KeyScript(persp ? "sp" : "s"));
        BifilarDrawing d(f.ctx(), f.wires);
        ASSERT_TRUE(runUntilKeysEnd(d));
        ASSERT_TRUE(d.shadowMode());
        // The shadow day and hour: the middle ones, (200, 100).
        const Vec3 s{200, 100, 0};
        const WPoint at = persp ? projectedHere(-30, 20, s) : WPoint{-s.x, s.y};
        const Picture pic{f, {-1000, -750, 1000, 750}};
        const double r3 = 3 * 2000.0 / 639;
        EXPECT_TRUE(pic.near(at.x + r3, at.y, pc::LightGreen));
        EXPECT_TRUE(pic.near(at.x - r3, at.y, pc::LightGreen));
        // Halfway to the centre C and to the origin: no line.
        const WPoint c = persp ? projectedHere(-30, 20, {0, -300, 0}) : WPoint{0, -300};
        EXPECT_FALSE(pic.near((at.x + c.x) / 2, (at.y + c.y) / 2, pc::LightGreen, 2));
        EXPECT_EQ(f.textAt(25, 2, 6), "Shadow");
    }
}

// --- from the menu -----------------------------------------------------------------

TEST(TwinWireDraw, HeaderLegendAndLabels) {
    DesignMachine m;
    m.run(twinwire_main, drawFromMenu(std::string(13, '\r') + "\r", "s"));
    ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
    EXPECT_EQ(
        graphicsRow(m, 1, 2, 78),
        "Days=JAN  1\u00f7DEC 31 Dd= 30 \u2551 Hours= 6.0\u00f718.0 Dh=1.0 \u2551 Incl=  0.0\u00b0 Azmt=  90.0\u00b0 ");
    EXPECT_EQ(graphicsRow(m, 4, 67, 13), "TZ  =   0   h");
    const std::string legend = "KEYS : Esc  Arrows  Zoom AZoom  Shdw PgUp PgDw  Home End  Persp  0123  Hrdc";
    EXPECT_EQ(graphicsRow(m, 30, 2, static_cast<int>(legend.size())), legend);
    EXPECT_EQ(graphicsRow(m, 25, 2, 6), "Shadow");
    EXPECT_EQ(graphicsRow(m, 12, 2, 5), "North");
    // On the 640 x 350 screen the labels stand five rows higher.
    DesignMachine ega(setupWith(1, 2).c_str());
    ega.run(twinwire_main, drawFromMenu(std::string(13, '\r') + "\r", "s"));
    EXPECT_EQ(graphicsRow(ega, 20, 2, 6), "Shadow");
    EXPECT_EQ(graphicsRow(ega, 25, 2, 6), "KEYS :");
}

TEST(TwinWireDraw, OxyzResultsOfAWallShowTheProjectionNoteFirst) {
    DesignMachine m;
    // A wall, results in Oxyz, wires in front of it.
    const std::string dial = "90\r0\r1\r0\r-80\r-60\r100\r-80\r60\r100\r-40\r0\r0\r-40\r0\r120\r";
    KeyScript k = defaultValues().type(" 6").type(dial).pause().type(" 9").type("0");
    m.run(twinwire_main, k);
    EXPECT_ROW(m, 23, 3, "Drawing is the projection of the Sundial on x-y plane - Press a key");
    DesignMachine drawn;
    drawn.run(twinwire_main, KeyScript(k).type(" ").esc());
    EXPECT_EQ(drawn.platform.screenMode(), ScreenMode::Text);
    EXPECT_TRUE(drawn.screenHas(" - DRAW")) << "ESC returns to the menu";
}

TEST(Pictures, TwinWireDrawingsAsTheyWereLookedAt) {
    // Each was looked at when its hash was taken; a drawing that no longer
    // matches is written to the build folder with its new hash.
    struct Case {
        const char* name;
        std::string dial;
        const char* keys;
        uint64_t hash;
    };
    const std::vector<Case> cases = {
        {"bifilar-horizontal-shadow", std::string(14, '\r'), "s2", 0xb7d88179ce283fa6},
        {"bifilar-perspective", std::string(14, '\r'), "2p<^", 0xf76ad810e003b9d7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignMachine m;
        m.run(twinwire_main, drawFromMenu(c.dial, c.keys));
        const uint64_t got = pictureHash(m.platform.graphics());
        if (got != c.hash) {
            const std::string file = std::string(SNAPSHOT_OUT) + "/" + c.name + ".png";
            m.saveGraphicsPng(file);
            ADD_FAILURE() << c.name << ": picture " << std::hex << "0x" << got << " written to " << file;
        }
    }
}

}  // namespace
}  // namespace sundial
