// FLATDIAL's F1: its two help pages from helpflat.hin, the keys, the return
// to the menu with every value kept, a missing or short help file, the
// shipped file against the page layout, and a snapshot of page 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "../design/help_machine.h"
#include "flatdial.h"
#include "flat_help.h"

namespace sundial {
namespace {
using namespace testing;

// Colour indices of the title, prompt and frame keys, the body text and the marked rows.
constexpr int kFrameKey = 14, kText = 15, kMarked = 12;  // palette.std's C3, C4, C13

// FLATDIAL's help file: 43 lines by default.
struct FlatHelpMachine : HelpMachine {
    // The machine is given the help file name and a line count: 43 fills both pages, 42 is one
    // line short, and 0 gives no file at all.
    explicit FlatHelpMachine(int lines = 43) : HelpMachine("helpflat.hin", lines) {}
};

// F1 is an extended key, sent by its scan code.
KeyScript f1() { return KeyScript().ext(scan::F1); }

TEST(FlatDialHelp, PageOneShowsTitleTwentyLinesFigureAndPrompt) {
    FlatHelpMachine m;
    RunResult r = m.run(flatdial_main, f1());
    ASSERT_TRUE(r.scriptEnded);
    ASSERT_TRUE(m.inGraphics()) << "the help pages use the 640 x 350 mode whatever the video card";

    EXPECT_EQ(m.cells(1, 1, 8), lineText(1));
    EXPECT_EQ(m.cells(1, 31, 14), "SUNDIAL DESIGN");
    EXPECT_EQ(m.colourAt(1, 1), kFrameKey);
    EXPECT_EQ(m.colourAt(1, 31), kFrameKey);
    const int rows[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int i = 0; i < 20; ++i) {
        const int row = rows[i];
        EXPECT_EQ(m.bodyAt(row), lineText(i + 2)) << "row " << row;
        EXPECT_EQ(m.colourAt(row, 1), row == 9 || row == 15 ? kMarked : kText) << "row " << row;
    }
    EXPECT_TRUE(m.rowEmpty(12)) << "row 12 stays empty";
    EXPECT_TRUE(m.rowEmpty(23));

    EXPECT_EQ(m.cells(24, 67, 11), "Help  pg. 1");
    EXPECT_EQ(m.cells(24, 27, 22), "  ENT  /  ESC  /  Hc  ");
    EXPECT_EQ(m.colourAt(24, 27), kFrameKey);
    EXPECT_EQ(m.colourAt(24, 67), kFrameKey);

    // The figure's labels, in the Text colour.
    EXPECT_EQ(m.cells(2, 53, 8), "z-Zenith");
    EXPECT_EQ(m.cells(10, 46, 7), "x-North");
    EXPECT_EQ(m.cells(8, 48, 4), "East");
    EXPECT_EQ(m.cells(5, 73, 5), "South");
    EXPECT_EQ(m.cells(13, 66, 6), "y-West");
    EXPECT_EQ(m.cells(9, 49, 1), "O");
    EXPECT_EQ(m.cells(5, 59, 2), "O'");
    EXPECT_EQ(m.cells(6, 57, 2), "x'");
    EXPECT_EQ(m.cells(6, 64, 2), "y'");
    EXPECT_EQ(m.cells(3, 64, 4), "z'-G");
    EXPECT_EQ(m.cells(8, 70, 1), "\xE1") << "beta, the inclination";
    EXPECT_EQ(m.cells(14, 63, 1), "\xE0") << "alpha, the azimuth";
    EXPECT_EQ(m.colourAt(2, 53), kText);

    // The figure in the page frame's window: its box and the boxes of row 24
    // in colour 1, the zenith axis in DrawFrame (7), z' in HourLine (15).
    const GraphicsScreen& g = m.g();
    // Points are given in the figure's coordinates; each check looks for the colour near that
    // point.
    EXPECT_TRUE(colourNear(g, -3, 0, 1));
    EXPECT_TRUE(colourNear(g, 11, 0, 1));
    EXPECT_TRUE(colourNear(g, -11.2, -23.2, 1));
    EXPECT_TRUE(colourNear(g, 11, -23.2, 1));
    EXPECT_TRUE(colourNear(g, 0, 6, 7));
    EXPECT_TRUE(colourNear(g, 4, 6.4, 15));
}

TEST(FlatDialHelp, AnyKeyTurnsToPageTwoAndThenBackToPageOne) {
    FlatHelpMachine m;
    m.run(flatdial_main, f1().enter());
    ASSERT_TRUE(m.inGraphics());
    EXPECT_EQ(m.cells(24, 67, 11), "Help  pg. 2");
    EXPECT_EQ(m.cells(1, 1, 8), lineText(22));
    EXPECT_EQ(m.cells(1, 31, 14), "SUNDIAL DESIGN");
    for (int row = 2; row <= 22; ++row) {
        EXPECT_EQ(m.bodyAt(row), lineText(row + 21)) << "row " << row;
        EXPECT_EQ(m.colourAt(row, 1), row == 6 || row == 12 || row == 20 ? kMarked : kText) << "row " << row;
    }
    EXPECT_EQ(m.cells(4, 54, 1), "C");
    EXPECT_EQ(m.cells(4, 62, 1), "G");
    EXPECT_EQ(m.cells(6, 63, 2), "O'");
    EXPECT_EQ(m.cells(6, 72, 5), "Polar");
    EXPECT_EQ(m.cells(7, 72, 4), "Line");
    EXPECT_EQ(m.cells(11, 67, 11), "Meridian L.");
    EXPECT_EQ(m.cells(9, 49, 1), "O");
    EXPECT_TRUE(m.rowEmpty(2, 45, 52)) << "page 1's labels are gone";
    EXPECT_TRUE(colourNear(m.g(), 1.5, 7.1, 12)) << "C's circle in colour 12";
    EXPECT_FALSE(colourNear(m.g(), 4.5, 7.8, 15)) << "no G mark at page 1's place";

    // Any key, arrows and letters too, goes on; after page 2 comes page 1,
    // read from the start of the file.
    FlatHelpMachine back;
    back.run(flatdial_main, f1().ext(scan::Down).type("x"));
    EXPECT_EQ(back.cells(24, 67, 11), "Help  pg. 1");
    EXPECT_EQ(back.cells(1, 1, 8), lineText(1));
    EXPECT_EQ(back.bodyAt(22), lineText(21));
}

TEST(FlatDialHelp, EscReturnsToTheMenuWithEveryValueKept) {
    // ESC from page 1, from page 2, and from page 1 reached again with two spaces.
    for (const KeyScript& help : {f1().esc(), f1().enter().esc(), f1().type("  ").esc()}) {
        FlatHelpMachine m;
        KeyScript keys = defaultValues().type(" ");
        for (const KeyEvent& k : help.keys()) keys.key(k);
        // "4" brings up the listing prompt, which shows the sun data are still there.
        m.run(flatdial_main, keys.type("4"));
        EXPECT_FALSE(m.inGraphics());
        EXPECT_ROW(m, 5, 3, "      New       ") << "the sun data are still marked new";
        EXPECT_ROW(m, 23, 3, "Display / Printer  0/1  ") << "and still there: 4 lists them";
    }
}

// "h" or "H" prints the page once and keeps the same page and prompt, after which a key turns to
// page 2. With the printer off, row 25 says so and the page stays as it was.
TEST(FlatDialHelp, HardCopyPrintsThePageAndWaitsAgain) {
    FlatHelpMachine m;
    m.run(flatdial_main, f1().type("h").pause());
    ASSERT_TRUE(m.inGraphics());
    ASSERT_EQ(m.printerJobs().size(), 1u);
    EXPECT_FALSE(m.printerJobs()[0].empty());
    EXPECT_EQ(m.cells(24, 67, 11), "Help  pg. 1");
    EXPECT_EQ(m.cells(24, 27, 22), "  ENT  /  ESC  /  Hc  ");

    FlatHelpMachine next;
    next.run(flatdial_main, f1().type("H").pause().enter());
    EXPECT_EQ(next.cells(24, 67, 11), "Help  pg. 2") << "after the copy a key turns the page";

    FlatHelpMachine off;
    off.frontend.printerOn = false;
    off.run(flatdial_main, f1().type("h"));
    EXPECT_TRUE(off.printerJobs().empty());
    EXPECT_EQ(off.cells(25, 1, 10), "no printer");
    EXPECT_EQ(off.cells(1, 1, 8), lineText(1)) << "the page did not scroll";
}

TEST(FlatDialHelp, MissingHelpFileIsNamedAndTheProgramGoesOn) {
    // A line count of 0 leaves no help file, so F1 reports it in text mode and the run ends
    // without an error.
    FlatHelpMachine m(0);
    RunResult r = m.run(flatdial_main, defaultValues().type(" ").ext(scan::F1));
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_FALSE(m.inGraphics());
    EXPECT_ROW(m, 23, 3, "Help file helpflat.hin not found - Press a Key ");
    EXPECT_EQ(m.frontend.tones.size(), 8u) << "NEW Values' Press a Key and this wait beep";

    FlatHelpMachine after(0);
    after.run(flatdial_main, defaultValues().type(" ").ext(scan::F1).type(" 4"));
    EXPECT_ROW(after, 5, 3, "      New       ");
    EXPECT_ROW(after, 23, 3, "Display / Printer  0/1  ");
}

TEST(FlatDialHelp, ShortHelpFileIsNamedAndTheProgramGoesOn) {
    FlatHelpMachine m(42);
    RunResult r = m.run(flatdial_main, defaultValues().type(" ").ext(scan::F1));
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_FALSE(m.inGraphics()) << "no page is shown from a file that cannot fill them";
    EXPECT_ROW(m, 23, 3, "Help file helpflat.hin is short: 42 of 43 lines - Press a Key ");

    FlatHelpMachine after(42);
    after.run(flatdial_main, defaultValues().type(" ").ext(scan::F1).type(" 4"));
    EXPECT_ROW(after, 5, 3, "      New       ");
    EXPECT_ROW(after, 23, 3, "Display / Printer  0/1  ");

    // An empty file named in mixed case is still found, and reported as 0 of 43 lines.
    FlatHelpMachine empty(0);
    empty.folder.write("HelpFlat.HIN", "");
    empty.run(flatdial_main, f1());
    EXPECT_ROW(empty, 23, 3, "Help file helpflat.hin is short: 0 of 43 lines - Press a Key ");
}

// --- the shipped help file ------------------------------------------------------

TEST(ShippedHelpFile, FitsThePages) {
    // The file as kept with the sources, read as raw bytes.
    const std::string bytes = readSource("data/helpflat.hin");
    ASSERT_FALSE(bytes.empty());
    // Plain ASCII text lines, each ended by CR LF.
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a CR without LF at byte " << i;
        } else if (c == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "an LF without CR at byte " << i;
        } else {
            ASSERT_TRUE(c >= 32 && c < 127) << "byte " << i << " is " << int(c);
        }
    }
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // The file must hold exactly the 43 lines the two pages read.
    const std::vector<std::string> lines = splitHelpLines(bytes);
    const HelpBook& book = flatDialHelp();
    ASSERT_EQ(book.lineCount(), 43);
    ASSERT_EQ(static_cast<int>(lines.size()), 43) << "the two pages take 43 lines; more would never be read";
    // next walks the file in page order: each page's title, then one line for each of its rows.
    size_t next = 0;
    for (size_t p = 0; p < book.pages.size(); ++p) {
        const HelpPage& page = book.pages[p];
        const std::string& title = lines[next++];
        EXPECT_FALSE(title.empty()) << "page " << p + 1;
        EXPECT_LE(title.size(), 30u) << "page " << p + 1 << " title stops before the credit text: " << title;
        for (const HelpLine& line : page.lines) {
            const std::string& text = lines[next++];
            ASSERT_GT(line.row, 0);
            // Beside the figure (rows 2..15) 44 columns; below it the row, but
            // not its last column (a full row would end with an empty one).
            const size_t limit = line.row <= 15 ? 44 : 79;
            EXPECT_LE(text.size(), limit) << "page " << p + 1 << " row " << line.row << ": " << text;
            // Rows drawn in the marked colour must not be empty.
            if (line.ink.role == SolsticeLine) {
                EXPECT_FALSE(text.empty()) << "a marked row holds text";
            }
        }
    }
}

