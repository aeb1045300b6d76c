// CONEDIAL's F1: five pages of text from helpcone.hin (title on row 1, the
// credit text at column 66, the body from row 3), a sixth page of three
// cone figures in their view ports with six lines under them, H printing a
// page and turning it, page 1 again after page 6, and the shipped file.
#include <gtest/gtest.h>

#include "conedial.h"
#include "cone_help.h"
#include "../design/help_machine.h"
#include "help_pager.h"

namespace sundial {
namespace {
using namespace testing;

constexpr int kText = 15;  // palette.std's C4

struct ConeHelpMachine : HelpMachine {
    explicit ConeHelpMachine(const std::string& file = numberedLines(99)) : HelpMachine("helpcone.hin", file) {}
};

KeyScript pages(int n) {
    KeyScript k = KeyScript().ext(scan::F1);
    for (int i = 1; i < n; ++i) k.enter();
    return k;
}

TEST(ConeHelp, FivePagesOfTitleAndBody) {
    const int bodies[] = {18, 20, 15, 16, 19};
    int title = 1;
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        ConeHelpMachine m;
        m.run(conedial_main, pages(page));
        ASSERT_EQ(m.platform.screenMode(), ScreenMode::Ega640x350);
        EXPECT_EQ(m.cells(24, 67, 10), "Help pg. " + std::to_string(page));
        EXPECT_EQ(m.cells(24, 27, 20), "   ENT  /  ESC  /  H");
        EXPECT_EQ(m.cells(1, 1, 8), lineText(title));
        EXPECT_EQ(m.cells(1, 66, 14), "SUNDIAL DESIGN");
        for (int row = 3; row < 3 + bodies[page - 1]; ++row) {
            EXPECT_EQ(m.cells(row, 1, 8), lineText(title + row - 2)) << "row " << row;
            EXPECT_EQ(m.g().textCell(row, 1).colour, kText) << "row " << row;
        }
        title += 1 + bodies[page - 1];
    }
    EXPECT_EQ(title, 94) << "the five pages take 93 lines";
}

TEST(ConeHelp, TheSixthPageHoldsThreeFiguresAndSixLines) {
    ConeHelpMachine m;
    m.run(conedial_main, pages(6));
    EXPECT_EQ(m.cells(24, 67, 11), "Help pag. 6");
    EXPECT_EQ(m.cells(1, 66, 8), std::string(8, ' ')) << "no credit text";
    EXPECT_EQ(m.cells(17, 2, 8), lineText(94));
    for (int i = 1; i < 6; ++i) EXPECT_EQ(m.cells(17 + i, 1, 8), lineText(94 + i));
    EXPECT_EQ(m.g().textCell(17, 2).colour, pc::White);
    // The figures' numbers and labels at their columns.
    EXPECT_EQ(m.cells(2, 7, 1), "1");
    EXPECT_EQ(m.cells(2, 35, 1), "2");
    EXPECT_EQ(m.cells(2, 62, 1), "3");
    EXPECT_EQ(m.cells(16, 64, 8), "Meridian");
    EXPECT_EQ(m.cells(6, 68, 2), "x2");
    // Each cone's apex on the axis of its view port (x 0 of -75..75): the
    // meridian's light red runs down the middle of each port.
    for (int centre : {100, 320, 540}) {
        SCOPED_TRACE(centre);
        EXPECT_EQ(m.g().pixel(centre, 190), pc::LightRed);
    }
    // Each cone within its port: light cyan in every port, none below row 200.
    for (int left : {0, 220, 440}) {
        int cyan = 0;
        for (int y = 0; y <= 200; ++y)
            for (int x = left; x <= left + 199; ++x) cyan += m.g().pixel(x, y) == pc::LightCyan;
        EXPECT_GT(cyan, 100) << "port from " << left;
    }
}

TEST(ConeHelp, HPrintsAndTurnsSevenKeysComeBackToPageOne) {
    ConeHelpMachine m;
    m.run(conedial_main, KeyScript().ext(scan::F1).type("H"));
    EXPECT_EQ(m.cells(24, 67, 10), "Help pg. 2") << "H turns the page";
    EXPECT_EQ(m.printerJobs().size(), 1u);

    ConeHelpMachine again;
    again.run(conedial_main, pages(7));
    EXPECT_EQ(again.cells(24, 67, 10), "Help pg. 1");
    EXPECT_EQ(again.cells(1, 1, 8), lineText(1));

    ConeHelpMachine left;
    left.run(conedial_main, pages(6).esc());
    EXPECT_EQ(left.platform.screenMode(), ScreenMode::Text);
    EXPECT_ROW(left, 23, 3, "Select ");
}

TEST(ConeHelp, TheShippedFileFitsTheBook) {
    EXPECT_EQ(coneHelp().lineCount(), 99);
    const std::vector<std::string> lines = splitHelpLines(readSource("data/helpcone.hin"));
    EXPECT_EQ(lines.size(), 99u);
    DesignMachine m;
    m.folder.write("helpcone.hin", readSource("data/helpcone.hin"));
    m.run(conedial_main, pages(6).esc());
    EXPECT_ROW(m, 23, 3, "Select ") << "six pages shown and left with ESC";
}

}  // namespace
}  // namespace sundial
