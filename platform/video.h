// What the screen shows: the screen mode, the text screen and the graphics
// screen.
#pragma once
#include "graphics_screen.h"
#include "text_screen.h"

namespace sundial {

struct Video {
    ScreenMode mode = ScreenMode::Text;
    TextScreen text;
    GraphicsScreen graphics;
};

}  // namespace sundial
