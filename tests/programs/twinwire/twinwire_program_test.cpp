// TWINWIRE from its menu: the dialogue with its echoes and refusals, the
// data sheet, the tables of time points, the sun-data listing and the dial
// files; and the dial of two wires crossing at a point against FLATDIAL's
// dial of that point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

#include "design_file.h"
#include "twin_drawing.h"
#include "flatdial.h"
#include "format.h"
#include "../design/textbook_sky.h"
#include "twin_keys.h"

namespace sundial {
namespace {
using namespace testing;

// The numbers of a line, in order: an optional minus, digits, an optional
// decimal point with digits.
std::vector<double> numbersOf(const std::string& line) {
    std::vector<double> out;
    auto digit = [&](size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        if (line[i] == '-') ++i;
        const size_t first = i;
        while (digit(i)) ++i;
        if (i < line.size() && line[i] == '.' && digit(i + 1)) {
            ++i;
            while (digit(i)) ++i;
        }
        if (i > first) {
            out.push_back(std::stod(line.substr(start, i - start)));
        } else {
            i = start + 1;
        }
    }
    return out;
}

void expectNumbers(const std::string& line, const std::vector<double>& want, double tol) {
    SCOPED_TRACE(line);
    const std::vector<double> got = numbersOf(line);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "number " << i;
}

const std::string kPlace =
    cp437::fromUtf8(
        "Test Place             \u00bb Latit.  45\u00b0  0'  \u00bb Longit.    0\u00b0  0' West  \u00bb TZ   0h") +
    "\n";

// ---------------------------------------------------------------------------
// NEW Values and F3 in TWINWIRE's words.

TEST(BifilarValues, QuestionsInTheProgramsWords) {
    struct Case {
        int enters;  // ENTER after "2"
        std::string prompt;
    };
    const std::vector<Case> cases = {
        {0, "Name    (ENT = Tester) "},
        {1, "Place   (ENT = Test Place) "},
        {2, "LATITUDE   Deg.mm   (999 for Deg.dec )  (ENT =  45\xF8  0' ) "},
        {3, "LONGITUDE - WEST   Deg.mm  (999 for Deg.dec)  (ENT =    0\xF8  0') "},
        {4, "Time-Zone  / West (+) / East (-) / (ENT =   0 h ) "},
        {5, "EQUATION of TIME    0 = Without   1 = With "},
        {8, "Interval-Days  (integ.) (ENT= 30    ESC=Fixed Days)  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enters);
        KeyScript k("2");
        for (int i = 0; i < c.enters; ++i) k.enter();
        DesignMachine m;
        m.run(twinwire_main, k);
        EXPECT_ROW(m, 23, 3, cp437::toUtf8(c.prompt));
    }
    DesignMachine decimal;
    decimal.run(twinwire_main, KeyScript("2").enter().enter().type("999").enter());
    EXPECT_ROW(decimal, 23, 3, "LATITUDE   Deg.decimals  (ENT = 45.00) ");
    DesignMachine shown;
    shown.run(twinwire_main, KeyScript("2").repeat(charKey(kEnter), 5).type("1").enter());
    EXPECT_ROW(shown, 6, 40, "With Equation of Time");
    DesignMachine place;
    place.run(twinwire_main, KeyScript().ext(scan::F3));
    EXPECT_ROW(place, 23, 3, "Place   (ENT = Test Place) ");
}

TEST(BifilarValues, TheLastDayIsAMonthOfThisYear) {
    // 1301 is refused by the field; 0131 after 1201 runs into the next year.
    KeyScript k("2");
    for (int i = 0; i < 6; ++i) k.enter();
    k.type("1201").enter().type("1301").enter();
    DesignMachine refused;
    refused.run(twinwire_main, k);
    EXPECT_ROW(refused, 23, 3, "Last Day   MMDD  (ENT = 1231 )");
    KeyScript next("2");
    for (int i = 0; i < 6; ++i) next.enter();
    next.type("1201").enter().type("131").enter().type("10").enter();
    DesignMachine m;
    m.run(twinwire_main, next);
    EXPECT_ROW(m, 11, 3, "Interval     10   d                  Num. of Days  =   7 ");
}

// ---------------------------------------------------------------------------
// The dialogue.

TEST(BifilarDialogue, StartWiresOnAHorizontalPlane) {
    // ENTER everywhere: BETA 0 (no azimuth, no system, points in Oxyz) and
    // the start wires, along x at height 100 and along y at height 50.
    DesignMachine m;
    m.run(twinwire_main, defaultValues().type(" 6").type(kDefaultDial).pause());
    const struct {
        int row, col;
        std::string text;
    } rows[] = {
        {6, 2, "The Time is marked by the intersection of the shadows of two Straight Lines"},
        {8, 3, "Plane's Inclinat. BETA                                 0.00  Deg"},
        {9, 2, std::string(77, ' ')},
        {10, 3, "Coordinates  System  :  Oxyz                           Rectangular "},
        {12, 3, "The Coordinates of Points of the 2 Straight Lines are in O x y z  Syst."},
        {14, 3, "Str.Line n. 1   P11    0.00        0.00      100.00"},
        {15, 3, "                P21  100.00        0.00      100.00"},
        {17, 3, "Str.Line n. 2   P12    0.00        0.00       50.00"},
        {18, 3, "                P22    0.00      100.00       50.00"},
        // C = (-hE cot(latitude), 0): 50 south of O at latitude 45.
        {20, 3, "Sundial's Centre     -50.00        0.00        0.00"},
        {23, 3, "Press a Key "},
    };
    for (const auto& r : rows) EXPECT_ROW(m, r.row, r.col, r.text) << "row " << r.row;
    EXPECT_ROW(m, 1, 1, "  BIFILAR SUNDIALS - ");
    EXPECT_ROW(m, 1, 67, "SUNDIAL DESIGN") << "the dialogue's title bar has the credit text";
}

TEST(BifilarDialogue, QuestionsAndTheirFields) {
    struct Case {
        const char* what;
        std::string keys;  // after "6"
        int row;
        std::string prompt;
    };
    const std::vector<Case> cases = {
        {"BETA", "", 23, "Plane's Inclination  BETA (Horiz.pl.= 0)  Deg.dec  (ENT = 0 ) "},
        {"ALFA", answers("90"), 23, "Plane's Azimuth  ALFA   0=S. |90=W. |-90=E. |180=N. (ENT = 0 ) "},
        {"system", answers("90|0"), 23, "Coord.Syst.: 0=O'x'y'z'(on plane)  1=Oxyz (Horz.-Vert.) (ENT= 0 ) "},
        {"form", answers("90|0|0"), 23, "Coordinates : 0 = Rectangular    1 = Polar   (ENT = 0 ) "},
        {"polar centre", answers("90|0|0|1"), 23, "0=Origin of Coord. x'y'  1=Sundial's centre (ENT = 0 ) "},
        {"point system", answers("90|0|0|0"), 23, "    1 = in O x y z  System (Horiz. plane)      (ENT = 0 ) "},
        {"point system, its lines", answers("90|0|0|0"), 20, "The Coordinates of Points of the 2 Straight Lines"},
        {"first point, plane system", answers("90|0|0|0|0"), 22, "Str.Line n. 1   >>  P'-11  :   "},
        {"its x'", answers("90|0|0|0|0"), 22, "Str.Line n. 1   >>  P'-11  :           X'-11  (ENT = 0 ) = "},
        {"first point, Oxyz", answers("|"), 22, "Str.Line n. 1   >>  P-11  :            X -11  (ENT = 0 ) = "},
        {"the third coordinate offers 100", answers("||0|0"), 22,
         "Str.Line n. 1   >>  P-11  :            Z -11  (ENT = 100 ) = "},
        {"second wire", answers(std::string(7, '|')), 22,
         "Str.Line n. 2   >>  P-12  :            X -12  (ENT = 0 ) = "},
        {"second point of wire 2", answers(std::string(10, '|')), 22,
         "Str.Line n. 2   >>  P-22  :            X -22  (ENT = 0 ) = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        m.run(twinwire_main, defaultValues().type(" 6").type(c.keys));
        EXPECT_ROW(m, c.row, 3, c.prompt);
    }
    // The coordinates' field is on row 22 at column 65, the others at 69 or 60.
    DesignMachine m;
    m.run(twinwire_main, defaultValues().type(" 6").type(answers("|")).type("12"));
    EXPECT_ROW(m, 22, 65, "12");
}

TEST(BifilarDialogue, EchoesOfTheAnswers) {
    struct Case {
        const char* what;
        std::string keys;
        int row, col;
        std::string echo;
    };
    const std::vector<Case> cases = {
        {"azimuth", answers("90|-30"), 9, 3, "Plane's Azimuth   ALFA                               -30.00  Deg"},
        {"plane system", answers("90|0|0"), 10, 3, "Coordinates  System  :  O'x'y'z'"},
        {"polar", answers("90|0|0|1"), 10, 58, "Polar "},
        {"polar about the origin", answers("90|0|0|1|0"), 11, 3, "Polar Coord. Centre  :  Origin Coord. System  x'y'"},
        {"polar about the origin in Oxyz", answers("90|0|1|1|0"), 11, 3,
         "Polar Coord. Centre  :  Origin Coord. System  x y"},
        {"polar about the centre", answers("90|0|0|1|1"), 11, 3, "Polar Coord. Centre  :  Sundial's Centre"},
        {"points on the plane", answers("90|0|0|0|0"), 12, 3,
         "The Coordinates of Points of the 2 Straight Lines are in O'x'y'z' Syst."},
        {"results in Oxyz take points in Oxyz", answers("90|0|1|0"), 12, 3,
         "The Coordinates of Points of the 2 Straight Lines are in O x y z  Syst."},
        {"a coordinate", answers("|") + answers("-1234.567"), 14, 19, "P11-1234.57"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        m.run(twinwire_main, defaultValues().type(" 6").type(c.keys));
        EXPECT_ROW(m, c.row, c.col, c.echo);
    }
}

TEST(BifilarDialogue, AHorizontalPlaneAtTheEquatorIsTilted) {
    // At latitude 0 a BETA of 0 is computed as 0.01 degrees: the azimuth
    // and the system are asked, the echo still shows 0.
    KeyScript k("2");
    k.enter().enter().type("0").enter();
    for (int i = 0; i < 9; ++i) k.enter();
    DesignMachine m;
    m.run(twinwire_main, k.pause().type(" 6").type(answers("0")));
    EXPECT_ROW(m, 8, 50, "        0.00  Deg");
    EXPECT_ROW(m, 23, 3, "Plane's Azimuth  ALFA   0=S. |90=W. |-90=E. |180=N. (ENT = 0 ) ");
}

TEST(BifilarDialogue, AWireOfOnePointIsAskedAgain) {
    DesignMachine m;
    // Wire 1 from (1, 2, 3) to (1, 2, 3).
    const KeyScript k = defaultValues().type(" 6").type(answers("||1|2|3|1|2|3"));
    m.run(twinwire_main, k);
    EXPECT_ROW(m, 23, 3, "Straight Line  1  is NOT  defined -  REPEAT Input");
    DesignMachine again;
    again.run(twinwire_main, KeyScript(k).type(" "));
    EXPECT_ROW(again, 22, 3, "Str.Line n. 1   >>  P-11  :            X -11  (ENT = 1 ) = ");
    // Wire 2 is checked alike, once its two points are typed.
    DesignMachine second;
    second.run(twinwire_main, defaultValues().type(" 6").type(answers("||||||||5|5|5|5|5|5")));
    EXPECT_ROW(second, 23, 3, "Straight Line  2  is NOT  defined -  REPEAT Input");
    DesignMachine wire2;
    wire2.run(twinwire_main, defaultValues().type(" 6").type(answers("||||||||5|5|5|5|5|5")).type(" "));
    EXPECT_ROW(wire2, 22, 3, "Str.Line n. 2   >>  P-12  :            X -12  (ENT = 5 ) = ");
}

TEST(BifilarDialogue, ParallelWiresEitherWayAreRefused) {
    // Wire 1 along x (the start wire), wire 2 along x the same way or the
    // other way: their shadows never cross.
    struct Case {
        const char* what;
        std::string start;  // the questions before the points
        const char* wire2;
        int row;
        std::string after;  // what is asked after the key
    };
    // The questions before wire 2: BETA and the form (Oxyz), or BETA, ALFA,
    // system, form and the points' system (on the plane); then wire 1.
    const std::string oxyz = "||||||||", plane = "90|0|0|0|0|||||||";
    const std::vector<Case> cases = {
        {"same direction, Oxyz", oxyz, "0|0|50|30|0|50", 22, "Str.Line n. 1   >>  P-11  :   "},
        {"opposite direction, Oxyz", oxyz, "100|0|50|0|0|50", 22, "Str.Line n. 1   >>  P-11  :   "},
        {"opposite, on the plane: the point system again", plane, "100|0|50|0|0|50", 20,
         "The Coordinates of Points of the 2 Straight Lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KeyScript k = defaultValues().type(" 6").type(answers(c.start + c.wire2));
        DesignMachine m;
        m.run(twinwire_main, k);
        EXPECT_ROW(m, 23, 3, "The 2 Str. Lines are  PARALLEL -  REPEAT Input");
        DesignMachine again;
        again.run(twinwire_main, KeyScript(k).type(" "));
        EXPECT_ROW(again, c.row, 3, c.after);
    }
    // Typed again across each other, the dial is computed.
    DesignMachine m;
    m.run(twinwire_main, defaultValues()
                             .type(" 6")
                             .type(answers(oxyz + "0|0|50|30|0|50"))
                             .type(" ")
                             .type(answers("|||||||||0|30|50"))
                             .pause());
    EXPECT_ROW(m, 23, 3, "Press a Key ");
    EXPECT_ROW(m, 18, 19, "P22    0.00       30.00       50.00");
}

TEST(BifilarDialogue, EscKeepsTheAnswersAndTheDialAsComputed) {
    // A horizontal dial, then a wall whose point is typed and left with ESC.
    KeyScript k = valuesThenDial(kDefaultDial);
    k.type("6").type(answers("90|0|0|0|0|7")).esc();
    EXPECT_EQ(printedSheet(k)[6], "Horizontal Plane") << "the dial listed is the one computed";
    DesignMachine again;
    again.run(twinwire_main, KeyScript(k).type("6"));
    EXPECT_ROW(again, 23, 3, "Plane's Inclination  BETA (Horiz.pl.= 0)  Deg.dec  (ENT = 90 ) ");
    DesignMachine point;
    point.run(twinwire_main, KeyScript(k).type("6").type(answers("90|0|0|0|0")));
    EXPECT_ROW(point, 22, 42, "X'-11  (ENT = 7 ) = ");
}

TEST(BifilarDialogue, DeletingTheDialsKeepsTheWirePointsOffered) {
    // The answers go back to their defaults; the wire points typed stay.
    KeyScript k = valuesThenDial(kDefaultDial);
    k.type("7").type("a").enter().type(" ");
    k.type("6").type(answers("90|0|0|0|0|7")).esc();
    k.type("51").type("1");
    DesignMachine m;
    m.run(twinwire_main, k);
    ASSERT_FALSE(m.folder.exists("gnmiba.gnm"));
    EXPECT_ROW(m, 23, 3, "Select ");
    // New values: the sun data went with the reset.
    k.type("2");
    for (int i = 0; i < 12; ++i) k.enter();
    k.pause().type(" 6");
    DesignMachine reset;
    reset.run(twinwire_main, k);
    EXPECT_ROW(reset, 23, 3, "Plane's Inclination  BETA (Horiz.pl.= 0)  Deg.dec  (ENT = 0 ) ");
    DesignMachine points;
    points.run(twinwire_main, KeyScript(k).type(answers("|")));
    EXPECT_ROW(points, 22, 42, "X -11  (ENT = 7 ) = ");
}

// ---------------------------------------------------------------------------
// The data sheet.

TEST(BifilarDataSheet, HorizontalDialWithTheStartWires) {
    const std::vector<std::string> want = {
        "BIFILAR SUNDIAL -                 for  Tester",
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
        " ",
        "Projecting Straight Lines :",
        "1 ' St.Line    P11 )   x =     0.00     y =     0.00     z =   100.00",
        "               P21 )   x =   100.00     y =     0.00     z =   100.00",
        "           Dir.Cos.)  g1 =   1.0000    g2 =   0.0000    g3 =   0.0000",
        " ",
        "2 ' St.Line    P12 )   x =     0.00     y =     0.00     z =    50.00",
        "               P22 )   x =     0.00     y =   100.00     z =    50.00",
        "           Dir.Cos.)  g1 =   0.0000    g2 =   1.0000    g3 =   0.0000",
        " ",
        "Sundial's Centre C    xC =   -50.00    yC =     0.00    zC =     0.00",
        " ",
        "Days  :  from   JAN   1   to  DEC  31   -  Interval     30  days",
        "Hours :  from      6.00   to    18.00   -  Interval   1.00  hours\f",
    };
    EXPECT_EQ(printedSheet(valuesThenDial(kDefaultDial)), want);
}

TEST(BifilarDataSheet, PlaneLines) {
    struct Case {
        const char* keys;
        std::string line;
    } cases[] = {
        {"90|20|0|0|0", "Vertical Plane                          Azimuth         20.00\xF8"},
        {"-90|0|0|0|0", "Vertical Plane                          Azimuth          0.00\xF8"},
        {"45|-30|0|0|0", "Inclination's Plane        45.00\xF8       Azimuth        -30.00\xF8"},
        {"0|", "Horizontal Plane"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Wires in front of every plane here: the sheet lists them anyway.
        const std::string wires = "|||||||||||";
        EXPECT_EQ(printedSheet(valuesThenDial(answers(std::string(c.keys) + "|" + wires)))[6], c.line);
    }
}

TEST(BifilarDataSheet, PolarCentreLines) {
    struct Case {
        const char* keys;
        const char* form;
        const char* centre;
    } cases[] = {
        {"90|0|0|1|1|0", "Polar  Coordinates ", "Polar Coordinates Centre :  Sundial's Centre"},
        {"90|0|0|1|0|0", "Polar  Coordinates ", "Polar Coordinates Centre :  Axis Origin O'x'y'z'"},
        {"90|0|1|1|0", "Polar  Coordinates ", "Polar Coordinates Centre :  Axis Origin O x y z"},
        {"|1|0", "Polar  Coordinates ", "Polar Coordinates Centre :  Axis Origin O x y z"},
        {"90|0|0|0|0", "Rectangular  Coordinates ", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const auto lines = printedSheet(valuesThenDial(answers(std::string(c.keys) + "||||||||||||")));
        ASSERT_GT(lines.size(), 13u);
        EXPECT_EQ(lines[8], c.form);
        EXPECT_EQ(lines[11], c.centre);
    }
}

TEST(BifilarDataSheet, PointsAsTypedDirectionsAndCentreInTheResultSystem) {
    // A wall facing South, results on the wall, the points typed in Oxyz:
    // an East-West wire 100 in front and 100 up, a vertical wire 50 in
    // front.  On this wall x' = y, y' = -z, z' = -x.  With light along the
    // earth's axis (45 degrees up from the North) the shadows are y' = -200
    // and x' = 0, so C is 200 above O.
    const auto lines = printedSheet(valuesThenDial(answers("90|0|0|0|1|-100|-50|100|-100|50|100|-50|0|0|-50|0|100")));
    ASSERT_GE(lines.size(), 22u);
    EXPECT_EQ(lines[10], "    x' ->  Left      y' ->  Down        ");
    EXPECT_EQ(lines[13], "1 ' St.Line    P11 )   x =  -100.00     y =   -50.00     z =   100.00");
    EXPECT_EQ(lines[14], "               P21 )   x =  -100.00     y =    50.00     z =   100.00");
    expectNumbers(lines[15], {1, 1, 2, 0, 3, 0}, 1e-4);
    EXPECT_EQ(lines[17], "2 ' St.Line    P12 )   x =   -50.00     y =     0.00     z =     0.00");
    expectNumbers(lines[19], {1, 0, 2, -1, 3, 0}, 1e-4);
    expectNumbers(lines[21], {0, -200, 0}, 0.011);
    // A direction cosine of -1 does not fit "#.####": the template writes it whole after "%".
    EXPECT_NE(lines[19].find("g2 =   %-1.0000"), std::string::npos) << lines[19];
}

// ---------------------------------------------------------------------------
// The tables, over a dial installed at start-up.

std::function<void(TwinWire&)> gInstall;

struct InstalledDial : TwinWire {
    using TwinWire::TwinWire;
    void ResetDefaults() override {
        TwinWire::ResetDefaults();
        if (gInstall) gInstall(*this);
    }
};

int installedMain(Platform& p) {
    InstalledDial d(p);
    return d.run();
}

// days requested slots with day numbers 1, 31, ...; hour h at clock hour
// `clock(h)`; the cells from `value`.
void install(
    TwinWire& d, int days, int hours, const std::function<float(int slot, int hour, int comp)>& value, float system = 0,
    float form = 0, float betaDeg = 90,
    const std::function<float(int hour)>& clock = [](int h) { return static_cast<float>(5 + h); }) {
    SundialRecord r{};
    r[SD_Latitude] = static_cast<float>(45 / DegPerRadDouble);
    r[SD_FirstDay] = 1;
    r[SD_LastDay] = 1 + 30.0f * static_cast<float>(days - 1);
    r[SD_DayInterval] = 30;
    r[SD_FirstHour] = clock(1);
    r[SD_LastHour] = clock(hours);
    r[SD_HourInterval] = 1;
    r[BD_Beta] = static_cast<float>(betaDeg / DegPerRadDouble);
    r[BD_ResultSystem] = system;
    r[BD_PolarForm] = form;
    r[SR_DayCount] = static_cast<float>(days);
    r[SR_HourCount] = static_cast<float>(hours);
    d.dial.record = r;
    d.dial.place.name = "Test Place";
    d.dial.place.latitudeRad = r[SD_Latitude];
    for (int i = 1; i <= days + 3; ++i) {
        d.dial.sun(i, kDayRow, 1) = i <= days ? 1 + 30.0f * static_cast<float>(i - 1) : 0;
        for (int h = 1; h <= hours; ++h) {
            d.dial.sun(i, h, SunClockHour) = clock(h);
            for (int c = 1; c <= 3; ++c) d.dial.shadow(i, h, c) = value(i, h, c);
        }
    }
    d.dial.sun(days + 1, kDayRow, 1) = 79.2f;
    d.dial.sun(days + 2, kDayRow, 1) = 172;
    d.dial.sun(days + 3, kDayRow, 1) = 355.5f;
    d.SundialPresent = true;
}

std::vector<std::string> listInstalled(const std::string& keys) {
    DesignMachine m;
    m.run(installedMain, KeyScript("81").type(keys).pause().type("0"));
    gInstall = nullptr;
    auto jobs = m.printerJobs();
    return jobs.empty() ? std::vector<std::string>{} : jobLines(jobs.back());
}

// The lines after the rule under the hour heads.
std::vector<std::string> tableBody(const std::vector<std::string>& lines) {
    auto at = std::find(lines.begin(), lines.end(), std::string(80, '_'));
    return at == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, lines.end());
}

TEST(BifilarTables, ValueWindowAndFarPoints) {
    // x, y of the hours: a point west of FLATDIAL's window, the window's
    // ends, a far point of parallel shadows (1e6, y), the far points along
    // y and x, an hour without a point.
    gInstall = [](TwinWire& d) {
        install(d, 1, 7, [](int, int h, int c) {
            const float xs[] = {-12000, -99999, 99999, 1e6f, 0, kNoPoint, kNoPoint};
            const float ys[] = {0.25f, 12.36f, -99999, 250, kNoPoint, 0, kNoPoint};
            return c == 1 ? xs[h - 1] : (c == 2 ? ys[h - 1] : 0.0f);
        });
    };
    const auto body = tableBody(listInstalled("4"));
    ASSERT_GE(body.size(), 2u);
    // Below -9999 a value takes more places than "#####.# " has: it is
    // written whole after "%".
    const std::string blanks(32, ' ');
    EXPECT_EQ(body[0], "JAN  1  x = %-12000.0 %-99999.0 99999.0 " + blanks);
    EXPECT_EQ(body[1], "        y =     0.3    12.4 %-99999.0 " + blanks) << "a far point lists no y either";
}

TEST(BifilarTables, ARealPointListsEachCoordinateInItsOwnWindow) {
    // Points whose one coordinate lies beyond the window list the other;
    // only the marks (no point, far points of parallel shadows) blank both.
    gInstall = [](TwinWire& d) {
        install(d, 1, 5, [](int, int h, int c) {
            const float xs[] = {-1.17f, 250000, -1.17f, 1e6f, kNoPoint};
            const float ys[] = {3.67e6f, 12.5f, -3.67e6f, 3.67e6f, 40};
            return c == 1 ? xs[h - 1] : (c == 2 ? ys[h - 1] : 0.0f);
        });
    };
    const auto body = tableBody(listInstalled("4"));
    ASSERT_GE(body.size(), 2u);
    const std::string blank(8, ' ');
    EXPECT_EQ(body[0], "JAN  1  x =    -1.2 " + blank + "   -1.2 " + blank + blank);
    EXPECT_EQ(body[1], "        y = " + blank + "   12.5 " + blank + blank + blank);
}

TEST(BifilarTables, TheSunAtThePoleCastsItsFirstHourFarAway) {
    // At latitude 90 on the equinox the sun runs along the horizon: at 6 h
    // the start wires' shadows cross 3.67e6 out along y, and x is listed.
    const std::string pole = std::string(kSetup45).replace(std::string(kSetup45).find(" 45 "), 4, " 90 ");
    DesignMachine m(pole.c_str());
    const auto body = tableBody(jobLines(printed(m, valuesThenDial(kDefaultDial), "3")));
    ASSERT_GE(body.size(), 2u);
    ASSERT_EQ(body[0].substr(0, 12), "MAR 20  x = ");
    EXPECT_EQ(body[0].substr(12, 8), "   -1.2 ");
    EXPECT_EQ(body[1].substr(12, 8), std::string(8, ' '));
}

TEST(BifilarTables, PolarAnglesBlankWithTheirRadius) {
    gInstall = [](TwinWire& d) {
        install(
            d, 1, 3,
            [](int, int h, int c) {
                const float rs[] = {7, 150000, 1.414e9f};
                return c == 1 ? rs[h - 1] : (c == 2 ? static_cast<float>(h * 3.1415926 / 4) : 0.0f);
            },
            0, 1);
    };
    const auto body = tableBody(listInstalled("4"));
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0], "JAN  1  r =     7.0 " + std::string(16, ' '));
    EXPECT_EQ(body[1], "       ang=    45.0 " + std::string(16, ' '));
}

TEST(BifilarTables, ZRowForOxyzResultsOfAnInclinedPlane) {
    for (float beta : {0.0f, 30.0f}) {
        SCOPED_TRACE(beta);
        gInstall = [beta](TwinWire& d) {
            install(
                d, 1, 2, [](int, int h, int c) { return h == 2 ? kNoPoint : (c == 3 ? 0.0f : 7.0f * c); }, 1, 0, beta);
        };
        const auto body = tableBody(listInstalled("4"));
        ASSERT_GE(body.size(), 3u);
        if (beta == 0) {
            EXPECT_EQ(body[2], "");
        } else {
            EXPECT_EQ(body[2], "        z =     0.0 " + std::string(8, ' ')) << "no z for an hour without a point";
        }
    }
}

TEST(BifilarTables, HourHeadsAreRoundedAndTheTitleRunsIntoTheCredit) {
    // 6.9999995 hours is 7 h 0 m here (FLATDIAL cuts it to 6 h 59 m).
    gInstall = [](TwinWire& d) {
        install(
            d, 1, 3, [](int, int h, int) { return 10.0f * h; }, 0, 0, 90,
            [](int h) {
                const float t[] = {6.9999995f, 7.5166667f, 8.995f};
                return t[h - 1];
            });
    };
    const auto lines = listInstalled("4");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1].substr(0, 30), "BIFILAR SUNDIAL SUNDIAL DESIGN");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Date / Hour   7h 0m   7h31m   8h60m"), lines.end());
}

TEST(BifilarTables, DialComputedFromTheMenu) {
    // The start wires at latitude 45, the equinox at noon: the sun due South
    // at 45 degrees throws the East-West wire's shadow (height 50) 50 to the
    // North, the North-South wire's along the meridian.
    DesignMachine m;
    const auto body = tableBody(jobLines(printed(m, valuesThenDial(kDefaultDial), "3")));
    ASSERT_GE(body.size(), 2u);
    ASSERT_EQ(body[0].substr(0, 12), "MAR 20  x = ");
    auto cell = [](const std::string& line, int k) {
        return std::stod(line.substr(12 + 8 * static_cast<size_t>(k), 8));
    };
    // 12 h is the seventh hour from 6 h.
    EXPECT_NEAR(cell(body[0], 6), 50.0, 0.6);
    EXPECT_NEAR(cell(body[1], 6), 0.0, 0.05);
    // 6 h: the sun just above the horizon casts the East-West wire's shadow
    // far out along y, beyond the listing's window; x is listed by itself.
    EXPECT_EQ(body[0].substr(12, 8), "  -52.3 ");
    EXPECT_EQ(body[1].substr(12, 8), std::string(8, ' '));
}

// ---------------------------------------------------------------------------
// The sun-data listing and the print menu.

TEST(BifilarSunData, HeaderAndRoundedHours) {
    // A clock hour of 6.9999995 is listed as 7 h 0 m (FLATDIAL: 6 h 60 m).
    gInstall = [](TwinWire& d) {
        d.sun.record[SD_DayCount] = 1;
        d.sun.record[SD_HourCount] = 2;
        d.sun.table(1, kDayRow, 1) = 1;
        d.sun.table(1, 1, SunClockHour) = 6.9999995f;
        d.sun.table(1, 2, SunClockHour) = 8.995f;
        d.sun.place.name = "Test Place";
        d.sun.present = true;
    };
    DesignMachine m;
    m.run(installedMain, KeyScript("41").type("4").pause().type("0"));
    gInstall = nullptr;
    auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const auto sun = jobLines(jobs[0]);
    ASSERT_GE(sun.size(), 9u);
    const std::string title = "BIFILAR SUNDIAL -    SUNDIAL DESIGN  -  SUN'S  DATA  ";
    EXPECT_EQ(sun[0].substr(0, title.size()), title);
    EXPECT_EQ(sun[5].substr(0, 20), "JAN    1      7    0") << sun[5];
    EXPECT_EQ(sun[6].substr(0, 20), "              8   60") << sun[6];
}

TEST(BifilarPrintMenu, HourAndDayPrompts) {
    DesignMachine hour;
    hour.run(twinwire_main, valuesThenDial(kDefaultDial).type("801"));
    EXPECT_ROW(hour, 23, 3, "Select HOUR   (ENT = Menu) ");
    EXPECT_ROW(hour, 7, 4, " 1 )  6.00");
    DesignMachine day;
    day.run(twinwire_main, valuesThenDial(kDefaultDial).type("802"));
    EXPECT_ROW(day, 23, 3, "Select DAY :  MMDD  (0321=Equin. - 0621,1221=Solst.) (ENT = 0321) ");
}

// ---------------------------------------------------------------------------
// Dial files.

TEST(BifilarFiles, SaveAndLoadGiveTheSameDial) {
    const KeyScript dialKeys = valuesThenDial(answers("60|-25|0|1|1|0|10|-20|80|90|30|85|0|-60|40|20|70|60"));
    DesignMachine m;
    m.run(twinwire_main, KeyScript(dialKeys).type("7").type("wall1").enter().type(" "));
    ASSERT_TRUE(m.folder.exists("gnmibwall1.gnm"));
    DesignMachine first;
    const std::string sheet = printed(first, dialKeys, "5");
    DesignMachine tables;
    const std::string all = printed(tables, dialKeys, "4");

    const std::string file = m.folder.read("gnmibwall1.gnm");
    DesignMachine loaded;
    loaded.folder.write("gnmibwall1.gnm", file);
    EXPECT_EQ(printed(loaded, KeyScript("50").type("1").enter().type(" "), "5"), sheet);
    EXPECT_NE(loaded.row(1).find("wall1"), std::string::npos);
    DesignMachine loadedTables;
    loadedTables.folder.write("gnmibwall1.gnm", file);
    EXPECT_EQ(printed(loadedTables, KeyScript("50").type("1").enter().type(" "), "4"), all);
    // The loaded answers and wires are offered again.
    DesignMachine offered;
    offered.folder.write("gnmibwall1.gnm", file);
    offered.run(twinwire_main, KeyScript("50").type("1").enter().type(" ").type("6").type(answers("60|-25|0|1|1|0")));
    EXPECT_ROW(offered, 22, 42, "X'-11  (ENT = 10 ) = ");
    // FLATDIAL does not take it.
    EXPECT_FALSE(decodeDesignFile(file, "FLATDIAL", "SUNDIAL", kDialFileVersion).has_value());
    EXPECT_TRUE(decodeDesignFile(file, "TWINWIRE", "SUNDIAL", kDialFileVersion).has_value());
}

TEST(BifilarFiles, DialPartOutOfRangeIsRefusedAndChangesNothing) {
    HeadlessMachine hm;
    TwinWire source(hm.platform);
    BifilarAnswers a;
    a.beta = 30;
    a.alfa = 10;
    a.polarForm = 1;
    a.polarCentre = 1;
    const BifilarResult r = [&] {
        SunDataRecord sun{};
        sun[SD_Latitude] = 0.7f;
        sun[SD_DayCount] = 2;
        sun[SD_HourCount] = 5;
        SunTable table(75);
        return computeBifilarDial(a, sun, table);
    }();
    ASSERT_EQ(r.status, BifilarStatus::Computed);
    source.dial.answers = a;
    source.dial.record = r.record;
    source.dial.shadow(1, 1, 1) = 42;
    {
        TwinWire target(hm.platform);
        ASSERT_TRUE(target.loadDialPayload(source.dialPayload()));
        EXPECT_EQ(target.dial.shadow(1, 1, 1), 42);
        EXPECT_EQ(target.answers, a) << "a loaded dial's answers are offered again";
        EXPECT_EQ(target.dial.wires.directions, r.directions) << "the wires worked out again";
        EXPECT_EQ(target.dial.wires.plane, r.wiresPlane);
    }
    struct Case {
        const char* what;
        std::function<void(BifilarDialCopy&)> damage;
    };
    const Case cases[] = {
        {"no hours", [](BifilarDialCopy& c) { c.record[SR_HourCount] = 0; }},
        {"25 hours", [](BifilarDialCopy& c) { c.record[SR_HourCount] = 25; }},
        {"76 days", [](BifilarDialCopy& c) { c.record[SR_DayCount] = 76; }},
        {"2.5 days", [](BifilarDialCopy& c) { c.record[SR_DayCount] = 2.5f; }},
        {"not a number", [](BifilarDialCopy& c) { c.record[BD_CentreX] = std::nanf(""); }},
        {"result system 2", [](BifilarDialCopy& c) { c.answers.resultSystem = 2; }},
        {"a record of other answers", [](BifilarDialCopy& c) { c.record[BD_ResultSystem] = 1; }},
        {"another plane", [](BifilarDialCopy& c) { c.answers.beta = 31; }},
        {"BETA 91", [](BifilarDialCopy& c) { c.answers.beta = 91; }},
        {"a coordinate beyond the field", [](BifilarDialCopy& c) { c.answers.wires[1].p2.z = 100000; }},
        {"a wire of one point", [](BifilarDialCopy& c) { c.answers.wires[0].p2 = c.answers.wires[0].p1; }},
        {"parallel wires",
         [](BifilarDialCopy& c) {
             c.answers.wires[1] = {c.answers.wires[0].p2, c.answers.wires[0].p1};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwinWire bad(hm.platform);
        bad.dial = source.dial;
        c.damage(bad.dial);
        TwinWire target(hm.platform);
        EXPECT_FALSE(target.loadDialPayload(bad.dialPayload()));
        EXPECT_EQ(target.dial.record, SundialRecord{});
        EXPECT_EQ(target.answers, BifilarAnswers{});
    }
    // Cut short, or with a byte more, or cut at every length.
    TwinWire target(hm.platform);
    const std::string whole = source.dialPayload();
    EXPECT_FALSE(target.loadDialPayload(whole + "x"));
    for (size_t n = 0; n < whole.size(); n += 97) EXPECT_FALSE(target.loadDialPayload(whole.substr(0, n))) << n;
    EXPECT_EQ(target.answers, BifilarAnswers{});
}

// What a loaded dial file can do: the listings and the drawing.
struct FileProbe : TwinWire {
    using TwinWire::TwinWire;
    void useLoaded() {
        listing.open("lpt1:");
        listing.select({PrintSelect::AllDays, 1, dial.dayCount() + 3, 1, dial.hourCount()});
        ListDialTables(listing, dialTableSpec(), {dial.sun, dial.dayCount(), dial.zodiacDays});
        DialDataSheet();
        listing.close();
        BifilarDrawing d(drawingContext(*this, dial.record, dial.shadow, dial.sun),
                         dial.wires.inSystem(dial.resultSystem()));
        d.drawOnce();
        p.setScreenMode(ScreenMode::Text);
    }
};

TEST(BifilarFiles, DamagedBytesAreRefusedOrLoadSafely) {
    // Every byte of the answers and the record, and bytes across the tables,
    // spoilt: the file is refused and changes nothing, or it loads and can
    // be listed and drawn.
    DesignMachine m;
    const KeyScript dialKeys = valuesThenDial(answers("60|-25|0|1|1|0|10|-20|80|90|30|85|0|-60|40|20|70|60"));
    m.run(twinwire_main, KeyScript(dialKeys).type("7").type("wall").enter().type(" "));
    ASSERT_TRUE(m.folder.exists("gnmibwall.gnm"));
    TwinWire source(m.platform);
    {
        const std::string file = m.folder.read("gnmibwall.gnm");
        const std::optional<std::string> payload = decodeDesignFile(file, "TWINWIRE", "SUNDIAL", kDialFileVersion);
        ASSERT_TRUE(payload.has_value());
        RecordReader r(*payload);
        r.getBytes();
        ASSERT_TRUE(source.loadDialPayload(r.getBytes()));
    }
    const std::string whole = source.dialPayload();
    constexpr size_t kHead = 4 + 6 * 4 + 12 * 4 + 4 + 41 * 4;  // answers with their length, record
    int loaded = 0, refused = 0;
    auto tryPayload = [&](const std::string& bytes, size_t at) {
        SCOPED_TRACE(at);
        FileProbe probe(m.platform);
        if (!probe.loadDialPayload(bytes)) {
            ++refused;
            EXPECT_EQ(probe.dial.record, SundialRecord{});
            return;
        }
        ++loaded;
        probe.useLoaded();
    };
    for (size_t at = 0; at < whole.size(); at += at < kHead ? 1 : 997) {
        for (char mask : {'\x55', '\x80'}) {
            std::string bytes = whole;
            bytes[at] = static_cast<char>(bytes[at] ^ mask);
            tryPayload(bytes, at);
        }
    }
    // Floats beyond any field: not-a-number, infinity, the largest.
    for (size_t at = 4; at + 4 <= kHead; at += 4)
        for (uint32_t bits : {0x7fc00000u, 0x7f800000u, 0xff7fffffu}) {
            std::string bytes = whole;
            std::memcpy(&bytes[at], &bits, 4);
            tryPayload(bytes, at);
        }
    EXPECT_GT(loaded, 50);
    EXPECT_GT(refused, 200);
}

// ---------------------------------------------------------------------------
// Two wires crossing at G cast G's shadow: TWINWIRE's tables are FLATDIAL's.

// The cells of a table listing, x and y of each hour; nothing for a blank.
struct Cell {
    std::optional<double> x, y;
};
std::vector<Cell> tableCells(const std::string& job) {
    auto value = [](const std::string& line, size_t at) -> std::optional<double> {
        const std::string cell = line.substr(at, 8);
        if (cell == std::string(8, ' ')) return std::nullopt;
        return std::stod(cell);
    };
    std::vector<Cell> cells;
    const std::vector<std::string> lines = jobLines(job);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& xs = lines[i];
        const std::string& ys = lines[i + 1];
        if (!(xs.size() > 12 && xs.compare(8, 4, "x = ") == 0)) continue;
        for (size_t at = 12; at + 8 <= xs.size(); at += 8) cells.push_back({value(xs, at), value(ys, at)});
    }
    return cells;
}

TEST(CrossProgram, WiresCrossingAtAPointListFlatDialsShadowOfIt) {
    struct Case {
        const char* what;
        std::string flat;  // FLATDIAL's dialogue
        std::string twin;  // TWINWIRE's
    };
    const std::vector<Case> cases = {
        // G = (20, -30, 70) above a horizontal plane; wires through G along
        // (30, 10, 20) and (-10, 25, 15).
        {"horizontal", answers("|0|1|20|-30|70"), answers("|0|20|-30|70|50|-20|90|30|-55|55|10|-5|85")},
        // G 100 in front of a wall facing 30 West; points on the wall.
        {"wall", answers("90|30|0|0|0|100"), answers("90|30|0|0|0|0|0|100|30|10|120|10|-25|85|-10|25|115")},
    };
    testsky::MaxError worst("TWINWIRE against FLATDIAL, listed values");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine fm, tm;
        const std::vector<Cell> flat = tableCells(printed(fm, valuesThenDial(c.flat), "4", flatdial_main));
        const std::vector<Cell> twin = tableCells(printed(tm, valuesThenDial(c.twin), "4"));
        ASSERT_EQ(flat.size(), twin.size());
        ASSERT_GT(flat.size(), 100u);
        int both = 0;
        for (size_t i = 0; i < flat.size(); ++i) {
            SCOPED_TRACE(i);
            const Cell &f = flat[i], &t = twin[i];
            // Both list each coordinate in its own window: FLATDIAL's ends
            // at -9999, TWINWIRE's at -99999.
            for (const auto& [fv, tv] : {std::pair{f.x, t.x}, std::pair{f.y, t.y}}) {
                if (fv && tv) {
                    EXPECT_NEAR(worst.note(*fv - *tv), 0, 0.11);
                } else if (tv) {
                    EXPECT_LT(*tv, -9999) << "a value FLATDIAL leaves out lies beyond its window";
                } else {
                    EXPECT_FALSE(fv.has_value()) << "FLATDIAL lists " << *fv << ", TWINWIRE nothing";
                }
            }
            both += f.x && f.y && t.x && t.y;
        }
        EXPECT_GT(both, 50);
    }
}

}  // namespace
}  // namespace sundial
