// FLATDIAL's drawing: the projection of the perspective, the dial's lines
// where the sun puts them, polar dials where their rectangular twins are,
// the drawing from the menu, and pictures of whole drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../design/dial_fixture.h"
#include "../design/drawing_keys.h"
#include "flatdial.h"
#include "../design/menu_drawing.h"
#include "plane_drawing.h"

namespace sundial {
namespace {
using namespace testing;

constexpr double kDeg = std::numbers::pi / 180;

// --- ProjectView ---------------------------------------------------------------------

TEST(ProjectView, ProjectsThePlaneForTheView) {
    struct Case {
        float azimuthDeg, elevationDeg, x, y;
        float u, v;
    };
    const double s30 = std::sin(30 * kDeg), c30 = std::cos(30 * kDeg), s20 = std::sin(20 * kDeg);
    const std::vector<Case> cases = {
        // Straight from above with azimuth 0: the plan view, (u, -v) = (-x, y).
        {0, 90, 100, 0, -100, 0},
        {0, 90, 0, 100, 0, -100},
        {0, 90, 35, -60, -35, 60},
        // The start view, azimuth -30 and elevation 20 degrees.
        {-30, 20, 100, 0, static_cast<float>(-100 * c30), static_cast<float>(100 * s30 * s20)},
        {-30, 20, 0, 100, static_cast<float>(-100 * s30), static_cast<float>(-100 * c30 * s20)},
        // Seen edge-on: nothing has height.
        {45, 0, 100, 50, static_cast<float>(-100 * std::cos(45 * kDeg) + 50 * std::sin(45 * kDeg)), 0},
        // Azimuth 90: x runs into the view and y across it.
        {90, 90, 100, 50, 50, -100},
        // Results below 0.001 are taken as 0.
        {0, 90, 0.0005f, 0.0009f, 0, 0},
        {-30, 20, 0.0004f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.azimuthDeg << " " << c.elevationDeg << " " << c.x << " " << c.y);
        const ViewAngles view =
            viewAngles(static_cast<float>(c.azimuthDeg * kDeg), static_cast<float>(c.elevationDeg * kDeg));
        float u = -1, v = -1;
        ProjectView(view, c.x, c.y, u, v);
        EXPECT_NEAR(u, c.u, 1e-3);
        EXPECT_NEAR(v, c.v, 1e-3);
    }
    // Sines and cosines below 0.0001 count as 0, so 90 degrees is exact.
    const ViewAngles top = viewAngles(static_cast<float>(90 * kDeg), static_cast<float>(90 * kDeg));
    EXPECT_EQ(top.cA, 0.0f);
    EXPECT_EQ(top.cE, 0.0f);
    EXPECT_EQ(top.sE, 1.0f);
}

// --- the dial's geometry ------------------------------------------------------------------

TEST(HorizontalDial, HourLinesLeaveTheCentreAtTheSundialAngles) {
    // Latitude 45, G 100 above the origin: C lies 100 south of G's foot,
    // plotted at (100, 0) since North is drawn to the left.  The hour line
    // of hour angle H leaves C at the angle X from the meridian with
    // tan X = sin(latitude) tan H, toward the East (up the screen) in the
    // afternoon.
    const double lat = 45 * kDeg;
    DialFixture f;
    f.computeDial(PlaneDialAnswers{});
    f.keys(KeyScript("1"));  // preset 40: 400 / 1.228 units each side
    PlaneDialDrawing d(f.ctx(), 0);
    ASSERT_TRUE(runUntilKeysEnd(d));
    const float half = 400 / 1.228f;
    const Picture pic{f, {-half, -0.75f * half, half, 0.75f * half}};
    for (int hour = 7; hour <= 17; ++hour) {
        SCOPED_TRACE(hour);
        const double X = std::atan(std::sin(lat) * std::tan((hour - 12) * 15 * kDeg));
        auto at = [&](double r) { return std::pair{100 - r * std::cos(X), -r * std::sin(X)}; };
        // The longest stretch of the ray from C that the hour line covers.
        double runStart = 0, bestStart = 0, bestLength = 0;
        bool inRun = false;
        for (double r = 0; r <= 700; r += 0.5) {
            auto [x, y] = at(r);
            const bool hit = pic.near(x, y, 15);
            if (hit && !inRun) runStart = r;
            inRun = hit;
            if (hit && r - runStart > bestLength) {
                bestLength = r - runStart;
                bestStart = runStart;
            }
        }
        EXPECT_GT(bestLength, 40) << "the line does not follow the ray";
        // At noon the line starts at the summer solstice: the sun 68.44
        // degrees high throws the shadow 39.5 north of G's foot.
        if (hour == 12) {
            EXPECT_NEAR(bestStart, 100 + 100 / std::tan((90 - 45 + 23.44) * kDeg), 2);
        }
        // Beside the middle of that stretch, 6 pixels off the ray, no line.
        const double mid = bestStart + bestLength / 2;
        auto [mx, my] = at(mid);
        const double off = 6 * (2 * half) / 639;
        EXPECT_FALSE(pic.near(mx + off * std::sin(X), my - off * std::cos(X), 15, 0));
        EXPECT_FALSE(pic.near(mx - off * std::sin(X), my + off * std::cos(X), 15, 0));
    }
}

TEST(PlaneDial, MeridianLineRunsAlongTheMeridian) {
    struct Case {
        const char* name;
        PlaneDialAnswers a;
        bool across;  // along the screen's rows (horizontal dial) or down its columns
    };
    PlaneDialAnswers south;
    south.beta = 90;
    south.alfa = 0;
    for (const Case& c : {Case{"horizontal", PlaneDialAnswers{}, true}, Case{"south wall", south, false}}) {
        SCOPED_TRACE(c.name);
        DialFixture f;
        f.computeDial(c.a);
        PlaneDialDrawing d(f.ctx(), 0);
        ASSERT_TRUE(runUntilKeysEnd(d));
        const Picture pic{f, {-1000, -750, 1000, 750}};
        // C in the result system, plotted at (-x, y).
        const float cx = f.record[PD_CentreX], cy = f.record[PD_CentreY];
        const float centreX = c.across ? f.record[PD_PolarFootX] : cx;
        const int x0 = static_cast<int>(std::floor(pic.px(-centreX) + 0.5)),
                  y0 = static_cast<int>(std::floor(pic.py(cy) + 0.5));
        int dots = 0, steps = 0;
        for (int k = 20; k < 200; ++k, ++steps)
            dots += c.across ? f.pixel(x0 - k, y0) == 12 : f.pixel(x0, y0 + k) == 12;
        // &H0101 sets one pixel in 8, &H9249 one in 3; hour lines cover some.
        if (c.across)
            EXPECT_NEAR(dots, steps / 8, 6);
        else
            EXPECT_NEAR(dots, steps / 3, 15);
        // And nothing the other way.
        int other = 0;
        for (int k = 20; k < 60; ++k) other += c.across ? f.pixel(x0 + k, y0) == 12 : f.pixel(x0, y0 - k) == 12;
        EXPECT_EQ(other, 0);
    }
}

TEST(PlaneDial, OxyzResultsOfAnInclinedPlaneMarkCWhereTheHourLinesMeet) {
    // A plane inclined 60 degrees facing 20 West, results in Oxyz: the dial's
    // points seen from above.  Where two hour lines meet, found from the
    // shadow points alone, the cross of C is drawn, with the noon line
    // running North-South from it.
    PlaneDialAnswers a;
    a.beta = 60;
    a.alfa = 20;
    a.system = 1;
    DialFixture f;
    f.computeDial(a);
    // Least-squares line through the points of one hour row: y = p + q x.
    auto fit = [&](int hour) {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int i = 1; i <= static_cast<int>(f.record[SR_DayCount]); ++i) {
            const double x = f.shadow(i, hour, 1), y = f.shadow(i, hour, 2);
            if (x == kNoPoint) continue;
            n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
        }
        const double q = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        return std::pair{(sy - q * sx) / n, q};
    };
    const auto [p1, q1] = fit(3);  // 8 h
    const auto [p2, q2] = fit(9);  // 14 h
    const double mx = (p2 - p1) / (q1 - q2), my = p1 + q1 * mx;
    EXPECT_NEAR(mx, 237.3, 0.5);

