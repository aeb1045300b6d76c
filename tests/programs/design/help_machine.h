// A design program's machine with a help file of numbered lines, so that
// each row of a help page shows which line of the file it holds, and what
// the help tests read off the graphics screen.
#pragma once
#include <cmath>
#include <string>
#include <string_view>

#include "machine.h"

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

}  // namespace sundial::testing
