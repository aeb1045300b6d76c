/*
 * Tests of the cone dial's geometry and its mapping to the drawing sheet. Small helpers build
 * ConeAnswers for whole or truncated cones and add G. The tests then check coneFrame's measures
 * and rims, conePoint's G and smallest distance, and the record and shadow table that
 * computeConeDial fills. Shadow points are read back and checked against independent geometry: on
 * the surface x^2 + y^2 = k^2 (z - zv)^2, between the rims, and on the ray from G away from the
 * sun. A nearly cylindrical cone is compared with the vertical cylinder, and the developed sector,
 * listed coordinates, observer turn and visible side view are checked on ConeMapping.
 */
#include "cone_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cone_mapping.h"
#include "../design/textbook_sky.h"
#include "vcyl_geometry.h"
#include "vcyl_mapping.h"

namespace sundial {
namespace {

using testsky::kPi;
using testsky::rad;

// A whole cone given by height and base radius, with every other answer left at the ConeAnswers
// defaults; kind is VertexUp or VertexDown.
ConeAnswers wholeCone(ConeKind kind, float H, float R) {
    ConeAnswers a;
    a.kind = kind;
    a.given = ConeGiven::HeightRadius;
    a.height = H;
    a.baseRadius = R;
    return a;
}

// A truncated cone given by the height between its rims and the lower and upper radii; `given`
// keeps its default, which coneFrame does not need for this kind.
ConeAnswers truncatedCone(float h, float lower, float upper) {
    ConeAnswers a;
    a.kind = ConeKind::Truncated;
    a.truncHeight = h;
    a.lowerRadius = lower;
    a.upperRadius = upper;
    return a;
}

// Takes the answers by value and returns the changed copy, so one base cone can carry many Gs;
// aDeg is in degrees, and the record later holds it as answerRadians(aDeg).
ConeAnswers withG(ConeAnswers a, Surface s, ConeRod rod, float height, float d, float aDeg) {
    a.surface = s;
    a.rod = rod;
    a.gHeight = height;
    a.gDistance = d;
    a.gAngle = aDeg;
    return a;
}

// One line for SCOPED_TRACE messages, with kind and rod as integers and the surface as its sign.
std::string describe(const ConeAnswers& a) {
    std::ostringstream o;
    o << "kind " << static_cast<int>(a.kind) << " s " << surfaceSign(a.surface) << " rod " << static_cast<int>(a.rod)
      << " G height " << a.gHeight << " d " << a.gDistance << " a " << a.gAngle;
    return o.str();
}

// --- The cone and G ------------------------------------------------------------

TEST(ConeFrame, MeasuresFromTheAnswers) {
    // Expected case code, base radius R, full height H from the vertex, and the full opening angle
    // in degrees.
    struct Case {
        const char* what;
        ConeAnswers a;
        int caseCode;
        double R, H, widthDeg;
    } cases[] = {
        {"height and radius", wholeCone(ConeKind::VertexUp, 200, 50), 0, 50, 200, 2 * std::atan(0.25) * 180 / kPi},
        {"vertex down", wholeCone(ConeKind::VertexDown, 200, 50), 1, 50, 200, 2 * std::atan(0.25) * 180 / kPi},
        {"truncated, upper smaller", truncatedCone(100, 100, 50), 2, 100, 200, 2 * std::atan(0.5) * 180 / kPi},
        {"truncated, upper larger", truncatedCone(100, 50, 100), 3, 100, 200, 2 * std::atan(0.5) * 180 / kPi},
        {"truncated, equal radii", truncatedCone(100, 80, 80), 2, 80, 10000, 2 * std::atan(0.008) * 180 / kPi},
    };
    // Worked numbers: radius 50 over height 200 gives k2 = 0.0625 and width 2 atan(0.25). A
    // truncated cone 100 high with radii 100 and 50 narrows by 50 per 100, so its vertex is 200
    // from the larger rim, giving R 100 and width 2 atan(0.5).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = coneFrame(c.a);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->caseCode, c.caseCode);
        EXPECT_NEAR(f->R, c.R, 1e-4);
        EXPECT_NEAR(f->H, c.H, 1e-2);
        EXPECT_NEAR(f->width * 180 / kPi, c.widthDeg, 1e-4);
        // k2 is always (R / H)^2, whatever was given.
        EXPECT_NEAR(f->k2, c.R * c.R / (c.H * c.H), 1e-7);
    }
    // With equal radii the upper is 79.2, so the radius falls by 0.8 over 100 and H = 80 * 100 /
    // 0.8 = 10000, which gives width 2 atan(0.008).
    const auto equal = coneFrame(truncatedCone(100, 80, 80));
    EXPECT_FLOAT_EQ(equal->upper, 0.99f * 80) << "equal radii: the upper one is taken 0.99 times the lower";
}

// When the width is given, H or R comes from half of it: radius 50 at half width 44.5 degrees
// gives H = 50 / tan 44.5 = 50.88, and height 200 at half width 22.5 gives R = 200 tan 22.5.
TEST(ConeFrame, WidthGiven) {
    ConeAnswers a = wholeCone(ConeKind::VertexUp, 200, 50);
    a.given = ConeGiven::RadiusWidth;
    a.width = 89;
    EXPECT_NEAR(coneFrame(a)->H, 50.8804, 1e-3);
    EXPECT_NEAR(coneFrame(a)->H, 50 / std::tan(rad(44.5)), 1e-3);
    a.given = ConeGiven::HeightWidth;
    a.width = 45;
    EXPECT_NEAR(coneFrame(a)->R, 200 * std::tan(rad(22.5)), 1e-3);
}

// A zero height or radius makes coneFrame return empty, which computeConeDial reports as Restart.
TEST(ConeFrame, ZeroMeasuresStartAgainAndRimsByCase) {
    EXPECT_FALSE(coneFrame(wholeCone(ConeKind::VertexUp, 0, 50)));
    EXPECT_FALSE(coneFrame(wholeCone(ConeKind::VertexDown, 200, 0)));
    EXPECT_FALSE(coneFrame(truncatedCone(0, 50, 60)));
    EXPECT_FALSE(coneFrame(truncatedCone(100, 50, 0)));
    // Rims by case: the vertex of an upward cone is at its top (200), a downward one at the
    // ground; upper smaller has its vertex above the cut at 200; upper larger has its vertex at 0
    // and its lower rim at 100.
    struct Case {
        ConeAnswers a;
        float zv, zTop, zLow;
    } cases[] = {
        {wholeCone(ConeKind::VertexUp, 200, 50), 200, 200, 0},
        {wholeCone(ConeKind::VertexDown, 200, 50), 0, 200, 0},
        {truncatedCone(100, 100, 50), 200, 100, 0},
        {truncatedCone(100, 50, 100), 0, 200, 100},
    };
    for (const auto& c : cases) {
        const auto f = coneFrame(c.a);
        SCOPED_TRACE(testing::Message() << "case " << f->caseCode);
        EXPECT_FLOAT_EQ(f->zv, c.zv);
        EXPECT_FLOAT_EQ(f->zTop, c.zTop);
        EXPECT_FLOAT_EQ(f->zLow, c.zLow);
    }
}

// Expected G height, surface radius at that height, and smallest accepted distance from the axis
// (negative on the inner surface).
TEST(ConePoint, SurfaceRadiusAndSmallestDistance) {
    struct Case {
        const char* what;
        ConeAnswers a;
        float zG, rG, dMin;
    } cases[] = {
        {"vertex up, G at half height",
         withG(wholeCone(ConeKind::VertexUp, 200, 50), Surface::Outer, ConeRod::Fixed, 100, 60, 0), 100, 25, 25},
        {"inner", withG(wholeCone(ConeKind::VertexUp, 200, 50), Surface::Inner, ConeRod::Fixed, 100, 60, 0), 100, 25,
         -25},
        {"G over the cone", withG(wholeCone(ConeKind::VertexUp, 200, 50), Surface::Outer, ConeRod::Fixed, 250, 60, 0),
         250, -10, 0},
        {"vertex down", withG(wholeCone(ConeKind::VertexDown, 200, 50), Surface::Outer, ConeRod::Fixed, 100, 60, 0),
         100, 25, 25},
        {"vertex down, above the rim",
         withG(wholeCone(ConeKind::VertexDown, 200, 50), Surface::Outer, ConeRod::Fixed, 300, 60, 0), 300, 75, 50},
        {"truncated up", withG(truncatedCone(100, 100, 50), Surface::Outer, ConeRod::Fixed, 50, 90, 0), 50, 75, 75},
        {"truncated up, above", withG(truncatedCone(100, 100, 50), Surface::Outer, ConeRod::Fixed, 150, 90, 0), 150,
         -10, 50},
        {"truncated down", withG(truncatedCone(100, 50, 100), Surface::Inner, ConeRod::Fixed, 50, 10, 0), 150, 75, -75},
        {"shepherd on a truncated cone: G at its height",
         withG(truncatedCone(100, 100, 50), Surface::Outer, ConeRod::Shepherd, 30, 90, 0), 100, 50, 50},
    };
    // Worked numbers: at half height of the 200/50 cone the radius is 25, so dMin is 25 outside
    // and -25 inside. Above the top, rG holds -10 and dMin is the top rim's radius (0 at a vertex,
    // 50 on the truncated cone). For case 3, G's height counts from the lower rim: 100 + 50 = 150,
    // where the radius is 75. The shepherd's G sits on the top rim, at height 100 and radius 50,
    // whatever height was typed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConePoint g = conePoint(*coneFrame(c.a), c.a);
        EXPECT_FLOAT_EQ(g.zG, c.zG);
        EXPECT_FLOAT_EQ(g.rG, c.rG);
        EXPECT_FLOAT_EQ(g.dMin, c.dMin);
        // The bound is inclusive: dMin itself passes and half a unit short of it fails, on either
        // sign.
        EXPECT_TRUE(coneDistanceAccepted(g, c.dMin));
        EXPECT_FALSE(coneDistanceAccepted(g, c.dMin - 0.5f));
    }
    // The shepherd's rod has no inner-surface form.
    EXPECT_FALSE(coneRodAllowed(Surface::Inner, ConeRod::Shepherd));
}

