// EQTGRAPH's listings on paper and on the screen: the table of the equation
// of time in one to three columns with every row once, the graph values of
// each graph from the committed graph record, the pages, ESC and the print
// menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <sstream>

#include "eqt_machine.h"
#include "eqt_tables.h"

namespace sundial {
namespace {
using namespace testing;

// The dates "MON   d" of a job, in order: a month's abbreviation, blanks
// and digits.
std::vector<std::string> datesIn(const std::string& job) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 3 < job.size(); ++i) {
        const size_t month = MonthNames.find(std::string_view(job).substr(i, 3));
        if (month == std::string_view::npos || month % 3 != 0) continue;
        size_t j = i + 3;
        while (j < job.size() && job[j] == ' ') ++j;
        const size_t digits = j;
        while (j < job.size() && std::isdigit(static_cast<unsigned char>(job[j]))) ++j;
        if (j == digits || digits == i + 3) continue;
        out.push_back(job.substr(i, j - i));
        i = j - 1;
    }
    return out;
}

// A calculation with this interval, the cartesian graph sized, then the
// printer (or the screen) and a choice of the print menu.
KeyScript listing(std::string_view interval, bool printer, std::string_view choice, int type = 1) {
    KeyScript k = calculation("", "", interval);
    append(k, graphType(type));
    append(k, defaultSizes(type));
    return k.type("3").type(printer ? "1" : "0").type(choice);
}

std::string dateOf(const EqtGraph& g, int row) {
    const Date d = DayToDate(g.results.table.day(row));
    return Using("\\ \\   ##", {d.abbr, d.day});
}

TEST(EqtTableListing, ColumnsHoldEveryRowOnce) {
    struct Case {
        const char* interval;
        int rows, columns, columnLength, pages;
    } cases[] = {
        {"30", 16, 1, 16, 1},  // 13 days and the three fixed rows
        {"7", 56, 2, 28, 1},   // the defaults
        {"5", 76, 3, 26, 1},
        {"1", 368, 3, 30, 5},  // pages of 90 rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("interval ") + c.interval);
        EqtMachine m;
        const EqtGraph& g = m.run(listing(c.interval, true, "1").pause().type("0"));
        const auto jobs = m.printerJobs();
        ASSERT_EQ(jobs.size(), 1u);
        const std::string& job = jobs[0];
        ASSERT_EQ(listedRows(g.results.dayCount), c.rows);
        // Every row once, in the order of the lines: k, k + c, k + 2c.
        const std::vector<std::string> dates = datesIn(job);
        ASSERT_EQ(static_cast<int>(dates.size()), c.rows);
        std::vector<int> listed;
        const EqtTableLayout layout = layoutEqtTable(c.rows);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(static_cast<int>(layout.pages.size()), c.pages);
        EXPECT_EQ(layout.pages[0].columnLength, c.columnLength);
        size_t next = 0;
        for (const TablePage& page : layout.pages)
            for (const TableLine& line : page.lines)
                for (int k = 0; k < line.count; ++k) {
                    const int row = line.rows[static_cast<size_t>(k)];
                    listed.push_back(row);
                    EXPECT_EQ(dates[next++], dateOf(g, row)) << "row " << row;
                }
        std::sort(listed.begin(), listed.end());
        for (int r = 1; r <= c.rows; ++r) ASSERT_EQ(listed[static_cast<size_t>(r - 1)], r);
        // A page a form feed: between the pages and at the end.
        EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), c.pages);
    }
}

TEST(EqtTableListing, LinesOfTheDefaultsOnPaper) {
    EqtMachine m;
    const EqtGraph& g = m.run(listing("", true, "1").pause().type("2").pause().type("0"));
    const auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const std::vector<std::string> lines = jobLines(jobs[0]);
    EXPECT_EQ(lines[0], "TIME EQUATION -   SUNDIAL DESIGN" + std::string(37, ' ') + " pag.  1 \n");
    EXPECT_EQ(lines[1], "  DATE         T.Eq.             DATE         T.Eq.");
    EXPECT_EQ(lines[2], " M.   D.      min sec           M.   D.      min sec");
    EXPECT_EQ(lines[3], std::string(52, '\xC4'));
    // Row 1 beside row 29, their values through the template.
    auto cell = [&](int row, bool seconds) {
        const EqtRowValues v = eqtRowValues(g.model, g.results.table, row);
        return seconds ? Using("\\ \\   ##     !##  ##",
                               {v.date.abbr, v.date.day, v.parts.sign, v.parts.minutes, v.parts.seconds})
                       : Using("\\ \\   ##     !##.##", {v.date.abbr, v.date.day, v.parts.sign, v.parts.decimals});
    };
    EXPECT_EQ(lines[4], cell(1, true) + std::string(11, ' ') + cell(29, true));
    EXPECT_EQ(lines[7], "") << "an empty line after three";
    // 28 lines in threes, the last with rows 28 and 56, then the form feed.
    EXPECT_EQ(lines[4 + 28 + 9 - 1].substr(0, 8), dateOf(g, 28));
    EXPECT_EQ(lines[4 + 28 + 9 - 1].substr(31, 8), dateOf(g, 56));
    EXPECT_EQ(lines[4 + 28 + 9].substr(0, 1), "\f");
    // The second listing, in minutes and decimals, on the same job after a
    // form feed.
    const auto second =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("\f", 0) == 0; });
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(*(second + 2), " M.   D.      minutes           M.   D.      minutes");
    EXPECT_EQ(*(second + 4), cell(1, false) + std::string(12, ' ') + cell(29, false));
}

