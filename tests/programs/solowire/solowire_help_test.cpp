// SOLOWIRE's F1: four pages from helpsolo.hin written on colour 1, each line
// on its row and in its colour, the credit text where each page puts it,
// the figures beside pages 3 and 4, and page 1 again after page 4.
#include <gtest/gtest.h>

#include "../design/help_machine.h"
#include "solo_help.h"
#include "solowire.h"

namespace sundial {
namespace {
using namespace testing;

struct SoloHelpMachine : HelpMachine {
    SoloHelpMachine() : HelpMachine("helpsolo.hin", 75) {}
    // The pixel colour behind a cell's glyph: its top-left pixel, which no
    // glyph of the font sets.
    int cellBackground(int row, int col) const { return g().pixel((col - 1) * 8, (row - 1) * 14); }
};

TEST(SoloWireHelp, FourPagesInTheirRowsAndColours) {
    expectPagesAsTheBookSays(solowire_main, kSoloWireTraits, soloWireHelp(), [](int n) { return helpPageKeys(n); });
    const char* figureLabel[] = {" ", " ", "O", "O"};  // at row 9, column 49
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        SoloHelpMachine m;
        m.run(solowire_main, helpPageKeys(n));
        EXPECT_EQ(m.cells(9, 49, 1), figureLabel[n - 1]);
        // Every text cell stands on colour 1.
        EXPECT_EQ(m.cellBackground(1, 1), 1);
        EXPECT_EQ(m.cellBackground(24, 67), 1);
        EXPECT_EQ(m.cellBackground(soloWireHelp().pages[static_cast<size_t>(n - 1)].lines.front().row, 1), 1);
    }
    // After page 4, page 1 again from the first line of the file.
    SoloHelpMachine again;
    again.run(solowire_main, KeyScript().ext(scan::F1).enter().enter().enter().enter());
    EXPECT_EQ(again.cells(24, 67, 10), "Help pg. 1");
    EXPECT_EQ(again.cells(1, 1, 8), lineText(1));
    // H keeps the page; ESC returns to the menu at once.
    SoloHelpMachine stays;
    stays.run(solowire_main, KeyScript().ext(scan::F1).enter().type("h"));
    EXPECT_EQ(stays.cells(24, 67, 10), "Help pg. 2");
    SoloHelpMachine left;
    left.run(solowire_main, KeyScript().ext(scan::F1).enter().enter().esc());
    EXPECT_EQ(left.platform.screenMode(), ScreenMode::Text);
    EXPECT_ROW(left, 23, 3, "Select ");
}

TEST(SoloWireHelp, ShippedFileFillsThePages) {
    DesignMachine m;
    m.folder.write("helpsolo.hin", readSource("data/helpsolo.hin"));
    m.run(solowire_main, KeyScript().ext(scan::F1).enter().enter().enter().esc());
    EXPECT_ROW(m, 23, 3, "Select ") << "four pages shown and left with ESC";
}

}  // namespace
}  // namespace sundial
