// The character cells of the screens: code page 437 glyphs 8 pixels wide,
// 14 rows (640 x 350 graphics) or 16 rows (text mode, 640 x 480 graphics).
// Generated at build time from the Terminus Font (see fonts/LICENSE-terminus.txt).
#pragma once
#include <cstdint>

namespace sundial::font {

inline constexpr int kWidth = 8;

extern const uint8_t kGlyphs14[256][14];
extern const uint8_t kGlyphs16[256][16];

// The rows of a glyph, top first, bit 7 the leftmost pixel.  height is 14 or
// 16; any other height gives the 16-row glyph.
inline const uint8_t* glyph(int height, uint8_t ch) { return height == 14 ? kGlyphs14[ch] : kGlyphs16[ch]; }

}  // namespace sundial::font
