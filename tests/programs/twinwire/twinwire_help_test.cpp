// TWINWIRE's F1: four pages from helptwin.hin, each line on its row and in
// its colour, the credit text where each page puts it, the coordinate figure
// beside page 3 and the wires' figure beside page 4, page 1 again after
// page 4, ESC back to the menu and a hard copy that stays on its page.
#include <gtest/gtest.h>

#include "../design/help_machine.h"
#include "twin_help.h"
#include "twinwire.h"

namespace sundial {
namespace {
using namespace testing;

constexpr int kText = 15, kFrame = 7;  // palette.std's C4, C10

struct TwinHelpMachine : HelpMachine {
    TwinHelpMachine() : HelpMachine("helptwin.hin", 80) {}
};

TEST(TwinWireHelp, FourPagesInTheirRowsAndColours) {
    expectPagesAsTheBookSays(twinwire_main, kTwinWireTraits, twinWireHelp(), [](int n) { return helpPageKeys(n); });
    // After page 4, page 1 again from the first line of the file.
    TwinHelpMachine again;
    again.run(twinwire_main, KeyScript().ext(scan::F1).enter().enter().enter().enter());
    EXPECT_EQ(again.cells(24, 67, 10), "Help pg. 1");
    EXPECT_EQ(again.cells(1, 1, 8), lineText(1));
}

TEST(TwinWireHelp, FiguresBesideThePagesThreeAndFour) {
    TwinHelpMachine three;
    three.run(twinwire_main, KeyScript().ext(scan::F1).enter().enter());
    // The coordinate figure without G: "South" one column on, z' alone.
    EXPECT_EQ(three.cells(5, 74, 5), "South");
    EXPECT_EQ(three.cells(3, 64, 4), "z'  ");
    EXPECT_EQ(three.cells(9, 49, 1), "O");

    TwinHelpMachine four;
    four.run(twinwire_main, KeyScript().ext(scan::F1).enter().enter().enter());
    const struct {
        int row, col;
        const char* text;
        int colour;
    } labels[] = {
        {4, 54, "C", kText},
        {11, 67, "Meridian", kText},
        {9, 49, "O", kText},
        {2, 60, "r\"", kText},
        {4, 74, "r'", kText},
        {2, 72, "Sun", kText},
        {8, 59, "P", kText},
        {12, 47, "r' r\" Str.Lines", kFrame},
        {13, 47, "P shadow - C centre", kFrame},
        {14, 47, "Sun on Meridian", kFrame},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text);
        EXPECT_EQ(four.cells(l.row, l.col, static_cast<int>(std::string(l.text).size())), l.text);
        EXPECT_EQ(four.g().textCell(l.row, l.col).colour, l.colour);
    }
    // The sun on its ray (DayLine, colour 10) and the wire r" (GnomonLine, 13).
    const GraphicsScreen& g = four.g();
    EXPECT_TRUE(colourNear(g, 5.57, 6.15, 10)) << "the middle of the sun's ray";
    EXPECT_TRUE(colourNear(g, 7.74, 9.8 + 0.2, 10)) << "the sun";
    EXPECT_TRUE(colourNear(g, 5.85, 7.975, 13)) << "the middle of the wire r\"";
}

TEST(TwinWireHelp, EscFromAnyPageReturnsToTheMenu) {
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        TwinHelpMachine m;
        KeyScript k = KeyScript().ext(scan::F1);
        for (int i = 0; i < page; ++i) k.enter();
        m.run(twinwire_main, k.esc());
        EXPECT_EQ(m.platform.screenMode(), ScreenMode::Text);
        EXPECT_ROW(m, 23, 3, "Select ");
    }
}

TEST(TwinWireHelp, HardCopyStaysOnItsPage) {
    TwinHelpMachine m;
    m.run(twinwire_main, KeyScript().ext(scan::F1).enter().enter().type("h"));
    EXPECT_EQ(m.cells(24, 67, 10), "Help pg. 3");
    EXPECT_EQ(m.printerJobs().size(), 1u);
}

TEST(TwinWireHelp, ShippedFileFillsTheFourPages) {
    EXPECT_EQ(twinWireHelp().lineCount(), 80);
    DesignMachine m;
    m.folder.write("helptwin.hin", readSource("data/helptwin.hin"));
    m.run(twinwire_main, KeyScript().ext(scan::F1).enter().enter().enter().esc());
    EXPECT_ROW(m, 23, 3, "Select ") << "four pages shown and left with ESC";
}

}  // namespace
}  // namespace sundial
