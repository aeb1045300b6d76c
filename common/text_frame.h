// The double-line frame every text screen of the suite is built from: the
// title bar on row 1, the frame over columns 1..79, and the prompt box on
// the bottom rows where every question is asked.
#pragma once
#include <string>
#include <string_view>

#include "platform.h"

namespace sundial {

// ╔═══╗, ║   ║ and ╠═══╣ over columns 1..79.
extern const std::string kFrameTop, kFrameSide, kFrameJoin;

// Row 1: the title padded with blanks to 66 characters, then the credit
// text, which fills column 80 and ends the line.  In the colours in force.
void TitleBar(Platform& p, std::string_view title);
// Row 2 the frame top, rows firstSide..21 the sides, in fg on bg.
void FrameBody(Platform& p, int fg, int bg, int firstSide = 3);
// The prompt box: separator on row - 1, bordered blank row, cursor at
// column 3 of row.  In fg on bg; the caller sets the colours of its text.
void PromptBox(Platform& p, int row, int fg, int bg);
// The bordered blank row alone (no separator), cursor at column 3.
void MessageRow(Platform& p, int row, int fg, int bg);

}  // namespace sundial