// The copy placed beside the programs must match the source file byte for byte.
TEST(ShippedHelpFile, IsInTheSuiteFolder) {
    std::ifstream in(std::string(SUITE_DIR) + "/helpflat.hin", std::ios::binary);
    ASSERT_TRUE(in) << "data/helpflat.hin is copied beside the programs";
    std::ostringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), readSource("data/helpflat.hin"));
}

// --- snapshot ---------------------------------------------------------------------

// FNV-1a over the size and the pixels of the graphics screen.
std::string pixelHash(const GraphicsScreen& g) {
    // 64-bit FNV-1a offset basis; each byte is XORed in, then the hash is multiplied by the FNV
    // prime.
    uint64_t h = 1469598103934665603ull;
    auto add = [&](uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    // Width and height go in as four low-first bytes each, so screens of different sizes with the
    // same pixel bytes give different hashes.
    for (int v : {g.width(), g.height()})
        for (int s = 0; s < 32; s += 8) add(static_cast<uint8_t>(v >> s));
    for (uint8_t px : g.pixels()) add(px);
    // Sixteen hex digits and the terminating NUL.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// Help page 1 with the shipped text.  When the picture changes on purpose,
// look at the PNG written below and put its hash here by hand.
constexpr const char* kPageOneHash = "c5104028d84fa13f";

// The page must be in the 350-line mode. On a hash mismatch, the page is saved as a PNG under
// SNAPSHOT_OUT and the test fails, reporting the new hash and the file's path.
TEST(HelpSnapshot, PageOneWithTheShippedText) {
    DesignMachine m;
    m.folder.write("helpflat.hin", readSource("data/helpflat.hin"));
    m.run(flatdial_main, f1());
    const GraphicsScreen& g = m.platform.graphics();
    ASSERT_EQ(g.height(), 350);
    const std::string hash = pixelHash(g);
    if (hash != kPageOneHash) {
        const std::filesystem::path out = std::filesystem::path(SNAPSHOT_OUT) / "help_page1.png";
        ASSERT_TRUE(m.saveGraphicsPng(out));
        ADD_FAILURE() << "help page 1 differs from its snapshot: hash " << hash << ", picture in " << out.string();
    }
}

}  // namespace
}  // namespace sundial
