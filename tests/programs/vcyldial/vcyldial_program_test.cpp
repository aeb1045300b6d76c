// VCYLDIAL as a whole program: the menu with the drawing type and the
// surface, F2, the dial type question, the cylinder's questions and their
// limits, a dialogue left part-way, the drawing options with the observer,
// the sun-data and dial listings, and the dial files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "../design/machine.h"
#include "design_file.h"
#include "flatdial.h"
#include "vcyldial.h"

namespace sundial {
namespace {
using namespace testing;

// NEW Values with every default, past its key wait.
KeyScript values() { return defaultValues().type(" "); }
// NEW Values with every default but the first hour (HH.mm as typed).
KeyScript valuesFromHour(std::string_view firstHour) {
    KeyScript k("2");
    for (int i = 0; i < 9; ++i) k.enter();
    k.type(firstHour).enter().enter().enter();
    return k.pause().type(" ");
}
// NEW Calculation with these keys from the type on, past its key wait.
KeyScript& dial(KeyScript& k, std::string_view keys) { return k.type("6").type(keys).pause().type(" "); }

// A machine that ran the program over these keys (each check runs the
// program from its start).
std::unique_ptr<DesignMachine> after(const KeyScript& k, const char* setup = kSetup45) {
    auto m = std::make_unique<DesignMachine>(setup);
    m->run(vcyldial_main, k);
    return m;
}

bool printed(const DesignMachine& m, const std::string& text) {
    for (const std::string& l : printedLines(m))
        if (l.find(text) != std::string::npos) return true;
    return false;
}
// The printed line that starts with `lead`, or nothing.
std::string printedLine(const DesignMachine& m, const std::string& lead) {
    for (const std::string& l : printedLines(m))
        if (l.rfind(lead, 0) == 0) return l;
    return {};
}

// --- the main menu ------------------------------------------------------------------------

TEST(VcylMenu, ItemNineAndFTwoShowTheDrawingTypeAndTheSurface) {
    DesignMachine m;
    m.run(vcyldial_main);
    EXPECT_ROW(m, 13, 22, "  9 - Draw the whole surface                 ");
    EXPECT_ROW(m, 16, 22, " F2 - Outer , Inner  Surface    ( OUTER )");
    EXPECT_EQ(m.platform.text().at(16, 56).fg, 3) << "the surface in Highlight";

    DesignMachine visible;
    KeyScript k = values();
    dial(k, "0\r\r\r").type("92").type("-35.5\r");
    visible.run(vcyldial_main, k);
    EXPECT_ROW(visible, 13, 22, "  9 - Draw the surface's visible part from  -35.5 deg.");

    DesignMachine inner;
    inner.run(vcyldial_main, KeyScript().ext(scan::F2));
    EXPECT_ROW(inner, 1, 1, "  CYLINDRICAL S. with FIXED ROD -  -  INNER SURFACE               SUNDIAL DESIGN");
    EXPECT_ROW(inner, 16, 22, " F2 - Outer , Inner  Surface    ( INNER )");
}

TEST(VcylMenu, TheOtherSurfaceDropsTheDial) {
    // After F2 (and after F2 twice) items 7, 8 and 9 are refused until a
    // new calculation.
    for (int switches : {1, 2}) {
        SCOPED_TRACE(switches);
        KeyScript k = values();
        dial(k, "0\r\r\r");
        for (int i = 0; i < switches; ++i) k.ext(scan::F2);
        k.type("789");
        DesignMachine m;
        m.run(vcyldial_main, k);
        EXPECT_ROW(m, 23, 3, "Select ");
        EXPECT_EQ(m.textAt(10, 3, 16), std::string(16, ' ')) << "no New mark";
        dial(k, "0\r\r\r").type("8");
        DesignMachine again;
        again.run(vcyldial_main, k);
        EXPECT_ROW(again, 23, 3, "Display / Printer  0/1  ");
    }
}

// --- NEW Calculation --------------------------------------------------------------------------

TEST(VcylTypeChoice, TheShepherdsSundialOnlyOnTheOuterSurface) {
    DesignMachine outer;
    outer.run(vcyldial_main, values().type("6"));
    EXPECT_ROW(outer, 23, 3, "0) Fixed Rod    1) Movable Rod   2) Shepherd's  (ENT = 0 ) ");

    // On the inner surface 2 is refused, and so is ENTER while the
    // shepherd's sundial is the type in force.
    KeyScript k = values();
    dial(k, "2\r\r").ext(scan::F2).type("62").enter();
    const auto inner = after(k);
    EXPECT_ROW(*inner, 23, 3, "0) Fixed Rod    1) Movable Rod                 (ENT = 2 ) ");
    EXPECT_ROW(*inner, 1, 1, "  SHEPHERD'S  SUNDIAL -  -  INNER SURFACE");
    const auto movable = after(k.type("1"));
    EXPECT_ROW(*movable, 23, 3, "Cylinder's Radius - cm          (ENT = 20 ) ");
    EXPECT_ROW(*movable, 1, 1, "  CYLINDRICAL S. - MOVABLE ROD -  -  INNER SURFACE");
    EXPECT_ROW(*movable, 3, 2, " OXY Coordinates on the Cylinder.  Y axis  in the intersection");
    EXPECT_ROW(*movable, 4, 2, " of its surface with the Meridian plane ");

    // ESC goes back to the menu.
    DesignMachine esc;
    esc.run(vcyldial_main, values().type("6").esc());
    EXPECT_ROW(esc, 23, 3, "Select ");
}

TEST(VcylQuestions, RadiusAndDistanceLimits) {
    struct Case {
        bool inner;
        const char* radius;
        const char* distance;
        bool accepted;  // the angle question follows
    };
    const Case cases[] = {
        {false, "20", "20", false},  {false, "20", "20.5", true},  {false, "20", "10000", true},
        {false, "20", "", true},  // ENTER keeps 60
        {true, "20", "0", true},     {true, "20", "25", true},     {true, "20", "-20", false},
        {true, "20", "-19.5", true}, {false, "150", "140", false}, {false, "150", "150.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.inner ? "inner" : "outer") << " R " << c.radius << " d '" << c.distance << "'");
        KeyScript k = values();
        if (c.inner) k.ext(scan::F2);
        k.type("60").type(c.radius).enter().type(c.distance).enter();
        DesignMachine m;
        m.run(vcyldial_main, k);
        if (c.accepted)
            EXPECT_ROW(m, 22, 3, "Angle between the Vertical plane through G and the Cylinder's axis");
        else
            EXPECT_ROW(m, 23, 3, "Distance from the point G to the Cylinder's axis (ENT = 60 ) ");
    }
    // A radius of 0 is refused: the question repeats with the radius in force.
    DesignMachine zero;
    zero.run(vcyldial_main, values().type("600\r"));
    EXPECT_ROW(zero, 23, 3, "Cylinder's Radius - cm          (ENT = 20 ) ");
}

TEST(VcylQuestions, AnswersEchoedInTheBody) {
    DesignMachine m;
    KeyScript k = values();
    m.run(vcyldial_main, k.type("60150\r160.25\r-35\r"));
    EXPECT_ROW(m, 9, 3, "Cylinder's Radius       ");
    EXPECT_ROW(m, 9, 47, "      150   cm.");
    EXPECT_ROW(m, 11, 47, "      160   cm.");
    EXPECT_ROW(m, 13, 3, "Angle between G and the Meridian");
    EXPECT_ROW(m, 13, 47, "    -35.0   gr.");
    EXPECT_ROW(m, 23, 3, "Press a Key");
    EXPECT_EQ(m.textAt(23, 14, 1), " ");
    EXPECT_ROW(m, 22, 1, "╠═════");
}

TEST(VcylCalculation, LeftPartWayTheDialInForceStaysWhole) {
    // A fixed rod of R 25, d 70, a 35; then a movable rod begun with R 40 and
    // left with ESC at the distance.
    KeyScript k = values();
    dial(k, "025\r70\r35\r");
    k.type("6140\r").esc();
    const auto left = after(k);
    EXPECT_ROW(*left, 1, 1, "  CYLINDRICAL S. with FIXED ROD -  -  OUTER SURFACE") << "the type in force";
    const auto listed = after(k + KeyScript("815"));
    EXPECT_TRUE(printed(*listed, "Vertical Cylinder - Diameter      50.0  cm"))
        << "the listing reads the dial's radius";
    EXPECT_TRUE(printed(*listed, "              at the distance     70.0  cm from Cylinder's Center"));
    EXPECT_TRUE(printed(*listed, "              Angle between Vert. Pl. and Meridian Pl.    35.0 deg. "));
    // The answers accepted before the ESC are offered again: the movable rod
    // and its radius.
    const auto type = after(k + KeyScript("6"));
    EXPECT_ROW(*type, 23, 3, "0) Fixed Rod    1) Movable Rod   2) Shepherd's  (ENT = 1 ) ");
    const auto again = after(k + KeyScript("60"));
    EXPECT_ROW(*again, 23, 3, "Cylinder's Radius - cm          (ENT = 40 ) ") << "the radius accepted last";
}

// --- the drawing options ----------------------------------------------------------------------

TEST(VcylDrawOptions, TheDrawingTypeAndTheObserver) {
    // A movable rod offers no change of drawing type: 2 asks again.
    KeyScript movable = values();
    dial(movable, "1\r\r").type("92");
    const auto m1 = after(movable);
    EXPECT_ROW(*m1, 23, 3, "0 = Without   1 = With Decl. Lines   ");
    EXPECT_EQ(m1->textAt(23, 40, 10), std::string(10, ' '));
    EXPECT_NE(after(movable.type("1"))->platform.screenMode(), ScreenMode::Text) << "the drawing follows";

    // The fixed rod: 2 switches to the visible part and asks the observer.
    KeyScript fixed = values();
    dial(fixed, "0\r\r\r").type("92");
    const auto asked = after(fixed);
    EXPECT_ROW(*asked, 22, 3, "Angle between   Observer's Vertical Plane  and  Meridian Plane ");
    EXPECT_ROW(*asked, 23, 3, "(positive toward East ) (ENT= 0 )");
    const auto refused = after(fixed.type("181\r"));
    EXPECT_ROW(*refused, 23, 3, "(positive toward East ) (ENT= 0 )") << "181 is refused";
    EXPECT_EQ(refused->platform.screenMode(), ScreenMode::Text);
    const auto taken = after(fixed.type("-180\r"));
    EXPECT_ROW(*taken, 13, 22, "  9 - Draw the surface's visible part from -180.0 deg.");
    const auto back = after(fixed.type("92"));
    EXPECT_ROW(*back, 13, 22, "  9 - Draw the whole surface ") << "2 again: the whole surface, no question";
    const auto offered = after(fixed.type("92"));
    EXPECT_ROW(*offered, 23, 3, "(positive toward East ) (ENT=-180 )");
    // ESC at the observer: back to the menu, the drawing type switched.
    const auto escaped = after(fixed.esc());
    EXPECT_ROW(*escaped, 13, 22, "  9 - Draw the surface's visible part from -180.0 deg.");
    // ESC at the options: the drawing follows.
    EXPECT_NE(after(fixed.type("9").esc())->platform.screenMode(), ScreenMode::Text);
}

// --- listings -------------------------------------------------------------------------------------

TEST(VcylListing, SunDataHeaderAndRoundedMinutes) {
    // 6.10 is 6 h 10 min: the decimal hour 6.1666665 times 60 is a hair
    // below 10 minutes, which the rounded minutes show as 10.
    KeyScript k = valuesFromHour("6.10");
    k.type("413");
    DesignMachine m;
    m.run(vcyldial_main, k);
    const std::vector<std::string> lines = printedLines(m);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "CYLINDRICAL SUNDIAL   SUNDIAL DESIGN  -  SUN'S DATA" + std::string(18, ' ') + " pag.  1 ");
    EXPECT_EQ(printedLine(m, "MAR   20").substr(0, 23), "MAR   20      6   10   ");
    EXPECT_EQ(printedLine(m, "              7").substr(0, 22), "              7   10  ");
}

TEST(VcylListing, TablesInTheDevelopedSurfacesCoordinates) {
    // G due South of the axis: every noon point lies on G's line, x = 0; the
    // hours without a shadow point are blank in both lines.  The hour heads
    // show rounded minutes.
    KeyScript k = valuesFromHour("6.10");
    dial(k, "0\r\r\r").type("814");
    DesignMachine m;
    m.run(vcyldial_main, k);
    const std::vector<std::string> lines = printedLines(m);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "CYLINDRICAL SUNDIAL  -  FIXED ROD  -  OUTER SURFACE " + std::string(17, ' ') + " pg.  1 ");
    EXPECT_EQ(lines[2], "SUNDIAL DESIGN");
    EXPECT_EQ(printedLine(m, "Date / Hour"),
              "Date / Hour   6h10m   7h10m   8h10m   9h10m  10h10m  11h10m  12h10m  13h10m");
    // Hours 6:10 to 10:10 have no point on the equinox (G sees the sun
    // beside the cylinder); from 11:10 the shadow reaches the surface.
    const std::string x = printedLine(m, "MAR 20  x = ");
    ASSERT_FALSE(x.empty());
    EXPECT_EQ(x.substr(12, 40), std::string(40, ' '));
    EXPECT_NE(x.substr(52, 8), std::string(8, ' '));
    // At noon itself x is 0: the table of one hour at 12:00.
    DesignMachine noon;
    KeyScript n = values();
    dial(n, "0\r\r\r").type("811").type("7\r");
    noon.run(vcyldial_main, n);
    int days = 0, depths = 0;
    for (const std::string& l : printedLines(noon)) {
        if (l.size() > 12 && l.substr(8, 4) == "x = ") {
            ++days;
            EXPECT_EQ(l.substr(12), "    0.0 ") << l;
        }
        depths += l.rfind("        y = ", 0) == 0;
    }
    EXPECT_EQ(days, 16) << "13 days, the equinox and the solstices";
    EXPECT_EQ(depths, 16);
}

TEST(VcylListing, ValuesBeyondTheWindowAreBlank) {
    // At the equator on the equinox the noon sun stands near the zenith: a
    // movable rod's point far down (d - R) tan(altitude) beyond 99999 cm.
    const char* equator = "Quito\r\n 0 \r\n 0 \r\nTester\r\n 0 \r\n 2 \r\n 1 \r\nSI\r\n";
    KeyScript k = values();
    dial(k, "120\r10000\r").type("813");
    DesignMachine m(equator);
    m.run(vcyldial_main, k);
    const std::string x = printedLine(m, "MAR 20  x = "), y = printedLine(m, "        y = ");
    ASSERT_FALSE(x.empty());
    EXPECT_NE(x.substr(12 + 6 * 8, 8), std::string(8, ' ')) << "x at 12:00 listed";
    EXPECT_EQ(y.substr(12 + 6 * 8, 8), std::string(8, ' ')) << "y at 12:00 beyond the window";
    EXPECT_NE(y.substr(12 + 5 * 8, 8), std::string(8, ' ')) << "y at 11:00 listed";
}

TEST(VcylListing, DataSheets) {
    struct Case {
        const char* dialKeys;
        std::vector<std::string> lines;  // in order, each a whole line
    };
    const Case cases[] = {
        {"025\r70\r35\r",
         {"CYLINDRICAL SUNDIAL  -  FIXED ROD -  -  OUTER SURFACE ", "Calculated Without Time Equation ",
          "Vertical Cylinder - Diameter      50.0  cm",
          "Projecting Point G :", "              at the distance     70.0  cm from Cylinder's Center",
          "              on Vertical Plane though Cylinder's Axis ",
          "              Angle between Vert. Pl. and Meridian Pl.    35.0 deg. ", "",
          "Coordinates System  OXY  on  Cylinder.  Y Axis in the ",
          "Intersection of Cyl.'s Surface with  the Vertical Plane through", "Projecting Point G and Cylinder's Axis. ",
          "", "Origin :  crossing point between Y Axis and Horizontal Pl. through G.  ",
          "X Coordinate  positive rightward on the surface.", "Y Coordinate  positive downward.", "",
          "Days  :  from   JAN   1   to  DEC  31   -  Interval     30  days",
          "Hours :  from      6.00   to    18.00   -  Interval   1.00  hours"}},
        {"1\r\r",
         {"CYLINDRICAL SUNDIAL  -  MOVABLE ROD -  -  OUTER SURFACE ", "Vertical Cylinder - Diameter      40.0  cm",
          "Projecting Point G :", "              at the distance     60.0  cm from Cylinder's Center", "",
          "Coordinates System  OXY  on  Cylinder.  Y Axis in the ",
          "Intersection of Cyl.'s Surface with  the Meridian Plane", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        KeyScript k = values();
        dial(k, c.dialKeys).type("815");
        DesignMachine m;
        m.run(vcyldial_main, k);
        const std::vector<std::string> lines = printedLines(m);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], c.lines[0]);
        EXPECT_EQ(lines[1], "for  Tester" + std::string(48, ' ') + "SUNDIAL DESIGN") << "the credit text at column 60";
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3].substr(0, 10), "Test Place");
        size_t at = 4;
        for (size_t i = 1; i < c.lines.size(); ++i) {
            while (at < lines.size() && lines[at] != c.lines[i]) ++at;
            EXPECT_LT(at, lines.size()) << "missing or out of order: " << c.lines[i];
        }
    }
}

