// The cone with a vertical axis: the cone of the dialogue's answers (vertex
// up or down, whole or truncated), the place of the point G, and the shadow
// of G on the outer or inner surface for a fixed rod, a movable rod with a
// hat and the shepherd's sundial.
//
// Cone frame: origin on the axis in the plane heights are counted from,
// x North, y West, z up.  Lengths in the user's unit (cm in the listings).
// Everything is stored in single precision; the sun's azimuth and altitude
// and the ray's crossing with the cone are worked in double precision.
#pragma once
#include <optional>

#include "cell_loop.h"
#include "surface_math.h"
#include "tables.h"

namespace sundial {

enum class ConeRod : int { Fixed = 0, Movable = 1, Shepherd = 2 };
bool coneRodAllowed(Surface s, ConeRod rod);

// The first question: the kind of cone.
enum class ConeKind : int { VertexUp = 0, VertexDown = 1, Truncated = 2 };
// The second question (whole cone): which two measures are given.
enum class ConeGiven : int { HeightRadius = 0, RadiusWidth = 1, HeightWidth = 2 };

// The answers of the cone dialogue, kept between calculations.
struct ConeAnswers {
    Surface surface = Surface::Outer;
    ConeRod rod = ConeRod::Fixed;
    ConeKind kind = ConeKind::VertexUp;
    ConeGiven given = ConeGiven::HeightRadius;
    float height = 200;       // whole cone: base plane to vertex
    float baseRadius = 50;    // whole cone
    float width = 45;         // degrees: the full opening angle at the vertex, 1..89
    float truncHeight = 100;  // truncated cone
    float lowerRadius = 100;
    float upperRadius = 50;
    float gHeight = 100;   // G above the base plane
    float gDistance = 60;  // G from the axis
    float gAngle = 0;      // degrees: G's vertical plane from the meridian, East positive

    // In a dial file, in this order (the surface and the rod are the record's).
    template <class Visit>
    void savedFields(Visit&& v) {
        v(kind), v(given), v(height), v(baseRadius), v(width), v(truncHeight), v(lowerRadius), v(upperRadius);
        v(gHeight), v(gDistance), v(gAngle);
    }