// The record in force carries truncated-cone answers and a drawing type, so the test shows which
// fields a whole-cone computation overwrites and which it keeps.
TEST(ConeDial, RecordCommittedWithTheTable) {
    const testsky::Sky sky = testsky::sky(45, {0, 10, 0, 23.44, -23.44}, {-30, 0, 30});
    SundialRecord inForce{};
    inForce[CN_LowerRadius] = 11;
    inForce[CN_UpperRadius] = 12;
    inForce[CN_TruncHeight] = 13;
    inForce[CN_DrawingType] = 1;
    const ConeAnswers a = withG(wholeCone(ConeKind::VertexDown, 200, 50), Surface::Inner, ConeRod::Fixed, 100, 10, 30);
    // An inner, vertex-down whole cone: case 1, k2 = 50^2 / 200^2 = 0.0625, vertex at 0, top at
    // 200, surface sign -1.
    const ConeResult r = computeConeDial(a, sky.data, sky.table, inForce);
    ASSERT_EQ(r.status, ConeStatus::Computed);
    EXPECT_EQ(r.record[CN_GHeight], 100);
    EXPECT_EQ(r.record[CN_Distance], 10);
    EXPECT_FLOAT_EQ(r.record[CN_GAngle], answerRadians(30));
    EXPECT_EQ(r.record[CN_Radius], 50);
    EXPECT_EQ(r.record[CN_Height], 200);
    EXPECT_EQ(r.record[CN_LowerRadius], 11) << "a whole cone keeps the last truncated cone's answers";
    EXPECT_EQ(r.record[CN_UpperRadius], 12);
    EXPECT_EQ(r.record[CN_TruncHeight], 13);
    EXPECT_EQ(r.record[CN_VertexDown], 1);
    EXPECT_EQ(r.record[CN_Truncated], 0);
    EXPECT_EQ(r.record[CN_Case], 1);
    EXPECT_FLOAT_EQ(r.record[CN_K2], 0.0625f);
    EXPECT_EQ(r.record[CN_VertexZ], 0);
    EXPECT_EQ(r.record[CN_TopZ], 200);
    EXPECT_EQ(r.record[CN_DrawingType], 1);
    EXPECT_EQ(r.record[SR_Surface], -1);
    EXPECT_EQ(r.record[SR_DayCount], 2);
    // Zero height gives Restart and leaves the record exactly as it was in force.
    const ConeResult restart = computeConeDial(wholeCone(ConeKind::VertexUp, 0, 50), sky.data, sky.table, inForce);
    EXPECT_EQ(restart.status, ConeStatus::Restart);
    EXPECT_EQ(restart.record, inForce) << "nothing changes when the dialogue starts again";
}

