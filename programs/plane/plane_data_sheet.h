// The lines that the data sheets of the plane dial programs share beyond
// the framework's head and ranges (DialSheetHead, DialSheetTimeEquation,
// DialSheetRanges): the plane, the form and system of the results.  Each
// is written to the open listing from the dial's record, whose elements 12
// (BETA), 13 (ALFA), 14 (result system) and 15 (form) mean the same in every
// plane dial program.
#pragma once
#include "program.h"

namespace sundial {

// "Horizontal Plane", or "Vertical Plane" / the inclination, then the
// azimuth at column 40 (BETA and ALFA in degrees).
void SheetPlane(Channel& ch, const SundialRecord& r, double degPerRad);
// "Rectangular " or "Polar " with " Coordinates ", then the two lines of
// the result system.
void SheetCoordinates(Channel& ch, const SundialRecord& r);

}  // namespace sundial
