// CONEDIAL as a whole program: the menu's texts and marks, the type
// question, the cone's questions (the width's range, derived measures, equal
// radii), the print menu's coordinate block and the listed coordinates, the
// data sheet and a dial file saved and loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../design/machine.h"
#include "conedial.h"

namespace sundial {
namespace {
using namespace testing;

// The default values' keys with a space after them to leave the values screen, so the next key
// reaches the main menu.
KeyScript values() { return defaultValues().type(" "); }
// Appends to k itself and returns it, so calls can chain: 6 opens the calculation, the answers
// follow, and after a pause a space leaves the result. A test that must keep k unchanged copies it
// first, as KeyScript(k) does below.
KeyScript& dial(KeyScript& k, std::string_view keys) { return k.type("6").type(keys).pause().type(" "); }

// Each call runs the whole program afresh on its own machine, so one test can compare several
// runs; the pointer keeps each machine's screen, printer and folder alive after the run.
std::unique_ptr<DesignMachine> after(const KeyScript& k) {
    auto m = std::make_unique<DesignMachine>();
    m->run(conedial_main, k);
    return m;
}

// A substring match over every printed line: the text may sit anywhere within a line, and neither
// its count nor its order is checked.
bool printed(const DesignMachine& m, const std::string& text) {
    for (const std::string& l : printedLines(m))
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// Answers typed after 6 that give the fixed-rod cone on the outer surface, the title
// TitleMarksAndSurface checks; three tests reuse them.
constexpr std::string_view kFixedUp = "000200\r50\r100\r60\r20\r";

TEST(ConeMenu, TitleMarksAndSurface) {
    KeyScript k = values();
    dial(k, kFixedUp);
    const auto m = after(k);
    EXPECT_ROW(*m, 1, 1, "  CONICAL SUNDIAL - FIXED G      -  OUTER  SURFACE - ");
    // The mark on row 10 follows the calculation; the inner-surface run below finds those 16 cells
    // blank.
    EXPECT_ROW(*m, 10, 3, "      New       ");
    // F2 drops it: 7, 8 and 9 are refused.
    const auto inner = after(KeyScript(k).ext(scan::F2).type("789"));
    EXPECT_ROW(*inner, 1, 1, "  CONICAL SUNDIAL - FIXED G      -  INNER  SURFACE - ");
    EXPECT_ROW(*inner, 23, 3, "Select ");
    EXPECT_EQ(inner->textAt(10, 3, 16), std::string(16, ' '));
}

TEST(ConeTypeChoice, TheShepherdsSundialOnlyOnTheOuterSurface) {
    const auto outer = after(values().type("6"));
    EXPECT_ROW(*outer, 23, 3, "0) with Fixed Rod  1) with Movable Rod  2) Shepherd's S. (ENT = 0 ) ");
    KeyScript k = values();
    // Type 2 is chosen on the outer surface, then F2 turns to the inner one and 6 asks the type
    // again; the prompt is still shown after 2 and ENTER, with 2 as its ENT value though 2 is no
    // longer listed.
    dial(k, "2000200\r50\r100\r60\r").ext(scan::F2).type("62").enter();
    const auto inner = after(k);
    EXPECT_ROW(*inner, 23, 3, "0) with Fixed Rod  1) with Movable Rod                  (ENT = 2 ) ");
    // type appends to k in place, so this run is the whole inner-surface script followed by 1.
    const auto movable = after(k.type("1"));
    EXPECT_ROW(*movable, 23, 3, "0) CONE-Vrtx Up  1) CONE-Vrtx Down  2) CONE Truncated (ENT = 0 ) ");
}

TEST(ConeQuestions, WidthRangeAndTheDerivedHeight) {
    // Given 1: radius 50 and width 89 give H = 50 / tan 44.5 degrees.
    const auto m = after(values().type("6001").type("50\r89\r"));
    EXPECT_ROW(*m, 10, 3, "Height =    51    Base's R.=    50   Width = 89.0 °");
    EXPECT_ROW(*m, 22, 3, "Projecting Point's Height from Base's Plane  (ENT = 100 ) ");
    // The arithmetic behind row 10: half of 89 is 44.5 degrees, tan 44.5° is about 0.9827, and 50
    // / 0.9827 is about 50.88, shown rounded as 51.
    EXPECT_NEAR(50 / std::tan(44.5 * 3.14159265358979 / 180), 50.8804, 1e-4);
    // 90 is refused: the width is asked again.
    const auto refused = after(values().type("6001").type("50\r90\r"));
    EXPECT_ROW(*refused, 22, 3, "Cone's Width in °         (ENT = 45 ) ");
    // A height of 0 starts the dialogue again.
    const auto zero = after(values().type("6000").type("0\r"));
    EXPECT_ROW(*zero, 23, 3, "0) CONE-Vrtx Up  1) CONE-Vrtx Down  2) CONE Truncated (ENT = 0 ) ");
}

TEST(ConeQuestions, EqualRadiiMakeANearlyCylindricalCone) {
    KeyScript k = values();
    dial(k, "0250\r40\r40\r20\r45\r0\r").type("815");
    const auto m = after(k);
    // The printed numbers agree by similar triangles: Hc = Ht × RB1 / (RB1 − RB2) = 50 × 40 / (40
    // − 39.6) = 5000, with the upper radius typed as 40 but listed as 39.6.
    EXPECT_TRUE(printed(*m, "Cone Truncated ( Vertex up )      Ht =    50.0 "));
    EXPECT_TRUE(printed(*m, "Lower Base's Radius              RB1 =    40.0       Upper R.    RB2 =    39.6"));
    EXPECT_TRUE(printed(*m, "Cone's Height                     Hc =  5000.0"));
}

TEST(ConeListing, TheCoordinateBlockAndItsChoice) {
    KeyScript k = values();
    dial(k, "0250\r100\r50\r50\r110\r0\r").type("80");
    const auto menu = after(k);
    EXPECT_ROW(*menu, 17, 2, "  COORDINATE IN PRINTS");
    EXPECT_ROW(*menu, 18, 4, "6 -  Y from Base   - X  along the Circumference thr. the Shadow-Point");
    EXPECT_ROW(*menu, 19, 4, "7 -  Y from Base   - X1 along Lower Base's Circumference");
    EXPECT_ROW(*menu, 20, 2, "                     - X2 along Upper Base's Circumference");
    EXPECT_ROW(*menu, 21, 2, " ESC  Stop Printing    -    SPACE  Interrupt Scrolling");
    // Background 3 marks the option in force; the other option's row keeps background 0, as the
    // run with 7 shows.
    EXPECT_EQ(menu->platform.text().at(18, 4).bg, 3) << "6 is the option in force";
    const auto seven = after(KeyScript(k).type("7"));
    EXPECT_EQ(seven->platform.text().at(19, 4).bg, 3);
    EXPECT_EQ(seven->platform.text().at(18, 4).bg, 0);

    // Along the bases, a truncated cone's day takes x1, x2 and y.
    KeyScript printer = values();
    dial(printer, "0250\r100\r50\r50\r110\r0\r").type("8173");
    const auto listed = after(printer);
    EXPECT_TRUE(printed(*listed, "Coordinates :  Y from Base   - X1 along Lower Base's Circumference"));
    bool x1 = false, x2 = false;
    for (const std::string& l : printedLines(*listed)) {
        x1 = x1 || l.find("x1= ") != std::string::npos;
        // x1 may appear anywhere in a line, but x2 must open a line after eight spaces; rfind from
        // position 0 matches only at the start.
        x2 = x2 || l.rfind("        x2= ", 0) == 0;
    }
    EXPECT_TRUE(x1 && x2);
}

TEST(ConeListing, TablePagesEndEveryLineWithCrLf) {
    // The coordinate lines stand under the place line, each line ending CR
    // LF in that order, so a printer that does not return the carriage on
    // LF starts them at the margin; the empty line before the hour heads
    // follows them.  On the screen the rows are the same.
    struct Case {
        const char* dialKeys;
        const char* option;
        std::vector<std::string> coordinates;
    } cases[] = {
        {"000200\r50\r100\r60\r20\r",
         "",
         {"Coordinates :  Y from Base   - X  along the Circumference thr. the Shadow-Point"}},
        {"0250\r100\r50\r50\r110\r0\r",
         "7",
         {"Coordinates :  Y from Base   - X1 along Lower Base's Circumference",
          std::string(29, ' ') + "- X2 along Upper Base's Circumference"}},
    };
    // Each case runs twice: to the printer with 81 and to the screen with 80, with the same option
    // key and 3 after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coordinates[0]);
        KeyScript k = values();
        dial(k, c.dialKeys).type("81").type(c.option).type("3");
        const auto m = after(k);
        const std::vector<std::string> jobs = m->printerJobs();
        ASSERT_FALSE(jobs.empty());
        const std::string& job = jobs.back();
        // Checks both directions: every LF has a CR just before it and every CR an LF just after,
        // so a lone CR or LF anywhere in the job fails.
        for (size_t i = 0; i < job.size(); ++i) {
            if (job[i] == '\n') {
                EXPECT_TRUE(i > 0 && job[i - 1] == '\r') << "LF at byte " << i << " without its CR";
            }
            if (job[i] == '\r') {
                EXPECT_TRUE(i + 1 < job.size() && job[i + 1] == '\n') << "CR at byte " << i << " alone";
            }
        }
        // The expected bytes: the end of the place line, each coordinate line ended by CR LF, an
        // empty line, then the hour heading.
        std::string head = "TZ   0h\r\n";
        for (const std::string& line : c.coordinates) head += line + "\r\n";
        head += "\r\nDate / Hour";
        EXPECT_NE(job.find(head), std::string::npos) << job.substr(0, 400);

        KeyScript screen = values();
        dial(screen, c.dialKeys).type("80").type(c.option).type("3");
        const auto shown = after(screen);
        int row = 1;
        while (row <= 25 && shown->textAt(row, 1, 13) != "Coordinates :") ++row;
        ASSERT_LE(row, 25);
        EXPECT_ROW(*shown, row - 1, 1, "Test Place");
        EXPECT_NE(shown->textAt(row - 1, 1, 80).find("TZ   0h"), std::string::npos) << "the place line just above";
        for (size_t i = 0; i < c.coordinates.size(); ++i)
            EXPECT_ROW(*shown, row + static_cast<int>(i), 1, c.coordinates[i]);
        const int below = row + static_cast<int>(c.coordinates.size());
        EXPECT_EQ(shown->textAt(below, 1, 80), std::string(80, ' '));
        EXPECT_ROW(*shown, below + 1, 1, "Date / Hour");
    }
}

TEST(ConeListing, TheOptionIsSixAgainFromTheMainMenu) {
    KeyScript k = values();
    // Chooses 7 in the print menu, returns to the main menu with ESC and opens the print menu
    // again, where 6 is back in force.
    dial(k, kFixedUp).type("807").esc().type("80");
    const auto m = after(k);
    EXPECT_EQ(m->platform.text().at(18, 4).bg, 3);
}

TEST(ConeFiles, ADialSavedLoadsBackAndListsAlike) {
    KeyScript k = values();
    dial(k, kFixedUp).type("7cone").enter().type(" ").type("815");
    const auto saved = after(k);
    // Saving under the name cone writes GnmConcone.gnm to the machine's folder.
    ASSERT_TRUE(saved->folder.exists("GnmConcone.gnm"));
    const std::vector<std::string> first = printedLines(*saved);

    DesignMachine loaded;
    // Only the saved file is carried to a fresh machine, so the matching printout below comes from
    // the file and not from state left by the first run.
    loaded.folder.write("GnmConcone.gnm", saved->folder.read("GnmConcone.gnm"));
    loaded.run(conedial_main, KeyScript("501").enter().type(" 815"));
    EXPECT_EQ(printedLines(loaded), first);
}

}  // namespace
}  // namespace sundial
