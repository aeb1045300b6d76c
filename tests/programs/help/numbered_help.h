// A design machine whose help file holds numbered lines ("line 1", "line 2",
// ...), so a test sees which line of the file each row shows.
#pragma once
#include <string>
#include <string_view>

#include "../framework/machine.h"

namespace sundial::testing {

struct NumberedHelpMachine : DesignMachine {
    NumberedHelpMachine(std::string_view fileName, int lines) {
        std::string file;
        for (int i = 1; i <= lines; ++i) file += "line " + std::to_string(i) + "\r\n";
        folder.write(std::string(fileName), file);
    }
    const GraphicsScreen& g() const { return const_cast<Platform&>(platform).graphics(); }
    std::string cells(int row, int col, int len) const { return graphicsCells(g(), row, col, len); }
};

// Line n of the file as a row shows it, in 8 columns.
inline std::string lineText(int n) {
    std::string s = "line " + std::to_string(n);
    return s + std::string(8 - s.size(), ' ');
}

}  // namespace sundial::testing
