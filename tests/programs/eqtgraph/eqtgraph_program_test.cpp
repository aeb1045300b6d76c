// EQTGRAPH from its menu: the colours of its entries, the keys the menu
// takes in each state, NEW Calculation with
// its rows, and the size dialogue of each graph type with the sizes it
// commits to the graph record.
#include <gtest/gtest.h>

#include <cmath>

#include "eqt_machine.h"

namespace sundial {
namespace {
using namespace testing;

// --- the menu --------------------------------------------------------------------

// The whole screens of the menu and of NEW Calculation are among the design
// programs' goldens (tests/programs/design/design_programs.cpp).
TEST(EqtMenu, ColoursOfTheEntries) {
    // An empty script leaves the menu as start-up draws it, with the ENTER mark on row 4, the
    // first entry.
    EqtMachine start;
    start.run(KeyScript());
    // The labels in FrameKey, the ENTER mark with them, the texts in Text
    // and the type's name in Highlight (palette.std: 14, 15, 3).
    EXPECT_EQ(start.platform.text().at(4, 24).fg, 14);
    EXPECT_EQ(start.platform.text().at(4, 28).fg, 14);
    EXPECT_EQ(start.platform.text().at(4, 40).fg, 15);
    EqtMachine typed;
    // graphType(n) presses F2 n times, so 2 selects the lemniscate; the second check looks at one
    // cell of the type's part of row 15.
    typed.run(graphType(2));
    EXPECT_ROW(typed, 15, 22, " F2 - Type of Graph :       LEMNISCATA ");
    EXPECT_EQ(typed.platform.text().at(15, 47).fg, 3);
}

// Where the keys lead in each state: the state after them.
struct GateCase {
    // Labels the case for SCOPED_TRACE; each case runs its keys on a fresh machine from start-up.
    const char* what;
    KeyScript keys;
    const char* promptRow23;  // row 23 from column 3 afterwards
    int markRow;              // the row of the ENTER mark once back at the menu, 0 when not there
};

TEST(EqtMenu, KeysFollowWhatIsComputedAndChosen) {
    // An empty promptRow23 skips the row-23 check and markRow 0 skips the mark check. Row 4 marks
    // entry 1 and row 6 entry 2. The case where 2 takes the cartesian graph leaves row 23
    // unchecked because the size dialogue is then showing.
    const std::vector<GateCase> cases = {
        {"2, 3 and 4 refused after start-up", KeyScript("234X"), "Select ", 4},
        {"ENTER opens NEW Calculation", KeyScript().enter(), "User's name   (ENT = Tester) ", 0},
        {"after a calculation ENTER is still 1", KeyScript(calculation()).enter(), "User's name   (ENT = Tester) ", 0},
        {"after a calculation 3 and 4 wait for the sizes", KeyScript(calculation()).type("34"), "Select ", 4},
        {"2 takes the cartesian graph when none was chosen", KeyScript(calculation()).type("2"), "", 0},
        {"after F2 ENTER is 2", KeyScript(calculation()).ext(scan::F2), "Select ", 6},
        {"F2 clears the sizes", KeyScript(sizedGraph(1)).ext(scan::F2).type("34"), "Select ", 6},
        {"with the sizes 3 asks for the output", KeyScript(sizedGraph(1)).type("3"), "Display/ Printer    0/1  ", 0},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EqtMachine m;
        m.run(c.keys);
        // The first character decides the skip, so "" checks nothing while any other text must
        // match from column 3.
        if (*c.promptRow23) {
            EXPECT_ROW(m, 23, 3, std::string(c.promptRow23));
        }
        if (c.markRow) {
            // Only rows 4 and 6 occur, giving "  1" and "  2"; any other row would also expect "
            // 2".
            EXPECT_ROW(m, c.markRow, 22, std::string(c.markRow == 4 ? "  1" : "  2") + " - <ENTER> - ");
        }
    }
    // 2 with no type chosen: the cartesian size dialogue, and the type kept.
    EqtMachine m;
    // With no type chosen, 2 opens the cartesian dialogue and graphType reads Cartesian, yet
    // GraphTypeChosen stays false, so the choice itself is not recorded.
    EqtGraph& g = m.run(KeyScript(calculation()).type("2"));
    EXPECT_EQ(g.graphType, GraphType::Cartesian);
    EXPECT_ROW(m, 1, 1, " TIME EQUATION  -  XY GRAPH - ");
    EXPECT_ROW(m, 21, 3, "Will you give :  0) Drawing's Width");
    EXPECT_FALSE(g.GraphTypeChosen);
}

TEST(EqtMenu, F2TurnsTheTypeAndClearsTheSizes) {
    const struct {
        int presses;
        GraphType type;
        const char* title;
    } cases[] = {
        {1, GraphType::Cartesian, " TIME EQUATION  -  XY GRAPH - "},
        {2, GraphType::Lemniscate, " TIME EQUATION  -  LEMNISCATA - "},
        {3, GraphType::Polar, " TIME EQUATION  -  POLAR GRAPH - "},
        {4, GraphType::Cartesian, " TIME EQUATION  -  XY GRAPH - "},
    };
    // F2 cycles through the three types: the fourth press wraps to Cartesian again. The record
    // stores the type's enum value as a float.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        EqtMachine fresh;
        EqtGraph& f = fresh.run(graphType(c.presses));
        EXPECT_EQ(f.graphType, c.type);
        EXPECT_TRUE(f.GraphTypeChosen);
        EXPECT_EQ(f.record[GR_GraphType], static_cast<float>(static_cast<int>(c.type)));
        EXPECT_ROW(fresh, 1, 1, std::string(c.title));
        // Each press clears the sizes: 3 and 4 wait for them again.
        KeyScript k = sizedGraph(1);
        for (int i = 0; i < c.presses; ++i) k.ext(scan::F2);
        EqtMachine sized;
        EqtGraph& s = sized.run(KeyScript(k).type("34"));
        EXPECT_FALSE(s.GraphSizesSet);
        EXPECT_ROW(sized, 23, 3, "Select ");
    }
}

TEST(EqtMenu, SoundUnlessTheSwitchIsExactlyNO) {
    const struct {
        const char* sw;
        bool beeps;
    } cases[] = {{"SI", true}, {"no", true}, {"Si", true}, {"NO", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sw);
        // The sound switch is the eighth line of the setup text, after seven other CR LF lines.
        // Only the exact upper-case "NO" silences the program: "no", "Si" and "SI" all beep.
        const std::string setup =
            std::string("Test Place\r\n 45 \r\n 0 \r\nTester\r\n 0 \r\n 2 \r\n 1 \r\n") + c.sw + "\r\n";
        EqtMachine m(setup.c_str());
        m.run(calculation());
        EXPECT_EQ(m.frontend.tones.empty(), !c.beeps);
    }
}

// Key 0 ends EQTGRAPH, and the machine's started field names the program launched next.
TEST(EqtMenu, EndStartsTheLauncher) {
    DesignMachine m;
    EXPECT_EQ(m.run(eqtgraph_main, KeyScript("0")).started, "DIALMENU");
}

TEST(EqtMenu, ChangeOfPlaceForTheRestOfTheRun) {
    EqtMachine m;
    // F3 asks the place name, two coordinates and the time zone in turn; the pause lets the last
    // screen settle before the final ENTER returns to the menu. The new place then shows on the F3
    // entry.
    EqtGraph& g = m.run(KeyScript()
                            .ext(scan::F3)
                            .type("Roma")
                            .enter()
                            .type("41.54")
                            .enter()
                            .type("-12.29")
                            .enter()
                            .type("-1")
                            .enter()
                            .pause()
                            .enter());
    EXPECT_EQ(g.settings.PlaceName, "Roma");
    EXPECT_EQ(g.settings.TimeZoneHours, -1);
    EXPECT_ROW(m, 17, 22, " F3 - Change Place:  Roma");
}

// --- NEW Calculation ---------------------------------------------------------------

struct RowsCase {
    // The three typed strings, "" meaning ENTER on the default. firstDay and lastDay are the
    // record's day numbers, rows is dayCount, marks is marks.count, and echo is row 11 from column
    // 3.
    const char* what;
    const char* first;
    const char* last;
    const char* interval;
    float firstDay, lastDay;
    int rows;
    int marks;
    const char* echo;  // row 11
};

TEST(EqtCalculation, RowsOfTheRange) {
    // Rows = (last − first)/interval + 1, rounded down. Defaults: 364/7 → 52 + 1 = 53. "1331",
    // month 13, reads as next January 31: 365 + 31 = 396. December 1 is day 335, and 61/7 → 8 + 1
    // = 9. Interval 0 is taken as 1, and 364/365 → 0 + 1 = 1.
    const RowsCase cases[] = {
        {"the defaults", "", "", "", 1, 365, 53, 36, "Interval      7   d                  Num. of Days  =  53 "},
        {"every day", "", "", "1", 1, 365, 365, 36, "Interval      1   d                  Num. of Days  = 365 "},
        {"into January of the next year", "", "1331", "1", 1, 396, 396, 36,
         "Interval      1   d                  Num. of Days  = 396 "},
        {"December into January", "1201", "131", "", 335, 396, 9, 3,
         "Interval      7   d                  Num. of Days  =   9 "},
        {"interval 0 is 1", "", "110", "0", 1, 10, 10, 1, "Interval      1   d                  Num. of Days  =  10 "},
        // The template's two places show 365 in full after a "%".
        {"one interval over the year", "", "", "365", 1, 365, 1, 36,
         "Interval     %365   d                  Num. of Days  =   1 "},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        EqtMachine m;
        EqtGraph& g = m.run(calculationTyped(c.first, c.last, c.interval));
        EXPECT_FALSE(g.SunDataPresent) << "not before the last key";
        EXPECT_EQ(g.results.dayCount, c.rows);
        EXPECT_EQ(g.record[GR_FirstDay], c.firstDay);
        EXPECT_EQ(g.record[GR_LastDay], c.lastDay);
        EXPECT_EQ(g.record[GR_DayCount], static_cast<float>(c.rows));
        EXPECT_EQ(g.results.marks.count, c.marks);
        // The day table holds one entry past its rows, and that entry is the model's equinox day.
        EXPECT_EQ(g.results.table.day(c.rows + 1), g.model.EquinoxDay);
        EXPECT_ROW(m, 11, 3, std::string(c.echo));
    }
    // December into January: the marks are December's, numbered 12.
    EqtMachine m;
    EqtGraph& g = m.run(calculation("1201", "131"));
    for (int i = 0; i < g.results.marks.count; ++i) EXPECT_EQ(g.results.marks.mark[static_cast<size_t>(i)].month, 12);
}

TEST(EqtCalculation, EscapeGoesBackAStep) {
    EqtMachine last;
    // "1" opens NEW Calculation. ESC at the last-day field goes back to the first-day one.
    last.run(KeyScript("1").enter().enter().enter().esc());
    EXPECT_ROW(last, 23, 3, "First Day   MMDD  (ENT = 101 ) ");
    EqtMachine interval;
    // ESC at the interval question goes to the choice of fixed days in the month instead.
    interval.run(KeyScript("1").enter().enter().enter().enter().esc());
    EXPECT_ROW(interval, 23, 3, "Days in Month  :  1)  1st ║ 2) 1-16 ║ 3) 1-11-21 ║ 4) Start Zod.Signs");
    // ESC at the fixed days: back at the menu with the last calculation
    // whole, its record's days with it.
    EqtMachine fixed;
    // A second calculation from 301 to 430 is abandoned with two ESCs. The first calculation's 53
    // rows and its record's days 1 to 365 must survive.
    EqtGraph& g = fixed.run(
        KeyScript(calculation()).type("1").enter().enter().type("301").enter().type("430").enter().esc().esc());
    EXPECT_ROW(fixed, 23, 3, "Select ");
    EXPECT_EQ(g.results.dayCount, 53);
    EXPECT_EQ(g.record[GR_FirstDay], 1);
    EXPECT_EQ(g.record[GR_LastDay], 365);
    EXPECT_EQ(g.record[GR_DayCount], 53);
}

TEST(EqtCalculation, FixedZodiacDays) {
    EqtMachine m;
    // Choice 4 replaces the interval with 12 fixed days. The table then holds fractional days,
    // such as 79.20575 in its third entry.
    EqtGraph& g = m.run(KeyScript("1").enter().enter().enter().enter().esc().type("4").pause());
    EXPECT_EQ(g.results.dayCount, 12);
    EXPECT_TRUE(g.results.zodiacDays);
    EXPECT_EQ(g.results.table.day(3), 79.20575f);
    EXPECT_ROW(m, 11, 3, "Fixed Days                           Num. of Days  =  12 ");
}

TEST(EqtCalculation, NameAndPlaceForTheRestOfTheRun) {
    EqtMachine m;
    // The single "C" keeps the name "Tester", while "Napoli" replaces the place. Row 3 shows the
    // value from column 11 in colour 15, and row 6's label is in 12.
    EqtGraph& g = m.run(KeyScript("1").type("C").enter().type("Napoli").enter());
    EXPECT_EQ(g.settings.UserName, "Tester") << "a single C is the field's own keep answer";
    EXPECT_EQ(g.settings.PlaceName, "Napoli");
    EXPECT_ROW(m, 3, 3, "Place   Napoli");
    EXPECT_EQ(m.platform.text().at(3, 11).fg, 15);
    EXPECT_ROW(m, 6, 3, "Days in Year ");
    EXPECT_EQ(m.platform.text().at(6, 3).fg, 12);
}

// --- the size dialogue --------------------------------------------------------------

struct SizeCase {
    // keys follows the "2" that opens the dialogue. The eight floats are the record's expected
    // sizes, mode is the stored lemniscate mode, and shown pairs a row with its expected text.
    const char* what;
    int type;
    KeyScript keys;  // after "2"
    float W, H, L30, L1, Ld, Xo, Yb, K;
    int mode;
    std::vector<std::pair<int, const char*>> shown;  // rows from column 3
};

TEST(EqtSizes, StatedCases) {
    // 200·30/365 = 16.44 and 200/span = 6.52 are the defaults. Yb is 16.4 minutes of L1: 16.4·6.52
    // = 106.91, and 16.4·5 = 82. The lemniscate's Ld = 200/(2·Obliquity) = 4.26, Xo 106.91 and Yb
    // 100; mode 2 mirrors Xo to 93.09. Polar: R = 40 + 5·span = 193.4 and Yb = 82 + 40 = 122.
    const float L30 = 200.0f * 30 / 365, L1 = 200.0f / EqtSpan;
    const std::vector<SizeCase> cases = {
        {"cartesian, ENTER everywhere",
         1,
         KeyScript().enter().enter().enter().enter(),
         200,
         200,
         L30,
         L1,
         0,
         0,
         106.91f,
         0,
         0,
         {{10, "Total Length                      =   200.0"},
          {11, "Space between 30 days             =    16.44"},
          {14, "Total Heigth                      =   200.0"},
          {15, "Length Equivalent to 1 minute     =     6.52"},
          {17, "Distance from Horizontal Axis ( x ) to drawing's base =   106.91"}}},
        {"cartesian by its scales",
         1,
         KeyScript("1").type("20").enter().type("1").type("5").enter(),
         20.0f * 365 / 30,
         5 * EqtSpan,
         20,
         5,
         0,
         0,
         16.4f * 5,
         0,
         0,
         {{10, "Total Length                      =   243.3"}}},
        {"lemniscate mode 0, ENTER everywhere",
         2,
         KeyScript().enter().enter().enter().enter().enter(),
         200,
         200,
         L30,
         L1,
         200 / (2 * Obliquity),
         106.91f,
         100,
         0,
         0,
         {{10, "Total Width                       =   200.0"},
          {13, "Vertical Axis proportional to + δ "},
          {17, "Distance from Vertical   Axis  ( y ) to left edge   =   106.91"},
          {19, "Length of  1° in Sun's Declination                  =     4.26"}}},
        {"lemniscate mode 2",
         2,
         KeyScript().enter().enter().type("2").enter(),
         200,
         200,
         L30,
         L1,
         200 / (2 * Obliquity),
         93.09f,
         0,
         93.58f,
         2,
         {{16, "Distance from Horizontal Axis  ( x ) to base        =     0.00"}, {19, ""}}},
        {"polar, the radius",
         3,
         KeyScript().enter().enter().enter(),
         200,
         50,
         L30,
         150 / EqtSpan,
         0,
         0,
         130.18f,
         0,
         0,
         {{11, "Maximum Radius containig the drawing   =   200.0"},
          {12, "Length Equivalent to 1 T.Eq.'s minute  =     4.89"},
          {14, "Radius of the Internal Empty Zone      =    50.0"},
          {15, "Radius of the Circle with T.Eq. = 0    =   130.2"}}},
        {"polar, the minute",
         3,
         KeyScript("1").type("5").enter().type("40").enter(),
         193.4f,
         40,
         L30,
         5,
         0,
         0,
         16.4f * 5 + 40,
         0,
         0,
         {{11, "Maximum Radius containig the drawing   =   193.4"}}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        KeyScript k = calculation();
        append(k, graphType(c.type)).type("2");
        append(k, c.keys);
        EqtMachine m;
        // The closing pause lets the finished dialogue reach "Press a Key" before the screen is
        // read.
        EqtGraph& g = m.run(k.pause());
        ASSERT_TRUE(g.GraphSizesSet);
        EXPECT_ROW(m, 22, 3, "Press a Key");
        for (const auto& [row, text] : c.shown)
            EXPECT_EQ(m.textAt(row, 3, 76).substr(0, std::string(text).size() + 1), std::string(text) + " ") << row;
        const GraphRecord& r = g.record;
        EXPECT_NEAR(r[GR_Width], c.W, 0.01);
        EXPECT_NEAR(r[GR_Height], c.H, 0.01);
        EXPECT_NEAR(r[GR_ThirtyDayLength], c.L30, 0.01);
        EXPECT_NEAR(r[GR_MinuteLength], c.L1, 0.001);
        EXPECT_NEAR(r[GR_DegreeLength], c.Ld, 0.01);
        EXPECT_NEAR(r[GR_XOffset], c.Xo, 0.01);
        EXPECT_NEAR(r[GR_YBase], c.Yb, 0.01);
        EXPECT_NEAR(r[GR_LemniscateK], c.K, 0.01);
        EXPECT_EQ(r[GR_LemniscateMode], static_cast<float>(c.mode));
        EXPECT_EQ(r[GR_GraphType], static_cast<float>(c.type));
        // The ratio is not asked in the dialogue; it is copied from the model.
        EXPECT_EQ(r[GR_LemniscateRatio], g.model.LemniscateRatio);
    }
}

TEST(EqtSizes, FieldsAndRestarts) {
    // One F2 press picks the cartesian type and 2 opens its size dialogue; each case copies this
    // base.
    const KeyScript base = KeyScript(calculation()).ext(scan::F2).type("2");
    // The cartesian height: question on row 22, field on row 23.
    EqtMachine height;
    // After three ENTERs the height question is on row 22, and the typed 1 is echoed at column 69
    // of row 23.
    height.run(KeyScript(base).enter().enter().enter().type("1"));
    EXPECT_ROW(height, 22, 3, "Vertical Size (Height)   (ENT = 200 ) ");
    EXPECT_EQ(height.platform.text().at(23, 69).ch, '1');
    // A size of 0 goes back to the first question.
    EqtMachine zero;
    // A width of 0 is not taken: the dialogue restarts at the horizontal axis question.
    zero.run(KeyScript(base).enter().type("0").enter());
    EXPECT_ROW(zero, 20, 3, "Horizontal Axis ");
    EXPECT_ROW(zero, 22, 3, "                 1) Length of the space between 30 days (ENT = 0 ) ");
    // A wrong key at the first choice asks it again; ESC leaves.
    EqtMachine wrong;
    wrong.run(KeyScript(base).type("7"));
    EXPECT_ROW(wrong, 21, 3, "Will you give :  0) Drawing's Width");
    EqtMachine esc;
    // ESC after a width of 150 leaves GraphSizesSet false, so 3 and 4 stay closed. The answer is
    // kept in sizes, but the record is untouched.
    EqtGraph& e = esc.run(KeyScript(base).enter().type("150").enter().esc());
    EXPECT_ROW(esc, 23, 3, "Select ");
    EXPECT_FALSE(e.GraphSizesSet);
    EXPECT_EQ(e.sizes.width, 150) << "the answers given keep their values";
    EXPECT_EQ(e.record[GR_Width], 0) << "the record waits for a completed dialogue";
}

TEST(EqtSizes, PolarInnerRadiusBelowTheOuter) {
    KeyScript k = calculation();
    // An inner radius of 100, equal to R, is refused and a quarter of R, 25, is offered.
    append(k, graphType(3)).type("2").enter().type("100").enter().type("100").enter();
    EqtMachine m;
    EqtGraph& g = m.run(k);
    EXPECT_FALSE(g.GraphSizesSet);
    EXPECT_ROW(m, 21, 3, "Radius of the Internal Empty Zone (ENT = 25 ) ") << "asked again, a quarter offered";
    EqtMachine taken;
    // 99.5 fits under 100 and leaves 0.5 for the span: L1 = 0.5/span.
    EqtGraph& t = taken.run(KeyScript(k).type("99.5").enter().pause());
    EXPECT_TRUE(t.GraphSizesSet);
    EXPECT_NEAR(t.record[GR_MinuteLength], 0.5f / EqtSpan, 1e-6);
}

}  // namespace
}  // namespace sundial
