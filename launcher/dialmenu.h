// DIALMENU: the title screen and menu of the suite; starts the chosen
// program in its own place.
#pragma once
#include <string_view>

#include "platform.h"

namespace sundial {

// The executable a menu key starts (key code as GetKey gives it), or an
// empty name when the key starts nothing.
std::string_view menuProgram(int keyCode);

int dialmenu_main(Platform& p);

}  // namespace sundial
