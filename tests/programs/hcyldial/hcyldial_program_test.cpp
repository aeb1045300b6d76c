// HCYLDIAL as a whole program: the title by dial type and surface, the type
// question only on the inner surface, the cylinder's and the rings'
// questions, the listings with the hole positions (print-menu choice 6),
// the data sheets and the dial files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "../design/machine.h"
#include "../design/textbook_sky.h"
#include "hcyldial.h"

namespace sundial {
namespace {
using namespace testing;

// NEW Values with every default, past its key wait.
KeyScript values() { return defaultValues().type(" "); }
// NEW Calculation with these keys from the type on, past its key wait.
KeyScript& dial(KeyScript& k, std::string_view keys) { return k.type("6").type(keys).pause().type(" "); }
std::unique_ptr<DesignMachine> after(const KeyScript& k, const char* setup = kSetup45) {
    auto m = std::make_unique<DesignMachine>(setup);
    m->run(hcyldial_main, k);
    return m;
}
std::string printedLine(const DesignMachine& m, const std::string& lead) {
    for (const std::string& l : printedLines(m))
        if (l.rfind(lead, 0) == 0) return l;
    return {};
}
// The printed lines of a ring's listing: the inner surface, the dial's keys
// from its type on, then the listing's keys.
std::vector<std::string> ringListing(std::string_view dialKeys, std::string_view listKeys) {
    KeyScript k = values();
    k.ext(scan::F2);
    dial(k, dialKeys).type(listKeys);
    return printedLines(*after(k));
}

// The eight-column value of hour block column `col` (0-based) of a table line.
float listedValue(const std::string& line, int col) {
    return std::stof(line.substr(12 + 8 * static_cast<size_t>(col), 8));
}

// --- title, type question, questions -------------------------------------------------------

TEST(HcylMenu, TitleByDialTypeAndSurface) {
    const std::string cylinder = "  HORIZONTAL CYLINDER - " + std::string(3, ' ') + "    OUTER SURFACE";
    EXPECT_ROW(*after({}), 1, 1, cylinder);
    KeyScript k = values();
    k.ext(scan::F2);
    dial(k, "125\r10\r");
    EXPECT_ROW(*after(k), 1, 1, "  VERTICAL RING - FIXED HOLE - " + std::string(2, ' ') + "    INNER SURFACE");
    EXPECT_ROW(*after(k), 16, 22, " F2 - Outer , Inner  Surface    ( INNER )");
    // Back on the outer surface the ring's type stays in the title until the
    // next calculation, which takes the cylinder; no "New" after it.
    KeyScript back = k;
    back.ext(scan::F2);
    EXPECT_ROW(*after(back), 1, 1, "  VERTICAL RING - FIXED HOLE - " + std::string(2, ' ') + "    OUTER SURFACE");
    dial(back, "\r\r\r\r");
    const auto m = after(back);
    EXPECT_ROW(*m, 1, 1, cylinder);
    EXPECT_ROW(*m, 9, 2, "     SUNDIAL          5 - ");
}

TEST(HcylTypeChoice, OnlyOnTheInnerSurface) {
    // Outer: straight to the radius.
    KeyScript outer = values().type("6");
    EXPECT_ROW(*after(outer), 23, 3, "Cylinder's Radius - cm          (ENT = 20 ) ");
    KeyScript inner = values();
    inner.ext(scan::F2).type("6");
    EXPECT_ROW(*after(inner), 23, 3, " 0) Horz. Cylinder  1) Ring-Fixed Hole  2) Ring-Movable Hole (ENT = 0 ) ");
    EXPECT_ROW(*after(inner + KeyScript("3")), 23, 3, " 0) Horz. Cylinder  1) Ring-Fixed Hole  2) Ring-");
    EXPECT_ROW(*after(inner + KeyScript("\r")), 23, 3, "Cylinder's Radius - cm          (ENT = 20 ) ");
}

TEST(HcylQuestions, CylinderAsksRotationDistanceAndAngle) {
    KeyScript k = values().type("6");
    EXPECT_ROW(*after(k + KeyScript("\r")), 22, 3,
               "Rotation of the Cylinder on the Vertical straight Line (Counterclockwise)");
    EXPECT_ROW(*after(k + KeyScript("\r")), 23, 3, "( = 0  for  Axis on E-W direction )  (ENT=   0.00)  ");
    EXPECT_ROW(*after(k + KeyScript("\r30\r")), 23, 3, "Distance from the point G to the Cylinder's axis (ENT = 40 ) ");
    // Outer surface: G must lie outside the cylinder.
    EXPECT_ROW(*after(k + KeyScript("\r30\r20\r")), 23, 3, "Distance from the point G to the Cylinder's axis");
    const auto m = after(k + KeyScript("\r30\r20.5\r"));
    EXPECT_ROW(*m, 22, 3, "Angle between Rod's direction  ");
    EXPECT_ROW(*m, 23, 3, "and the Horizontal Plane  (ENT=  0.00) ");
    EXPECT_ROW(*m, 9, 3, "Cylinder's Radius       ");
    EXPECT_ROW(*m, 9, 47, "     20.0   cm.");
    EXPECT_ROW(*m, 11, 3, "Cylinder's Rotation              ");
    EXPECT_ROW(*m, 11, 47, "     30.0   deg.");
    EXPECT_ROW(*m, 13, 3, "Distance from  G to the Cylinder's axis ");
    EXPECT_ROW(*m, 13, 47, "     20.5   cm.");
}

TEST(HcylQuestions, RingsAskTheRadiusAndTheAngleOnly) {
    KeyScript k = values();
    k.ext(scan::F2).type("62150\r");
    const auto m = after(k);
    EXPECT_ROW(*m, 22, 3, "Angle between the direction 'Noon Mark - Ring's Center' ");
    EXPECT_ROW(*m, 9, 47, "      150   cm.") << "whole centimetres from 100 on";
    EXPECT_ROW(*m, 11, 3, std::string(40, ' ')) << "no rotation for a ring";
    EXPECT_ROW(*m, 13, 3, std::string(40, ' ')) << "no distance for a ring";
    const auto fixed = after(values() + KeyScript().ext(scan::F2) + KeyScript("61\r"));
    EXPECT_ROW(*fixed, 22, 3, "Angle between the straight line 'Hole-Ring's Center'  ");
}

// --- listings -------------------------------------------------------------------------------

TEST(HcylListing, SunDataHeader) {
    const auto m = after(values().type("413"));
    const std::vector<std::string> lines = printedLines(*m);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              "HORIZONTAL CYLINDRICAL SUNDIAL -   SUNDIAL DESIGN - SUN'S DATA" + std::string(7, ' ') + " pag.  1 ");
}

TEST(HcylListing, RingColumnsByDate) {
    // The rings' listed x is R u(day): -R pi on 1 January, the same at every hour.
    KeyScript k = values();
    k.ext(scan::F2);
    dial(k, "120\r0\r").type("814");
    const auto m = after(k);
    const std::string x = printedLine(*m, "JAN  1  x = ");
    ASSERT_FALSE(x.empty());
    for (int col = 2; col < 8; ++col) EXPECT_NEAR(listedValue(x, col), -20 * 3.1415926, 0.06) << x;
    const std::vector<std::string> lines = printedLines(*m);
    EXPECT_EQ(lines[1], "VERTICAL RING SUNDIAL - FIXED HOLE -  INNER SURFACE    " + std::string(14, ' ') + " pg.  1 ");
    // After the hour heads a rule of 80 "-".
    bool rule = false;
    for (const std::string& l : lines) rule = rule || l == std::string(80, '-');
    EXPECT_TRUE(rule);
}

TEST(HcylListing, FixedHoleSpotAgainstTheInscribedAngle) {
    // A fixed hole level with the centre: the spot lies R (a - 2h) along the
    // ring.  Each listed y against the sun's altitude of the same cell.
    KeyScript k = values();
    k.ext(scan::F2);
    dial(k, "120\r0\r").type("813");
    const auto m = after(k);
    const auto sun = after(values().type("413"));
    // Altitudes on the equinox, from the sun-data listing (last column).
    std::vector<float> altitudes;
    bool inMarch = false;
    for (const std::string& l : printedLines(*sun)) {
        if (l.rfind("MAR", 0) == 0)
            inMarch = true;
        else if (!l.empty() && l[0] != ' ')
            inMarch = false;
        if (inMarch && l.size() > 70) altitudes.push_back(std::stof(l.substr(l.size() - 9)));
    }
    std::vector<std::string> lines = printedLines(*m);
    std::vector<float> ys;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("MAR 20  x = ", 0) == 0) {
            for (int col = 0; col < 8; ++col) {
                const std::string cell = lines[i + 1].substr(12 + 8 * static_cast<size_t>(col), 8);
                ys.push_back(cell == std::string(8, ' ') ? NAN : std::stof(cell));
            }
            break;  // the first block: hours 1..8
        }
    ASSERT_GE(altitudes.size(), 8u);
    ASSERT_GE(ys.size(), 8u);
    double worst = 0;
    for (size_t h = 0; h < 8; ++h) {
        SCOPED_TRACE(::testing::Message() << "hour row " << h + 1 << " altitude " << altitudes[h]);
        if (altitudes[h] <= 0) continue;
        const double expect = -20 * 2 * altitudes[h] * 3.14159265358979 / 180;
        worst = std::max(worst, std::fabs(ys[h] - expect));
        EXPECT_NEAR(ys[h], expect, 0.05);
    }
    RecordProperty("largest_error_cm", std::to_string(worst));
}

