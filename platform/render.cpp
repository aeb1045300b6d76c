/*
 * Turns the video state into pixels. textCells paints the 80 x 25 text screen from the 16-row
 * font, using a map from cell rows to glyph rows. renderText returns 16-row cells, and
 * renderGraphics copies the graphics screen. composeFrame scales either picture into the window's
 * 0xRRGGBB frame: in text mode it uses 19-row cells, in graphics mode it stretches rows by nearest
 * sampling.
 */
#include "render.h"

#include <algorithm>
#include <cstring>

#include "font.h"

namespace sundial {
namespace {

constexpr int kGlyphRows = 16;

// Text cells of cellRows rows; glyph row of each cell row given by map.
IndexedImage textCells(const TextScreen& text, int cellRows, const int* glyphRowOf, int cursorTop, int cursorBottom,
                       bool blinkOn, bool cursorOn) {
    IndexedImage img;
    img.width = kTextCols * font::kWidth;
    img.height = kTextRows * cellRows;
    img.pixels.assign(static_cast<size_t>(img.width * img.height), 0);
    for (int r = 1; r <= kTextRows; ++r) {
        for (int c = 1; c <= kTextCols; ++c) {
            const Cell& cell = text.at(r, c);
            // The low four bits pick the colour; the fg bit 16 marks blinking, which leaves only
            // the background in the off half.
            const uint8_t fg = cell.fg & 15, bg = cell.bg & 15;
            const bool hidden = (cell.fg & 16) && !blinkOn;
            const uint8_t* g = font::glyph(kGlyphRows, cell.ch);
            for (int y = 0; y < cellRows; ++y) {
                uint8_t bits = hidden ? 0 : g[glyphRowOf[y]];
                uint8_t* p =
                    &img.pixels[static_cast<size_t>(((r - 1) * cellRows + y) * img.width + (c - 1) * font::kWidth)];
                // The glyph byte's high bit is the leftmost pixel.
                for (int b = 0; b < font::kWidth; ++b) p[b] = (bits & (0x80 >> b)) ? fg : bg;
            }
        }
    }
    // The cursor is drawn only when both the caller and the screen ask for it.
    if (cursorOn && text.cursorVisible()) {
        // An underline in the colour of the character under it.
        const int r = text.row(), c = text.col();
        const uint8_t fg = text.at(r, c).fg & 15;
        for (int y = cursorTop; y <= cursorBottom; ++y) {
            uint8_t* p =
                &img.pixels[static_cast<size_t>(((r - 1) * cellRows + y) * img.width + (c - 1) * font::kWidth)];
            std::fill(p, p + font::kWidth, fg);
        }
    }
    return img;
}

}  // namespace

IndexedImage renderText(const TextScreen& text, bool blinkOn, bool cursorOn) {
    int rows[kGlyphRows];
    for (int i = 0; i < kGlyphRows; ++i) rows[i] = i;
    // Rows 14 and 15 of the 16-row cell form the cursor underline.
    return textCells(text, kGlyphRows, rows, 14, 15, blinkOn, cursorOn);
}

IndexedImage renderGraphics(const GraphicsScreen& graphics) {
    IndexedImage img;
    img.width = graphics.width();
    img.height = graphics.height();
    img.pixels = graphics.pixels();
    return img;
}

void composeFrame(const Video& video, int scale, bool blinkOn, bool cursorOn, std::vector<uint32_t>& out) {
    // A scale below 1 counts as 1; the frame starts all colour 0 so the bands around the text stay
    // black.
    scale = std::max(scale, 1);
    const int w = kFrameWidth * scale, h = kFrameHeight * scale;
    out.assign(static_cast<size_t>(w) * static_cast<size_t>(h), kPalette[0]);

    IndexedImage src;
    int top = 0, shownRows = h;  // first frame row (unscaled) and frame rows of the picture
    // A graphics mode with no rows falls back to the text screen.
    if (video.mode != ScreenMode::Text && video.graphics.height() > 0) {
        src = renderGraphics(video.graphics);
    } else {
        // Cell row 0 repeats glyph row 0, rows 1 to 16 are glyph rows 0 to 15, rows 17 and 18
        // repeat row 15; 25 x 19 = 475, so top = (480 - 475) / 2 = 2 leaves 2 black rows above and
        // 3 below.
        constexpr int kCellRows = 19;
        int map[kCellRows];
        map[0] = 0;
        for (int i = 1; i <= 16; ++i) map[i] = i - 1;
        map[17] = map[18] = 15;
        src = textCells(video.text, kCellRows, map, 15, 16, blinkOn, cursorOn);
        top = (kFrameHeight - src.height) / 2;
        shownRows = src.height * scale;
    }
    int lastSrc = -1;
    for (int d = 0; d < shownRows; ++d) {
        // Nearest source row: with 350 source rows and 480 frame rows, d = 479 maps to 479 * 350 /
        // 480 = 349; in text mode each source row repeats scale times.
        int sy = static_cast<int>(static_cast<long>(d) * src.height / shownRows);
        uint32_t* row = &out[static_cast<size_t>(top * scale + d) * static_cast<size_t>(w)];
        // A frame row with the same source row as the one above is copied from it instead of
        // expanded again; lastSrc starts at -1 so the first row is always drawn.
        if (sy == lastSrc) {
            std::memcpy(row, row - w, static_cast<size_t>(w) * sizeof(uint32_t));
            continue;
        }
        lastSrc = sy;
        const uint8_t* s = &src.pixels[static_cast<size_t>(sy * src.width)];
        for (int x = 0; x < src.width; ++x) {
            uint32_t c = kPalette[s[x] & 15];
            for (int k = 0; k < scale; ++k) row[x * scale + k] = c;
        }
    }
}

}  // namespace sundial