    f.keys(KeyScript("1"));
    PlaneDialDrawing d(f.ctx(), 0);
    ASSERT_TRUE(runUntilKeysEnd(d));
    const float half = 400 / 1.228f;
    const Picture pic{f, {-half, -0.75f * half, half, 0.75f * half}};
    const double arm = 2 * half / 100 * 0.4;
    EXPECT_TRUE(pic.near(-mx, my, 12));
    EXPECT_TRUE(pic.near(-mx - arm, my, 12));
    EXPECT_TRUE(pic.near(-mx, my + arm, 12));
    EXPECT_TRUE(pic.near(-mx, my - arm, 12));
    // The polar line's foot on the horizontal plane carries no cross.
    const double foot = f.record[PD_PolarFootX];
    EXPECT_NEAR(foot, -131.4, 0.5);
    EXPECT_FALSE(pic.near(-foot, my + arm, 12, 0) && pic.near(-foot, my - arm, 12, 0));
}

TEST(Perspective, HoursWithoutAShadowPointAreNeverProjected) {
    // Edge-on at azimuth 45 degrees a missing point would project onto the
    // origin and join the hour line to it.
    DialFixture f;
    f.emptyDial(3, 1);
    f.setPoint(2, 1, -500, 500);
    f.keys(KeyScript("p").repeat(extKey(scan::Left), 5).repeat(extKey(scan::Down), 2));
    PlaneDialDrawing d(f.ctx(), 0);
    ASSERT_TRUE(runUntilKeysEnd(d));
    EXPECT_NEAR(d.viewAzimuth() * 180 / 3.1415925f, 45, 1e-3);
    EXPECT_NEAR(d.viewElevation(), 0, 1e-6);
    const int row = 240;  // v = 0
    int lit = 0;
    for (int x = 330; x < 520; ++x) lit += f.pixel(x, row) == 15;
    EXPECT_LE(lit, 1);
}

TEST(Perspective, FromStraightAboveItShowsThePlanView) {
    for (const char* dial : {"horizontal", "south wall"}) {
        SCOPED_TRACE(dial);
        PlaneDialAnswers a;
        if (dial[0] == 's') a.beta = 90;
        auto hourPixels = [&](const KeyScript& keys) {
            DialFixture f;
            f.computeDial(a);
            f.keys(keys);
            PlaneDialDrawing d(f.ctx(), 0);
            runUntilKeysEnd(d);
            std::vector<bool> lit;
            for (uint8_t px : f.screen().pixels()) lit.push_back(px == 15);
            return lit;
        };
        const auto plan = hourPixels(KeyScript());
        const auto above = hourPixels(KeyScript("p").repeat(extKey(scan::Left), 2).repeat(extKey(scan::Up), 7));
        EXPECT_TRUE(plan == above);
    }
}

TEST(Perspective, ShadowRaysRunFromTheGnomonUnlessItsFootIsOnC) {
    struct Case {
        float centreY;
        bool rays;
    };
    for (const Case& c : {Case{-100, true}, Case{0, false}}) {
        SCOPED_TRACE(c.centreY);
        DialFixture f;
        f.emptyDial(1, 1);
        f.record[PD_CentreY] = c.centreY;
        f.setPoint(1, 1, -300, 200);
        f.keys(KeyScript("sp"));
        PlaneDialDrawing d(f.ctx(), 0);
        ASSERT_TRUE(runUntilKeysEnd(d));
        const Picture pic{f, {-1000, -750, 1000, 750}};
        // The last ray joins the gnomon's top to the shadow point.
        const ViewAngles view = viewAngles(static_cast<float>(-30 * kDeg), static_cast<float>(20 * kDeg));
        float gu, gv, su, sv;
        ProjectView(view, 0, 0, gu, gv);
        gv += 100 * view.cE;
        ProjectView(view, -300, 200, su, sv);
        int hits = 0;
        // (Near the shadow point the line from C comes too close to count.)
        for (int k = 1; k <= 15; ++k) {
            const double t = k / 20.0;
            hits += pic.near(gu + t * (su - gu), -(gv + t * (sv - gv)), 10);
        }
        if (c.rays)
            EXPECT_GE(hits, 12);
        else
            EXPECT_EQ(hits, 0);
        // The shadow point's circle is there either way.
        EXPECT_TRUE(pic.near(su + 3 * 2000.0 / 639, -sv, 10));
    }
}

// --- polar results -------------------------------------------------------------------

TEST(PolarDial, IsDrawnWhereItsRectangularTwinIs) {
    struct Case {
        const char* name;
        PlaneDialAnswers a;
    };
    PlaneDialAnswers offCentre;  // G given off the origin
    offCentre.gMode = 1;
    offCentre.xG = 60;
    offCentre.yG = -40;
    offCentre.zG = 100;
    PlaneDialAnswers wall;  // results in Oxyz of a wall facing South-West
    wall.beta = 90;
    wall.alfa = 40;
    wall.system = 1;
    PlaneDialAnswers inclined;  // plane system of an inclined plane
    inclined.beta = 50;
    inclined.alfa = -20;
    inclined.zGPlane = 80;
    for (const Case& c : {Case{"horizontal, G off the origin", offCentre}, Case{"wall, Oxyz", wall},
                          Case{"inclined, plane system", inclined}}) {
        for (int centre : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.name << " centre " << centre);
            auto picture = [&](int form) {
                PlaneDialAnswers a = c.a;
                a.form = form;
                a.centre = centre;
                DialFixture f;
                f.computeDial(a);
                f.keys(KeyScript("s"));
                PlaneDialDrawing d(f.ctx(), f.centre);
                runUntilKeysEnd(d);
                return std::vector<uint8_t>(f.screen().pixels().begin(), f.screen().pixels().begin() + 463 * 640);
            };
            const auto rect = picture(0), polar = picture(1);
            // Rounding of the turned-back points may move a pixel or two.
            int differ = 0;
            for (size_t i = 0; i < rect.size(); ++i) differ += rect[i] != polar[i];
            EXPECT_LT(differ, 40);
        }
    }
}