TEST(HcylPrintMenu, ChoiceSixOnlyForTheMovableHole) {
    KeyScript k = values();
    k.ext(scan::F2);
    dial(k, "225\r10\r").type("80");
    const auto m = after(k);
    EXPECT_ROW(*m, 17, 2, "  6 - Hole's position in different months");
    EXPECT_ROW(*m, 19, 2, "  0 - Main Menu  ");
    EXPECT_ROW(*m, 21, 2, " ESC  Stop Printing    -    SPACE  Interrupt Scrolling");
    // The sun-data listing refuses 5 and 6.
    KeyScript s = k;
    s.type("0").esc().type("40").type("6");
    const auto sunMenu = after(s);
    EXPECT_ROW(*sunMenu, 17, 2, "                 ");
    EXPECT_ROW(*sunMenu, 23, 3, "Select");
    // A fixed hole refuses 6.
    KeyScript f = values();
    f.ext(scan::F2);
    dial(f, "125\r10\r").type("806");
    const auto fixedMenu = after(f);
    EXPECT_ROW(*fixedMenu, 17, 2, "                 ");
    EXPECT_ROW(*fixedMenu, 23, 3, "Select");
}

TEST(HcylListing, HolePositions) {
    // R 25, noon mark 10 degrees up at latitude 45: the hole stands at
    // 2 (90 - 45 + declination) - 10 degrees; its distance is R times that
    // angle in radians.  The declination from a textbook formula.
    const std::vector<std::string> lines = ringListing("225\r10\r", "816");
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[0], "VERTICAL RING SUNDIAL - MOVABLE HOLE -  INNER SURFACE    SUNDIAL DESIGN");
    EXPECT_EQ(lines[1], "for  Tester");
    EXPECT_EQ(lines[2].substr(0, 10), "Test Place");
    int days = 0;
    double worst = 0;
    for (const std::string& l : lines) {
        if (l.size() < 30 || l.substr(7, 4) != "y = ") continue;
        ++days;
        SCOPED_TRACE(l);
        const float distance = std::stof(l.substr(11, 7)), degrees = std::stof(l.substr(23, 6));
        EXPECT_NEAR(distance, 25 * degrees * 3.1415926 / 180, 0.1);
        const int n = 1 + 30 * (days - 1);  // days 1, 31, 61, ...
        const double decl = testsky::deg(testsky::cooperDeclination(n));
        worst = std::max(worst, std::fabs(degrees - (2 * (45 + decl) - 10)));
        EXPECT_NEAR(degrees, 2 * (45 + decl) - 10, 2.5);
    }
    EXPECT_EQ(days, 13) << "the chosen days only";
    RecordProperty("largest_hole_error_deg", std::to_string(worst));
}