// The second hour angle is noon; the first is -150 degrees, at night at latitude 45 for every
// declination in this sky.
TEST(ConeDial, NightCellsHoldTheConeMark) {
    const testsky::Sky sky = testsky::sky(45, {0, 0, 23.44, -23.44}, {-150, 0});
    const ConeResult r =
        computeConeDial(withG(wholeCone(ConeKind::VertexUp, 200, 50), Surface::Outer, ConeRod::Movable, 100, 60, 0),
                        sky.data, sky.table, SundialRecord{});
    // A night cell holds 0 in its first component and 1e9 in the other two; the noon cell holds a
    // real point.
    EXPECT_EQ(r.shadow(1, 1, 1), 0);
    EXPECT_EQ(r.shadow(1, 1, 2), 1e9f);
    EXPECT_EQ(r.shadow(1, 1, 3), 1e9f);
    EXPECT_NE(r.shadow(1, 2, 3), 1e9f);
}

// --- Faults of the stated root choice ----------------------------------------

// The stated choice of the ray parameter, with no test that it lies ahead
// of G or above the lower rim: what the shadow cell held before.
std::optional<Vec3d> statedChoice(const ConeFrame& f, Vec3d g, Vec3d u, int s) {
    // Direction cosines of the ray; with L^2 + M^2 = 1 - N^2 the cone equation becomes A t^2 + 2 A
    // B t + A C = 0, with B and C already divided by A.
    const auto L = static_cast<float>(u.x), M = static_cast<float>(u.y), N = static_cast<float>(u.z);
    const float A = 1 - (1 + f.k2) * N * N, delta = static_cast<float>(g.z) - f.zv;
    const float B = (L * static_cast<float>(g.x) + M * static_cast<float>(g.y) - N * f.k2 * delta) / A;
    const float C = static_cast<float>(g.x * g.x + g.y * g.y) / A - f.k2 * delta * delta / A;
    // No real root when C > 0 and B^2 < C.
    if (C > 0 && B * B < C) return std::nullopt;
    // Surface sign s swaps which root is t1; t2 is taken only when the roots straddle G, and when
    // A < 0 with roots of one sign the smaller wins.
    const float t1 = -B - s * std::sqrt(B * B - C), t2 = -B + s * std::sqrt(B * B - C);
    float t = t1;
    if (t1 < 0 && t2 > 0) t = t2;
    if (A < 0 && t1 * t2 > 0) t = std::min(t1, t2);
    const Vec3d p{g.x + L * t, g.y + M * t, g.z + N * t};
    // The only limit applied is the top rim.
    if (p.z > f.zTop) return std::nullopt;
    return p;
}

// Each case sets the rod angle, declination and hour angle in degrees; statedBehindG chooses which
// wrong point the stated choice is expected to give.
TEST(ConeFixedRod, NoShadowBehindGNorBelowTheRim) {
    struct Case {
        const char* what;
        float aDeg;
        double decl, hourAngle;
        bool statedBehindG;
    } cases[] = {
        {"G due North, MAR 20 12 h", 180, 0, 0, true},      {"G due North, DEC 21 11 h", 180, -23.44, -15, true},
        {"G due North, DEC 21 12 h", 180, -23.44, 0, true}, {"G due North, DEC 21 13 h", 180, -23.44, 15, true},
        {"G due East, JUN 21 11 h", 90, 23.44, -15, false},
    };
    // The 200/50 upward cone with G 60 from the axis at height 100.
    const ConeFrame f = *coneFrame(wholeCone(ConeKind::VertexUp, 200, 50));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testsky::AzAlt sun = testsky::sunAt(rad(45), rad(c.decl), rad(c.hourAngle));
        const float a = answerRadians(c.aDeg);
        const Vec3d g{-60 * std::cos(a), -60 * std::sin(a), 100};
        const Vec3d u = shadowRay(sun.az, sun.alt);
        const auto stated = statedChoice(f, g, u, 1);
        ASSERT_TRUE(stated) << "the stated choice gave a point here";
        // Sign of the projection of the stated point minus G onto the ray direction: negative
        // means the point lies back toward the sun.
        const double t = ((stated->x - g.x) * u.x + (stated->y - g.y) * u.y + (stated->z - g.z) * u.z);
        if (c.statedBehindG) {
            EXPECT_LT(t, 0) << "behind G, on the sunlit face";
        } else {
            EXPECT_NEAR(stated->z, -7.3, 0.05) << "below the ground";
        }
        // The code under test gives no cell in every one of these cases.
        EXPECT_FALSE(coneFixedRodCell(f, sun.az, sun.alt, 100, 60, a, Surface::Outer));
    }
}

