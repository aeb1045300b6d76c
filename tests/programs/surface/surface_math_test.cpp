/*
 * Checks the numeric helpers of the surface programs against stated values and against independent
 * double-precision work. The helpers covered are angle wrapping, the quadrant arctangent, no-point
 * marks, the date angle, the distance limits, the record choices, the shadow ray, the seam, and
 * the filling of the shadow table. Table-driven cases pin exact results, and sweeps over many
 * inputs compare with the C library's remainder and atan2, passing the largest deviation to
 * testsky::reportLargest. The table-filling tests drive fillShadowTable with counting callbacks,
 * so they check which cells it visits and marks rather than any surface's geometry.
 */
#include "surface_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../design/textbook_sky.h"

namespace sundial {
namespace {

using testsky::kPi;

// Float equality is exact here, so each expected value is what one whole float turn added or taken
// off gives; a full turn of 6.28318548 comes back as exactly 0, not as pi.
TEST(WrapAngle, StatedCases) {
    struct Case {
        float in, out;
    } cases[] = {
        {7.0f, 0.7168145f},          // one turn of 6.28318548 taken off
        {-4.0f, 2.2831855f},         // below -pi: one turn added
        {3.1415926f, 3.1415926f},    // pi stays
        {-3.1415926f, -3.1415926f},  // and so does -pi
        {0.0f, 0.0f},
        {6.28318548f, 6.28318548f - 6.28318548f},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with its input, since the loop alone would not say which case
        // failed.
        SCOPED_TRACE(testing::Message() << "WrapAngle(" << c.in << ")");
        EXPECT_FLOAT_EQ(WrapAngle(c.in), c.out);
    }
}

// Whatever the angle, the result lies in [-pi, pi] and differs from it by
// whole turns (checked with the library's remainder in double precision).
TEST(WrapAngle, WholeTurnsIntoOneTurn) {
    // Largest distance, in radians, between input and result once whole turns are removed.
    double worst = 0;
    // About 694 angles from -60 to 60 radians, nearly ten turns each way, so the wrap must remove
    // several turns and not just one.
    for (double a = -60; a <= 60; a += 0.173) {
        SCOPED_TRACE(testing::Message() << "angle " << a);
        const float w = WrapAngle(static_cast<float>(a));
        // ASSERT stops the sweep at the first angle outside the range, so later values are not
        // checked against a broken result.
        ASSERT_LE(std::fabs(w), surface::WrapPi);
        const double turn = static_cast<double>(TwoPiFull);
        // The input is first rounded to float, as WrapAngle receives it, so only the wrap's own
        // error is measured; std::remainder of the difference by a turn is near 0 when they differ
        // by whole turns.
        const double d = std::remainder(static_cast<double>(static_cast<float>(a)) - w, turn);
        worst = std::max(worst, std::fabs(d));
    }
    EXPECT_LT(worst, 2e-5);
    testsky::reportLargest("WrapAngle off whole turns (rad)", worst);
}

TEST(WrapAngle, FarAndNotFiniteAnglesEnd) {
    // A single-precision loop alone never moves 1e9 (its spacing is 64).
    for (float a : {1e9f, -1e9f, 3.0e38f}) {
        SCOPED_TRACE(testing::Message() << "angle " << a);
        const float w = WrapAngle(a);
        EXPECT_TRUE(std::isfinite(w));
        EXPECT_LE(std::fabs(w), surface::WrapPi);
    }
    // Infinite and NaN input must come back NaN, not as a finite angle in range.
    EXPECT_TRUE(std::isnan(WrapAngle(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(WrapAngle(-std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(WrapAngle(std::nanf(""))));
}

// Results run from -pi/2 to 3pi/2: (-1, -1) gives 5pi/4 instead of the library's -3pi/4, (-2, 0)
// gives -pi/2, and (0, 0) gives 0.
TEST(Atan2, StatedCases) {
    struct Case {
        float y, x, out;
    } cases[] = {
        {1, -1, 2.3561945f},   // 3 pi / 4
        {-1, -1, 3.9269908f},  // 5 pi / 4, not -3 pi / 4
        {0, 0, 0},
        {-2, 0, -3.14159274f / 2},
        {2, 0, 3.14159274f / 2},
        {0, -1, 3.14159274f},
        {1, 1, 0.78539819f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Atan2(" << c.y << ", " << c.x << ")");
        EXPECT_FLOAT_EQ(Atan2(c.y, c.x), c.out);
    }
}

// Passed through WrapAngle, Atan2 gives the library's atan2 on the circle.
TEST(Atan2, WrappedMatchesTheLibrary) {
    // Three radii from 0.01 to 250 show the result depends only on the direction of (y, x).
    double worst = 0;
    for (double t = -3.1; t <= 3.1; t += 0.05)
        for (double r : {0.01, 1.0, 250.0}) {
            const auto y = static_cast<float>(r * std::sin(t)), x = static_cast<float>(r * std::cos(t));
            SCOPED_TRACE(testing::Message() << "y " << y << " x " << x);
            const double a = Atan2(y, x);
            // The range of Atan2 itself, with 1e-6 allowed for rounding at the ends.
            EXPECT_GE(a, -kPi / 2 - 1e-6);
            EXPECT_LE(a, 3 * kPi / 2 + 1e-6);
            worst =
                std::max(worst, std::fabs(static_cast<double>(WrapAngle(static_cast<float>(a))) - std::atan2(y, x)));
        }
    EXPECT_LT(worst, 1e-6);
    testsky::reportLargest("wrapped Atan2 against atan2 (rad)", worst);
}

// t and u start as equal copies. The cylinder mark writes 1e9 into components 1 and 2 and leaves 3
// at 7. The cone mark writes 0, 1e9 and 1e9.
TEST(MarkNoPoint, CylindersKeepComponentThreeTheConeWritesAll) {
    ShadowTable t;
    t(2, 3, 1) = 5;
    t(2, 3, 2) = 6;
    t(2, 3, 3) = 7;
    ShadowTable u = t;
    MarkNoPoint(CylinderNoPoint, t, 2, 3);
    EXPECT_EQ(t(2, 3, 1), 1e9f);
    EXPECT_EQ(t(2, 3, 2), 1e9f);
    EXPECT_EQ(t(2, 3, 3), 7);
    MarkNoPoint(ConeNoPoint, u, 2, 3);
    EXPECT_EQ(u(2, 3, 1), 0);
    EXPECT_EQ(u(2, 3, 2), 1e9f);
    EXPECT_EQ(u(2, 3, 3), 1e9f);
    // isCoordinate rejects the 1e9 mark and NaN but accepts a large negative value such as
    // -99999.5.
    EXPECT_FALSE(isCoordinate(1e9f));
    EXPECT_FALSE(isCoordinate(std::nanf("")));
    EXPECT_TRUE(isCoordinate(-99999.5f));
}

// Day d maps to (d - 1) * 2 pi / 365 - pi, so day 183.5 gives 182.5 / 365 of a turn minus half a
// turn, 0. Days outside 1 to 365 are brought back by whole years: -10 acts as day 355, and 365001
// as day 1.
TEST(DateAngle, DayOfTheYearAroundTheCircle) {
    struct Case {
        float day;
        double angle;
    } cases[] = {
        {183.5f, 0},                                   // midsummer half of the year: the middle
        {1, -3.1415926},                               // 1 January: half a turn away
        {366, -3.1415926},                             // month 13 brought back into the year
        {365, 364 * 2 * 3.1415926 / 365 - 3.1415926},  // 365 itself stays
        {-10, 354 * 2 * 3.1415926 / 365 - 3.1415926},
        {365.0f * 1000 + 1, -3.1415926},
        {-365.0f * 1000 + 1, -3.1415926},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day);
        EXPECT_NEAR(dateAngle(c.day), c.angle, 1e-9);
    }
    EXPECT_TRUE(std::isnan(dateAngle(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(dateAngle(std::nanf(""))));
}

// With R = 20 the outer surface takes distances above 20 up to 10000. The inner surface takes any
// distance above -20, so -20 and -21 are refused and -19.5 is accepted.
TEST(CylinderDistance, LimitsBySurface) {
    struct Case {
        Surface s;
        float d;
        bool accepted;
    } cases[] = {
        {Surface::Outer, 20, false},    {Surface::Outer, 20.5f, true},  {Surface::Outer, 10000, true},
        {Surface::Outer, 10001, false}, {Surface::Inner, 0, true},      {Surface::Inner, 25, true},
        {Surface::Inner, -20, false},   {Surface::Inner, -19.5f, true}, {Surface::Inner, -21, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "surface " << surfaceSign(c.s) << " R 20 d " << c.d);
        EXPECT_EQ(cylinderDistanceAccepted(c.s, 20, c.d), c.accepted);
    }
}

// Negative record values choose the inner surface, but -1e30 does not; 0 and NaN choose the outer
// one. recordChoice truncates 2.2 to 2 and gives 0 for 7 or NaN with the ranges shown.
TEST(SurfaceSign, FromRecordAndSwitch) {
    EXPECT_EQ(surfaceFromRecord(1), Surface::Outer);
    EXPECT_EQ(surfaceFromRecord(-1), Surface::Inner);
    EXPECT_EQ(surfaceFromRecord(-0.6f), Surface::Inner);
    EXPECT_EQ(surfaceFromRecord(0), Surface::Outer);
    EXPECT_EQ(surfaceFromRecord(std::nanf("")), Surface::Outer);
    EXPECT_EQ(surfaceFromRecord(-1e30f), Surface::Outer);
    EXPECT_EQ(otherSurface(otherSurface(Surface::Inner)), Surface::Inner);
    EXPECT_EQ(recordChoice(2.2f, 0, 2), 2);
    EXPECT_EQ(recordChoice(7, 0, 2), 0);
    EXPECT_EQ(recordChoice(std::nanf(""), 0, 3), 0);
    EXPECT_EQ(viewFromRecord(1), SurfaceView::Visible);
    EXPECT_EQ(viewFromRecord(0.2f), SurfaceView::Whole);
}

// Azimuths from -170 to 120 and altitudes from 1 to 89 degrees, each giving a unit vector pointing
// downward.
TEST(ShadowRay, PointsAwayFromTheSun) {
    for (double az : {-170.0, -90.0, 0.0, 45.0, 120.0})
        for (double alt : {1.0, 30.0, 89.0}) {
            SCOPED_TRACE(testing::Message() << "az " << az << " alt " << alt);
            const Vec3d u = shadowRay(testsky::rad(az), testsky::rad(alt));
            EXPECT_NEAR(u.x * u.x + u.y * u.y + u.z * u.z, 1, 1e-12);
            EXPECT_LT(u.z, 0);
            // Toward the sun: the South (-1, 0) turned toward the West (0, 1) by A, raised by h.
            const double A = testsky::rad(az), h = testsky::rad(alt);
            // The ray is minus the direction toward the sun: x = cos A cos h, y = -sin A cos h, z
            // = -sin h.
            EXPECT_NEAR(u.x, std::cos(A) * std::cos(h), 1e-12);
            EXPECT_NEAR(u.y, -std::sin(A) * std::cos(h), 1e-12);
            EXPECT_NEAR(u.z, -std::sin(h), 1e-12);
        }
    const Vec3d south = shadowRay(0, testsky::rad(30));
    EXPECT_GT(south.x, 0) << "a sun in the South throws shadows North";
    const Vec3d west = shadowRay(testsky::rad(90), testsky::rad(30));
    EXPECT_LT(west.y, 0) << "a sun in the West throws shadows East";
}

// With R = 20, half = 62.83 is half the unrolled circumference. The pairs 61.83 and -61.83, and 10
// and -10, are across the seam. The pairs 1 and -1, 61.83 and 57.83, and 0 and -62.83 are not.
TEST(Seam, PointsOnEitherSideAreNotJoined) {
    const float R = 20, half = static_cast<float>(kPi) * R;
    EXPECT_TRUE(acrossSeam(half - 1, -half + 1, R));
    EXPECT_FALSE(acrossSeam(1, -1, R));
    EXPECT_FALSE(acrossSeam(half - 1, half - 5, R));
    EXPECT_FALSE(acrossSeam(0, -half, R));
    EXPECT_TRUE(acrossSeam(R / 2, -R / 2, R));
}

// Six day slots and three hour angles at latitude 45 give 18 cells; the progress callback runs
// once per cell.
TEST(FillShadowTable, NightMarkedAndEveryCellVisited) {
    const testsky::Sky s = testsky::sky(45, {0, 10, 20, 0, 23.44, -23.44}, {-120, 0, 120});
    ShadowTable shadow;
    int calls = 0, progress = 0;
    fillShadowTable(
        s.data, s.table, CylinderNoPoint, shadow,
        [&](int slot, int hour, double, double alt) -> std::optional<SurfaceCell> {
            ++calls;
            // The compute callback must only see the sun above the horizon.
            EXPECT_GT(alt, 0) << "slot " << slot << " hour " << hour;
            return SurfaceCell{static_cast<float>(slot), static_cast<float>(hour), 0};
        },
        [&](int, int) { ++progress; });
    EXPECT_EQ(progress, 18);
    int night = 0;
    for (int i = 1; i <= 6; ++i)
        for (int h = 1; h <= 3; ++h) {
            SCOPED_TRACE(testing::Message() << "slot " << i << " hour " << h);
            if (s.table(i, h, SunAltitude) <= 0) {
                ++night;
                EXPECT_EQ(shadow(i, h, 1), 1e9f);
            } else {
                // Day cells hold what the callback returned, whose first component is the slot
                // number.
                EXPECT_EQ(shadow(i, h, 1), i);
            }
        }
    // Every cell is either computed or marked as night, never both and never neither.
    EXPECT_EQ(calls + night, 18);
    EXPECT_GT(night, 0);
}

// Counts from a damaged design file never run outside the tables.
TEST(FillShadowTable, CountsKeptWithinTheTables) {
    // One table is reused for all cases, so each case checks the counts alone.
    ShadowTable shadow;
    SunTable table;
    SunDataRecord sun{};
    struct Case {
        float days, hours;
        int slots, rows;
    } cases[] = {
        {2, 5, 5, 5}, {1e9f, 1e9f, 78, 24}, {-7, -1, 0, 0}, {std::nanf(""), std::nanf(""), 0, 0}, {75, 24, 78, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "days " << c.days << " hours " << c.hours);
        sun[SD_DayCount] = c.days;
        sun[SD_HourCount] = c.hours;
        EXPECT_EQ(calculationDays(sun, shadow), c.slots);
        EXPECT_EQ(calculationHours(sun, shadow), c.rows);
        int cells = 0;
        fillShadowTable(
            sun, table, CylinderNoPoint, shadow,
            [&](int, int, double, double) -> std::optional<SurfaceCell> { return SurfaceCell{}; },
            [&](int, int) { ++cells; });
        // The progress callback runs exactly once per slot and row, so zero counts give no calls.
        EXPECT_EQ(cells, c.slots * c.rows);
    }
}

}  // namespace
}  // namespace sundial