// Each listed cell of a ring's listing against the ring and the sun worked
// out here (the textbook's declination, the hour angle of the clock hour at
// latitude 45, longitude 0, without the equation of time), apart from cells
// within a degree of the horizon or of grazing the hole.  `holeOf` gives the
// hole's angle for a declination (radians).  Returns the dates whose 8h or
// 16h cell is blank, and counts the lit and the blocked cells of sunlit hours.
struct RingCells {
    std::set<std::string> blankAt8or16;
    int lit = 0, blocked = 0;
};
RingCells checkRingSpots(std::string_view dialKeys, const std::function<double(double decl)>& holeOf) {
    const std::vector<std::string> lines = ringListing(dialKeys, "814");
    const std::map<std::string, float> dayOf = {{"JAN  1", 1},   {"JAN 31", 31},  {"MAR  2", 61},  {"APR  1", 91},
                                                {"MAY  1", 121}, {"MAY 31", 151}, {"JUN 30", 181}, {"JUL 30", 211},
                                                {"AUG 29", 241}, {"SEP 28", 271}, {"OCT 28", 301}, {"NOV 27", 331},
                                                {"DEC 27", 361}, {"MAR 20", 79},  {"JUN 21", 172}, {"DEC 21", 355}};
    const double pi = 3.14159265358979, lat = 45 * pi / 180;
    int block = -1;
    RingCells cells;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].rfind("Date / Hour", 0) == 0) ++block;
        if (lines[i].size() < 12 || lines[i].substr(6, 6) != "  x = ") continue;
        const std::string date = lines[i].substr(0, 6);
        EXPECT_TRUE(dayOf.count(date)) << lines[i];
        if (!dayOf.count(date)) continue;
        const double decl = testsky::cooperDeclination(dayOf.at(date));
        const double hole = holeOf(decl);
        for (int col = 0; col < 8; ++col) {
            const double clock = 6 + 8 * block + col;
            if (clock > 18) break;
            const double H = (clock - 12) * 15 * pi / 180;
            const double alt = testsky::sunAt(lat, decl, H).alt;
            // In the ring's plane (x toward the sun, radius 1): a point a
            // hair sunward of the hole outside the ring lets the light in.
            const double x = std::cos(hole) + 1e-6 * std::cos(alt), y = std::sin(hole) + 1e-6 * std::sin(alt);
            const std::string cell = lines[i + 1].substr(12 + 8 * static_cast<size_t>(col), 8);
            SCOPED_TRACE(::testing::Message()
                         << dialKeys << ": " << date << " " << clock << "h altitude " << alt * 180 / pi << " hole "
                         << hole * 180 / pi << " cell '" << cell << "'");
            if ((clock == 8 || clock == 16) && cell == std::string(8, ' ')) cells.blankAt8or16.insert(date);
            if (std::fabs(alt) < pi / 180 || std::fabs(std::cos(hole - alt)) < 0.02) continue;
            const bool spot = alt > 0 && x * x + y * y > 1;
            (spot ? cells.lit : cells.blocked) += alt > 0;
            EXPECT_EQ(cell != std::string(8, ' '), spot);
        }
    }
    EXPECT_EQ(block, 1) << "two blocks of hours";
    return cells;
}

