// EQTGRAPH's drawing: its first windows, the keys (presets, zoom, pan,
// marker, options, hard copy), the texts around the graph, where the graphs
// put their days (checked against the sun's geometry), the grids counted on
// the screen, and one picture of each graph as it was looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "../design/drawing_keys.h"
#include "eqt_drawing.h"
#include "eqt_machine.h"
#include "format.h"

namespace sundial {
namespace {
using namespace testing;

// A day table and a graph computed without the dialogues, on a headless
// machine, and the drawing's context over them.
struct GraphFixture {
    HeadlessMachine m;
    ColourTable colours{};
    int16_t printerKind = 1;
    int videoCard = 2;
    EqtModel model = makeEqtModel();
    DayTable table;
    MonthMarks marks;
    GraphRecord record{};

    explicit GraphFixture(GraphType type, LemniscateMode mode = LemniscateMode::PlusDeclination, float width = 200,
                          float height = 200, float firstMMDD = 101, float lastMMDD = 1231, int interval = 7) {
        m.folder.write("palette.std", readSource("data/palette.std"));
        colours = readColourTable(m.platform.folder(), 18);
        const DayNumbers days = dayNumbers(firstMMDD, lastMMDD);
        const int n = calculateDayTable(model, days, requestedDayNumbers(model, days, {interval}), table, marks);
        record = makeGraphRecord(model);
        recordDays(record, days, n);
        GraphSizeAnswers a;
        a.width = width;
        a.height = height;
        a.mode = mode;
        if (type == GraphType::Cartesian) {
            cartesianHorizontal(a);
            cartesianVertical(a);
        } else if (type == GraphType::Lemniscate) {
            lemniscateHorizontal(a);
            lemniscateVertical(a);
        } else {
            polarRadii(a);
        }
        storeGraph(record, finishGraphSizes(model, type, a));
    }
    ScreenContext ctx() { return {m.platform, colours, false, printerKind, videoCard}; }
    // The drawing after the keys (false when ESC left it).
    bool draw(EqtDrawing& d, const KeyScript& keys) {
        m.frontend.feed(keys);
        try {
            d.run();
        } catch (const ScriptEnded&) {
            return true;
        }
        return false;
    }
    const GraphicsScreen& screen() { return m.platform.graphics(); }
    std::string cells(int row, int col, int len) { return cp437::toUtf8(graphicsCells(screen(), row, col, len)); }
    // The pixel of a world point (the window is the whole screen).
    int pixelAt(WPoint p) {
        GraphicsScreen& g = m.platform.graphics();
        return g.pixel(static_cast<int>(std::floor(g.toPixelX(p.x) + 0.5)),
                       static_cast<int>(std::floor(g.toPixelY(p.y) + 0.5)));
    }
};

// --- the window -----------------------------------------------------------------------

TEST(EqtDrawingWindow, FirstWindows) {
    struct Case {
        GraphType type;
        float W, H;
        float x, y;  // half width and half height
    } cases[] = {
        {GraphType::Cartesian, 200, 200, 153.33f, 115},
        {GraphType::Cartesian, 200, 100, 115, 86.25f},
        {GraphType::Lemniscate, 200, 300, 230, 172.5f},
        {GraphType::Polar, 200, 50, 306.67f, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " " << c.W << " x " << c.H);
        GraphGeometry g;
        g.type = c.type;
        g.width = c.W;
        g.height = c.H;
        const DrawingCore::Window w = initialGraphWindow(g);
        EXPECT_NEAR(w.x2, c.x, 0.01);
        EXPECT_NEAR(w.x1, -c.x, 0.01);
        EXPECT_NEAR(w.y2, c.y, 0.01);
        EXPECT_NEAR(w.y1, -c.y, 0.01);
        // The graph area with its margin, in the proportions of the screen.
        EXPECT_NEAR((w.y2 - w.y1) / (w.x2 - w.x1), 0.75, 1e-6);
    }
}

struct WindowKeyCase {
    const char* keys;
    int printer;
    float x, y;         // half width and half height afterwards
    float centreY;      // the window's centre
    const char* label;  // row 29 from column 2
};
void PrintTo(const WindowKeyCase& c, std::ostream* os) { *os << "keys \"" << c.keys << "\" printer " << c.printer; }

class EqtDrawingKeys : public ::testing::TestWithParam<WindowKeyCase> {};

TEST_P(EqtDrawingKeys, MoveTheWindowAndItsLabel) {
    const WindowKeyCase& c = GetParam();
    GraphFixture f(GraphType::Cartesian);
    f.printerKind = static_cast<int16_t>(c.printer);
    EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
    ASSERT_TRUE(f.draw(d, drawKeys(c.keys)));
    const auto& w = d.window();
    EXPECT_NEAR((w.x2 - w.x1) / 2, c.x, 0.01);
    EXPECT_NEAR((w.y2 - w.y1) / 2, c.y, 0.01);
    EXPECT_NEAR((w.y2 + w.y1) / 2, c.centreY, 0.01);
    EXPECT_EQ(f.cells(29, 2, 13), c.label);
}

INSTANTIATE_TEST_SUITE_P(Cases, EqtDrawingKeys,
                         ::testing::Values(WindowKeyCase{"", 1, 153.33f, 115, 0, "1 cm =  18.1 "},
                                           WindowKeyCase{"2", 2, 81.43f, 61.07f, 0, "1 cm =  10.0 "},
                                           WindowKeyCase{"0", 1, 424.70f, 318.53f, 0, "1 cm =  50.0 "},
                                           WindowKeyCase{"3", 1, 42.47f, 31.85f, 0, "1 cm =   5.0 "},
                                           // A pan keeps the preset's label; a zoom computes it again.
                                           WindowKeyCase{"2^", 2, 81.43f, 61.07f, -12.21f, "1 cm =  10.0 "},
                                           WindowKeyCase{"2z", 2, 67.86f, 50.89f, 0, "1 cm =   8.3 "},
                                           WindowKeyCase{"Z", 1, 106.48f, 79.86f, 0, "1 cm =  12.5 "},
                                           WindowKeyCase{"a", 1, 184.0f, 138.0f, 0, "1 cm =  21.7 "},
                                           WindowKeyCase{"ZA", 1, 153.33f, 115, 0, "1 cm =  18.1 "},
                                           // Up: a tenth of the height off y1 and y2.
                                           WindowKeyCase{"^", 1, 153.33f, 115, -23, "1 cm =  18.1 "},
                                           // A key without a meaning forgets the preset but draws nothing.
                                           WindowKeyCase{"2k", 2, 81.43f, 61.07f, 0, "1 cm =  10.0 "}));

TEST(EqtDrawingKeys, F1OnlyBeepsAndWaits) {
    GraphFixture f(GraphType::Cartesian);
    EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
    ASSERT_TRUE(f.draw(d, KeyScript().ext(scan::F1)));
    const auto presents = f.m.frontend.presents;
    GraphFixture g(GraphType::Cartesian);
    EqtDrawing e(g.ctx(), g.model, g.record, g.table, g.marks);
    ASSERT_TRUE(g.draw(e, KeyScript()));
    EXPECT_EQ(pictureHash(f.screen()), pictureHash(g.screen()));
    EXPECT_GT(presents, 0);
    // ESC leaves, the screen back in text mode.
    GraphFixture h(GraphType::Cartesian);
    EqtDrawing x(h.ctx(), h.model, h.record, h.table, h.marks);
    EXPECT_FALSE(h.draw(x, KeyScript().esc()));
    EXPECT_EQ(h.m.platform.screenMode(), ScreenMode::Text);
}

// --- marker and options ------------------------------------------------------------------

TEST(EqtDrawingKeys, MarkerFollowsPgUpAndPgDn) {
    struct Case {
        float lastMMDD;  // 1231: 53 rows every 7 days; 220: 51 rows every day
        const char* keys;
        bool on;
        int row;
    };
    const Case cases[] = {
        {1231, "q", true, 28},
        {1231, "qq", false, 28},
        {1231, "+", false, 29},
        {1231, "-", false, 27},
        {1231, "q+", true, 29},
        {1231, "+q", true, 28},
        {1231, "++++++++++++++++++++++++++", false, 1},
        {220, "q", true, 26},  // 26.5, the half to the even row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lastMMDD << " " << c.keys);
        GraphFixture f(GraphType::Cartesian, LemniscateMode::PlusDeclination, 200, 200, 101, c.lastMMDD,
                       c.lastMMDD == 220 ? 1 : 7);
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        ASSERT_TRUE(f.draw(d, drawKeys(c.keys)));
        EXPECT_EQ(d.markerOn(), c.on);
        EXPECT_EQ(d.markedRow(), c.row);
        if (c.on) {
            const Date date = DayToDate(f.table.day(d.markedRow()));
            EXPECT_EQ(f.cells(12, 2, 3), "TEq");
            EXPECT_EQ(f.cells(13, 3, 7), Using("\\ \\  ##", {date.abbr, date.day}));
        }
    }
    // From the first row PgDn goes to the last.
    GraphFixture f(GraphType::Cartesian);
    EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
    KeyScript k;
    k.repeat(extKey(scan::PgDn), 28);
    ASSERT_TRUE(f.draw(d, k));
    EXPECT_EQ(d.markedRow(), 53);
}

TEST(EqtDrawingKeys, OptionsOfEachGraph) {
    struct Case {
        GraphType type;
        const char* keys;
        bool horizontalGrid;
        int verticalGrid;
        int marks;
        int radial;
        int rotation;
        bool declination;
        bool numerals;
    };
    const Case cases[] = {
        {GraphType::Cartesian, "", false, 0, 2, 3, 0, false, true},
        {GraphType::Cartesian, "xyy", true, 2, 2, 3, 0, false, true},
        {GraphType::Cartesian, "yyy", false, 0, 2, 3, 0, false, true},
        {GraphType::Cartesian, "g", true, 1, 2, 3, 0, false, true},
        {GraphType::Cartesian, "gG", false, 0, 2, 3, 0, false, true},
        {GraphType::Cartesian, "rtRT", false, 0, 2, 3, 0, false, true},  // R and T are the polar graph's
        {GraphType::Lemniscate, "yY", false, 0, 2, 3, 0, false, true},
        {GraphType::Lemniscate, "mdn", false, 0, 0, 3, 0, true, false},
        {GraphType::Polar, "xyXY", false, 0, 2, 3, 0, false, true},  // X and Y are the others'
        {GraphType::Polar, "rtt", false, 0, 2, 0, 2, false, true},
        {GraphType::Polar, "g", true, 1, 2, 3, 0, false, true},
        {GraphType::Polar, "MMMD", false, 0, 2, 3, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " \"" << c.keys << "\"");
        GraphFixture f(c.type);
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        ASSERT_TRUE(f.draw(d, KeyScript(c.keys)));
        const GraphOptions& o = d.options();
        EXPECT_EQ(o.horizontalGrid, c.horizontalGrid);
        EXPECT_EQ(o.verticalGrid, c.verticalGrid);
        EXPECT_EQ(o.monthMarks, c.marks);
        EXPECT_EQ(o.radialLines, c.radial);
        EXPECT_EQ(o.rotation, c.rotation);
        EXPECT_EQ(o.declination, c.declination);
        EXPECT_EQ(o.numerals, c.numerals);
    }
}

// --- the texts around the graph ------------------------------------------------------

TEST(EqtDrawingTexts, HeaderInformationAndLegend) {
    struct Case {
        GraphType type;
        LemniscateMode mode;
        int video;
        const char* keys;
        const char* header;
        std::vector<const char*> info;
        std::vector<std::pair<int, const char*>> side;  // rows from column 2
    };
    const std::vector<Case> cases = {
        {GraphType::Cartesian,
         LemniscateMode::PlusDeclination,
         2,
         "yx",
         "Days   = 1 JAN÷31 DEC | Horiz. Axis : Days   | Vert. Axis :  Time Eq. - Min.",
         {"Width=  200.0", "10 d.=   5.48", "Heig.=  200.0", "1 min=   6.52", "X0   =    0.0", "Y0   =  106.9"},
         {{3, "Dx= 1 Month"}, {4, "Dy= 2 min"}, {6, "Months"}, {7, "10 Days"}}},
        {GraphType::Lemniscate,
         LemniscateMode::HorizontalPlane,
         1,
         "gd",
         "Days   = 1 JAN÷31 DEC | Horiz. Axis : Time Eq.-Min. | Vert. Axis : ≡ Decl. °",
         {"Width=  200.0", "1 min=   6.52", "Heig.=  200.0", "DHgt.=  20.00", "X0   =   93.1", "Y0   =    0.0"},
         {{3, "Dx=  2 min."}, {4, "Dy = 20.0"}, {9, " δ = 0° "}}},
        {GraphType::Polar,
         LemniscateMode::PlusDeclination,
         2,
         "dmm",
         "Days   = 1 JAN÷31 DEC | Radius : Time Eq.-Min.| α ≡ Days from 1st January",
         {"RMax.=  200.0", "R0   =  130.2", "RMin.=   50.0", "1 min=   4.89"},
         {{6, "Months"}, {7, "       "}, {9, "Decl. δ "}, {10, "Dy =  5°"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        GraphFixture f(c.type, c.mode, 200, c.type == GraphType::Polar ? 50 : 200);
        f.videoCard = c.video;
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        ASSERT_TRUE(f.draw(d, KeyScript(c.keys)));
        EXPECT_EQ(f.cells(1, 2, static_cast<int>(cp437::fromUtf8(c.header).size())), c.header);
        const int first = c.video == 1 ? 18 : 23;
        for (size_t i = 0; i < c.info.size(); ++i) EXPECT_EQ(f.cells(first + static_cast<int>(i), 2, 13), c.info[i]);
        for (const auto& [row, text] : c.side)
            EXPECT_EQ(f.cells(row, 2, static_cast<int>(cp437::fromUtf8(text).size())), text) << "row " << row;
        const int legendRow = c.video == 1 ? 25 : 30;
        const std::string keysOfGraph = c.type == GraphType::Polar ? "Rd RT " : "GrX-Y ";
        EXPECT_EQ(f.cells(legendRow, 2, 78),
                  "Keys : Esc Arrows Zoom AZoom TEq PgUp PgDw " + keysOfGraph + "Gr Months Dec. Nm. 0123  Hrdc");
        // Key letters in yellow, the rest in light red.
        EXPECT_EQ(f.screen().textCell(legendRow, 2).colour, pc::Yellow);
        EXPECT_EQ(f.screen().textCell(legendRow, 7).colour, pc::LightRed);
    }
}

TEST(EqtDrawingTexts, HardCopyShowsTheTitleInTheLegendRow) {
    const struct {
        GraphType type;
        LemniscateMode mode;
        const char* title;
    } cases[] = {
        {GraphType::Cartesian, LemniscateMode::PlusDeclination, "TIME EQUATION  -  CARTESIAN  GRAPH"},
        {GraphType::Lemniscate, LemniscateMode::MinusDeclination,
         "TIME EQUATION  -  LEMNISCATA GRAPH - Y Proportional to - δ "},
        {GraphType::Lemniscate, LemniscateMode::VerticalPlane,
         "TIME EQUATION  -  LEMNISCATA GRAPH  ( Y as on Vertical Plane )"},
        {GraphType::Polar, LemniscateMode::PlusDeclination, "TIME EQUATION  -  POLAR GRAPH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        GraphFixture f(c.type, c.mode, 200, c.type == GraphType::Polar ? 50 : 200);
        // The printer's job holds the picture with the title; then the
        // screen is drawn again with the legend.
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        ASSERT_TRUE(f.draw(d, KeyScript("h")));
        const auto jobs = f.m.printerJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_GT(jobs[0].size(), 1000u);
        EXPECT_EQ(f.cells(30, 2, 5), "Keys ");
        // The title the copy has in the legend row.
        GraphGeometry g;
        g.type = c.type;
        g.mode = c.mode;
        EXPECT_EQ(cp437::toUtf8(std::string(eqtHardCopyTitle(g))), c.title);
        // No printer: a note, and the drawing goes on.
        GraphFixture t(c.type, c.mode, 200, c.type == GraphType::Polar ? 50 : 200);
        t.m.frontend.printerOn = false;
        EqtDrawing e(t.ctx(), t.model, t.record, t.table, t.marks);
        ASSERT_TRUE(t.draw(e, KeyScript("h")));
        EXPECT_EQ(t.cells(29, 20, 10), "no printer");
    }
}

// --- where the graphs put the days -------------------------------------------------------

TEST(EqtGraphs, DaysWhereTheSunPutsThem) {
    const EqtModel model = makeEqtModel();
    auto rowOfDay = [](const GraphFixture& f, float day) {
        for (int r = 1; r <= static_cast<int>(f.record[GR_DayCount]); ++r)
            if (f.table.day(r) == day) return r;
        return 0;
    };
    // Cartesian: 1 January on the left edge, at its equation of time.
    {
        GraphFixture f(GraphType::Cartesian, LemniscateMode::PlusDeclination, 200, 200, 101, 1231, 1);
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        const WPoint jan1 = d.rowPoint(1);
        EXPECT_FLOAT_EQ(jan1.x, -100);
        const double m = eqtMinutes(model, DeclinationAndEqtForDay(model, 1).equationOfTime);
        EXPECT_NEAR(jan1.y, -100 + 16.4 * 200 / 30.68 + m * 200 / 30.68, 1e-3);
        EXPECT_NEAR(d.rowPoint(365).x, 100 - 200.0 / 365, 1e-3);
    }
    // Lemniscate: the summer solstice above the axis in mode 0, below in
    // mode 1; on the lower edge in modes 2 and 3, with the curve mirrored.
    struct LemCase {
        LemniscateMode mode;
        double summerY, winterY;  // expected heights (world)
        bool mirrored;
    };
    const double ld = 200 / (2 * 23.45);
    const LemCase lem[] = {
        {LemniscateMode::PlusDeclination, 23.44 * ld, -23.44 * ld, false},
        {LemniscateMode::MinusDeclination, -23.44 * ld, 23.44 * ld, false},
        {LemniscateMode::HorizontalPlane, -100, 100, true},
        {LemniscateMode::VerticalPlane, -100, 100, true},
    };
    for (const LemCase& c : lem) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GraphFixture f(GraphType::Lemniscate, c.mode, 200, 200, 101, 1231, 1);
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        const int n = static_cast<int>(f.record[GR_DayCount]);
        // The solstice rows follow the requested ones.
        EXPECT_NEAR(d.rowPoint(n + 2).y, c.summerY, 0.3);
        EXPECT_NEAR(d.rowPoint(n + 3).y, c.winterY, 0.3);
        // Mid February the sun is late (+14 min): right of the axis, or left
        // when mirrored.
        const float axis = -100 + f.record[GR_XOffset];
        EXPECT_EQ(d.rowPoint(rowOfDay(f, 42)).x > axis, !c.mirrored);
        // Modes 2 and 3 are noon shadows at 45 degrees: between the
        // solstices the heights follow K tan(45° -+ δ) of the declination.
        if (c.mode == LemniscateMode::HorizontalPlane || c.mode == LemniscateMode::VerticalPlane) {
            const double K = f.record[GR_LemniscateK];
            const double d0 = degrees(model, f.table.declination(rowOfDay(f, 100))) * M_PI / 180;
            const double e = 23.45 * M_PI / 180;
            const double shadow = c.mode == LemniscateMode::HorizontalPlane
                                      ? K * std::tan(M_PI / 4 - d0) - K * std::tan(M_PI / 4 - e)
                                      : K * std::tan(M_PI / 4 + e) - K * std::tan(M_PI / 4 + d0);
            EXPECT_NEAR(d.rowPoint(rowOfDay(f, 100)).y + 100, shadow, 1e-3);
        }
    }
    // Polar: 1 January on the positive x axis, 1 April near the negative y
    // axis; the rotation T turns it all 30.6 degrees counterclockwise.
    for (const auto& [keys, turn] : {std::pair{"", 0.0}, std::pair{"t", 30.6}}) {
        SCOPED_TRACE(keys);
        GraphFixture f(GraphType::Polar, LemniscateMode::PlusDeclination, 200, 50, 101, 1231, 1);
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        ASSERT_TRUE(f.draw(d, KeyScript(keys)));
        const WPoint jan1 = d.rowPoint(1), apr1 = d.rowPoint(91);
        EXPECT_NEAR(std::atan2(jan1.y, jan1.x) * 180 / M_PI, turn, 1e-3);
        EXPECT_NEAR(std::atan2(apr1.y, apr1.x) * 180 / M_PI, -90.0 / 365 * 360 + turn, 1e-3);
        const double m = eqtMinutes(model, DeclinationAndEqtForDay(model, 1).equationOfTime);
        EXPECT_NEAR(std::hypot(jan1.x, jan1.y), 130.18 + m * 150 / 30.68, 0.01);
    }
}

TEST(EqtGraphs, MarksNumberedByTheirMonth) {
    // From 1 April: the first mark is the 1st of April, a month start, and
    // the 21st of March is missing: no line of declination 0, no fault.
    GraphFixture f(GraphType::Lemniscate, LemniscateMode::HorizontalPlane, 200, 200, 401, 1231);
    ASSERT_GT(f.marks.count, 0);
    EXPECT_EQ(f.marks.mark[0].month, 4);
    EXPECT_TRUE(f.marks.mark[0].monthStart());
    EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
    ASSERT_TRUE(f.draw(d, KeyScript("d")));
    EXPECT_EQ(f.cells(9, 2, 8), " δ = 0° ");
    // The first mark's double circle in light green, at its place.
    const WPoint first = d.markPoint(f.marks.mark[0]);
    GraphicsScreen& g = f.m.platform.graphics();
    const int px = static_cast<int>(std::floor(g.toPixelX(first.x) + 0.5));
    const int py = static_cast<int>(std::floor(g.toPixelY(first.y) + 0.5));
    std::set<int> around;
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy) around.insert(g.pixel(px + dx, py + dy));
    EXPECT_TRUE(around.count(pc::LightGreen));
    // With the whole year the line of declination 0 runs through the 21st of
    // March in white.
    GraphFixture year(GraphType::Lemniscate, LemniscateMode::HorizontalPlane);
    EqtDrawing y(year.ctx(), year.model, year.record, year.table, year.marks);
    ASSERT_TRUE(year.draw(y, KeyScript("d")));
    const auto mar21 = findMonthMark(year.marks, 3, 2);
    ASSERT_TRUE(mar21);
    EXPECT_EQ(year.pixelAt({0, y.markPoint(*mar21).y}), pc::White);
}

TEST(EqtGraphs, CartesianMonthNumeralsInWhiteWhateverThePalette) {
    // The numerals under the zero line are white (15), fixed: a palette whose
    // text colour is another leaves them white.
    for (const int text : {pc::White, pc::LightMagenta}) {
        SCOPED_TRACE(::testing::Message() << "text colour " << text);
        GraphFixture f(GraphType::Cartesian);
        f.colours[Text] = static_cast<float>(text);
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        ASSERT_TRUE(f.draw(d, KeyScript()));
        // January's I: 15 pixels below the zero line, L30 / 15 right of the
        // left edge, five dots down from 7 pixels above that point.
        const GraphGeometry g = graphFromRecord(f.record);
        const float xL = -g.width / 2, y0 = -g.height / 2 + g.yBase;
        GraphicsScreen& gs = f.m.platform.graphics();
        const int px = static_cast<int>(std::floor(gs.toPixelX(xL + g.thirtyDayLength / 15)));
        const int py = static_cast<int>(std::floor(gs.toPixelY(y0))) + 15 - 7;
        std::map<int, int> inks;
        for (int x = px; x <= px + 6; ++x)
            for (int y = py; y <= py + 5; ++y) ++inks[gs.pixel(x, y)];
        std::string seen;  // ink:pixels
        for (const auto& [ink, count] : inks) seen += std::to_string(ink) + ":" + std::to_string(count) + " ";
        EXPECT_EQ(inks.count(pc::LightMagenta), 0u) << seen;
        EXPECT_EQ(inks.size(), 2u) << "the numeral on the black screen, nothing else: " << seen;
        EXPECT_GE(inks[pc::White], 5) << "the numeral's dots: " << seen;
    }
}

// Runs of a colour along a pixel row or column of the screen; a pixel
// counts when any of the rows (or columns) `at` has the colour there, so
// the curve crossing a line at one of them does not cut the line in two.
int runsOf(const GraphicsScreen& g, int colour, bool alongRow, std::initializer_list<int> at) {
    int runs = 0;
    bool in = false;
    const int length = alongRow ? 640 : g.height();
    for (int i = 0; i < length; ++i) {
        bool hit = false;
        for (int a : at) hit = hit || (alongRow ? g.pixel(i, a) : g.pixel(a, i)) == colour;
        if (hit && !in) ++runs;
        in = hit;
    }
    return runs;
}

TEST(EqtGraphs, CartesianGridsCounted) {
    struct Case {
        const char* keys;
        int across, down;  // grid lines crossing a column near the right edge, a row near the top
    } cases[] = {{"", 0, 0}, {"x", 15, 0}, {"y", 0, 12}, {"yy", 0, 36}, {"g", 15, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        GraphFixture f(GraphType::Cartesian);
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        ASSERT_TRUE(f.draw(d, KeyScript(c.keys)));
        GraphicsScreen& g = f.m.platform.graphics();
        auto column = [&](float x) { return static_cast<int>(g.toPixelX(x)); };
        auto row = [&](float y) { return static_cast<int>(g.toPixelY(y)); };
        // Horizontal lines at every second minute: 8 below the zero line, 7 above.
        EXPECT_EQ(runsOf(g, pc::DarkGrey, false, {column(97), column(98)}), c.across);
        EXPECT_EQ(runsOf(g, pc::DarkGrey, true, {row(99), row(80), row(70)}), c.down);
    }
}

// --- pictures -------------------------------------------------------------------------------

TEST(EqtPictures, EachGraphAsItWasLookedAt) {
    // Each was looked at when its hash was taken.  A picture that no longer
    // matches is written to the build folder with its new hash; taking a new
    // hash is a decision for whoever looks at it.
    struct Case {
        const char* name;
        GraphType type;
        LemniscateMode mode;
        float height;
        int video;
        const char* keys;
        uint64_t hash;
    };
    const Case cases[] = {
        {"cartesian", GraphType::Cartesian, LemniscateMode::PlusDeclination, 200, 2, "gdq", 0xacd4df631a214cb6},
        {"lemniscate", GraphType::Lemniscate, LemniscateMode::PlusDeclination, 200, 2, "x", 0x5386c0c33e043317},
        {"lemniscate-vertical-plane-ega", GraphType::Lemniscate, LemniscateMode::VerticalPlane, 200, 1, "dy",
         0xba089c26f6c17fe0},
        {"polar", GraphType::Polar, LemniscateMode::PlusDeclination, 50, 2, "rd", 0xa8a95e5d9166b941},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphFixture f(c.type, c.mode, 200, c.height);
        f.videoCard = c.video;
        EqtDrawing d(f.ctx(), f.model, f.record, f.table, f.marks);
        ASSERT_TRUE(f.draw(d, KeyScript(c.keys)));
        expectPicture(f.m, std::string("eqtgraph-") + c.name, c.hash, SNAPSHOT_OUT);
    }
}

}  // namespace
}  // namespace sundial
