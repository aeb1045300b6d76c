// The dial plane and its coordinate system.  Oxyz lies on the horizontal
// plane with x North, y West, z Zenith; O'x'y'z' lies on the dial plane with
// x' leftward (horizontal in the plane), y' downward along the line of
// greatest slope and z' along the normal, out of the dial face.  Both share
// the origin: the conversions are rotations.
#pragma once
#include "numbers.h"

namespace sundial {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    template <class Visit>
    void savedFields(Visit&& v) {
        v(x), v(y), v(z);
    }
    bool operator==(const Vec3&) const = default;
};

// A dial plane given by its inclination BETA (0 horizontal, 90 vertical) and
// azimuth ALFA (0 facing South, 90 West, -90 East, 180 North), in radians.
struct PlaneFrame {
    bool horizontal = true;        // BETA exactly 0
    float nx = 0, ny = 0, nz = 1;  // unit normal in Oxyz, out of the dial face
    float s = 1;                   // |sin BETA|; 1 for the horizontal plane
    float sinAlfa = 1, cosAlfa = 0, sinBeta = 0, cosBeta = 1;
    float beta = 0, alfa = 0;  // radians as given (ALFA pi/2 when horizontal)

    // The plane of FLATDIAL and OLDHOURS: BETA exactly 0 is the horizontal
    // plane, with ALFA taken as pi/2 and the normal (0, 0, 1).
    static PlaneFrame fromAngles(float betaRad, float alfaRad);
};

// Oxyz to O'x'y'z' and back with the plane dial's arithmetic (single
// precision; z' first, y' from z').  On the horizontal plane the two
// systems coincide and the point is returned as it is.
Vec3 toPlane(const PlaneFrame& f, Vec3 p);
Vec3 toHoriz(const PlaneFrame& f, Vec3 p);

// The polar axis (toward the celestial North pole) at latitude phi, in Oxyz
// and in the plane system.
Vec3 polarAxis(float phi);
Vec3 polarAxisInPlane(const PlaneFrame& f, float phi);

// The rotations of the wire dials: products in double precision, each
// result stored as a single; the test for the horizontal formulas is
// sin(BETA) exactly 0, where ALFA turns x and y (with ALFA pi/2 the two
// systems coincide to single precision).  Six distinct variables.
void HorizToPlane(const PlaneFrame& f, float x, float y, float z, float& xp, float& yp, float& zp);
void PlaneToHoriz(const PlaneFrame& f, float xp, float yp, float zp, float& x, float& y, float& z);

}  // namespace sundial