TEST(HcylListing, MovableHoleSpotsOnlyWhereLightPassesTheHole) {
    // Latitude 45, R 20, the noon mark level: from late May to late July the
    // noon sun stands above 45 degrees and the hole beyond the top of the
    // ring, where the lower suns of the day cannot shine into it.
    const double pi = 3.14159265358979, lat = 45 * pi / 180;
    const RingCells cells = checkRingSpots("220\r0\r", [&](double decl) { return 2 * (pi / 2 - lat + decl); });
    EXPECT_EQ(cells.blankAt8or16, (std::set<std::string>{"MAY 31", "JUN 21", "JUN 30", "JUL 30"}))
        << "no spot at 8h and 16h from late May to late July, where 21.8 stood on 21 June";
    EXPECT_GT(cells.blocked, 10);
    EXPECT_GT(cells.lit, 100);
}

TEST(HcylListing, FixedHoleSpotsOnlyWhereLightPassesTheHole) {
    // A hole above 90 degrees faces away from the lower suns, one below 0
    // from the higher ones: their rays would cross the ring before reaching
    // the hole.  At 120 degrees about half of the sunlit cells are dark
    // (21 December at noon, the sun 21.6 high, listed y = 26.8 before);
    // between 0 and 90 every sunlit cell keeps its spot.
    struct Case {
        std::string_view keys;
        double holeDeg;
        bool someBlocked;
    } cases[] = {{"120\r120\r", 120, true},
                 {"120\r-30\r", -30, true},
                 {"120\r100\r", 100, true},
                 {"120\r45\r", 45, false},
                 {"120\r0\r", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hole at " << c.holeDeg);
        const RingCells cells = checkRingSpots(c.keys, [&](double) { return c.holeDeg * 3.14159265358979 / 180; });
        EXPECT_EQ(cells.blocked > 0, c.someBlocked) << cells.blocked << " blocked";
        EXPECT_GT(cells.lit, 10);
    }
    const std::vector<std::string> at120 = ringListing("120\r120\r", "814");
    std::string dec21;
    for (size_t i = 0; i + 1 < at120.size(); ++i)
        if (at120[i].rfind("DEC 21  x = ", 0) == 0 && dec21.empty()) dec21 = at120[i + 1];
    ASSERT_GE(dec21.size(), 12u + 8 * 7);
    EXPECT_EQ(dec21.substr(12 + 8 * 6, 8), std::string(8, ' ')) << "12h of 21 December: " << dec21;
}

TEST(HcylListing, DataSheets) {
    struct Case {
        bool inner;
        const char* dialKeys;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false,
         "25\r30\r70\r15\r",
         {"HORIZONTAL CYLINDRICAL SUNDIAL -  -  OUTER SURFACE    SUNDIAL DESIGN", "Calculated Without Time Equation ",
          "", "Horizontal Cylinder - Diameter      50.0 cm", "                      Rotation      30.0 deg",
          "Projecting Point G :", "                at the distance     70.0 cm  from Cylinder's Axis",
          "                lying on a plane ", "                with an angle of    15.0 deg from Horizontal Plane", "",
          "Coordinates System  OXY  on the Cylinder.  Y Axis in the ",
          "intersection of Cyl.'s Surface with  the Vertical Plane through", "projecting Point G.",
          "X Coordinate  positive rightward on the surface.", "Y Coordinate  positive upward.", "",
          "Days  :  from   JAN   1   to  DEC  31   -  Interval     30  days"}},
        {true,
         "125\r-5\r",
         {"VERTICAL RING SUNDIAL - FIXED HOLE -  INNER SURFACE    SUNDIAL DESIGN",
          "Projecting Hole    G :", "                   at an angle of   -5.0 deg from Horizontal Plane"}},
        {true,
         "225\r10\r",
         {"VERTICAL RING SUNDIAL - MOVABLE HOLE -  INNER SURFACE    SUNDIAL DESIGN",
          "Angle between the direction 'Noon Mark - Ring's Center': ",
          "                                    10.0 deg from Horizontal Plane"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        KeyScript k = values();
        if (c.inner) k.ext(scan::F2);
        dial(k, c.dialKeys).type("815");
        const auto m = after(k);
        const std::vector<std::string> lines = printedLines(*m);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], c.lines[0]);
        EXPECT_EQ(lines[1], "for  Tester");
        EXPECT_EQ(lines[2].substr(0, 10), "Test Place") << "no empty line before the place";
        size_t at = 3;
        for (size_t i = 1; i < c.lines.size(); ++i) {
            while (at < lines.size() && lines[at] != c.lines[i]) ++at;
            EXPECT_LT(at, lines.size()) << "missing or out of order: " << c.lines[i];
        }
    }
}

