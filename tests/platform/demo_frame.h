// The full-screen frame and title both test demos draw on the text screen.
#pragma once
#include <string>
#include <string_view>

#include "platform.h"

namespace sundial {

inline void drawDemoFrame(Platform& p, std::string_view name) {
    p.color(15, 1);
    p.cls();
    const std::string bar(78, '\xCD');
    p.printAt(1, 1, "\xC9" + bar + "\xBB");
    for (int r = 2; r <= 24; ++r) {
        p.printAt(r, 1, "\xBA");
        p.printAt(r, 80, "\xBA");
    }
    p.printAt(25, 1, "\xC8" + bar + "\xBC");
    p.color(14, 4);
    p.printAt(2, 3, name);
    p.color(16 + 12, 1);
    p.printAt(2, 13, "BLINK");
}

}  // namespace sundial
