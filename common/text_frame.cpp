/*
 * Draws the text screens' double-line frame from code page 437 box characters; a screen calls
 * TitleBar, then FrameBody, then PromptBox or MessageRow, and each of these except TitleBar sets
 * its own colours.
 */
#include "text_frame.h"

#include "format.h"
#include "setup_files.h"

namespace sundial {

// Each line is 79 characters: a corner or side, 77 fill characters, then a corner or side.
const std::string kFrameTop = "\xC9" + std::string(77, '\xCD') + "\xBB";
const std::string kFrameSide = "\xBA" + std::string(77, ' ') + "\xBA";
const std::string kFrameJoin = "\xCC" + std::string(77, '\xCD') + "\xB9";

void TitleBar(Platform& p, std::string_view title) {
    p.print(padded(title, 66));
    p.printLine(kCreditText);
}

void FrameBody(Platform& p, int fg, int bg, int firstSide) {
    p.color(fg, bg);
    p.printAt(2, 1, kFrameTop);
    for (int r = firstSide; r <= 21; ++r) p.printAt(r, 1, kFrameSide);
}

void PromptBox(Platform& p, int row, int fg, int bg) {
    p.color(fg, bg);
    p.printAt(row - 1, 1, kFrameJoin);
    p.printAt(row, 1, kFrameSide);
    p.locate(row, 3);
}

void MessageRow(Platform& p, int row, int fg, int bg) {
    p.color(fg, bg);
    p.printAt(row, 1, kFrameSide);
    p.locate(row, 3);
}

}  // namespace sundial