// --- Geometry nobody here wrote ---------------------------------------------

struct Geometry {
    // Largest relative distances off the surface and off the ray seen so far, and the number of
    // points checked.
    double offSurface = 0, offRay = 0;
    int points = 0;
};

// P on the cone's surface between the rims, on the ray from G away from the
// sun and ahead of G, on the face that the ray reaches.
void checkOnConeAndRay(const ConeFrame& f, Surface s, const Vec3d& P, const Vec3d& G, const testsky::AzAlt& sun,
                       Geometry& worst) {
    // The error is relative to the point's radius, floored at 1, so points near the vertex are
    // judged by absolute distance.
    ++worst.points;
    const double rho = std::hypot(P.x, P.y), slant = std::sqrt(f.k2) * std::fabs(P.z - f.zv);
    const double off = std::fabs(rho - slant) / std::max(1.0, rho);
    worst.offSurface = std::max(worst.offSurface, off);
    EXPECT_LT(off, 2e-5) << "x^2 + y^2 = k^2 (z - zv)^2";
    // The rims are allowed 1e-3 of slack.
    EXPECT_GE(P.z, f.zLow - 1e-3);
    EXPECT_LE(P.z, f.zTop + 1e-3);
    // The outward normal is the gradient of x^2 + y^2 - k^2 (z - zv)^2.
    const Vec3d n{P.x, P.y, -f.k2 * (P.z - f.zv)};
    // The normal and the surface sign go to the helper so it can judge the face; the distance it
    // returns is folded into the worst.
    worst.offRay = std::max(worst.offRay, testsky::expectOnRayFromG(P, G, sun, n, surfaceSign(s), 1e-4));
}

// Dials for one rod: four cones, each allowed surface, G at three heights and at two distances
// just beyond dMin (0.5 and 30). The fixed rod uses 35 degrees; the other rods use 0.
std::vector<ConeAnswers> coneDials(ConeRod rod) {
    std::vector<ConeAnswers> v;
    for (ConeAnswers c : {wholeCone(ConeKind::VertexUp, 200, 50), wholeCone(ConeKind::VertexDown, 200, 50),
                          truncatedCone(120, 100, 40), truncatedCone(120, 40, 100)}) {
        const ConeFrame f = *coneFrame(c);
        for (Surface s : {Surface::Outer, Surface::Inner}) {
            if (!coneRodAllowed(s, rod)) continue;
            for (float height : {60.0f, 150.0f, 260.0f}) {
                // The distance is first set to 0 only so that conePoint can find dMin for this
                // height; it is replaced just below.
                c = withG(c, s, rod, height, 0, rod == ConeRod::Fixed ? 35.0f : 0.0f);
                const ConePoint g = conePoint(f, c);
                for (float extra : {0.5f, 30.0f}) {
                    c.gDistance = g.dMin + extra;
                    v.push_back(c);
                }
            }
        }
    }
    return v;
}

// Reads G's angle back from the record in radians, so the check uses what the dial stored.
TEST(ConeChecks, FixedRodPointsOnTheConeAndOnTheRayAheadOfG) {
    Geometry worst;
    for (const ConeAnswers& c : coneDials(ConeRod::Fixed))
        for (double lat : testsky::kSampleLatitudes) {
            const testsky::Sky sky = testsky::sky(lat, testsky::kSampleDeclinations, testsky::kSampleHourAngles);
            const ConeResult r = computeConeDial(c, sky.data, sky.table, SundialRecord{});
            const ConeFrame f = *coneFrame(c);
            const ConePoint g = conePoint(f, c);
            const float a = r.record[CN_GAngle];
            // The fixed rod's G stands at (-d cos a, -d sin a) at height zG.
            const Vec3d G{-c.gDistance * std::cos(a), -c.gDistance * std::sin(a), g.zG};
            const int s = surfaceSign(c.surface);
            for (int i = 1; i <= sky.slots(); ++i)
                for (int h = 1; h <= sky.hours(); ++h) {
                    SCOPED_TRACE(testing::Message() << describe(c) << " lat " << lat << " slot " << i << " hour " << h);
                    // A 1e9 radius marks a cell with no point.
                    if (r.shadow(i, h, 2) == 1e9f) continue;
                    // Read back by the stated convention: the polar angle turned by
                    // half a turn on the outer surface, reversed on the inner.
                    const double theta = s * r.shadow(i, h, 1) - (s + 1) * kPi / 2;
                    // Polar radius from the second component, height from the third.
                    const Vec3d P{r.shadow(i, h, 2) * std::cos(theta), r.shadow(i, h, 2) * std::sin(theta),
                                  r.shadow(i, h, 3)};
                    checkOnConeAndRay(f, c.surface, P, G,
                                      testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]), worst);
                }
        }
    // More than 2000 points ensures that the skipped cells did not empty the check.
    EXPECT_GT(worst.points, 2000);
    testsky::reportLargest("cone fixed rod: off the surface (relative)", worst.offSurface);
    testsky::reportLargest("cone fixed rod: off the ray through G (relative)", worst.offRay);
}

