// Turning the video state into pictures: the screens as indexed images with
// the standard 16-colour palette, and the 4:3 frame a window shows.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "video.h"

namespace sundial {

// The standard 16-colour palette, 0xRRGGBB.
inline constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // palette indices, row-major
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// The 80 x 25 text screen in 8 x 16 cells (640 x 400).  blinkOn: blinking
// characters are shown (the other half of the blink hides them); cursorOn:
// the cursor is drawn when the screen shows it.
IndexedImage renderText(const TextScreen& text, bool blinkOn = true, bool cursorOn = true);
// The graphics screen as it is (640 x 350 or 640 x 480).
IndexedImage renderGraphics(const GraphicsScreen& graphics);

// The frame of a window, 640 x 480 times scale, 0xRRGGBB: the graphics
// modes stretched to 4:3 (each row of the 640 x 350 screen 480/350 rows
// high, by nearest rows); the text mode in cells of 8 x 19 (the glyph's
// first row once more above it and its last twice more below, so frame
// characters join) between two black bands of 2 and 3 rows.
void composeFrame(const Video& video, int scale, bool blinkOn, bool cursorOn, std::vector<uint32_t>& out);

inline constexpr int kFrameWidth = 640, kFrameHeight = 480;

}  // namespace sundial
