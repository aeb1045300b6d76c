// Sun positions for the surface-program tests, worked out from the
// spherical-astronomy textbook formulas, apart from the program's sun model:
//   sin(alt) = sin(lat) sin(decl) + cos(lat) cos(decl) cos(H)
//   tan(az)  = cos(decl) sin(H) / (sin(lat) cos(decl) cos(H) - cos(lat) sin(decl))
// with the azimuth from the South, West positive, and H the hour angle.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "surface_math.h"
#include "tables.h"

namespace sundial::testsky {

inline constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) { return deg * kPi / 180; }
inline double deg(double r) { return r * 180 / kPi; }

struct AzAlt {
    double az = 0, alt = 0;  // radians
};
inline AzAlt sunAt(double latRad, double declRad, double hourAngleRad) {
    const double sl = std::sin(latRad), cl = std::cos(latRad), sd = std::sin(declRad), cd = std::cos(declRad);
    const double alt = std::asin(sl * sd + cl * cd * std::cos(hourAngleRad));
    const double az = std::atan2(cd * std::sin(hourAngleRad), sl * cd * std::cos(hourAngleRad) - cl * sd);
    return {az, alt};
}

// The textbook declination of day n (Cooper): 23.45 sin(360 (284 + n) / 365).
inline double cooperDeclination(double dayNumber) { return rad(23.45) * std::sin(2 * kPi * (284 + dayNumber) / 365); }

struct Sky {
    SunDataRecord data{};
    SunTable table;
    double latitude = 0;               // radians
    std::vector<double> declinations;  // radians, index = day slot (0 unused)
    std::vector<double> hourAngles;    // radians, index = hour row (0 unused)
    int slots() const { return static_cast<int>(declinations.size()) - 1; }
    int hours() const { return static_cast<int>(hourAngles.size()) - 1; }
};

// One day slot per declination (the last three stand for the equinox and
// the solstices, as in the program) and one hour row per hour angle; the
// day numbers are given per slot (or 1, 2, 3, ...).
inline Sky sky(double latDeg, const std::vector<double>& declDeg, const std::vector<double>& hourDeg,
               std::vector<float> dayNumbers = {}) {
    Sky s;
    s.latitude = rad(latDeg);
    s.data[SD_Latitude] = static_cast<float>(s.latitude);
    s.data[SD_DayCount] = static_cast<float>(declDeg.size()) - 3;
    s.data[SD_HourCount] = static_cast<float>(hourDeg.size());
    s.declinations.push_back(0);
    s.hourAngles.push_back(0);
    for (double d : declDeg) s.declinations.push_back(rad(d));
    for (double h : hourDeg) s.hourAngles.push_back(rad(h));
    for (int i = 1; i <= s.slots(); ++i) {
        s.table(i, kDayRow, 1) = dayNumbers.empty() ? static_cast<float>(i) : dayNumbers[i - 1];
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
inline const std::vector<double> kLatitudes = {-33.9, 0, 23.0, 45.0, 52.5, 66.0};
inline const std::vector<double> kDeclinations = {-23.44, -15, -5, 0, 8, 16, 23.44, 0, 23.44, -23.44};
inline const std::vector<double> kHourAngles = {-150, -105, -75, -52.5, -30, -15, -5, 0, 5, 15, 30, 52.5, 75, 105, 150};

// The horizontal system's unit vector toward the sun (x North, y West).
inline Vec3d towardSun(const AzAlt& sun) {
    return {-std::cos(sun.az) * std::cos(sun.alt), std::sin(sun.az) * std::cos(sun.alt), std::sin(sun.alt)};
}

// Checks that a shadow point P lies on the ray from G away from the sun,
// ahead of G, on a face that the ray reaches: one whose outward normal
// faces the arriving ray on an outer surface (s = 1) and turns from it on
// an inner one (s = -1).  Returns P's distance from the ray's line,
// relative to |P - G| (taken as at least 1).
inline double expectOnRayFromG(const Vec3d& P, const Vec3d& G, const AzAlt& sun, const Vec3d& outwardNormal, int s,
                               double tolerance) {
    const Vec3d t = towardSun(sun), w{P.x - G.x, P.y - G.y, P.z - G.z};
    const double len = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
    const Vec3d c{w.y * t.z - w.z * t.y, w.z * t.x - w.x * t.z, w.x * t.y - w.y * t.x};
    const double off = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / std::max(1.0, len);
    EXPECT_LT(off, tolerance) << "on the sun's ray through G";
    EXPECT_LE(w.x * t.x + w.y * t.y + w.z * t.z, 1e-5 * std::max(1.0, len)) << "ahead of G, away from the sun";
    const Vec3d& n = outwardNormal;
    const double nn = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len > 1e-2 && nn > 0) {
        EXPECT_LT(s * -(t.x * n.x + t.y * n.y + t.z * n.z) / nn, 1e-6) << "the face the ray reaches";
    }
    return off;
}

// Prints a measured largest error, for the record of a run.
inline void reportLargest(const char* what, double value) { std::printf("[ largest  ] %s: %.3g\n", what, value); }
}  // namespace sundial::testsky
