// From a vertical-cylinder shadow cell to the coordinates that the listing
// prints and the drawing plots: one mapping, read from the dial's record,
// shared by both.
#pragma once
#include <optional>

#include "surface_math.h"
#include "vcyl_geometry.h"

namespace sundial {

// What the mapping reads from the dial's record.
struct VcylMapping {
    Surface surface = Surface::Outer;
    VcylRod rod = VcylRod::Fixed;
    float radius = 20;  // R, cm
    float gAngle = 0;   // a, radians; 0 for the movable rod and the shepherd's sundial, which have none
    SurfaceView view = SurfaceView::Whole;
    float observer = 0;  // v, radians, East positive
};

// The mapping of a record: R (12), a (14), v (15), the view (16), the rod
// (17) and the surface (36).  The movable rod and the shepherd's sundial are
// always seen whole, and have no a: the record's element 14 may still hold
// the angle of an earlier fixed-rod dial.
VcylMapping vcylMapping(const SundialRecord& record);

// The developed surface's coordinates (cm, x rightward, y downward) that
// the listing prints and the whole-surface drawing plots.  Fixed rod:
// x = R WrapAngle(c1 - s a), the arc from the line where G's vertical plane
// meets the surface, always within half a turn; other rods x = -c1; y = c2.
// None for a cell without a point or with a value that is not finite.
std::optional<SurfacePoint> vcylListedPoint(const VcylMapping& m, float c1, float c2);

// The drawn point in the mapping's view: the listed point on the whole
// surface; in the visible part (fixed rod) with psi = WrapAngle(c1 - s v)
// the point (R sin psi, c2) when -h' < psi < h', none on the hidden half.
std::optional<SurfacePoint> vcylDrawnPoint(const VcylMapping& m, float c1, float c2);

// The observer angle turned by stepDeg degrees, kept within one turn.
float vcylTurnObserver(float observerRad, float stepDeg);

}  // namespace sundial