// The hat's and the shepherd's G stands in the sun's vertical plane: the
// point is read back along the sun's azimuth at the signed distance r.
TEST(ConeChecks, HatPointsOnTheConeAndOnTheRayFromG) {
    // innerRimDropped counts empty cells that the flipped case would have kept by its stored
    // height; nearWall counts movable-rod points whose plane is opposite the sun's azimuth.
    Geometry worst;
    int innerRimDropped = 0, nearWall = 0;
    for (ConeRod rod : {ConeRod::Movable, ConeRod::Shepherd})
        for (const ConeAnswers& c : coneDials(rod))
            for (double lat : testsky::kSampleLatitudes) {
                const testsky::Sky sky = testsky::sky(lat, testsky::kSampleDeclinations, testsky::kSampleHourAngles);
                const ConeResult r = computeConeDial(c, sky.data, sky.table, SundialRecord{});
                const ConeFrame f = *coneFrame(c);
                const ConePoint g = conePoint(f, c);
                // Only the movable hat on the inner surface of a downward cone stores its radius
                // and height negated, as undone below.
                const bool flipped = f.vertexDown && c.surface == Surface::Inner && rod == ConeRod::Movable;
                for (int i = 1; i <= sky.slots(); ++i)
                    for (int h = 1; h <= sky.hours(); ++h) {
                        SCOPED_TRACE(testing::Message()
                                     << describe(c) << " lat " << lat << " slot " << i << " hour " << h);
                        const testsky::AzAlt sun = testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]);
                        if (r.shadow(i, h, 2) == 1e9f) {
                            // Where the stored height alone passed the upper rim but the true one did not.
                            if (flipped && sun.alt > 0 && sun.alt < kPi / 2 - 1e-6) {
                                // The stored radius and height, recomputed in float from the sun's
                                // altitude, G's distance and height, and the cone's R and H.
                                const float t = static_cast<float>(std::tan(static_cast<float>(sun.alt)));
                                const float rr = f.R * (c.gDistance * t - g.zG) / (-f.R * t - f.H);
                                const float zStored = f.H * rr / -f.R;
                                // Counted when the stored height is within the top rim but its
                                // negation, the true height, is above it.
                                if (zStored <= f.zTop && -zStored > f.zTop) ++innerRimDropped;
                            }
                            continue;
                        }
                        // The flip is undone for both radius and height.
                        const double rTrue = flipped ? -r.shadow(i, h, 2) : r.shadow(i, h, 2);
                        const double zTrue = flipped ? -r.shadow(i, h, 3) : r.shadow(i, h, 3);
                        // coneHatTrueValue must give the same unflipped height from the stored
                        // third component.
                        EXPECT_DOUBLE_EQ(zTrue, coneHatTrueValue(f.vertexDown, c.surface, rod, r.shadow(i, h, 3)));
                        // G toward the sun; the point along the plane that the first
                        // component names (s x its azimuth for the movable rod).
                        const double A = sky.table(i, h, SunAzimuth);
                        // The movable rod's plane is s times the first component; the shepherd's
                        // is the sun's azimuth itself.
                        const double plane = rod == ConeRod::Movable ? surfaceSign(c.surface) * r.shadow(i, h, 1) : A;
                        // Here both P and G use (-cos, +sin) of the plane angle, unlike the fixed
                        // rod's (-cos, -sin).
                        const Vec3d P{-rTrue * std::cos(plane), rTrue * std::sin(plane), zTrue};
                        const Vec3d G{-c.gDistance * std::cos(A), c.gDistance * std::sin(A), g.zG};
                        checkOnConeAndRay(f, c.surface, P, G, sun, worst);
                        if (rod == ConeRod::Movable) {
                            // remainder wraps the difference into [-pi, pi]; any nonzero turn must
                            // be exactly half a turn, and only in the flipped case.
                            const double turn = std::remainder(plane - A, 2 * kPi);
                            if (std::fabs(turn) > 1e-6) {
                                ++nearWall;
                                EXPECT_NEAR(std::fabs(turn), kPi, 1e-6) << "the opposite azimuth";
                                EXPECT_TRUE(flipped) << "the near wall of a vertex-down inner cone";
                            }
                        } else {
                            // The shepherd's first component is the date angle from the day row's
                            // first column.
                            EXPECT_NEAR(r.shadow(i, h, 1), dateAngle(sky.table(i, kDayRow, 1)), 1e-6);
                        }
                    }
            }
    // Both counters must be nonzero, so both special branches were exercised.
    EXPECT_GT(worst.points, 2000);
    EXPECT_GT(innerRimDropped, 0) << "the inner vertex-down hat met points above the rim";
    EXPECT_GT(nearWall, 0) << "a steep sun met the near wall";
    testsky::reportLargest("cone hat: off the surface (relative)", worst.offSurface);
    testsky::reportLargest("cone hat: off the ray through G (relative)", worst.offRay);
}

