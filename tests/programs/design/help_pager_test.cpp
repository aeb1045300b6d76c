// The help pager on its own, with books made for the test: how file lines
// become rows, the keys, the hard-copy variants, the return to page 1 with
// the file read anew, and what a missing or short file gives.
#include <gtest/gtest.h>

#include "headless.h"
#include "help_pager.h"

namespace sundial {
namespace {

// Entry i from 1 to 18 holds i mod 16, so an ink naming entry 16, 17 or 18 wraps to 0, 1 or 2;
// entry 0 stays zero.
ColourTable testColours() {
    ColourTable c{};
    for (int i = 1; i <= 18; ++i) c[static_cast<size_t>(i)] = static_cast<float>(i % 16);
    return c;
}

// Each line ends in CR LF, so numberedLines(3) is "L1\r\nL2\r\nL3\r\n", and every row of a page
// shows which file line it holds.
std::string numberedLines(int n, const std::string& prefix = "L") {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + "\r\n";
    return s;
}

// Text of a graphics row from col, len characters (unused cells as blanks).
std::string cells(const Platform& p, int row, int col, int len) {
    std::string s;
    const GraphicsScreen& g = const_cast<Platform&>(p).video().graphics;
    // A zero-height graphics screen means the pager never left text mode; the marker string makes
    // any expected text fail visibly.
    if (g.height() == 0) return "(text mode)";
    for (int c = col; c < col + len; ++c) s += static_cast<char>(g.textCell(row, c).used ? g.textCell(row, c).ch : ' ');
    return s;
}

// One pager run on a headless machine. The key script runs out while the pager waits for a key,
// and ScriptEnded then ends the run; scriptEnded marks that case, and outcome is set only when the
// pager returns by itself.
struct PagerRun {
    HeadlessMachine m;
    ColourTable colours = testColours();
    int16_t printerKind = 1;
    HelpOutcome outcome;
    bool scriptEnded = false;

