// SOLOWIRE's F1: four pages from helpsolo.hin written on colour 1, each line
// on its row and in its colour, the credit text where each page puts it,
// the figures beside pages 3 and 4, and page 1 again after page 4.
#include <gtest/gtest.h>

#include "../design/help_machine.h"
#include "solowire.h"

namespace sundial {
namespace {
using namespace testing;

constexpr int kText = 15, kMarked = 12;  // palette.std's C4 and C13

struct SoloHelpMachine : HelpMachine {
    SoloHelpMachine() : HelpMachine("helpsolo.hin", 75) {}
    // The pixel colour behind a cell's glyph: its top-left pixel, which no
    // glyph of the font sets.
    int cellBackground(int row, int col) const { return g().pixel((col - 1) * 8, (row - 1) * 14); }
};

TEST(SoloWireHelp, FourPagesInTheirRowsAndColours) {
    const struct Page {
        int enters;
        int title;  // file line of the title
        int creditCol;
        const char* figureLabel;                 // at row 9, column 49
    } pages[] = {
        {0, 1, 67, " "},
        {1, 20, 67, " "},
        {2, 42, 31, "O"},
        {3, 58, 31, "O"},
    };
    auto span = [](int first, int last, bool marked) {
        std::vector<std::pair<int, bool>> r;
        for (int i = first; i <= last; ++i) r.push_back({i, marked});
        return r;
    };
    auto join = [](std::initializer_list<std::vector<std::pair<int, bool>>> parts) {
        std::vector<std::pair<int, bool>> r;
        for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    // Each page's rows in file order, and whether each is marked.
    const std::vector<std::pair<int, bool>> layouts[] = {
        span(3, 20, false),
        span(3, 23, false),
        join({span(4, 9, false), span(10, 10, true), span(12, 14, false), span(15, 15, true), span(17, 20, false)}),
        join({span(4, 6, false), span(7, 7, true), span(9, 11, false), span(12, 12, true), span(14, 19, false),
              span(19, 19, true), span(20, 21, false)}),
    };
    for (size_t n = 0; n < 4; ++n) {
        const Page& page = pages[n];
        SCOPED_TRACE(page.title);
        SoloHelpMachine m;
        KeyScript k = KeyScript().ext(scan::F1);
        for (int i = 0; i < page.enters; ++i) k.enter();
        m.run(solowire_main, k);
        ASSERT_EQ(m.platform.screenMode(), ScreenMode::Ega640x350);
        EXPECT_EQ(m.cells(24, 67, 10), "Help pg. " + std::to_string(page.enters + 1));
        EXPECT_EQ(m.cells(24, 27, 22), "  ENT  /  ESC  /  Hc  ");
        EXPECT_EQ(m.cells(1, 1, 8), lineText(page.title));
        EXPECT_EQ(m.cells(1, page.creditCol, 14), "SUNDIAL DESIGN");
        int line = page.title + 1;
        for (const auto& [row, marked] : layouts[n]) {
            // The marked line of row 19 on page 4 is printed over the line
            // before it: the file goes on, the row shows the later line.
            const bool overwritten = n == 3 && row == 19 && !marked;
            if (!overwritten) {
                EXPECT_EQ(m.cells(row, 1, 8), lineText(line)) << "row " << row;
                EXPECT_EQ(m.g().textCell(row, 1).colour, marked ? kMarked : kText) << "row " << row;
            }
            ++line;
        }
        EXPECT_EQ(line, n == 3 ? 76 : pages[n + 1].title) << "the page takes its lines of the file";
        EXPECT_EQ(m.cells(9, 49, 1), std::string(page.figureLabel));
        // Every text cell stands on colour 1.
        EXPECT_EQ(m.cellBackground(1, 1), 1);
        EXPECT_EQ(m.cellBackground(24, 67), 1);
        EXPECT_EQ(m.cellBackground(layouts[n].front().first, 1), 1);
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
