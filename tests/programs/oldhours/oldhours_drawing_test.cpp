// OLDHOURS' drawing: the marked hour line and the numerals of the old hour
// labels, the header without the time zone, the hard copy's title, its
// hour lines straight where the geometry says so, polar dials around G's
// foot, and pictures of whole drawings, one per hour system.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "../design/dial_fixture.h"
#include "hardcopy.h"
#include "../design/menu_drawing.h"
#include "oldh_drawing.h"
#include "oldhours.h"

namespace sundial {
namespace {
using namespace testing;

const char* nameOf(HourKind k) {
    static const char* const names[] = {"Italian", "Babylonian", "temporary"};
    return names[static_cast<int>(k)];
}

// The old-hours dial of a system at latitude 45, days every 30 from
// 1 January, hours first..last every hour; the record names the system as
// the menu leaves it before the drawing.
void computeOldHoursDial(DialFixture& f, HourKind kind, float first, float last, const PlaneDialAnswers& a = {}) {
    f.computeDial(a, 45, first, last, 1, 30,
                  [kind](const SunModel& model, float latitudeRad, const HourRange& hours, SunTable& table, int slot) {
                      SunPositionForDay(model, kind, latitudeRad, hours, table, slot);
                  });
    f.record[SR_Program36] = hourKindCode(kind);
}

// A drawing that lets the tests read its plotted points.
struct ProbeOldHours : OldHoursDrawing {
    using OldHoursDrawing::OldHoursDrawing;
    using PlaneDialDrawing::resultPoint;
};

// --- the rules, as numbers ---------------------------------------------------------

TEST(OldHoursRules, NumeralOfAnHourLabel) {
    struct Case {
        float label;
        int plan, perspective;  // 0: no numeral
    };
    const std::vector<Case> cases = {
        {23.9167f, 24, 0},               // 23 h 55 m rounds to XXIV in the plan view
        {18.5f, 0, 0},     {0, 24, 24},  // sunrise, or the sunset before: XXIV
        {24, 24, 24},      {12, 12, 12},    {17.95f, 18, 0},
        {8.05f, 8, 8},     {8.12f, 0, 0},  // FLATDIAL's plan view writes VIII here
        {0.05f, 24, 24},   {23.95f, 24, 0}, {6.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(oldHoursNumeral(c.label, true).value_or(0), c.plan);
        EXPECT_EQ(oldHoursNumeral(c.label, false).value_or(0), c.perspective);
    }
}

TEST(OldHoursRules, MarkedHourOfEachSystem) {
    struct Case {
        HourKind kind;
        float label;
        bool marked;
    };
    const std::vector<Case> cases = {
        {HourKind::Italian, 18, true},       {HourKind::Italian, 17.95f, true}, {HourKind::Italian, 18.05f, true},
        {HourKind::Italian, 17.9f, false},   {HourKind::Italian, 18.1f, false}, {HourKind::Italian, 12, false},
        {HourKind::Italian, 6, false},       {HourKind::Babylonian, 6, true},   {HourKind::Babylonian, 5.95f, true},
        {HourKind::Babylonian, 6.1f, false}, {HourKind::Babylonian, 18, false}, {HourKind::Babylonian, 12, false},
        {HourKind::Temporary, 18, true},     {HourKind::Temporary, 6, false},   {HourKind::Temporary, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << nameOf(c.kind) << " " << c.label);
        EXPECT_EQ(oldHoursMarkedHour(c.kind, c.label), c.marked);
    }
}

// --- the rules, as drawn ---------------------------------------------------------------

TEST(OldHoursHourLines, CircleAndNumeralAsDrawn) {
    // One hour line of two points; the circle stands at its first point,
    // the numeral at its last.  A numeral is drawn as the picture of the
    // whole hour it stands for shows it.
    struct Case {
        HourKind kind;
        float label;
        bool circle;
        int plan, perspective;  // the numeral's hour, 0 for none
    };
    const std::vector<Case> cases = {
        {HourKind::Italian, 18, true, 18, 18},     {HourKind::Italian, 17.95f, true, 18, 0},
        {HourKind::Italian, 12, false, 12, 12},    {HourKind::Italian, 23.9167f, false, 24, 0},
        {HourKind::Italian, 18.5f, false, 0, 0},   {HourKind::Babylonian, 6, true, 6, 6},
        {HourKind::Babylonian, 18, false, 18, 18}, {HourKind::Babylonian, 0, false, 24, 24},
        {HourKind::Temporary, 18, true, 18, 18},   {HourKind::Temporary, 0, false, 24, 24},
        {HourKind::Temporary, 8.12f, false, 0, 0},
    };
    auto picture = [](HourKind kind, float label, const char* keys, bool& circle, bool& numeral) {
        DialFixture f;
        f.emptyDial(2, 1);
        f.record[SR_Program36] = hourKindCode(kind);
        f.setPoint(1, 1, 200, 200);
        f.setPoint(2, 1, 0, 200);
        f.sun(1, 1, SunClockHour) = label;
        f.keys(drawKeys(keys));
        OldHoursDrawing d(f.ctx(), false);
        runUntilKeysEnd(d);
        // The window is the default one: 2000 x 1500 units over 640 x 480.
        auto px = [](double x) { return static_cast<int>(std::floor((x + 1000) * 639 / 2000 + 0.5)); };
        const int py = static_cast<int>(std::floor((200 + 750) * 479.0 / 1500 + 0.5));
        // Radius: window width / 200 = 10 units, 3.2 pixels.
        circle = f.pixel(px(-200), py + 3) == 15 && f.pixel(px(-200), py - 3) == 15;
        numeral = f.pixel(px(0), py - 7) == 15;
        return f.screen().pixels();
    };
    // The perspective seen from straight above (azimuth 0, elevation 90)
    // puts every point where the plan view does.
    for (const Case& c : cases) {
        for (const char* keys : {"", "p<<^^^^^^^"}) {
            const bool plan = keys[0] == 0;
            SCOPED_TRACE(::testing::Message() << nameOf(c.kind) << " " << c.label << (plan ? " plan" : " perspective"));
            bool circle = false, numeral = false, ignored = false;
            const auto got = picture(c.kind, c.label, keys, circle, numeral);
            EXPECT_EQ(circle, c.circle);
            const int hour = plan ? c.plan : c.perspective;
            EXPECT_EQ(numeral, hour != 0);
            if (hour != 0 && static_cast<float>(hour) != c.label && !c.circle) {
                EXPECT_TRUE(got == picture(c.kind, static_cast<float>(hour), keys, ignored, ignored))
                    << "not drawn as " << hour;
            }
        }
    }
}

TEST(OldHoursHourLines, EachSystemMarksItsOwnHourWithItsDefaultHours) {
    // Italian hours 12..24 mark the line of hour 18, Babylonian hours 0..12
    // the line of hour 6, temporary hours 0..12 none: a ring of about 20
    // pixels round the first point of that line and of no other.
    struct Case {
        HourKind kind;
        float first, last;
        float marked;  // -1: none
    };
    for (const Case& c : {Case{HourKind::Italian, 12, 24, 18}, Case{HourKind::Babylonian, 0, 12, 6},
                          Case{HourKind::Temporary, 0, 12, -1}}) {
        SCOPED_TRACE(nameOf(c.kind));
        DialFixture f;
        computeOldHoursDial(f, c.kind, c.first, c.last);
        f.keys(KeyScript("1"));  // preset 40: 400 / 1.228 units each side
        OldHoursDrawing d(f.ctx(), false);
        ASSERT_TRUE(runUntilKeysEnd(d));
        const double half = 400 / 1.228;
        auto px = [&](double x) { return (x + half) * 639 / (2 * half); };
        auto py = [&](double y) { return (y + 0.75 * half) * 479 / (1.5 * half); };
        int rings = 0;
        for (int h = 1; h <= static_cast<int>(f.record[SR_HourCount]); ++h) {
            const float label = f.sun(1, h, SunClockHour);
            int i0 = 1;
            while (i0 <= static_cast<int>(f.record[SR_DayCount]) && f.shadow(i0, h, 1) == kNoPoint) ++i0;
            if (i0 > static_cast<int>(f.record[SR_DayCount])) continue;
            const double x = px(-f.shadow(i0, h, 1)), y = py(f.shadow(i0, h, 2));
            if (x < 10 || x > 629 || y < 70 || y > 450) {
                EXPECT_NE(label, c.marked) << "the marked line starts off the screen";
                continue;
            }
            const int cx = static_cast<int>(std::floor(x + 0.5)), cy = static_cast<int>(std::floor(y + 0.5));
            int lit = 0;
            for (int dy = -5; dy <= 5; ++dy)
                for (int dx = -5; dx <= 5; ++dx) {
                    const double r = std::hypot(dx, dy);
                    if (r >= 2.5 && r <= 4) lit += f.pixel(cx + dx, cy + dy) == 15;
                }
            SCOPED_TRACE(::testing::Message() << "hour " << label << " lit " << lit);
            const bool ring = lit >= 12;
            EXPECT_EQ(ring, label == c.marked);
            rings += ring;
        }
        EXPECT_EQ(rings, c.marked < 0 ? 0 : 1);
    }
}

// --- the perspective ------------------------------------------------------------------------

TEST(OldHoursPerspective, ShadowIsAHatchedTriangleFromTheGnomonsFootAndTop) {
    // G 100 above its foot at the origin, the shadow at (-300, 200) on the
    // plane; the start view (azimuth -30, elevation 20 degrees).  The middle
    // of each of the 20 hatch lines, from F + j (S - F) / 20 to
    // T + j (S - T) / 20, is lit in colour 10; outside the triangle, beyond
    // its side F-S, nothing is.
    DialFixture f;
    f.emptyDial(1, 1);
    f.record[PD_CentreY] = -100;
    f.setPoint(1, 1, -300, 200);
    f.keys(drawKeys("sp"));
    OldHoursDrawing d(f.ctx(), false);
    ASSERT_TRUE(runUntilKeysEnd(d));
    const double deg = 3.14159265358979 / 180;
    const ViewAngles view = viewAngles(static_cast<float>(-30 * deg), static_cast<float>(20 * deg));
    struct P {
        double x, y;  // as plotted
    };
    auto project = [&](float x, float y, float z) {
        float u, v;
        ProjectView(view, x, y, u, v);
        return P{u, -(v + z * view.cE)};
    };
    const P F = project(0, 0, 0), T = project(0, 0, 100), S = project(-300, 200, 0);
    auto lit = [&](P p, int reach) {
        const int cx = static_cast<int>(std::floor((p.x + 1000) * 639 / 2000 + 0.5));
        const int cy = static_cast<int>(std::floor((p.y + 750) * 479 / 1500 + 0.5));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (f.pixel(cx + dx, cy + dy) == 10) return true;
        return false;
    };
    for (int j = 1; j < 20; ++j) {
        const double t = j / 20.0;
        const P a{F.x + t * (S.x - F.x), F.y + t * (S.y - F.y)}, b{T.x + t * (S.x - T.x), T.y + t * (S.y - T.y)};
        EXPECT_TRUE(lit({(a.x + b.x) / 2, (a.y + b.y) / 2}, 1)) << "hatch line " << j;
    }
    // Beyond F-S, away from T, by 15 pixels.
    const double nx = -(S.y - F.y), ny = S.x - F.x, n = std::hypot(nx, ny);
    const double side = (T.x - F.x) * nx + (T.y - F.y) * ny > 0 ? -1 : 1;
    const double off = 15 * 2000.0 / 639;
    for (double t : {0.3, 0.5, 0.7})
        EXPECT_FALSE(lit({F.x + t * (S.x - F.x) + side * off * nx / n, F.y + t * (S.y - F.y) + side * off * ny / n}, 2))
            << t;
}

// --- straight lines ----------------------------------------------------------------------------

TEST(OldHoursHourLines, ItalianAndBabylonianLinesAreStraightOnAnyPlane) {
    // The sun at one Italian or Babylonian hour lies, whatever the day, on
    // one great circle of the sky, so the shadow of a point falls on one
    // straight line of any plane.  The points that the drawing plots of one
    // hour across the days must be collinear; polar dials around G's foot
    // are turned back around it.
    struct Plane {
        const char* name;
        PlaneDialAnswers a;
    };
    std::vector<Plane> planes;
    planes.push_back({"horizontal", PlaneDialAnswers{}});
    PlaneDialAnswers wall;
    wall.beta = 90;
    wall.alfa = 25;
    planes.push_back({"wall facing 25 West", wall});
    PlaneDialAnswers inclined;
    inclined.beta = 50;
    inclined.alfa = -40;
    inclined.system = 1;
    planes.push_back({"inclined 50 facing 40 East, Oxyz", inclined});
    PlaneDialAnswers polar = wall;
    polar.form = 1;
    polar.centre = 1;
    polar.gMode = 1;
    polar.xG = 30;
    polar.yG = -20;
    polar.zG = 80;
    planes.push_back({"wall, polar around G's foot", polar});
    double worst = 0;
    for (const Plane& p : planes) {
        for (HourKind kind : {HourKind::Italian, HourKind::Babylonian}) {
            SCOPED_TRACE(::testing::Message() << p.name << ", " << nameOf(kind));
            DialFixture f;
            const bool italian = kind == HourKind::Italian;
            computeOldHoursDial(f, kind, italian ? 13 : 1, italian ? 23 : 11, p.a);
            ProbeOldHours d(f.ctx(), f.centre != 0);
            int linesChecked = 0;
            for (int h = 1; h <= static_cast<int>(f.record[SR_HourCount]); ++h) {
                std::vector<WPoint> pts;
                for (int i = 1; i <= static_cast<int>(f.record[SR_DayCount]) + 3; ++i)
                    if (auto q = d.resultPoint(i, h); q && std::hypot(q->x, q->y) < 5000) pts.push_back(*q);
                if (pts.size() < 3) continue;
                // The two points farthest apart span the line; every point's
                // distance from it, over that span.
                size_t a = 0, b = 1;
                double span = 0;
                for (size_t i = 0; i < pts.size(); ++i)
                    for (size_t j = i + 1; j < pts.size(); ++j)
                        if (double s = std::hypot(pts[j].x - pts[i].x, pts[j].y - pts[i].y); s > span) {
                            span = s;
                            a = i;
                            b = j;
                        }
                if (span < 20) continue;
                const double ux = (pts[b].x - pts[a].x) / span, uy = (pts[b].y - pts[a].y) / span;
                for (const WPoint& q : pts) {
                    const double off = std::fabs((q.x - pts[a].x) * uy - (q.y - pts[a].y) * ux) / span;
                    worst = std::max(worst, off);
                    EXPECT_LT(off, 2e-4) << "hour row " << h;
                }
                ++linesChecked;
            }
            EXPECT_GE(linesChecked, 5);
        }
    }
    std::printf("largest distance from the line, over its length: %.3g\n", worst);
}

// --- the meridian ----------------------------------------------------------------------------

TEST(OldHoursMeridian, RunsWhereTheNoonShadowsFallOnADecliningWall) {
    // A wall declining 20 West with G 100 in front of O' (results in
    // O'x'y'z'), temporary hours 0..12: hour 6 is true noon on every day,
    // and its shadows fall on the vertical x' = 100 tan 20 = 36.4.  The
    // meridian is drawn there, in the plan view and in the perspective seen
    // from straight above, and not down from G's foot at O'.
    PlaneDialAnswers wall;
    wall.beta = 90;
    wall.alfa = 20;
    DialFixture f;
    computeOldHoursDial(f, HourKind::Temporary, 0, 12, wall);
    // The equinox and solstice lines share the meridian's colour: out of the way.
    f.colours[13] = 6;
    const double noonX = 100 * std::tan(20 * 3.14159265358979 / 180);
    int noons = 0;
    for (int i = 1; i <= static_cast<int>(f.record[SR_DayCount]) + 3; ++i) {
        ASSERT_EQ(f.sun(i, 7, SunClockHour), 6);
        if (f.shadow(i, 7, 1) == kNoPoint) continue;
        EXPECT_NEAR(f.shadow(i, 7, 1), noonX, 0.01) << "slot " << i;
        ++noons;
    }
    EXPECT_GE(noons, 10);
    for (const char* keys : {"3", "3p<<^^^^^^^"}) {
        const bool plan = keys[1] == 0;
        SCOPED_TRACE(plan ? "plan" : "perspective from above");
        f.keys(drawKeys(keys));
        OldHoursDrawing d(f.ctx(), false);
        ASSERT_TRUE(runUntilKeysEnd(d));
        const GraphicsScreen& g = f.screen();
        // Below the foot, from 5 to 55 units down the wall: the meridian's
        // dashes on the column of the noon shadows, nothing red near O'.
        const int top = static_cast<int>(std::ceil(g.toPixelY(5))),
                  bottom = static_cast<int>(std::floor(g.toPixelY(55)));
        const int noonColumn = static_cast<int>(std::floor(g.toPixelX(-noonX) + 0.5));
        int rows = 0, dashes = 0, nearFoot = 0;
        for (int y = top; y <= bottom; ++y, ++rows) {
            dashes +=
                f.pixel(noonColumn - 1, y) == 12 || f.pixel(noonColumn, y) == 12 || f.pixel(noonColumn + 1, y) == 12;
            for (int x = static_cast<int>(g.toPixelX(-20)); x <= static_cast<int>(g.toPixelX(20)); ++x)
                nearFoot += f.pixel(x, y) == 12;
        }
        EXPECT_GT(rows, 150);
        EXPECT_GT(g.toPixelX(20) - g.toPixelX(-20), 150);
        // &H9249 lights five pixels in sixteen, &H8420 three; the hour lines
        // cross over some.
        EXPECT_GE(dashes, rows / (plan ? 5 : 10)) << "of " << rows << " rows";
        EXPECT_EQ(nearFoot, 0);
    }
}

// --- polar dials ---------------------------------------------------------------------------

TEST(OldHoursDraw, PolarDialAroundGsFootIsDrawnWhereItsRectangularTwinIs) {
    // From the menu: a horizontal dial with G at (60, -40, 100), rectangular
    // and then polar around the projection of G (OLDHOURS' default centre),
    // in shadow mode.
    auto picture = [](const char* dialKeys) {
        DesignMachine m;
        m.run(oldhours_main, drawFromMenu(dialKeys, "s"));
        EXPECT_NE(m.platform.screenMode(), ScreenMode::Text);
        const auto& px = m.platform.graphics().pixels();
        return std::vector<uint8_t>(px.begin(), px.begin() + 463 * 640);
    };
    const auto rect = picture("0\r0\r1\r60\r-40\r100\r");
    const auto polar = picture("0\r1\r\r1\r60\r-40\r100\r");
    int differ = 0, lit = 0;
    for (size_t i = 0; i < rect.size(); ++i) {
        differ += rect[i] != polar[i];
        lit += rect[i] == 15;
    }
    EXPECT_GT(lit, 500);
    // Rounding of the turned-back points may move a pixel or two.
    EXPECT_LT(differ, 40);
}

// --- header and hard copy -------------------------------------------------------------------

TEST(OldHoursDraw, HeaderHasNoTimeZoneRowAndTheCopyIsTitledByTheSystem) {
    struct Case {
        int f2;  // presses of F2
        const char* hours;
        const char* title;
    };
    const Case cases[] = {
        {0, "12.0\u00f724.0", "SUNDIAL with ITALIAN HOURS"},
        {1, " 0.0\u00f712.0", "SUNDIAL with BABYLONIAN HOURS"},
        {2, " 0.0\u00f712.0", "SUNDIAL with TEMPORARY HOURS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        KeyScript f2;
        for (int i = 0; i < c.f2; ++i) f2.ext(scan::F2);
        const std::string laser = setupWith(2, 2);
        DesignMachine m(laser.c_str());
        // Zoomed out, the dial's lines keep mostly clear of the legend row.
        m.run(oldhours_main, drawFromMenu("\r\r\r\r", "AAAh", false, f2));
        ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
        EXPECT_EQ(graphicsRow(m, 1, 2, 78), std::string("Days=JAN  1\u00f7DEC 31 Dd= 30 \u2551 Hours=") + c.hours +
                                                " Dh=1.0 \u2551 Incl=  0.0\u00b0 Azmt=  90.0\u00b0 ");
        EXPECT_EQ(graphicsRow(m, 2, 67, 13), "Lat.=  45.0\u00b0N");
        EXPECT_EQ(graphicsRow(m, 3, 67, 13), "Lon.=   0.0\u00b0E");
        EXPECT_EQ(graphicsRow(m, 4, 1, 80), std::string(80, ' '));
        // The box closes under row 3.
        for (int y = 17; y <= 70; ++y) EXPECT_EQ(m.platform.graphics().pixel(600, y) == 7, y == 49) << y;

        // The copy's legend row holds the title: the same dots as the
        // title written there on an empty screen, in the title's columns
        // (a line of the dial may cross the row further on).
        auto legendRows = [&](const std::string& job) {
            const std::string head = "\x1b*b90W";
            std::vector<std::string> rows;
            for (size_t at = job.find(head); at != std::string::npos; at = job.find(head, at + 1))
                rows.push_back(job.substr(at + head.size() + 10, 80));
            std::string legend;
            // Pixel rows 464..478 (479 is the frame), one byte a text
            // column from column 2.
            for (size_t r = 464; r < 479 && r < rows.size(); ++r) legend += rows[r].substr(1, std::strlen(c.title));
            return legend;
        };
        const auto jobs = m.printerJobs();
        ASSERT_EQ(jobs.size(), 1u);
        HeadlessMachine blank;
        blank.platform.setScreenMode(ScreenMode::Vga640x480);
        blank.platform.color(9);
        blank.platform.printAt(30, 2, c.title);
        int16_t printer = 2;
        HardCopyScreen(blank.platform, printer);
        ASSERT_EQ(blank.printerJobs().size(), 1u);
        EXPECT_EQ(legendRows(jobs[0]), legendRows(blank.printerJobs()[0]));
        // And after the copy the legend is back.
        EXPECT_EQ(graphicsRow(m, 30, 2, 9), "KEYS   : ");
    }
}

// --- pictures -------------------------------------------------------------------------------

TEST(Pictures, OldHoursDrawingsAsTheyWereLookedAt) {
    // One drawing of each hour system, each looked at when its hash was
    // taken: an Italian horizontal dial in shadow mode, a Babylonian south
    // wall at 1 cm = 20, and a temporary-hours south wall in perspective
    // with the hatched shadow.
    struct Case {
        const char* name;
        int f2;
        const char* dial;
        const char* keys;
        uint64_t hash;
    };
    const std::vector<Case> cases = {
        {"oldhours-italian-horizontal-shadow", 0, "\r\r\r\r", "s", 0x7b6567d2ac074931},
        {"oldhours-babylonian-south-wall", 1, "90\r0\r\r\r\r\r", "2", 0x569e501f67f16527},
        {"oldhours-temporary-perspective-shadow", 2, "90\r0\r\r\r\r\r", "sp{{++Z", 0xbad2d2f5f11de04f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyScript f2;
        for (int i = 0; i < c.f2; ++i) f2.ext(scan::F2);
        DesignMachine m;
        m.run(oldhours_main, drawFromMenu(c.dial, c.keys, false, f2));
        expectPicture(m, c.name, c.hash);
    }
}

}  // namespace
}  // namespace sundial
