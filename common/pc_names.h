// Names for the PC's fixed codes: the characters of code page 437 that the
// screens, listings and drawings print beyond ASCII, and the sixteen colours
// of the screen modes for the places that draw in a fixed colour rather than
// a colour file's role.
#pragma once

namespace sundial {

inline constexpr char kDegreeSign = '\xF8';      // °
inline constexpr char kDivisionSign = '\xF6';    // ÷, between first and last in the drawing header
inline constexpr char kDoubleBar = '\xBA';       // ║, separator of the drawing header and of choices
inline constexpr char kRightGuillemet = '\xAF';  // », before each part of the place line
inline constexpr char kLeftGuillemet = '\xAE';   // «
inline constexpr char kGreekAlpha = '\xE0';      // α, an angle
inline constexpr char kGreekDelta = '\xEB';      // δ, the declination
inline constexpr char kIdentical = '\xF0';       // ≡, "stands for" in EQTGRAPH's axis texts
inline constexpr char kLightRule = '\xC4';       // ─, the rules of EQTGRAPH's listings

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

// The same characters as string literals, to be joined with the literals of
// a constant text: "LATITUDE ... (ENT =###" PC_DEGREE " ##' ) ".
#define PC_DEGREE "\xF8"
#define PC_DOUBLE_BAR "\xBA"
#define PC_DIVISION "\xF6"
#define PC_ALPHA "\xE0"
#define PC_DELTA "\xEB"
#define PC_IDENTICAL "\xF0"
#define PC_BETA "\xE1"     // beta (the sharp s cell): an inclination
#define PC_ALMOST "\xF7"   // approximately equal: "proportional to"
#define PC_SQUARED "\xFD"  // superscript two