TEST(EqtTableListing, ZodiacNoteInTheTablesOnly) {
    KeyScript k("1");
    k.enter().enter().enter().enter().esc().type("4").pause().enter();
    append(k, graphType(1));
    append(k, defaultSizes(1));
    k.type("31").type("1").pause().type("3").pause().type("0");
    EqtMachine m;
    m.run(k);
    const auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const std::vector<std::string> lines = jobLines(jobs[0]);
    EXPECT_EQ(lines[1], "Calculated at the beginning of Zoodiacal Signs\n");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Calculated at the beginning of Zoodiacal Signs\n"), 1);
}

TEST(EqtTableListing, OnTheScreenAPageOf16LinesWithoutABeep) {
    EqtMachine m;
    m.run(listing("", false, "1"));
    // Twelve rows and four empty lines, then the key wait.
    EXPECT_ROW(m, 3, 1, "  DATE         T.Eq.             DATE         T.Eq.");
    EXPECT_EQ(m.textAt(6, 1, 3), "JAN");
    EXPECT_EQ(m.textAt(20, 1, 8), "MAR   19") << "the twelfth row";
    EXPECT_EQ(m.row(21), std::string(80, ' '));
    EXPECT_EQ(m.row(22), std::string(80, ' '));
    // The beeps of the calculation's and the sizes' last keys, none since.
    EXPECT_EQ(m.frontend.tones.size(), 2u * 4u);
}

TEST(EqtTableListing, EscStopsAndGoesToTheMainMenu) {
    EqtMachine m;
    m.run(listing("1", true, "1").esc());
    const auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(datesIn(jobs[0]).size(), 3u) << "the first line of three columns";
    EXPECT_ROW(m, 4, 22, "  1 - NEW Calculation");
    EXPECT_ROW(m, 23, 3, "Select ");
}

// --- graph values --------------------------------------------------------------------

