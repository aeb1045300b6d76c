#include "term_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cp437.h"

namespace sundial {
namespace {

// Braille dots by (column, row) within the cell.
constexpr uint8_t kDot[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

// First pixel or cell of part i of n equal parts of size.
int partStart(int i, int n, int size) { return static_cast<int>(static_cast<long>(i) * size / n); }

// Pixel range [first, last] of part i of n equal parts of size pixels; at
// least one pixel each.
void span(int i, int n, int size, int& first, int& last) {
    first = partStart(i, n, size);
    last = partStart(i + 1, n, size) - 1;
    last = std::max(last, first);
    last = std::min(last, size - 1);
}

// The cells used: the text grid times the largest whole factor that fits,
// or, on a terminal too small for that, 80 columns and all its rows.
void chooseArea(TermPicture& pic, int textRows, int termRows, int termCols) {
    const int k = std::min(termCols / kGraphicsCols, termRows / textRows);
    if (k >= 1) {
        pic.cols = kGraphicsCols * k;
        pic.rows = textRows * k;
    } else {
        pic.cols = std::min(termCols, kGraphicsCols);
        pic.rows = termRows;
    }
    pic.cells.assign(static_cast<size_t>(pic.rows * pic.cols), TermCell{});
}

// The braille cell over pixels x0..x1, y0..y1: a dot where any pixel under
// it is not colour 0, in the colour most of those pixels have; a blank cell
// when no pixel is set.
TermCell brailleCell(const GraphicsScreen& g, int x0, int x1, int y0, int y1) {
    const int w = g.width();
    const uint8_t* px = g.pixels().data();
    std::array<int, 16> count{};
    uint8_t bits = 0;
    for (int dx = 0; dx < 2; ++dx) {
        int sx0, sx1;
        span(dx, 2, x1 - x0 + 1, sx0, sx1);
        for (int dy = 0; dy < 4; ++dy) {
            int sy0, sy1;
            span(dy, 4, y1 - y0 + 1, sy0, sy1);
            bool any = false;
            for (int y = y0 + sy0; y <= y0 + sy1; ++y)
                for (int x = x0 + sx0; x <= x0 + sx1; ++x) {
                    uint8_t p = px[static_cast<size_t>(y * w + x)];
                    if (p) {
                        any = true;
                        ++count[p & 15];
                    }
                }
            if (any) bits |= kDot[dx][dy];
        }
    }
    if (!bits) return TermCell{};
    return TermCell{static_cast<char32_t>(U'\u2800' + bits),
                    static_cast<uint8_t>(std::max_element(count.begin() + 1, count.end()) - count.begin()), 0};
}

// The picture: each terminal cell shows the pixels under it.
void drawPicture(TermPicture& pic, const GraphicsScreen& g) {
    for (int r = 0; r < pic.rows; ++r) {
        int y0, y1;
        span(r, pic.rows, g.height(), y0, y1);
        for (int c = 0; c < pic.cols; ++c) {
            int x0, x1;
            span(c, pic.cols, g.width(), x0, x1);
            pic.cells[static_cast<size_t>(r * pic.cols + c)] = brailleCell(g, x0, x1, y0, y1);
        }
    }
}

// The cell rows [first, end) of text row tr.  On a terminal with fewer rows
// than the screen has text rows, rows in the upper half keep their row and
// rows in the lower half their distance from the bottom: headers and
// legends stay apart and readable.
struct CellRows {
    int first, end;
};
CellRows textRowCells(int tr, int textRows, int picRows) {
    if (picRows < textRows) {
        const int r = tr <= textRows / 2 ? std::min(tr - 1, picRows - 1) : std::max(picRows - 1 - (textRows - tr), 0);
        return {r, r + 1};
    }
    const int r = partStart(tr - 1, textRows, picRows);
    return {r, std::max(r + 1, partStart(tr, textRows, picRows))};
}

// The cells under each character are emptied (its pixels are the glyph,
// shown as the character itself); blanks keep the picture, which may have
// been drawn over them.
void clearUnderText(TermPicture& pic, const GraphicsScreen& g, int tr, CellRows rows) {
    for (int tc = 1; tc <= kGraphicsCols; ++tc) {
        const auto& cell = g.textCell(tr, tc);
        if (!cell.used || cell.ch == ' ') continue;
        const int c0 = partStart(tc - 1, kGraphicsCols, pic.cols);
        const int c1 = std::max(c0 + 1, partStart(tc, kGraphicsCols, pic.cols));
        for (int y = rows.first; y < rows.end; ++y)
            for (int x = c0; x < c1; ++x) pic.cells[static_cast<size_t>(y * pic.cols + x)] = TermCell{};
    }
}

// A run (characters printed side by side) is written side by side from its
// first character on, without the blanks at its ends, on cell row r.
void writeTextRuns(TermPicture& pic, const GraphicsScreen& g, int tr, int r) {
    int tc = 1;
    while (tc <= kGraphicsCols) {
        if (!g.textCell(tr, tc).used) {
            ++tc;
            continue;
        }
        int end = tc;
        while (end + 1 <= kGraphicsCols && g.textCell(tr, end + 1).used) ++end;
        int first = tc, last = end;
        while (first <= last && g.textCell(tr, first).ch == ' ') ++first;
        while (last >= first && g.textCell(tr, last).ch == ' ') --last;
        if (first <= last) {
            int c = partStart(first - 1, kGraphicsCols, pic.cols);
            for (int t = first; t <= last && c < pic.cols; ++t, ++c) {
                const auto& cell = g.textCell(tr, t);
                pic.cells[static_cast<size_t>(r * pic.cols + c)] = TermCell{cp437::toUnicode(cell.ch), cell.colour, 0};
            }
        }
        tc = end + 1;
    }
}

}  // namespace

TermPicture graphicsToCells(const GraphicsScreen& g, int termRows, int termCols) {
    TermPicture pic;
    const int textRows = g.textRows();
    if (g.height() == 0 || textRows == 0 || termRows <= 0 || termCols <= 0) return pic;
    chooseArea(pic, textRows, termRows, termCols);
    drawPicture(pic, g);
    // Text over the picture.
    for (int tr = 1; tr <= textRows; ++tr) {
        const CellRows rows = textRowCells(tr, textRows, pic.rows);
        clearUnderText(pic, g, tr, rows);
        writeTextRuns(pic, g, tr, rows.first);
    }
    return pic;
}

}  // namespace sundial
