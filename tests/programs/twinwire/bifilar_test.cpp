/*
 * Checks computeBifilarDial, which puts each time point where the shadows of two wires cross on a
 * plane set by beta and alfa. The tests build answers with dial() and run them over textbook
 * skies, then check the shadow table against work done independently: the closed form of the
 * classic horizontal dial, the crossing that crossingHere solves in double precision, the plane
 * dial's shadow of a point G, and polar points turned back into rectangular ones. Other tests
 * cover the refusal of single-point or parallel wires, the choices drawn from the plane and the
 * latitude, wires on or below the plane, and the dial centre. MaxError instances gather the
 * largest relative deviations for the report.
 */
#include "bifilar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plane_dial.h"
#include "plane_geometry.h"
#include "plane_transforms.h"
#include "../design/textbook_sky.h"

namespace sundial {
namespace {

using namespace testsky;

// Ten day slots, including both solstices and the equinox, some of them repeated. Seventeen hour
// angles run from -105 to 110 degrees, so the early and late ones put the sun below the horizon in
// part of the year.
const std::vector<double> kDeclinations{-23.44, -15, -5, 0, 8, 17, 23.44, 0, 23.44, -23.44};
const std::vector<double> kHours{-105, -90, -75, -60, -45, -30, -15, -5, 0, 10, 20, 35, 50, 65, 80, 95, 110};

// Sets only the plane, the two systems and the wires; every other field keeps the default of
// BifilarAnswers.
BifilarAnswers dial(float beta, float alfa, int resultSystem, int pointSystem, std::array<Wire, 2> wires) {
    BifilarAnswers a;
    a.beta = beta;
    a.alfa = alfa;
    a.resultSystem = resultSystem;
    a.pointSystem = pointSystem;
    a.wires = wires;
    return a;
}

TEST(BifilarAnswers, StartWithTheWiresAtRightAngles) {
    const BifilarAnswers a;
    // Wire 1 runs along x at height 100 and wire 2 along y at height 50, so the two wires are at
    // right angles.
    EXPECT_EQ(a.wires[0], (Wire{{0, 0, 100}, {100, 0, 100}}));
    EXPECT_EQ(a.wires[1], (Wire{{0, 0, 50}, {0, 100, 50}}));
    EXPECT_EQ(a.beta, 0);
    EXPECT_EQ(a.resultSystem, 0);
}

TEST(BifilarAnswers, ChoicesFromThePlaneAndTheLatitude) {
    struct Case {
        const char* what;
        float beta, lat;
        int resultSystem, pointSystem, form, centre;
        float betaDeg;
        bool horizontal;
        int result, point, polarCentre;
    } cases[] = {
        {"horizontal: Oxyz, no questions", 0, 45, 0, 0, 1, 1, 0, true, 1, 1, 1},
        {"horizontal at latitude 0: 0.01 degrees", 0, 0, 0, 0, 0, 1, 0.01f, false, 0, 0, 0},
        {"inclined, results in Oxyz: points in Oxyz", 60, 45, 1, 0, 0, 0, 60, false, 1, 1, 0},
        {"inclined, results on the plane", 60, 45, 0, 1, 1, 1, 60, false, 0, 1, 1},
        {"rectangular: no polar centre", -30, 45, 0, 0, 0, 1, -30, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BifilarAnswers a = dial(c.beta, 20, c.resultSystem, c.pointSystem, BifilarAnswers{}.wires);
        a.polarForm = c.form;
        a.polarCentre = c.centre;
        const BifilarChoices ch = bifilarChoices(a, static_cast<float>(rad(c.lat)));
        EXPECT_EQ(ch.betaDeg, c.betaDeg);
        EXPECT_EQ(ch.horizontal, c.horizontal);
        EXPECT_EQ(ch.resultSystem, c.result);
        EXPECT_EQ(ch.pointSystem, c.point);
        EXPECT_EQ(ch.polarCentre, c.polarCentre);

        // Four declinations and the single hour angle 0 are enough for the record fields checked
        // below.
        Sky sky = testsky::sky(c.lat, {10, 0, 20, -20}, {0});
        const BifilarResult r = computeBifilarDial(a, sky.data, sky.table);
        // Angles are stored in radians as floats and compared exactly. alfa is written as pi/2 on
        // the horizontal plane, whatever was typed.
        EXPECT_EQ(r.record[BD_Beta], static_cast<float>(c.betaDeg / DegPerRadDouble));
        EXPECT_EQ(r.record[BD_Alfa],
                  c.horizontal ? static_cast<float>(PiDouble / 2) : static_cast<float>(20 / DegPerRadDouble));
        EXPECT_EQ(r.record[BD_ResultSystem], c.result);
        EXPECT_EQ(r.record[BD_PolarForm], c.form);
        EXPECT_EQ(r.record[BD_PolarCentre], c.form == 1 ? c.centre : 0) << "written for polar results only";
        EXPECT_EQ(r.record[BD_PointSystem], c.point);
    }
}

// A wire with equal ends is undefined. Directions that are equal or opposite are refused whatever
// the lengths, for example (3, 7, 1) against (9, 21, 3). An offset of 0.1 over 100 is accepted.
TEST(BifilarAnswers, WireRefusals) {
    const Wire alongX{{0, 0, 100}, {100, 0, 100}};
    struct Case {
        const char* what;
        Wire w1, w2;
        WireFault fault;
    } cases[] = {
        {"the start wires", alongX, {{0, 0, 50}, {0, 100, 50}}, WireFault::None},
        {"wire 1 a single point", {{5, 5, 5}, {5, 5, 5}}, {{0, 0, 50}, {0, 100, 50}}, WireFault::Wire1NotDefined},
        {"wire 2 a single point", alongX, {{1, 2, 3}, {1, 2, 3}}, WireFault::Wire2NotDefined},
        {"equal directions", alongX, {{0, 0, 50}, {30, 0, 50}}, WireFault::Parallel},
        {"opposite directions", alongX, {{100, 0, 50}, {0, 0, 50}}, WireFault::Parallel},
        {"parallel, not along an axis, other lengths",
         {{0, 0, 10}, {3, 7, 11}},
         {{5, 5, 20}, {14, 26, 23}},
         WireFault::Parallel},
        {"opposite, not along an axis", {{0, 0, 10}, {3, 7, 11}}, {{14, 26, 23}, {5, 5, 20}}, WireFault::Parallel},
        {"a milliradian apart", alongX, {{0, 0, 20}, {100, 0.1f, 20}}, WireFault::None},
    };
    Sky sky = testsky::sky(45, {10, 0, 20, -20}, {0, 30});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(checkWires({c.w1, c.w2}), c.fault);
        // The refusal reaches the full computation too, with the same fault and a Refused status.
        const BifilarResult r = computeBifilarDial(dial(30, 0, 0, 1, {c.w1, c.w2}), sky.data, sky.table);
        EXPECT_EQ(r.status, c.fault == WireFault::None ? BifilarStatus::Computed : BifilarStatus::Refused);
        EXPECT_EQ(r.fault, c.fault);
    }
}

// A horizontal plane with a north-south wire at height hN and an east-west
// wire at height hE: the wires' shadows are the lines y = -hN dW/dz and
// x = -hE dN/dz for the direction d toward the sun, so the time points lie
// on straight hour lines through C = (-hE cot(lat), 0), at the angle theta
// from the meridian with tan(theta) = (hN / hE) sin(lat) tan(H).
TEST(BifilarDial, ClassicHorizontalDialHasStraightHourLinesThroughTheCentre) {
    struct Case {
        double lat, hN, hE;
    } cases[] = {{30, 100, 50}, {45, 100, 50}, {52, 100, 50}, {45, 80, 80 * std::sin(rad(45))}, {38, 40, 120}};
    MaxError point("classic bifilar point, relative"), angle("classic hour-line angle (radians)");
    for (const auto& c : cases) {
        SCOPED_TRACE("lat " + std::to_string(c.lat) + " hN " + std::to_string(c.hN) + " hE " + std::to_string(c.hE));
        const float hN = static_cast<float>(c.hN), hE = static_cast<float>(c.hE);
        Sky sky = testsky::sky(c.lat, kDeclinations, kHours);
        const BifilarResult r = computeBifilarDial(
            dial(0, 0, 0, 0, {Wire{{0, 0, hN}, {100, 0, hN}}, Wire{{0, 0, hE}, {0, 100, hE}}}), sky.data, sky.table);
        ASSERT_EQ(r.status, BifilarStatus::Computed);
        // The centre lies at x = -hE cot(lat) on the meridian. For the first case that is -50 cot
        // 30 = -86.6.
        const double phi = sky.latitude, xc = -c.hE / std::tan(phi);
        EXPECT_NEAR(r.record[BD_CentreX], xc, 1e-4 * std::fabs(xc));
        EXPECT_NEAR(r.record[BD_CentreX + 1], 0, 1e-4);
        int seen = 0;
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= sky.hours(); ++h) {
                const V3 d = sky.toSun(i, h);
                // Hours with the sun at or near the horizon are left out, where the shadow points
                // run off toward infinity.
                if (d[2] <= 1e-3) continue;
                SCOPED_TRACE(cell(i, h));
                // Every hour with the sun up has a point: both wires lie above the plane.
                ASSERT_FALSE(noPoint(r.shadow, i, h));
                ++seen;
                const double x = r.shadow(i, h, 1), y = r.shadow(i, h, 2);
                // Wire 2 along y at height hE fixes x, and wire 1 along x at height hN fixes y.
                const double wx = -c.hE * d[0] / d[2], wy = -c.hN * d[1] / d[2];
                // The error is divided by 1 + the distance from the origin, so far points are
                // judged relatively and points near the origin absolutely.
                EXPECT_NEAR(point.note(std::hypot(x - wx, y - wy) / (1 + std::hypot(wx, wy))), 0, 2e-6);
                EXPECT_EQ(r.shadow(i, h, 3), 0);
                const double H = sky.hourAngles[h];
                // The atan2 form of tan(theta) = (hN / hE) sin(lat) tan(H) keeps the quadrant for
                // hour angles beyond 90 degrees.
                const double want = std::atan2(c.hN / c.hE * std::sin(phi) * std::sin(H), std::cos(H));
                EXPECT_NEAR(angle.note(std::atan2(-y, x - xc) - want), 0, 1e-5);
            }
        // At least 60 of the 170 cells must have had the sun up, so the checks did not pass on an
        // empty set.
        EXPECT_GT(seen, 60);
    }
}

// The start wires (100 and 50) make an equiangular dial at latitude 30:
// the hour lines stand at the hour angle itself.
TEST(BifilarDial, StartWiresAreEquiangularAtLatitudeThirty) {
    // At latitude 30, (100 / 50) sin 30 = 1, so theta equals H. The centre is at -50 cot 30 = -50
    // sqrt(3).
    Sky sky = testsky::sky(30, kDeclinations, kHours);
    const BifilarResult r = computeBifilarDial(BifilarAnswers{}, sky.data, sky.table);
    const double xc = r.record[BD_CentreX];
    EXPECT_NEAR(xc, -50 * std::sqrt(3.0), 1e-3);
    for (int i = 1; i <= sky.slots(); ++i)
        for (int h = 1; h <= sky.hours(); ++h) {
            if (noPoint(r.shadow, i, h)) continue;
            EXPECT_NEAR(std::atan2(-r.shadow(i, h, 2), r.shadow(i, h, 1) - xc), sky.hourAngles[h], 1e-5) << cell(i, h);
        }
}

// The crossing of the two shadows worked out here: the point X = u e1 + v e2
// of the plane on both planes through a wire and the direction toward the
// sun, and the sine of the angle between the shadows (a small angle makes
// the crossing sensitive to rounding).  Nothing when the shadows are
// parallel.
struct Crossing {
    V3 point;
    double sinAngle;
};
// Each wire and the direction toward the sun span a plane with normal n = (p2 - p1) x d. A point u
// e1 + v e2 lies on that plane when n.e1 u + n.e2 v = n.p1, and the two such equations are solved
// by Cramer's rule.
std::optional<Crossing> crossingHere(const std::array<Wire, 2>& wires, const V3& toSun, const Basis& basis) {
    double m[2][3];
    for (int w = 0; w < 2; ++w) {
        const V3 p1{wires[w].p1.x, wires[w].p1.y, wires[w].p1.z}, p2{wires[w].p2.x, wires[w].p2.y, wires[w].p2.z};
        const V3 normal = cross(minus(p2, p1), toSun);
        m[w][0] = dot(normal, basis.e1);
        m[w][1] = dot(normal, basis.e2);
        m[w][2] = dot(normal, p1);
    }
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // The determinant over the product of the row lengths is the sine of the angle between the
    // shadow lines. Below 1e-9 the shadows count as parallel.
    if (std::fabs(det) < 1e-9 * std::hypot(m[0][0], m[0][1]) * std::hypot(m[1][0], m[1][1])) return std::nullopt;
    const double u = (m[0][2] * m[1][1] - m[0][1] * m[1][2]) / det;
    const double v = (m[0][0] * m[1][2] - m[0][2] * m[1][0]) / det;
    // The point is returned in horizontal coordinates, with that sine kept for weighting the test
    // tolerances.
    return Crossing{basis.toHoriz({u, v, 0}),
                    std::fabs(det) / (std::hypot(m[0][0], m[0][1]) * std::hypot(m[1][0], m[1][1]))};
}

struct PlaneCase {
    float beta, alfa;
};

// On inclined planes, with results on the plane or in Oxyz (where the
// shadows are crossed on the horizontal plane z = 0), each time point lies on
// the shadow of each wire, cast from a point of the wire not below that
// plane; an hour without a point with the sun in front has a wire casting
// the crossing from below.
TEST(BifilarDial, TimePointsLieOnBothShadowsCastFromAboveThePlane) {
    // Vertical, inclined, negative-beta and horizontal planes, with azimuths beyond 90 degrees as
    // well.
    const PlaneCase planes[] = {{90, 0}, {90, 37}, {45, -20}, {60, 150}, {-30, 10}, {0, 0}, {20, 200}};
    // Oblique wires that are not parallel, so every hour with the sun up has a crossing.
    const std::array<Wire, 2> wires{Wire{{-40, -30, 60}, {60, 40, 90}}, Wire{{10, -80, 20}, {-20, 90, 110}}};
    MaxError onShadow("distance of a wire from the line from the point toward the sun, relative");
    MaxError crossing(
        "bifilar point against the crossing worked out here, relative, times the sine of the shadows' angle");
    Sky sky = testsky::sky(41, kDeclinations, kHours);
    for (const auto& pl : planes) {
        for (int resultSystem : {0, 1}) {
            SCOPED_TRACE("beta " + std::to_string(pl.beta) + " alfa " + std::to_string(pl.alfa) + " results " +
                         std::to_string(resultSystem));
            const BifilarResult r =
                computeBifilarDial(dial(pl.beta, pl.alfa, resultSystem, 1, wires), sky.data, sky.table);
            ASSERT_EQ(r.status, BifilarStatus::Computed);
            const bool inPlane = r.record[BD_ResultSystem] == 0;
            // With results in Oxyz the crossing is taken on z = 0, so the check uses the
            // horizontal basis and not the plane's own.
            const Basis basis = inPlane ? planeBasis(pl.beta, pl.alfa) : planeBasis(0, 0);
            int points = 0, refused = 0;
            for (int i = 1; i <= sky.slots(); ++i)
                for (int h = 1; h <= sky.hours(); ++h) {
                    const V3 d = sky.toSun(i, h);
                    // Hours are left out when the sun is below the horizon or behind the plane.
                    if (d[2] <= 1e-3 || dot(d, basis.e3) <= 1e-3) continue;
                    SCOPED_TRACE(cell(i, h));
                    const double x = r.shadow(i, h, 1), y = r.shadow(i, h, 2);
                    EXPECT_EQ(r.shadow(i, h, 3), 0);
                    const std::optional<Crossing> crossed = crossingHere(wires, d, basis);
                    ASSERT_TRUE(crossed.has_value());
                    const V3* here = &crossed->point;
                    if (noPoint(r.shadow, i, h)) {
                        // A wire casts the crossing from below the plane.
                        ++refused;
                        double lowest = 1e30;
                        for (const Wire& w : wires)
                            lowest = std::min(
                                lowest,
                                casting({w.p1.x, w.p1.y, w.p1.z}, {w.p2.x, w.p2.y, w.p2.z}, *here, d, basis.e3).height);
                        // With no point, the lower of the two wires' casting heights must be at or
                        // below the plane, allowing 1e-3 relative.
                        EXPECT_LT(lowest, 1e-3 * (1 + norm(*here)));
                        continue;
                    }
                    const V3 X = basis.toHoriz({x, y, 0});
                    const double scale = 1 + norm(X);
                    ++points;
                    // Rounding moves the crossing by about the single-precision
                    // unit over the sine of the angle between the shadows.
                    EXPECT_NEAR(crossing.note(norm(minus(X, *here)) / scale * crossed->sinAngle), 0, 2e-6);
                    for (const Wire& w : wires) {
                        // gap is the wire's distance from the line through X toward the sun.
                        // height and toward must not be negative beyond rounding.
                        const Casting c = casting({w.p1.x, w.p1.y, w.p1.z}, {w.p2.x, w.p2.y, w.p2.z}, X, d, basis.e3);
                        EXPECT_NEAR(onShadow.note(c.gap / scale), 0, 3e-6);
                        EXPECT_GT(c.height, -1e-4 * scale) << "cast from below the plane";
                        EXPECT_GT(c.toward, -1e-4 * scale);
                    }
                }
            // More than 20 points per plane and system, so the checks are not run on only a few
            // cells.
            EXPECT_GT(points, 20);
            if (pl.beta == 0) {
                EXPECT_GT(refused, 0) << "the wires run below the plane here and there";
            }
        }
    }
}

// Two wires crossing at a point G give the plane dial's shadow of G.
TEST(BifilarDial, WiresCrossingAtAPointCastThePlaneDialsShadowOfIt) {
    const PlaneCase planes[] = {{0, 0}, {90, 0}, {90, -50}, {35, 120}, {-40, 15}, {70, -150}};
    // G is given in plane coordinates; for the plane dial it is turned into Oxyz through the frame
    // at this latitude.
    const Vec3 gPlane{20, -30, 70};
    MaxError err("against the plane dial's shadow of G, relative, times the sine of the shadows' angle");
    Sky sky = testsky::sky(47, kDeclinations, kHours);
    for (const auto& pl : planes) {
        SCOPED_TRACE("beta " + std::to_string(pl.beta) + " alfa " + std::to_string(pl.alfa));
        PlaneDialAnswers flat;
        flat.beta = pl.beta;
        flat.alfa = pl.alfa;
        flat.system = 0;
        // gMode 1 with system 0 has the plane dial take G as given in Oxyz.
        flat.gMode = 1;
        const PlaneFrame f = planeDialFrame(flat, sky.data[SD_Latitude]);
        const Vec3 g = PlaneToHoriz(f, gPlane);
        flat.xG = g.x, flat.yG = g.y, flat.zG = g.z;
        const PlaneDialResult want = computePlaneDial(flat, sky.data, sky.table);

        // On a horizontal plane the points are typed in Oxyz, where G is.
        const bool horizontal = pl.beta == 0;
        // Wire 1 starts at G and wire 2 is centred on it, so the two wires cross exactly at G.
        const Vec3 at = horizontal ? g : gPlane, d1{30, 10, 20}, d2{-10, 25, 15};
        const std::array<Wire, 2> wires{
            Wire{at, {at.x + d1.x, at.y + d1.y, at.z + d1.z}},
            Wire{{at.x - d2.x, at.y - d2.y, at.z - d2.z}, {at.x + d2.x, at.y + d2.y, at.z + d2.z}}};
        const BifilarResult r =
            computeBifilarDial(dial(pl.beta, pl.alfa, 0, horizontal ? 1 : 0, wires), sky.data, sky.table);
        ASSERT_EQ(r.status, BifilarStatus::Computed);
        const Basis basis = planeBasis(pl.beta, pl.alfa);
        int seen = 0;
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= sky.hours(); ++h) {
                SCOPED_TRACE(cell(i, h));
                // Leave out the sun grazing the horizon or the plane.
                const V3 d = sky.toSun(i, h);
                if (std::fabs(d[2]) < 1e-3 || std::fabs(dot(d, basis.e3)) < 1e-3) continue;
                // The plane dial marks a cell with no point by kNoPoint in component 1, and the
                // bifilar dial must agree on each such cell.
                const bool none = want.shadow(i, h, 1) == kNoPoint;
                ASSERT_EQ(noPoint(r.shadow, i, h), none);
                if (none) continue;
                ++seen;
                const double wx = want.shadow(i, h, 1), wy = want.shadow(i, h, 2);
                const double dist = std::hypot(r.shadow(i, h, 1) - wx, r.shadow(i, h, 2) - wy);
                const std::optional<Crossing> crossed = crossingHere(r.wiresHoriz, d, basis);
                ASSERT_TRUE(crossed.has_value());
                EXPECT_NEAR(err.note(dist / (1 + std::hypot(wx, wy)) * crossed->sinAngle), 0, 3e-6);
            }
        EXPECT_GT(seen, 20);
    }
}

