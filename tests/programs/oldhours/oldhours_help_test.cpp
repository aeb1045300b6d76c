// OLDHOURS' F1: three pages from helpoldh.hin, each line on its row and in
// its colour, the credit text where each page puts it, the figures of the
// plane dial pages beside pages 2 and 3, and page 1 again after page 3.
#include <gtest/gtest.h>

#include "../design/help_machine.h"
#include "oldhours.h"

namespace sundial {
namespace {
using namespace testing;

constexpr int kText = 15, kMarked = 12;  // palette.std's C4 and C13

struct OldHoursHelpMachine : HelpMachine {
    OldHoursHelpMachine() : HelpMachine("helpoldh.hin", 65) {}
};

TEST(OldHoursHelp, ThreePagesInTheirRowsAndColours) {
    const struct Page {
        int enters;
        int title;       // file line of the title
        int creditCol;
        int firstRow, lastRow;
        std::vector<int> marked;
        const char* figureLabel;  // a label of the page's figure, at row 9, column 49 ("O") or none
    } pages[] = {
        {0, 1, 66, 3, 22, {}, ""},
        {1, 22, 31, 2, 22, {9, 15}, "O"},
        {2, 44, 31, 3, 23, {7, 13, 21}, "O"},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.title);
        OldHoursHelpMachine m;
        KeyScript k = KeyScript().ext(scan::F1);
        for (int i = 0; i < page.enters; ++i) k.enter();
        m.run(oldhours_main, k);
        ASSERT_EQ(m.platform.screenMode(), ScreenMode::Ega640x350);
        EXPECT_EQ(m.cells(24, 67, 10), "Help pg. " + std::to_string(page.enters + 1));
        EXPECT_EQ(m.cells(1, 1, 8), lineText(page.title));
        EXPECT_EQ(m.cells(1, page.creditCol, 14), "SUNDIAL DESIGN");
        int line = page.title + 1;
        for (int row = page.firstRow; row <= page.lastRow; ++row, ++line) {
            EXPECT_EQ(m.cells(row, 1, 8), lineText(line)) << "row " << row;
            const bool marked = std::find(page.marked.begin(), page.marked.end(), row) != page.marked.end();
            EXPECT_EQ(m.g().textCell(row, 1).colour, marked ? kMarked : kText) << "row " << row;
        }
        EXPECT_EQ(m.cells(9, 49, 1), std::string(*page.figureLabel ? page.figureLabel : " "));
    }
    // After page 3, page 1 again from the first line of the file.
    OldHoursHelpMachine again;
    again.run(oldhours_main, KeyScript().ext(scan::F1).enter().enter().enter());
    EXPECT_EQ(again.cells(24, 67, 10), "Help pg. 1");
    EXPECT_EQ(again.cells(1, 1, 8), lineText(1));
}

TEST(OldHoursHelp, ShippedFileFillsThePages) {
    DesignMachine m;
    m.folder.write("helpoldh.hin", readSource("data/helpoldh.hin"));
    m.run(oldhours_main, KeyScript().ext(scan::F1).enter().enter().esc());
    EXPECT_ROW(m, 23, 3, "Select ") << "three pages shown and left with ESC";
}

}  // namespace
}  // namespace sundial
