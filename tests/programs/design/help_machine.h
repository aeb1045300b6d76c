// A design program's machine with a help file of numbered lines, so that
// each row of a help page shows which line of the file it holds, and what
// the help tests read off the graphics screen.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "help_pager.h"
#include "machine.h"
#include "program_base.h"

namespace sundial::testing {

inline std::string numberedLines(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += "line " + std::to_string(i) + "\r\n";
    return s;
}

// "line n" as a help page shows it in 8 cells.
inline std::string lineText(int n) {
    std::string s = "line " + std::to_string(n);
    return s + std::string(8 - s.size(), ' ');
}

struct HelpMachine : DesignMachine {
    // The help file `name` of `lines` numbered lines (none: no file), or the
    // bytes given.
    HelpMachine(std::string_view name, int lines) {
        if (lines > 0) folder.write(std::string(name), numberedLines(lines));
    }
    HelpMachine(std::string_view name, const std::string& bytes) { folder.write(std::string(name), bytes); }
    const GraphicsScreen& g() const { return const_cast<Platform&>(platform).graphics(); }
    // len cells of a graphics text row from col (unused cells as blanks).
    std::string cells(int row, int col, int len) const {
        if (g().height() == 0) return "(text mode)";
        return graphicsCells(g(), row, col, len);
    }
    std::string bodyAt(int row) const { return cells(row, 1, 8); }
    int colourAt(int row, int col) const { return g().height() ? g().textCell(row, col).colour : -1; }
    bool rowEmpty(int row, int fromCol = 1, int toCol = 80) const {
        if (g().height() == 0) return false;
        for (int c = fromCol; c <= toCol; ++c)
            if (g().textCell(row, c).used) return false;
        return true;
    }
    bool inGraphics() const { return const_cast<Platform&>(platform).screenMode() == ScreenMode::Ega640x350; }
};

// A pixel of that colour at the world point or next to it.
inline bool colourNear(const GraphicsScreen& g, double x, double y, int colour) {
    const int px = static_cast<int>(std::lround(g.toPixelX(x))), py = static_cast<int>(std::lround(g.toPixelY(y)));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (g.pixel(px + dx, py + dy) == colour) return true;
    return false;
}

// Every page of the program's HelpBook as shown from a help file of
// numbered lines: the page label and key prompt, the title line, the credit
// text where the page puts it, and each body line at its row in its ink (a
// row written twice shows the later line).  turn(n) holds the keys from F1
// to page n (1-based).  The layout is the book's own; these checks hold the
// pager and the program to it.
// F1, then a key for each page before page n.
inline KeyScript helpPageKeys(int n, std::string_view turnKey = "\r") {
    KeyScript k = KeyScript().ext(scan::F1);
    for (int i = 1; i < n; ++i) k.type(turnKey);
    return k;
}

inline void expectPagesAsTheBookSays(ProgramEntry entry, const ProgramTraits& traits, const HelpBook& book,
                                     KeyScript (*turn)(int page)) {
    int line = 1;  // file line of the page's first line
    for (size_t n = 1; n <= book.pages.size(); ++n) {
        const HelpPage& page = book.pages[n - 1];
        SCOPED_TRACE("page " + std::to_string(n));
        HelpMachine m(book.fileName, book.lineCount());
        m.run(entry, turn(static_cast<int>(n)));
        ASSERT_TRUE(m.inGraphics());
        const ColourTable colours = readColourTable(m.platform.folder(), traits.paletteCount);
        std::string label(page.label);
        label.replace(label.find('#'), 1, std::to_string(n));
        EXPECT_EQ(m.cells(24, 67, static_cast<int>(label.size())), label);
        EXPECT_EQ(m.cells(24, 27, static_cast<int>(book.prompt.size())), std::string(book.prompt));
        if (page.titled) {
            EXPECT_EQ(m.cells(1, 1, 8), lineText(line++));
        }
        if (page.creditCol > 0) {
            EXPECT_EQ(m.cells(1, page.creditCol, 14), "SUNDIAL DESIGN");
        }
        std::map<std::pair<int, int>, std::pair<int, int>> shown;  // (row, col) -> (file line, colour)
        int row = 1;
        for (const HelpLine& l : page.lines) {
            row = l.row > 0 ? l.row : row + 1;
            const int col = l.row > 0 ? l.col : 1;
            shown[{row, col}] = {line++, l.ink.value(colours)};
        }
        for (const auto& [at, what] : shown) {
            EXPECT_EQ(m.cells(at.first, at.second, 8), lineText(what.first)) << "row " << at.first;
            EXPECT_EQ(m.colourAt(at.first, at.second), what.second) << "row " << at.first;
        }
    }
    EXPECT_EQ(line - 1, book.lineCount());
}

}  // namespace sundial::testing
