// The window's place and size handed from one program to the next at a
// program switch, so the user's move or resize stays: the switching program
// puts them in the environment of the program it starts, which reads and
// checks them before it opens its window.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace sundial {

// The environment variable: "x,y,width,height" in desktop pixels.
inline constexpr const char* kWindowGeometryVar = "SUNDIAL_WINDOW";

struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowGeometry&) const = default;
};

std::string formatGeometry(const WindowGeometry& g);
// Tests print a geometry in that form.
void PrintTo(const WindowGeometry& g, std::ostream* os);

// The geometry in text, if it is four whole numbers, no smaller than
// minimum and no larger than 4 times the desktop, and the window would show
// at least part of itself on the desktop.  Anything else gives nothing: the
// window then opens at its starting size and place.
std::optional<WindowGeometry> parseGeometry(std::string_view text, const WindowGeometry& desktop, int minWidth,
                                            int minHeight);

}  // namespace sundial
