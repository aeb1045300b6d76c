// The vertical cylinder: the shadow of the point G on the outer or inner
// surface of a cylinder whose axis is the vertical through the origin, for
// a fixed rod, a movable rod (hat sundial) and the shepherd's sundial.
// G lies in the horizontal plane z = 0; x North, y West, z Zenith.
#pragma once
#include <optional>

#include "cell_loop.h"
#include "surface_math.h"
#include "tables.h"

namespace sundial {

enum class VcylRod : int {
    Fixed = 0,     // G fixed beside the cylinder in a vertical plane through the axis
    Movable = 1,   // the rod turns to the sun's azimuth (hat sundial)
    Shepherd = 2,  // the rod stands at the column of the date; outer surface only
};

// The shepherd's sundial exists only on the outer surface.
bool vcylRodAllowed(Surface s, VcylRod rod);

// The answers of the cylinder dialogue, kept between calculations.
struct VcylAnswers {
    Surface surface = Surface::Outer;
    VcylRod rod = VcylRod::Fixed;
    float radius = 20;    // cm
    float distance = 60;  // cm, G from the axis
    float angle = 0;      // degrees as answered: G's vertical plane from the meridian, East positive

    // In a dial file, in this order (the surface and the rod are the record's).
    template <class Visit>
    void savedFields(Visit&& v) {
        v(radius), v(distance), v(angle);
    }

    bool operator==(const VcylAnswers&) const = default;
};

// SundialRecord elements of the vertical cylinder (36 is SR_Surface).
enum VcylElement : int {
    VC_Radius = 12,         // R, cm
    VC_Distance = 13,       // d, cm
    VC_GAngle = 14,         // a, radians, East positive (written for the fixed rod only)
    VC_ObserverAngle = 15,  // v, radians, East positive
    VC_DrawingType = 16,    // 0 whole surface, 1 visible part
    VC_RodType = 17,        // VcylRod
};

// The computed dial: its record and its shadow cells.  The record starts as
// the record in force (elements nobody writes here, such as the drawing
// type, keep their values) and the two are committed together.
struct VcylResult {
    SundialRecord record{};
    ShadowTable shadow;
    explicit VcylResult(int maxDays) : shadow(maxDays) {}
};

// Fills the record (sun data, R, d, a for the fixed rod, rod type, surface)
// and the shadow cells of day slots 1..day count + 3 and hours 1..hour count.
// progress(slot, hour) is called before each cell.
VcylResult computeVcylDial(const VcylAnswers& a, const SunDataRecord& sun, const SunTable& table,
                           const SundialRecord& inForce, const CellProgress& progress = {});

// The cells of one sun position (azimuth and altitude in radians), or none.
// Fixed rod: 1 angle around the axis in [-pi, pi] (0 on the South line of
// the outer surface, the North line of the inner one; rightward positive
// for an observer facing the surface), 2 depth below G's plane (cm).
std::optional<SurfaceCell> vcylFixedRodCell(double azimuthRad, double altitudeRad, float radiusCm, float distanceCm,
                                            float gAngleRad, Surface s);
// Movable rod: 1 arc s R A (cm), 2 (d - s R) tan(altitude) (cm).
std::optional<SurfaceCell> vcylMovableRodCell(double azimuthRad, double altitudeRad, float radiusCm, float distanceCm,
                                              Surface s);
// Shepherd's sundial: 1 -R u(day) (cm), the date's column, 2 (d - R) tan(altitude).
std::optional<SurfaceCell> vcylShepherdCell(double altitudeRad, float dayNumber, float radiusCm, float distanceCm);

}  // namespace sundial
