// What the wire dials share: the sun's ray, the direction of a straight
// line, the shadow of a straight line on the plane z = 0, the polar form of
// the shadow points and the sun data in the dial's record.  Pure functions,
// single-precision results.
#pragma once
#include "plane_frame.h"
#include "tables.h"

namespace sundial {

// A point of a dial plane (the plane z = 0 of its system, one length unit);
// kNoPoint in both coordinates when there is none.
struct PlanePoint {
    float x = kNoPoint, y = kNoPoint;
    bool operator==(const PlanePoint&) const = default;
};

// The ray of sunlight in Oxyz, travelling from the sun toward the ground:
// (cos h cos A, -cos h sin A, -sin h) for the azimuth A (radians from the
// South, West positive) and the altitude h (radians); computed in double,
// stored in single precision.
Vec3 sunRay(double azimuthRad, double altitudeRad);

// The unit vector from `from` to `to` (both in one length unit), in single
// precision.  The points must differ.
Vec3 unitDirection(Vec3 from, Vec3 to);

// The shadow of the straight line through `point` with unit direction
// `direction`, cast by light travelling along `ray` on the plane z = 0 of
// the same system: the line a x + b y = c, where (a, b) is the normal of the
// plane through the line and the ray.  a = b = 0 when the line runs along
// the ray (either sense): its shadow is a single point, not a line.
struct ShadowLine {
    float a = 0, b = 0, c = 0;
    bool degenerate() const { return a == 0 && b == 0; }
};
ShadowLine shadowLineOf(Vec3 point, Vec3 direction, Vec3 ray);

// A point of the dial plane in polar form about the origin: the radius (the
// length unit of x and y) and the angle (radians, -pi/2 .. 3 pi/2, 0 along
// +x, pi/2 along +y).  A radius of 0 is given as sqrt(1e-10).  Double
// precision with pi = 3.1415926, stored in single precision.
struct PolarPoint {
    float radius = 0;
    float angleRad = 0;
};
PolarPoint polarForm(double x, double y);

// Turns the rectangular shadow points (components 1 and 2) of day slots
// 1..slots and hours 1..hours into polar form about (xCentre, yCentre), in
// the table's length unit.  Every cell is turned, no-point cells included:
// their radius (about 1.414e9) stays beyond every plotted or listed value.
void toPolarForm(ShadowTable& table, int slots, int hours, double xCentre, double yCentre);

}  // namespace sundial
