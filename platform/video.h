// What the screen shows: the screen mode and the text screen (the graphics
// screen sits beside it).
#pragma once
#include "text_screen.h"

namespace sundial {

enum class ScreenMode { Text, Ega640x350, Vga640x480 };

struct Video {
    ScreenMode mode = ScreenMode::Text;
    TextScreen text;
};

}  // namespace sundial