// --- from the menu ------------------------------------------------------------------------

TEST(FlatDialDraw, HeaderOfTheDefaultDial) {
    struct Case {
        const char* setup;
        int labelRow;
        const char* label;
    };
    const std::string ega = setupWith(1, 2);
    for (const Case& c : {Case{kSetup45, 29, "1 cm = 117.7 "}, Case{ega.c_str(), 24, "1 cm = 122.8 "}}) {
        DesignMachine m(c.setup);
        m.run(flatdial_main, drawFromMenu("\r\r\r\r"));
        ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
        EXPECT_EQ(graphicsRow(m, 1, 2, 78),
                  "Days=JAN  1\u00f7DEC 31 Dd= 30 \u2551 Hours= 6.0\u00f718.0 Dh=1.0 \u2551 Incl=  0.0\u00b0 Azmt=  "
                  "90.0\u00b0 ");
        EXPECT_EQ(graphicsRow(m, 2, 67, 13), "Lat.=  45.0\u00b0N");
        EXPECT_EQ(graphicsRow(m, 3, 67, 13), "Lon.=   0.0\u00b0E");
        EXPECT_EQ(graphicsRow(m, 4, 67, 13), "TZ  =   0   h");
        EXPECT_EQ(graphicsRow(m, c.labelRow, 2, 13), c.label);
    }
}

