#include "sun_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "angles.h"
#include "day_list.h"
#include "textbook_sky.h"

namespace sundial {
namespace {

const SunModel kModel = makeSunModel();

double deg(double rad) { return rad * kModel.DegPerRad; }
float latitudeDegMin(float packed) { return AngleConv(packed, AngleMode::DegMinToRadians); }

// One day slot computed the way the values dialogue does it.
SunTable computeDay(float dayNumber, const SunPlace& place, const HourRange& hours) {
    SunTable t;
    t(1, kDayRow, 1) = dayNumber;
    SunPositionForDay(kModel, place, hours, t, 1);
    return t;
}

HourRange singleHour(float T) {
    HourRange h;
    h.first = T;
    h.interval = 1;
    h.count = 1;
    return h;
}

TEST(SunModelConstants, AsTheProgramsHoldThem) {
    EXPECT_EQ(kModel.Pi, 3.1415926);
    EXPECT_EQ(kModel.EquinoxDay, 79.7f - 0.5f);
    EXPECT_NEAR(kModel.EquinoxDay, 79.1999969, 1e-7);
    EXPECT_EQ(kModel.TwoPi, 2 * 3.1415926);
    // Series loaded with Pi = 3.1415926: the first declination amplitude is
    // 23.2646265 degrees, the equation of time's first 7.363319 minutes.
    EXPECT_EQ(kModel.declination.amplitude[0], static_cast<float>(23.2646265f * 3.1415926 / 180.0));
    EXPECT_EQ(kModel.equationOfTime.amplitude[0], static_cast<float>(7.363319f * 3.1415926 / 720.0));
    EXPECT_EQ(kModel.raCorrection.constant, static_cast<float>(-1.8619646 * 3.1415926 / 180.0));
    EXPECT_EQ(kModel.declination.amplitude[5], 0.0f);
}

struct DeclinationCase {
    float day;
    double degrees;  // to 4 decimals
};

TEST(sunSeriesForDay, DeclinationAtTheSolstices) {
    const DeclinationCase cases[] = {
        {172.0f, 23.4388},
        {355.5f, -23.4412},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        SunTable t = computeDay(c.day, SunPlace{}, HourRange{});
        EXPECT_NEAR(deg(t(1, kSunRow, SunDeclination)), c.degrees, 0.6e-4);
    }
}

TEST(sunSeriesForDay, RoundedToSingleWhenStored) {
    const float days[] = {1.0f, 79.2f, 172.0f, 307.0f, 355.5f, 396.0f};
    for (float D : days) {
        SCOPED_TRACE(D);
        const DaySun s = sunSeriesForDay(kModel, D);
        SunTable t = computeDay(D, SunPlace{}, HourRange{});
        EXPECT_EQ(t(1, kSunRow, SunRightAscension), static_cast<float>(s.rightAscension));
        EXPECT_EQ(t(1, kSunRow, SunDeclination), static_cast<float>(s.declination));
        EXPECT_EQ(t(1, kSunRow, SunEquationOfTime), static_cast<float>(s.equationOfTime));
    }
}

// Physical sanity of the series over the year: the declination near 0 at the
// equinoxes, the equation of time (mean minus apparent time, as the hour
// angle subtracts it) at its known extremes in early November (sun fast,
// negative) and mid February (sun slow, positive), and the right ascension
// growing through the year.
struct SeasonCase {
    float day;
    double declinationLo, declinationHi;  // degrees
    double eotLoMinutes, eotHiMinutes;
};

TEST(sunSeriesForDay, SeasonsOfTheYear) {
    const SeasonCase cases[] = {
        {79.2f, -0.5, 0.5, 6, 9},            // March equinox: sun slow
        {266.0f, -0.6, 0.6, -9, -6},         // September equinox: sun fast
        {307.0f, -15.5, -14.0, -16.5, -16},  // 3 November: sun fastest
        {42.0f, -15.0, -13.5, 14, 14.5},     // 11 February: sun slowest
        {172.0f, 23.3, 23.5, 1, 2},          // June solstice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const DaySun s = sunSeriesForDay(kModel, c.day);
        EXPECT_GE(deg(s.declination), c.declinationLo);
        EXPECT_LE(deg(s.declination), c.declinationHi);
        const double minutes = s.equationOfTime * 720.0 / kModel.Pi;
        EXPECT_GE(minutes, c.eotLoMinutes);
        EXPECT_LE(minutes, c.eotHiMinutes);
    }
    double last = -1e9;
    for (int D = 80; D <= 440; D += 10) {
        const double ra = sunSeriesForDay(kModel, static_cast<float>(D)).rightAscension;
        EXPECT_GT(ra, last) << D;
        last = ra;
    }
}

TEST(sunSeriesForDay, NextYearRepeatsWithoutReduction) {
    // Day 396 is 31 January of the next year: the cosine terms repeat after
    // 365.2422 days, so it is close to day 31 but not equal.
    const DaySun a = sunSeriesForDay(kModel, 31.0f), b = sunSeriesForDay(kModel, 396.0f);
    EXPECT_NEAR(deg(a.declination), deg(b.declination), 0.2);
    EXPECT_NE(static_cast<float>(a.declination), static_cast<float>(b.declination));
    // The right ascension keeps growing by one turn.
    EXPECT_NEAR(b.rightAscension - a.rightAscension, 2 * kModel.Pi, 0.05);
}

struct HourAngleCase {
    const char* what;
    float T;
    int timeZone;
    float longitudeDeg;
    float flag;
    double E;
    double expected;  // radians; exact when tolerance is 0
    double tolerance;
};

TEST(hourAngleFlat, MeridianAndSigns) {
    const double perHour = kModel.SiderealFactor * 15.0 / kModel.DegPerRad * static_cast<double>(0.99727f);
    const HourAngleCase cases[] = {
        {"noon at Greenwich", 12.0f, 0, 0, 0, 0, 0.0, 0},
        {"noon, equation of time ignored", 12.0f, 0, 0, 0, 0.01, 0.0, 0},
        {"15 W in zone +1: within the snap", 12.0f, 1, 15.0f, 0, 0, 0.0, 0},
        {"one hour later", 13.0f, 0, 0, 0, 0, perHour, 1e-12},
        {"one hour earlier", 11.0f, 0, 0, 0, 0, -perHour, 1e-12},
        {"zone +1 (West) is an hour later in sun time", 12.0f, 1, 0, 0, 0, perHour, 1e-12},
        {"15 E (longitude -15) is an hour later in sun time", 12.0f, 0, -15.0f, 0, 0, perHour, 1e-7},
        {"120 W in zone +8: on the meridian at clock noon", 12.0f, 8, 120.0f, 0, 0, 0.0, 0},
        {"120 W in zone +8: one hour later", 13.0f, 8, 120.0f, 0, 0, perHour, 1e-7},
        {"150 E in zone -10: on the meridian at clock noon", 12.0f, -10, -150.0f, 0, 0, 0.0, 0},
        {"120 W in zone +8, 8 minutes off the meridian", 12.0f, 8, 122.0f, 0, 0, -perHour * 2 / 15, 1e-6},
        {"equation of time subtracts E x 1.00273791", 12.0f, 0, 0, 1, 0.01,
         -0.01 * kModel.SiderealFactor * static_cast<double>(0.99727f), 1e-15},
        {"equation of time: any non-zero flag", 12.0f, 0, 0, 0.5f, 0.01,
         -0.01 * kModel.SiderealFactor * static_cast<double>(0.99727f), 1e-15},
        {"equation of time below the snap", 12.0f, 0, 0, 1, 0.0009, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float lon = static_cast<float>(c.longitudeDeg / kModel.DegPerRad);
        const double H = hourAngleFlat(kModel, c.T, c.timeZone, lon, c.flag, c.E);
        if (c.tolerance == 0)
            EXPECT_EQ(H, c.expected);
        else
            EXPECT_NEAR(H, c.expected, c.tolerance);
    }
}

TEST(hourAngleFlat, MeridianCrossingWithTheEquationOfTime) {
    // The clock hour that makes H - E x 1.00273791 vanish: the sun on the
    // meridian, azimuth exactly 0.
    const float lat = latitudeDegMin(45.0f);
    const float days[] = {42.0f, 120.0f, 200.0f, 307.0f};
    for (float D : days) {
        SCOPED_TRACE(D);
        const DaySun s = sunSeriesForDay(kModel, D);
        const float T = static_cast<float>(12.0 + s.equationOfTime * kModel.DegPerRad / 15.0);
        SunTable t = computeDay(D, SunPlace{lat, 0, 0, 1}, singleHour(T));
        EXPECT_EQ(t(1, 1, SunAzimuth), 0.0f);
        EXPECT_NEAR(t(1, 1, SunAltitude), (kModel.Pi / 2 - lat + s.declination), 1e-6);
    }
}

TEST(hourAngleFlat, LongitudeAndTimeZoneCancelAtLocalNoon) {
    // Wherever the zone's meridian is the place's own, the sun is due South
    // at clock noon (equation of time off), to the last bit.
    const float lat = latitudeDegMin(45.0f);
    const struct {
        float longitudeDeg;
        int timeZone;
    } places[] = {{0, 0}, {120, 8}, {-120, -8}, {75, 5}, {-135, -9}, {180, 12}};
    for (const auto& c : places) {
        SCOPED_TRACE(testing::Message() << "longitude " << c.longitudeDeg << " zone " << c.timeZone);
        const float lon = static_cast<float>(c.longitudeDeg / kModel.DegPerRad);
        SunTable t = computeDay(172.0f, SunPlace{lat, lon, c.timeZone, 0}, singleHour(12.0f));
        EXPECT_EQ(t(1, 1, SunAzimuth), 0.0f);
    }
}

// Reference positions at latitude 45.00, longitude 0, time zone 0.
struct PositionCase {
    float day;
    float T;
    float flag;
    double azimuthDeg, altitudeDeg;
};

TEST(SunPositionForDay, ReferencePositionsAtLatitude45) {
    const PositionCase cases[] = {
        {172.0f, 6.0f, 0, -107.0435, 16.3357},
        {172.0f, 9.0f, 0, -74.7003, 47.7321},
        {172.0f, 12.0f, 0, 0.0, 68.4388},
        {307.0f, 12.0f, 1, 4.5589, 29.7601},
    };
    const float lat = latitudeDegMin(45.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " hour " << c.T);
        SunTable t = computeDay(c.day, SunPlace{lat, 0, 0, c.flag}, singleHour(c.T));
        EXPECT_NEAR(deg(t(1, 1, SunAzimuth)), c.azimuthDeg, 1e-3);
        EXPECT_NEAR(deg(t(1, 1, SunAltitude)), c.altitudeDeg, 1e-3);
        EXPECT_EQ(t(1, 1, SunClockHour), c.T);
    }
}

struct NoonCase {
    const char* what;
    float latitudeDeg;
    float day;
    float azimuth;  // exact
};

TEST(SunPositionForDay, NoonOnTheMeridian) {
    const NoonCase cases[] = {
        {"45 N in June: south", 45.0f, 172.0f, 0.0f},
        {"45 N in December: south", 45.0f, 355.5f, 0.0f},
        {"equator at the December solstice: south", 0.0f, 355.5f, 0.0f},
        {"10 N in June: north of the zenith", 10.0f, 172.0f, static_cast<float>(3.1415926)},
        {"equator in June: north", 0.0f, 172.0f, static_cast<float>(3.1415926)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float lat = static_cast<float>(c.latitudeDeg / kModel.DegPerRad);
        SunTable t = computeDay(c.day, SunPlace{lat, 0, 0, 0}, singleHour(12.0f));
        EXPECT_EQ(t(1, 1, SunAzimuth), c.azimuth);
        const double delta = t(1, kSunRow, SunDeclination);
        EXPECT_NEAR(t(1, 1, SunAltitude), kModel.Pi / 2 - std::fabs(lat - delta), 1e-6);
    }
}

TEST(SunPositionForDay, HourRowsAccumulateTheIntervalInSinglePrecision) {
    // 20-minute steps: 1/3 is not exact in binary, so the stored clock hours
    // are the running single-precision sums, not first + (h - 1) x interval.
    HourRange h;
    h.first = 6.0f;
    h.interval = 1.0f / 3.0f;
    h.count = 24;
    std::vector<int> shown;
    SunTable t;
    t(5, kDayRow, 1) = 100.0f;
    SunPositionForDay(kModel, SunPlace{latitudeDegMin(45.0f), 0, 0, 0}, h, t, 5, [&](int k) { shown.push_back(k); });
    float T = 6.0f;
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(t(5, k, SunClockHour), T) << k;
        T = T + h.interval;
        EXPECT_EQ(shown[static_cast<size_t>(k - 1)], k);
    }
    EXPECT_EQ(shown.size(), 24u);
    // Nothing outside slot 5's rows 1..24 and 26 is written.
    EXPECT_EQ(t(4, 1, SunAzimuth), 0.0f);
    EXPECT_EQ(t(6, 1, SunAzimuth), 0.0f);
    EXPECT_EQ(t(5, 0, SunAzimuth), 0.0f);
}

TEST(SunPositionForDay, SymmetricAboutNoonAndNegativeAtNight) {
    HourRange h;
    h.first = 0.0f;
    h.interval = 1.0f;
    h.count = 24;
    SunTable t = computeDay(172.0f, SunPlace{latitudeDegMin(45.0f), 0, 0, 0}, h);
    // Rows hold hours 0..23; hour 12 is row 13.
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(t(1, 13 + k, SunAzimuth), -t(1, 13 - k, SunAzimuth), 2e-6);
        EXPECT_NEAR(t(1, 13 + k, SunAltitude), t(1, 13 - k, SunAltitude), 2e-6);
    }
    EXPECT_LT(t(1, 1, SunAltitude), 0.0f);  // midnight
    // Midnight in June at 45 N: the sun below the northern horizon,
    // altitude -(90 - 45 - 23.44).
    EXPECT_NEAR(deg(t(1, 1, SunAltitude)), -(90 - 45 - 23.4388), 0.01);
    EXPECT_NEAR(std::fabs(t(1, 1, SunAzimuth)), 3.1415926, 1e-6);
}

// Independent check against the textbook formulas of spherical astronomy:
// sin a = sin phi sin delta + cos phi cos delta cos H, and the azimuth from
// the South, West positive, atan2(cos delta sin H, sin phi cos delta cos H -
// cos phi sin delta).
TEST(sunAltAz, AgreesWithSphericalAstronomy) {
    int checked = 0;
    for (double phiDeg = 0; phiDeg <= 80; phiDeg += 8) {
        for (double deltaDeg = -23.4; deltaDeg <= 23.5; deltaDeg += 3.9) {
            for (double H = -3.1; H <= 3.11; H += 0.2) {
                const float phi = static_cast<float>(phiDeg * M_PI / 180);
                const double p = phi;
                const double delta = deltaDeg * M_PI / 180;
                const testsky::AzAlt sun = testsky::sunAt(p, delta, H);
                const double alt = sun.alt, az = sun.az;
                if (std::fabs(alt) > 89.0 * M_PI / 180) continue;  // azimuth undefined at the zenith
                const AltAz r = sunAltAz(kModel, H, phi, delta);
                SCOPED_TRACE(testing::Message() << "phi " << phiDeg << " delta " << deltaDeg << " H " << H);
                EXPECT_NEAR(r.altitude, alt, 1e-12);
                double diff = std::remainder(r.azimuth - az, 2 * M_PI);
                // The meridian snap moves the sun by less than 0.0009 / cos a.
                EXPECT_LT(std::fabs(diff), 0.0009 / std::cos(alt) + 1e-6);
                EXPECT_GT(r.azimuth, -M_PI);
                EXPECT_LE(r.azimuth, M_PI);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 3000);
}

struct ZenithCase {
    const char* what;
    double H;
    float latitudeDeg;
    double declinationDeg;
    double altitude;  // radians
};

TEST(sunAltAz, ZenithAndNadir) {
    const ZenithCase cases[] = {
        {"sun at the zenith", 0.0, 20.0f, 20.0, M_PI / 2},
        {"sun at the nadir", M_PI, 20.0f, -20.0, -M_PI / 2},
        {"pole, equinox: on the horizon", 1.0, 90.0f, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float phi = static_cast<float>(c.latitudeDeg / kModel.DegPerRad);
        const AltAz r = sunAltAz(kModel, c.H, phi, c.declinationDeg / kModel.DegPerRad);
        EXPECT_NEAR(r.altitude, c.altitude, 1e-3);
        EXPECT_TRUE(std::isfinite(r.azimuth));
        EXPECT_GT(r.azimuth, -M_PI);
        EXPECT_LE(r.azimuth, M_PI + 1e-9);
    }
}

TEST(sunAltAz, DueEastAndWestAtTheEquinoxOnTheEquator) {
    // On the equator with the sun on the equator, six hours before noon the
    // sun rises due East (azimuth -90) and sets due West (+90).
    const AltAz east = sunAltAz(kModel, -kModel.Pi / 2, 0.0f, 0.0);
    const AltAz west = sunAltAz(kModel, kModel.Pi / 2, 0.0f, 0.0);
    EXPECT_NEAR(east.azimuth, -kModel.Pi / 2, 1e-9);
    EXPECT_NEAR(west.azimuth, kModel.Pi / 2, 1e-9);
    EXPECT_NEAR(east.altitude, 0.0, 1e-7);
}

}  // namespace
}  // namespace sundial
