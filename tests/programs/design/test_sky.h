// Sun positions and dial-plane axes worked out in the tests themselves, in
// double precision and independently of the programs' sun model and plane
// frame: the sun from its hour angle and declination, the plane's axes from
// the plane's normal by cross products.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tables.h"

namespace sundial::testsky {

constexpr double kPi = 3.14159265358979323846;
inline double toRad(double deg) { return deg * kPi / 180; }

using V3 = std::array<double, 3>;
inline double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline V3 cross(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double norm(const V3& a) { return std::sqrt(dot(a, a)); }
inline V3 scaled(const V3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
inline V3 plus(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline V3 minus(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// A sun table over chosen declinations (one per day slot, the last three
// standing for the equinox and solstice slots) and hour angles (one per
// hour row), at a latitude; the day numbers are 30, 60, ...
struct Sky {
    double latitude = 0;              // radians
    SunDataRecord data{};
    SunTable table;
    std::vector<double> declinations; // radians, index = slot (0 unused)
    std::vector<double> hourAngles;   // radians, index = hour row - 1

    // The unit vector toward the sun in Oxyz (x North, y West, z Zenith).
    V3 toSun(int slot, int hour) const {
        const double d = declinations[slot], H = hourAngles[hour - 1], p = latitude;
        return {std::cos(p) * std::sin(d) - std::sin(p) * std::cos(d) * std::cos(H), std::cos(d) * std::sin(H),
                std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(H)};
    }
    int slots() const { return static_cast<int>(declinations.size()) - 1; }
    int hours() const { return static_cast<int>(hourAngles.size()); }
    explicit Sky(int maxDays) : table(maxDays) {}
};

inline Sky makeSky(double latDeg, const std::vector<double>& declDeg, const std::vector<double>& hourDeg,
                   int maxDays = 75) {
    Sky s(maxDays);
    s.latitude = toRad(latDeg);
    s.data[SD_Latitude] = static_cast<float>(s.latitude);
    s.data[SD_DayCount] = static_cast<float>(declDeg.size() - 3);
    s.data[SD_HourCount] = static_cast<float>(hourDeg.size());
    s.declinations.push_back(0);
    for (double d : declDeg) s.declinations.push_back(toRad(d));
    for (double h : hourDeg) s.hourAngles.push_back(toRad(h));
    for (int i = 1; i <= s.slots(); ++i) {
        s.table(i, kDayRow, 1) = static_cast<float>(30 * i);
        s.table(i, kSunRow, SunDeclination) = static_cast<float>(s.declinations[i]);
        for (int h = 1; h <= s.hours(); ++h) {
            const V3 d = s.toSun(i, h);
            // Azimuth from the South, West positive.
            s.table(i, h, SunAzimuth) = static_cast<float>(std::atan2(d[1], -d[0]));
            s.table(i, h, SunAltitude) = static_cast<float>(std::asin(d[2]));
            s.table(i, h, SunClockHour) = static_cast<float>(12 + hourDeg[h - 1] / 15);
        }
    }
    return s;
}

// The axes of the dial-plane system expressed in Oxyz: e3 the normal out of
// the face, e1 horizontal and leftward for an observer facing the face
// (n x zenith), e2 = e3 x e1 down the slope.  The horizontal plane's system
// is Oxyz itself.
struct Basis {
    V3 e1, e2, e3;
    V3 toHoriz(const V3& p) const {
        return plus(plus(scaled(e1, p[0]), scaled(e2, p[1])), scaled(e3, p[2]));
    }
    V3 toPlane(const V3& p) const { return {dot(p, e1), dot(p, e2), dot(p, e3)}; }
};
inline Basis planeBasis(double betaDeg, double alfaDeg) {
    if (betaDeg == 0) return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double b = toRad(betaDeg), a = toRad(alfaDeg);
    const V3 n{-std::sin(b) * std::cos(a), std::sin(a) * std::sin(b), std::cos(b)};
    const V3 e1 = scaled(cross(n, {0, 0, 1}), 1 / norm(cross(n, {0, 0, 1})));
    return {e1, cross(n, e1), n};
}

// A point X of the plane lies on the shadow of a straight line when the
// line meets the ray from X toward the sun: the casting point, found here as
// the point of the line closest to that ray.
struct Casting {
    double gap;     // distance between the line and the ray from X toward the sun
    double height;  // of the casting point above the plane
    double toward;  // how far from X toward the sun the casting point lies
};
inline Casting casting(const V3& p1, const V3& p2, const V3& X, const V3& toSun, const V3& normal) {
    const V3 g = scaled(minus(p2, p1), 1 / norm(minus(p2, p1)));
    const V3 w = minus(p1, X);
    const double b = dot(g, toSun), d = dot(g, w), e = dot(toSun, w);
    const double den = 1 - b * b;
    const double s = (b * e - d) / den;  // along the line
    const double t = (e - b * d) / den;  // along the ray toward the sun
    const V3 onLine = plus(p1, scaled(g, s)), onRay = plus(X, scaled(toSun, t));
    return {norm(minus(onLine, onRay)), dot(onLine, normal), t};
}

// Whether a shadow-table cell holds the no-point mark (components 1, 2).
inline bool noPoint(const ShadowTable& t, int slot, int hour) {
    return t(slot, hour, 1) == kNoPoint && t(slot, hour, 2) == kNoPoint;
}
inline std::string cell(int slot, int hour) { return "slot " + std::to_string(slot) + " hour " + std::to_string(hour); }

// The largest error of a family of checks, printed once at the end of a test.
struct MaxError {
    std::string what;
    double value = 0;
    explicit MaxError(std::string w) : what(std::move(w)) {}
    double note(double err) {
        value = std::max(value, std::fabs(err));
        return err;
    }
    ~MaxError() { std::printf("[ largest error ] %s: %.3g\n", what.c_str(), value); }
};

}  // namespace sundial::testsky
