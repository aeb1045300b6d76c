// EQTGRAPH's F1: five pages of text from helpeqtg.hin, each line on its row
// and in its colour, the credit text at column 66, the key prompt and the
// page label; H turns a page like any other key, ESC returns to the menu in
// text mode and page 1 comes again after page 5.
#include <gtest/gtest.h>

#include "../design/help_machine.h"
#include "eqtginfo.h"
#include "eqtgraph.h"

namespace sundial {
namespace {
using namespace testing;

constexpr int kText = 15;  // palette.std's C4

struct EqtHelpMachine : HelpMachine {
    EqtHelpMachine() : HelpMachine("helpeqtg.hin", 102) {}
};

TEST(EqtGraphHelp, FivePagesInTheirRowsAndColours) {
    // Each page: its first file line (the title), its rows and their colours.
    struct Run {
        int first, last, colour;
    };
    const struct Page {
        int title;
        std::vector<Run> runs;
    } pages[] = {
        {1, {{3, 21, kText}}},
        {21, {{3, 14, kText}, {15, 15, 11}, {16, 20, 15}}},
        {40, {{3, 22, kText}}},
        {61, {{3, 3, 11}, {4, 21, 15}}},
        {81, {{3, 3, 11}, {4, 4, 15}, {5, 5, 12}, {6, 21, 15}, {22, 23, 12}}},
    };
    EXPECT_EQ(eqtGraphHelp().lineCount(), 102);
    for (int p = 0; p < 5; ++p) {
        const Page& page = pages[p];
        SCOPED_TRACE(p + 1);
        EqtHelpMachine m;
        KeyScript k = KeyScript().ext(scan::F1);
        // H turns a page like any other key.
        for (int i = 0; i < p; ++i) k.type(i % 2 ? "H" : " ");
        m.run(eqtgraph_main, k);
        ASSERT_EQ(m.platform.screenMode(), ScreenMode::Ega640x350);
        EXPECT_EQ(m.cells(24, 67, 10), "Help pg. " + std::to_string(p + 1));
        EXPECT_EQ(m.cells(24, 27, 21), "    Key   /   ESC    ");
        EXPECT_EQ(m.cells(1, 1, 8), lineText(page.title));
        EXPECT_EQ(m.cells(1, 66, 14), "SUNDIAL DESIGN");
        int line = page.title + 1;
        for (const Run& run : page.runs)
            for (int row = run.first; row <= run.last; ++row, ++line) {
                EXPECT_EQ(m.cells(row, 1, 8), lineText(line)) << "row " << row;
                EXPECT_EQ(m.g().textCell(row, 1).colour, run.colour) << "row " << row;
            }
        EXPECT_EQ(m.printerJobs().size(), 0u);
    }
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
