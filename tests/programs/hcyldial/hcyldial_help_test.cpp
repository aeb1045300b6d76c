// HCYLDIAL's F1: five pages of text from helphcyl.hin, each title on row 1
// with the credit text at column 66, the body from row 3; page 5 prints its
// first line and starts over it; any key but ESC turns the page.
#include <gtest/gtest.h>

#include "hcyldial.h"
#include "hcyl_help.h"
#include "../design/help_machine.h"
#include "help_pager.h"

namespace sundial {
namespace {
using namespace testing;

// Palette colours that the text cells are checked against: kText for body lines, kFrameKey for the
// key hint in the bottom frame.
constexpr int kText = 15, kFrameKey = 14;  // palette.std's C4 and C3

struct HcylHelpMachine : HelpMachine {
    // Each of the 89 numbered lines has its own text, so lineText(n) showing on a row proves which
    // line of the file landed there.
    explicit HcylHelpMachine(const std::string& file = numberedLines(89)) : HelpMachine("helphcyl.hin", file) {}
};

TEST(HcylHelp, FivePagesOfTitleAndBody) {
    const int bodies[] = {17, 17, 18, 12, 20};
    int title = 1;
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        HcylHelpMachine m;
        KeyScript k = KeyScript().ext(scan::F1);
        // One press per earlier page, alternating Enter and "x", shows that any key other than ESC
        // turns the page.
        for (int i = 1; i < page; ++i) i % 2 ? k.enter() : k.type("x");
        m.run(hcyldial_main, k);
        ASSERT_EQ(m.platform.screenMode(), ScreenMode::Ega640x350);
        EXPECT_EQ(m.cells(24, 67, 10), "Help pg. " + std::to_string(page));
        EXPECT_EQ(m.cells(24, 27, 20), "    Key   /   ESC   ");
        EXPECT_EQ(m.g().textCell(24, 31).colour, kFrameKey);
        EXPECT_EQ(m.cells(1, 1, 8), lineText(title));
        EXPECT_EQ(m.cells(1, 66, 14), "SUNDIAL DESIGN");
        // Page 5's first body line is overprinted by the second.
        const int first = page == 5 ? 2 : 1;
        for (int i = first; i <= bodies[page - 1]; ++i) {
            const int row = 3 + i - first;
            EXPECT_EQ(m.cells(row, 1, 8), lineText(title + i)) << "row " << row;
            EXPECT_EQ(m.g().textCell(row, 1).colour, kText) << "row " << row;
        }
        title += 1 + bodies[page - 1];
    }
    // 1 + (1+17) + (1+17) + (1+18) + (1+12) + (1+20) = 90.
    EXPECT_EQ(title, 90) << "the five pages take the 89 lines";
}

TEST(HcylHelp, AfterPageFiveComesPageOneAndEscLeaves) {
    HcylHelpMachine again;
    // After F1, the four typed keys and Enter make five turns, which runs through pages 2 to 5 and
    // wraps back to page 1.
    again.run(hcyldial_main, KeyScript().ext(scan::F1).type("hHx ").enter());
    EXPECT_EQ(again.cells(24, 67, 10), "Help pg. 1");
    EXPECT_TRUE(again.printerJobs().empty()) << "no hard copy from these pages";

    HcylHelpMachine left;
    left.run(hcyldial_main, KeyScript().ext(scan::F1).enter().enter().esc());
    EXPECT_EQ(left.platform.screenMode(), ScreenMode::Text);
    EXPECT_ROW(left, 23, 3, "Select ");
}

TEST(HcylHelp, TheShippedFileFitsTheBook) {
    EXPECT_EQ(hcylHelp().lineCount(), 89);
    const std::vector<std::string> lines = splitHelpLines(readSource("data/helphcyl.hin"));
    EXPECT_EQ(lines.size(), 89u);
    EXPECT_EQ(lines[69], "") << "page 5's first body line is left empty: the page overprints it";
    DesignMachine m;
    m.folder.write("helphcyl.hin", readSource("data/helphcyl.hin"));
    m.run(hcyldial_main, KeyScript().ext(scan::F1).enter().enter().enter().enter().esc());
    EXPECT_ROW(m, 23, 3, "Select ") << "five pages shown and left with ESC";

    DesignMachine missing;
    // No helphcyl.hin is written to the folder here, so F1 reports the file as missing.
    missing.run(hcyldial_main, KeyScript().ext(scan::F1));
    EXPECT_ROW(missing, 23, 3, "Help file helphcyl.hin not found - Press a Key");
}

}  // namespace
}  // namespace sundial
