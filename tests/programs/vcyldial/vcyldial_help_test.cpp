// VCYLDIAL's F1: five pages of text from helpvcyl.hin, each title on row 1
// with the credit text at column 67, the body from row 3 in the text colour,
// the key prompt and page label on row 24; any key but ESC turns the page,
// page 1 comes again (read anew) after page 5.
#include <gtest/gtest.h>

#include "../design/help_machine.h"
#include "help_pager.h"
#include "vcyldial.h"
#include "vcyl_help.h"

namespace sundial {
namespace {
using namespace testing;

// The body cells on each page are checked against kText, and the key letter at row 24, column 31
// against kFrameKey.
constexpr int kText = 15, kFrameKey = 14;  // palette.std's C4 and C3

struct VcylHelpMachine : HelpMachine {
    // Each row's first eight cells are compared with lineText(n), so the default file of 92
    // numbered lines shows which source line landed on which row.
    explicit VcylHelpMachine(const std::string& file = numberedLines(92)) : HelpMachine("helpvcyl.hin", file) {}
};

TEST(VcylHelp, FivePagesOfTitleAndBody) {
    // The body line counts of pages 1 to 5: with one title line each, 5 + 87 = 92 lines.
    const int bodies[] = {17, 20, 15, 16, 19};
    int title = 1;
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        VcylHelpMachine m;
        // For page p the loop adds p - 1 page turns, alternating ENTER and F1; page 3 gets ENTER
        // then F1.
        KeyScript k = KeyScript().ext(scan::F1);
        // ENTER, F1 and a letter all turn the page.
        for (int i = 1; i < page; ++i) i % 2 ? k.enter() : k.ext(scan::F1);
        m.run(vcyldial_main, k);
        ASSERT_EQ(m.platform.screenMode(), ScreenMode::Ega640x350);
        EXPECT_EQ(m.cells(24, 67, 10), "Help pg. " + std::to_string(page));
        EXPECT_EQ(m.cells(24, 27, 20), "    ENT    /    ESC ");
        EXPECT_EQ(m.g().textCell(24, 31).colour, kFrameKey);
        EXPECT_EQ(m.cells(1, 1, 8), lineText(title));
        EXPECT_EQ(m.cells(1, 67, 14), "SUNDIAL DESIGN");
        EXPECT_EQ(m.cells(2, 1, 8), std::string(8, ' '));
        for (int row = 3; row < 3 + bodies[page - 1]; ++row) {
            EXPECT_EQ(m.cells(row, 1, 8), lineText(title + row - 2)) << "row " << row;
            EXPECT_EQ(m.g().textCell(row, 1).colour, kText) << "row " << row;
        }
        EXPECT_EQ(m.cells(3 + bodies[page - 1], 1, 8), std::string(8, ' '));
        title += 1 + bodies[page - 1];
    }
    EXPECT_EQ(title, 93) << "the five pages take the 92 lines";
}

TEST(VcylHelp, AfterPageFiveComesPageOneAndEscLeaves) {
    VcylHelpMachine again;
    // After F1, the keys h, H, x, space and ENTER make five turns, which wraps from page 5 back to
    // page 1.
    again.run(vcyldial_main, KeyScript().ext(scan::F1).type("hHx ").enter());
    EXPECT_EQ(again.cells(24, 67, 10), "Help pg. 1") << "H turns the page like any key";
    EXPECT_EQ(again.cells(1, 1, 8), lineText(1));
    EXPECT_TRUE(again.printerJobs().empty()) << "no hard copy from these pages";

    VcylHelpMachine left;
    // Two ENTERs reach page 3, and ESC leaves from there back to the text menu.
    left.run(vcyldial_main, KeyScript().ext(scan::F1).enter().enter().esc());
    EXPECT_EQ(left.platform.screenMode(), ScreenMode::Text);
    EXPECT_ROW(left, 23, 3, "Select ");
    EXPECT_ROW(left, 16, 22, " F2 - Outer , Inner  Surface    ( OUTER )");
}

TEST(VcylHelp, ALongLinePushesTheNextOnesDown) {
    std::string file = "title\r\n" + std::string(100, 'a') + "\r\n";
    for (int i = 3; i <= 92; ++i) file += "line " + std::to_string(i) + "\r\n";
    VcylHelpMachine m(file);
    m.run(vcyldial_main, KeyScript().ext(scan::F1));
    EXPECT_EQ(m.cells(4, 1, 20), std::string(20, 'a')) << "the line goes on at the next row";
    EXPECT_EQ(m.cells(5, 1, 8), lineText(3));
}

TEST(VcylHelp, TheShippedFileFitsTheBook) {
    EXPECT_EQ(vcylHelp().lineCount(), 92);
    const std::vector<std::string> lines = splitHelpLines(readSource("data/helpvcyl.hin"));
    EXPECT_EQ(lines.size(), 92u);
    DesignMachine m;
    m.folder.write("helpvcyl.hin", readSource("data/helpvcyl.hin"));
    // Four ENTERs reach page 5 and ESC leaves, so the shipped file pages like the numbered one.
    m.run(vcyldial_main, KeyScript().ext(scan::F1).enter().enter().enter().enter().esc());
    EXPECT_ROW(m, 23, 3, "Select ") << "five pages shown and left with ESC";

    // This machine's folder gets no helpvcyl.hin, so F1 ends at the not-found message.
    DesignMachine missing;
    missing.run(vcyldial_main, KeyScript().ext(scan::F1));
    EXPECT_ROW(missing, 23, 3, "Help file helpvcyl.hin not found - Press a Key");
}

}  // namespace
}  // namespace sundial
