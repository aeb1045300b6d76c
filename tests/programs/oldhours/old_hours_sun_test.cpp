#include "old_hours_sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "day_list.h"

namespace sundial {
namespace {

const SunModel kModel = makeSunModel();
constexpr double kPi = M_PI;

const char* kindName(HourKind k) {
    switch (k) {
        case HourKind::Italian: return "Italian";
        case HourKind::Babylonian: return "Babylonian";
        case HourKind::Temporary: return "temporary";
    }
    return "?";
}

float radians(double degrees) { return static_cast<float>(degrees / kModel.DegPerRad); }

// ---------------------------------------------------------------------------
// Reference sun positions from the textbook formulas of spherical astronomy,
// with the full-precision pi: nothing of the module under test.

struct Vec {
    double x, y, z;  // x North, y West, z zenith
};
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec unit(Vec a) {
    const double n = std::sqrt(dot(a, a));
    return {a.x / n, a.y / n, a.z / n};
}

// The sun's direction at hour angle H (radians from the meridian, West
// positive), latitude phi and declination delta: the equatorial direction
// (cos delta cos H, cos delta sin H, sin delta) turned into the horizon frame.
Vec textbookSun(double phi, double delta, double H) {
    const double e1 = std::cos(delta) * std::cos(H), e2 = std::cos(delta) * std::sin(H), e3 = std::sin(delta);
    // Toward the South along the horizon is -x.
    return {-(std::sin(phi) * e1 - std::cos(phi) * e3), e2, std::cos(phi) * e1 + std::sin(phi) * e3};
}
// The direction of a stored azimuth (from the South, West positive) and altitude.
Vec storedSun(double azimuth, double altitude) {
    return {-std::cos(altitude) * std::cos(azimuth), std::cos(altitude) * std::sin(azimuth), std::sin(altitude)};
}
double angleBetween(Vec a, Vec b) { return std::atan2(std::sqrt(dot(cross(a, b), cross(a, b))), dot(a, b)); }

// The model puts a sun that comes within about 0.001 of the meridian on it
// (hour angle within 0.001, sine of the azimuth within 0.0009): a move of at
// most the sun's distance from the meridian plane, its westward component.
double allowedError(Vec want, double tolerance) {
    const double offMeridian = std::fabs(want.y);
    return tolerance + (offMeridian < 0.0011 ? offMeridian * 1.01 : 0.0);
}

// Sunset hour angle: cos H0 = -tan(lat) tan(decl).
double textbookSunset(double phi, double delta) { return std::acos(-std::tan(phi) * std::tan(delta)); }

// Largest errors met, printed at the end of the run.
struct Largest {
    const char* what;
    double value = 0;
    void see(double v) { value = std::max(value, std::fabs(v)); }
};
Largest gEquinoxError{"equinox hours against solar time 6+n (rad)"};
Largest gNoonAltitudeError{"temporary hour 6 altitude against 90-|lat-decl| (rad)"};
Largest gHorizonAltitude{"altitude at sunrise/sunset hours (rad)"};
Largest gHorizonDirection{"sun at sunrise/sunset hours against cos H0 = -tan lat tan decl (rad)"};
Largest gRowDirection{"hour rows against textbook hour angles (rad)"};
Largest gGreatCircle{"Italian/Babylonian hour off its great circle (rad)"};
Largest gArcCos{"ArcCos against acos (rad)"};

class PrintLargest : public testing::Environment {
public:
    void TearDown() override {
        for (const Largest* l : {&gEquinoxError, &gNoonAltitudeError, &gHorizonAltitude, &gHorizonDirection,
                                 &gRowDirection, &gGreatCircle, &gArcCos})
            if (l->value > 0) std::printf("largest error, %s: %.3g\n", l->what, l->value);
    }
};
const auto* const kPrint = testing::AddGlobalTestEnvironment(new PrintLargest);

// One day slot computed as the values calculation does.
SunTable computeDay(HourKind kind, float latitudeRad, float dayNumber, const HourRange& hours) {
    SunTable t;
    t(1, kDayRow, 1) = dayNumber;
    SunPositionForDay(kModel, kind, latitudeRad, hours, t, 1);
    return t;
}

// Days over the year and into the next, and the three special days.
std::vector<float> daysOfTheYear() {
    std::vector<float> days;
    for (int d = 1; d <= 396; d += 11) days.push_back(static_cast<float>(d));
    days.push_back(kModel.EquinoxDay);
    days.push_back(172.0f);
    days.push_back(355.5f);
    return days;
}

// ---------------------------------------------------------------------------
// The hour system.

TEST(HourKind, CodesCycleAndDefaultHours) {
    struct Case {
        HourKind kind;
        float code;
        HourKind next;
        float first, last;
    };
    const Case cases[] = {
        {HourKind::Italian, 0.0f, HourKind::Babylonian, 12.0f, 24.0f},
        {HourKind::Babylonian, 1.0f, HourKind::Temporary, 0.0f, 12.0f},
        {HourKind::Temporary, 2.0f, HourKind::Italian, 0.0f, 12.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        EXPECT_EQ(hourKindCode(c.kind), c.code);
        EXPECT_EQ(hourKindFromCode(c.code), c.kind);
        EXPECT_EQ(nextHourKind(c.kind), c.next);
        EXPECT_EQ(oldHoursDefaultHours(c.kind).first, c.first);
        EXPECT_EQ(oldHoursDefaultHours(c.kind).last, c.last);
    }
}

TEST(HourKind, OnlyExactCodesNameAKind) {
    const float codes[] = {-1.0f,
                           0.5f,
                           1.0001f,
                           3.0f,
                           1e9f,
                           std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()};
    for (float c : codes) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(hourKindFromCode(c).has_value());
    }
}

// ---------------------------------------------------------------------------
// The latitude limit, judged on the converted latitude.

TEST(OldHoursLatitude, TypedDegreesMinutes) {
    struct Case {
        float typed;  // packed degrees.minutes
        bool allowed;
    };
    const Case cases[] = {
        {0.0f, true},    {45.30f, true},  {65.59f, true},
        {66.00f, true},  {65.60f, true},   // 65 degrees 60 minutes: 66 degrees
        {66.01f, false}, {65.61f, false},  // 66 degrees 1 minute
        {65.95f, false}, {65.99f, false},  // minutes beyond 59: above 66 degrees
        {66.5f, false},  {89.0f, false},  {-0.01f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed " << c.typed);
        EXPECT_EQ(oldHoursLatitudeEntryAllowed(c.typed, kModel.DegPerRad), c.allowed);
    }
}

TEST(OldHoursLatitude, DecimalDegrees) {
    struct Case {
        double degrees;
        bool allowed;
    };
    const Case cases[] = {{0.0, true}, {66.0, true}, {65.9999, true}, {66.001, false}, {66.5, false}, {90.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
        EXPECT_EQ(oldHoursLatitudeAllowed(radians(c.degrees), kModel.DegPerRad), c.allowed);
    }
}

// ---------------------------------------------------------------------------
// The sunset hour angle, beyond the horizon's reach too.

TEST(SunsetHourAngle, CasesOfTheArgument) {
    const float P = static_cast<float>(kModel.Pi);
    struct Case {
        const char* what;
        float x;
        float H0;  // exact
    };
    const Case cases[] = {
        {"x = 0: half a turn of daylight", 0.0f, static_cast<float>(kModel.Pi / 2)},
        {"x = -0", -0.0f, static_cast<float>(kModel.Pi / 2)},
        {"x = 1: sets at noon", 1.0f, 0.0f},
        {"x = -1: sets at midnight", -1.0f, P},
        {"x just above 1: never rises", 1.0001f, 0.0f},
        {"x just below -1: never sets", -1.0001f, P},
        {"far beyond: never rises", 1e30f, 0.0f},
        {"far beyond: never sets", -1e30f, P},
        {"infinite: never rises", std::numeric_limits<float>::infinity(), 0.0f},
        {"infinite: never sets", -std::numeric_limits<float>::infinity(), P},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sunsetHourAngle(c.x, kModel.Pi), c.H0);
    }
}

TEST(SunsetHourAngle, ArcCosAgreesWithAcos) {
    for (int i = -1000; i <= 1000; ++i) {
        if (i == 0) continue;
        const float x = static_cast<float>(i) / 1000.0f;
        SCOPED_TRACE(x);
        const double err = static_cast<double>(ArcCos(x, kModel.Pi)) - std::acos(static_cast<double>(x));
        gArcCos.see(err);
        // Single precision, and Pi short of pi by 5.4e-8.
        EXPECT_LT(std::fabs(err), 4e-7);
    }
}

TEST(SunsetHourAngle, OnTheEquatorAlwaysHalfATurn) {
    for (float D : daysOfTheYear()) {
        SCOPED_TRACE(D);
        const float x = sunsetArgument(0.0f, sunSeriesForDay(kModel, D).declination);
        EXPECT_EQ(x, 0.0f);
        EXPECT_EQ(sunsetHourAngle(x, kModel.Pi), static_cast<float>(kModel.Pi / 2));
    }
}

// Beyond the polar circle: the sun that never sets has all its hours in
// daylight, the one that never rises all below the horizon; no value is
// lost on the way.
TEST(SunPositionForDayOldHours, MidnightSunAndPolarNight) {
    const HourRange hours = hourRange(0.0f, 24.0f, 1.0f);
    ASSERT_EQ(hours.count, 25);
    const HourKind kinds[] = {HourKind::Italian, HourKind::Babylonian, HourKind::Temporary};
    for (double latDeg : {67.0, 70.0, 80.0, 89.9}) {
        const float lat = radians(latDeg);
        for (HourKind kind : kinds) {
            for (float D : {172.0f, 355.5f}) {
                SCOPED_TRACE(testing::Message() << kindName(kind) << " lat " << latDeg << " day " << D);
                const double delta = sunSeriesForDay(kModel, D).declination;
                const double x = -std::tan(static_cast<double>(lat)) * std::tan(delta);
                ASSERT_GT(std::fabs(x), 1.0);
                const SunTable t = computeDay(kind, lat, D, hours);
                for (int row = 1; row <= hours.count; ++row) {
                    SCOPED_TRACE(row);
                    ASSERT_TRUE(std::isfinite(t(1, row, SunAzimuth)));
                    ASSERT_TRUE(std::isfinite(t(1, row, SunAltitude)));
                    if (D == 172.0f) {
                        EXPECT_GT(t(1, row, SunAltitude), 0.0f);
                    } else {
                        EXPECT_LT(t(1, row, SunAltitude), 0.0f);
                    }
                }
            }
        }
    }
    // At 70 N in June the Babylonian and temporary hour 0 are midnight (the
    // sun low in the North, at delta - (90 - lat)), temporary hour 6 noon.
    const float lat = radians(70.0);
    const double delta = sunSeriesForDay(kModel, 172.0f).declination;
    const SunTable bab = computeDay(HourKind::Babylonian, lat, 172.0f, hours);
    EXPECT_NEAR(bab(1, 1, SunAltitude), delta - (kPi / 2 - lat), 1e-6);
    EXPECT_NEAR(std::fabs(bab(1, 1, SunAzimuth)), kPi, 1e-6);
    const SunTable tmp = computeDay(HourKind::Temporary, lat, 172.0f, hours);
    EXPECT_EQ(tmp(1, 7, SunAzimuth), 0.0f);
}

TEST(SunPositionForDayOldHours, NoNaNAtAnyLatitude) {
    const HourRange hours = hourRange(0.0f, 24.0f, 1.0f);
    for (double latDeg = 0; latDeg <= 90; latDeg += 2.5) {
        for (HourKind kind : {HourKind::Italian, HourKind::Babylonian, HourKind::Temporary}) {
            for (float D : daysOfTheYear()) {
                const SunTable t = computeDay(kind, radians(latDeg), D, hours);
                for (int row = 1; row <= hours.count; ++row) {
                    if (std::isfinite(t(1, row, SunAzimuth)) && std::isfinite(t(1, row, SunAltitude))) continue;
                    ADD_FAILURE() << kindName(kind) << " lat " << latDeg << " day " << D << " row " << row;
                    return;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The sun table slot.

TEST(SunPositionForDayOldHours, DayPartIsTheSharedOne) {
    // Row 26 as the plane dial's sun position writes it; its hours (clock
    // time, longitude, time zone) are another matter.
    const HourRange hours = hourRange(12.0f, 24.0f, 1.0f);
    for (float D : daysOfTheYear()) {
        SCOPED_TRACE(D);
        const SunTable t = computeDay(HourKind::Italian, radians(45.0), D, hours);
        SunTable flat;
        flat(1, kDayRow, 1) = D;
        SunPositionForDay(kModel, SunPlace{radians(45.0), radians(10.0), 1, 1}, hours, flat, 1);
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(t(1, kSunRow, c), flat(1, kSunRow, c)) << c;
    }
}

TEST(SunPositionForDayOldHours, RowsProgressAndNothingElse) {
    const HourRange hours = hourRange(0.0f, 12.0f, 1.0f);
    SunTable t;
    t(4, kDayRow, 1) = 100.0f;
    std::vector<int> shown;
    SunPositionForDay(kModel, HourKind::Babylonian, radians(45.0), hours, t, 4, [&](int r) { shown.push_back(r); });
    ASSERT_EQ(shown.size(), 13u);
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(shown[static_cast<size_t>(r - 1)], r);
        EXPECT_EQ(t(4, r, SunClockHour), static_cast<float>(r - 1));
    }
    EXPECT_EQ(t(4, 14, SunAzimuth), 0.0f);
    EXPECT_EQ(t(4, 0, SunAzimuth), 0.0f);
    EXPECT_EQ(t(3, 1, SunAzimuth), 0.0f);
    EXPECT_EQ(t(5, 1, SunAzimuth), 0.0f);
}

// Hour ranges of the values dialogue; each row's sun against the textbook
// sun at the hour angle the system gives, from cos H0 = -tan lat tan decl.
struct RowsCase {
    const char* what;
    HourKind kind;
    float first, last, interval;  // HH.mm as typed
    int rows;
    double startFromSunset;  // the hour angle of label 0, in units of H0
    double perLabel;         // hour angle per label: 0 for 15 degrees, else in units of H0
};

TEST(SunPositionForDayOldHours, RowsFollowTheirLabels) {
    const RowsCase cases[] = {
        {"Italian 12..24 by 2: row 2 is hour 14, H0 + 210 degrees", HourKind::Italian, 12, 24, 2, 7, 1, 0},
        {"Italian 12..24 by 1", HourKind::Italian, 12, 24, 1, 13, 1, 0},
        {"Babylonian 0..12 by 1", HourKind::Babylonian, 0, 12, 1, 13, -1, 0},
        {"Babylonian 0..23 by 1", HourKind::Babylonian, 0, 23, 1, 24, -1, 0},
        {"temporary 0..12 by 0.30: steps of H0 / 12", HourKind::Temporary, 0, 12, 0.30f, 25, -1, 1.0 / 6},
        {"temporary 0..12 by 1", HourKind::Temporary, 0, 12, 1, 13, -1, 1.0 / 6},
    };
    for (const auto& c : cases) {
        const HourRange hours = hourRange(c.first, c.last, c.interval);
        ASSERT_EQ(hours.count, c.rows) << c.what;
        for (double latDeg = 0; latDeg <= 66; latDeg += 11) {
            const float lat = radians(latDeg);
            for (float D : daysOfTheYear()) {
                SCOPED_TRACE(testing::Message() << c.what << ", lat " << latDeg << ", day " << D);
                const SunTable t = computeDay(c.kind, lat, D, hours);
                const double delta = sunSeriesForDay(kModel, D).declination;
                const double H0 = textbookSunset(lat, delta);
                for (int row = 1; row <= c.rows; ++row) {
                    const double label = c.first + (row - 1) * static_cast<double>(hours.interval);
                    EXPECT_NEAR(t(1, row, SunClockHour), label, 2e-5) << row;
                    const double H = c.startFromSunset * H0 + label * (c.perLabel == 0 ? kPi / 12 : c.perLabel * H0);
                    const Vec want = textbookSun(lat, delta, H);
                    const double err = angleBetween(storedSun(t(1, row, SunAzimuth), t(1, row, SunAltitude)), want);
                    if (std::fabs(want.y) >= 0.0011) gRowDirection.see(err);
                    EXPECT_LT(err, allowedError(want, 2e-6)) << "row " << row;
                }
            }
        }
    }
    // The labels of Italian 12..24 by 2 are exact.
    const SunTable t = computeDay(HourKind::Italian, radians(45.0), 100.0f, hourRange(12, 24, 2));
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(t(1, row, SunClockHour), 10.0f + 2.0f * row);
}

// ---------------------------------------------------------------------------
// Checks from the geometry of the sky.

// With the sun on the equator, day and night are equal everywhere: sunrise
// at 6 and sunset at 18 apparent solar time.  Babylonian hour n, Italian hour
// n + 12 and temporary hour n all fall on apparent solar time 6 + n.
TEST(OldHoursGeometry, EquinoxHoursFallOnSolarTime) {
    const HourKind kinds[] = {HourKind::Babylonian, HourKind::Italian, HourKind::Temporary};
    for (double latDeg = 0; latDeg <= 66; latDeg += 6) {
        const float lat = radians(latDeg);
        const float H0 = sunsetHourAngle(sunsetArgument(lat, 0.0), kModel.Pi);
        for (HourKind kind : kinds) {
            const OldHoursDay day = oldHoursDay(kind, H0, 1.0f, kModel.Pi);
            for (int n = 0; n <= 12; ++n) {
                SCOPED_TRACE(testing::Message() << kindName(kind) << " lat " << latDeg << " n " << n);
                const float label = static_cast<float>(kind == HourKind::Italian ? n + 12 : n);
                const AltAz p = sunAltAz(kModel, oldHoursHourAngle(kModel, day, label, 1.0f), lat, 0.0);
                const double solarTime = 6 + n;
                const Vec want = textbookSun(lat, 0.0, (solarTime - 12) * kPi / 12);
                const double err = angleBetween(storedSun(p.azimuth, p.altitude), want);
                gEquinoxError.see(err);
                EXPECT_LT(err, 1e-6);
            }
        }
    }
}

// The same on the model's equinox day, where the declination is not quite 0:
// Italian hour 18 and Babylonian hour 6 near noon, temporary hour 6 on it.
TEST(OldHoursGeometry, NoonHoursOnTheEquinoxDay) {
    const HourRange hours = hourRange(0.0f, 24.0f, 1.0f);
    const double delta = sunSeriesForDay(kModel, kModel.EquinoxDay).declination;
    for (double latDeg = 0; latDeg <= 66; latDeg += 6) {
        SCOPED_TRACE(testing::Message() << "lat " << latDeg);
        const float lat = radians(latDeg);
        // The sunset hour angle moves from 90 degrees by asin(tan lat tan decl).
        const double shift = std::fabs(std::asin(std::tan(lat) * std::tan(delta))) + 1e-6;
        const SunTable it = computeDay(HourKind::Italian, lat, kModel.EquinoxDay, hours);
        const SunTable ba = computeDay(HourKind::Babylonian, lat, kModel.EquinoxDay, hours);
        const SunTable te = computeDay(HourKind::Temporary, lat, kModel.EquinoxDay, hours);
        const Vec noon = textbookSun(lat, delta, 0.0);
        EXPECT_LT(angleBetween(storedSun(it(1, 19, SunAzimuth), it(1, 19, SunAltitude)), noon), shift);
        EXPECT_LT(angleBetween(storedSun(ba(1, 7, SunAzimuth), ba(1, 7, SunAltitude)), noon), shift);
        EXPECT_EQ(te(1, 7, SunAzimuth), lat > delta ? 0.0f : static_cast<float>(kModel.Pi));
    }
}

// Temporary hour 6 halves the daylight: noon on every day, the sun on the
// meridian at altitude 90 - |lat - decl|.
TEST(OldHoursGeometry, TemporaryHourSixIsNoon) {
    const HourRange hours = hourRange(0.0f, 12.0f, 1.0f);
    for (double latDeg = 0; latDeg <= 66; latDeg += 3) {
        const float lat = radians(latDeg);
        for (float D : daysOfTheYear()) {
            SCOPED_TRACE(testing::Message() << "lat " << latDeg << " day " << D);
            const double delta = sunSeriesForDay(kModel, D).declination;
            const SunTable t = computeDay(HourKind::Temporary, lat, D, hours);
            ASSERT_EQ(t(1, 7, SunClockHour), 6.0f);
            // South of the zenith, or North of it in the tropics' summer.
            EXPECT_EQ(t(1, 7, SunAzimuth), lat > delta ? 0.0f : static_cast<float>(kModel.Pi));
            const double err = t(1, 7, SunAltitude) - (kPi / 2 - std::fabs(lat - delta));
            gNoonAltitudeError.see(err);
            EXPECT_LT(std::fabs(err), 1e-6);
        }
    }
}

// Italian hour 24 is sunset, Babylonian and temporary hour 0 sunrise (and
// temporary hour 12 sunset): the sun on the horizon, at the hour angle of
// cos H0 = -tan(lat) tan(decl).
TEST(OldHoursGeometry, HourZeroAndTwentyFourOnTheHorizon) {
    struct Case {
        HourKind kind;
        float first, last;
        int row;
        double side;  // -1 sunrise, +1 sunset
    };
    const Case cases[] = {
        {HourKind::Italian, 12, 24, 13, +1},
        {HourKind::Babylonian, 0, 12, 1, -1},
        {HourKind::Temporary, 0, 12, 1, -1},
        {HourKind::Temporary, 0, 12, 13, +1},
    };
    for (const auto& c : cases) {
        const HourRange hours = hourRange(c.first, c.last, 1.0f);
        for (double latDeg = 0; latDeg <= 66; latDeg += 3) {
            const float lat = radians(latDeg);
            for (float D : daysOfTheYear()) {
                SCOPED_TRACE(testing::Message()
                             << kindName(c.kind) << " row " << c.row << " lat " << latDeg << " day " << D);
                const double delta = sunSeriesForDay(kModel, D).declination;
                const SunTable t = computeDay(c.kind, lat, D, hours);
                const double alt = t(1, c.row, SunAltitude);
                gHorizonAltitude.see(alt);
                EXPECT_LT(std::fabs(alt), 1e-6);
                const Vec want = textbookSun(lat, delta, c.side * textbookSunset(lat, delta));
                const double err = angleBetween(storedSun(t(1, c.row, SunAzimuth), alt), want);
                gHorizonDirection.see(err);
                EXPECT_LT(err, 1e-6);
            }
        }
    }
}

// An Italian or Babylonian hour is the horizon turned about the celestial
// axis by a fixed angle: over the year the sun at that hour stays on one
// great circle, so its hour line is straight on any plane.
TEST(OldHoursGeometry, ItalianAndBabylonianHoursOnGreatCircles) {
    struct Case {
        HourKind kind;
        float first, last;
    };
    const Case cases[] = {{HourKind::Italian, 12, 24}, {HourKind::Babylonian, 0, 12}};
    for (const auto& c : cases) {
        const HourRange hours = hourRange(c.first, c.last, 1.0f);
        for (double latDeg = 5; latDeg <= 66; latDeg += 15) {
            const float lat = radians(latDeg);
            const SunTable june = computeDay(c.kind, lat, 172.0f, hours);
            const SunTable december = computeDay(c.kind, lat, 355.5f, hours);
            for (int row = 1; row <= hours.count; ++row) {
                // Rows at sunrise or sunset lie on the horizon itself.
                const Vec a = storedSun(june(1, row, SunAzimuth), june(1, row, SunAltitude));
                const Vec b = storedSun(december(1, row, SunAzimuth), december(1, row, SunAltitude));
                const Vec normal = unit(cross(a, b));
                for (float D : daysOfTheYear()) {
                    SCOPED_TRACE(testing::Message()
                                 << kindName(c.kind) << " row " << row << " lat " << latDeg << " day " << D);
                    const SunTable t = computeDay(c.kind, lat, D, hours);
                    const Vec sun = storedSun(t(1, row, SunAzimuth), t(1, row, SunAltitude));
                    const double off = std::asin(dot(normal, sun));
                    // A sun put on the meridian leaves the circle by up to 0.001.
                    const bool onMeridian = std::fabs(sun.y) < 1e-6;
                    if (!onMeridian) gGreatCircle.see(off);
                    EXPECT_LT(std::fabs(off), onMeridian ? 1.1e-3 : 2e-6);
                }
            }
        }
    }
}

}  // namespace
}  // namespace sundial
