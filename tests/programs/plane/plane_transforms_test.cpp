/*
 * Checks the Vec3 overloads HorizToPlane and PlaneToHoriz as rotations, and the plane geometry
 * helpers sunRay, shadowLineOf, polarForm and toPolarForm. Planes are built from degrees through
 * frame(), and points are compared with expectNear. Errors are passed through the testsky MaxError
 * recorders before each tolerance check. The transforms are checked in several ways: against
 * stated points, the horizontal and near-horizontal cases, orthonormality, transpose inverses,
 * kept lengths and dot products. They are also checked against an independent basis built from the
 * normal and against the plane_frame conversions.
 */
#include "plane_transforms.h"

#include <gtest/gtest.h>

#include <string>

#include "plane_geometry.h"
#include "../design/textbook_sky.h"

namespace sundial {
namespace {

using namespace testsky;

// Narrows each angle to float after a double division, exactly as the plane_frame tests do, so
// both suites build identical frames.
PlaneFrame frame(double betaDeg, double alfaDeg) {
    return PlaneFrame::fromAngles(static_cast<float>(betaDeg / DegPerRadDouble),
                                  static_cast<float>(alfaDeg / DegPerRadDouble));
}

std::string planeName(double beta, double alfa) {
    return "beta " + std::to_string(beta) + " alfa " + std::to_string(alfa);
}

void expectNear(Vec3 got, Vec3 want, double tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST(PlaneTransforms, StatedPoints) {
    struct Case {
        const char* what;
        double beta, alfa;
        Vec3 horiz, plane;
    } cases[] = {
        {"south wall: 10 West is 10 leftward", 90, 0, {0, 10, 0}, {10, 0, 0}},
        {"south wall: up is -y'", 90, 0, {0, 0, 10}, {0, -10, 0}},
        {"south wall: South is in front", 90, 0, {-10, 0, 0}, {0, 0, 10}},
        {"west wall: North is leftward", 90, 90, {10, 0, 0}, {10, 0, 0}},
    };
    for (const auto& c : cases) {
        // Labels every failure inside the loop with the case name, since expectNear adds only the
        // stage ("to the plane" or "to Oxyz").
        SCOPED_TRACE(c.what);
        const PlaneFrame f = frame(c.beta, c.alfa);
        expectNear(HorizToPlane(f, c.horiz), c.plane, 1e-5, "to the plane");
        expectNear(PlaneToHoriz(f, c.plane), c.horiz, 1e-5, "to Oxyz");
    }
    // The normal is in Oxyz, where +y is West, as the first case shows: {0, 10, 0} is 10 West.
    EXPECT_NEAR(frame(90, 90).ny, 1, 1e-7) << "a west wall's normal points West";
}

// sin(BETA) exactly 0: ALFA is pi/2 and the cosine of the single-precision
// ALFA (about 7.5e-8) is all that separates the systems.
TEST(PlaneTransforms, HorizontalPlaneKeepsEveryCoordinateToSinglePrecision) {
    const PlaneFrame f = frame(0, 35);
    ASSERT_EQ(f.sinBeta, 0.0f);
    EXPECT_NEAR(f.cosAlfa, 7.5e-8, 0.1e-8);
    const Vec3 points[] = {{10, -20, 30}, {0, 0, 100}, {-3.5f, 12000, -7}, {1e6f, 1e6f, 0}};
    for (const Vec3& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
        // The tolerance is relative to the largest coordinate: for {1e6, 1e6, 0} it is 1.5e-7 *
        // 1e6 = 0.15.
        const double scale = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        expectNear(HorizToPlane(f, p), p, 1.5e-7 * scale, "to the plane");
        expectNear(PlaneToHoriz(f, p), p, 1.5e-7 * scale, "to Oxyz");
    }
}

// BETA 0.01 degrees is not horizontal: the inclined formulas with
// t = sin(0.01 degrees).
TEST(PlaneTransforms, TinyInclinationTakesTheInclinedFormulas) {
    const PlaneFrame f = frame(0.01, 20);
    ASSERT_NE(f.sinBeta, 0.0f);
    const Vec3 p{30, -40, 50};
    // The absolute value of sinBeta divides the expected x' and y' below, so a beta of -0.01 would
    // give the same divisor.
    const double t = std::fabs(static_cast<double>(f.sinBeta));
    const double nx = f.nx, ny = f.ny, nz = f.nz;
    const Vec3 q = HorizToPlane(f, p);
    // x' is the horizontal part of p crossed with the horizontal part of the normal, scaled by
    // 1/t. With beta 0.01 degrees, t is about 1.75e-4, so this checks that the division is carried
    // out and not skipped.
    EXPECT_NEAR(q.x, (p.x * ny - p.y * nx) / t, 1e-4);
    EXPECT_NEAR(q.y, (p.x * nx + p.y * ny) * nz / t - p.z * t, 1e-4);
    EXPECT_NEAR(q.z, p.x * nx + p.y * ny + p.z * nz, 1e-4);
    // A plane inclined 0.01 degrees toward azimuth 20: x' is horizontal and
    // at right angles to the azimuth.
    const Vec3 left = PlaneToHoriz(f, {1, 0, 0});
    EXPECT_NEAR(left.z, 0, 1e-7);
    // Zero dot product with (cos 20, -sin 20) means x' is at right angles to the azimuth direction
    // in Oxyz.
    EXPECT_NEAR(left.x * std::cos(rad(20)) - left.y * std::sin(rad(20)), 0, 1e-6);
}

struct PlaneCase {
    double beta, alfa;
};
// The planes mix exact horizontal, near-horizontal of both signs (0.01, 0.001, -0.01), vertical
// walls of four facings, overhangs (-90, -60) and general inclinations.
const PlaneCase kPlanes[] = {{0, 0},      {0.01, 0}, {0.001, 0}, {90, 0},     {90, 37},
                             {90, -90},   {90, 180}, {-90, 12},  {45, 135},   {-60, -20},
                             {12.5, 170}, {89.9, 0}, {30, -135}, {-0.01, 60}, {75, 95}};

// The rotation matrix of HorizToPlane: its columns are the images of the
// unit vectors of Oxyz.
std::array<V3, 3> rows(const PlaneFrame& f, Vec3 (*rotate)(const PlaneFrame&, Vec3)) {
    const Vec3 c[3] = {rotate(f, {1, 0, 0}), rotate(f, {0, 1, 0}), rotate(f, {0, 0, 1})};
    // Transposes the three images into rows, so m[i][j] is component i of the image of unit vector
    // j. Row i is then the Oxyz direction of plane axis i.
    return {V3{c[0].x, c[1].x, c[2].x}, V3{c[0].y, c[1].y, c[2].y}, V3{c[0].z, c[1].z, c[2].z}};
}

TEST(PlaneTransforms, AreRotationsWhoseInverseIsTheTranspose) {
    MaxError orth("rotation rows orthonormal"), transpose("PlaneToHoriz minus transpose of HorizToPlane");
    for (const auto& pl : kPlanes) {
        SCOPED_TRACE(planeName(pl.beta, pl.alfa));
        const PlaneFrame f = frame(pl.beta, pl.alfa);
        const auto m = rows(f, HorizToPlane);
        const auto w = rows(f, PlaneToHoriz);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // (i == j) converts to 1 on the diagonal and 0 elsewhere, so the noted value is
                // the deviation from the identity.
                EXPECT_NEAR(orth.note(dot(m[i], m[j]) - (i == j)), 0, 3e-7);
                // PlaneToHoriz's element (i, j) must equal HorizToPlane's element (j, i): the
                // inverse is the transpose.
                EXPECT_NEAR(transpose.note(w[i][j] - m[j][i]), 0, 2e-7);
            }
        // A right-handed system: x' cross y' is z'.
        const V3 z = cross(m[0], m[1]);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(z[k], m[2][k], 3e-7);
    }
}

TEST(PlaneTransforms, RoundTripsKeepPointsLengthsAndDotProducts) {
    const Vec3 points[] = {{0, 0, 100}, {100, -50, 25}, {-3.5f, 1200, -7}, {1, 1, 1}, {-80, -60, 40}};
    MaxError trip("round trip, relative"), length("length kept, relative"), dots("dot product kept, relative");
    for (const auto& pl : kPlanes) {
        SCOPED_TRACE(planeName(pl.beta, pl.alfa));
        const PlaneFrame f = frame(pl.beta, pl.alfa);
        for (const Vec3& p : points) {
            // Errors are divided by the point's length, so points from 1.7 to 1200 units share one
            // relative tolerance.
            const double len = std::hypot(p.x, p.y, p.z);
            const Vec3 q = HorizToPlane(f, p);
            const Vec3 back = PlaneToHoriz(f, q);
            const Vec3 forth = HorizToPlane(f, PlaneToHoriz(f, p));
            // Checks both orders, there and back and back and there, because each direction has
            // its own rounding.
            for (Vec3 r : {back, forth}) {
                EXPECT_NEAR(trip.note(std::hypot(r.x - p.x, r.y - p.y, r.z - p.z) / len), 0, 4e-7);
            }
            EXPECT_NEAR(length.note(std::hypot(q.x, q.y, q.z) / len - 1), 0, 3e-7);
            for (const Vec3& o : points) {
                const Vec3 qo = HorizToPlane(f, o);
                // The dot products are summed in double so that the check adds no float rounding
                // of its own to the 5e-7 tolerance.
                const double before = double(p.x) * o.x + double(p.y) * o.y + double(p.z) * o.z;
                const double after = double(q.x) * qo.x + double(q.y) * qo.y + double(q.z) * qo.z;
                // Divides by both lengths, so the test compares cosines of the angle between the
                // vectors.
                EXPECT_NEAR(dots.note((after - before) / (len * std::hypot(o.x, o.y, o.z))), 0, 5e-7);
            }
        }
    }
}

// The rotations agree with the dial-plane axes derived here from the
// normal alone, and with FLATDIAL's conversions, which round in another
// order.
TEST(PlaneTransforms, AgreeWithTheAxesOfThePlaneAndWithThePlaneDialConversions) {
    const Vec3 points[] = {{0, 0, 100}, {100, -50, 25}, {-30, 120, -70}};
    MaxError axes("against axes derived from the normal, relative"), flat("against FLATDIAL's conversions, relative");
    for (const auto& pl : kPlanes) {
        // Skips only the planes with 0 < |beta| < 0.5, namely 0.01, 0.001 and -0.01. Beta 0 stays
        // in the main loop, and the skipped planes are checked more loosely after it.
        if (pl.beta < 0.5 && pl.beta > -0.5 && pl.beta != 0) continue;  // axes of a near-horizontal plane: below
        SCOPED_TRACE(planeName(pl.beta, pl.alfa));
        const PlaneFrame f = frame(pl.beta, pl.alfa);
        // planeBasis takes the angles in degrees, unlike PlaneFrame::fromAngles.
        const Basis basis = planeBasis(pl.beta, pl.alfa);
        for (const Vec3& p : points) {
            const double len = std::hypot(p.x, p.y, p.z);
            const Vec3 q = HorizToPlane(f, p);
            const V3 want = basis.toPlane({p.x, p.y, p.z});
            EXPECT_NEAR(axes.note(std::hypot(q.x - want[0], q.y - want[1], q.z - want[2]) / len), 0, 5e-7);
            // toPlane and toHoriz come from plane_frame, so this checks that the two headers'
            // rotations agree.
            const Vec3 fq = toPlane(f, p), fh = toHoriz(f, q);
            EXPECT_NEAR(flat.note(std::hypot(q.x - fq.x, q.y - fq.y, q.z - fq.z) / len), 0, 5e-7);
            EXPECT_NEAR(flat.note(std::hypot(fh.x - p.x, fh.y - p.y, fh.z - p.z) / len), 0, 5e-7);
        }
    }
    // Near-horizontal planes: the axes still follow the azimuth, within
    // single precision of sin(BETA).
    for (double beta : {0.01, 0.001, -0.01}) {
        const PlaneFrame f = frame(beta, 0);
        const Basis basis = planeBasis(beta, 0);
        // Only x' and y' are compared, with an absolute 1e-4, on a point 10 West.
        const Vec3 q = HorizToPlane(f, {0, 10, 0});
        const V3 want = basis.toPlane({0, 10, 0});
        EXPECT_NEAR(q.x, want[0], 1e-4) << beta;
        EXPECT_NEAR(q.y, want[1], 1e-4) << beta;
    }
}

// The ray points from the sun toward the ground, opposite to the direction of the sun. Azimuth 0
// is South and 90 is West: a sun due South on the horizon gives the ray +x, toward North.
TEST(PlaneGeometry, SunRayTravelsFromTheSun) {
    struct Case {
        const char* what;
        double azDeg, altDeg;
        Vec3 ray;
    } cases[] = {
        {"South, on the horizon", 0, 0, {1, 0, 0}},
        {"West, on the horizon", 90, 0, {0, -1, 0}},
        {"East at 30", -90, 30, {0, 0.8660254f, -0.5f}},
        {"zenith", 45, 90, {0, 0, -1}},
        {"North at 45", 180, 45, {-0.7071068f, 0, -0.7071068f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectNear(sunRay(rad(c.azDeg), rad(c.altDeg)), c.ray, 1e-7, c.what);
    }
}

TEST(PlaneGeometry, ShadowLineHoldsTheShadowsOfTheLinesPoints) {
    struct Case {
        Vec3 point, to;
        double azDeg, altDeg;
    } cases[] = {{{0, 0, 100}, {100, 0, 100}, 30, 40},
                 {{10, -20, 5}, {40, 10, 80}, -60, 25},
                 {{0, 0, 0}, {0, 0, 100}, 120, 10},
                 {{-5, 7, 30}, {-5, 7, 31}, 0, 60},
                 {{3, 4, -10}, {50, -60, 20}, 170, 5}};
    MaxError err("shadow of a point of the line off the shadow line, relative");
    for (const auto& c : cases) {
        // The direction from point to to is normalised. The next line checks that it has unit
        // length.
        const Vec3 g = unitDirection(c.point, c.to);
        EXPECT_NEAR(std::hypot(g.x, g.y, g.z), 1, 1e-7);
        const Vec3 s = sunRay(rad(c.azDeg), rad(c.altDeg));
        const ShadowLine l = shadowLineOf(c.point, g, s);
        ASSERT_FALSE(l.degenerate());
        // The lambda values include points behind the base point and far beyond to, so the whole
        // infinite line is tested, not only the segment.
        for (double lambda : {-50.0, 0.0, 20.0, 200.0}) {
            // The point of the line and its shadow along the ray on z = 0.
            const V3 q{c.point.x + lambda * g.x, c.point.y + lambda * g.y, c.point.z + lambda * g.z};
            // The multiple of the ray that takes q down to z = 0. s.z is negative for a sun above
            // the horizon, so k is positive for q above the plane.
            const double k = -q[2] / s.z;
            const double x = q[0] + k * s.x, y = q[1] + k * s.y;
            // 1 plus the shadow's distance from the origin, so distant shadows are judged
            // relatively and ones near the origin absolutely.
            const double scale = 1 + std::hypot(x, y);
            // Dividing by hypot(a, b) turns the line equation's residual into a perpendicular
            // distance, whatever the line's scale.
            EXPECT_NEAR(err.note((l.a * x + l.b * y - l.c) / (std::hypot(l.a, l.b) * scale)), 0, 1e-6)
                << c.point.x << " lambda " << lambda;
        }
    }
    // A line along the ray, in either sense, casts a single point.
    const Vec3 s = sunRay(rad(25), rad(35));
    // A line parallel to the ray, pointing either way, projects onto a single point, which
    // shadowLineOf reports as degenerate.
    EXPECT_TRUE(shadowLineOf({1, 2, 3}, s, s).degenerate());
    EXPECT_TRUE(shadowLineOf({1, 2, 3}, {-s.x, -s.y, -s.z}, s).degenerate());
}

// From the cases: points with x < 0 take pi plus atan(y/x), so (-1, -1) gives 5pi/4, not -3pi/4.
// Points with x >= 0 stay within [-pi/2, pi/2]. The origin gives radius 1e-5 and angle 0.
TEST(PlaneGeometry, PolarFormQuadrantsAndTheOrigin) {
    struct Case {
        double x, y;
        float radius, angle;
    } cases[] = {
        {3, 0, 3, 0},
        {0, 2, 2, static_cast<float>(3.1415926 / 2)},
        {0, -2, 2, static_cast<float>(-3.1415926 / 2)},
        {-4, 0, 4, static_cast<float>(3.1415926)},
        {-1, -1, static_cast<float>(std::sqrt(2.0)), static_cast<float>(3.1415926 + kPi / 4)},
        {1, -1, static_cast<float>(std::sqrt(2.0)), static_cast<float>(-kPi / 4)},
        {0, 0, static_cast<float>(1e-5), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const PolarPoint p = polarForm(c.x, c.y);
        EXPECT_FLOAT_EQ(p.radius, c.radius);
        EXPECT_NEAR(p.angleRad, c.angle, 1e-7);
    }
}

TEST(PlaneGeometry, TableInPolarFormAboutACentre) {
    ShadowTable t(2);
    // Cell (1, 1) holds (13, 24). Less the centre (10, 20) that is (3, 4), so radius 5 and angle
    // atan2(4, 3).
    t(1, 1, 1) = 13, t(1, 1, 2) = 24;
    t(1, 2, 1) = kNoPoint, t(1, 2, 2) = kNoPoint;
    // (3, 4) less (10, 20) is (-7, -16), in the third quadrant: radius hypot(7, 16) and angle pi +
    // atan(16/7).
    t(5, 1, 1) = 3, t(5, 1, 2) = 4;
    toPolarForm(t, 5, 2, 10, 20);
    EXPECT_FLOAT_EQ(t(1, 1, 1), 5);
    EXPECT_NEAR(t(1, 1, 2), std::atan2(4.0, 3.0), 1e-7);
    EXPECT_GT(t(1, 2, 1), 1.4e9) << "a cell without a point stays far beyond any plotted value";
    EXPECT_FLOAT_EQ(t(5, 1, 1), static_cast<float>(std::hypot(7.0, 16.0)));
    EXPECT_NEAR(t(5, 1, 2), 3.1415926 + std::atan(16.0 / 7.0), 1e-6);
}

}  // namespace
}  // namespace sundial
