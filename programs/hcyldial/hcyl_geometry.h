// The horizontal cylinder and the ring dials: the shadow of the point G on
// a cylinder whose axis is horizontal (turned about the vertical by r), and
// the spot of light that a small hole in a vertical ring throws on the
// ring's inner surface, the hole fixed or moved with the date.
#pragma once
#include <optional>
#include <vector>

#include "cell_loop.h"
#include "surface_math.h"
#include "tables.h"

namespace sundial {

enum class HcylDialType : int {
    Cylinder = 0,     // horizontal cylinder with the rod's tip G
    FixedHole = 1,    // vertical ring, hole fixed at the angle a
    MovableHole = 2,  // vertical ring, hole moved so that every noon spot falls on the mark at a
};

// The rings exist only on the inner surface; on the outer surface every
// calculation is the horizontal cylinder's.
HcylDialType hcylDialFor(Surface s, HcylDialType chosen);

// The answers of the dialogue, kept between calculations.
struct HcylAnswers {
    Surface surface = Surface::Outer;
    HcylDialType dial = HcylDialType::Cylinder;
    float radius = 20;    // R, cm
    float rotation = 0;   // degrees as answered: the axis turned counterclockwise, 0 East-West
    float distance = 40;  // d, cm, G from the axis
    float angle = 0;      // degrees as answered: rod, hole or noon mark above the horizontal plane

    // In a dial file, in this order (the surface and the dial are the record's).
    template <class Visit>
    void savedFields(Visit&& v) {
        v(radius), v(rotation), v(distance), v(angle);
    }

    bool operator==(const HcylAnswers&) const = default;
};

// SundialRecord elements of the horizontal cylinder (36 is SR_Surface).
enum HcylElement : int {
    HC_Radius = 12,         // R, cm
    HC_Distance = 13,       // d, cm (R for the rings)
    HC_Angle = 14,          // a, radians
    HC_ObserverAngle = 15,  // radians, from the direction observer - axis to the horizontal plane
    HC_DrawingType = 16,    // 0 whole surface, 1 part seen by the observer
    HC_DialType = 17,       // HcylDialType
    HC_Rotation = 18,       // r, radians (0 for the rings)
};

// The computed dial: record, shadow cells and the movable hole's angle per
// day slot (HoleTable), committed together.  The record starts as the one in
// force; the hole table as the one in force unless the movable-hole ring is
// calculated.
struct HcylResult {
    SundialRecord record{};
    ShadowTable shadow;
    std::vector<float> holes;  // radians, index = day slot
    explicit HcylResult(int maxDays) : shadow(maxDays), holes(static_cast<size_t>(maxDays + 4), 0.0f) {}
};

HcylResult computeHcylDial(const HcylAnswers& a, const SunDataRecord& sun, const SunTable& table,
                           const SundialRecord& inForce, const std::vector<float>& holesInForce,
                           const CellProgress& progress = {});

// The movable hole's angle on the ring for a day (radians):
// 2 (q - latitude + declination - a / 2), q a right angle enlarged by one
// part in ten million, so that the noon spot falls at -R a.
float hcylHoleAngle(float latitudeRad, float declinationRad, float markAngleRad);

// Horizontal cylinder: 1 the point's place along the axis with its sign
// changed (cm), 2 s R times its angle about the axis from the horizontal on
// G's side (cm, upward positive).  Azimuth and altitude in radians.
std::optional<SurfaceCell> hcylCylinderCell(double azimuthRad, double altitudeRad, float radiusCm, float distanceCm,
                                            float angleRad, float rotationRad, Surface s);
// Whether the sun's ray at this altitude passes through a hole of the ring
// into it (both angles in radians; the hole's from the horizontal through
// the ring's centre on the sun's side, upward positive).  In the ring's
// plane, the ray must run inward at the hole: it makes less than a right
// angle with the radius from the hole to the centre, cos(hole - altitude)
// > 0.  Otherwise it would have crossed the ring before reaching the hole.
bool hcylRayEntersHole(double holeAngleRad, double altitudeRad);

// Rings: 1 -R u(day) (cm), 2 R (hole angle - 2 altitude) (cm); the fixed
// hole's angle is a.  Neither ring has a spot where the ray cannot enter
// through the hole: a fixed hole above 90 degrees (or below 0) faces away
// from the suns that would cross the ring first, and for a day whose noon
// sun stands higher than 45 degrees + a / 2 the movable hole lies beyond
// the top of the ring, so the lower suns of that day shine on its outside.
// The movable hole has no spot with the sun at the zenith either.
std::optional<SurfaceCell> hcylRingCell(HcylDialType dial, double altitudeRad, double dateAngleRad, float radiusCm,
                                        float holeAngleRad);

}  // namespace sundial
