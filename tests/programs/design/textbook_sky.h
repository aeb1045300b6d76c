// Sun positions and dial-plane axes for the tests, worked out from the
// spherical-astronomy textbook formulas in double precision, apart from the
// programs' sun model and plane frame.  The one formula is the unit vector
// toward the sun in Oxyz (x North, y West, z Zenith) from the latitude phi,
// the declination delta and the hour angle H:
//   (cos phi sin delta - sin phi cos delta cos H,  cos delta sin H,
//    sin phi sin delta + cos phi cos delta cos H)
// whence sin(alt) = z and tan(az) = y / -x, the azimuth from the South, West
// positive.  The dial-plane axes come from the plane's normal by cross
// products.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tables.h"

namespace sundial::testsky {

inline constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) { return deg * kPi / 180; }
inline double deg(double r) { return r * 180 / kPi; }

using V3 = std::array<double, 3>;
inline double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline V3 cross(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double norm(const V3& a) { return std::sqrt(dot(a, a)); }
inline V3 scaled(const V3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
inline V3 plus(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline V3 minus(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The unit vector toward the sun in Oxyz.
inline V3 sunVector(double latRad, double declRad, double hourAngleRad) {
    const double sp = std::sin(latRad), cp = std::cos(latRad), sd = std::sin(declRad), cd = std::cos(declRad);
    return {cp * sd - sp * cd * std::cos(hourAngleRad), cd * std::sin(hourAngleRad),
            sp * sd + cp * cd * std::cos(hourAngleRad)};
}

struct AzAlt {
    double az = 0, alt = 0;  // radians
};
inline AzAlt sunAt(double latRad, double declRad, double hourAngleRad) {
    const V3 d = sunVector(latRad, declRad, hourAngleRad);
    return {std::atan2(d[1], -d[0]), std::asin(d[2])};
}

// The textbook declination of day n (Cooper): 23.45 sin(360 (284 + n) / 365).
inline double cooperDeclination(double dayNumber) { return rad(23.45) * std::sin(2 * kPi * (284 + dayNumber) / 365); }

// A sun table over chosen declinations (one per day slot, the last three
// standing for the equinox and the solstices, as in the programs) and hour
// angles (one per hour row), at a latitude.
struct Sky {
    SunDataRecord data{};
    SunTable table;
    double latitude = 0;               // radians
    std::vector<double> declinations;  // radians, index = day slot (0 unused)
    std::vector<double> hourAngles;    // radians, index = hour row (0 unused)
    int slots() const { return static_cast<int>(declinations.size()) - 1; }
    int hours() const { return static_cast<int>(hourAngles.size()) - 1; }
    // The unit vector toward the sun in Oxyz.
    V3 toSun(int slot, int hour) const { return sunVector(latitude, declinations[slot], hourAngles[hour]); }
    explicit Sky(int maxDays = 75) : table(maxDays) {}
};

// The day numbers are given per slot (or 30, 60, 90, ...).
inline Sky sky(double latDeg, const std::vector<double>& declDeg, const std::vector<double>& hourDeg,
               std::vector<float> dayNumbers = {}, int maxDays = 75) {
    Sky s(maxDays);
    s.latitude = rad(latDeg);
    s.data[SD_Latitude] = static_cast<float>(s.latitude);
    s.data[SD_DayCount] = static_cast<float>(declDeg.size()) - 3;
    s.data[SD_HourCount] = static_cast<float>(hourDeg.size());
    s.declinations.push_back(0);
    s.hourAngles.push_back(0);
    for (double d : declDeg) s.declinations.push_back(rad(d));
    for (double h : hourDeg) s.hourAngles.push_back(rad(h));
    for (int i = 1; i <= s.slots(); ++i) {
        s.table(i, kDayRow, 1) = dayNumbers.empty() ? static_cast<float>(30 * i) : dayNumbers[i - 1];
        s.table(i, kSunRow, SunDeclination) = static_cast<float>(s.declinations[i]);
        for (int h = 1; h <= s.hours(); ++h) {
            const AzAlt p = sunAt(s.latitude, s.declinations[i], s.hourAngles[h]);
            s.table(i, h, SunAzimuth) = static_cast<float>(p.az);
            s.table(i, h, SunAltitude) = static_cast<float>(p.alt);
            s.table(i, h, SunClockHour) = static_cast<float>(12 + hourDeg[h - 1] / 15);
        }
    }
    return s;
}

// One sun per day slot at hour row 1: (azimuth, altitude) in degrees.
inline Sky fixedSuns(double latDeg, const std::vector<std::pair<double, double>>& azAltDeg) {
    Sky s;
    s.latitude = rad(latDeg);
    s.data[SD_Latitude] = static_cast<float>(s.latitude);
    s.data[SD_DayCount] = static_cast<float>(azAltDeg.size()) - 3;
    s.data[SD_HourCount] = 1;
    s.declinations.assign(azAltDeg.size() + 1, 0);
    s.hourAngles.assign(2, 0);
    for (size_t i = 0; i < azAltDeg.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        s.table(slot, kDayRow, 1) = static_cast<float>(slot);
        s.table(slot, 1, SunAzimuth) = static_cast<float>(rad(azAltDeg[i].first));
        s.table(slot, 1, SunAltitude) = static_cast<float>(rad(azAltDeg[i].second));
    }
    return s;
}

// The latitudes, declinations and hour angles the checks run over.
inline const std::vector<double> kSampleLatitudes = {-33.9, 0, 23.0, 45.0, 52.5, 66.0};
inline const std::vector<double> kSampleDeclinations = {-23.44, -15, -5, 0, 8, 16, 23.44, 0, 23.44, -23.44};
inline const std::vector<double> kSampleHourAngles = {-150, -105, -75, -52.5, -30, -15, -5, 0,
                                                      5,    15,   30,  52.5,  75,  105, 150};

// The horizontal system's unit vector toward the sun (x North, y West).
inline V3 towardSun(const AzAlt& sun) {
    return {-std::cos(sun.az) * std::cos(sun.alt), std::sin(sun.az) * std::cos(sun.alt), std::sin(sun.alt)};
}

// Checks that a shadow point P lies on the ray from G away from the sun,
// ahead of G, on a face that the ray reaches: one whose outward normal
// faces the arriving ray on an outer surface (s = 1) and turns from it on
// an inner one (s = -1).  Returns P's distance from the ray's line,
// relative to |P - G| (taken as at least 1).
// (Vec is any point type with x, y and z.)
template <class Vec>
double expectOnRayFromG(const Vec& P, const Vec& G, const AzAlt& sun, const Vec& outwardNormal, int s,
                        double tolerance) {
    const V3 tv = towardSun(sun);
    const Vec t{tv[0], tv[1], tv[2]}, w{P.x - G.x, P.y - G.y, P.z - G.z};
    const double len = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
    const Vec c{w.y * t.z - w.z * t.y, w.z * t.x - w.x * t.z, w.x * t.y - w.y * t.x};
    const double off = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / std::max(1.0, len);
    EXPECT_LT(off, tolerance) << "on the sun's ray through G";
    EXPECT_LE(w.x * t.x + w.y * t.y + w.z * t.z, 1e-5 * std::max(1.0, len)) << "ahead of G, away from the sun";
    const Vec& n = outwardNormal;
    const double nn = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len > 1e-2 && nn > 0) {
        EXPECT_LT(s * -(t.x * n.x + t.y * n.y + t.z * n.z) / nn, 1e-6) << "the face the ray reaches";
    }
    return off;
}

// Prints a measured largest error, for the record of a run.
inline void reportLargest(const char* what, double value) { std::printf("[ largest  ] %s: %.3g\n", what, value); }

// The axes of the dial-plane system expressed in Oxyz: e3 the normal out of
// the face, e1 horizontal and leftward for an observer facing the face
// (n x zenith), e2 = e3 x e1 down the slope.  The horizontal plane's system
// is Oxyz itself.
struct Basis {
    V3 e1, e2, e3;
    V3 toHoriz(const V3& p) const { return plus(plus(scaled(e1, p[0]), scaled(e2, p[1])), scaled(e3, p[2])); }
    V3 toPlane(const V3& p) const { return {dot(p, e1), dot(p, e2), dot(p, e3)}; }
};
inline Basis planeBasis(double betaDeg, double alfaDeg) {
    if (betaDeg == 0) return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double b = rad(betaDeg), a = rad(alfaDeg);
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