// --- dial files ---------------------------------------------------------------------------------

TEST(VcylFiles, SavedDialLoadsWhole) {
    // An inner movable rod with the visible part chosen before: saved, then
    // loaded by a program that starts on the outer surface.
    KeyScript k = values();
    dial(k, "0\r\r\r").type("9240\r");
    k.ext(scan::F2);
    dial(k, "130\r5\r").type("7").type("hat").enter().type(" ");
    const auto m = after(k + KeyScript("815"));
    ASSERT_TRUE(m->folder.exists("GnmColhat.gnm"));
    const std::string saved = m->folder.read("GnmColhat.gnm");
    const std::vector<std::string> before = printedLines(*m);

    auto loaded = [&](const KeyScript& then) {
        auto l = std::make_unique<DesignMachine>();
        l->folder.write("GnmColhat.gnm", saved);
        l->run(vcyldial_main, KeyScript("501").enter().type(" ") + then);
        return l;
    };
    const auto menu = loaded({});
    EXPECT_ROW(*menu, 1, 1, "  CYLINDRICAL S. - MOVABLE ROD -  -  INNER SURFACE");
    EXPECT_ROW(*menu, 13, 22, "  9 - Draw the surface's visible part from   40.0 deg.");
    EXPECT_EQ(printedLines(*loaded(KeyScript("815"))), before) << "the same data sheet";
    EXPECT_ROW(*loaded(KeyScript("61")), 23, 3, "Cylinder's Radius - cm          (ENT = 30 ) ") << "the answers loaded";
    EXPECT_ROW(*loaded(KeyScript("61").enter()), 23, 3, "Distance from the point G to the Cylinder's axis (ENT = 5 ) ");
}