TEST(EqtGraphValues, BlockAndFirstRowOfEachGraph) {
    struct Case {
        const char* what;
        int type;
        KeyScript sizes;                 // after "2"
        std::vector<const char*> block;  // lines after the rule
        std::vector<float> firstRow;     // the values after |m|
    };
    const float L1 = 200.0f / EqtSpan;
    const EqtModel model = makeEqtModel();
    const EqtDay jan1 = DeclinationAndEqtForDay(model, 1);
    const float m1 = eqtMinutes(model, jan1.equationOfTime), d1 = degrees(model, jan1.declination);
    const float K = 200 / model.LemniscateHeightFactor;
    // Independent of the graph geometry: the noon shadow on a horizontal
    // plane at 45 degrees, K tan(45° - δ), shifted by the shadow at the
    // summer extreme.
    const double shadow = K * std::tan((45.0 - d1) * M_PI / 180) - K * std::tan((45.0 - 23.45) * M_PI / 180);
    const std::vector<Case> cases = {
        {"cartesian",
         1,
         KeyScript().enter().enter().enter().enter(),
         {"        CARTESIAN GRAPH", "        Area's Dimensions : Base =   200.0        Height  =   200.0",
          "        X Axis : at                  106.9 from Area's Base",
          "        X Axis : days from the year's beginning -   30 d. =   16.4",
          "        Y Axis : Time Equation in minutes       -   1 Min =    6.5"},
         {0, m1 * L1, m1 * L1 + 106.91f}},
        {"lemniscate, horizontal plane",
         2,
         KeyScript().enter().enter().type("2").enter(),
         {"        LEMNISCATA  GRAPH ", "        ( Y as on a Horizontal Plane )",
          "        Area's Dimensions : Base =   200.0      Altezza =   200.0",
          "        X Axis : at                    0.0 from Area's Base",
          "        Y Axis : at                   93.1 from Left Edge ",
          "        X Axis : Time Equation in Minutes       -  1 Min =    6.5"},
         {d1, -m1 * L1 + 93.09f, -m1 * L1, static_cast<float>(shadow)}},
        {"polar",
         3,
         KeyScript().enter().enter().enter(),
         {"        POLAR GRAPH", "        External Circle                 -  Radius =   200.0",
          "        Circle with Time. Eq = 0  (C0 ) -  Radius =   130.2 ",
          "        Internal Circle                 -  Radius =    50.0 ",
          "        Radius's Growth per 1 Min. in Time Eq.    =     4.89",
          "        Angle is measured in \xF8, Clockwise from Horizontal Line "},
         // 1 January on the positive x axis.
         {m1 * (150 / EqtSpan) + 130.18f, 0, m1 * (150 / EqtSpan) + 130.18f, m1 * (150 / EqtSpan), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyScript k = calculation();
        append(k, graphType(c.type)).type("2");
        append(k, c.sizes).pause().enter().type("31").type("3");
        if (c.type == 3) k.enter();
        EqtMachine m;
        m.run(k.pause().type("0"));
        const auto jobs = m.printerJobs();
        ASSERT_EQ(jobs.size(), 1u);
        const std::vector<std::string> lines = jobLines(jobs[0]);
        EXPECT_EQ(lines[0].substr(0, 40), "        TIME EQUATION -   SUNDIAL DESIGN");
        for (size_t i = 0; i < c.block.size(); ++i) EXPECT_EQ(lines[2 + i], c.block[i]);
        // The first row: its date, |m| and its values, read back.
        const std::string& first = lines[2 + c.block.size() + 4];
        std::istringstream in(first.substr(20));
        float absMinutes;
        in >> absMinutes;
        EXPECT_NEAR(absMinutes, std::fabs(m1), 0.006);
        for (size_t i = 0; i < c.firstRow.size(); ++i) {
            float v;
            in >> v;
            EXPECT_NEAR(v, c.firstRow[i], 0.06) << "value " << i << " of " << first;
        }
    }
}

TEST(EqtGraphValues, PagesOnPaperAndTheShortRule) {
    EqtMachine m;
    const EqtGraph& g = m.run(listing("1", true, "3", 2).pause().type("0"));
    const auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const std::vector<std::string> lines = jobLines(jobs[0]);
    // Lines of data, empty lines in threes, counted from each header.
    std::vector<int> perPage;
    int count = 0;
    bool counting = false;
    for (const std::string& l : lines) {
        if (l.find("pag.") != std::string::npos) {
            if (counting) perPage.push_back(count);
            count = 0;
            counting = false;
            continue;
        }
        if (l.find("f. X Axis") != std::string::npos) {
            counting = true;
            continue;
        }
        // Rules, the short one too, are not counted.
        if (counting && l.find(std::string(10, '\xC4')) == std::string::npos) ++count;
    }
    ASSERT_GE(perPage.size(), 3u);
    EXPECT_EQ(perPage[0], 43) << "the first page";
    EXPECT_EQ(perPage[1], 47) << "the lemniscate's later pages";
    EXPECT_EQ(perPage[2], 47);
    // After the last requested row, a short rule.
    const std::string shortRule = std::string(8, ' ') + std::string(10, '\xC4');
    EXPECT_NE(std::find(lines.begin(), lines.end(), shortRule), lines.end());
    EXPECT_EQ(g.results.dayCount, 365);
}

TEST(EqtGraphValues, OnTheScreenTenLinesThenABeep) {
    EqtMachine m;
    m.run(listing("", false, "3"));
    EXPECT_EQ(m.textAt(1, 1, 8), std::string(8, ' '));
    EXPECT_EQ(m.textAt(13, 9, 8), "JAN    1");
    EXPECT_EQ(m.textAt(22, 9, 8), "FEB   19") << "the eighth row";
    EXPECT_EQ(m.row(23), std::string(80, ' '));
    // The beeps of the calculation's and the sizes' last keys, and the page's.
    EXPECT_EQ(m.frontend.tones.size(), 3u * 4u);
}

TEST(EqtGraphValues, FromTheCommittedGraphNotHalfAnswers) {
    // The width changed to 150 and the dialogue left with ESC: the listing
    // keeps the graph of 200 that the drawing has.
    KeyScript k = sizedGraph(1);
    k.type("2").enter().type("150").enter().esc();
    k.type("31").type("3").pause().type("0");
    EqtMachine m;
    const EqtGraph& g = m.run(k);
    EXPECT_EQ(g.sizes.width, 150);
    const auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NE(jobs[0].find("Area's Dimensions : Base =   200.0"), std::string::npos);
}

TEST(EqtGraphValues, PolarRotationAndEsc) {
    struct Case {
        const char* keys;
        float startAngle;
        bool listed;
    } cases[] = {{"\r", 0, true}, {"2", -30.6f, true}, {"4", 239.4f, true}, {"\x1b", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EqtMachine m;
        const EqtGraph& g = m.run(listing("", true, "3", 3).type(c.keys).pause());
        EXPECT_EQ(g.listingStartAngle, c.startAngle);
        ASSERT_EQ(m.printerJobs().size(), 1u) << "opened by the output choice";
        EXPECT_EQ(m.printerJobs()[0].empty(), !c.listed);
        EXPECT_ROW(m, 3, 4, "PRINT DATA") << "back at the print menu";
        EXPECT_ROW(m, 9, 2, "  3 -  X , Y  Values to Draw the POLAR GRAPH");
    }
    // 0 keeps the rotation of the last polar listing.
    EqtMachine m;
    const EqtGraph& g = m.run(listing("", true, "3", 3).type("3").pause().type("30").pause());
    EXPECT_EQ(g.listingStartAngle, 59.4f);
}

TEST(EqtGraphValues, PolarAngleIsClockwiseLikeXAndY) {
    // The caption says how the angle is measured: α must be the angle of the
    // listed point (X, Y) from the positive X axis, turned clockwise, in
    // every rotation (the days run clockwise in the drawing too).
    const char* rotations[] = {"\r", "2", "3", "4"};
    for (const char* rotation : rotations) {
        SCOPED_TRACE(::testing::Message() << "rotation key " << (rotation[0] == '\r' ? "ENTER" : rotation));
        EqtMachine m;
        m.run(listing("", true, "3", 3).type(rotation).pause().type("0"));
        const auto jobs = m.printerJobs();
        ASSERT_EQ(jobs.size(), 1u);
        const std::vector<std::string> lines = jobLines(jobs[0]);
        EXPECT_NE(
            std::find(lines.begin(), lines.end(), "        Angle is measured in \xF8, Clockwise from Horizontal Line "),
            lines.end());
        int rows = 0;
        for (const std::string& l : lines) {
            // A row: 8 blanks and a date, then X, Y and α in their columns.
            if (l.size() < 75 || l.compare(0, 8, std::string(8, ' ')) != 0 ||
                MonthNames.find(l.substr(8, 3)) == std::string_view::npos)
                continue;
            const double x = std::stod(l.substr(30, 7)), y = std::stod(l.substr(39, 7));
            const double alpha = std::stod(l.substr(68, 7));
            const double clockwise = std::fmod(360.0 - std::atan2(y, x) * 180.0 / M_PI, 360.0);
            // Listed to a tenth; X and Y rounded at a radius of 50 or more.
            const double apart = std::fabs(std::remainder(alpha - clockwise, 360.0));
            EXPECT_LT(apart, 0.2) << l;
            ++rows;
        }
        EXPECT_EQ(rows, 56) << "the requested days and the three fixed rows";
    }
}

TEST(EqtPrintMenu, EntriesAndNotes) {
    EqtMachine cartesian;
    cartesian.run(listing("", false, ""));
    EXPECT_ROW(cartesian, 3, 4, "DISPLAY DATA");
    EXPECT_ROW(cartesian, 5, 2, "  1 - TIME EQUATION's Values in Minutes and Seconds");
    EXPECT_ROW(cartesian, 9, 2, "  3 -  X , Y  Values to Draw the CARTESIAN GRAPH");
    EXPECT_ROW(cartesian, 11, 2, "  0 - Main Menu'   ");
    EXPECT_ROW(cartesian, 14, 2, "  IN PRINTING");
    EXPECT_ROW(cartesian, 16, 3, " - On X axis : N. of days from year's beginning ");
    EXPECT_ROW(cartesian, 21, 2, " ESC Stop Printing   -   SPACE  Interrupt Scrolling");
    EXPECT_EQ(cartesian.platform.text().at(16, 3).fg, 12);
    EXPECT_EQ(cartesian.platform.text().at(16, 6).fg, 11);
    EXPECT_EQ(cartesian.platform.text().at(16, 6).bg, 0);
    EXPECT_ROW(cartesian, 23, 3, "Select ");
    EqtMachine lemniscate;
    lemniscate.run(listing("", false, "", 2));
    EXPECT_ROW(lemniscate, 17, 4, " - Y measured from  X Axis");
    EqtMachine polar;
    polar.run(listing("", false, "", 3));
    EXPECT_ROW(polar, 14, 2, "             ");
    // ENTER and 0 leave for the main menu; other keys are asked again.
    EqtMachine keys;
    keys.run(listing("", false, "9").enter());
    EXPECT_ROW(keys, 4, 22, "  1 - NEW Calculation");
}

TEST(EqtListing, PrinterNotReadyKeepsTheProgram) {
    EqtMachine m;
    m.frontend.printerOn = false;
    const EqtGraph& g = m.run(listing("", true, ""));
    EXPECT_ROW(m, 23, 3, "Device fault - Press a Key");
    EXPECT_TRUE(g.GraphSizesSet);
}

}  // namespace
}  // namespace sundial
