// The rotations between the horizontal system Oxyz (x North, y West, z
// Zenith) and the dial-plane system O'x'y'z' (x' leftward for an observer
// facing the dial face, y' downward along the line of greatest slope, z'
// along the normal, out of the face) as the wire dials use them: a point or
// a direction as one value.  The arithmetic is the plane frame's
// six-argument HorizToPlane and PlaneToHoriz (products in double precision,
// each coordinate stored as a single; sin BETA exactly 0 takes the
// horizontal formulas, where ALFA turns x and y).
#pragma once
#include "plane_frame.h"

namespace sundial {

// Oxyz (any length unit) to O'x'y'z' (the same unit).
Vec3 HorizToPlane(const PlaneFrame& f, Vec3 horiz);
// O'x'y'z' (any length unit) to Oxyz (the same unit).
Vec3 PlaneToHoriz(const PlaneFrame& f, Vec3 plane);

}  // namespace sundial
