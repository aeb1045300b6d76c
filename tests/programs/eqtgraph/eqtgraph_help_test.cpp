// EQTGRAPH's F1: five pages of text from helpeqtg.hin, each line on its row
// and in its colour, the credit text at column 66, the key prompt and the
// page label; H turns a page like any other key, ESC returns to the menu in
// text mode and page 1 comes again after page 5.
#include <gtest/gtest.h>

#include "../design/help_machine.h"
#include "eqt_help.h"
#include "eqtgraph.h"

namespace sundial {
namespace {
using namespace testing;

struct EqtHelpMachine : HelpMachine {
    EqtHelpMachine() : HelpMachine("helpeqtg.hin", 102) {}
};

TEST(EqtGraphHelp, FivePagesInTheirRowsAndColours) {
    EXPECT_EQ(eqtGraphHelp().lineCount(), 102);
    // H turns a page like any other key, and prints nothing.
    expectPagesAsTheBookSays(eqtgraph_main, kEqtGraphTraits, eqtGraphHelp(),
                             [](int n) { return helpPageKeys(n, "H"); });
    EqtHelpMachine m;
    m.run(eqtgraph_main, helpPageKeys(5, "H"));
    EXPECT_EQ(m.cells(24, 67, 10), "Help pg. 5");
    EXPECT_EQ(m.printerJobs().size(), 0u);
    // After page 5, page 1 again from the first line of the file.
    EqtHelpMachine again;
    again.run(eqtgraph_main, KeyScript().ext(scan::F1).type("     "));
    EXPECT_EQ(again.cells(24, 67, 10), "Help pg. 1");
    EXPECT_EQ(again.cells(1, 1, 8), lineText(1));
    // ESC on any page: the menu again, in text mode.
    EqtHelpMachine esc;
    esc.run(eqtgraph_main, KeyScript().ext(scan::F1).type("  ").esc());
    EXPECT_EQ(esc.platform.screenMode(), ScreenMode::Text);
    EXPECT_ROW(esc, 23, 3, "Select ");
}

TEST(EqtGraphHelp, ShippedFileFillsThePages) {
    DesignMachine m;
    m.folder.write("helpeqtg.hin", readSource("data/helpeqtg.hin"));
    m.run(eqtgraph_main, KeyScript().ext(scan::F1).type("    ").esc());
    EXPECT_ROW(m, 23, 3, "Select ") << "five pages shown and left with ESC";
    DesignMachine missing;
    missing.run(eqtgraph_main, KeyScript().ext(scan::F1));
    EXPECT_ROW(missing, 23, 3, "Help file helpeqtg.hin not found - Press a Key ");
}

TEST(EqtGraphHelp, PolarAngleTurnsAsTheListingSays) {
    // The help names the polar listing's angle as the listing's caption does.
    const std::string text = readSource("data/helpeqtg.hin");
    EXPECT_NE(text.find("C0 and the angle, clockwise from the horizontal line."), std::string::npos);
    EXPECT_EQ(text.find("counterclockwise"), std::string::npos);
}

}  // namespace
}  // namespace sundial
