// From a cone shadow cell (angle around the axis, distance from the axis,
// height) to the developed surface's coordinates: those the listing prints
// along a circumference and the generatrix, and those the drawing plots on
// the developed sector or the side view.  One mapping, read from the dial's
// record, shared by both.
#pragma once
#include <optional>

#include "cone_geometry.h"
#include "surface_math.h"

namespace sundial {

// What the mapping reads from the dial's record, with the derived lengths.
struct ConeMapping {
    Surface surface = Surface::Outer;
    ConeRod rod = ConeRod::Fixed;
    int caseCode = 0;
    float R = 50, H = 200, h = 0;  // base radius, full height, truncated height
    float lower = 0, upper = 0;    // truncated radii
    float L = 0;                   // the full cone's generatrix
    float Lt = 0;                  // the truncated cone's generatrix
    float Lin = 0;                 // vertex to the rim nearer to it (truncated cones)
    float baseZ = 0;               // height of the lower base in the cone frame (case 3: H - h)
    SurfaceView view = SurfaceView::Whole;
    float observer = 0;  // radians
    bool vertexDown() const { return caseCode == 1 || caseCode == 3; }
    bool truncated() const { return caseCode >= 2; }
};

// The mapping of a record: elements 15..22, 26 and 36.  The movable rod and
// the shepherd's sundial are always seen whole.
ConeMapping coneMapping(const SundialRecord& record);

// The listing's coordinate choice: X along the circumference through the
// shadow point (the print menu's 6) or along a base circumference (7).
enum class ConeListing : int { AlongShadowCircle = 0, AlongBase = 1 };

// The listed coordinates: Y along the generatrix from the lower base (from
// the vertex of a vertex-down cone), X along the chosen circumference, and
// for a truncated cone along base circumferences X2 along the upper one.
// The movable rod's X is mirrored so that it runs as the vertical
// cylinder's, for either choice.  None for a cell without a point, above
// the cone, or with a value that is not finite.
struct ConeListedPoint {
    float x = 0;
    std::optional<float> x2;
    float y = 0;
};
std::optional<ConeListedPoint> coneListedPoint(const ConeMapping& m, ConeListing choice, float c1, float c2, float c3);

// The drawn point: on the developed sector (X rightward, Y upward; the
// vertex at (0, L) for a vertex-up cone, at the origin for a vertex-down
// one, lowered by Lin in case 3), or in the side view of the visible part
// (fixed rod) with psi = WrapAngle(c1 - s v): (c2 sin psi, height) when
// -h' < psi < h', none on the hidden side.  The vertex itself gives the
// angle 0.  Points more than H / 3 below the base plane are not drawn.
std::optional<SurfacePoint> coneDrawnPoint(const ConeMapping& m, float c1, float c2, float c3);

// The observer angle turned by stepDeg degrees; from half a turn on it
// starts again at 0.
float coneTurnObserver(float observerRad, float stepDeg);

}  // namespace sundial
