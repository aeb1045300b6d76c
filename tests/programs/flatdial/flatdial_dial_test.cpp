// FLATDIAL's dial from the menu: the dialogue, the data sheet, the tables of
// shadow points and the dial files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "../design/machine.h"
#include "design_file.h"
#include "flatdial.h"

namespace sundial {
namespace {
using namespace testing;

// Counts matches that may overlap, because each search restarts one byte after the last match:
// countOf("aaa", "aa") finds positions 0 and 1 and returns 2.
int countOf(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

// Keys: default values, then a dial with the given answers, then the key
// after the calculation.
KeyScript valuesThenDial(std::string_view dialKeys) {
    // Types " 6" after the default values, then the dial's answers, then a pause, then one space.
    return defaultValues().type(" 6").type(dialKeys).pause().type(" ");
}
// ENTER between answers: "90|30||" types 90 ENTER 30 ENTER ENTER ENTER.
std::string answers(std::string_view list) {
    // Turns each '|' into a CR and adds one more CR at the end, so the last answer is always
    // entered: "|||" gives four ENTERs, and "90|0" gives 90 ENTER 0 ENTER.
    std::string keys;
    for (char c : list) keys += c == '|' ? '\r' : c;
    return keys + '\r';
}

// The data sheet on the printer, as lines.
const auto& sheetLines = jobLines;

// Works on a copy of the script, so the caller's keys stay as they were and can be reused for a
// second run. It adds "815", a pause and "0", then returns the last printer job, or an empty
// string when nothing was printed, which then fails the line comparisons instead of indexing an
// empty list.
std::string printedSheet(DesignMachine& m, const KeyScript& keys) {
    KeyScript k = keys;
    m.run(flatdial_main, k.type("815").pause().type("0"));
    auto jobs = m.printerJobs();
    return jobs.empty() ? std::string() : jobs.back();
}

// Written in UTF-8 and converted to code page 437, so that the » and ° signs match the bytes the
// program prints; the trailing newline is part of the expected line.
const std::string kPlace =
    cp437::fromUtf8(
        "Test Place             \u00bb Latit.  45\u00b0  0'  \u00bb Longit.    0\u00b0  0' West  \u00bb TZ   0h") +
    "\n";

// All answers take their defaults, which gives a horizontal dial with G 100 above O; at latitude
// 45 the polar line meets the plane at x' = -100, so C - G = sqrt(100² + 100²) = 141.42.
TEST(DialDataSheet, HorizontalDial) {
    DesignMachine m;
    const std::string job = printedSheet(m, valuesThenDial(answers("|||")));
    const std::vector<std::string> want = {
        "PLANE SUNDIAL -                   for  Tester",
        "SUNDIAL DESIGN",
        "",
        "",
        kPlace,
        "Calculated Without Time Equation \n",
        "Horizontal Plane",
        "",
        "Rectangular  Coordinates ",
        "Coordinates System   Oxy    on Horizontal Plane with",
        "    x  ->  North     y  ->  West    z ->  Zenith",
        "",
        "Projecting Point G with a given distance from Sundial's Plane",
        "xG  =     0.00   yG  =     0.00   zG  =   100.00",
        "x'G =     0.00   y'G =     0.00   z'G =   100.00",
        "\nIntersection of Polar Line with Sundial's Plane  ( Sundial's Centre C ) :",
        "x'C =  -100.00   y'C =     0.00  ",
        "Lenght    C - G     =   141.42  ",
        "",
        "Days  :  from   JAN   1   to  DEC  31   -  Interval     30  days",
        "Hours :  from      6.00   to    18.00   -  Interval   1.00  hours\f",
    };
    EXPECT_EQ(sheetLines(job), want);
}

// BETA 90 and ALFA 30: G lies 100 from the wall, at xG = -100·cos 30 = -86.60 and yG = 100·sin 30
// = 50.00. C - G = sqrt(57.74² + 115.47² + 100²) = 163.30.
TEST(DialDataSheet, DecliningVerticalDial) {
    DesignMachine m;
    const std::string job = printedSheet(m, valuesThenDial(answers("90|30||||")));
    const std::vector<std::string> lines = sheetLines(job);
    ASSERT_GE(lines.size(), 19u);
    const std::vector<std::string> want = {
        "Vertical Plane                          Azimuth         30.00\xF8",
        "",
        "Rectangular  Coordinates ",
        "Coordinates System   O'x'y' on Sundial's  Plane with",
        "    x' ->  Left      y' ->  Down        ",
        "",
        "Projecting Point G with a given distance from Sundial's Plane",
        "xG  =   -86.60   yG  =    50.00   zG  =     0.00",
        "x'G =     0.00   y'G =     0.00   z'G =   100.00",
        "\nIntersection of Polar Line with Sundial's Plane  ( Sundial's Centre C ) :",
        "x'C =    57.74   y'C =  -115.47  ",
        "Lenght    C - G     =   163.30  ",
    };
    // Only the plane and geometry block is compared; the header and date lines are covered by the
    // horizontal case.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 18), want);
}

// A BETA of -90 is listed as a vertical plane, while 89.99 and -45.5 are listed as inclinations
// with two decimals. Each case runs in a fresh machine, so no answers carry over from the one
// before.
TEST(DialDataSheet, InclinationsListedAsVerticalOrInclined) {
    struct Case {
        const char* beta;
        const char* line;
    } cases[] = {
        {"-90", "Vertical Plane"},
        {"89.99", "Inclination's Plane        89.99\xF8"},
        {"-45.5", "Inclination's Plane       -45.50\xF8"},
    };
    for (const auto& c : cases) {
        DesignMachine m;
        const auto lines = sheetLines(printedSheet(m, valuesThenDial(answers(std::string(c.beta) + "|0||||"))));
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(lines[6].substr(0, std::string(c.line).size()), c.line) << c.beta;
    }
}

TEST(DialDataSheet, PolarLineAndOxyzResults) {
    // A south wall, results in Oxyz, G on the polar line 100 from P (0,0,0).
    DesignMachine m;
    // The answers pick polar coordinates and G on the polar line at distance 100 from A at the
    // origin. At latitude 45 this puts G at (-70.71, 0, -70.71), that is 100/√2 on each axis, and
    // 70.7 from the plane.
    const auto lines = sheetLines(printedSheet(m, valuesThenDial(answers("90|0|1|1|0|2||||0|100"))));
    ASSERT_GE(lines.size(), 22u);
    EXPECT_EQ(lines[8], "Polar  Coordinates ");
    EXPECT_EQ(lines[9], "Coordinates System   Oxy    on Horizontal Plane with");
    EXPECT_EQ(lines[12], "Projecting Point G  on Polar straight Line");
    EXPECT_EQ(lines[13], "Polar Line passing trough the point A with :");
    EXPECT_EQ(lines[14], "x   =     0.00   y   =     0.00   z   =     0.00");
    EXPECT_EQ(lines[16], "A-G distance =   100.00      G-Plane distance =    70.7");
    EXPECT_EQ(lines[17], "xG  =   -70.71   yG  =     0.00   zG  =   -70.71");
}

// ---------------------------------------------------------------------------
// A dial put in place directly, to list values the geometry would not give.

std::function<void(PlaneDialProgram&)> gInstall;

// After the normal defaults, runs the gInstall hook to plant a ready-made dial and sets
// SundialPresent, so the menu lists this dial without a calculation. gInstall is global:
// listInstalled and the screen tests set it back to nullptr, so later tests get plain defaults.
struct InstalledDial : FlatDial {
    using FlatDial::FlatDial;
    void ResetDefaults() override {
        FlatDial::ResetDefaults();
        if (gInstall) gInstall(*this);
        SundialPresent = true;
    }
};

// Entry point handed to DesignMachine::run in place of flatdial_main.
int installedMain(Platform& p) {
    InstalledDial d(p);
    return d.run();
}

// days requested slots with day numbers 1, 31, 61, ...; hours from 6 on.
void install(PlaneDialProgram& d, int days, int hours, std::function<float(int slot, int hour, int comp)> value,
             float system = 0, float form = 0, float betaDeg = 90) {
    // Starts from a zeroed record, so every field not set below is 0.
    SundialRecord r{};
    // The record keeps angles in radians; 45 degrees is converted here and BETA below.
    r[SD_Latitude] = static_cast<float>(45 / DegPerRadDouble);
    r[SD_FirstDay] = 1;
    // Days are 30 apart from day 1, so 2 days end on day 31 and 10 days end on day 271.
    r[SD_LastDay] = 1 + 30.0f * static_cast<float>(days - 1);
    r[SD_DayInterval] = 30;
    r[SD_FirstHour] = 6;
    // Hours run from 6 in steps of 1, so 9 hours end at 14 and 13 hours end at 18.
    r[SD_LastHour] = static_cast<float>(5 + hours);
    r[SD_HourInterval] = 1;
    r[PD_Beta] = static_cast<float>(betaDeg / DegPerRadDouble);
    r[PD_System] = system;
    r[PD_Form] = form;
    r[PD_GMode] = 1;
    r[SR_DayCount] = static_cast<float>(days);
    r[SR_HourCount] = static_cast<float>(hours);
    d.dial.record = r;
    d.dial.place.name = "Test Place";
    d.dial.place.latitudeRad = r[SD_Latitude];
    // Runs over days + 3 slots so that the three special slots after the regular days also get
    // clock hours and shadow values. Their day numbers, set to 0 here, are overwritten just after
    // the loop.
    for (int i = 1; i <= days + 3; ++i) {
        d.dial.sun(i, kDayRow, 1) = i <= days ? 1 + 30.0f * static_cast<float>(i - 1) : 0;
        for (int h = 1; h <= hours; ++h) {
            // Hour slot h shows as clock hour 5 + h: slot 1 is 6h 0m and slot 10 is 15h 0m.
            d.dial.sun(i, h, SunClockHour) = static_cast<float>(5 + h);
            // Components 1 to 3 of every point come from the caller's function, which gets the
            // slot, the hour slot and the component.
            for (int c = 1; c <= 3; ++c) d.dial.shadow(i, h, c) = value(i, h, c);
        }
    }
    // The special slots keep the sun model's day numbers.
    d.dial.sun(days + 1, kDayRow, 1) = 79.2f;
    // The tables list these slots as JUN 21 and DEC 21, after MAR 20 for 79.2.
    d.dial.sun(days + 2, kDayRow, 1) = 172;
    d.dial.sun(days + 3, kDayRow, 1) = 355.5f;
}

// Opens menu choice 8 with the given keys, then leaves with "0" after a pause. gInstall is cleared
// as soon as the run ends, whatever happened.
std::string listInstalled(DesignMachine& m, const std::string& keys) {
    m.run(installedMain, KeyScript("8").type(keys).pause().type("0"));
    auto jobs = m.printerJobs();
    gInstall = nullptr;
    return jobs.empty() ? std::string() : jobs.back();
}

// The first eight hour columns, 6h to 13h, each 8 characters wide.
const std::string kFirstBlock = "Date / Hour   6h 0m   7h 0m   8h 0m   9h 0m  10h 0m  11h 0m  12h 0m  13h 0m";

// Hour columns are printed in blocks of eight: 9 hours give 8 + 1 (14h alone), 13 give 8 + 5 (14h
// to 18h), and exactly 8 give a single block.
TEST(DialTables, HourBlocksOfEight) {
    struct Case {
        int hours;
        std::vector<std::string> headers;
    } cases[] = {
        {9, {kFirstBlock, "Date / Hour  14h 0m"}},
        {13, {kFirstBlock, "Date / Hour  14h 0m  15h 0m  16h 0m  17h 0m  18h 0m"}},
        {8, {kFirstBlock}},
    };
    for (const auto& c : cases) {
        // The lambda holds a reference to c, which is still alive while this iteration's run calls
        // the hook.
        gInstall = [&](PlaneDialProgram& d) { install(d, 2, c.hours, [](int, int h, int) { return 10.0f * h; }); };
        DesignMachine m;
        const auto lines = sheetLines(listInstalled(m, "14"));
        std::vector<std::string> headers;
        for (const auto& l : lines)
            if (l.rfind("Date / Hour", 0) == 0) headers.push_back(l);
        EXPECT_EQ(headers, c.headers) << c.hours << " hours";
    }
}

TEST(DialTables, OneHourOfAllDaysInASingleBlock) {
    gInstall = [&](PlaneDialProgram& d) { install(d, 2, 13, [](int, int h, int) { return 10.0f * h; }); };
    DesignMachine m;
    // Lists one hour of every day: the 10th hour slot is 15h, and its x is 10·10 = 100.0 on JAN 1,
    // under a single header.
    const std::string job = listInstalled(m,
                                          "11"
                                          "10\r");
    EXPECT_EQ(countOf(job, "Date / Hour"), 1);
    EXPECT_NE(job.find("Date / Hour  15h 0m\r\n"), std::string::npos);
    EXPECT_NE(job.find("JAN  1  x =   100.0 \r\n"), std::string::npos);
}

// x values of -12000 and kNoPoint print as blank columns, while -9999 and 99999 are printed, so
// both ends of the window are shown. y steps by 12.11 from 0.25 and is rounded to one decimal,
// with 0.25 shown as 0.3.
TEST(DialTables, ValueWindowAndTheSpecialSlots) {
    // x: -12000, 1e9, -9999, 99999; y: 0.25, 12.36, ...
    gInstall = [&](PlaneDialProgram& d) {
        install(d, 1, 4, [](int, int h, int c) {
            const float xs[] = {-12000, kNoPoint, -9999, 99999};
            return c == 1 ? xs[h - 1] : (c == 2 ? 0.25f + 12.11f * static_cast<float>(h - 1) : 0.0f);
        });
    };
    DesignMachine m;
    const std::string job = listInstalled(m, "14");
    const auto lines = sheetLines(job);
    // The tables start after a line of 80 underscores; everything after it is compared.
    auto at = std::find(lines.begin(), lines.end(), std::string(80, '_'));
    ASSERT_NE(at, lines.end());
    // Eight spaces stand for each x that is not printed.
    const std::string blank(8, ' ');
    const std::string x = "x = " + blank + blank + "-9999.0 " + "99999.0 ";
    const std::string y =
        "        y = "
        "    0.3 "
        "   12.4 "
        "   24.5 "
        "   36.6 ";
    // The dashes after the one regular day separate it from the special slots for MAR 20, JUN 21
    // and DEC 21.
    const std::vector<std::string> want = {
        "JAN  1  " + x,
        y,
        "",
        "----------------------------",
        "MAR 20  " + x,
        y,
        "",
        "JUN 21  " + x,
        y,
        "",
        "DEC 21  " + x,
        y,
        "",
        "\f",
    };
    EXPECT_EQ(std::vector<std::string>(at + 1, lines.end()), want);
}

TEST(DialTables, PolarAnglesInDegreesAndZForOxyzOnAnInclinedPlane) {
    gInstall = [&](PlaneDialProgram& d) {
        // With system 1, form 1 and BETA 30, component 2 is an angle of h·π/4 radians, shown as
        // 45.0 and 90.0 degrees. Components 1 and 3 give 7 and 21, listed as r and z.
        install(
            d, 1, 2, [](int, int h, int c) { return c == 2 ? static_cast<float>(h * 3.1415926 / 4) : 7.0f * c; }, 1, 1,
            30);
    };
    DesignMachine m;
    const std::string job = listInstalled(m, "13");
    EXPECT_NE(job.find("MAR 20  r =     7.0     7.0 \r\n"
                       "       ang=    45.0    90.0 \r\n"
                       "        z =    21.0    21.0 \r\n"),
              std::string::npos);
}

// With 10 days the sixth is day 1 + 30·5 = 151 (MAY 31) and the seventh is day 181 (JUN 30).
// Choice "804" lists to the screen, which stops after six days until a key is pressed.
TEST(DialTables, ScreenPageEndsAfterSixDays) {
    gInstall = [&](PlaneDialProgram& d) { install(d, 10, 3, [](int, int h, int) { return 10.0f * h; }); };
    DesignMachine m;
    m.run(installedMain, KeyScript("804"));
    gInstall = nullptr;
    EXPECT_TRUE(m.screenHas("MAY 31")) << "the sixth day";
    EXPECT_FALSE(m.screenHas("JUN 30")) << "the seventh waits for a key";
}

TEST(DialTables, EscStopsBetweenDays) {
    gInstall = [&](PlaneDialProgram& d) { install(d, 10, 3, [](int, int h, int) { return 10.0f * h; }); };
    DesignMachine m;
    // ESC while printing stops after JAN 1, before JAN 31; the one job holds only what was
    // printed, and the screen then shows the row checked below.
    m.run(installedMain, KeyScript("814").esc().pause().type("0"));
    gInstall = nullptr;
    auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NE(jobs[0].find("JAN  1 "), std::string::npos);
    EXPECT_EQ(jobs[0].find("JAN 31 "), std::string::npos);
    EXPECT_ROW(m, 4, 3, "AZIMUTH-ALTITUDE");
}

// ---------------------------------------------------------------------------
// The dialogue.

TEST(DialDialogue, HorizontalPlaneSkipsAzimuthAndSystem) {
    DesignMachine m;
    // Entering BETA 0 goes straight to the coordinates question: no azimuth, and the system is
    // fixed to Oxyz.
    m.run(flatdial_main, defaultValues().type(" 6").enter());
    EXPECT_ROW(m, 8, 3, "Plane's Inclinat. BETA   ");
    EXPECT_ROW(m, 8, 50, "        0.00  Deg");
    EXPECT_ROW(m, 10, 3, "Coordinates  System  :  Oxyz");
    EXPECT_ROW(m, 23, 3, "Coordinates : 0 = Rectangular    1 = Polar   (ENT = 0 ) ");
    EXPECT_ROW(m, 3, 2, "Coordinates System  Oxyz          x  -> North ,  y -> West  , z -> Zenith");
}

TEST(DialDialogue, PolarAroundGDoesNotOfferThePolarLine) {
    DesignMachine m;
    // A first dial with G on the polar line, then polar around G.
    m.run(flatdial_main, valuesThenDial(answers("||2|||||100")).type("6").type(answers("|1|1")));
    EXPECT_ROW(m, 11, 3, "Polar Coord. Centre  :  Projection of G on plane");
    EXPECT_ROW(m, 22, 3, "    1 = xG, yG, zG  given  (Horz. plane) (ENT =  0 )");
    EXPECT_EQ(m.textAt(23, 3, 70), std::string(70, ' '));
}

TEST(DialDialogue, HeightAboveTheHorizontalPlaneRefusedAtTheEquator) {
    DesignMachine m;
    // New values with latitude 0; the pause lets the menu come back before " 6".
    KeyScript k("2");
    k.enter().enter().type("0").enter();
    for (int i = 0; i < 9; ++i) k.enter();
    // BETA 0 (taken as 0.01), ALFA, system, form, G on the polar line, P',
    // its three coordinates, at a height, from the horizontal plane.
    k.pause().type(" 6").type(answers("||||2|||||1|0"));
    m.run(flatdial_main, k);
    EXPECT_ROW(m, 9, 3, "Plane's Azimuth   ALFA ") << "0.01 degrees asks the azimuth";
    EXPECT_ROW(m, 23, 3, "Latitude 0 : no Height from Horizontal plane - Press a Key");
    DesignMachine again;
    // The same keys plus one space: after the refusal is acknowledged, the placing of G is asked
    // again.
    again.run(flatdial_main, k.type(" "));
    EXPECT_ROW(again, 21, 3, "G on Polar Straight Line is  :") << "the placing of G is asked again";
    EXPECT_ROW(again, 23, 3, "     1 - At a given Height   from Sundial's plane   (ENT = 1 ) ");
}

TEST(DialDialogue, TheEquatorsTiltIsWhatIsOfferedAgain) {
    // At latitude 0 a BETA of 0 is computed as 0.01 degrees: that is the
    // answer offered by the next NEW Calculation.
    KeyScript k("2");
    k.enter().enter().type("0").enter();
    for (int i = 0; i < 9; ++i) k.enter();
    // ESC after BETA 0 ends the dialogue; a new "6" then offers .01 as the kept answer.
    k.pause().type(" 6").type(answers("0")).esc().type("6");
    DesignMachine m;
    m.run(flatdial_main, k);
    EXPECT_ROW(m, 23, 3, "Plane's Inclination  BETA (Horiz.pl.= 0)  Deg.dec  (ENT = .01 ) ");
}

TEST(DialDialogue, EscKeepsTheAnswersButNotADialOfThem) {
    DesignMachine m;
    // A horizontal dial, then a vertical one left at the system question.
    KeyScript k = valuesThenDial(answers("|||"));
    // ESC at the system question keeps 90 as the next BETA answer, but the printed sheet is still
    // the horizontal dial.
    k.type("6").type(answers("90|0")).esc();
    const auto lines = sheetLines(printedSheet(m, k));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6], "Horizontal Plane") << "the dial listed is the one computed";
    DesignMachine again;
    again.run(flatdial_main, k.type("6"));
    EXPECT_ROW(again, 23, 3, "Plane's Inclination  BETA (Horiz.pl.= 0)  Deg.dec  (ENT = 90 ) ");
}

TEST(DialDialogue, NewValuesLeaveTheDialAsComputed) {
    // A dial over 13 hours, then new values with 9 hours from 6 to 14.
    KeyScript k = valuesThenDial(answers("|||"));
    // New values: ten ENTERs keep the defaults, then 14 replaces the last hour.
    k.type("2");
    for (int i = 0; i < 10; ++i) k.enter();
    k.type("14").enter().enter().pause().type(" ");
    DesignMachine m;
    m.run(flatdial_main, k.type("814").pause().type("0"));
    auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NE(jobs[0].find("Date / Hour  14h 0m  15h 0m  16h 0m  17h 0m  18h 0m\r\n"), std::string::npos);
    // The listing keeps the computed 13 hours (14h to 18h) and 13 days; the thirteenth day is 1 +
    // 30·12 = 361, printed as DEC 27.
    EXPECT_NE(jobs[0].find("DEC 27  x = "), std::string::npos) << "the dial's own last day";
}

// What the program hands to its drawing, as it was when the run ended.
SundialRecord gLastRecord{};
// The destructor copies the record into gLastRecord, so a test can read it after run() has
// returned.
struct RecordProbe : FlatDial {
    using FlatDial::FlatDial;
    ~RecordProbe() override { gLastRecord = dial.record; }
};
int probeMain(Platform& p) {
    RecordProbe d(p);
    return d.run();
}

// After new values with last hour 14, the record still holds the computed dial: 13 hours, 13 days
// and a last hour of 18.
TEST(DialDialogue, NewValuesLeaveTheDialsCountsForItsDrawing) {
    KeyScript k = valuesThenDial(answers("|||"));
    k.type("2");
    for (int i = 0; i < 10; ++i) k.enter();
    k.type("14").enter().enter().pause().type(" ");
    DesignMachine m;
    m.run(probeMain, k);
    EXPECT_EQ(gLastRecord[SR_HourCount], 13);
    EXPECT_EQ(gLastRecord[SR_DayCount], 13);
    EXPECT_EQ(gLastRecord[SD_LastHour], 18);
}

// ---------------------------------------------------------------------------
// Dial files.

TEST(DialFiles, SaveAndLoadGiveTheSameDial) {
    DesignMachine m;
    // Saving with "7" and the name wall1 writes gnmipwall1.gnm and leaves no *.tmp* file behind.
    KeyScript dialKeys = valuesThenDial(answers("60|-25|0|1|1|1|12|-7|55"));
    m.run(flatdial_main, KeyScript(dialKeys).type("7").type("wall1").enter().type(" "));
    ASSERT_TRUE(m.folder.exists("gnmipwall1.gnm"));
    EXPECT_TRUE(m.platform.folder().list("*.tmp*").empty());
    DesignMachine first;
    // A second machine computes the same dial to get the sheet to compare against.
    const std::string sheet = printedSheet(first, dialKeys);

    DesignMachine m2;
    m2.folder.write("gnmipwall1.gnm", m.folder.read("gnmipwall1.gnm"));
    // A third machine loads the copied file with "50", "1" and ENTER; its sheet must match byte
    // for byte, and row 1 shows the loaded name.
    const std::string loaded = printedSheet(m2, KeyScript("50").type("1").enter().type(" "));
    EXPECT_EQ(loaded, sheet);
    EXPECT_NE(m2.row(1).find("wall1"), std::string::npos);
}

struct PayloadCase {
    const char* what;
    std::function<void(PlaneDialCopy&)> damage;
};

TEST(DialFiles, DialPartOutOfRangeIsRefusedAndChangesNothing) {
    HeadlessMachine hm;
    FlatDial source(hm.platform);
    // A valid dial: 2 days, 5 hours, G mode 3, one shadow value and BETA 33.
    source.dial.record[SR_DayCount] = 2;
    source.dial.record[SR_HourCount] = 5;
    source.dial.record[PD_GMode] = 3;
    source.dial.shadow(1, 1, 1) = 42;
    source.dial.answers.beta = 33;
    {
        // Kept in its own scope, so this target is gone before the damaged cases run.
        FlatDial target(hm.platform);
        ASSERT_TRUE(target.loadDialPayload(source.dialPayload()));
        EXPECT_EQ(target.dial.shadow(1, 1, 1), 42);
        EXPECT_EQ(target.dialAnswers.beta, 33) << "a loaded dial's answers are offered again";
        EXPECT_EQ(target.dial.record[SR_HourCount], 5);
    }
    // Each case breaks one field of an otherwise valid dial. G mode 4 is refused while 3 loads,
    // hour counts of 0 and 25 are refused while 5 loads, and 76 or 2.5 days are refused while 2
    // load.
    const PayloadCase cases[] = {
        {"G mode 4", [](PlaneDialCopy& c) { c.record[PD_GMode] = 4; }},
        {"no hours", [](PlaneDialCopy& c) { c.record[SR_HourCount] = 0; }},
        {"25 hours", [](PlaneDialCopy& c) { c.record[SR_HourCount] = 25; }},
        {"76 days", [](PlaneDialCopy& c) { c.record[SR_DayCount] = 76; }},
        {"2.5 days", [](PlaneDialCopy& c) { c.record[SR_DayCount] = 2.5f; }},
        {"system 2", [](PlaneDialCopy& c) { c.record[PD_System] = 2; }},
        {"not a number", [](PlaneDialCopy& c) { c.record[PD_CentreX] = std::nanf(""); }},
        {"centre 2", [](PlaneDialCopy& c) { c.centre = 2; }},
        {"BETA 91", [](PlaneDialCopy& c) { c.answers.beta = 91; }},
        {"placing 2", [](PlaneDialCopy& c) { c.answers.placing = 2; }},
    };
    for (const auto& c : cases) {
        FlatDial bad(hm.platform);
        // Copies the valid dial before damaging it, so the damage is the only reason the load can
        // fail.
        bad.dial = source.dial;
        c.damage(bad.dial);
        FlatDial target(hm.platform);
        EXPECT_FALSE(target.loadDialPayload(bad.dialPayload())) << c.what;
        // A refused load leaves the record and the answers at their zeroed defaults.
        EXPECT_EQ(target.dial.record, SundialRecord{}) << c.what;
        EXPECT_EQ(target.dialAnswers, PlaneDialAnswers{}) << c.what;
    }
    FlatDial target(hm.platform);
    // A payload one byte short, or one byte too long, is refused as well.
    std::string cut = source.dialPayload();
    cut.pop_back();
    EXPECT_FALSE(target.loadDialPayload(cut));
    EXPECT_FALSE(target.loadDialPayload(source.dialPayload() + "x"));
}

}  // namespace
}  // namespace sundial
