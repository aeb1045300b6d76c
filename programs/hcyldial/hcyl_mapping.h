// From a horizontal-cylinder or ring shadow cell to the coordinates that the
// listing prints and the drawing plots: one mapping, read from the dial's
// record, shared by both.
#pragma once
#include <optional>

#include "hcyl_geometry.h"
#include "surface_math.h"

namespace sundial {

// What the mapping reads from the dial's record.
struct HcylMapping {
    Surface surface = Surface::Outer;
    HcylDialType dial = HcylDialType::Cylinder;
    float radius = 20;  // R, cm
    SurfaceView view = SurfaceView::Whole;
    float observer = 0;  // radians
};

// The mapping of a record: R (12), the observer angle (15), the view (16),
// the dial type (17) and the surface (36).  A ring is always drawn whole.
HcylMapping hcylMapping(const SundialRecord& record);

// The developed surface's coordinates (cm, X rightward, Y upward) that the
// listing prints and the whole-surface drawing plots: X = c1 for the
// cylinder, -c1 (R u(day)) for the rings; Y = c2.  None for a cell without
// a point or with a value that is not finite.
std::optional<SurfacePoint> hcylListedPoint(const HcylMapping& m, float c1, float c2);

// The drawn point in the mapping's view: the listed point on the whole
// surface; in the observer's view the angle about the axis
// psi = WrapAngle(-c2 / R + s v) decides: Y = -R sin psi when -q < psi < q,
// none on the far side.
std::optional<SurfacePoint> hcylDrawnPoint(const HcylMapping& m, float c1, float c2);

// Whether two successive drawn points of a line are joined: not when their
// Y values lie on either side of the developed surface's seam.
bool hcylJoined(const HcylMapping& m, float y1, float y2);

// A movable hole's place for the hole listing and the drawing: its distance
// along the ring from the horizontal plane (cm) and its angle (degrees).
struct HolePosition {
    float distance = 0;
    float degrees = 0;
};
std::optional<HolePosition> hcylHolePosition(float radiusCm, float holeRad);

}  // namespace sundial