    bool operator==(const ConeAnswers&) const = default;
};

// The cone of the answers.  Case code: 0 vertex up, 1 vertex down,
// 2 truncated with the lower base the larger, 3 truncated with the upper
// base the larger.  R is the larger base radius and H the height of the
// full cone over it; the surface is x^2 + y^2 = k2 (z - zv)^2 between the
// heights zLow and zTop (the rims; for a whole cone one of them the vertex).
struct ConeFrame {
    int caseCode = 0;
    bool vertexDown = false;
    bool truncated = false;
    float R = 50, H = 200;       // base radius and height of the full cone
    float h = 0;                 // truncated height (0 for a whole cone)
    float lower = 0, upper = 0;  // truncated base radii as used (upper 0.99 lower when equal)
    float width = 0;             // radians
    float k2 = 0;                // (R / H)^2
    float zv = 0;                // vertex height
    float zTop = 0;              // upper rim
    float zLow = 0;              // lower rim: the base plane, the vertex, or the cut (case 3)
};
// None when a height or a radius is 0: the dialogue starts again.  For a
// whole cone the missing measure follows from the two given; for a
// truncated cone with equal radii the upper one becomes 0.99 times the
// lower and H = 100 h.
std::optional<ConeFrame> coneFrame(const ConeAnswers& a);

// G placed on the cone: its height in the cone frame, the surface's radius
// at its height (-10 where the surface does not reach it) and the smallest
// distance the dialogue accepts.  The shepherd's sundial on a truncated cone
// has G at the truncated height.
struct ConePoint {
    float height = 0;  // as entered (or h)
    float zG = 0;      // in the cone frame
    float rG = -10;
    float dMin = 0;
};
ConePoint conePoint(const ConeFrame& f, const ConeAnswers& a);
// The distances of G the dialogue leaves: typed from the smallest up to
// 10000, or the smallest, which it offers, where that lies beyond.
bool coneDistanceAccepted(const ConePoint& g, float distance);

// SundialRecord elements of the cone (36 is SR_Surface).
enum ConeElement : int {
    CN_GHeight = 12,  // zG
    CN_Distance = 13,
    CN_GAngle = 14,         // radians (0 for the movable rod and the shepherd's sundial)
    CN_ObserverAngle = 15,  // radians
    CN_DrawingType = 16,    // 0 whole surface, 1 visible part
    CN_RodType = 17,        // ConeRod
    CN_Radius = 18,         // R
    CN_LowerRadius = 19,    // of the last truncated cone
    CN_UpperRadius = 20,    // of the last truncated cone, as used
    CN_Height = 21,         // H
    CN_TruncHeight = 22,    // h of the last truncated cone
    CN_Width = 23,          // radians
    CN_VertexDown = 24,     // 0 up, 1 down
    CN_Truncated = 25,      // 1 truncated
    CN_Case = 26,           // 24 + 2 x 25
    CN_K2 = 27,
    CN_VertexZ = 28,  // zv
    CN_TopZ = 29,     // ztop
};

enum class ConeStatus { Computed, Restart };

// The computed dial: record and shadow cells, committed together.  The
// record starts as the one in force.  Cells: fixed rod (angle around the
// axis in [-pi, pi], distance from the axis, height); movable rod (s x
// azimuth, signed distance r from the axis in the sun's vertical plane,
// height); shepherd's (the date angle, r, height).  The inner vertex-down
// hat stores r and the height with their signs reversed (the listing and
// the drawing reverse them back).  No point: 0, 1e9, 1e9.
struct ConeResult {
    ConeStatus status = ConeStatus::Computed;
    SundialRecord record{};
    ShadowTable shadow;
    explicit ConeResult(int maxDays) : shadow(maxDays) {}
};

ConeResult computeConeDial(const ConeAnswers& a, const SunDataRecord& sun, const SunTable& table,
                           const SundialRecord& inForce, const CellProgress& progress = {});

// Where the ray from g along u (away from the sun) first reaches the
// surface ahead of g, between the rims: on the outer surface where it
// enters the cone, on the inner where it leaves it.  None otherwise (a
// crossing behind g, on the cone's mirror beyond the vertex, or below the
// lower rim is no shadow point).  The hat's brim shadow uses it too.
std::optional<Vec3d> coneShadowPoint(const ConeFrame& f, Vec3d g, Vec3d u, Surface s);

// The fixed rod's cell of a shadow point: its angle around the axis turned
// by half a turn on the outer surface (in -pi..pi, reversed on the inner
// surface), its distance from the axis and its height; none for no point.
std::optional<SurfaceCell> coneCellOfPoint(const std::optional<Vec3d>& point, Surface s);

// The cone a dial's record holds (elements 18..29): what its hat's shadow
// is cast on.
ConeFrame coneFrameOfRecord(const SundialRecord& record);

// The cells of one sun position (azimuth and altitude in radians), or none.
std::optional<SurfaceCell> coneFixedRodCell(const ConeFrame& f, double azimuthRad, double altitudeRad, float zG,
                                            float distance, float gAngleRad, Surface s);
// The movable rod (first component s x azimuth) and the shepherd's sundial
// (first component the date angle): G in the sun's vertical plane through
// the axis at the distance d toward the sun and at the height zG; the
// shadow as coneShadowPoint finds it, given by its signed distance r from
// the axis along the sun's azimuth.  On the inner surface the point lies
// across the axis (r < 0); one that a steep sun puts on the near wall is
// given as that far point of the opposite azimuth.
std::optional<SurfaceCell> coneHatCell(const ConeFrame& f, ConeRod rod, double azimuthRad, double altitudeRad,
                                       double dateAngleRad, float zG, float distance, Surface s);

// The true height (or distance from the axis) that a stored hat value
// stands for: the value itself, with its sign reversed back for the inner
// surface of a vertex-down cone.
float coneHatTrueValue(bool vertexDown, Surface s, ConeRod rod, float stored);

}  // namespace sundial