    void run(const HelpBook& book, const KeyScript& keys) {
        // The keys are queued before the pager starts, because it reads them while it runs.
        m.frontend.feed(keys);
        HelpPager pager(m.platform, book, colours, printerKind);
        try {
            outcome = pager.run();
        } catch (const ScriptEnded&) {
            scriptEnded = true;
        }
    }
    std::string at(int row, int col, int len) const { return cells(m.platform, row, col, len); }
};

// Two pages, seven lines: page 1 a title and three lines on rows 3, 4 and
// 6; page 2 a title and two lines flowing from row 3.
HelpBook twoPages() {
    HelpBook b;
    b.fileName = "help.hin";
    HelpPage one;
    // Rows 3 and 4 use the default ink; row 6 uses fixed colour 12.
    one.rows(3, 4).rows(6, 6, fixedInk(12));
    HelpPage two;
    two.label = "Help pag. #";
    two.creditCol = 66;
    two.flow(3, 1, 2);
    b.pages = {one, two};
    return b;
}

TEST(HelpLines, SplitAtEveryKindOfLineEnd) {
    EXPECT_EQ(splitHelpLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitHelpLines("a\nb"), (std::vector<std::string>{"a", "b"})) << "a last line without an end counts";
    // A lone CR ends a line just as CR LF does, so "b\r\n\r\n" gives "b" and then an empty line.
    EXPECT_EQ(splitHelpLines("a\rb\r\n\r\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(splitHelpLines("a, b \r\n\x1A junk\r\n"), (std::vector<std::string>{"a, b "}))
        << "commas and blanks are kept; Ctrl-Z ends the file";
    // An empty file gives no lines at all, not one empty line.
    EXPECT_TRUE(splitHelpLines("").empty());
}

TEST(HelpPager, PlacesEachFileLineOnItsRowInItsColour) {
    PagerRun r;
    // The book names help.hin but the file is HELP.HIN, so the lookup must ignore case. The empty
    // key script leaves the pager waiting on page 1.
    r.m.folder.write("HELP.HIN", numberedLines(7));  // found whatever the case
    r.run(twoPages(), {});
    ASSERT_TRUE(r.scriptEnded);
    const GraphicsScreen& g = r.m.platform.graphics();
    EXPECT_EQ(g.mode(), ScreenMode::Ega640x350);
    EXPECT_EQ(r.at(1, 1, 3), "L1 ");
    EXPECT_EQ(r.at(1, 31, 14), "SUNDIAL DESIGN");
    EXPECT_EQ(r.at(3, 1, 3), "L2 ");
    EXPECT_EQ(r.at(4, 1, 3), "L3 ");
    EXPECT_EQ(r.at(5, 1, 3), "   ");
    EXPECT_EQ(r.at(6, 1, 3), "L4 ");
    EXPECT_EQ(g.textCell(3, 1).colour, 4) << "Text";
    EXPECT_EQ(g.textCell(6, 1).colour, 12) << "fixed colour";
    EXPECT_EQ(g.textCell(1, 1).colour, 3) << "FrameKey";
    EXPECT_EQ(r.at(24, 67, 10), "Help pg. 1");
    EXPECT_EQ(r.at(24, 27, 22), "  ENT  /  ESC  /  Hc  ");
    EXPECT_EQ(g.textCell(24, 67).colour, 3);
    EXPECT_EQ(r.m.platform.cursorRow(), 25);
    EXPECT_EQ(r.m.platform.cursorCol(), 1);
    // The two boxes around the prompt and the label, in colour 1.
    EXPECT_EQ(g.point(-11.2, -23.2), 1);
    EXPECT_EQ(g.point(-1.15, -23.2), 1);
    EXPECT_EQ(g.point(5.4, -23.2), 1);
    EXPECT_EQ(g.point(11, -23.2), 1);
}

TEST(HelpPager, FlowingLinesFollowOneAnotherAndLongOnesPushTheNextDown) {
    PagerRun r;
    std::string file = numberedLines(5) + std::string(85, 'x') + "\r\nlast\r\n";
    r.m.folder.write("help.hin", file);
    r.run(twoPages(), KeyScript().enter());
    EXPECT_EQ(r.at(24, 67, 11), "Help pag. 2");
    EXPECT_EQ(r.at(1, 1, 3), "L5 ");
    EXPECT_EQ(r.at(1, 66, 14), "SUNDIAL DESIGN");
    EXPECT_EQ(r.at(3, 1, 80), std::string(80, 'x'));
    EXPECT_EQ(r.at(4, 1, 6), "xxxxx ");
    EXPECT_EQ(r.at(5, 1, 5), "last ");
}

TEST(HelpPager, AfterTheLastPageTheFileIsReadAgainFromPageOne) {
    PagerRun r;
    r.m.folder.write("help.hin", numberedLines(7));
    // While page 2 is drawn the file is replaced: page 1 must come from the
    // new file.
    HelpBook b = twoPages();
    const TempFolder& folder = r.m.folder;
    // The figure runs while page 2 is drawn and rewrites the file with an "N" prefix. If page 1
    // shows N1 after F1, the file was read again.
    b.pages[1].figure = [&folder](Platform&, const ColourTable&) { folder.write("help.hin", numberedLines(7, "N")); };
    r.run(b, KeyScript().enter().ext(scan::F1));
    EXPECT_EQ(r.at(24, 67, 10), "Help pg. 1") << "F1 on the last page turns to page 1, once";
    EXPECT_EQ(r.at(1, 1, 3), "N1 ");
    EXPECT_EQ(r.at(3, 1, 3), "N2 ");

    // A file made short meanwhile ends the help with the report.
    PagerRun s;
    s.m.folder.write("help.hin", numberedLines(7));
    HelpBook cut = twoPages();
    const TempFolder& sf = s.m.folder;
    // The file is cut to 2 lines while page 2 is drawn. Enter on the last page then rereads it,
    // finds it short and returns FileShort. pagesShown is set because pages were already on
    // screen.
    cut.pages[1].figure = [&sf](Platform&, const ColourTable&) { sf.write("help.hin", numberedLines(2)); };
    s.run(cut, KeyScript().enter().enter());
    ASSERT_FALSE(s.scriptEnded);
    EXPECT_EQ(s.outcome.kind, HelpOutcome::FileShort);
    EXPECT_TRUE(s.outcome.pagesShown);
    EXPECT_EQ(s.m.platform.screenMode(), ScreenMode::Text);
}

TEST(HelpPager, EscLeavesInTextMode) {
    PagerRun r;
    r.m.folder.write("help.hin", numberedLines(7));
    r.run(twoPages(), KeyScript().enter().esc());
    ASSERT_FALSE(r.scriptEnded);
    EXPECT_EQ(r.outcome.kind, HelpOutcome::Left);
    EXPECT_EQ(r.m.platform.screenMode(), ScreenMode::Text);
}

TEST(HelpPager, HardCopyPrintsThePageAndWaitsOnIt) {
    PagerRun r;
    r.m.folder.write("help.hin", numberedLines(7));
    // The pause lets the print finish. The run then ends waiting on the same page, since this
    // book's hard copy does not turn the page.
    r.run(twoPages(), KeyScript("h").pause());
    ASSERT_TRUE(r.scriptEnded);
    EXPECT_EQ(r.m.printerJobs().size(), 1u);
    EXPECT_EQ(r.at(24, 67, 10), "Help pg. 1");
    EXPECT_EQ(r.at(3, 1, 3), "L2 ");

    // No printer: the page stays, "no printer" under the prompt, nothing scrolls.
    PagerRun off;
    // With the printer off, no job is recorded and the message goes on row 25.
    off.m.frontend.printerOn = false;
    off.m.folder.write("help.hin", numberedLines(7));
    off.run(twoPages(), KeyScript("H"));
    EXPECT_TRUE(off.m.printerJobs().empty());
    EXPECT_EQ(off.at(25, 1, 10), "no printer");
    EXPECT_EQ(off.at(24, 67, 10), "Help pg. 1");
    EXPECT_EQ(off.at(1, 1, 3), "L1 ");
}

TEST(HelpPager, HardCopyVariantsOfOtherPrograms) {
    HelpBook turn = twoPages();
    turn.hardCopy = HelpHardCopy::PrintAndTurn;
    PagerRun r;
    r.m.folder.write("help.hin", numberedLines(7));
    // PrintAndTurn prints a job and then moves to page 2.
    r.run(turn, KeyScript("H").pause());
    EXPECT_EQ(r.m.printerJobs().size(), 1u);
    EXPECT_EQ(r.at(24, 67, 11), "Help pag. 2");

    HelpBook none = twoPages();
    none.hardCopy = HelpHardCopy::None;
    PagerRun n;
    n.m.folder.write("help.hin", numberedLines(7));
    // With HelpHardCopy::None the H key prints nothing, yet page 2 is shown afterwards.
    n.run(none, KeyScript("H"));
    EXPECT_TRUE(n.m.printerJobs().empty());
    EXPECT_EQ(n.at(24, 67, 11), "Help pag. 2");
}

TEST(HelpPager, FigureBeforeOrAfterTheHead) {
    // A figure that writes on row 1: drawn first the title covers it, drawn
    // after the head it covers the title.
    HelpBook b = twoPages();
    // The figure writes "FI" on row 1, columns 1 and 2, where the title "L1" also goes; whichever
    // is drawn later is the one seen.
    b.pages[0].figure = [](Platform& p, const ColourTable&) { p.printAt(1, 1, "FI"); };
    PagerRun after;
    after.m.folder.write("help.hin", numberedLines(7));
    after.run(b, {});
    EXPECT_EQ(after.at(1, 1, 2), "FI");

    b.figureBeforeHead = true;
    PagerRun before;
    before.m.folder.write("help.hin", numberedLines(7));
    before.run(b, {});
    EXPECT_EQ(before.at(1, 1, 2), "L1");
}

TEST(HelpPager, MissingOrShortFileShowsNothing) {
    PagerRun missing;
    // No file is written. The text already on the screen must survive, which shows the pager
    // checks the file before it switches to graphics.
    missing.m.platform.text().print("menu");
    missing.run(twoPages(), {});
    ASSERT_FALSE(missing.scriptEnded);
    EXPECT_EQ(missing.outcome.kind, HelpOutcome::FileMissing);
    EXPECT_EQ(missing.m.platform.screenMode(), ScreenMode::Text);
    EXPECT_EQ(missing.m.platform.text().rowText(1).substr(0, 4), "menu") << "the screen is left as it was";
    EXPECT_EQ(helpFailureText(twoPages(), missing.outcome), "Help file help.hin not found");

    PagerRun shortFile;
    // Six lines against the book's seven: the report gives the count found and the count needed.
    shortFile.m.folder.write("help.hin", numberedLines(6));
    shortFile.run(twoPages(), {});
    EXPECT_EQ(shortFile.outcome.kind, HelpOutcome::FileShort);
    EXPECT_EQ(shortFile.m.platform.screenMode(), ScreenMode::Text);
    EXPECT_EQ(helpFailureText(twoPages(), shortFile.outcome), "Help file help.hin is short: 6 of 7 lines");
}

}  // namespace
}  // namespace sundial
