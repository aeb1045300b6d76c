// The hard copy of the graphics screen on the printer: Epson ESC/P 8-pin bit
// image (dot matrix) or HP PCL raster (laser), upright or turned a quarter
// turn, of the whole screen or a window of it.
#pragma once
#include <cstdint>

#include "platform.h"

namespace sundial {

// Copies the graphics screen to channel, which is open on the printer and
// takes raw bytes.  The arguments are corrected in place:
//   printerKind  1 dot matrix, 2 laser (anything else becomes 1)
//   leftMargin   0..70 blanks (dot matrix) or zero bytes (laser) before each
//                band or row (anything else becomes 0)
//   topMargin    0..50 empty lines before the picture (else 0)
//   x1, x2       first and last screen column; y1, y2 first and last row: a
//                window must start at column 1 and row 1 or later, else the
//                whole screen is copied
//   rotation     0 upright, 1 turned (else 0)
// A printer that is not ready gets nothing: "no printer" goes on the screen
// at the cursor.  ESC pressed during the copy stops it after the current
// band or row; the closing sequence is sent all the same.  Every pixel that
// is not colour 0 prints as a dot; pixels outside the screen are blank.
void HardCopy(Platform& p, Channel& channel, int16_t& printerKind, int16_t& leftMargin, int16_t& topMargin, int16_t& x1,
              int16_t& x2, int16_t& y1, int16_t& y2, int16_t& rotation);

// The hard copy of a drawing (key H): the whole screen, upright, left margin
// 10, on a new printer job.  When the printer is not ready no job is opened
// and "no printer" goes on the screen at the cursor.
void HardCopyScreen(Platform& p, int16_t& printerKind);

}  // namespace sundial