// Straight down from G at height 100 on the 200/50 cone: outside an upward cone at distance 40 the
// surface is met at z = 40, and inside a downward one at distance 10 it is met at z = 40; the
// other two cases widen or narrow away from G and reach the ground.
TEST(ConeChecks, HatUnderTheZenithSunFallsAtDistanceD) {
    struct Case {
        ConeKind kind;
        Surface s;
        float d;
        bool point;  // straight down from G the surface is met, or the ground
    } cases[] = {
        {ConeKind::VertexUp, Surface::Outer, 40, true},
        {ConeKind::VertexUp, Surface::Inner, 10, false},
        {ConeKind::VertexDown, Surface::Outer, 40, false},
        {ConeKind::VertexDown, Surface::Inner, 10, true},
    };
    for (const auto& c : cases) {
        const ConeFrame f = *coneFrame(wholeCone(c.kind, 200, 50));
        SCOPED_TRACE(testing::Message() << "case " << f.caseCode << " s " << surfaceSign(c.s));
        // The exact zenith and a sun 0.001 degree short of it must agree on whether a point
        // exists.
        const auto zenith = coneHatCell(f, ConeRod::Movable, 0.3, PiDouble / 2, 0, 100, c.d, c.s);
        const auto near = coneHatCell(f, ConeRod::Movable, 0.3, rad(89.999), 0, 100, c.d, c.s);
        ASSERT_EQ(zenith.has_value(), c.point);
        ASSERT_EQ(near.has_value(), c.point);
        if (!c.point) continue;
        // At the zenith the shadow's radius is exactly d; near it, d within 0.05 in size.
        EXPECT_FLOAT_EQ(zenith->c2, c.d);
        EXPECT_NEAR(std::fabs(near->c2), c.d, 0.05) << "nearly overhead the shadow is nearly the rod's foot";
        // The shepherd's rod gives no cell under a zenith sun.
        EXPECT_FALSE(coneHatCell(f, ConeRod::Shepherd, 0.3, PiDouble / 2, 0, 100, c.d, c.s));
    }
}

// A truncated cone with nearly equal radii is nearly a cylinder: its fixed
// rod and hat match the vertical cylinder's within about 1 %.
TEST(ConeChecks, NearlyCylindricalConeMatchesTheCylinder) {
    // Radii 100 and 100 make the upper 99, so H = 100 * 400 / 1 = 40000 and the cone is nearly the
    // radius-100 cylinder; G at height 300 and distance 220 on both.
    double worst = 0;
    for (ConeRod rod : {ConeRod::Fixed, ConeRod::Movable})
        for (double lat : {23.0, 45.0, 52.5}) {
            const testsky::Sky sky = testsky::sky(lat, testsky::kSampleDeclinations, testsky::kSampleHourAngles);
            const ConeAnswers c = withG(truncatedCone(400, 100, 100), Surface::Outer, rod, 300, 220, 0);
            const ConeResult cone = computeConeDial(c, sky.data, sky.table, SundialRecord{});
            VcylAnswers v;
            v.rod = rod == ConeRod::Fixed ? VcylRod::Fixed : VcylRod::Movable;
            v.radius = 100;
            v.distance = 220;
            const VcylResult cyl = computeVcylDial(v, sky.data, sky.table, SundialRecord{});
            const ConeMapping cm = coneMapping(cone.record);
            const VcylMapping vm = vcylMapping(cyl.record);
            int compared = 0;
            for (int i = 1; i <= sky.slots(); ++i)
                for (int h = 1; h <= sky.hours(); ++h) {
                    SCOPED_TRACE(testing::Message() << "rod " << static_cast<int>(rod) << " lat " << lat << " slot "
                                                    << i << " hour " << h);
                    const auto pc = coneListedPoint(cm, ConeListing::AlongShadowCircle, cone.shadow(i, h, 1),
                                                    cone.shadow(i, h, 2), cone.shadow(i, h, 3));
                    const auto pv = vcylListedPoint(vm, cyl.shadow(i, h, 1), cyl.shadow(i, h, 2));
                    if (!pc) continue;
                    ASSERT_TRUE(pv);
                    ++compared;
                    // Scaled by H / L from slant to vertical and taken from G's height, so it
                    // matches the cylinder's depth below G.
                    const double depth = 300 - pc->y * cm.H / cm.L;  // below G, from the slant height
                    // Wrapped by the cylinder's circumference 2 pi 100, so points either side of
                    // the seam still compare.
                    const double dx = std::remainder(pc->x - pv->x, 2 * kPi * 100);
                    // Relative errors are floored at 10 so that coordinates near zero are not
                    // judged by relative error.
                    const double ex = std::fabs(dx) / std::max(10.0, std::fabs(static_cast<double>(pv->x)));
                    const double ey = std::fabs(depth - pv->y) / std::max(10.0, std::fabs(static_cast<double>(pv->y)));
                    worst = std::max({worst, ex, ey});
                    EXPECT_LT(ex, 0.01);
                    EXPECT_LT(ey, 0.01);
                }
            // At least 16 shared points for each rod and latitude.
            EXPECT_GT(compared, 15);
        }
    testsky::reportLargest("nearly cylindrical cone against the cylinder (relative)", worst);
}

// --- The mapping ---------------------------------------------------------------

ConeMapping mappingOf(const ConeAnswers& a) {
    // A small sky is enough, since only the record's mapping fields are used.
    const testsky::Sky sky = testsky::sky(45, {0, 0, 23.44, -23.44}, {0});
    return coneMapping(computeConeDial(a, sky.data, sky.table, SundialRecord{}).record);
}

