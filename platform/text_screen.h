// The 80 x 25 text screen as a grid of cells in memory.  Front-ends show it;
// tests read it back as text.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sundial {

inline constexpr int kTextRows = 25;
inline constexpr int kTextCols = 80;

struct Cell {
    uint8_t ch = ' ';  // CP437 code
    uint8_t fg = 7;    // 0..15, +16 blinks
    uint8_t bg = 0;    // 0..15
    bool operator==(const Cell&) const = default;
};

class TextScreen {
public:
    TextScreen() { clear(); }

    // Fills the screen with blanks in the colours in force; cursor to 1,1.
    void clear();
    // Colours in force; out-of-range numbers are masked (fg 0..31, bg 0..15).
    void setColour(int fg, int bg);
    void setForeground(int fg);
    int foreground() const { return fg_; }
    int background() const { return bg_; }

    // Cursor, 1-based.  Out-of-range positions are clamped to the screen.
    void locate(int row, int col);
    int row() const { return row_; }
    int col() const { return col_ > kTextCols ? kTextCols : col_; }
    // True after a print that filled column 80: the next character wraps.
    bool wrapPending() const { return col_ > kTextCols; }

    // Writes CP437 glyphs at the cursor, advancing it; wraps after column 80
    // and scrolls below row 25.  Every byte is a glyph here.
    void print(std::string_view text);
    // Ends the line: cursor to column 1 of the next row (scrolling on row 25).
    // After a print that filled column 80 it adds no empty row.
    void newLine();

    bool cursorVisible() const { return cursorVisible_; }
    void showCursor(bool on) { cursorVisible_ = on; }

    const Cell& at(int row, int col) const { return cells_[(row - 1) * kTextCols + (col - 1)]; }
    Cell& at(int row, int col) { return cells_[(row - 1) * kTextCols + (col - 1)]; }

    // Row as UTF-8 text, trailing blanks kept (80 characters).
    std::string rowText(int row) const;
    // Row as CP437 bytes.
    std::string rowBytes(int row) const;
    // The whole screen, one UTF-8 line per row with trailing blanks cut.
    std::string text() const;
    // Counts every change, so a front-end redraws only when needed.
    uint64_t version() const { return version_; }

private:
    void scroll();
    std::array<Cell, kTextRows * kTextCols> cells_{};
    int row_ = 1, col_ = 1;
    uint8_t fg_ = 7, bg_ = 0;
    bool cursorVisible_ = false;
    uint64_t version_ = 0;
};

}  // namespace sundial
