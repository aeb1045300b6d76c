/*
 * Writes a window geometry as four numbers joined by commas and reads it back. parseGeometry
 * accepts exactly four integers with single commas between them, sized between the minimum and
 * four times the desktop, and placed so that some of the window lies on the desktop.
 */
#include "window_geometry.h"

#include <charconv>
#include <ostream>

namespace sundial {

std::string formatGeometry(const WindowGeometry& g) {
    return std::to_string(g.x) + ',' + std::to_string(g.y) + ',' + std::to_string(g.width) + ',' +
           std::to_string(g.height);
}

void PrintTo(const WindowGeometry& g, std::ostream* os) { *os << formatGeometry(g); }

std::optional<WindowGeometry> parseGeometry(std::string_view text, const WindowGeometry& desktop, int minWidth,
                                            int minHeight) {
    int v[4];
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (p == end || *p != ',') return std::nullopt;
            ++p;
        }
        // from_chars takes a leading minus but no plus sign or spaces, and a number beyond int
        // range fails with an error code.
        auto [next, ec] = std::from_chars(p, end, v[i]);
        if (ec != std::errc() || next == p) return std::nullopt;
        p = next;
    }
    // Anything after the fourth number, such as "1,2,3,4,", is refused.
    if (p != end) return std::nullopt;
    const WindowGeometry g{v[0], v[1], v[2], v[3]};
    const long maxWidth = 4L * desktop.width, maxHeight = 4L * desktop.height;
    if (g.width < minWidth || g.height < minHeight || g.width > maxWidth || g.height > maxHeight) return std::nullopt;
    // Some of it on the desktop (in long: no overflow near INT_MAX).
    const bool across =
        static_cast<long>(g.x)<static_cast<long>(desktop.x) + desktop.width&& static_cast<long>(g.x) + g.width> desktop
            .x;
    // With a desktop at x 0 and 1920 wide, a window at x 1900 and 640 wide overlaps, but one at x
    // -640 and 640 wide ends at 0 and is refused.
    const bool down =
        static_cast<long>(g.y)<static_cast<long>(desktop.y) + desktop.height&& static_cast<long>(g.y) + g.height>
            desktop.y;
    if (!across || !down) return std::nullopt;
    return g;
}

}  // namespace sundial