// The crossing of parallel shadows, and wires lying along the light.
TEST(BifilarDial, FarPointsAndWiresAlongTheLight) {
    // The components of a unit vector at 45 degrees, used for the diagonal and rising directions.
    const float c = static_cast<float>(std::sqrt(0.5));
    const Vec3 ray = sunRay(rad(30), rad(40));
    const Vec3 meridian = sunRay(0, rad(40));
    const Vec3 back{-ray.x, -ray.y, -ray.z};
    const Wire alongX{{0, 0, 100}, {100, 0, 100}}, alongX2{{0, 5, 50}, {10, 5, 50}};
    const Wire alongY{{0, 0, 100}, {0, 100, 100}}, alongY2{{7, 0, 50}, {7, 10, 50}};
    const Wire diagonal{{0, 0, 100}, {100, 100, 100}}, diagonal2{{0, 9, 50}, {50, 59, 50}};
    const Wire rising{{0, 0, 10}, {100, 0, 110}};
    // Wire 1 runs from (0, 0, 100) along the light, so its shadow shrinks to a point.
    const Wire sunward{{0, 0, 100}, {100 * ray.x, 100 * ray.y, 100 + 100 * ray.z}};
    struct Case {
        const char* what;
        Wire w1, w2;
        Vec3 g1, g2, ray;
        PlanePoint want;
    } cases[] = {
        {"shadows along x", alongX, alongX2, {1, 0, 0}, {1, 0, 0}, ray, {kNoPoint, 0}},
        {"shadows along y", alongY, alongY2, {0, 1, 0}, {0, 1, 0}, ray, {0, kNoPoint}},
        {"shadows along x = y", diagonal, diagonal2, {c, c, 0}, {c, c, 0}, ray, {kFarPoint, kFarPoint}},
        {"wires apart, shadows along x with the sun on the meridian",
         alongX,
         rising,
         {1, 0, 0},
         {c, 0, c},
         meridian,
         {kNoPoint, 0}},
        {"wire 1 toward the sun", sunward, alongY, back, {0, 1, 0}, ray, {}},
        {"wire 1 from the sun", sunward, alongY, ray, {0, 1, 0}, ray, {}},
        {"wire 2 from the sun", alongY, sunward, {0, 1, 0}, ray, ray, {}},
        {"wire 2 toward the sun", alongY, sunward, {0, 1, 0}, back, ray, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(wireShadowCrossing({k.w1, k.w2}, {k.g1, k.g2}, k.ray), k.want);
    }
}

TEST(BifilarDial, AWireOnOrBelowThePlaneCastsNoPoint) {
    Sky sky = testsky::sky(45, kDeclinations, kHours);
    for (float z : {0.0f, -10.0f}) {
        SCOPED_TRACE(z);
        BifilarAnswers a;
        // Wire 2 is lowered to z = 0 or below while wire 1 stays at 100, and every cell must then
        // be without a point.
        a.wires[1] = Wire{{0, 0, z}, {0, 100, z}};
        const BifilarResult r = computeBifilarDial(a, sky.data, sky.table);
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= sky.hours(); ++h) EXPECT_TRUE(noPoint(r.shadow, i, h)) << cell(i, h);
    }
}

