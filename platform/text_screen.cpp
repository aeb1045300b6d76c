/*
 * Keeps the 80 x 25 grid of cells with a cursor and the colours in force. print writes glyphs at
 * the cursor and wraps lazily: filling column 80 leaves the column at 81, and only the next
 * character calls newLine, which scrolls on row 25. Most changes raise version_. rowText and text
 * turn the CP437 bytes into UTF-8.
 */
#include "text_screen.h"

#include <algorithm>

#include "cp437.h"

namespace sundial {

void TextScreen::clear() {
    cells_.fill(Cell{' ', fg_, bg_});
    row_ = col_ = 1;
    ++version_;
}

void TextScreen::setColour(int fg, int bg) {
    // The mask keeps 16, the blink bit, on the foreground; the background keeps only 0..15.
    fg_ = static_cast<uint8_t>(fg & 31);
    bg_ = static_cast<uint8_t>(bg & 15);
}

void TextScreen::setForeground(int fg) { fg_ = static_cast<uint8_t>(fg & 31); }

void TextScreen::locate(int row, int col) {
    row_ = std::clamp(row, 1, kTextRows);
    col_ = std::clamp(col, 1, kTextCols);
    ++version_;
}

void TextScreen::scroll() {
    // Rows 2..25 move up one row, and the last row is refilled with blanks in the colours in
    // force.
    std::copy(cells_.begin() + kTextCols, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kTextCols, cells_.end(), Cell{' ', fg_, bg_});
}

void TextScreen::newLine() {
    col_ = 1;
    if (row_ == kTextRows)
        scroll();
    else
        ++row_;
    ++version_;
}

void TextScreen::print(std::string_view text) {
    for (unsigned char c : text) {
        // For example, 80 characters from column 1 leave col_ at 81 on the same row, and an 81st
        // goes to column 1 of the next row.
        if (col_ > kTextCols) newLine();
        at(row_, col_) = Cell{c, fg_, bg_};
        ++col_;
    }
    ++version_;
}

std::string TextScreen::rowBytes(int row) const {
    std::string s;
    for (int c = 1; c <= kTextCols; ++c) s += static_cast<char>(at(row, c).ch);
    return s;
}

std::string TextScreen::rowText(int row) const { return cp437::toUtf8(rowBytes(row)); }

std::string TextScreen::text() const {
    std::string out;
    for (int r = 1; r <= kTextRows; ++r) {
        std::string b = rowBytes(r);
        // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // row is erased.
        b.erase(b.find_last_not_of(' ') + 1);
        out += cp437::toUtf8(b);
        out += '\n';
    }
    return out;
}

}  // namespace sundial
