// OLDHOURS from its menu: F2 and the hour systems, the shorter values
// dialogue with its latitude limit, and sun data that keep their system.
#include <gtest/gtest.h>

#include "../design/machine.h"
#include "oldhours.h"

namespace sundial {
namespace {
using namespace testing;

// Each case presses F2 `presses` times at the menu. The fourth case, with three presses, is back
// at Italian, so the systems cycle in threes. The same keys then lead into the values dialogue,
// where the default first and last hour depend on the system: 12 and 24 for Italian, 0 and 12 for
// the other two.
TEST(OldHoursMenu, F2CyclesTheSystemAndTheHoursOffered) {
    const struct {
        int presses;
        const char* kind;
        const char* title;
        const char* firstHour;
        const char* lastHour;
    } cases[] = {
        {0, "( ITALIAN )", "  SUNDIAL with ITALIAN HOURS - ", "12", "24"},
        {1, "( BABYLONIAN )", "  SUNDIAL with BABYLONIAN HOURS - ", "0", "12"},
        {2, "( TEMPORARY )", "  SUNDIAL with TEMPORARY HOURS - ", "0", "12"},
        {3, "( ITALIAN )", "  SUNDIAL with ITALIAN HOURS - ", "12", "24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        KeyScript f2;
        // F2 is sent as an extended key by its scan code; each press is one step of the cycle.
        for (int i = 0; i < c.presses; ++i) f2.ext(scan::F2);
        DesignMachine menu;
        menu.run(oldhours_main, f2);
        EXPECT_ROW(menu, 1, 1, c.title);
        // The label " F2 - Italian, Babylonian, Temporary Hours " is 43 characters long from
        // column 22, so it ends at column 64. The bracketed kind therefore starts at column 65,
        // which is the cell whose colour is checked next.
        EXPECT_ROW(menu, 16, 22, std::string(" F2 - Italian, Babylonian, Temporary Hours ") + c.kind);
        EXPECT_EQ(menu.platform.text().at(16, 65).fg, 11);
        EXPECT_ROW(menu, 18, 22, " F3 - CHANGE Place - now : Test Place");
        EXPECT_ROW(menu, 20, 22, "  0 - END ");

        // Name, place, latitude, then the days: the hours offered.
        KeyScript k = f2;
        // "2" picks NEW Values from the menu, after any F2 presses.
        k.type("2");
        for (int i = 0; i < 6; ++i) k.enter();
        DesignMachine first;
        first.run(oldhours_main, k);
        EXPECT_ROW(first, 23, 3, std::string("First Hour    HH.minuts (ENT = ") + c.firstHour + " ) ");
        DesignMachine last;
        // KeyScript(k) is a copy with one more ENTER, which moves from the First Hour prompt to
        // the Last Hour prompt while k itself stays unchanged.
        last.run(oldhours_main, KeyScript(k).enter());
        EXPECT_ROW(last, 23, 3, std::string("Last   Hour    HH.minuts  (ENT = ") + c.lastHour + " ) ");
    }
}

// The keys compute values with the interval typed as .40, then compute a dial with menu 6. A space
// leaves the screen, F2 changes the system, and 4, 6, 8 and 9 are tried. After the change, none of
// those entries may open, and the New marks at rows 5 and 10 are gone. The interval typed earlier
// must still be offered as the default.
TEST(OldHoursMenu, F2DropsWhatWasComputedButKeepsTheInterval) {
    KeyScript k("2");
    for (int i = 0; i < 8; ++i) k.enter();
    // The interval ".40" is typed here; it is offered back later as ".4".
    k.type(".40").enter().pause().type(" 6");
    for (int i = 0; i < 4; ++i) k.enter();
    // "46899" tries menu entries 4, 6, 8 and 9 in turn (9 twice). Each must be refused, so the
    // screen stays at the Select prompt.
    k.pause().type(" ").ext(scan::F2).type("46899");
    DesignMachine m;
    m.run(oldhours_main, k);
    EXPECT_ROW(m, 23, 3, "Select ") << "4, 6, 8 and 9 are refused";
    EXPECT_EQ(m.textAt(5, 3, 16), std::string(16, ' ')) << "no New marks";
    EXPECT_EQ(m.textAt(10, 3, 16), std::string(16, ' '));
    DesignMachine again;
    // v continues from the whole history in k, so the second run also sees the F2 change before it
    // walks again to the interval prompt.
    KeyScript v = k;
    v.type("2");
    for (int i = 0; i < 8; ++i) v.enter();
    again.run(oldhours_main, v);
    EXPECT_ROW(again, 23, 3, "Interval-Hour  HH.minuts  (ENT = .4 )");
}

// Latitudes in Deg.mm: 65.59 is 65 degrees 59 minutes and is taken. 66.01 is 66 degrees 1 minute,
// just over the limit. 65.95 has 95 minutes, which is not a valid minute count, and is refused. A
// refused latitude leaves the LATITUDE prompt on row 23; a taken one moves on to First Day.
TEST(OldHoursValues, LatitudeUpTo66Degrees) {
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"66", true}, {"66.00", true}, {"66.01", false}, {"65.95", false}, {"65.59", true}, {"70", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DesignMachine m;
        // "2" opens NEW Values, the two ENTERs keep the name and place, and then the latitude
        // under test is typed.
        m.run(oldhours_main, KeyScript("2").enter().enter().type(c.typed).enter());
        if (c.taken)
            EXPECT_ROW(m, 23, 3, "First Day   MMDD  (ENT = 101 ");
        else
            EXPECT_ROW(m, 23, 3, "LATITUDE   Deg.mm   (999 for Deg.dec )  (ENT =");
    }
    // In decimal degrees the field itself stops at 66.
    DesignMachine d;
    // "999" switches the field to decimal degrees; there 66.5 is over 66, so the decimal prompt is
    // asked again.
    d.run(oldhours_main, KeyScript("2").enter().enter().type("999").enter().type("66.5").enter());
    EXPECT_ROW(d, 23, 3, "LATITUDE   Deg.decimals  (ENT =");
}

TEST(OldHoursValues, KeptLatitudeHoldsToTheLimitToo) {
    // The latitude of SETUP.GNM kept with ENTER, in NEW Values (packed and
    // decimal field) and at F3: above 66 degrees it is asked again like a
    // typed one, and a latitude typed then is taken.
    const std::string packedPrompt = "LATITUDE   Deg.mm   (999 for Deg.dec )  (ENT =";
    // Each case pairs a latitude written into SETUP.GNM with the keys that reach its check. next
    // is the row expected when the latitude is taken.
    const struct {
        const char* latitude;  // in SETUP.GNM
        const char* what;
        KeyScript keys;
        bool taken;
        const char* next;  // the prompt after a latitude taken
    } cases[] = {
        {"70", "NEW Values", KeyScript("2").enter().enter().enter(), false, ""},
        {"90", "NEW Values", KeyScript("2").enter().enter().enter(), false, ""},
        {"66.01", "NEW Values", KeyScript("2").enter().enter().enter(), false, ""},
        {"66", "NEW Values", KeyScript("2").enter().enter().enter(), true, "First Day   MMDD  (ENT = 101 "},
        {"45", "NEW Values", KeyScript("2").enter().enter().enter(), true, "First Day   MMDD  (ENT = 101 "},
        {"70", "NEW Values, decimal", KeyScript("2").enter().enter().type("999").enter().enter(), false, ""},
        {"70", "NEW Values, then typed", KeyScript("2").enter().enter().enter().type("45").enter(), true,
         "First Day   MMDD  (ENT = 101 "},
        {"70", "F3", KeyScript().ext(scan::F3).enter().enter(), false, ""},
        {"90", "F3", KeyScript().ext(scan::F3).enter().enter(), false, ""},
        {"66", "F3", KeyScript().ext(scan::F3).enter().enter(), true, "Press a Key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << " at " << c.latitude);
        std::string setup = kSetup45;
        // The setup text holds the latitude as the token " 45 ", and the four characters of that
        // token are replaced with the case's value. If the token were missing, find would return
        // npos and std::string::replace would throw std::out_of_range.
        setup.replace(setup.find(" 45 "), 4, std::string(" ") + c.latitude + " ");
        DesignMachine m(setup.c_str());
        m.run(oldhours_main, c.keys);
        // A refused kept latitude puts the packed LATITUDE prompt back on row 23. At F3, a taken
        // latitude ends at "Press a Key".
        EXPECT_ROW(m, 23, 3, c.taken ? c.next : packedPrompt);
    }
}

TEST(OldHoursValues, NoLongitudeTimeZoneOrEquationOfTime) {
    DesignMachine m;
    m.run(oldhours_main, defaultValues());
    // The expected row is written as code page 437 bytes and turned to UTF-8 with cp437::toUtf8
    // before it is compared. Longitude shows as 0.00 after defaultValues().
    EXPECT_ROW(m, 5, 40, cp437::toUtf8("Long.        0.00 \xF8"));
    // Row 6 stays blank for 70 columns: no time zone or equation-of-time line is shown.
    EXPECT_EQ(m.textAt(6, 3, 70), std::string(70, ' '));
    EXPECT_ROW(m, 19, 3, "CALCULATION   Winter Solst.          Hour 13");
}

TEST(OldHoursFiles, SunDataKeepTheirHourSystem) {
    DesignMachine italian;
    // " 3" then the name "it" writes the sun data; the ASSERT below shows the file comes out as
    // azimit.gnm.
    italian.run(oldhours_main, defaultValues().type(" 3").type("it").enter().type(" "));
    ASSERT_TRUE(italian.folder.exists("azimit.gnm"));
    // Loaded in Italian hours; marked and refused in Babylonian hours and by
    // the clock-hour programs.
    DesignMachine same;
    // Each check gets a fresh machine whose folder holds only the saved file, so nothing else is
    // carried over from the first run.
    same.folder.write("azimit.gnm", italian.folder.read("azimit.gnm"));
    same.run(oldhours_main, KeyScript("10").type("1").enter());
    EXPECT_ROW(same, 23, 3, "Loaded azimit.gnm - Press a Key");
    DesignMachine other;
    other.folder.write("azimit.gnm", italian.folder.read("azimit.gnm"));
    other.run(oldhours_main, KeyScript().ext(scan::F2).type("10"));
    // In the Babylonian listing (one F2), the file is shown with a trailing "*".
    EXPECT_ROW(other, 6, 4, " 1 ) azimit.gnm*");
    other.frontend.feed(KeyScript("1").enter());
    DesignMachine refused;
    refused.folder.write("azimit.gnm", italian.folder.read("azimit.gnm"));
    // Picking the file in the other system is refused, and the message names the system the file
    // holds.
    refused.run(oldhours_main, KeyScript().ext(scan::F2).type("10").type("1").enter());
    EXPECT_ROW(refused, 23, 3, "azimit.gnm holds other hours (ITALIAN) - not loaded - Press a Key");
}

TEST(OldHoursFiles, DialsKeepTheirHourSystem) {
    KeyScript k = defaultValues().type(" 6");
    for (int i = 0; i < 4; ++i) k.enter();
    DesignMachine saved;
    // " 7" with the name "dial" saves the computed dial, which the ASSERT shows as gnmiitdial.gnm.
    saved.run(oldhours_main, k.pause().type(" 7").type("dial").enter().type(" "));
    ASSERT_TRUE(saved.folder.exists("gnmiitdial.gnm"));
    DesignMachine same;
    same.folder.write("gnmiitdial.gnm", saved.folder.read("gnmiitdial.gnm"));
    // "50" opens the dial file list, and "1" with ENTER picks the first file.
    same.run(oldhours_main, KeyScript("50").type("1").enter());
    EXPECT_ROW(same, 23, 3, "Loaded gnmiitdial.gnm - Press a Key");
    DesignMachine other;
    other.folder.write("gnmiitdial.gnm", saved.folder.read("gnmiitdial.gnm"));
    // After one F2 the saved Italian dial is refused like the sun data above.
    other.run(oldhours_main, KeyScript().ext(scan::F2).type("50").type("1").enter());
    EXPECT_ROW(other, 23, 3, "gnmiitdial.gnm holds other hours (ITALIAN) - not loaded - Press a Key");
}

}  // namespace
}  // namespace sundial
namespace sundial {
namespace {
using namespace testing;

// The printer job's lines, CR LF taken away.
std::vector<std::string> jobLines(const std::string& job) {
    // The job is split on CR LF. A last piece without a CR LF is kept. A CR LF at the very end
    // adds no empty line, because the loop stops when at reaches the size. Examples: "a\r\nb"
    // gives {"a","b"}, "a\r\n" gives {"a"}, "\r\n\r\n" gives {"",""}, and an empty job gives no
    // lines.
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < job.size()) {
        const size_t end = job.find("\r\n", at);
        // For the last piece, find returns npos, and substr with npos takes the rest of the job.
        lines.push_back(job.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return lines;
}

// For each system (0 to 2 F2 presses), the keys compute the values and a dial and then print.
// Exactly two printer jobs must come out. The first starts with the sun-data title. The second is
// the dial sheet: title, "for  Tester", a blank line, no equation-of-time line, and the table
// title after a form feed.
TEST(OldHoursListings, HeadersNameTheHourSystem) {
    const struct {
        int presses;
        const char* sunTitle;
        const char* dialTitle;
        const char* tableTitle;
    } cases[] = {
        {0, "SUNDIAL with ITALIAN Hours -  SUNDIAL DESIGN  -  SUN'S DATA",
         "SUNDIAL  with ITALIAN HOURS -  SUNDIAL DESIGN", "SUNDIAL with ITALIAN HOURS    SUNDIAL DESIGN"},
        {1, "SUNDIAL with BABYLONIAN Hours -  SUNDIAL DESIGN  -  SUN'S DATA",
         "SUNDIAL  with BABYLONIAN HOURS -  SUNDIAL DESIGN", "SUNDIAL with BABYLONIAN HOURS    SUNDIAL DESIGN"},
        {2, "SUNDIAL with TEMPORARY Hours -  SUNDIAL DESIGN  -  SUN'S DATA",
         "SUNDIAL  with TEMPORARY HOURS -  SUNDIAL DESIGN", "SUNDIAL with TEMPORARY HOURS    SUNDIAL DESIGN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sunTitle);
        KeyScript k;
        for (int i = 0; i < c.presses; ++i) k.ext(scan::F2);
        k.type("2");
        for (int i = 0; i < 12; ++i) k.enter();
        k.pause().type(" 6");
        for (int i = 0; i < 4; ++i) k.enter();
        k.pause().type(" 413").pause().type("0815").pause().type("3").pause().type("0");
        DesignMachine m;
        m.run(oldhours_main, k);
        const auto jobs = m.printerJobs();
        ASSERT_EQ(jobs.size(), 2u);
        // Only a prefix of the first line is compared, as long as the expected title.
        EXPECT_EQ(jobLines(jobs[0])[0].substr(0, std::string(c.sunTitle).size()), c.sunTitle);
        const auto sheet = jobLines(jobs[1]);
        ASSERT_GE(sheet.size(), 8u);
        EXPECT_EQ(sheet[0], c.dialTitle);
        EXPECT_EQ(sheet[1], "for  Tester");
        EXPECT_EQ(sheet[2], "");
        EXPECT_EQ(jobs[1].find("Time Equation"), std::string::npos) << "no line on the equation of time";
        // "\f" before the table title: the table begins on a new printed page of the same job.
        EXPECT_NE(jobs[1].find(std::string("\f") + c.tableTitle), std::string::npos);
    }
}

}  // namespace
}  // namespace sundial
