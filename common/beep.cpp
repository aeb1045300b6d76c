/*
 * Plays the beep pair twice through Platform::tone, unless sound is off.
 */
#include "beep.h"

namespace sundial {

void Beep(Platform& p, bool soundOn) {
    if (!soundOn) return;
    for (int i = 0; i < 2; ++i) {
        p.tone(718, kClockTick);
        p.tone(604, kClockTick);
    }
}

}  // namespace sundial
