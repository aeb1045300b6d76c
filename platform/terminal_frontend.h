// The terminal front-end: the text screen drawn with ANSI sequences in
// UTF-8, keys decoded to the PC's codes, the terminal restored on every exit.
#pragma once
#include <memory>

#include "frontend.h"

namespace sundial {

// Nothing when standard input and output are not a terminal.
std::unique_ptr<Frontend> makeTerminalFrontend();

}  // namespace sundial
