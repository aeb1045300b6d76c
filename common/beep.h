// The suite's two-tone beep on the PC speaker.
#pragma once

#include "platform.h"

namespace sundial {

// One clock tick of the PC timer: a tone lasts this long.
inline constexpr double kClockTick = 1.0 / 18.2;

// 718 Hz then 604 Hz, one clock tick each, played twice; nothing when the
// program's sound rule says no.
void Beep(Platform& p, bool soundOn);

}  // namespace sundial
