// VCYLDIAL's drawing: the header, frame and titles of the surface drawings,
// the hour lines' noon circle and numerals, values that are not finite,
// the observer turned by the arrows, the fixed rod's points within the
// outline, the hat's shadow, and pictures of whole drawings.
#include <gtest/gtest.h>

#include <cmath>

#include "../design/dial_fixture.h"
#include "../design/pictures.h"
#include "surface_program.h"
#include "vcyl_drawing.h"
#include "vcyldial.h"

namespace sundial {
namespace {
using namespace testing;

constexpr float kDegToRad = 3.1415926f / 180;

// A cylinder dial computed without the dialogue, as keepDial keeps it.
struct VcylFixture : DialFixture {
    VcylFixture() { colours = readColourTable(m.platform.folder(), 18); }
    void computeVcyl(const VcylAnswers& a, SurfaceView view = SurfaceView::Whole, float observerDeg = 0) {
        const VcylResult r = computeVcylDial(a, sunData, sun, {});
        record = r.record;
        shadow = r.shadow;
        record[SR_DrawingType] = static_cast<float>(view);
        record[SR_ObserverAngle] = observerDeg * kDegToRad;
    }
};

// The drawing with its hooks in view, and the title rows as they stood
// while a hard copy was pending.
class Probe : public VcylDrawing {
public:
    using VcylDrawing::cellPoint;
    using VcylDrawing::VcylDrawing;
    std::string titleRow, surfaceRow;

protected:
    void DrawScreenFrame(int rows) override {
        VcylDrawing::DrawScreenFrame(rows);
        if (!hardCopyPending()) return;
        auto row = [this](int r) {
            std::string s;
            for (int c = 1; c <= 80; ++c) {
                const auto& cell = ctx_.p.graphics().textCell(r, c);
                s += cell.used ? static_cast<char>(cell.ch) : ' ';
            }
            return s;
        };
        titleRow = row(positions().legendRow);
        surfaceRow = row(positions().labelRow);
    }
};

VcylAnswers answers(Surface s, VcylRod rod, float radius = 20, float distance = 60, float angleDeg = 0) {
    VcylAnswers a;
    a.surface = s;
    a.rod = rod;
    a.radius = radius;
    a.distance = distance;
    a.angle = angleDeg;
    return a;
}

// --- header, frame, titles ---------------------------------------------------------

TEST(VcylDraw, HeaderLegendAndFrame) {
    struct Case {
        const char* name;
        VcylAnswers a;
        SurfaceView view;
        float observerDeg;
        int video;
        const char* row1;
        std::vector<const char*> box;  // rows 2.. from column 67
        int labelRow;
    };
    const std::vector<Case> cases = {
        {"fixed whole",
         answers(Surface::Outer, VcylRod::Fixed, 20, 60, -35),
         SurfaceView::Whole,
         0,
         2,
         "Days=JAN  1\u00f7DEC 31 Dd= 30 \u2551 Hours= 6.0\u00f718.0 Dh=1.0 \u2551 RCyl= 20.0  R-G = 60.0 cm",
         {"a-G = -35.0\u00b0E", "Lat.=  45.0\u00b0N", "Lon.=   0.0\u00b0E", "             "},
         29},
        {"fixed visible",
         answers(Surface::Inner, VcylRod::Fixed, 150, 99.5, 10),
         SurfaceView::Visible,
         30,
         1,
         "Days=JAN  1\u00f7DEC 31 Dd= 30 \u2551 Hours= 6.0\u00f718.0 Dh=1.0 \u2551 RCyl=  150  R-G =  100 cm",
         {"a-G =  10.0\u00b0E", "Lat.=  45.0\u00b0N", "Lon.=   0.0\u00b0E", "a-V =  30.0\u00b0E"},
         24},
        // A movable rod is drawn whole whatever the record's drawing type.
        {"movable",
         answers(Surface::Outer, VcylRod::Movable, 20, 60, 0),
         SurfaceView::Visible,
         30,
         2,
         "Days=JAN  1\u00f7DEC 31 Dd= 30 \u2551 Hours= 6.0\u00f718.0 Dh=1.0 \u2551 RCyl= 20.0  R-G = 60.0 cm",
         {"a-G =   0.0\u00b0E", "Lat.=  45.0\u00b0N", "Lon.=   0.0\u00b0E", "             "},
         29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VcylFixture f;
        f.videoCard = c.video;
        f.computeSun();
        f.computeVcyl(c.a, c.view, c.observerDeg);
        Probe d(f.ctx());
        d.drawOnce();
        EXPECT_EQ(f.textAt(1, 2, 78), c.row1);
        for (size_t i = 0; i < c.box.size(); ++i) EXPECT_EQ(f.textAt(static_cast<int>(i) + 2, 67, 13), c.box[i]);
        EXPECT_EQ(f.textAt(c.labelRow + 1, 2, 75),
                  "KEYS : Esc  Arrows  Zoom AZoom  Shadow  PgUp PgDw  Home End   0 1 2 3  Hrdc");
        EXPECT_EQ(f.textAt(2, 2, 5), "R-Col");
        EXPECT_EQ(f.textAt(3, 2, 5), "R-G  ");
        // The frame: the header rule stops at the box, whose edge starts at
        // the top; the divider under the row of G's angle; the box around
        // the observer's row only in the visible part.
        const int frame = colourOf(f.colours, DrawFrame);
        const int a = c.video == 1 ? 13 : 16, cell = c.video == 1 ? 14 : 16;
        EXPECT_EQ(f.pixel(300, a), frame);
        EXPECT_NE(f.pixel(560, a), frame);
        EXPECT_EQ(f.pixel(523, 3), frame);
        EXPECT_EQ(f.pixel(600, (4 * cell + 1) / 2), frame);
        EXPECT_EQ(f.pixel(600, 4 * cell + 1), frame);
        EXPECT_EQ(f.pixel(600, 5 * cell) == frame, d.view() == SurfaceView::Visible);
    }
}

TEST(VcylDraw, HeaderShowsTheAngleOfGOnlyForTheFixedRod) {
    // The record's element 14 keeps the angle of an earlier fixed-rod dial;
    // the movable rod and the shepherd's sundial have no G plane: 0.
    struct Case {
        VcylRod rod;
        const char* row2;
    } cases[] = {
        {VcylRod::Fixed, "a-G =  30.0\u00b0E"},
        {VcylRod::Movable, "a-G =   0.0\u00b0E"},
        {VcylRod::Shepherd, "a-G =   0.0\u00b0E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rod));
        VcylFixture f;
        f.computeSun();
        f.computeVcyl(answers(Surface::Outer, c.rod, 20, 60, 30));
        f.record[VC_GAngle] = 30 * kDegToRad;
        VcylDrawing d(f.ctx());
        d.drawOnce();
        EXPECT_EQ(f.textAt(2, 67, 13), c.row2);
    }
    // The whole program: a fixed rod at 30 degrees East, then a movable rod.
    KeyScript k = defaultValues().type(" 60\r\r30\r").pause().type(" 61\r\r").pause().type(" 90");
    DesignMachine m;
    m.run(vcyldial_main, k);
    ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
    EXPECT_EQ(graphicsRow(m, 2, 67, 13), "a-G =   0.0\u00b0E");
}

TEST(VcylDraw, HardCopyTitleAndSurface) {
    struct Case {
        VcylRod rod;
        Surface surface;
        SurfaceView view;
        const char* title;
        const char* surfaceText;
    };
    const Case cases[] = {
        {VcylRod::Fixed, Surface::Outer, SurfaceView::Whole,
         "CYLINDER SUNDIAL  -  FIXED  ROD  - Complete Surface                ", "OUTER SURFACE"},
        {VcylRod::Fixed, Surface::Inner, SurfaceView::Visible,
         "CYLINDER SUNDIAL  -  FIXED  ROD  - Seen from the angle a-V from Meridian", " INNER SURFACE"},
        {VcylRod::Movable, Surface::Inner, SurfaceView::Visible,
         "CYLINDER SUNDIAL  -  MOVABLE  ROD  - Complete Surface               ", " INNER SURFACE"},
        {VcylRod::Shepherd, Surface::Outer, SurfaceView::Whole,
         "SHEPHERD'S SUNDIAL  -  Complete Surface                               ", "OUTER SURFACE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        VcylFixture f;
        f.computeSun();
        f.computeVcyl(answers(c.surface, c.rod, 20, c.surface == Surface::Inner ? 0 : 60), c.view, 20);
        f.keys(KeyScript("H"));
        Probe d(f.ctx());
        runUntilKeysEnd(d);
        EXPECT_EQ(d.titleRow.substr(1, std::string(c.title).size()), c.title);
        EXPECT_EQ(d.surfaceRow.substr(62, std::string(c.surfaceText).size()), c.surfaceText);
        EXPECT_EQ(f.m.printerJobs().size(), 1u);
        EXPECT_EQ(f.textAt(30, 2, 7), "KEYS : ") << "after the copy the legend is back";
    }
}

// --- the hour lines from hand-made cells -------------------------------------------------

// A movable-rod record (x = -c1, y = c2) of two days and one hour whose
// cells are given, every other cell without a point, clock time t.
struct HandDial : VcylFixture {
    HandDial(float t, bool secondPoint) {
        colours[HourLine] = pc::Yellow;  // the hour lines apart from the numerals (Text, white)
        record = {};
        record[SR_DayCount] = 2;
        record[SR_HourCount] = 1;
        record[SR_FirstDay] = 1;
        record[SR_LastDay] = 31;
        record[VC_Radius] = 20;
        record[VC_Distance] = 60;
        record[VC_RodType] = 1;
        record[SR_Surface] = 1;
        for (int i = 0; i < shadow.slots(); ++i)
            for (int h = 0; h < shadow.rows(); ++h) setPoint(i, h, kNoPoint, kNoPoint);
        setPoint(1, 1, 0, 10);
        if (secondPoint) setPoint(2, 1, 0, 50);
        for (int i = 1; i <= 5; ++i) {
            sun(i, kDayRow, 1) = static_cast<float>(30 * i);
            sun(i, 1, SunClockHour) = t;
        }
    }
    // Pixels of a colour in a box of the screen.
    int count(int colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pixel(x, y) == colour;
        return n;
    }
};

TEST(VcylDraw, NoonCircleAndHourNumerals) {
    // Dots of the numerals: I 5, V 8, X 9.
    struct Case {
        float t;
        bool secondPoint;
        int numeralDots;  // 0: no numeral
        bool noon;
    };
    const Case cases[] = {
        {12.96f, true, 9 + 5 + 5 + 5, false},  // INT(13.01) = 13 lies 0.04 away: XIII
        {12.93f, true, 0, false},              // INT(12.98) = 12 lies 0.93 away
        {11.95f, true, 9 + 5 + 5, true},       // XII, and the noon circle
        {12.1f, true, 0, false},               // 0.1 away: neither numeral nor circle
        {12.0f, false, 0, true},               // one drawable point: the circle, no numeral
        {0.02f, true, 0, false},               // hour 0 has no numeral
        {24.02f, true, 9 + 9 + 5 + 8, false},  // XXIV
        {25.0f, true, 0, false},               // beyond 24: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "clock time " << c.t << (c.secondPoint ? "" : ", one point"));
        HandDial f(c.t, c.secondPoint);
        VcylDrawing d(f.ctx());
        d.drawOnce();
        const GraphicsScreen& g = f.screen();
        const int lastX = static_cast<int>(std::lround(g.toPixelX(0))),
                  lastY = static_cast<int>(std::lround(g.toPixelY(50)));
        const int firstY = static_cast<int>(std::lround(g.toPixelY(10)));
        EXPECT_EQ(f.count(pc::White, lastX - 1, lastY - 9, lastX + 40, lastY - 1), c.numeralDots);
        EXPECT_EQ(f.count(pc::Yellow, lastX - 5, firstY - 5, lastX + 5, firstY - 1) > 0, c.noon);
    }
}

TEST(VcylDraw, ValuesThatAreNotFiniteAreNotDrawn) {
    HandDial f(std::nanf(""), true);
    const float odd[] = {std::nanf(""), INFINITY, -INFINITY, 1e30f, kNoPoint};
    for (int i = 0; i < 5; ++i) f.setPoint(1, 1, odd[i], odd[(i + 1) % 5]), f.setPoint(2, 1, odd[(i + 2) % 5], 3);
    for (int i = 1; i <= 5; ++i) f.sun(i, 1, SunClockHour) = i % 2 ? INFINITY : std::nanf("");
    f.record[SR_HourCount] = 1;
    f.keys(KeyScript("s"));
    VcylDrawing d(f.ctx());
    runUntilKeysEnd(d);
    EXPECT_EQ(f.count(pc::Yellow, 1, 60, 638, 460), 0) << "no hour line";
    EXPECT_EQ(f.count(pc::White, 100, 60, 638, 460), 0) << "no numeral, no shadow mark";
}

// --- the observer and the outline -------------------------------------------------------------

TEST(VcylDraw, ArrowsTurnTheObserverOfTheVisiblePartAndPanTheWholeSurface) {
    struct Case {
        SurfaceView view;
        float observerDeg;
        const char* keys;
        float turnedDeg;  // the observer after the keys
        bool panned;
    };
    const Case cases[] = {
        {SurfaceView::Visible, 0, "<", 10, false},
        {SurfaceView::Visible, 0, "<<>>>", -10, false},
        {SurfaceView::Visible, 175, "<", -175, false},  // within one turn
        {SurfaceView::Whole, 30, "<", 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.keys << " from " << c.observerDeg);
        VcylFixture f;
        f.computeSun();
        f.computeVcyl(answers(Surface::Outer, VcylRod::Fixed), c.view, c.observerDeg);
        f.keys(drawKeys(c.keys));
        Probe d(f.ctx());
        const float x1 = d.window().x1;
        runUntilKeysEnd(d);
        EXPECT_NEAR(d.observer(), c.turnedDeg * kDegToRad, 1e-5);
        EXPECT_EQ(d.window().x1 != x1, c.panned);
        if (c.view == SurfaceView::Visible) {
            char row[16];
            std::snprintf(row, sizeof row, "a-V =%6.1f", c.turnedDeg);
            EXPECT_EQ(f.textAt(5, 67, 11), row);
        }
    }
}

TEST(VcylDraw, FixedRodPointsStayWithinTheOutline) {
    // G 60 from the axis of a cylinder of radius 20, its plane 140 degrees
    // East of the meridian: on the inner surface the June mornings put the
    // shadow across the line opposite G's, where the arc from G's line runs
    // past half a turn unless it is wrapped.
    int unwrappedOutside = 0;
    for (Surface s : {Surface::Outer, Surface::Inner}) {
        SCOPED_TRACE(surfaceSign(s));
        VcylFixture f;
        f.computeSun(45, 4, 5.55f, 0.05f, 3, 601, 630);  // every 5 minutes from 4:00
        f.computeVcyl(answers(s, VcylRod::Fixed, 20, 60, 140));
        Probe d(f.ctx());
        d.drawOnce();
        int points = 0;
        float widest = 0;
        for (int i = 1; i <= static_cast<int>(f.sunData[SD_DayCount]) + 3; ++i)
            for (int h = 1; h <= static_cast<int>(f.sunData[SD_HourCount]); ++h)
                if (const auto p = d.cellPoint(i, h)) {
                    ++points;
                    widest = std::max(widest, std::fabs(p->x));
                    // The arc as R (c1 - s a), not brought within half a turn.
                    const float unwrapped = 20 * (f.shadow(i, h, 1) - surfaceSign(s) * f.record[VC_GAngle]);
                    unwrappedOutside += std::fabs(unwrapped) > 3.1415926f * 20;
                }
        EXPECT_GT(points, 10);
        EXPECT_LE(widest, 3.1415926f * 20 + 1e-3f);
    }
    EXPECT_GT(unwrappedOutside, 0) << "the inner surface's points cross the seam";
}

TEST(VcylDraw, HatShadowPassesThroughTheRodsShadow) {
    // The brim's point toward the sun throws its shadow where the movable
    // rod's tip does: the hat's curve passes through the cell's point.
    VcylFixture f;
    f.computeSun();
    f.computeVcyl(answers(Surface::Outer, VcylRod::Movable));
    f.keys(KeyScript("s"));
    Probe d(f.ctx());
    runUntilKeysEnd(d);
    const auto p = d.cellPoint(d.shadowDay(), d.shadowHour());
    ASSERT_TRUE(p);
    const GraphicsScreen& g = f.screen();
    const long px = std::lround(g.toPixelX(p->x)), py = std::lround(g.toPixelY(p->y));
    int white = 0;
    for (long y = py - 1; y <= py + 1; ++y)
        for (long x = px - 1; x <= px + 1; ++x) white += f.pixel(static_cast<int>(x), static_cast<int>(y)) == pc::White;
    EXPECT_GT(white, 0);
    EXPECT_EQ(f.textAt(5, 2, 5), "Hat's");
    EXPECT_EQ(f.textAt(6, 2, 6), "Shadow");
}

// --- pictures -------------------------------------------------------------------------------------

// Default values, a dial of these keys after its type, the drawing options'
// keys, then the drawing's keys.
KeyScript vcylDrawing(std::string_view dial, std::string_view options, std::string_view keys = "") {
    KeyScript k = defaultValues().type(" ").type(dial).pause().type(" 9").type(options);
    const KeyScript draw = drawKeys(keys);
    for (const KeyEvent& e : draw.keys()) k.key(e);
    return k;
}

TEST(Pictures, CylinderDrawingsAsTheyWereLookedAt) {
    // Each was looked at when its hash was taken.  A drawing that no longer
    // matches is written to the build folder with its new hash.
    struct Case {
        const char* name;
        const char* setup;
        KeyScript keys;
        uint64_t hash;
    };
    const std::string ega = setupWith(1, 1);
    // The inner surface (F2 first): G on the axis, with the day lines after
    // the first ESC; and its visible part seen from 60 degrees East.
    KeyScript innerAxis = defaultValues().type(" ").ext(scan::F2).type("60\r0\r\r").pause().type(" 91");
    innerAxis.esc();
    const KeyScript innerVisible =
        defaultValues().type(" ").ext(scan::F2).type("60\r10\r30\r").pause().type(" 9260\r").type("90");
    const std::vector<Case> cases = {
        {"vcyl-outer-whole", kSetup45, vcylDrawing("60\r\r\r", "0"), 0x9eb58b70635ff414},
        {"vcyl-outer-visible", kSetup45, vcylDrawing("60\r\r-20\r", "230\r").pause().type(" 90"), 0x87c98ff630904495},
        {"vcyl-inner-axis-daylines", kSetup45, innerAxis, 0x565f22d5a5dc3a8e},
        {"vcyl-inner-visible", kSetup45, innerVisible, 0xb65d4ba43e6253b2},
        {"vcyl-movable-hat", kSetup45, vcylDrawing("61\r\r", "0", "s"), 0x6133930d3452698},
        {"vcyl-shepherd-shadow", kSetup45, vcylDrawing("62\r\r", "0", "s"), 0x691c368d553addf9},
        {"vcyl-ega-outer-whole", ega.c_str(), vcylDrawing("60\r\r\r", "0"), 0x5d2c251d9ab93ee1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignMachine m(c.setup);
        m.run(vcyldial_main, c.keys);
        ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
        expectPicture(m, c.name, c.hash);
    }
}

}  // namespace
}  // namespace sundial