TEST(VcylFiles, SunDataAreTheSuitesClockHourFiles) {
    // FLATDIAL's sun data load in VCYLDIAL.
    DesignMachine flat;
    flat.run(flatdial_main, defaultValues().type(" 3").type("plane").enter().type(" "));
    ASSERT_TRUE(flat.folder.exists("azimplane.gnm"));
    DesignMachine m;
    m.folder.write("azimplane.gnm", flat.folder.read("azimplane.gnm"));
    m.run(vcyldial_main, KeyScript("101").enter().type(" 6"));
    EXPECT_ROW(m, 23, 3, "0) Fixed Rod    1) Movable Rod   2) Shepherd's  (ENT = 0 ) ");
}

// The program with its dial files' reader in reach.
class Probe : public VcylDial {
public:
    using VcylDial::dialPayload;
    using VcylDial::loadDialPayload;
    using VcylDial::VcylDial;
    void start() {
        StartUp();
        ResetDefaults();
    }
};

TEST(VcylFiles, DamagedDialFilesAreRefusedWhole) {
    // A computed dial's payload, taken apart: answers and observer, record,
    // tables, place, zone, zodiac days.
    DesignMachine m;
    KeyScript k = values();
    dial(k, "025\r70\r35\r");
    Probe made(m.platform);
    m.frontend.feed(k);
    try {
        made.run();
    } catch (const ScriptEnded&) {
    }
    ASSERT_TRUE(made.SundialPresent);
    const DialCopy good = made.dial;

    struct Parts {
        float radius = 25, distance = 70, angle = 35;
        SundialRecord record;
        int32_t zone = 0, zodiac = 0;
        float observer = 0;
    };
    auto payload = [&](const Parts& p) {
        RecordWriter answers;
        answers.put(p.radius).put(p.distance).put(p.angle);
        RecordWriter own;
        own.put(answers.bytes()).put(p.observer);
        RecordWriter w;
        w.put(own.bytes()).put(p.record).put(good.shadow).put(good.sun);
        w.put(std::string_view("Test Place")).put(p.zone).put(p.zodiac);
        return w.bytes();
    };
    struct Case {
        const char* name;
        std::function<void(Parts&)> damage;
    };
    const std::vector<Case> cases = {
        {"surface 0", [](Parts& p) { p.record[SR_Surface] = 0; }},
        {"type 3", [](Parts& p) { p.record[SR_DialType] = 3; }},
        {"type 1.5", [](Parts& p) { p.record[SR_DialType] = 1.5f; }},
        {"type 1e30", [](Parts& p) { p.record[SR_DialType] = 1e30f; }},
        {"shepherd inside", [](Parts& p) { p.record[SR_DialType] = 2, p.record[SR_Surface] = -1; }},
        {"drawing type 2", [](Parts& p) { p.record[SR_DrawingType] = 2; }},
        {"radius 0", [](Parts& p) { p.radius = 0, p.record[VC_Radius] = 0; }},
        {"G inside the outer surface", [](Parts& p) { p.distance = 20, p.record[VC_Distance] = 20; }},
        {"radius not the record's", [](Parts& p) { p.radius = 26; }},
        {"angle not the record's", [](Parts& p) { p.angle = 36; }},
        {"angle 181", [](Parts& p) { p.angle = 181; }},
        {"observer 181", [](Parts& p) { p.observer = 181; }},
        {"observer not the record's", [](Parts& p) { p.observer = 10; }},
        {"not a number", [](Parts& p) { p.record[VC_GAngle] = std::nanf(""); }},
        {"25 hours", [](Parts& p) { p.record[SR_HourCount] = 25; }},
        {"no days", [](Parts& p) { p.record[SR_DayCount] = 0; }},
        {"zone 24", [](Parts& p) { p.zone = 24; }},
        {"zodiac 2", [](Parts& p) { p.zodiac = 2; }},
    };
    Parts whole;
    whole.record = good.record;
    {
        Probe p(m.platform);
        p.start();
        EXPECT_TRUE(p.loadDialPayload(payload(whole))) << "the payload taken apart and put together loads";
        EXPECT_EQ(p.dialPayload(), payload(whole)) << "and is saved as it was";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parts parts = whole;
        c.damage(parts);
        Probe p(m.platform);
        p.start();
        const SundialRecord before = p.dial.record;
        EXPECT_FALSE(p.loadDialPayload(payload(parts)));
        EXPECT_EQ(p.dial.record, before);
        EXPECT_EQ(p.answers(), VcylAnswers{});
        EXPECT_EQ(p.surface(), Surface::Outer);
    }
    Probe p(m.platform);
    p.start();
    EXPECT_FALSE(p.loadDialPayload(payload(whole) + "x")) << "bytes beyond the end";
    EXPECT_FALSE(p.loadDialPayload(payload(whole).substr(0, 100)));
}

}  // namespace
}  // namespace sundial
