// The graphics screen for a character terminal: the picture in braille
// characters (2 x 4 dots a cell) in colour, scaled to the terminal, with the
// text the program printed on the graphics screen shown as real characters
// at its rows and columns.
#pragma once
#include <cstdint>
#include <vector>

#include "graphics_screen.h"

namespace sundial {

struct TermCell {
    char32_t ch = U' ';
    uint8_t fg = 7;  // 0..15
    uint8_t bg = 0;
    bool operator==(const TermCell&) const = default;
};

struct TermPicture {
    int rows = 0, cols = 0;  // cells used, from the terminal's top left
    std::vector<TermCell> cells;
    const TermCell& at(int row, int col) const { return cells[static_cast<size_t>(row * cols + col)]; }
};

// The area: the text grid (80 columns by the mode's text rows) times the
// largest whole factor that fits the terminal, so every text cell has a
// terminal cell of its own; a terminal with fewer rows than the mode gets
// 80 columns and all its rows.  A dot is set when any pixel under it is not
// colour 0; a cell takes the colour most of its pixels have.  Text runs
// (characters printed side by side) are written from the cell of their
// first character on.
TermPicture graphicsToCells(const GraphicsScreen& g, int termRows, int termCols);

}  // namespace sundial
