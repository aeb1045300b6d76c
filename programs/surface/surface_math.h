// What the three surface programs (vertical cylinder, horizontal cylinder,
// cone) share in their geometry: the angle routines, the surface sign, the
// mark of a shadow-table cell without a point, the date angle of the
// shepherd's and ring dials and the filling of the shadow table's cells.
// Pure functions over plain data.
#pragma once
#include <array>
#include <functional>
#include <optional>

#include "cell_loop.h"
#include "numbers.h"
#include "tables.h"

namespace sundial {
namespace surface {
// WrapAngle's half turn.
inline constexpr float WrapPi = TwoPiFull / 2;
// The drawings' visibility bound: a right angle enlarged by one part in ten
// million.
inline constexpr float VisibleLimit = PiSingle * 1.0000001f / 2;
}  // namespace surface

// An angle (radians) brought into [-pi, pi] by whole turns of 6.28318548
// (single precision); pi and -pi stay as they are.  An angle that is not
// finite has no place on the circle: the result is not-a-number.
float WrapAngle(float angleRad);

// The angle (radians) of the point (x, y): atan(y / x), plus pi when x < 0,
// so it lies between -pi/2 and 3pi/2; on the y axis +-pi/2, at the origin 0.
// Callers that need -pi..pi pass the result through WrapAngle.
float Atan2(float y, float x);

// The surface that receives the shadow; its value is the surface sign s.
enum class Surface : int { Outer = 1, Inner = -1 };
// The shepherd's sundial exists only on the outer surface.
inline constexpr bool shepherdAllowed(Surface s) { return s == Surface::Outer; }
// SundialRecord element holding the surface sign.
inline constexpr int SR_Surface = 36;
inline constexpr int surfaceSign(Surface s) { return static_cast<int>(s); }
inline constexpr Surface otherSurface(Surface s) { return s == Surface::Outer ? Surface::Inner : Surface::Outer; }
// The surface of a record's element 36, rounded; anything but -1 (a record
// from a damaged file included) is the outer surface.
Surface surfaceFromRecord(float element36);

// The three components of a shadow-table cell.
struct SurfaceCell {
    float c1 = 0, c2 = 0, c3 = 0;
    bool operator==(const SurfaceCell&) const = default;
};

// What a cell without a shadow point holds: the cylinders write 1e9 into
// components 1 and 2 and leave 3 as it is; the cone writes 0, 1e9, 1e9.
struct NoPointMark {
    std::array<float, 3> value;
    std::array<bool, 3> written;
};
inline constexpr NoPointMark CylinderNoPoint = {{kNoPoint, kNoPoint, 0.0f}, {true, true, false}};
inline constexpr NoPointMark ConeNoPoint = {{0.0f, kNoPoint, kNoPoint}, {true, true, true}};

// Marks the cell (slot, hour) as having no shadow point.
void MarkNoPoint(const NoPointMark& mark, ShadowTable& table, int slot, int hour);
// Whether a cell value is a coordinate: finite and not the mark 1e9 (nor
// beyond it).
bool isCoordinate(float value);

// The date angle of a day (radians): (D - 1) 2 pi / 365 - pi, D the day
// number brought into 0..365 by whole years; day 183.5 gives 0, day 1 -pi.
// A day number that is not finite gives not-a-number.
double dateAngle(float dayNumber);

struct Vec3d {
    double x = 0, y = 0, z = 0;
};
// Direction of the shadow ray, away from the sun, in Oxyz (x North, y West,
// z Zenith), for the sun's azimuth (radians from the South, West positive)
// and altitude (radians).
Vec3d shadowRay(double azimuthRad, double altitudeRad);

// The sun at the zenith: an altitude of a right angle (pi 3.1415926) or,
// as the single-precision table stores a zenith sun, a hair beyond it
// (where the tangent turns huge and negative).
bool sunAtZenith(double altitudeRad);

// Where the ray from g along u (a unit direction, away from the sun) meets
// a cylinder of radius radiusCm whose axis is the z axis of g's and u's
// frame: on the outer surface the first crossing, on the inner surface the
// crossing ahead of g.  None when the ray runs along the axis, misses the
// cylinder or, from outside, runs away from it.  Both cylinders use it (the
// horizontal one in its frame across the axis), and the hat's brim shadow
// with a brim point for g.
std::optional<Vec3d> cylinderShadowPoint(Vec3d g, Vec3d u, double radiusCm, Surface s);

// An angle answered in degrees, in radians as the programs keep it.
float answerRadians(float degrees);

// A cylinder's G distance (cm) from the axis: within -R..10000 and beyond
// the surface seen from G, d > s R (outer d > R, inner d > -R).
bool cylinderDistanceAccepted(Surface s, float radiusCm, float distanceCm);

// Fills the cells of a calculation (forEachCell): a cell whose sun is not
// above the horizon gets the mark; every other gets what cellOf(slot, hour,
// azimuth, altitude) returns, or the mark when it returns no cell.
// progress(slot, hour) is called before each cell.
using CellRule = std::function<std::optional<SurfaceCell>(int slot, int hour, double azimuthRad, double altitudeRad)>;
void fillShadowTable(const SunDataRecord& sun, const SunTable& table, const NoPointMark& mark, ShadowTable& shadow,
                     const CellRule& cellOf, const CellProgress& progress = {});

// Two successive points of a developed line lie on either side of the
// seam when their coordinates across the seam differ in sign and by R or
// more: they are not joined.
bool acrossSeam(float a, float b, float radiusCm);

// A point of a listing or a drawing, in the coordinates the program states.
struct SurfacePoint {
    float x = 0, y = 0;
    bool operator==(const SurfacePoint&) const = default;
};
// The point when both coordinates are finite, otherwise none.
std::optional<SurfacePoint> finitePoint(double x, double y);

// Whether a drawing shows the whole developed surface or the part that an
// observer sees (SundialRecord element 16: 0 whole, 1 visible part).
enum class SurfaceView : int { Whole = 0, Visible = 1 };
SurfaceView viewFromRecord(float element16);

// A record element that holds a small whole number (rod or dial type, case
// code), rounded; a value outside lo..hi (a damaged file) gives lo.
int recordChoice(float element, int lo, int hi);

}  // namespace sundial
