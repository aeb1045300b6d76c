/*
 * Tests the monofilar dial computation against independent geometry: the plane frame chosen for
 * typed tilt and azimuth, the line through P1 and P2 as ordered in the plane frame with its
 * crossing C, the refusal statuses, and the shadow tables built by computeMonofilarDial. Each dial
 * test builds a test Sky from a latitude, day declinations and hours, fills MonofilarAnswers
 * through answers(), and calls computeMonofilarDial with a CurveSizeTable of 50. It then checks
 * shadow, p1Shadow, p2Shadow, sizes and record cell by cell against closed forms, sun directions
 * from sky.toSun and the test's own plane basis. Relative errors pass through MaxError::note, and
 * cells without a point are detected with noPoint.
 */
#include "monofilar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plane_transforms.h"
#include "test_curves.h"
#include "../design/textbook_sky.h"

namespace sundial {
namespace {

using namespace testsky;
using namespace testcurves;

// Eleven day declinations in degrees, between -23.44 and 23.44; the last three repeat 0 and both
// extremes.
const std::vector<double> kDeclinations{-23.44, -18, -9, 0, 6, 14, 20, 23.44, 0, 23.44, -23.44};
// Fifteen hours from -100 to 100, including 0; where sky.hourAngles is tested, a positive value
// counts as afternoon (sun west).
const std::vector<double> kHours{-100, -80, -65, -50, -35, -20, -8, 0, 12, 25, 40, 55, 70, 85, 100};

// Builds answers from tilt beta and azimuth alfa in degrees, the two line points in plane
// coordinates and a daily curve; every other field keeps its default.
MonofilarAnswers answers(float beta, float alfa, Vec3 p1, Vec3 p2, DailyCurveRecord curve = {}) {
    MonofilarAnswers a;
    a.beta = beta;
    a.alfa = alfa;
    a.p1 = p1;
    a.p2 = p2;
    a.curve = curve;
    return a;
}

// A typed tilt of 0 becomes 0.001, tilts of magnitude up to 0.01 are used as their magnitude with
// no azimuth asked, and from 0.02 (either sign) the tilt is kept and the azimuth asked.
TEST(MonofilarPlane, NearlyHorizontalPlanesFaceSouthWithXWestAndYSouth) {
    struct Case {
        float typed, used;
        bool azimuthAsked;
    } cases[] = {{0, 0.001f, false},       {0.005f, 0.005f, false}, {0.01f, 0.01f, false},  {0.02f, 0.02f, true},
                 {-0.005f, 0.005f, false}, {-0.01f, 0.01f, false},  {-0.02f, -0.02f, true}, {90, 90, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Exact float equality is expected: e.g. typed -0.005 must come back as exactly 0.005f.
        EXPECT_EQ(monofilarBetaDeg(c.typed), c.used);
        EXPECT_EQ(monofilarAzimuthAsked(c.typed), c.azimuthAsked);
        if (c.azimuthAsked) continue;
        // The azimuth typed before is not used: the plane faces South.
        const PlaneFrame f = monofilarFrame(answers(c.typed, 120, {}, {0, 0, 1}));
        // Although 120 was typed as azimuth, a near-horizontal plane gets azimuth 0.
        EXPECT_EQ(f.alfa, 0);
        // The tilt is never exactly 0, so sinBeta is nonzero even for typed 0.
        EXPECT_NE(f.sinBeta, 0);
        // Horizontal coordinates here have y pointing West and -x pointing South; the plane must
        // map them to x' West and y' South.
        const Vec3 west = HorizToPlane(f, {0, 10, 0}), south = HorizToPlane(f, {-10, 0, 0});
        EXPECT_NEAR(west.x, 10, 1e-4);
        EXPECT_NEAR(west.y, 0, 1e-4);
        EXPECT_NEAR(south.y, 10, 1e-4);
        EXPECT_NEAR(south.x, 0, 1e-4);
    }
    // A wall keeps the typed azimuth, stored in radians.
    const PlaneFrame wall = monofilarFrame(answers(90, 30, {}, {0, 0, 1}));
    EXPECT_NEAR(wall.alfa, rad(30), 1e-7);
}

// monofilarLine must reorder the points so p1 is the lower one, make g a unit vector pointing
// upward, and find C, where the line meets the plane.
TEST(MonofilarLine, OrderedWithItsCentre) {
    // The frame (tilt 60, azimuth 20) only matters for the p2Horiz check below; the line cases are
    // in plane coordinates.
    const PlaneFrame f = monofilarFrame(answers(60, 20, {}, {0, 0, 1}));
    struct Case {
        const char* what;
        Vec3 p1, p2;
        Vec3 lower;
        bool crosses;
        float xC, yC;
    } cases[] = {
        {"the start line: perpendicular through O'", {0, 0, 0}, {0, 0, 100}, {0, 0, 0}, true, 0, 0},
        {"P2 typed below P1", {10, 20, 50}, {0, 0, 10}, {0, 0, 10}, true, -2.5f, -5},
        {"parallel to the plane", {0, 0, 40}, {60, 30, 40}, {0, 0, 40}, false, kFarCentre, kFarCentre},
        {"slanting", {-5, 5, -10}, {15, 25, 30}, {-5, 5, -10}, true, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MonofilarLine l = monofilarLine(f, c.p1, c.p2);
        // For "P2 typed below P1" the points swap: the lower (0,0,10) goes up along (10,20,40),
        // and z reaches 0 a quarter step back, at C = (-2.5, -5).
        EXPECT_EQ(l.p1, c.lower);
        // The slanting case runs from (-5,5,-10) along (20,20,40), reaching z = 0 at a quarter
        // step, C = (0, 10).
        EXPECT_GE(l.g.z, 0);
        // A line at constant height never meets the plane; its centre is reported as kFarCentre in
        // both coordinates.
        EXPECT_EQ(l.crossesPlane, c.crosses);
        EXPECT_NEAR(l.xC, c.xC, 1e-5);
        EXPECT_NEAR(l.yC, c.yC, 1e-5);
        EXPECT_NEAR(std::hypot(l.g.x, l.g.y, l.g.z), 1, 1e-7);
        // p2Horiz must equal the horizontal image of the ordered P2, not of the point typed as P2.
        const Vec3 h = PlaneToHoriz(f, l.p2);
        EXPECT_EQ(l.p2Horiz, h);
    }
    // Two identical points give no direction, so no line.
    EXPECT_FALSE(lineDefined({1, 2, 3}, {1, 2, 3}));
    EXPECT_TRUE(lineDefined({1, 2, 3}, {1, 2, 4}));
    // A far-centre marker is not transformed: all three horizontal coordinates come back as
    // kFarCentre.
    const Vec3 far = centreToHoriz(f, {kFarCentre, kFarCentre, 0});
    EXPECT_EQ(far, (Vec3{kFarCentre, kFarCentre, kFarCentre}));
}

// Each case changes one answer from the accepted start answers (law 1, sizes 30 to 100) and
// expects the status that refuses it.
TEST(MonofilarDial, RefusedAnswers) {
    Sky sky = testsky::sky(45, kDeclinations, kHours, {}, 50);
    struct Case {
        const char* what;
        Vec3 p1, p2;
        int law;
        float min, max;
        MonofilarStatus status;
    } cases[] = {
        {"the start answers", {0, 0, 0}, {0, 0, 100}, 1, 30, 100, MonofilarStatus::Computed},
        {"equal points", {5, 5, 5}, {5, 5, 5}, 1, 30, 100, MonofilarStatus::LineNotDefined},
        {"Max below Min", {0, 0, 0}, {0, 0, 100}, 1, 30, 29.9f, MonofilarStatus::SizeRangeRefused},
        {"Max equal to Min", {0, 0, 0}, {0, 0, 100}, 6, 30, 30, MonofilarStatus::Computed},
        {"e^delta from 0", {0, 0, 0}, {0, 0, 100}, 5, 0, 100, MonofilarStatus::SizeLawImpossible},
        {"1/delta across 0", {0, 0, 0}, {0, 0, 100}, 6, -5, 100, MonofilarStatus::SizeLawImpossible},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MonofilarAnswers a = answers(0, 0, c.p1, c.p2);
        a.curve.law = c.law;
        a.sizes.min = c.min;
        a.sizes.max = c.max;
        // Only the status is checked; the tables are not read for refused answers.
        EXPECT_EQ(computeMonofilarDial(a, sky.data, sky.table, CurveSizeTable(50)).status, c.status);
    }
    // Sizes typed for each day: at most 24 days.
    MonofilarAnswers a = answers(0, 0, {0, 0, 0}, {0, 0, 100});
    a.curve.law = 9;
    // With law 9, a sky of 27 equal declinations is computed while 28 gives TooManyInputDays,
    // pinning the exact boundary.
    std::vector<double> days(24 + 3, 10.0);
    Sky d24 = testsky::sky(45, days, {0}, {}, 50);
    EXPECT_EQ(computeMonofilarDial(a, d24.data, d24.table, CurveSizeTable(50)).status, MonofilarStatus::Computed);
    days.push_back(10);
    Sky d25 = testsky::sky(45, days, {0}, {}, 50);
    EXPECT_EQ(computeMonofilarDial(a, d25.data, d25.table, CurveSizeTable(50)).status,
              MonofilarStatus::TooManyInputDays);
}

// The start dial: a line perpendicular to a horizontal plane through O',
// concentric circles: an azimuth dial, (x', y') = -s (sin A, cos A), to
// within the 0.001 degree tilt of the plane.
TEST(MonofilarDial, StartDialIsAnAzimuthDial) {
    Sky sky = testsky::sky(45, kDeclinations, kHours, {}, 50);
    // Default answers apart from the reference day: the start line stands perpendicular through O'
    // on the near-horizontal plane.
    MonofilarAnswers a;
    a.sizes.referenceDay = 30;
    const MonofilarResult r = computeMonofilarDial(a, sky.data, sky.table, CurveSizeTable(50));
    ASSERT_EQ(r.status, MonofilarStatus::Computed);
    MaxError err("azimuth dial point, relative to the size");
    int seen = 0;
    for (int i = 1; i <= sky.slots(); ++i) {
        // The expected size rises by 70/365 per day from 30, over (30i − 30) mod 365 days: slot 1
        // gives 30, slot 2 about 35.75, slot 13 about 99.04.
        const double s = 30 + 70.0 / 365 * std::fmod(30.0 * i - 30 + 365, 365);
        EXPECT_NEAR(r.sizes(i), s, 1e-4) << i;
        for (int h = 1; h <= sky.hours(); ++h) {
            const V3 d = sky.toSun(i, h);
            // Near the horizon the tilt error grows as 1/d[2], so low suns are skipped.
            if (d[2] <= 0.02) continue;
            SCOPED_TRACE(cell(i, h));
            ASSERT_FALSE(noPoint(r.shadow, i, h));
            ++seen;
            // A is the sun's azimuth measured from South toward West, since -d[0] is the southward
            // and d[1] the westward component; the shadow tip lies opposite the sun.
            const double A = std::atan2(d[1], -d[0]);
            // The tilt moves the point by about the tilt over the tangent of the altitude.
            const double tol = 2e-6 + rad(0.001) / d[2] * 2;
            EXPECT_NEAR(err.note((r.shadow(i, h, 1) + s * std::sin(A)) / s), 0, tol);
            EXPECT_NEAR(err.note((r.shadow(i, h, 2) + s * std::cos(A)) / s), 0, tol);
        }
    }
    // At least 80 daytime cells must be checked, so the test cannot pass on an empty sky.
    EXPECT_GT(seen, 80);
}

// A polar line through C = O' with concentric circles: every point lies at
// the day's size from C, on the classical hour line: tan X = sin(lat) tan H
// on a horizontal plane, cos(lat) tan H on a wall facing South.
TEST(MonofilarDial, PolarLineWithCirclesGivesTheClassicalHourLines) {
    MaxError radius("polar radius about C against the size, relative"), angle("hour-line direction");
    for (double lat : {35.0, 48.0}) {
        const double phi = rad(lat);
        for (bool wall : {false, true}) {
            SCOPED_TRACE(std::string(wall ? "south wall" : "horizontal") + " lat " + std::to_string(lat));
            Sky sky = testsky::sky(lat, kDeclinations, kHours, {}, 50);
            // Both directions are parallel to the Earth's axis: on the horizontal plane North and
            // up by the latitude, on the wall down (y') and out of the wall (z, South) by the
            // complementary angle.
            const Vec3 up =
                wall ? Vec3{0, static_cast<float>(100 * std::sin(phi)), static_cast<float>(100 * std::cos(phi))}
                     : Vec3{0, static_cast<float>(-100 * std::cos(phi)), static_cast<float>(100 * std::sin(phi))};
            // Type 2 curves are circles; form 1 with centre 1 asks for the polar form about C.
            MonofilarAnswers a = answers(wall ? 90 : 0, 0, {0, 0, 0}, up, curveOf(2, 1, kNoParameter, kNoParameter, 2));
            a.form = 1;
            a.centre = 1;
            const MonofilarResult r = computeMonofilarDial(a, sky.data, sky.table, CurveSizeTable(50));
            ASSERT_EQ(r.status, MonofilarStatus::Computed);
            // The axis line passes through O', so C has plane x 0.
            EXPECT_EQ(r.record[MD_CentrePlaneX], 0);
            int seen = 0;
            for (int i = 1; i <= sky.slots(); ++i)
                for (int h = 1; h <= sky.hours(); ++h) {
                    const V3 d = sky.toSun(i, h);
                    // The wall faces South, so the sun lights it only when its southward component
                    // -d[0] is positive.
                    const double facing = wall ? -d[0] : d[2];
                    if (d[2] <= 0.02 || facing <= 0.02) continue;
                    SCOPED_TRACE(cell(i, h));
                    ASSERT_FALSE(noPoint(r.shadow, i, h));
                    ++seen;
                    const double s = r.sizes(i), rho = r.shadow(i, h, 1), ang = r.shadow(i, h, 2);
                    // On a circle centred at C, the polar radius must equal the day's size.
                    EXPECT_NEAR(radius.note(rho / s - 1), 0, 2e-6);
                    const double H = sky.hourAngles[h];
                    const double X = std::atan2((wall ? std::cos(phi) : std::sin(phi)) * std::sin(H), std::cos(H));
                    // x' West; y' South on the horizontal plane, down on the wall.
                    const double wx = -std::sin(X), wy = wall ? std::cos(X) : -std::cos(X);
                    // The wall is used at exactly 90 degrees, while typed tilt 0 becomes 0.001
                    // degrees, so only the horizontal plane gets the tilt term.
                    const double tol = 2e-6 + (wall ? 0 : 2 * rad(0.001) / facing);
                    EXPECT_NEAR(angle.note(std::cos(ang) - wx), 0, tol);
                    EXPECT_NEAR(angle.note(std::sin(ang) - wy), 0, tol);
                }
            // Both the horizontal and wall cases must check at least 40 cells each.
            EXPECT_GT(seen, 40);
        }
    }
}

// A named pair of line points in plane coordinates, shared by several tests.
struct LineCase {
    const char* what;
    Vec3 p1, p2;
};

// For every curve type, on inclined planes, with a line crossing the plane
// and one parallel to it: each time point lies on the day's curve at the
// law's size and on the line's shadow (cast, when the line crosses the
// plane, by the part of the line above it); the shadows of P1 and P2 are
// those of the points along the sun's ray.
TEST(MonofilarDial, TimePointsLieOnTheDaysCurveAndOnTheLinesShadow) {
    // Type 1 appears twice: with a 30-degree slope, and through verticalLines as the x = s case
    // that slopeNinety selects below.
    const DailyCurveRecord curves[] = {
        curveOf(1, static_cast<float>(rad(30))),
        verticalLines(),
        curveOf(2, 1),
        curveOf(3, 1.5f),
        curveOf(4, 1.5f),
        curveOf(5, static_cast<float>(rad(20)), 40),
        curveOf(6, static_cast<float>(rad(-30)), 1.5f, 40),
        curveOf(7, 1),
        curveOf(8, 0.8f),
    };
    const LineCase lines[] = {{"crossing the plane", {10, -20, 5}, {30, 10, 90}},
                              {"parallel to the plane", {-20, 0, 40}, {60, 30, 40}}};
    struct PlaneCase {
        float beta, alfa;
    } planes[] = {{50, -30}, {90, 15}, {0, 0}};
    Sky sky = testsky::sky(43, kDeclinations, kHours, {}, 50);
    MaxError onCurve("point off its curve, relative"), onShadow("point off the line's shadow, relative"),
        pointShadow("shadow of P1 or P2, relative to the point's distance along the ray");
    for (const auto& pl : planes)
        for (const auto& line : lines)
            for (const auto& c : curves) {
                SCOPED_TRACE("beta " + std::to_string(pl.beta) + " alfa " + std::to_string(pl.alfa) + ", " + line.what +
                             ", type " + std::to_string(c.type));
                const MonofilarAnswers a = answers(pl.beta, pl.alfa, line.p1, line.p2, c);
                const MonofilarResult r = computeMonofilarDial(a, sky.data, sky.table, CurveSizeTable(50));
                ASSERT_EQ(r.status, MonofilarStatus::Computed);
                // The test builds its own basis with the same tilt rule, taking the azimuth only
                // when it is asked.
                const Basis basis = planeBasis(monofilarBetaDeg(pl.beta), monofilarAzimuthAsked(pl.beta) ? pl.alfa : 0);
                const V3 p1 = basis.toHoriz({line.p1.x, line.p1.y, line.p1.z});
                const V3 p2 = basis.toHoriz({line.p2.x, line.p2.y, line.p2.z});
                int seen = 0;
                for (int i = 1; i <= sky.slots(); ++i)
                    for (int h = 1; h <= sky.hours(); ++h) {
                        SCOPED_TRACE(cell(i, h));
                        // The third column of the shadow table stays 0 in every cell.
                        EXPECT_EQ(r.shadow(i, h, 3), 0);
                        // A cell without a point must also have no shadow for either line point.
                        if (noPoint(r.shadow, i, h)) {
                            EXPECT_EQ(r.p1Shadow(i, h, 1), kNoPoint);
                            EXPECT_EQ(r.p2Shadow(i, h, 2), kNoPoint);
                            continue;
                        }
                        ++seen;
                        const V3 d = sky.toSun(i, h);
                        ASSERT_GT(d[2], 0);
                        ASSERT_GT(dot(d, basis.e3), 0) << "the sun in front of the face";
                        const double x = r.shadow(i, h, 1), y = r.shadow(i, h, 2), s = r.sizes(i);
                        // Errors are measured relative to the point's distance from the origin
                        // plus the size, plus 1 so small values do not divide by near zero.
                        const double scale = 1 + std::hypot(x, y) + std::fabs(s);
                        // On the day's curve, by its own equation.
                        double f = 0;
                        // Each curve's implicit equation, which is zero on the curve: e.g. type 4
                        // is a rectangle with half-sides s/2 and s/3, type 5 a circle of radius 40
                        // whose centre lies at distance s along 20 degrees, type 8 the hyperbola
                        // 0.64y² − x² = s².
                        switch (c.type) {
                            case 1: f = c.slopeNinety() ? x - s : y - x * std::tan(rad(30)) - s; break;
                            case 2: f = std::hypot(x, y) - s; break;
                            case 3: f = std::sqrt(x * x + 2.25 * y * y) - s; break;
                            case 4: f = (std::max(std::fabs(x) / (s / 2), std::fabs(y) / (s / 3)) - 1) * s; break;
                            case 5: f = std::hypot(x - s * std::cos(rad(20)), y - s * std::sin(rad(20))) - 40; break;
                            case 6: {
                                const double dx = x - s * std::cos(rad(-30)), dy = y - s * std::sin(rad(-30));
                                f = std::sqrt(dx * dx + 2.25 * dy * dy) - 40;
                                break;
                            }
                            case 7: f = std::fabs(x) + std::fabs(y) - s / 2; break;
                            case 8: f = (0.64 * y * y - x * x - s * s) / scale; break;
                        }
                        EXPECT_NEAR(onCurve.note(f / scale), 0, 3e-6);
                        // On the shadow of the line.
                        const V3 X = basis.toHoriz({x, y, 0});
                        // casting compares the ray from the point toward the sun with the line
                        // through P1 and P2; gap is their distance, which must vanish.
                        const Casting cast = casting(p1, p2, X, d, basis.e3);
                        EXPECT_NEAR(onShadow.note(cast.gap / (scale + norm(p1) + norm(p2))), 0, 3e-6);
                        if (r.line.crossesPlane) {
                            // When the line crosses the plane, the casting part must be above it,
                            // within a small rounding margin.
                            EXPECT_GT(cast.height, -1e-4 * scale) << "cast by the part above the plane";
                        }
                        // The shadows of the two points.
                        for (auto [p, t] : {std::pair{p1, &r.p1Shadow}, std::pair{p2, &r.p2Shadow}}) {
                            // k is the distance along the ray from p back to the plane: p − k d
                            // has zero component along e3.
                            const double k = dot(p, basis.e3) / dot(d, basis.e3);
                            const V3 q = basis.toPlane(minus(p, scaled(d, k)));
                            const double err = std::hypot((*t)(i, h, 1) - q[0], (*t)(i, h, 2) - q[1]);
                            // Rounding grows as the ray grazes the plane.
                            const double size = 1 + std::hypot(q[0], q[1]) + norm(p) / dot(d, basis.e3);
                            EXPECT_NEAR(pointShadow.note(err / size), 0, 3e-6);
                        }
                    }
                // Each plane, line and curve combination must give at least 4 points.
                EXPECT_GT(seen, 3);
            }
}

// A line parallel to the plane casts a shadow parallel to itself, which
// crosses a circle twice: the crossing farther along the line (from P1
// toward P2) in the morning, the nearer one in the afternoon, wherever the
// crossings lie from the arbitrary base point of the shadow line.  The
// second line runs nearly along y': its shadow meets the y' axis far beyond
// both crossings in the afternoon.
TEST(MonofilarDial, LineParallelToThePlaneTakesTheNearerCrossingInTheAfternoon) {
    // The second line's shadow meets the y' axis, its base point, far from
    // the circle, where single precision keeps fewer digits of p^2 - q.
    const struct {
        // The tolerance is relative to the size; the second case needs 2e-4 for the reason above.
        LineCase line;
        double tolerance;
    } cases[] = {{{"slanting across x'", {-20, 10, 40}, {60, 30, 40}}, 1e-5},
                 {{"nearly along y'", {0, -50, 40}, {10, 50, 40}}, 2e-4}};
    for (const auto& [line, tolerance] : cases) {
        SCOPED_TRACE(line.what);
        Sky sky = testsky::sky(45, kDeclinations, kHours, {}, 50);
        const Vec3 p1 = line.p1, p2 = line.p2;
        const MonofilarAnswers a = answers(0, 0, p1, p2, curveOf(2, 1));
        const MonofilarResult r = computeMonofilarDial(a, sky.data, sky.table, CurveSizeTable(50));
        const Basis basis = planeBasis(monofilarBetaDeg(0), 0);
        // The lines are at constant height, so dividing by the horizontal length alone makes g a
        // unit vector in the plane.
        const V3 g =
            scaled(minus(V3{p2.x, p2.y, p2.z}, V3{p1.x, p1.y, p1.z}), 1 / std::hypot(p2.x - p1.x, p2.y - p1.y));
        MaxError err("crossing of a parallel line's shadow with a circle, relative");
        int morning = 0, afternoon = 0;
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= sky.hours(); ++h) {
                const V3 d = sky.toSun(i, h);
                // Low suns are skipped: the shadow of P1 runs far away as d[2] shrinks.
                if (d[2] <= 0.05) continue;
                SCOPED_TRACE(cell(i, h));
                // The shadow of P1 in the plane system, and the crossings of
                // P1' + lambda g with the circle.
                const V3 dp = basis.toPlane(d);
                // P1 is projected along the sun's ray to z = 0 in plane coordinates, giving the
                // shadow point (sx, sy).
                const double sx = p1.x - p1.z * dp[0] / dp[2], sy = p1.y - p1.z * dp[1] / dp[2];
                const double s = r.sizes(i);
                // Solving |S + lambda g|² = s² gives lambda² + 2 pb lambda + qc = 0, so lambda =
                // -pb ± sqrt(pb² − qc).
                const double pb = sx * g[0] + sy * g[1], qc = sx * sx + sy * sy - s * s;
                // With a non-positive discriminant the shadow misses or only touches the circle,
                // and the dial must give no point.
                if (pb * pb - qc <= 0) {
                    EXPECT_TRUE(noPoint(r.shadow, i, h));
                    continue;
                }
                const bool west = sky.hourAngles[h] > 0;
                // The afternoon takes the smaller root, nearer along the line; the morning takes
                // the larger one.
                const double lambda = -pb + (west ? -1 : 1) * std::sqrt(pb * pb - qc);
                ASSERT_FALSE(noPoint(r.shadow, i, h));
                (west ? afternoon : morning)++;
                EXPECT_NEAR(err.note((r.shadow(i, h, 1) - (sx + lambda * g[0])) / s), 0, tolerance);
                EXPECT_NEAR(err.note((r.shadow(i, h, 2) - (sy + lambda * g[1])) / s), 0, tolerance);
            }
        // Both branches must be exercised at least six times.
        EXPECT_GT(morning, 5);
        EXPECT_GT(afternoon, 5);
    }
}

// A South-facing wall (tilt 90, azimuth 0) with a line perpendicular to it.
TEST(MonofilarDial, NoPointAtNightOrWithTheSunBehindAWall) {
    Sky sky = testsky::sky(45, kDeclinations, kHours, {}, 50);
    const MonofilarResult r =
        computeMonofilarDial(answers(90, 0, {0, 0, 0}, {0, 0, 100}), sky.data, sky.table, CurveSizeTable(50));
    int dark = 0;
    for (int i = 1; i <= sky.slots(); ++i)
        for (int h = 1; h <= sky.hours(); ++h) {
            const V3 d = sky.toSun(i, h);
            // Only cells with the sun below the horizon or north of the wall are checked.
            if (d[2] > 0 && -d[0] > 0) continue;  // up and south of the wall
            SCOPED_TRACE(cell(i, h));
            ++dark;
            EXPECT_TRUE(noPoint(r.shadow, i, h));
            EXPECT_EQ(r.shadow(i, h, 3), 0);
            // Neither line point has a shadow in those cells.
            EXPECT_TRUE(noPoint(r.p1Shadow, i, h));
            EXPECT_TRUE(noPoint(r.p2Shadow, i, h));
        }
    // At least 31 dark cells must be checked.
    EXPECT_GT(dark, 30);
}

// Polar form about C for a line parallel to the plane is measured from the
// origin; for a line crossing it, from C.
TEST(MonofilarDial, PolarFormAboutTheCentre) {
    Sky sky = testsky::sky(45, kDeclinations, kHours, {}, 50);
    for (const LineCase line :
         {LineCase{"parallel", {-20, 0, 40}, {60, 30, 40}}, LineCase{"crossing", {10, -20, 5}, {30, 10, 90}}}) {
        SCOPED_TRACE(line.what);
        MonofilarAnswers a = answers(60, 10, line.p1, line.p2, curveOf(2, 1));
        // The rectangular result is the reference; the same answers are then switched to polar
        // form about C.
        const MonofilarResult rect = computeMonofilarDial(a, sky.data, sky.table, CurveSizeTable(50));
        a.form = 1;
        a.centre = 1;
        const MonofilarResult pol = computeMonofilarDial(a, sky.data, sky.table, CurveSizeTable(50));
        EXPECT_EQ(pol.record[MD_PolarCentre], 1);
        const bool aboutC = pol.line.crossesPlane;
        // For a parallel line the record's centre X holds kFarCentre.
        EXPECT_EQ(pol.record[MD_CentreX], aboutC ? pol.record[MD_CentreX] : kFarCentre);
        // Polar coordinates are about C when the line crosses the plane and about the origin
        // otherwise.
        const double cx = aboutC ? pol.line.xC : 0, cy = aboutC ? pol.line.yC : 0;
        int seen = 0;
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= sky.hours(); ++h) {
                if (noPoint(rect.shadow, i, h)) {
                    // Where the rectangular table has no point, the polar radius holds a value
                    // above 1.4e9.
                    EXPECT_GT(pol.shadow(i, h, 1), 1.4e9);
                    continue;
                }
                ++seen;
                const double rho = pol.shadow(i, h, 1), ang = pol.shadow(i, h, 2);
                const double x = rect.shadow(i, h, 1), y = rect.shadow(i, h, 2);
                // Converting back, C plus rho(cos ang, sin ang) must land on the rectangular
                // point.
                EXPECT_NEAR(std::hypot(cx + rho * std::cos(ang) - x, cy + rho * std::sin(ang) - y), 0,
                            1e-6 * (1 + std::hypot(x, y) + std::hypot(cx, cy)))
                    << cell(i, h);
            }
        EXPECT_GT(seen, 10);
    }
}

// Fifty days fill the slots up to 53; every value in the tables is finite,
// whatever the curve and the line, including lines nearly parallel to the
// plane and tracks along a hyperbola's asymptote.
TEST(MonofilarDial, FiftyDaysAndOnlyFiniteValues) {
    std::vector<double> decl;
    // Fifty declinations evenly spaced from -23.44 to 23.44, a step of about 0.957 degrees.
    for (int i = 0; i < 50; ++i) decl.push_back(-23.44 + 46.88 * i / 49);
    // Three more days make 53 slots, the last at -23.44.
    for (double d : {0.0, 23.44, -23.44}) decl.push_back(d);
    Sky sky = testsky::sky(40, decl, kHours, {}, 50);
    const LineCase lines[] = {{"crossing", {10, -20, 5}, {30, 10, 90}},
                              {"nearly parallel", {-20, 0, 40}, {60, 30, 40.0001f}},
                              {"parallel", {-20, 0, 40}, {60, 30, 40}},
                              {"in the plane", {-20, 0, 0}, {60, 30, 0}},
                              {"perpendicular", {3, 4, 0}, {3, 4, 50}}};
    int points = 0;
    for (const auto& line : lines)
        for (int type = 1; type <= 8; ++type)
            for (float beta : {0.0f, 35.0f, 90.0f}) {
                SCOPED_TRACE(std::string(line.what) + " type " + std::to_string(type) + " beta " +
                             std::to_string(beta));
                // Type 1 gets slope 0.3; the other types take parameter 1; every type gets 30 and
                // 20 as its further parameters.
                DailyCurveRecord c = curveOf(type, type == 1 ? 0.3f : 1.0f, 30, 20);
                MonofilarAnswers a = answers(beta, 40, line.p1, line.p2, c);
                // Both the rectangular form 0 and the polar form 1 must stay finite.
                for (int form : {0, 1}) {
                    a.form = form;
                    const MonofilarResult r = computeMonofilarDial(a, sky.data, sky.table, CurveSizeTable(50));
                    ASSERT_EQ(r.status, MonofilarStatus::Computed);
                    // The shadow table has 54 slots for these 53 days.
                    EXPECT_EQ(r.shadow.slots(), 54);
                    for (const ShadowTable* t : {&r.shadow, &r.p1Shadow, &r.p2Shadow})
                        for (float v : t->values()) ASSERT_TRUE(std::isfinite(v));
                    for (int i = 1; i <= 53; ++i) ASSERT_TRUE(std::isfinite(r.sizes(i)));
                    for (float v : r.record) ASSERT_TRUE(std::isfinite(v));
                    // Counts points in slot 53, the -23.44 day, over all lines, curves, tilts and
                    // forms.
                    for (int h = 1; h <= sky.hours(); ++h) points += !noPoint(r.shadow, 53, h);
                }
            }
    EXPECT_GT(points, 100) << "the winter solstice slot 53 has points";
}

}  // namespace
}  // namespace sundial