// The developed sector: a cone point at distance r from the axis lies at
// the slant r L / R from the vertex, and the angle c1 around the axis
// opens to c1 R / L, so the whole cone spans 2 pi R / L.
TEST(ConeMapping, SectorOfTheDevelopedCone) {
    double worst = 0;
    for (const ConeAnswers& base : {wholeCone(ConeKind::VertexUp, 200, 50), wholeCone(ConeKind::VertexDown, 200, 50),
                                    truncatedCone(120, 100, 40), truncatedCone(120, 40, 100)}) {
        const ConeMapping m = mappingOf(withG(base, Surface::Outer, ConeRod::Fixed, 100, 200, 0));
        const ConeFrame f = *coneFrame(base);
        // The vertex lies at (0, L) on the sheet for an upward cone and at (0, -Lin) for a
        // downward one.
        const double vx = 0, vy = m.vertexDown() ? -m.Lin : m.L;
        for (double c1 = -3.14; c1 <= 3.14; c1 += 0.31)
            for (double z = f.zLow; z <= f.zTop; z += (f.zTop - f.zLow) / 7) {
                SCOPED_TRACE(testing::Message() << "case " << m.caseCode << " angle " << c1 << " height " << z);
                // The surface radius at height z, so every sampled point lies on the cone.
                const double r = std::sqrt(f.k2) * std::fabs(z - f.zv);
                const auto p = coneDrawnPoint(m, static_cast<float>(c1), static_cast<float>(r), static_cast<float>(z));
                ASSERT_TRUE(p);
                // dy is measured away from the vertex in either orientation, so atan2(dx, dy) is
                // the angle from the sector's axis.
                const double dx = p->x - vx, dy = m.vertexDown() ? p->y - vy : vy - p->y;
                const double slant = std::hypot(dx, dy);
                const double expected = r * m.L / m.R;
                worst = std::max(worst, std::fabs(slant - expected));
                EXPECT_NEAR(slant, expected, 1e-3);
                // Within one unit of the vertex the angle is not checked, since atan2 there is
                // unsteady.
                if (slant > 1) {
                    // The angle around the axis shrinks by R / L, and the whole sector spans at
                    // most pi R / L either side.
                    EXPECT_NEAR(std::atan2(dx, dy), c1 * m.R / m.L, 2e-5);
                    EXPECT_LE(std::fabs(std::atan2(dx, dy)), kPi * m.R / m.L + 1e-5) << "inside the sector";
                }
            }
    }
    testsky::reportLargest("developed sector: slant against r L / R", worst);
}

TEST(ConeMapping, TheVertexHasTheAngleZero) {
    const ConeMapping up =
        mappingOf(withG(wholeCone(ConeKind::VertexUp, 200, 50), Surface::Outer, ConeRod::Fixed, 100, 60, 0));
    // The vertex maps to one sheet point whatever its angle.
    const auto p = coneDrawnPoint(up, 1.2f, 0, 200);
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->x, 0);
    EXPECT_FLOAT_EQ(p->y, up.L);
    const ConeMapping down =
        mappingOf(withG(wholeCone(ConeKind::VertexDown, 200, 50), Surface::Outer, ConeRod::Fixed, 100, 60, 0));
    // The downward vertex maps to the origin and is still listed.
    const auto q = coneDrawnPoint(down, -2.0f, 0, 0);
    ASSERT_TRUE(q);
    EXPECT_EQ(*q, (SurfacePoint{0, 0}));
    EXPECT_TRUE(coneListedPoint(down, ConeListing::AlongShadowCircle, -2.0f, 0, 0));
}

TEST(ConeMapping, ListedCoordinatesByChoice) {
    // Cases 2 and 3 come from truncated cones with radii 100 and 50, 100 apart, each with full
    // height 200 and R 100, so L = sqrt(200^2 + 100^2).
    const ConeMapping m2 = mappingOf(withG(truncatedCone(100, 100, 50), Surface::Outer, ConeRod::Fixed, 50, 90, 0));
    const ConeMapping m3 = mappingOf(withG(truncatedCone(100, 50, 100), Surface::Outer, ConeRod::Fixed, 50, 90, 0));
    const ConeMapping m0 =
        mappingOf(withG(wholeCone(ConeKind::VertexUp, 200, 50), Surface::Outer, ConeRod::Fixed, 50, 90, 0));
    const double L = std::sqrt(200.0 * 200 + 100 * 100);
    struct Case {
        const char* what;
        const ConeMapping& m;
        ConeListing choice;
        float c1, c2, c3;
        double x, y;
        std::optional<double> x2;
    } cases[] = {
        {"case 2, along the shadow's circle", m2, ConeListing::AlongShadowCircle, 0.5f, 80, 40, 40, 40 * L / 200, {}},
        {"case 2, along the bases", m2, ConeListing::AlongBase, 0.5f, 80, 40, 50, 40 * L / 200, 25},
        {"case 3, along the bases", m3, ConeListing::AlongBase, 0.5f, 80, 160, 25, 60 * L / 200, 50},
        {"case 3, along the shadow's circle",
         m3,
         ConeListing::AlongShadowCircle,
         -0.5f,
         80,
         160,
         -40,
         60 * L / 200,
         {}},
        {"case 0, along the base",
         m0,
         ConeListing::AlongBase,
         0.5f,
         20,
         120,
         25,
         120 * std::sqrt(200.0 * 200 + 2500) / 200,
         {}},
    };
    // Worked: y is the height above the lower rim times L / H: 40 for case 2, 160 - 100 = 60 for
    // case 3. Along the shadow's circle x = c1 c2 = 0.5 * 80 = 40. Along the bases x is c1 times
    // the lower radius and x2 c1 times the upper: 50 and 25 in case 2, 25 and 50 in case 3; a
    // whole cone has only x = 0.5 * 50.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = coneListedPoint(c.m, c.choice, c.c1, c.c2, c.c3);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, c.x, 1e-3);
        EXPECT_NEAR(p->y, c.y, 1e-3);
        ASSERT_EQ(p->x2.has_value(), c.x2.has_value());
        if (c.x2) {
            EXPECT_NEAR(*p->x2, *c.x2, 1e-3);
        }
    }
    // No point for the 1e9 marker, for z 201 above the 200 top, or for a NaN angle; the drawing
    // refuses z -70, more than 200 / 3 below the base.
    EXPECT_FALSE(coneListedPoint(m0, ConeListing::AlongBase, 0, 1e9f, 1e9f)) << "no point";
    EXPECT_FALSE(coneListedPoint(m0, ConeListing::AlongBase, 0.2f, 5, 201)) << "above the cone";
    EXPECT_FALSE(coneListedPoint(m0, ConeListing::AlongBase, std::nanf(""), 5, 20));
    EXPECT_FALSE(coneDrawnPoint(m0, 0.2f, 5, -70)) << "more than H / 3 below the base";
}

