// A machine whose help file holds numbered lines ("line 1", "line 2", ...),
// so a test sees which line of the file stands where on a help page.
#pragma once
#include <string>

#include "../framework/machine.h"

namespace sundial::testing {

struct NumberedHelpMachine : DesignMachine {
    NumberedHelpMachine(const std::string& file, int lines) {
        std::string text;
        for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + "\r\n";
        folder.write(file, text);
    }
    const GraphicsScreen& g() const { return const_cast<Platform&>(platform).graphics(); }
    // len cells of a graphics text row from col, blank where none.
    std::string cells(int row, int col, int len) const {
        std::string s;
        for (int c = col; c < col + len; ++c)
            s += static_cast<char>(g().textCell(row, c).used ? g().textCell(row, c).ch : ' ');
        return s;
    }
};

// Line n of the numbered file as its cells show it, padded to 8.
inline std::string lineText(int n) {
    std::string s = "line " + std::to_string(n);
    return s + std::string(8 - s.size(), ' ');
}

}  // namespace sundial::testing
