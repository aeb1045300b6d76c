// SOLOWIRE from its menu: the dialogue's stated cases, the values' day
// limits, the listings of the computed dial and its files.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "../design/machine.h"
#include "design_file.h"
#include "flatdial.h"
#include "format.h"
#include "solo_dialog.h"
#include "solowire.h"

namespace sundial {
namespace {
using namespace testing;

// NEW Values with the defaults but the last day (MMDD) and interval given.
KeyScript valuesUntil(const std::string& lastDay, const std::string& interval = "") {
    KeyScript k("2");
    for (int i = 0; i < 7; ++i) k.enter();
    k.type(lastDay).enter().type(interval).enter();
    for (int i = 0; i < 3; ++i) k.enter();
    return k.pause();
}

// After values: NEW Calculation on the horizontal plane with rectangular
// results, up to the choice of the curves; the points as typed.
KeyScript toCurves(KeyScript k, std::string_view points = "\r\r\r\r\r\r") { return k.type(" 6\r\r").type(points); }

// A whole dialogue: the curve keys (type, parameters, sizes, law and its
// questions), up to the calculation's key wait.
KeyScript dial(KeyScript k, std::string_view curveKeys, std::string_view points = "\r\r\r\r\r\r") {
    return toCurves(std::move(k), points).type(curveKeys).pause();
}

// The default dial: concentric circles, law 1 from the first day.
KeyScript defaultDial() { return dial(defaultValues(), "\r\r\r\r\r"); }
// The same, back at the menu.
KeyScript defaultDialDone() { return defaultDial().type(" "); }

TEST(SoloWireDialogue, NearlyHorizontalPlanesAskNoAzimuth) {
    const struct {
        const char* beta;
        bool azimuth;
    } cases[] = {{"0", false}, {".005", false}, {"-.005", false}, {".01", false}, {".02", true}, {"-.02", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beta);
        DesignMachine m;
        m.run(solowire_main, defaultValues().type(" 6").type(c.beta).enter());
        EXPECT_ROW(m, 23, 3, c.azimuth ? "Plane's Azimuth  ALFA" : "Coordinates : 0 = Rectangular");
    }
    DesignMachine zero;
    zero.run(solowire_main, defaultValues().type(" 60").enter());
    EXPECT_ROW(zero, 8, 3, "Plane's Inclinat. BETA                                 0.00  Deg");
    // The note says how the computation lays out a horizontal plane.
    EXPECT_ROW(zero, 4, 2, std::string(kHorizontalPlaneNote));
}

TEST(SoloWireDialogue, SlopeOfNinetyTypedOrKeptNamesTheSizesX0) {
    const KeyScript typed = toCurves(defaultValues()).type("190\r");
    DesignMachine m;
    m.run(solowire_main, typed);
    EXPECT_ROW(m, 20, 3, "X0-Min         (ENT = 30 )");
    // The same dialogue again with the slope kept: ENTER behaves like 90.
    DesignMachine kept;
    const KeyScript first = dial(defaultValues(), "190\r\r\r\r\r").type(" ");
    kept.run(solowire_main, toCurves(first).type("1"));
    EXPECT_ROW(kept, 20, 3, "Slope  in ° (ENT = 90.00)");
    DesignMachine keptSizes;
    keptSizes.run(solowire_main, toCurves(first).type("1\r\r"));
    EXPECT_ROW(keptSizes, 20, 3, "X0-Max         (ENT = 100 )");
}

TEST(SoloWireDialogue, ShiftedEllipsesAfterEllipsesOfferTheirDefaults) {
    const KeyScript ellipses = dial(defaultValues(), "3\r\r\r\r\r").type(" ");
    DesignMachine ratio;
    ratio.run(solowire_main, toCurves(ellipses).type("6\r"));
    EXPECT_ROW(ratio, 20, 3, "Axis Ratio: Axis // X ÷ Axis // Y   (ENT = 100 )");
    DesignMachine length;
    length.run(solowire_main, toCurves(ellipses).type("6\r\r"));
    EXPECT_ROW(length, 20, 3, "Axis // X  Length   (ENT = 20 )");
}

TEST(SoloWireDialogue, MaxBelowMinStartsTheCurvesAgain) {
    const struct {
        const char* sizes;
        const char* row19;
        bool beep;
    } cases[] = {{"30\r29.9\r", "Daily Curves :", true}, {"30\r30\r", "Radius       proporzionale a :", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizes);
        DesignMachine m;
        m.run(solowire_main, toCurves(defaultValues()).type("2").type(c.sizes));
        EXPECT_ROW(m, 19, 3, c.row19);
        const size_t beeps = m.frontend.tones.size();
        DesignMachine before;
        before.run(solowire_main, toCurves(defaultValues()).type("2").type(c.sizes).backspace());
        EXPECT_EQ(beeps, before.frontend.tones.size());
    }
}

TEST(SoloWireDialogue, EndsALawCannotTakeAreImpossible) {
    // Parallel lines take sizes of any sign; the slope is kept.
    const struct {
        const char* what;
        const char* sizes;  // Min, Max, law
        bool refused;
    } cases[] = {
        {"law 5, Min 0", "0\r10\r5", true},
        {"law 5, Min below 0", "-5\r10\r5", true},
        {"law 6, ends of two signs", "-10\r10\r6", true},
        {"law 6, Min 0", "0\r10\r6", true},
        {"law 6, Max equal to Min", "10\r10\r6", false},
        {"law 6, both below 0", "-20\r-10\r6", false},
        {"law 5, both above 0", "5\r10\r5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        m.run(solowire_main, toCurves(defaultValues()).type("1\r").type(c.sizes));
        if (c.refused) {
            EXPECT_ROW(m, 23, 3, "IMPOSSIBLE - Distances < 0");
            DesignMachine again;
            again.run(solowire_main, toCurves(defaultValues()).type("1\r").type(c.sizes).type(" "));
            EXPECT_ROW(again, 19, 3, "Daily Curves :");
        } else {
            EXPECT_ROW(m, 22, 3, "Function's type : 1 or 2");
        }
    }
}

TEST(SoloWireDialogue, EscapeGoesWhereItsStepSays) {
    const struct {
        const char* where;
        KeyScript keys;
        int row;
        const char* text;
    } cases[] = {
        {"inclination", defaultValues().type(" 6").esc(), 23, "Select "},
        {"points", toCurves(defaultValues(), "\r\r").esc(), 23, "Select "},
        {"curve type", toCurves(defaultValues()).esc(), 23, "Select "},
        {"parameters", toCurves(defaultValues()).type("3").esc(), 19, "Daily Curves :"},
        {"sizes", toCurves(defaultValues()).type("2\r").esc(), 19, "Daily Curves :"},
        {"size law", toCurves(defaultValues()).type("2\r\r").esc(), 19, "Daily Curves :"},
        {"reference day", toCurves(defaultValues()).type("2\r\r1").esc(), 19, "Radius       proporzionale a :"},
        {"function type", toCurves(defaultValues()).type("2\r\r4").esc(), 19, "Radius       proporzionale a :"},
        {"end choice", toCurves(defaultValues()).type("2\r\r2").esc(), 19, "Radius       proporzionale a :"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        DesignMachine m;
        m.run(solowire_main, c.keys);
        EXPECT_ROW(m, c.row, 3, c.text);
    }
}

TEST(SoloWireDialogue, EqualPointsAreAskedAgain) {
    DesignMachine m;
    m.run(solowire_main, toCurves(defaultValues(), "\r\r\r\r\r0\r"));
    EXPECT_ROW(m, 23, 3, "The Straight Line is NOT defined - Press a key - REPEAT Input");
    DesignMachine again;
    again.run(solowire_main, toCurves(defaultValues(), "\r\r\r\r\r0\r "));
    EXPECT_ROW(again, 22, 3, "P'-1 : Coordinates");
    EXPECT_ROW(again, 22, 42, "X'-1  (ENT = 0 ) ");
}

TEST(SoloWireDialogue, SizesTypedForAtMost24Days) {
    // 24 days (January 1 to 24) are asked; 25 are refused.
    DesignMachine asked;
    asked.run(solowire_main, toCurves(valuesUntil("124", "1")).type("2\r\r9"));
    EXPECT_ROW(asked, 22, 3, "Radius        ( 999 for Previous Values)");
    EXPECT_ROW(asked, 23, 3, "Day :  1/ 1   : (ENT =     0 ) ");
    DesignMachine refused;
    refused.run(solowire_main, toCurves(valuesUntil("125", "1")).type("2\r\r9"));
    EXPECT_ROW(refused, 22, 3, "Too many Days :  25");
    EXPECT_ROW(refused, 23, 3, "Maximum Num. of days : 24");

    // 999 at the second day is a size like any other; 999 at the first
    // shows the sizes as they are.
    KeyScript sizes = toCurves(valuesUntil("108", "1")).type("2\r\r9").type("10\r999\r");
    for (int i = 3; i <= 8; ++i) sizes.type(std::to_string(10 * i)).enter();
    DesignMachine listed;
    listed.run(solowire_main, KeyScript(sizes).pause().type(" 805"));
    EXPECT_TRUE(listed.screenHas(" 1)   10  2)  999  3)   30")) << listed.screen();
    DesignMachine shown;
    shown.run(solowire_main, KeyScript(sizes).pause().type(" 6\r\r\r\r\r\r\r\r\r\r\r9999\r"));
    EXPECT_ROW(shown, 20, 3, " 1)   10  2)  999  3)   30");
    EXPECT_ROW(shown, 23, 3, "Press a Key (ESC = to go back ) ");
}

TEST(SoloWireDialogue, LawOneStartsOnTheFirstRequestedDayWhenKept) {
    DesignMachine m;
    m.run(solowire_main, defaultDial());
    EXPECT_ROW(m, 17, 43, "Day for    Radius-Min    1 /  1");
    EXPECT_ROW(m, 19, 3, "Sundial Center         0.00        0.00        0.00");
    DesignMachine may;
    may.run(solowire_main, dial(valuesUntil("1231", "30"), "2\r\r1515\r"));
    EXPECT_ROW(may, 17, 3, "Radius       prop. to: Days");
    EXPECT_ROW(may, 17, 43, "Day for    Radius-Min   15 /  5");
}

TEST(SoloWireListing, DataSheetCases) {
    const struct {
        const char* what;
        KeyScript keys;
        std::vector<const char*> has, hasNot;
    } cases[] = {
        {"default dial, BETA typed as 0",
         defaultDialDone(),
         {"\nInclination's Plane         0.00°       Azimuth          0.00°\n",
          "\nCrossing Point with Plane : xC =     0.00  yC =     0.00  zC =     0.00\n",
          "\nDaily Lines  : Concentric Circles    Distaces ≈ Days\n",
          "\nRadius-Min   =    30    Radius-Max   =   100\n",
          "\nRectangular  Coordinates\nCoordinates System   O'x'y' on Sundial's  Plane with\n"},
         {}},
        {"rhombi, a line parallel to the plane",
         dial(defaultValues(), "7\r\r\r\r", "\r\r10\r10\r\r10\r").type(" "),
         {"\nDaily Lines  : Conc. Rhombi          Distaces ≈ Days\n"},
         {"Crossing Point"}},
        {"law 9 with 8 days",
         dial(valuesUntil("108", "1"), "2\r\r9\r\r\r\r\r\r\r\r").type(" "),
         {"Circles    Distaces ≈ Values from Input\n 1)    0  2)    0  3)    0  4)    0  5)    0  6)    0  7)    0  8) "
          "   0\nRadius-Min"},
         {}},
        {"law 9 with 9 days",
         dial(valuesUntil("109", "1"), "2\r\r9\r\r\r\r\r\r\r\r\r").type(" "),
         {"  8)    0\n 9)    0\nRadius-Min"},
         {}},
        {"parallel lines at 90 degrees",
         dial(defaultValues(), "190\r\r\r\r\r").type(" "),
         {"Daily Lines  : Parallel Lines        Slope      90.0°\nDistaces ≈ Days\nX0-Min       =    30    X0-Max      "
          " =   100"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        m.run(solowire_main, KeyScript(c.keys).type("805"));
        for (const char* s : c.has) EXPECT_TRUE(m.screenHas(s)) << s << "\n" << m.screen();
        for (const char* s : c.hasNot) EXPECT_FALSE(m.screenHas(s)) << s;
    }
}

TEST(SoloWireListing, PolarTablesLeaveHoursWithoutAPointBlank) {
    // Polar results about the origin of circles about it: the radius is the
    // day's size; December's early hours have no point, radius or angle.
    DesignMachine m;
    m.run(solowire_main, defaultValues().type(" 6\r1\r0\r\r\r\r\r\r\r\r\r\r\r\r").pause().type(" 803"));
    EXPECT_TRUE(m.screenHas("\nDEC 21  r =                    98.0    98.0    98.0    98.0    98.0    98.0\n"))
        << m.screen();
    EXPECT_TRUE(m.screenHas("\n       ang=                   -37.3   -48.8   -61.4   -75.3   -90.0   255.3\n"))
        << m.screen();
}

TEST(SoloWireListing, ALineParallelToThePlaneHasItsAfternoon) {
    // A horizontal plane, the line from (0, -50, 40) to (10, 50, 40),
    // circles from 50 to 120 by the days.  From 14 h on, 39 hours of the 16
    // listed days have the sun up with the line's shadow across the day's
    // circle (worked out along the sun's rays); each lists its time point,
    // 14 h on every day.
    DesignMachine m;
    const KeyScript keys = dial(defaultValues(), "\r50\r120\r\r\r", "0\r-50\r40\r10\r50\r40\r").type(" 814");
    m.run(solowire_main, KeyScript(keys).pause().type("0"));
    const auto jobs = m.printerJobs();
    ASSERT_FALSE(jobs.empty());
    std::vector<double> heads;
    int afternoon = 0, at14 = 0, days = 0;
    for (const std::string& line : jobLines(jobs.back())) {
        if (line.rfind("Date / Hour", 0) == 0) {
            heads.clear();
            for (size_t at = 11; at + 8 <= line.size(); at += 8) heads.push_back(std::stod(line.substr(at, 8)));
            continue;
        }
        if (line.size() < 12 || line.substr(8, 4) != "x = ") continue;
        days += !heads.empty() && heads[0] == 14;
        for (size_t k = 0; k < heads.size() && 12 + 8 * k < line.size(); ++k) {
            if (heads[k] < 14 || line.substr(12 + 8 * k, 8).find_first_not_of(' ') == std::string::npos) continue;
            ++afternoon;
            at14 += heads[k] == 14;
        }
    }
    EXPECT_EQ(days, 16);
    EXPECT_EQ(at14, 16);
    EXPECT_EQ(afternoon, 39);
}

// The program opened for a test: the sun data computed from the default
// values, then listed.
struct OpenSolo : SoloWire {
    using DesignProgram::NewValues;
    using DesignProgram::StartUp;
    using SoloWire::SoloWire;
};

TEST(SoloWireListing, SunDataInSinglePrecision) {
    DesignMachine m;
    OpenSolo prog(m.platform);
    prog.StartUp();
    KeyScript values;
    for (int i = 0; i < 12; ++i) values.enter();
    m.frontend.feed(values.pause().type(" "));
    prog.NewValues();
    // An azimuth whose product in single precision (17.5449982 degrees)
    // prints otherwise than in double (17.5450001).
    prog.sun.table(1, 1, SunAzimuth) = 0.306217998f;
    m.frontend.feed(KeyScript("14").pause().type("0"));  // on paper, every day, then back
    ASSERT_TRUE(prog.ChooseOutput());
    prog.SunDataListing();
    prog.listing.close();
    const std::vector<std::string> jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const std::string& text = jobs[0];
    EXPECT_EQ(text.substr(0, 70), "MONOFILAR SUNDIAL -   SUNDIAL DESIGN  -  SUN'S DATA " + std::string(18, ' '));
    EXPECT_EQ(text.substr(69, 8), " pag.  1");

    // Every azimuth and altitude as the single-precision product of the
    // table's radians and the factor held as a single.
    const float degPerRad = static_cast<float>(prog.model.DegPerRad);
    std::string expected, inDouble;
    const SunTable& t = prog.sun.table;
    for (int i = 1; i <= prog.dayCount() + 3; ++i)
        for (int h = 1; h <= prog.hourCount(); ++h) {
            const float az = t(i, h, SunAzimuth), alt = t(i, h, SunAltitude);
            expected += Using("####.##    ###.##", {az * degPerRad, alt * degPerRad}) + "\n";
            inDouble += Using("####.##    ###.##", {static_cast<float>(az * prog.model.DegPerRad),
                                                    static_cast<float>(alt * prog.model.DegPerRad)}) +
                        "\n";
        }
    std::string listed;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The hour lines end with the azimuth and the altitude.
        const size_t n = line.size();
        if (n >= 17 && line[n - 3] == '.' && line[n - 13] == '.') listed += line.substr(n - 17) + "\n";
    }
    EXPECT_EQ(listed, expected);
    EXPECT_NE(listed, inDouble);
    EXPECT_EQ(listed.substr(0, 7), "  17.54");
}

TEST(SoloWireValues, FiftyDaysAndNoMore) {
    DesignMachine fifty;
    fifty.run(solowire_main, valuesUntil("219", "1"));
    EXPECT_ROW(fifty, 11, 3, "Interval      1   d                  Num. of Days  =  50");
    EXPECT_ROW(fifty, 23, 3, "Press a Key");
    KeyScript tooMany("2");
    for (int i = 0; i < 7; ++i) tooMany.enter();
    DesignMachine more;
    more.run(solowire_main, tooMany.type("220\r1\r"));
    EXPECT_ROW(more, 23, 3, "TOO LITTLE - Press a Key");
    // Any day part of the first day is taken.
    KeyScript k("2");
    for (int i = 0; i < 6; ++i) k.enter();
    DesignMachine first;
    first.run(solowire_main, k.type("230").enter());
    EXPECT_ROW(first, 9, 3, "First         2   30");
}

TEST(SoloWireFiles, SharedSunDataOfMoreThanFiftyDaysIsRefused) {
    DesignMachine flat;
    flat.run(flatdial_main, valuesUntil("316", "1").type(" 3").type("days75").enter().type(" "));
    DesignMachine m;
    m.folder.write("azimdays75.gnm", flat.folder.read("azimdays75.gnm"));
    m.run(solowire_main, KeyScript("10").type("1").enter());
    EXPECT_ROW(m, 23, 3, "azimdays75.gnm holds 75 days, here at most 50 - not loaded - Press a Key");

    DesignMachine solo;
    solo.run(solowire_main, valuesUntil("219", "1").type(" 3").type("days50").enter().type(" "));
    DesignMachine back;
    back.folder.write("azimdays50.gnm", solo.folder.read("azimdays50.gnm"));
    back.run(flatdial_main, KeyScript("10").type("1").enter());
    EXPECT_ROW(back, 23, 3, "Loaded azimdays50.gnm - Press a Key");
}

TEST(SoloWireFiles, SunDataOfAnyDayPartLoadsAgain) {
    // A first day of December 40 and a last of month 13, day 90: SOLOWIRE's
    // values dialogue takes them, so its file loads again there; FLATDIAL,
    // whose dialogue would not, refuses the file whole.
    KeyScript k("2");
    for (int i = 0; i < 6; ++i) k.enter();
    k.type("1240\r1390\r30\r\r\r\r").pause().type(" 3").type("odd").enter().type(" ");
    DesignMachine saved;
    saved.run(solowire_main, k);
    ASSERT_TRUE(saved.folder.exists("azimodd.gnm"));
    const struct {
        ProgramEntry entry;
        const char* answer;
    } cases[] = {{solowire_main, "Loaded azimodd.gnm - Press a Key"},
                 {flatdial_main, "azimodd.gnm is damaged or of another version - Press a Key"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        DesignMachine m;
        m.folder.write("azimodd.gnm", saved.folder.read("azimodd.gnm"));
        m.run(c.entry, KeyScript("10").type("1").enter());
        EXPECT_ROW(m, 23, 3, c.answer);
    }
}

// Slopes and ratios share the curve's first parameter: a value carried over
// by ENTER from a curve of the other kind is offered only where it is a
// value of the new curve (a slope within -90..90, a ratio above 0); else the
// start value (1: a ratio of 1, a slope of 57.30 degrees).
TEST(SoloWireDialogue, AFirstParameterOfTheOtherKindGivesWayToTheStartValue) {
    const struct {
        const char* before;  // the first dial's curve keys, up to its key wait
        const char* type;    // the next curve type
        const char* offered;
    } cases[] = {
        {"32\r\r\r\r\r", "6", "(ENT = 57.30)"},    // ratio 2 is 114.59 degrees
        {"1-30\r\r\r\r\r", "4", "(ENT =  1.00)"},  // slope -30 is a ratio of -0.52
        {"10\r\r\r\r\r", "3", "(ENT =  1.00)"},    // slope 0 is a ratio of 0
        {"31.5\r\r\r\r\r", "5", "(ENT = 85.94)"},  // ratio 1.5 is a slope of 85.94 degrees
        {"140\r\r\r\r\r", "6", "(ENT = 40.00)"},   // a slope to a slope
        {"1-45\r\r\r\r\r", "1", "(ENT =-45.00)"},  // the type kept keeps its value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        DesignMachine m;
        m.run(solowire_main, toCurves(toCurves(defaultValues()).type(c.before).pause().type(" ")).type(c.type));
        EXPECT_TRUE(m.screenHas(c.offered)) << m.row(20);
    }
}

TEST(SoloWireFiles, DialAnswersTheDialogueWouldNotTakeAreRefused) {
    DesignMachine saved;
    saved.run(solowire_main, KeyScript(defaultDial()).type(" 7dial\r "));
    const std::optional<std::string> payload =
        decodeDesignFile(saved.folder.read("gnmimdial.gnm"), "SOLOWIRE", "SUNDIAL", kDialFileVersion);
    ASSERT_TRUE(payload);
    RecordReader parts(*payload);
    parts.getBytes();
    const std::string dialPart = parts.getBytes();
    const struct {
        const char* what;
        void (*damage)(MonofilarAnswers&);
    } cases[] = {
        {"ellipses of axis ratio 0", [](MonofilarAnswers& a) { a.curve.type = 3, a.curve.first = 0; }},
        {"hyperbolas of ratio 1e30", [](MonofilarAnswers& a) { a.curve.type = 8, a.curve.first = 1e30f; }},
        {"parallel lines sloping 120 degrees", [](MonofilarAnswers& a) { a.curve.type = 1, a.curve.first = 2.1f; }},
        {"shifted circles of radius 0", [](MonofilarAnswers& a) { a.curve.type = 5, a.curve.second = 0; }},
        {"law 10", [](MonofilarAnswers& a) { a.curve.law = 10; }},
        {"law 5 from 0", [](MonofilarAnswers& a) { a.curve.law = 5, a.sizes.min = 0; }},
        {"Max below Min", [](MonofilarAnswers& a) { a.sizes.max = 10; }},
        {"equal points", [](MonofilarAnswers& a) { a.p2 = a.p1; }},
        {"inclination 91", [](MonofilarAnswers& a) { a.beta = 91; }},
        {"a point not a number", [](MonofilarAnswers& a) { a.p1.x = std::nanf(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessMachine h;
        SoloWire source(h.platform);
        ASSERT_TRUE(source.loadDialPayload(dialPart));
        c.damage(source.dial.answers);
        SoloWire target(h.platform);
        EXPECT_FALSE(target.loadDialPayload(source.dialPayload()));
        EXPECT_EQ(target.answers, MonofilarAnswers{}) << "nothing changed";
    }
}

TEST(SoloWireFiles, DialSavedAndLoadedListsAsComputed) {
    // Shifted circles on a declining wall, polar about C, law 8.
    KeyScript k = defaultValues().type(" 6").type("70\r25\r1\r1\r").type("5\r-5\r0\r-10\r0\r80\r");
    k.type("510\r50\r-20\r40\r82").pause().type(" ");
    DesignMachine m;
    m.run(solowire_main, KeyScript(k).type("7dial\r "));
    ASSERT_TRUE(m.folder.exists("gnmimdial.gnm"));
    DesignMachine sheet;
    sheet.run(solowire_main, KeyScript(k).type("805"));
    DesignMachine loaded;
    loaded.folder.write("gnmimdial.gnm", m.folder.read("gnmimdial.gnm"));
    loaded.run(solowire_main, KeyScript("50").type("1").enter().type(" 805"));
    EXPECT_EQ(loaded.screen(), sheet.screen());
    EXPECT_TRUE(sheet.screenHas("Daily Lines  : Shifted    Circles\n")) << sheet.screen();
    EXPECT_TRUE(sheet.screenHas(
        "shifted   10.00°  Radius =    50\nDistaces ≈ δ²\nC Dist.-Min  =   -20    C Dist.-Max  =    40"))
        << sheet.screen();
    EXPECT_TRUE(sheet.screenHas("\nPolar  Coordinates\n: Center in the Sundial's Center\n")) << sheet.screen();
    // A flipped byte in the tables is refused whole.
    std::string damaged = m.folder.read("gnmimdial.gnm");
    damaged[damaged.size() - 100] ^= 0x40;
    DesignMachine refused;
    refused.folder.write("gnmimdial.gnm", damaged);
    refused.run(solowire_main, KeyScript("50").type("1").enter());
    EXPECT_ROW(refused, 23, 3, "gnmimdial.gnm is damaged or of another version - Press a Key");
}

}  // namespace
}  // namespace sundial
