// The drawing screen that the drawings share, driven with keys on a plane
// dial made of hand-placed points: labels, window, shadow mode, frame, key
// loops, the pen rule of the hour lines, the numerals and the hard copy.
// What every plane dial drawing shares runs over the table of drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <type_traits>

#include "dial_fixture.h"
#include "menu_drawing.h"
#include "oldh_drawing.h"
#include "plane_drawing.h"

namespace sundial {
namespace {
using namespace testing;

constexpr uint8_t kRight = scan::Right, kLeft = scan::Left, kUp = scan::Up;

// The plane dial drawings, one line a drawing: each drawing of the family
// adds its own and inherits the tests of the shared screen.
struct DrawingKind {
    const char* name;
    std::unique_ptr<PlaneDialDrawing> (*make)(const DrawingContext&);
    int headerBoxRows;  // latitude, longitude and, where shown, the time zone
};
const DrawingKind kDrawingKinds[] = {
    {"FLATDIAL", [](const DrawingContext& c) { return std::make_unique<PlaneDialDrawing>(c, false); }, 3},
    {"OLDHOURS",
     [](const DrawingContext& c) -> std::unique_ptr<PlaneDialDrawing> {
         return std::make_unique<OldHoursDrawing>(c, true);
     },
     2},
};

// For each drawing: a fresh dial that setUp fills (and keys), the drawing
// run until its keys end or it returns (keysEnded), then check.
// check may take the drawing's kind as a fourth argument.
template <class SetUp, class Check>
void forEachDrawing(SetUp setUp, Check check) {
    for (const DrawingKind& kind : kDrawingKinds) {
        SCOPED_TRACE(kind.name);
        DialFixture f;
        setUp(f);
        const std::unique_ptr<PlaneDialDrawing> d = kind.make(f.ctx());
        const bool keysEnded = runUntilKeysEnd(*d);
        if constexpr (std::is_invocable_v<Check, DialFixture&, PlaneDialDrawing&, bool, const DrawingKind&>)
            check(f, *d, keysEnded, kind);
        else
            check(f, *d, keysEnded);
    }
}

// The keys of keysOf in words for a test's name: runs of one key as the
// key and its count ("p_Left27"), "none" for no key.
std::string keysName(std::string_view s) {
    auto word = [](char c) -> std::string {
        switch (c) {
            case '>': return "Right";
            case '<': return "Left";
            case '^': return "Up";
            case 'v': return "Down";
            case '+': return "PgUp";
            case '-': return "PgDn";
            case '{': return "Home";
            case '}': return "End";
            case '!': return "Esc";
            default: return std::string(1, c);
        }
    };
    std::string name;
    for (size_t i = 0; i < s.size();) {
        size_t run = 1;
        while (i + run < s.size() && s[i + run] == s[i]) ++run;
        if (!name.empty()) name += '_';
        name += word(s[i]);
        if (run > 1) name += std::to_string(run);
        i += run;
    }
    return name.empty() ? "none" : name;
}

// A plane dial drawing that lets the tests reach its numeral plotting.
struct ProbeDrawing : PlaneDialDrawing {
    using DrawingScreen::PlotRoman;
    using PlaneDialDrawing::PlaneDialDrawing;
};

// A drawing of no kind of dial: a header of boxRows rows in the top-right
// box and one white point at (0, 300) in the world window.
struct BareDrawing : DrawingScreen {
    BareDrawing(const DrawingContext& ctx, const DrawingLayout& layout, int boxRows)
        : DrawingScreen(ctx, layout), boxRows_(boxRows) {}
    Header header() const override { return {"bare", std::vector<std::string>(static_cast<size_t>(boxRows_), "row")}; }
    void DrawView() override { g().pset(0, 300, pc::White); }
    std::optional<WPoint> cellPoint(int, int) const override { return std::nullopt; }
    int boxRows_;
};

// The window's pixel of a world point (the window is the whole screen).
struct Mapping {
    DrawingScreen::Window w;
    int height = 480;
    int px(double x) const { return static_cast<int>(std::floor((x - w.x1) * 639.0 / (w.x2 - w.x1) + 0.5)); }
    int py(double y) const { return static_cast<int>(std::floor((y - w.y1) * (height - 1.0) / (w.y2 - w.y1) + 0.5)); }
};

// --- scale label ------------------------------------------------------------------

struct LabelCase {
    int printer;
    int video;
    const char* keys;
    const char* label;  // "" when no label is shown
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << "printer " << c.printer << " video " << c.video << " keys \"" << c.keys << "\"";
}

class ScaleLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ScaleLabelTest, ShowsTheScaleOfTheWindow) {
    const LabelCase& c = GetParam();
    auto setUp = [&](DialFixture& f) {
        f.printerKind = static_cast<int16_t>(c.printer);
        f.videoCard = c.video;
        f.emptyDial(12, 13);
        f.keys(drawKeys(c.keys));
    };
    forEachDrawing(setUp, [&](DialFixture& f, PlaneDialDrawing&, bool keysEnded) {
        ASSERT_TRUE(keysEnded);
        const int row = c.video == 1 ? 24 : 29;
        const std::string want = c.label;
        EXPECT_EQ(f.textAt(row, 2, 15), want + std::string(15 - want.size(), ' '));
        // The axes sign comes with the plan view's label.
        const int signRow = c.video == 1 ? 315 - 23 : 430 - 32;
        const bool sign = want.rfind("1 cm", 0) == 0;
        EXPECT_EQ(f.pixel(615, signRow) == 14, sign);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleLabelTest,
    ::testing::Values(LabelCase{1, 2, "", "1 cm = 117.7 "}, LabelCase{2, 2, "", "1 cm = 122.8 "},
                      LabelCase{2, 1, "", "1 cm = 122.8 "}, LabelCase{1, 1, "", "1 cm = 117.7 "},
                      LabelCase{2, 2, "0", "1 cm = 100.0 "}, LabelCase{2, 2, "1", "1 cm =  40.0 "},
                      LabelCase{2, 2, "2", "1 cm =  20.0 "}, LabelCase{1, 2, "3", "1 cm =  10.0 "},
                      LabelCase{2, 1, "2", "1 cm =  20.0 "},
                      // An arrow keeps the preset's label; a zoom computes it again.
                      LabelCase{2, 2, "0>", "1 cm = 100.0 "}, LabelCase{2, 2, "0Z", "1 cm =  59.2 "},
                      LabelCase{2, 2, "Z", "1 cm =  72.7 "}, LabelCase{2, 2, "z", "1 cm =  94.5 "},
                      LabelCase{2, 2, "ZA", "1 cm = 122.8 "}, LabelCase{2, 2, "AAA", "1 cm = 592.7 "},
                      // Beyond 999 neither the label nor the axes sign.
                      LabelCase{2, 2, "AAAA", ""}, LabelCase{2, 2, "AAAAp", ""},
                      // The perspective names its view angles instead.
                      LabelCase{2, 2, "p", "Persp.  -30  20"}, LabelCase{2, 2, "p<", "Persp.  -15  20"},
                      LabelCase{2, 2, "p^^^^^^^^", "Persp.  -30  90"}, LabelCase{2, 2, "pvvv", "Persp.  -30   0"},
                      LabelCase{2, 1, "p>>", "Persp.  -60  20"},
                      LabelCase{2, 2, "p<<<<<<<<<<<<<<<<<<<<<<<<<<", "Persp.  360  20"},
                      LabelCase{2, 2, "p<<<<<<<<<<<<<<<<<<<<<<<<<<<", "Persp.   15  20"},
                      LabelCase{2, 2, "p>>>>>>>>>>>>>>>>>>>>>>>", "Persp.  -15  20"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) {
        const LabelCase& c = info.param;
        return "printer" + std::to_string(c.printer) + "_video" + std::to_string(c.video) + "_keys_" + keysName(c.keys);
    });

// --- window ---------------------------------------------------------------------

struct WindowCase {
    const char* keys;
    float x1, y1, x2, y2;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << "keys \"" << c.keys << "\""; }

class WindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowTest, ZoomAndPanMoveTheWindow) {
    const WindowCase& c = GetParam();
    auto setUp = [&](DialFixture& f) {
        f.emptyDial(12, 13);
        f.keys(drawKeys(c.keys));
    };
    forEachDrawing(setUp, [&](DialFixture&, PlaneDialDrawing& d, bool keysEnded) {
        ASSERT_TRUE(keysEnded);
        const auto& w = d.window();
        EXPECT_NEAR(w.x1, c.x1, 0.01);
        EXPECT_NEAR(w.y1, c.y1, 0.01);
        EXPECT_NEAR(w.x2, c.x2, 0.01);
        EXPECT_NEAR(w.y2, c.y2, 0.01);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowTest,
    ::testing::Values(WindowCase{"", -1000, -750, 1000, 750}, WindowCase{"ZA", -1000, -750, 1000, 750},
                      WindowCase{"zzaa", -1000, -750, 1000, 750}, WindowCase{"Z", -591.716, -443.787, 591.716, 443.787},
                      WindowCase{"zz", -591.716, -443.787, 591.716, 443.787}, WindowCase{"a", -1300, -975, 1300, 975},
                      // The picture moves with the arrow: the window the other way.
                      WindowCase{">", -1333.333, -750, 666.667, 750}, WindowCase{"<", -666.667, -750, 1333.333, 750},
                      WindowCase{"^", -1000, -500, 1000, 1000}, WindowCase{"v", -1000, -1000, 1000, 500},
                      // Zooming scales about the world origin, not the window's centre.
                      WindowCase{">Z", -788.955, -443.787, 394.477, 443.787},
                      // Preset windows: 1000, 400, 200, 100 over the factor 1.228.
                      WindowCase{"0", -814.332, -610.749, 814.332, 610.749},
                      WindowCase{"3", -81.433, -61.075, 81.433, 61.075},
                      // The perspective turns the view; the window stays.
                      WindowCase{"p>^", -1000, -750, 1000, 750}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return "keys_" + keysName(info.param.keys); });

struct LimitCase {
    const char* name;
    KeyScript keys;
    float minWidth, maxWidth;
};

TEST(WindowLimits, ZoomAndPanKeepTheWindowUsable) {
    const std::vector<LimitCase> cases = {
        {"zoom in", KeyScript().repeat(charKey('Z'), 300), 1e-4f, 1.69e-4f},
        {"zoom in slowly", KeyScript().repeat(charKey('z'), 600), 1e-4f, 1.3e-4f},
        {"zoom out", KeyScript().repeat(charKey('A'), 300), 1e30f / 1.69f, 1e30f},
        // A tiny window panned far from the origin keeps its width.
        {"pan a tiny window", KeyScript().repeat(charKey('Z'), 300).repeat(extKey(kLeft), 400).repeat(extKey(kUp), 400),
         1e-4f, 1.69e-4f},
        {"pan a huge window", KeyScript().repeat(charKey('A'), 300).repeat(extKey(kRight), 50), 1e30f / 1.69f, 1e30f},
        // The rays of the perspective's shadow with a window of no size.
        {"shadow rays", KeyScript("sp").repeat(charKey('Z'), 300).repeat(charKey('A'), 5), 1e-4f, 1.69e-4f * 15},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto setUp = [&](DialFixture& f) {
            f.computeDial(PlaneDialAnswers{});
            f.keys(c.keys);
        };
        forEachDrawing(setUp, [&](DialFixture&, PlaneDialDrawing& d, bool keysEnded) {
            ASSERT_TRUE(keysEnded);
            const auto& w = d.window();
            const float width = w.x2 - w.x1, height = w.y2 - w.y1;
            EXPECT_GE(width, c.minWidth);
            EXPECT_LE(width, c.maxWidth);
            EXPECT_NEAR(height / width, 0.75f, 0.01f);
            EXPECT_TRUE(std::isfinite(w.x1) && std::isfinite(w.y1));
        });
    }
}

// --- shadow day and hour --------------------------------------------------------

struct ShadowCase {
    int days, hours;
    const char* keys;
    int day, hour;
    bool mode;
};

void PrintTo(const ShadowCase& c, std::ostream* os) {
    *os << c.days << " days " << c.hours << " hours keys \"" << c.keys << "\"";
}

class ShadowTest : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(ShadowTest, KeysChooseTheShadowDayAndHour) {
    const ShadowCase& c = GetParam();
    auto setUp = [&](DialFixture& f) {
        f.emptyDial(c.days, c.hours);
        f.keys(drawKeys(c.keys));
    };
    forEachDrawing(setUp, [&](DialFixture&, PlaneDialDrawing& d, bool keysEnded) {
        ASSERT_TRUE(keysEnded);
        EXPECT_EQ(d.shadowDay(), c.day);
        EXPECT_EQ(d.shadowHour(), c.hour);
        EXPECT_EQ(d.shadowMode(), c.mode);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadowTest,
                         ::testing::Values(
                             // The start: the middle, halves to the even number.
                             ShadowCase{12, 13, "", 7, 8, false}, ShadowCase{12, 11, "", 7, 6, false},
                             ShadowCase{13, 12, "", 8, 7, false}, ShadowCase{3, 3, "", 2, 2, false},
                             // One day or one hour: the middle is the only one (never the equinox slot).
                             ShadowCase{1, 1, "", 1, 1, false},
                             // Home and End wrap within the requested days.
                             ShadowCase{12, 13, "{{{{{", 12, 8, false}, ShadowCase{12, 13, "{{{{{{", 1, 8, false},
                             ShadowCase{12, 13, "}}}}}}", 1, 8, false}, ShadowCase{12, 13, "}}}}}}}", 12, 8, false},
                             ShadowCase{1, 5, "{{{", 1, 4, false}, ShadowCase{1, 5, "}}", 1, 4, false},
                             // PgUp and PgDn wrap within the hours, in shadow mode or not.
                             ShadowCase{12, 13, "+++++", 7, 13, false}, ShadowCase{12, 13, "++++++", 7, 1, false},
                             ShadowCase{12, 13, "--------", 7, 13, false}, ShadowCase{12, 13, "s+{", 8, 9, true},
                             // S goes back to the start and toggles the mode.
                             ShadowCase{12, 13, "s{{+s", 7, 8, false}, ShadowCase{12, 13, "s{{+ss", 7, 8, true}),
                         [](const ::testing::TestParamInfo<ShadowCase>& info) {
                             const ShadowCase& c = info.param;
                             return std::to_string(c.days) + "days_" + std::to_string(c.hours) + "hours_keys_" +
                                    keysName(c.keys);
                         });

TEST(ShadowLabels, NameTheDayAndTheClockTime) {
    struct Case {
        float clock;
        const char* time;
    };
    for (const Case& c :
         {Case{15, "15h  0m"}, Case{11.9999f, "11h 60m"}, Case{8.5f, " 8h 30m"}, Case{7.25f, " 7h 15m"}}) {
        for (int video : {2, 1}) {
            SCOPED_TRACE(c.time);
            auto setUp = [&](DialFixture& f) {
                f.videoCard = video;
                f.emptyDial(12, 13);
                f.sun(7, 8, SunClockHour) = c.clock;
                f.keys(drawKeys("s"));
            };
            forEachDrawing(setUp, [&](DialFixture& f, PlaneDialDrawing&, bool keysEnded) {
                ASSERT_TRUE(keysEnded);
                const int r = video == 1 ? 21 : 26;
                EXPECT_EQ(f.textAt(r, 2, 6), "Shadow");
                EXPECT_EQ(f.textAt(r + 1, 2, 7), "JUL  29");  // day 210 on slot 7
                EXPECT_EQ(f.textAt(r + 2, 2, 7), c.time);
                EXPECT_EQ(f.textAt(video == 1 ? 25 : 30, 41, 21), "PgUp PgDw  Home End  ");
            });
        }
    }
}

// --- legend -----------------------------------------------------------------------

TEST(KeyLegend, OffersWhatTheDialAllows) {
    struct Case {
        bool polar;
        const char* keys;
        const char* legend;
        bool perspective;
    };
    const std::string blanks21(21, ' ');
    for (const Case& c : {Case{false, "", "Persp  0123  Hrdc", false}, Case{false, "p", "Persp  0123  Hrdc", true},
                          Case{true, "", "       0123  Hrdc", false}, Case{true, "p", "       0123  Hrdc", false},
                          Case{true, "P", "       0123  Hrdc", false}}) {
        SCOPED_TRACE(c.keys);
        auto setUp = [&](DialFixture& f) {
            f.emptyDial(12, 13);
            f.record[PD_Form] = c.polar ? 1.0f : 0.0f;
            f.keys(drawKeys(c.keys));
        };
        forEachDrawing(setUp, [&](DialFixture& f, PlaneDialDrawing& d, bool keysEnded) {
            ASSERT_TRUE(keysEnded);
            EXPECT_EQ(f.textAt(30, 2, 77), "KEYS   : Esc  Arrows  Zoom AZoom  Shdw " + blanks21 + c.legend);
            EXPECT_EQ(d.perspective(), c.perspective);
            // Key letters in yellow, the rest in light red.
            EXPECT_EQ(f.screen().textCell(30, 11).colour, 14);
            EXPECT_EQ(f.screen().textCell(30, 12).colour, 12);
        });
    }
}

// --- frame ------------------------------------------------------------------------

TEST(ScreenFrame, RulesStandAtTheirRowsInBothModes) {
    struct Case {
        int video, bottom, a, b;
        int c3, c2;  // the header box's bottom with three rows and with two
    };
    for (const Case& c0 : {Case{2, 479, 16, 463, 65, 49}, Case{1, 349, 13, 336, 57, 43}}) {
        SCOPED_TRACE(c0.video);
        auto setUp = [&](DialFixture& f) {
            f.videoCard = c0.video;
            f.emptyDial(12, 13);
        };
        forEachDrawing(setUp, [&](DialFixture& f, PlaneDialDrawing&, bool keysEnded, const DrawingKind& kind) {
            ASSERT_TRUE(keysEnded);
            const struct { int bottom, a, b, c; } c{c0.bottom, c0.a, c0.b, kind.headerBoxRows == 3 ? c0.c3 : c0.c2};
            ASSERT_EQ(f.screen().height(), c.bottom + 1);
            const int frame = 7;  // DrawFrame of palette.std
            for (int x : {0, 100, 523, 600, 639}) {
                EXPECT_EQ(f.pixel(x, 0), frame) << x;
                EXPECT_EQ(f.pixel(x, c.bottom), frame) << x;
                EXPECT_EQ(f.pixel(x, c.a), frame) << x;
                EXPECT_EQ(f.pixel(x, c.b), frame) << x;
            }
            for (int y : {1, c.a + 1, c.c - 1, c.b + 1, c.bottom - 1}) {
                EXPECT_EQ(f.pixel(0, y), frame) << y;
                EXPECT_EQ(f.pixel(639, y), frame) << y;
            }
            // The box around the texts of rows 2 on, and nothing below it.
            for (int y = c.a; y <= c.c; ++y) EXPECT_EQ(f.pixel(523, y), frame) << y;
            EXPECT_NE(f.pixel(523, c.c + 3), frame);
            for (int x = 523; x <= 639; ++x) EXPECT_EQ(f.pixel(x, c.c), frame) << x;
            EXPECT_NE(f.pixel(300, c.c), frame);
            EXPECT_NE(f.pixel(300, c.a + 1), frame);
            EXPECT_NE(f.pixel(300, c.b - 1), frame);
        });
    }
}

TEST(ScreenFrame, TheHeaderBoxClosesUnderItsLastRow) {
    // Three rows (latitude, longitude, time zone) or two (no time zone).
    struct Case {
        int video, boxRows, c;
    };
    for (const Case& c : {Case{2, 3, 65}, Case{1, 3, 57}, Case{2, 2, 49}, Case{1, 2, 43}}) {
        SCOPED_TRACE(::testing::Message() << "video " << c.video << " rows " << c.boxRows);
        DialFixture f;
        f.videoCard = c.video;
        f.emptyDial(12, 13);
        BareDrawing d(f.ctx(), DrawingLayout{}, c.boxRows);
        ASSERT_TRUE(runUntilKeysEnd(d));
        const int frame = 7;  // DrawFrame of palette.std
        EXPECT_EQ(f.pixel(523, c.c - 1), frame);
        EXPECT_EQ(f.pixel(600, c.c), frame);
        EXPECT_NE(f.pixel(523, c.c + 1), frame);
        EXPECT_NE(f.pixel(600, c.c + 1), frame);
        EXPECT_EQ(f.textAt(1 + c.boxRows, 2, 3), "row");
    }
}

TEST(ScreenFrame, APlaneDialWithoutTheTimeZoneRowHasAShorterBox) {
    struct Case {
        bool timeZoneRow;
        const char* row4;
        int boxBottom;
    };
    for (const Case& c : {Case{true, "TZ  =   0   h", 65}, Case{false, "             ", 49}}) {
        SCOPED_TRACE(c.timeZoneRow);
        DialFixture f;
        f.emptyDial(12, 13);
        PlaneDrawingLayout layout;
        layout.timeZoneRow = c.timeZoneRow;
        PlaneDialDrawing d(f.ctx(), false, layout);
        ASSERT_TRUE(runUntilKeysEnd(d));
        EXPECT_EQ(f.textAt(4, 67, 13), c.row4);
        for (int y = 17; y <= 70; ++y) EXPECT_EQ(f.pixel(600, y) == 7, y == c.boxBottom) << y;  // DrawFrame 7
    }
}

// --- the screen's texts --------------------------------------------------------------

// A whole text screen of the given rows from texts placed at (row, column),
// as DialFixture::screenText gives it.
struct Placed {
    int row, col;
    std::string_view text;
};
std::string screenOf(int rows, std::initializer_list<Placed> texts) {
    std::vector<std::string> lines(static_cast<size_t>(rows));
    for (const Placed& t : texts) {
        std::string& line = lines[static_cast<size_t>(t.row - 1)];
        line.resize(static_cast<size_t>(t.col - 1), ' ');
        line += t.text;
    }
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(ScreenText, WholeScreenOfAHorizontalDialInShadowMode) {
    // Days every 30 from 1 January (13), hours 6 to 18: the shadow starts on
    // slot 8 (30 July) at row 8 (13 h).
    const std::string_view header = "Days=JAN  1÷DEC 31 Dd= 30 ║ Hours= 6.0÷18.0 Dh=1.0 ║ Incl=  0.0° Azmt=  90.0°";
    const std::string_view legend = "KEYS   : Esc  Arrows  Zoom AZoom  Shdw PgUp PgDw  Home End  Persp  0123  Hrdc";
    struct Case {
        int video;
        std::string text;
    };
    const Case cases[] = {
        {2, screenOf(30, {{1, 2, header},
                          {2, 67, "Lat.=  45.0°N"},
                          {3, 67, "Lon.=   0.0°E"},
                          {4, 67, "TZ  =   0   h"},
                          {26, 2, "Shadow"},
                          {27, 2, "JUL  30"},
                          {28, 2, "13h  0m"},
                          {29, 2, "1 cm = 122.8"},
                          {30, 2, legend}})},
        {1, screenOf(25, {{1, 2, header},
                          {2, 67, "Lat.=  45.0°N"},
                          {3, 67, "Lon.=   0.0°E"},
                          {4, 67, "TZ  =   0   h"},
                          {21, 2, "Shadow"},
                          {22, 2, "JUL  30"},
                          {23, 2, "13h  0m"},
                          {24, 2, "1 cm = 122.8"},
                          {25, 2, legend}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video);
        DialFixture f;
        f.videoCard = c.video;
        f.computeDial(PlaneDialAnswers{});
        f.keys(drawKeys("s"));
        PlaneDialDrawing d(f.ctx(), false);
        ASSERT_TRUE(runUntilKeysEnd(d));
        EXPECT_EQ(f.screenText(), c.text);
    }
}

// --- window orientation -------------------------------------------------------------

TEST(WorldWindow, YUpwardPutsLargerYHigherAndTheArrowsStillMoveThePicture) {
    struct Case {
        bool yUp;
        const char* keys;
        float y1, y2;  // the window after the keys
    };
    for (const Case& c : {Case{false, "", -750, 750}, Case{true, "", -750, 750}, Case{false, "^", -500, 1000},
                          Case{true, "^", -1000, 500}, Case{true, "v", -500, 1000}, Case{true, "<", -750, 750}}) {
        SCOPED_TRACE(::testing::Message() << "y up " << c.yUp << " keys \"" << c.keys << "\"");
        DialFixture f;
        f.emptyDial(12, 13);
        f.keys(drawKeys(c.keys));
        DrawingLayout layout;
        layout.yUp = c.yUp;
        BareDrawing d(f.ctx(), layout, 3);
        ASSERT_TRUE(runUntilKeysEnd(d));
        EXPECT_NEAR(d.window().y1, c.y1, 0.01);
        EXPECT_NEAR(d.window().y2, c.y2, 0.01);
        // The point (0, 300): its pixel row from the window, top edge y2
        // when y grows upward, y1 when it grows downward.
        const auto& w = d.window();
        const double at = c.yUp ? (w.y2 - 300) * 479 / (w.y2 - w.y1) : (300 - w.y1) * 479 / (w.y2 - w.y1);
        const int px = static_cast<int>(std::floor((0 - w.x1) * 639 / (w.x2 - w.x1) + 0.5));
        const int row = static_cast<int>(std::floor(at + 0.5));
        EXPECT_EQ(f.pixel(px, row), pc::White) << "row " << row;
    }
}

// --- the pen rule of the hour lines ----------------------------------------------

TEST(HourLines, GapsLiftThePenAndTheNumeralStandsAtTheLastJoinedPoint) {
    struct Case {
        std::set<int> missing;
        std::set<int> joined;  // segment i .. i + 1 drawn
        int numeralAt;         // 0: no numeral
    };
    const std::vector<Case> cases = {
        {{}, {1, 2, 3, 4, 5}, 6}, {{4}, {1, 2, 5}, 6},      {{4, 6}, {1, 2}, 3},         {{1}, {2, 3, 4, 5}, 6},
        {{2}, {3, 4, 5}, 6},      {{2, 3, 4, 5, 6}, {}, 1}, {{1, 2, 3, 4, 5, 6}, {}, 0},
    };
    const Mapping map{{-1000, -750, 1000, 750}, 480};
    auto xOf = [](int i) { return -600.0f + 200.0f * static_cast<float>(i - 1); };  // as plotted
    const float y = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.missing));
        DialFixture f;
        f.emptyDial(6, 1);
        for (int i = 1; i <= 6; ++i)
            if (!c.missing.count(i)) f.setPoint(i, 1, -xOf(i), y);
        PlaneDialDrawing d(f.ctx(), 0);
        ASSERT_TRUE(runUntilKeysEnd(d));
        const int py = map.py(y);
        for (int i = 1; i <= 5; ++i) {
            const int mid = map.px((xOf(i) + xOf(i + 1)) / 2);
            EXPECT_EQ(f.pixel(mid, py) == 15, c.joined.count(i) == 1) << "segment " << i;
        }
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.pixel(map.px(xOf(i)), py) == 15, !c.missing.count(i)) << "point " << i;
        // The hour row's clock time is 8: VIII, whose V starts at the
        // point's column 7 rows above it and whose first I follows 7 columns on.
        for (int i = 1; i <= 6; ++i) {
            const int px = map.px(xOf(i));
            const bool here = i == c.numeralAt;
            EXPECT_EQ(f.pixel(px, py - 7) == 15 && f.pixel(px + 2, py - 3) == 15 && f.pixel(px + 7, py - 5) == 15, here)
                << "numeral at " << i;
        }
    }
}

TEST(SolsticeAndDayLines, EndAtTheirFirstGap) {
    // One requested day and its equinox slot, six hours; hour 4 missing.
    const Mapping map{{-1000, -750, 1000, 750}, 480};
    auto xOf = [](int h) { return -600.0f + 200.0f * static_cast<float>(h - 1); };
    DialFixture f;
    f.emptyDial(1, 6);
    f.dayLines = true;
    for (int slot : {1, 2}) {
        const float y = slot == 1 ? 100.0f : 300.0f;
        for (int h = 1; h <= 6; ++h)
            if (h != 4) f.setPoint(slot, h, -xOf(h), y);
    }
    f.keys(drawKeys("!"));  // ESC in the first loop: the day lines
    PlaneDialDrawing d(f.ctx(), 0);
    ASSERT_TRUE(runUntilKeysEnd(d));
    auto count = [&](float y, int h1, int h2, int colour) {
        int n = 0;
        for (int x = map.px(xOf(h1)) + 1; x < map.px(xOf(h2)); ++x) n += f.pixel(x, map.py(y)) == colour;
        return n;
    };
    const int solstice = 12, day = 10;
    EXPECT_GT(count(300, 1, 3, solstice), 10);  // dashed
    EXPECT_EQ(count(300, 5, 6, solstice), 0);
    EXPECT_GT(count(100, 1, 3, day), 50);
    EXPECT_EQ(count(100, 5, 6, day), 0);
}

// --- noon circle and numerals -------------------------------------------------------

TEST(HourLines, NoonCircleAndNumeralRules) {
    struct Case {
        float clock;
        bool circle;
        bool planNumeral;
        bool perspectiveNumeral;
    };
    const std::vector<Case> cases = {
        {12.0f, true, true, true},
        {11.0f + 54.0f / 60.0f, false, false, false},  // 11:54
        {12.0f + 6.0f / 60.0f, false, true, false},    // 12:06, fraction 0.1
        {11.95f, true, false, false},
        {8.1f, false, true, false},
        {8.05f, false, true, true},
        {8.2f, false, false, false},
    };
    const Mapping map{{-1000, -750, 1000, 750}, 480};
    for (const Case& c : cases) {
        // The perspective seen from straight above (azimuth 0, elevation 90)
        // puts every point where the plan view does.
        for (const char* keys : {"", "p<<^^^^^^^"}) {
            SCOPED_TRACE(::testing::Message() << c.clock << " keys " << keys);
            DialFixture f;
            f.emptyDial(2, 1);
            f.setPoint(1, 1, 200, 200);
            f.setPoint(2, 1, 0, 200);
            f.sun(1, 1, SunClockHour) = c.clock;
            f.keys(drawKeys(keys));
            PlaneDialDrawing d(f.ctx(), 0);
            ASSERT_TRUE(runUntilKeysEnd(d));
            const int px = map.px(-200), py = map.py(200);
            ASSERT_EQ(f.pixel(px, py), 15);
            // Radius: window width / 200 = 10 units, 3.2 pixels.
            EXPECT_EQ(f.pixel(px, py + 3) == 15 && f.pixel(px, py - 3) == 15, c.circle);
            // The numeral at the last joined point, slot 2: its first dot 7 rows up.
            const int nx = map.px(0);
            const bool numeral = keys[0] ? c.perspectiveNumeral : c.planNumeral;
            EXPECT_EQ(f.pixel(nx, py - 7) == 15, numeral);
        }
    }
}

TEST(PlotRoman, WrapsIntoOneToTwentyFourAndDrawsNothingBeyond) {
    // Each hour draws exactly what the hour it stands for draws.
    struct Case {
        int hour;
        int drawnAs;  // 0: nothing
    };
    auto picture = [](int h) {
        DialFixture f;
        f.emptyDial(1, 1);
        ProbeDrawing d(f.ctx(), 0);
        f.m.platform.setScreenMode(ScreenMode::Vga640x480);
        d.PlotRoman(h, 100, 100);
        return f.screen().pixels();
    };
    const std::vector<uint8_t> blank(640 * 480, 0);
    for (const Case& c : {Case{1, 1}, Case{24, 24}, Case{0, 24}, Case{-5, 19}, Case{25, 1}, Case{48, 24}, Case{49, 0},
                          Case{-24, 0}, Case{-30, 0}, Case{1000, 0}}) {
        SCOPED_TRACE(c.hour);
        if (c.drawnAs == 0)
            EXPECT_EQ(picture(c.hour), blank);
        else
            EXPECT_EQ(picture(c.hour), picture(c.drawnAs));
    }
    // IV: the I five dots down from 7 rows above the point, the V from 3 columns on.
    DialFixture f;
    f.emptyDial(1, 1);
    ProbeDrawing d(f.ctx(), 0);
    f.m.platform.setScreenMode(ScreenMode::Vga640x480);
    d.PlotRoman(4, 100, 100);
    for (int r = 93; r <= 97; ++r) EXPECT_EQ(f.pixel(100, r), 15) << r;
    EXPECT_EQ(f.pixel(100, 98), 0);
    EXPECT_EQ(f.pixel(103, 93), 15);
    EXPECT_EQ(f.pixel(105, 97), 15);  // the V's point
    EXPECT_EQ(f.pixel(107, 93), 15);
    EXPECT_EQ(f.pixel(101, 93), 0);
}

// --- key loops ------------------------------------------------------------------------

TEST(KeyLoops, EscDrawsTheDayLinesFirstThenLeaves) {
    struct Case {
        bool dayLinesAsked;
        const char* keys;
        bool left;      // back on the text screen
        bool dayLines;  // day-line pixels on the screen at the end
    };
    for (const Case& c :
         {Case{false, "!", true, false}, Case{true, "!", false, true}, Case{true, "!!", true, false},
          Case{true, "!z", false, false},  // a redraw takes them away
          Case{true, "!zx", false, false}, Case{true, "!z!", false, true}, Case{true, "p!", true, false},
          Case{false, "p!", true, false}, Case{true, "pp!", false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.dayLinesAsked << " " << c.keys);
        auto setUp = [&](DialFixture& f) {
            f.computeDial(PlaneDialAnswers{});
            f.dayLines = c.dayLinesAsked;
            f.keys(drawKeys(c.keys));
        };
        forEachDrawing(setUp, [&](DialFixture& f, PlaneDialDrawing&, bool keysEnded) {
            EXPECT_EQ(keysEnded, !c.left);
            EXPECT_EQ(f.m.platform.screenMode() == ScreenMode::Text, c.left);
            if (c.left) return;
            int dayPixels = 0;
            for (uint8_t px : f.screen().pixels()) dayPixels += px == 10;
            EXPECT_EQ(dayPixels > 100, c.dayLines) << dayPixels;
        });
    }
}

// --- hard copy ------------------------------------------------------------------------

TEST(HardCopy, PrintsTheScreenThenRedrawsTheLegend) {
    struct Case {
        int video, printer;
        std::string start;
    };
    for (const Case& c : {Case{2, 1,
                               "\x1b"
                               "3\x12\r\n"},
                          Case{1, 1,
                               "\x1b"
                               "3\x18\r\n"},
                          Case{2, 2, "\x1b*t100R"}}) {
        SCOPED_TRACE(c.video * 10 + c.printer);
        auto setUp = [&](DialFixture& f) {
            f.videoCard = c.video;
            f.printerKind = static_cast<int16_t>(c.printer);
            f.computeDial(PlaneDialAnswers{});
            f.keys(drawKeys("h"));
        };
        forEachDrawing(setUp, [&](DialFixture& f, PlaneDialDrawing&, bool keysEnded) {
            ASSERT_TRUE(keysEnded);
            const auto jobs = f.m.printerJobs();
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_EQ(jobs[0].substr(0, c.start.size()), c.start);
            EXPECT_EQ(f.textAt(c.video == 1 ? 25 : 30, 2, 9), "KEYS   : ");
        });
    }
}

TEST(HardCopy, NoPrinterStaysUntilTheNextKey) {
    struct Case {
        const char* keys;
        const char* note;
    };
    for (int video : {2, 1}) {
        for (const Case& c : {Case{"H", "no printer"}, Case{"Hs", "          "}}) {
            SCOPED_TRACE(::testing::Message() << "video " << video << " keys " << c.keys);
            auto setUp = [&](DialFixture& f) {
                f.videoCard = video;
                f.m.frontend.printerOn = false;
                f.computeDial(PlaneDialAnswers{});
                f.keys(drawKeys(c.keys));
            };
            forEachDrawing(setUp, [&](DialFixture& f, PlaneDialDrawing&, bool keysEnded) {
                ASSERT_TRUE(keysEnded);
                const int row = video == 1 ? 24 : 29;
                EXPECT_TRUE(f.m.printerJobs().empty());
                EXPECT_EQ(f.textAt(row, 20, 10), c.note);
                EXPECT_EQ(f.textAt(row, 2, 13), "1 cm = 122.8 ");
                EXPECT_EQ(f.textAt(video == 1 ? 25 : 30, 2, 9), "KEYS   : ");
            });
        }
    }
}

TEST(HardCopy, TitleTakesTheLegendRowWhileTheCopyIsPending) {
    // The copy reads the screen as redrawn for it: the title's pixels are in
    // the printed bands of the legend row.  Compare with a copy of a screen
    // showing the legend.
    auto job = [] {
        DialFixture f;
        f.printerKind = 2;
        f.emptyDial(12, 13);
        f.record[PD_Beta] = 0;  // the meridian runs across, not down through the legend
        f.keys(drawKeys("h"));
        PlaneDialDrawing d(f.ctx(), 0);
        runUntilKeysEnd(d);
        auto jobs = f.m.printerJobs();
        return jobs.empty() ? std::string() : jobs[0];
    };
    const std::string j = job();
    ASSERT_FALSE(j.empty());
    // Laser rows: ESC *b90W, 10 margin bytes, 80 picture bytes; rows 464..479
    // hold the legend row.  The title "PLANE SUNDIAL" fills columns 2..14
    // (bytes 1..13) and nothing after it; the legend would go on to column 78.
    const std::string head = "\x1b*b90W";
    std::vector<std::string> rows;
    for (size_t at = j.find(head); at != std::string::npos; at = j.find(head, at + 1))
        rows.push_back(j.substr(at + head.size() + 10, 80));
    ASSERT_EQ(rows.size(), 480u);
    bool titleLeft = false, rightBlank = true;
    for (int r = 465; r < 479; ++r) {
        for (int b = 1; b <= 13; ++b) titleLeft |= rows[static_cast<size_t>(r)][static_cast<size_t>(b)] != 0;
        // Up to the frame's last column.
        for (int b = 15; b < 79; ++b) rightBlank &= rows[static_cast<size_t>(r)][static_cast<size_t>(b)] == 0;
    }
    EXPECT_TRUE(titleLeft);
    EXPECT_TRUE(rightBlank);
}

}  // namespace
}  // namespace sundial