TEST(FlatDialDraw, HeaderOfAWallInPolarForm) {
    DesignMachine m;
    // A wall at 90 degrees facing 30 West, polar around the origin, G 100 out.
    m.run(flatdial_main, drawFromMenu("90\r30\r0\r1\r0\r\r\r"));
    ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
    EXPECT_EQ(graphicsRow(m, 1, 55, 25), "Incl= 90.0\u00b0 Azmt=  30.0\u00b0 ");
    // No perspective for polar results.
    EXPECT_EQ(graphicsRow(m, 30, 62, 17), "       0123  Hrdc");
}

TEST(FlatDialDraw, EscReturnsToTheMenu) {
    struct Case {
        const char* name;
        const char* dial;
        bool note;
        const char* keys;
    };
    for (const Case& c : {Case{"horizontal", "\r\r\r\r", false, "!"}, Case{"perspective", "\r\r\r\r", false, "p!"},
                          Case{"Oxyz wall, after the note", "90\r0\r1\r\r\r\r", true, "!"}}) {
        SCOPED_TRACE(c.name);
        DesignMachine m;
        m.run(flatdial_main, drawFromMenu(c.dial, c.keys, c.note));
        EXPECT_EQ(m.platform.screenMode(), ScreenMode::Text);
        EXPECT_TRUE(m.screenHas(" - DRAW")) << m.screen();
    }
}

// --- pictures ------------------------------------------------------------------------------

TEST(Pictures, WholeDrawingsAsTheyWereLookedAt) {
    // Each was looked at when its hash was taken.  A drawing that no longer
    // matches is written to the build folder with its new hash; taking a new
    // hash is a decision for whoever looks at it.
    struct Case {
        const char* name;
        const char* setup;
        const char* dial;
        const char* keys;
        uint64_t hash;
    };
    const std::string ega = setupWith(1, 1);
    const std::vector<Case> cases = {
        {"horizontal", kSetup45, "\r\r\r\r", "", 0x63d0e5c980079ba4},
        {"south-wall", kSetup45, "90\r0\r\r\r\r\r", "", 0x241b0eb253d183f9},
        {"perspective-shadow", kSetup45, "90\r0\r\r\r\r\r", "sp{{++Z", 0x27528da28cb8d28e},
        {"ega-horizontal-shadow", ega.c_str(), "\r\r\r\r", "s1", 0xa5a7b24f6012261c},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignMachine m(c.setup);
        m.run(flatdial_main, drawFromMenu(c.dial, c.keys));
        expectPicture(m, c.name, c.hash);
    }
}

}  // namespace
}  // namespace sundial
