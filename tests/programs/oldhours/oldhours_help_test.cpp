// OLDHOURS' F1: three pages from helpoldh.hin, each line on its row and in
// its colour, the credit text where each page puts it, the figures of the
// plane dial pages beside pages 2 and 3, and page 1 again after page 3.
#include <gtest/gtest.h>

#include "../design/help_machine.h"
#include "oldh_help.h"
#include "oldhours.h"

namespace sundial {
namespace {
using namespace testing;

struct OldHoursHelpMachine : HelpMachine {
    OldHoursHelpMachine() : HelpMachine("helpoldh.hin", 65) {}
};

TEST(OldHoursHelp, ThreePagesInTheirRowsAndColours) {
    expectPagesAsTheBookSays(oldhours_main, kOldHoursTraits, oldHoursHelp(), [](int n) { return helpPageKeys(n); });
    // The figures of the plane dial pages beside pages 2 and 3 ("O" at row 9,
    // column 49), none beside page 1.
    const char* figureLabel[] = {" ", "O", "O"};
    for (int n = 1; n <= 3; ++n) {
        OldHoursHelpMachine m;
        m.run(oldhours_main, helpPageKeys(n));
        EXPECT_EQ(m.cells(9, 49, 1), figureLabel[n - 1]) << "page " << n;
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