TEST(BifilarDial, CentreOfAWireAlongTheAxisIsItsFootPoint) {
    // The polar wire's direction, (30, 0, 40) / 50 = (0.6, 0, 0.8), is the axis itself.
    const Vec3 pole{0.6f, 0, 0.8f}, down{-0.6f, 0, -0.8f};
    const Wire polar{{10, 20, 40}, {40, 20, 80}}, polarDown{{40, 20, 80}, {10, 20, 40}};
    const Wire other{{0, 0, 50}, {0, 100, 50}};
    const Vec3 g = WireDirection(polar);
    ASSERT_EQ(g, pole);
    struct Case {
        const char* what;
        std::array<Wire, 2> wires;
        Vec3 axis;
        PlanePoint want;
    } cases[] = {
        {"wire 1 toward the pole", {polar, other}, pole, {-20, 20}},
        {"wire 1 away from the pole", {polarDown, other}, pole, {-20, 20}},
        {"wire 2 toward the pole", {other, polar}, pole, {-20, 20}},
        {"wire 2, the axis the other way", {other, polar}, down, {-20, 20}},
        {"an axis along the plane", {Wire{{0, 0, 30}, {100, 0, 30}}, other}, {1, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<Vec3, 2> dirs{WireDirection(c.wires[0]), WireDirection(c.wires[1])};
        EXPECT_EQ(bifilarCentre(c.wires, dirs, c.axis), c.want);
    }
}

// With results in Oxyz the shadows are crossed on the horizontal plane
// z = 0 whatever the plane: the points are those of a horizontal dial with
// the same wires; the centre is given in both systems.
TEST(BifilarDial, ResultsInOxyzAreCrossedOnTheHorizontalPlane) {
    const std::array<Wire, 2> wires{Wire{{-20, 0, 80}, {80, 10, 90}}, Wire{{0, -50, 40}, {5, 60, 45}}};
    Sky sky = testsky::sky(44, kDeclinations, kHours);
    const BifilarResult horizontal = computeBifilarDial(dial(0, 0, 0, 0, wires), sky.data, sky.table);
    for (const PlaneCase pl : {PlaneCase{90, 0}, PlaneCase{50, -70}}) {
        SCOPED_TRACE("beta " + std::to_string(pl.beta));
        const BifilarAnswers a = dial(pl.beta, pl.alfa, 1, 0, wires);
        const BifilarResult r = computeBifilarDial(a, sky.data, sky.table);
        // The shadow table must equal the horizontal dial's exactly, not merely come near it,
        // whatever beta and alfa are.
        EXPECT_EQ(r.shadow, horizontal.shadow);
        const PlaneFrame f = bifilarFrame(a, sky.data[SD_Latitude]);
        const Vec3 c{r.record[BD_CentreX], r.record[BD_CentreX + 1], r.record[BD_CentreX + 2]};
        EXPECT_EQ(c.z, 0);
        EXPECT_EQ(c.x, horizontal.record[BD_CentreX]);
        // The plane-system centre must be the Oxyz centre sent through the dial's own frame.
        const Vec3 cp = HorizToPlane(f, c);
        EXPECT_EQ(r.record[BD_CentrePlaneX], cp.x);
        EXPECT_EQ(r.record[BD_CentrePlaneX + 1], cp.y);
        EXPECT_EQ(r.record[BD_CentrePlaneX + 2], cp.z);
        EXPECT_EQ(r.wiresHoriz, wires);
    }
}

TEST(BifilarDial, WirePointsInBothSystems) {
    Sky sky = testsky::sky(44, {0, 10, 20, -20}, {0});
    const std::array<Wire, 2> typed{Wire{{-20, 0, 80}, {80, 10, 90}}, Wire{{0, -50, 40}, {5, 60, 45}}};
    const BifilarAnswers a = dial(70, 30, 0, 0, typed);
    const BifilarResult r = computeBifilarDial(a, sky.data, sky.table);
    const Basis basis = planeBasis(70, 30);
    // The typed points are kept as the plane-system wires, and their Oxyz copies follow from the
    // plane basis to within 1e-4.
    EXPECT_EQ(r.wiresPlane, typed);
    for (int w = 0; w < 2; ++w)
        for (auto [p, h] :
             {std::pair{r.wiresPlane[w].p1, r.wiresHoriz[w].p1}, {r.wiresPlane[w].p2, r.wiresHoriz[w].p2}}) {
            const V3 want = basis.toHoriz({p.x, p.y, p.z});
            EXPECT_NEAR(h.x, want[0], 1e-4);
            EXPECT_NEAR(h.y, want[1], 1e-4);
            EXPECT_NEAR(h.z, want[2], 1e-4);
        }
    // The stored direction matches WireDirection of the typed wire, which checks the first wire
    // only.
    EXPECT_EQ(r.directions[0], WireDirection(typed[0]));
}

// Polar form about the origin or about the dial centre turns back into the
// rectangular points; a cell without a point gets a radius beyond any use.
TEST(BifilarDial, PolarFormTurnsBackIntoTheRectangularPoints) {
    Sky sky = testsky::sky(50, kDeclinations, kHours);
    BifilarAnswers a = dial(80, 20, 0, 0, {Wire{{0, 0, 60}, {100, 20, 60}}, Wire{{10, 0, 30}, {-5, 100, 70}}});
    const BifilarResult rect = computeBifilarDial(a, sky.data, sky.table);
    a.polarForm = 1;
    MaxError err("polar turned back, relative");
    for (int centre : {0, 1}) {
        SCOPED_TRACE(centre);
        a.polarCentre = centre;
        const BifilarResult pol = computeBifilarDial(a, sky.data, sky.table);
        // About the origin the centre is (0, 0). Otherwise it is the dial centre in plane
        // coordinates.
        const double cx = centre ? pol.record[BD_CentrePlaneX] : 0, cy = centre ? pol.record[BD_CentrePlaneX + 1] : 0;
        int seen = 0;
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= sky.hours(); ++h) {
                SCOPED_TRACE(cell(i, h));
                const double rho = pol.shadow(i, h, 1), ang = pol.shadow(i, h, 2);
                EXPECT_EQ(pol.shadow(i, h, 3), 0);
                if (noPoint(rect.shadow, i, h)) {
                    // A cell without a point carries a radius above 1.4e9 in place of a mark.
                    EXPECT_GT(rho, 1.4e9);
                    continue;
                }
                ++seen;
                // The polar angle uses the same -pi/2 to 3pi/2 range as Atan2.
                EXPECT_GE(ang, -kPi / 2 - 1e-6);
                EXPECT_LE(ang, 3 * kPi / 2 + 1e-6);
                const double x = rect.shadow(i, h, 1), y = rect.shadow(i, h, 2);
                // Centre plus rho times (cos, sin) of the angle must land back on the rectangular
                // point.
                const double dist = std::hypot(cx + rho * std::cos(ang) - x, cy + rho * std::sin(ang) - y);
                EXPECT_NEAR(err.note(dist / (1 + std::hypot(x, y) + std::hypot(cx, cy))), 0, 1e-6);
            }
        EXPECT_GT(seen, 20);
    }
}

}  // namespace
}  // namespace sundial