// The movable rod's arc runs as the vertical cylinder's (x = -s R A) along
// the shadow's circle and along the bases alike, on every cone.
TEST(ConeMapping, MovableRodArcsAgreeForBothChoices) {
    // Outer Gs stand 120 from the axis, inner ones 5, both beyond dMin on every cone here.
    for (const ConeAnswers& base : {wholeCone(ConeKind::VertexUp, 200, 50), wholeCone(ConeKind::VertexDown, 200, 50),
                                    truncatedCone(120, 100, 40), truncatedCone(120, 40, 100)})
        for (Surface s : {Surface::Outer, Surface::Inner}) {
            const ConeAnswers c = withG(base, s, ConeRod::Movable, 100, s == Surface::Outer ? 120.0f : 5.0f, 0);
            const testsky::Sky sky = testsky::sky(45, testsky::kSampleDeclinations, testsky::kSampleHourAngles);
            const ConeResult r = computeConeDial(c, sky.data, sky.table, SundialRecord{});
            const ConeMapping m = coneMapping(r.record);
            int seen = 0;
            for (int i = 1; i <= sky.slots(); ++i)
                for (int h = 1; h <= sky.hours(); ++h) {
                    SCOPED_TRACE(testing::Message() << describe(c) << " slot " << i << " hour " << h);
                    const float c1 = r.shadow(i, h, 1), c2 = r.shadow(i, h, 2), c3 = r.shadow(i, h, 3);
                    const auto p0 = coneListedPoint(m, ConeListing::AlongShadowCircle, c1, c2, c3);
                    const auto p1 = coneListedPoint(m, ConeListing::AlongBase, c1, c2, c3);
                    ASSERT_EQ(p0.has_value(), p1.has_value());
                    // Angles near zero are skipped since their side is uncertain, as are near-wall
                    // cells where c1 is not s times the azimuth.
                    if (!p0 || std::fabs(c1) < 0.05f) continue;
                    if (std::fabs(c1 - surfaceSign(s) * sky.table(i, h, SunAzimuth)) > 1e-6f) continue;  // near wall
                    ++seen;
                    const double A = sky.table(i, h, SunAzimuth);
                    // Positive products mean the two coordinates lie on the same side.
                    EXPECT_GT(p0->x * p1->x, 0) << "both choices on the same side";
                    EXPECT_GT(p1->x * (-surfaceSign(s) * A), 0) << "x = -s R A as on the cylinder";
                    const auto d = coneDrawnPoint(m, c1, c2, c3);
                    ASSERT_TRUE(d);
                    EXPECT_GT(d->x * p1->x, 0) << "the drawing on the listing's side";
                }
            EXPECT_GT(seen, 5) << describe(c);
        }
}

TEST(ConeMapping, ObserverTurnStartsAgainAtHalfATurn) {
    // 175 + 10 passes half a turn, and so does -175 - 10, so both become 0; 170 + 5 and 0 - 10
    // stay as they are.
    const float k = 3.1415925f / 180;
    EXPECT_EQ(coneTurnObserver(175 * k, 10), 0);
    EXPECT_EQ(coneTurnObserver(-175 * k, -10), 0);
    EXPECT_NEAR(coneTurnObserver(170 * k, 5), 175 * k, 1e-6);
    EXPECT_NEAR(coneTurnObserver(0, -10), -10 * k, 1e-6);
}

TEST(ConeMapping, VisiblePartSideView) {
    // A hand-built record: case 3, radius 100, height 200, 120 between the rims (so the lower rim
    // is at 80), drawing type 1, observer at 3 rad, outer surface.
    SundialRecord rec{};
    rec[CN_Radius] = 100;
    rec[CN_Height] = 200;
    rec[CN_TruncHeight] = 120;
    rec[CN_Case] = 3;
    rec[CN_DrawingType] = 1;
    rec[CN_ObserverAngle] = 3.0f;
    rec[SR_Surface] = 1;
    const ConeMapping m = coneMapping(rec);
    ASSERT_EQ(m.view, SurfaceView::Visible);
    // -3 - 3 = -6 rad, plus 2 pi, leaves 0.283 rad, so x = 60 sin 0.283; y is the height above the
    // lower rim, 150 - 80.
    const auto p = coneDrawnPoint(m, -3.0f, 60, 150);  // 6 rad from the observer: in sight across the seam
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 60 * std::sin(-6.0 + 6.28318548), 1e-4);
    EXPECT_FLOAT_EQ(p->y, 150 - 80);
    // -2 rad from the observer is on the hidden side.
    EXPECT_FALSE(coneDrawnPoint(m, 1.0f, 60, 150)) << "on the hidden side";
    // With rod type 1 the whole surface is drawn instead.
    rec[CN_RodType] = 1;
    EXPECT_EQ(coneMapping(rec).view, SurfaceView::Whole);
}

}  // namespace
}  // namespace sundial
