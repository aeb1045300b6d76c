// Names for the PC's fixed codes: the characters of code page 437 that the
// texts use beyond ASCII, and the sixteen colours of the screen modes for
// the places that draw in a fixed colour rather than a colour file's role.
#pragma once

namespace sundial {

inline constexpr char kDivide = '\xF6';     // the sign between a first and a last value
inline constexpr char kDegree = '\xF8';
inline constexpr char kDoubleBar = '\xBA';  // the double vertical line between groups

namespace pc {
enum Colour : int {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};
}  // namespace pc

}  // namespace sundial
