// The lines that the data sheets of the plane dial programs share: the
// header with the user and the place, the equation of time, the plane, the
// form and system of the results, and the ranges of days and hours.  Each
// is written to the open listing from the dial's record, whose elements 12
// (BETA), 13 (ALFA), 14 (result system) and 15 (form) mean the same in every
// plane dial program.
#pragma once
#include "program.h"

namespace sundial {

// The title, "for  " and the user at column 35, the credit text, an empty
// line and the place line (itself followed by an empty line).
void SheetHeader(DesignProgram& d, const Place& place);
// "Calculated With/Without Time Equation ", a line feed and the line end.
void SheetTimeEquation(Channel& ch, const SundialRecord& r);
// "Horizontal Plane", or "Vertical Plane" / the inclination, then the
// azimuth at column 40 (BETA and ALFA in degrees).
void SheetPlane(Channel& ch, const SundialRecord& r, double degPerRad);
// "Rectangular " or "Polar " with " Coordinates ", then the two lines of
// the result system.
void SheetCoordinates(Channel& ch, const SundialRecord& r);
// The days and the hours of the dial, the hours without a line end.
void SheetDaysAndHours(Channel& ch, const SundialRecord& r);

}  // namespace sundial
