/*
 * Runs the launcher program dialmenu_main on a HeadlessMachine with a scripted key sequence, then
 * reads back the text, foreground and background of single screen cells. The Menu fixture writes
 * palette.std into the machine's folder before the run, so the expected colours follow kPalette
 * unless a test passes another palette or nullptr. The tests cover the screen drawn before any
 * key, which keys start which installed program, which keys are ignored, ending on 0, and the
 * messages shown and sent to standard error when the palette is missing or short.
 */
#include "dialmenu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "headless.h"

namespace sundial {
namespace {

// Colours chosen so every role is told apart; index 4 is not 15 on purpose.
constexpr const char* kPalette = "14,4,11,2,1,3,5,6,13,7,8,9,10,12,0,9\r\n";
// These equal the values at positions 0, 1, 2 and 4 of kPalette (14, 4, 11 and 1), so a role drawn
// in the wrong palette entry shows up as a wrong number.
constexpr int kTitleText = 14, kHighlight = 4, kFrameKey = 11, kBackground = 1;

// A fresh machine per Menu, so files and installed programs never carry over from one run to the
// next.
struct Menu {
    HeadlessMachine m;
    explicit Menu(const char* palette = kPalette) {
        // With nullptr no file is written, which is how the tests make palette.std missing.
        if (palette) m.folder.write("palette.std", palette);
    }
    // The machine runs dialmenu_main and feeds it the script's keys; the RunResult says whether
    // the script ran out, which program was started, the status and any error.
    RunResult run(const KeyScript& keys) { return m.run(dialmenu_main, keys); }
    // Rows and columns are 1-based, as the title checks at column 80 show.
    const Cell& cell(int r, int c) { return m.platform.text().at(r, c); }
};

TEST(Dialmenu, TitleFrameAndPromptBox) {
    Menu t;
    // With no keys the run stops with the menu still waiting, and the first screen stays there to
    // be read.
    EXPECT_TRUE(t.run(KeyScript()).scriptEnded);
    // Row 1 is exactly 80 columns: 10 for the left title, 56 blanks and 14 for the right one.
    EXPECT_EQ(t.m.row(1), "  SUNDIALS" + std::string(56, ' ') + "SUNDIAL DESIGN");
    // The title's line end after column 80 adds no empty row.
    EXPECT_EQ(
        t.m.row(2), "╔" + [] {
            std::string s;
            for (int i = 0; i < 77; ++i) s += "═";
            return s;
        }() + "╗ ");
    // Both sides of the frame, the left at column 1 and the right at column 79, on every row
    // between the top edge and the divider.
    for (int r = 3; r <= 21; ++r) {
        EXPECT_EQ(t.m.textAt(r, 1, 1), "║") << r;
        EXPECT_EQ(t.m.textAt(r, 79, 1), "║") << r;
    }
    // Row 22 divides the menu from the prompt box, with junctions at both sides.
    EXPECT_EQ(t.m.textAt(22, 1, 1) + t.m.textAt(22, 2, 1) + t.m.textAt(22, 79, 1), "╠═╣");
    EXPECT_EQ(t.m.textAt(23, 1, 1) + t.m.textAt(23, 79, 1), "║║");
    // The prompt is padded with blanks, and the cursor waits in the box at row 23, column 14.
    EXPECT_EQ(t.m.textAt(23, 3, 12), "Select      ");
    EXPECT_EQ(t.m.platform.cursorRow(), 23);
    EXPECT_EQ(t.m.platform.cursorCol(), 14);

    // The title's colours fill the whole row, blank columns included.
    for (int c : {1, 40, 80}) {
        EXPECT_EQ(t.cell(1, c).fg, kTitleText) << c;
        EXPECT_EQ(t.cell(1, c).bg, kHighlight) << c;
    }
    // Sample frame cells: both top corners, the left side, the divider and the right side of the
    // prompt box.
    for (auto [r, c] : {std::pair{2, 1}, {2, 79}, {12, 1}, {22, 40}, {23, 79}}) {
        EXPECT_EQ(t.cell(r, c).fg, kFrameKey) << r << "," << c;
        EXPECT_EQ(t.cell(r, c).bg, kBackground) << r << "," << c;
    }
    EXPECT_EQ(t.cell(23, 3).fg, 15);  // the prompt in Text, forced to 15
}

// One run of text expected at a place, with the foreground every non-blank character of it must
// have.
struct MenuText {
    int row, col;
    std::string text;
    int fg;
};

TEST(Dialmenu, MenuRowsAtTheirPlacesAndColours) {
    const MenuText rows[] = {
        {3, 3, "  1 - ", kFrameKey},
        {3, 9, "PLANE SUNDIALS  ", kHighlight},
        {3, 25, "      Plane Whatever , projecting point whatever", 15},
        {4, 3, "  2 - ", kFrameKey},
        {4, 9, "BIFILAR SUNDIALS", kHighlight},
        {5, 3, "      Shadow-Point is the intersection of the shadows of two Straight Lines", 15},
        {6, 3, "  3 - ", kFrameKey},
        {6, 9, "SUNDIALS with old hours : ITALIAN, BABYLONIAN, TEMPORARY", kHighlight},
        {7, 3, "  4 - ", kFrameKey},
        {7, 9, "MONOFILAR SUNDIALS", kHighlight},
        {8, 3, "      Shadow-Point is the intersection of the shadow of a Straight Line", 15},
        {9, 3, "      with daily Lines of peculiar forms", 15},
        {10, 3, "  5 - ", kFrameKey},
        {10, 9, "SUNDIALS ON VERTICAL CYLINDER  -  EXTERNAL - INTERNAL SURFACE", kHighlight},
        {11, 3, "      Fixed Cylinder-Fixed Rod , Fixed Cylinder-Movable Rod, Hat S.,", 15},
        {12, 3, "      Shepherd's S.", 15},
        {13, 3, "  6 - ", kFrameKey},
        {13, 9, "SUNDIALS ON HORIZONTAL CYLINDER - EXTERNAL - INTERNAL SURFACE", kHighlight},
        {14, 3, "      Fixed Cylinder-Fixed Rod, Ring with fixed and movable hole", 15},
        {15, 3, "  7 - ", kFrameKey},
        {15, 9, "SUNDIALS ON VERTICAL CONE      -  EXTERNAL - INTERNAL SURFACE", kHighlight},
        {16, 3, "      Fixed Cone-Fixed Rod , Fixed Cone-Movable Rod, Hat S., Shepherd's S.", 15},
        {17, 3, "  9 - ", kFrameKey},
        {17, 9, "TIME EQUATION", kHighlight},
        {17, 33, "Graphs", 15},
        {18, 3, "  S - ", kFrameKey},
        {18, 9, "SETUP", kHighlight},
        {18, 27, "      Latitude, Longitude, Video Card, Printer, etc.", 15},
        {19, 3, "  0 - ", kFrameKey},
        {19, 9, "QUIT", kHighlight},
    };
    Menu t;
    t.run(KeyScript());
    for (const auto& e : rows) {
        const int len = static_cast<int>(e.text.size());
        EXPECT_EQ(t.m.textAt(e.row, e.col, len), e.text) << e.row << "," << e.col;
        // Only non-blank characters are checked for colour, each against its expected foreground
        // and the common background.
        for (int c = e.col; c < e.col + len; ++c) {
            if (e.text[static_cast<size_t>(c - e.col)] == ' ') continue;  // blanks show no colour
            EXPECT_EQ(t.cell(e.row, c).fg, e.fg) << e.row << "," << c;
            EXPECT_EQ(t.cell(e.row, c).bg, kBackground) << e.row << "," << c;
        }
    }
    // No row for key 8, nothing else inside the frame.
    EXPECT_EQ(t.m.textAt(20, 2, 77), std::string(77, ' '));
    EXPECT_EQ(t.m.textAt(21, 2, 77), std::string(77, ' '));
    EXPECT_EQ(t.m.screen().find("  8 - "), std::string::npos);
}

// Both cases of S start the same program.
TEST(Dialmenu, EachProgramKeyStartsItsProgram) {
    const std::pair<const char*, const char*> keys[] = {
        {"1", "FLATDIAL"}, {"2", "TWINWIRE"}, {"3", "OLDHOURS"}, {"4", "SOLOWIRE"}, {"5", "VCYLDIAL"},
        {"6", "HCYLDIAL"}, {"7", "CONEDIAL"}, {"9", "EQTGRAPH"}, {"S", "DIALPREF"}, {"s", "DIALPREF"},
    };
    for (auto [key, program] : keys) {
        // A new Menu for each key, so only the program of that key is installed.
        Menu t;
        t.m.installProgram(program);
        RunResult r = t.run(KeyScript(key));
        EXPECT_EQ(r.started, program) << key;
        // While a program is loading, the prompt box shows its message in place of the prompt and
        // the divider stays drawn.
        EXPECT_EQ(t.m.textAt(23, 3, 15), "Loading program") << key;
        EXPECT_EQ(t.cell(23, 3).fg, 17) << key;  // blinking blue
        EXPECT_EQ(t.cell(23, 3).bg, kBackground) << key;
        EXPECT_EQ(t.m.textAt(22, 1, 1), "╠") << key;
    }
}

// Every program is installed, so an ignored key cannot pass for a missing program.
TEST(Dialmenu, OtherKeysAreIgnored) {
    Menu t;
    for (const char* p :
         {"FLATDIAL", "TWINWIRE", "OLDHOURS", "SOLOWIRE", "VCYLDIAL", "HCYLDIAL", "CONEDIAL", "EQTGRAPH", "DIALPREF"})
        t.m.installProgram(p);
    KeyScript keys("8");
    // After 8: Esc, Enter, two extended keys, a letter, a blank and a character code above 0x7F;
    // none of them may start a program.
    keys.esc().enter().ext(scan::F1).ext(scan::Up).type("x ").key(charKey(0x82));
    RunResult r = t.run(keys);
    EXPECT_TRUE(r.scriptEnded);
    EXPECT_EQ(r.started, "");
    // The prompt is still the plain selection prompt, with no loading message left behind.
    EXPECT_EQ(t.m.textAt(23, 3, 16), "Select          ");
}

// CONEDIAL is not installed, so key 7 brings back the selection prompt in colour 15 and the menu
// keeps waiting.
TEST(Dialmenu, MissingProgramBringsBackTheSelection) {
    Menu t;
    t.m.installProgram("DIALPREF");
    RunResult shown = t.run(KeyScript("7"));
    EXPECT_TRUE(shown.scriptEnded);
    EXPECT_EQ(t.m.textAt(23, 3, 16), "Select          ");
    EXPECT_EQ(t.cell(23, 3).fg, 15);

    Menu u;
    u.m.installProgram("DIALPREF");
    // Keys 1, 7 and 9 fail in turn with their programs missing; the menu still takes the next key,
    // and S starts DIALPREF with no error recorded.
    RunResult r = u.run(KeyScript("179S"));
    EXPECT_EQ(r.started, "DIALPREF");
    EXPECT_EQ(r.error, "");
}

// Key 0 ends the program before the script runs out, with status 0, nothing started and the screen
// cleared.
TEST(Dialmenu, ZeroEnds) {
    Menu t;
    RunResult r = t.run(KeyScript("0"));
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.scriptEnded);
    EXPECT_EQ(r.started, "");
    EXPECT_EQ(t.m.screen(), std::string(25, '\n'));
}

// The two broken cases: no file at all, and a palette of 15 colours where 16 are read.
TEST(Dialmenu, BrokenPaletteGivesMancaUnFile) {
    const struct {
        const char* name;
        const char* palette;
    } cases[] = {
        {"missing", nullptr},
        {"short", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n"},
    };
    for (const auto& c : cases) {
        Menu t(c.palette);
        RunResult shown = t.run(KeyScript());
        EXPECT_TRUE(shown.scriptEnded) << c.name;
        // The message takes row 1 and the cursor then waits on row 2.
        EXPECT_EQ(t.m.row(1).substr(0, 14), "Manca un file ") << c.name;
        EXPECT_EQ(t.m.platform.cursorRow(), 2) << c.name;

        Menu u(c.palette);
        u.m.installProgram("FLATDIAL");
        RunResult r = u.run(KeyScript("1"));  // the key only ends it
        EXPECT_FALSE(r.scriptEnded) << c.name;
        EXPECT_EQ(r.started, "") << c.name;
        // Status 1, unlike the 0 of a normal end.
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.error, "") << c.name;  // handled by the launcher itself
    }
}

// A missing or short palette is named on standard error, with the folder
// it was looked for in (and the line it lacks); a normal end gives no line.
TEST(Dialmenu, AMissingPaletteIsNamedForStandardError) {
    const struct {
        const char* name;
        const char* palette;
        const char* keys;
        std::string why;  // after the folder
    } cases[] = {
        {"missing", nullptr, "1", ""},
        {"short", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n", "1",
         ": colour 16 of 16, line 2, is missing: the file ends before it (a colour number 0..15)"},
        {"present", kPalette, "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Menu t(c.palette);
        t.run(KeyScript(c.keys));
        const std::string folder = t.m.folder.path().string();
        // A missing file names the folder only; a short file adds the reason after the folder; the
        // present palette, ended by key 0, leaves no line.
        const std::string want = !c.palette       ? "DIALMENU: file palette.std not found in folder " + folder
                                 : !c.why.empty() ? "DIALMENU: palette.std in folder " + folder + c.why
                                                  : "";
        // endErrorLine reads the line the program, named DIALMENU, left for standard error on this
        // platform.
        EXPECT_EQ(endErrorLine("DIALMENU", t.m.platform), want);
    }
}

// Ignored keys, 8, x and Esc, give no tone on the front-end.
TEST(Dialmenu, NeverBeeps) {
    Menu t;
    t.run(KeyScript("8x").esc());
    EXPECT_TRUE(t.m.frontend.tones.empty());
}

// Starts with no palette, then loads the palette file from the source tree's data folder.
TEST(Dialmenu, ShippedPaletteServesIt) {
    Menu t(nullptr);
    std::ifstream in(std::string(SOURCE_DIR) + "/data/palette.std", std::ios::binary);
    // Binary mode and a stream iterator copy every byte, line ends included, into the machine's
    // folder.
    t.m.folder.write("palette.std", std::string(std::istreambuf_iterator<char>(in), {}));
    t.run(KeyScript());
    // The selection prompt appears only when the palette was read in full.
    EXPECT_EQ(t.m.textAt(23, 3, 6), "Select");
}

}  // namespace
}  // namespace sundial