// --- files -------------------------------------------------------------------------------------

TEST(HcylFiles, SavedRingLoadsWithItsHoles) {
    KeyScript k = values();
    k.ext(scan::F2);
    dial(k, "225\r10\r").type("7").type("ring").enter().type(" ");
    const auto m = after(k + KeyScript("816"));
    ASSERT_TRUE(m->folder.exists("GnmCorring.gnm"));
    const std::string saved = m->folder.read("GnmCorring.gnm");
    const std::vector<std::string> before = printedLines(*m);
    ASSERT_FALSE(before.empty());

    auto loaded = [&](const KeyScript& then) {
        auto l = std::make_unique<DesignMachine>();
        l->folder.write("GnmCorring.gnm", saved);
        l->run(hcyldial_main, KeyScript("501").enter().type(" ") + then);
        return l;
    };
    EXPECT_ROW(*loaded({}), 1, 1, "  VERTICAL RING - MOVABLE HOLE -     INNER SURFACE");
    EXPECT_EQ(printedLines(*loaded(KeyScript("816"))), before) << "the same hole positions";
    EXPECT_ROW(*loaded(KeyScript("62")), 23, 3, "Cylinder's Radius - cm          (ENT = 25 ) ") << "the answers loaded";
}

}  // namespace
}  // namespace sundial
