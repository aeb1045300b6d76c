/*
 * Numeric routines shared by the surface programs, each a free function over plain values.
 * WrapAngle and Atan2 bring angles into their ranges, and the record readers round stored elements
 * with fallbacks for damaged values. fillShadowTable hands each cell's sun position to a program's
 * CellRule and writes either the three returned components or the NoPointMark. cylinderShadowPoint
 * solves the ray–cylinder crossing that those rules use.
 */
#include "surface_math.h"

#include <cmath>

namespace sundial {
namespace {

// Beyond this many turns single-precision subtraction no longer moves the
// angle reliably; such angles are first reduced in double precision.
constexpr float kTurnsByStep = 64 * TwoPiFull;

}  // namespace

float WrapAngle(float angleRad) {
    if (!std::isfinite(angleRad)) return std::nanf("");
    float a = angleRad;
    // For very large angles the loops below would take many steps or stop moving the value in
    // float, so one fmod in double precision comes first.
    if (std::fabs(a) > kTurnsByStep) a = static_cast<float>(std::fmod(static_cast<double>(a), TwoPiFull));
    while (a > TwoPiFull) a -= TwoPiFull;
    while (a < -TwoPiFull) a += TwoPiFull;
    // After the loops a lies within ±2π; one more turn brings it into ±π, and exactly ±WrapPi is
    // left as it is.
    if (a > surface::WrapPi) a -= TwoPiFull;
    if (a < -surface::WrapPi) a += TwoPiFull;
    return a;
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return std::nanf("");
    if (x == 0) return y == 0 ? 0.0f : sgn(y) * PiFull / 2;
    // (1 - sgn(x)) is 0 for x > 0 and 2 for x < 0, adding π in the left half-plane. For example,
    // (y 1, x -1) gives -π/4 + π = 3π/4.
    return std::atan(y / x) + (1 - sgn(x)) * PiFull / 2;
}

Surface surfaceFromRecord(float element36) {
    return std::isfinite(element36) && std::lround(element36) == -1 ? Surface::Inner : Surface::Outer;
}

void MarkNoPoint(const NoPointMark& mark, ShadowTable& table, int slot, int hour) {
    // Only components flagged as written change; mark index c goes to table component c + 1.
    for (int c = 0; c < 3; ++c)
        if (mark.written[c]) table(slot, hour, c + 1) = mark.value[c];
}

bool isCoordinate(float value) { return std::isfinite(value) && std::fabs(value) < kNoPoint; }

double dateAngle(float dayNumber) {
    if (!std::isfinite(dayNumber)) return std::nan("");
    double D = dayNumber;
    // Whole years at once first, so that a far day number costs no loop.
    if (D > 365) D -= 365 * std::floor((D - 365) / 365);
    while (D > 365) D -= 365;
    if (D < 0) D += 365 * std::floor(-D / 365);
    while (D < 0) D += 365;
    return (D - 1) * 2 * PiDouble / 365 - PiDouble;
}

Vec3d shadowRay(double azimuthRad, double altitudeRad) {
    return {std::cos(azimuthRad) * std::cos(altitudeRad), -std::cos(altitudeRad) * std::sin(azimuthRad),
            -std::sin(altitudeRad)};
}

std::optional<Vec3d> cylinderShadowPoint(Vec3d g, Vec3d u, double radiusCm, Surface s) {
    const double k = 1 - u.z * u.z;
    // k is the squared horizontal part of u; when it is zero the ray is vertical and never meets
    // the side of the cylinder.
    if (k <= 0) return std::nullopt;
    const double b = (u.x * g.x + u.y * g.y) / k;
    // Requiring the horizontal distance of g + t u to equal R gives t² + 2bt + c = 0, with both
    // coefficients divided by k.
    const double c = (g.x * g.x + g.y * g.y - radiusCm * radiusCm) / k;
    // G outside: the ray runs away from the cylinder or passes beside it.
    if (c > 0 && (b > 0 || b * b < c)) return std::nullopt;
    // The outer surface (s = 1) takes the smaller root, the first crossing, and the inner surface
    // takes the larger. When c ≤ 0, G is on or inside the cylinder and b² - c cannot go negative.
    const double t = -b - surfaceSign(s) * std::sqrt(b * b - c);
    return Vec3d{g.x + t * u.x, g.y + t * u.y, g.z + t * u.z};
}

bool sunAtZenith(double altitudeRad) { return std::fabs(altitudeRad) >= PiDouble / 2; }

float answerRadians(float degrees) { return static_cast<float>(degrees / DegPerRadDouble); }

bool cylinderDistanceAccepted(Surface s, float radiusCm, float distanceCm) {
    return distanceCm >= -radiusCm && distanceCm <= 10000 && distanceCm > surfaceSign(s) * radiusCm;
}

void fillShadowTable(const SunDataRecord& sun, const SunTable& table, const NoPointMark& mark, ShadowTable& shadow,
                     const CellRule& cellOf, const CellProgress& progress) {
    forEachCell(sun, shadow, progress, [&](int slot, int hour) {
        const double az = table(slot, hour, SunAzimuth), alt = table(slot, hour, SunAltitude);
        // cellOf is called only for a sun above the horizon; every other cell gets the mark
        // without calling it.
        const std::optional<SurfaceCell> cell = alt > 0 ? cellOf(slot, hour, az, alt) : std::nullopt;
        if (!cell) {
            MarkNoPoint(mark, shadow, slot, hour);
            return;
        }
        shadow(slot, hour, 1) = cell->c1;
        shadow(slot, hour, 2) = cell->c2;
        shadow(slot, hour, 3) = cell->c3;
    });
}

bool acrossSeam(float a, float b, float radiusCm) { return sgn(a) * sgn(b) < 0 && std::fabs(a - b) >= radiusCm; }

std::optional<SurfacePoint> finitePoint(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!std::isfinite(fx) || !std::isfinite(fy)) return std::nullopt;
    return SurfacePoint{fx, fy};
}

SurfaceView viewFromRecord(float element16) {
    return std::isfinite(element16) && std::lround(element16) == 1 ? SurfaceView::Visible : SurfaceView::Whole;
}

int recordChoice(float element, int lo, int hi) {
    // Values that are not finite or are beyond 1000 in size are turned away before lround, so its
    // result always fits a long.
    if (!std::isfinite(element) || std::fabs(element) > 1000) return lo;
    const long v = std::lround(element);
    return v < lo || v > hi ? lo : static_cast<int>(v);
}

}  // namespace sundial
