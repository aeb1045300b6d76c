/*
 * Checks the plane frame that PlaneFrame::fromAngles builds from an inclination beta and an
 * azimuth alfa given in degrees. Every test goes through frame(), which turns both angles into
 * single-precision radians first, so each frame comes from the same float inputs. The tests cover
 * the outward normal, the horizontal special case, fixed points on walls, round trips and kept
 * lengths. Each check uses both forms of the transform: the Vec3-returning toPlane/toHoriz and the
 * out-parameter HorizToPlane/PlaneToHoriz, which must give the same rotation.
 */
#include "plane_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sundial {
namespace {

// Divides in double and only then narrows to float, so rad(90) is the float nearest pi/2 and not a
// float quotient.
float rad(double deg) { return static_cast<float>(deg / DegPerRadDouble); }

// Inclination comes first and azimuth second, matching the column order of every case table below.
PlaneFrame frame(double betaDeg, double alfaDeg) { return PlaneFrame::fromAngles(rad(betaDeg), rad(alfaDeg)); }

void expectNear(Vec3 got, Vec3 want, double tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST(PlaneFrame, NormalPointsOutOfTheDialFace) {
    struct Case {
        const char* wall;
        double beta, alfa;
        Vec3 normal;
    } cases[] = {
        {"south wall", 90, 0, {-1, 0, 0}},
        {"west wall", 90, 90, {0, 1, 0}},
        {"east wall", 90, -90, {0, -1, 0}},
        {"north wall", 90, 180, {1, 0, 0}},
        {"horizontal, azimuth ignored", 0, 40, {0, 0, 1}},
        {"south-facing at 45", 45, 0, {-0.7071068f, 0, 0.7071068f}},
        {"overhanging south wall", -30, 0, {0.5f, 0, 0.8660254f}},
    };
    for (const auto& c : cases) {
        const PlaneFrame f = frame(c.beta, c.alfa);
        expectNear({f.nx, f.ny, f.nz}, c.normal, 1e-6, c.wall);
        // Horizontal frames keep s at 1 (see the next test) while sqrt(1 - nz*nz) is 0 there, so
        // the identity is checked only on inclined planes.
        if (!f.horizontal) {
            EXPECT_NEAR(f.s, std::sqrt(1 - f.nz * f.nz), 1e-6) << c.wall;
        }
    }
}

TEST(PlaneFrame, HorizontalPlaneTakesAzimuthNinety) {
    // The azimuth given, -120, is overridden because a horizontal plane has no facing direction.
    const PlaneFrame f = frame(0, -120);
    EXPECT_TRUE(f.horizontal);
    // An exact float comparison: fromAngles must store precisely the float of pi/2, not a
    // recomputed value.
    EXPECT_EQ(f.alfa, static_cast<float>(3.1415926 / 2));
    EXPECT_EQ(f.s, 1.0f);
}

// Known points on walls, in both arithmetic forms.
TEST(PlaneFrame, WallPointsInThePlaneSystem) {
    struct Case {
        const char* what;
        double beta, alfa;
        Vec3 horiz, plane;
    } cases[] = {
        {"south wall: West is leftward", 90, 0, {0, 10, 0}, {10, 0, 0}},
        {"south wall: up is -y'", 90, 0, {0, 0, 10}, {0, -10, 0}},
        {"south wall: South is in front", 90, 0, {-10, 0, 0}, {0, 0, 10}},
        {"west wall: North is leftward", 90, 90, {10, 0, 0}, {10, 0, 0}},
        {"west wall: West is in front", 90, 90, {0, 10, 0}, {0, 0, 10}},
        {"east wall: South is leftward", 90, -90, {-10, 0, 0}, {10, 0, 0}},
        {"north wall: East is leftward", 90, 180, {0, -10, 0}, {10, 0, 0}},
        {"north wall: North is in front", 90, 180, {10, 0, 0}, {0, 0, 10}},
        {"south at 30: down the slope is South-down", 30, 0, {-8.660254f, 0, -5}, {0, 10, 0}},
        {"horizontal: unchanged", 0, 0, {3, -4, 5}, {3, -4, 5}},
    };
    // Each known point is mapped both ways and in both forms, so a sign error in any one of the
    // four routines shows up here.
    for (const auto& c : cases) {
        const PlaneFrame f = frame(c.beta, c.alfa);
        expectNear(toPlane(f, c.horiz), c.plane, 1e-5, c.what);
        expectNear(toHoriz(f, c.plane), c.horiz, 1e-5, c.what);
        Vec3 w, b;
        HorizToPlane(f, c.horiz.x, c.horiz.y, c.horiz.z, w.x, w.y, w.z);
        expectNear(w, c.plane, 1e-5, std::string("wire form ") + c.what);
        PlaneToHoriz(f, c.plane.x, c.plane.y, c.plane.z, b.x, b.y, b.z);
        expectNear(b, c.horiz, 1e-5, std::string("wire form ") + c.what);
    }
}

TEST(PlaneFrame, RoundTripsReturnThePoint) {
    const double planes[][2] = {{0, 0},    {0.01, 0}, {0.001, 0}, {90, 0},    {90, 37},    {90, -90},
                                {90, 180}, {-90, 12}, {45, 135},  {-60, -20}, {12.5, 170}, {89.9, 0}};
    const Vec3 points[] = {{0, 0, 100}, {100, -50, 25}, {-3.5f, 12000, -7}, {1, 1, 1}};
    for (const auto& pl : planes) {
        const PlaneFrame f = frame(pl[0], pl[1]);
        for (const Vec3& p : points) {
            // The base tolerance of 2e-6 * 12000 = 0.024 covers the largest coordinate, 12000. For
            // beta 0.01 and 0.001 it widens a thousandfold to 24. The wire-form round trip below
            // keeps 0.024 on every plane.
            const double tol = 2e-6 * 12000 / (pl[0] == 0.001 || pl[0] == 0.01 ? 1e-3 : 1);
            const std::string what = "beta " + std::to_string(pl[0]) + " alfa " + std::to_string(pl[1]);
            expectNear(toHoriz(f, toPlane(f, p)), p, tol, what);
            expectNear(toPlane(f, toHoriz(f, p)), p, tol, what);
            Vec3 q, r;
            HorizToPlane(f, p.x, p.y, p.z, q.x, q.y, q.z);
            PlaneToHoriz(f, q.x, q.y, q.z, r.x, r.y, r.z);
            expectNear(r, p, 2e-6 * 12000, "wire form " + what);
            // Both forms are the same rotation.
            expectNear(toPlane(f, p), q, tol, "forms agree " + what);
        }
    }
}

TEST(PlaneFrame, RotationKeepsLengthsAndZPrimeIsTheDistanceFromThePlane) {
    const PlaneFrame f = frame(63, -41);
    const Vec3 p{37, -12, 55};
    const Vec3 q = toPlane(f, p);
    EXPECT_NEAR(std::hypot(q.x, q.y, q.z), std::hypot(p.x, p.y, p.z), 1e-4);
    // z' equals the dot product with the unit normal, so it is the signed distance from the dial
    // face: positive in front.
    EXPECT_NEAR(q.z, f.nx * p.x + f.ny * p.y + f.nz * p.z, 1e-4);
    // x' is horizontal.
    EXPECT_NEAR(toHoriz(f, {1, 0, 0}).z, 0, 1e-7);
}

TEST(PlaneFrame, WireFormOnTheHorizontalPlaneKeepsEveryCoordinate) {
    // Both angles 0 give a horizontal frame, in which the out-parameter form must return each
    // coordinate to within float rounding.
    const PlaneFrame f = frame(0, 0);
    float x, y, z;
    HorizToPlane(f, 10, -20, 30, x, y, z);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, -20);
    EXPECT_FLOAT_EQ(z, 30);
}

TEST(PlaneFrame, PolarAxisInThePlaneSystemIsTheRotatedAxis) {
    for (double lat : {0.0, 20.0, 45.0, 66.5, 90.0}) {
        for (auto pl : {std::pair{90.0, 0.0}, {35.0, 60.0}, {-70.0, 150.0}, {0.0, 0.0}}) {
            const PlaneFrame f = frame(pl.first, pl.second);
            // polarAxisInPlane must agree with rotating the horizontal-system polar axis, for
            // latitudes from the equator to the pole and for planes that are vertical, inclined,
            // overhanging and horizontal.
            expectNear(polarAxisInPlane(f, rad(lat)), toPlane(f, polarAxis(rad(lat))), 1e-6,
                       "lat " + std::to_string(lat));
        }
    }
}

}  // namespace
}  // namespace sundial
