// The sign of a number and pi as each program computes with it.  Which pi a
// computation takes decides its last printed digit, so each keeps its own:
// take the row that names the program and the computation.
#pragma once

namespace sundial {

// -1, 0 or 1 as v is negative, zero or positive, in v's own type.
template <class T>
constexpr T sgn(T v) {
    return v > 0 ? T(1) : (v < 0 ? T(-1) : T(0));
}

// 3.1415926 in double: the sun model of every dial program (OLDHOURS' hour
// systems too); the plane programs' frame, polar form and angles answered in
// degrees (FLATDIAL, OLDHOURS, TWINWIRE, SOLOWIRE); the surface programs'
// angles answered in degrees, date angle and zenith (VCYLDIAL, HCYLDIAL,
// CONEDIAL).
inline constexpr double PiDouble = 3.1415926;
inline constexpr double DegPerRadDouble = 180.0 / PiDouble;
// The same 3.1415926 held in single precision (3.14159250): EQTGRAPH's whole
// model and graphs; every drawing screen's angles and degree labels; the
// conversions of degrees.minutes in every program.
inline constexpr float PiSingle = 3.1415925f;
inline constexpr float DegPerRadSingle = 180.0f / PiSingle;
// Pi and two pi rounded to single precision (3.14159274, 6.28318548): the
// surface programs' angle of a point (Atan2) and whole turn (WrapAngle).
inline constexpr float PiFull = 3.14159274f;
inline constexpr float TwoPiFull = 6.28318548f;

}  // namespace sundial
