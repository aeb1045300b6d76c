/*
 * Checks the geometry of the vertical-cylinder dial: the per-cell shadow functions for the fixed
 * rod, the movable rod and the shepherd's sundial, the record that computeVcylDial commits along
 * with its shadow table, and the mapping from a cell's (c1, c2) to the listed and drawn points.
 * The stated cases compare single cells against closed forms at chosen azimuths and altitudes. The
 * checks run a textbook sun from testsky through whole tables, rebuild each listed point in space
 * with pointOfListed, and require it to lie on the cylinder and on the ray from G. The mapping
 * cases feed hand-built records, so they do not depend on the sun.
 */
#include "vcyl_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../design/textbook_sky.h"
#include "vcyl_mapping.h"

namespace sundial {
namespace {

using testsky::kPi;
using testsky::rad;

// One dial's answers: the surface, the rod, the radius R, the distance d and the angle in degrees,
// in the form the dialogue takes them.
struct Dial {
    Surface s;
    VcylRod rod;
    float R, d, aDeg;
};

// Builds the SCOPED_TRACE text, printing the surface as its sign, +1 or -1.
std::string describe(const Dial& g) {
    return testing::PrintToString(surfaceSign(g.s)) + " rod " + testing::PrintToString(static_cast<int>(g.rod)) +
           " R " + testing::PrintToString(g.R) + " d " + testing::PrintToString(g.d) + " a " +
           testing::PrintToString(g.aDeg);
}

VcylAnswers answers(const Dial& g) {
    VcylAnswers a;
    a.surface = g.s;
    a.rod = g.rod;
    a.radius = g.R;
    a.distance = g.d;
    a.angle = g.aDeg;
    return a;
}

// The record in force is empty, so any value the dial keeps from it, such as the movable rod's G
// angle, comes out 0.
VcylResult compute(const Dial& g, const testsky::Sky& sky) {
    return computeVcylDial(answers(g), sky.data, sky.table, SundialRecord{});
}

// A cell counts as having no point only when both components hold 1e9f; a single 1e9f component
// does not match here.
bool noPoint(const ShadowTable& t, int i, int h) { return t(i, h, 1) == 1e9f && t(i, h, 2) == 1e9f; }

// --- The stated cases --------------------------------------------------------

TEST(VcylFixedRod, OuterGDueSouthNoonOnTheSouthLine) {
    // With G due south at 60 from the axis and the sun at azimuth 0, the shadow stays on the line
    // c1 = 0 at depth (d - R) tan(alt). At 35 degrees that is 40 × 0.700 ≈ 28.0.
    for (double alt : {10.0, 35.0, 68.0}) {
        SCOPED_TRACE(testing::Message() << "altitude " << alt);
        const std::optional<SurfaceCell> c = vcylFixedRodCell(0, rad(alt), 20, 60, 0, Surface::Outer);
        ASSERT_TRUE(c);
        EXPECT_NEAR(c->c1, 0, 1e-6);
        EXPECT_NEAR(c->c2, 40 * std::tan(rad(alt)), 1e-4);
        EXPECT_EQ(c->c3, 0);
    }
}

TEST(VcylFixedRod, InnerGOnTheAxisNoonOnTheNorthLine) {
    for (double alt : {10.0, 35.0, 68.0}) {
        SCOPED_TRACE(testing::Message() << "altitude " << alt);
        // With G on the axis the ray travels the radius to the wall, so the depth is 20 tan(alt).
        // At 68 degrees that is 20 × 2.475 ≈ 49.5.
        const std::optional<SurfaceCell> c = vcylFixedRodCell(0, rad(alt), 20, 0, 0, Surface::Inner);
        ASSERT_TRUE(c);
        EXPECT_NEAR(c->c1, 0, 1e-6);
        EXPECT_NEAR(c->c2, 20 * std::tan(rad(alt)), 1e-4);
    }
}

// The sun in G's vertical plane: the shadow on the line of that plane, at
// the depth the rod's length gives.
TEST(VcylFixedRod, SunInTheVerticalPlaneOfG) {
    // The angles cover both signs and both ends of the half turn, -170 and 180, where wrapping
    // matters.
    for (float aDeg : {-170.0f, -90.0f, -30.0f, 0.0f, 45.0f, 140.0f, 180.0f})
        for (double alt : {5.0, 40.0}) {
            SCOPED_TRACE(testing::Message() << "a " << aDeg << " altitude " << alt);
            const float a = answerRadians(aDeg);
            // Only what vcylMapping reads here is set: the radius, G's angle and the outer
            // surface. The rod type stays 0, the rod whose x is measured from G's line in
            // ListedCoordinatesByRod.
            SundialRecord rec{};
            rec[VC_Radius] = 20;
            rec[VC_GAngle] = a;
            rec[SR_Surface] = 1;
            // An azimuth of -a puts the sun in G's vertical plane, so the listed x must come out 0
            // and the depth must come out 40 tan(alt).
            const std::optional<SurfaceCell> c = vcylFixedRodCell(-a, rad(alt), 20, 60, a, Surface::Outer);
            ASSERT_TRUE(c);
            const std::optional<SurfacePoint> p = vcylListedPoint(vcylMapping(rec), c->c1, c->c2);
            ASSERT_TRUE(p);
            EXPECT_NEAR(p->x, 0, 2e-4);
            EXPECT_NEAR(p->y, 40 * std::tan(rad(alt)), 1e-4);
        }
}

// Seen from G at 60 from the axis, a cylinder of radius 20 spans asin(20/60) ≈ 19.5 degrees on
// each side. An azimuth of 15 therefore reaches it and 60 passes beside it. A vertical ray at the
// zenith never meets the wall.
TEST(VcylFixedRod, NoPointWhereTheRayMissesOrTheSunIsDown) {
    struct Case {
        const char* what;
        double az, alt;
        bool point;
    } cases[] = {
        {"sun behind the cylinder seen from G", 180, 30, false},
        {"ray passing beside the cylinder", 60, 30, false},
        {"ray just reaching the cylinder", 15, 30, true},
        {"sun on the horizon", 0, 0, false},
        {"sun below the horizon", 0, -3, false},
        {"sun at the zenith", 0, 90, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only cell (1, 1) is inspected; it takes the case's sun, and the other pairs are ordinary
        // suns at azimuth 0 and altitude 30.
        const testsky::Sky sky = testsky::fixedSuns(45, {{c.az, c.alt}, {0, 30}, {0, 30}, {0, 30}});
        const VcylResult r = compute({Surface::Outer, VcylRod::Fixed, 20, 60, 0}, sky);
        EXPECT_EQ(!noPoint(r.shadow, 1, 1), c.point);
        if (!c.point) {
            EXPECT_EQ(r.shadow(1, 1, 3), 0) << "component 3 is left as it was";
        }
    }
}

TEST(VcylMovableRod, SameColumnOuterAndMirroredInner) {
    for (double az : {-120.0, -35.0, 0.0, 50.0, 179.0}) {
        SCOPED_TRACE(testing::Message() << "azimuth " << az);
        // The rod follows the sun's azimuth, so c1 is the arc R × az, and the inner surface
        // mirrors it. The ray crosses d - R = 40 to the outer face and d + R = 80 to the inner
        // face. At 30 degrees these give 23.09 and 46.19.
        const auto outer = vcylMovableRodCell(rad(az), rad(30), 20, 60, Surface::Outer);
        const auto inner = vcylMovableRodCell(rad(az), rad(30), 20, 60, Surface::Inner);
        ASSERT_TRUE(outer && inner);
        EXPECT_FLOAT_EQ(outer->c1, -inner->c1);
        EXPECT_NEAR(outer->c1, 20 * rad(az), 1e-4);
        EXPECT_NEAR(outer->c2, 40 * std::tan(rad(30)), 1e-4);
        EXPECT_NEAR(inner->c2, 80 * std::tan(rad(30)), 1e-4);
    }
    // At the zenith the ray is vertical, so there is no cell.
    EXPECT_FALSE(vcylMovableRodCell(0, PiDouble / 2, 20, 60, Surface::Outer));
}

TEST(VcylShepherd, DateColumnsAroundTheCylinder) {
    struct Case {
        float day;
        double c1;
    } cases[] = {
        {183.5f, 0},
        {1, 20 * 3.1415926},
        {366, 20 * 3.1415926},  // a last day in month 13
        {79.2f, -20 * ((79.2 - 1) * 2 * 3.1415926 / 365 - 3.1415926)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day);
        const auto cell = vcylShepherdCell(rad(30), c.day, 20, 60);
        ASSERT_TRUE(cell);
        EXPECT_NEAR(cell->c1, c.c1, 2e-5);
    }
    EXPECT_FALSE(vcylShepherdCell(PiDouble / 2, 100, 20, 60));
    // The shepherd's sundial is allowed only on the outer surface, while the movable rod is also
    // allowed on the inner one.
    EXPECT_FALSE(vcylRodAllowed(Surface::Inner, VcylRod::Shepherd));
    EXPECT_TRUE(vcylRodAllowed(Surface::Outer, VcylRod::Shepherd));
    EXPECT_TRUE(vcylRodAllowed(Surface::Inner, VcylRod::Movable));
}

TEST(VcylDial, RecordCommittedWithTheTable) {
    // The table has five declination slots and three hour angles. The record counts two of the
    // slots as days, and the callback runs once per slot and hour: 5 × 3 = 15 calls.
    const testsky::Sky sky = testsky::sky(45, {0, 10, 0, 23.44, -23.44}, {-30, 0, 30});
    SundialRecord inForce{};
    inForce[VC_GAngle] = 0.5f;
    inForce[VC_DrawingType] = 1;
    inForce[VC_ObserverAngle] = 0.25f;
    VcylAnswers a;
    a.rod = VcylRod::Movable;
    a.surface = Surface::Inner;
    a.radius = 30;
    a.distance = 10;
    a.angle = 90;
    const VcylResult r = computeVcylDial(a, sky.data, sky.table, inForce);
    EXPECT_EQ(r.record[VC_Radius], 30);
    EXPECT_EQ(r.record[VC_Distance], 10);
    // The movable rod has no G plane, so it carries over the 0.5 in force, together with the
    // drawing type and the observer angle.
    EXPECT_EQ(r.record[VC_GAngle], 0.5f) << "the movable rod keeps the angle in force";
    EXPECT_EQ(r.record[VC_DrawingType], 1);
    EXPECT_EQ(r.record[VC_ObserverAngle], 0.25f);
    EXPECT_EQ(r.record[VC_RodType], 1);
    // The inner surface is committed as -1 and the movable rod as rod type 1.
    EXPECT_EQ(r.record[SR_Surface], -1);
    EXPECT_EQ(r.record[SD_Latitude], sky.data[SD_Latitude]);
    EXPECT_EQ(r.record[SR_DayCount], 2);
    EXPECT_EQ(r.record[SR_HourCount], 3);
    a.rod = VcylRod::Fixed;
    // Once the rod is fixed, the 90-degree answer replaces the angle in force with π/2.
    EXPECT_FLOAT_EQ(computeVcylDial(a, sky.data, sky.table, inForce).record[VC_GAngle], 3.1415926f / 2);
    int calls = 0;
    computeVcylDial(a, sky.data, sky.table, inForce, [&](int, int) { ++calls; });
    EXPECT_EQ(calls, 15);
}

// --- Geometry nobody here wrote ---------------------------------------------

// The point of the surface that a listed (x, y) names, by the stated
// conventions alone: the origin on the line where G's vertical plane meets
// the surface (for the movable rod the meridian plane), x rightward for an
// observer facing the surface, y downward from G's plane.
Vec3d pointOfListed(double x, double y, double R, double aRad, int s) {
    const double theta = aRad + (1 + s) * kPi / 2 + s * x / R;
    return {R * std::cos(theta), R * std::sin(theta), -y};
}

// Every fixed-rod and movable-rod point lies on the cylinder, on the ray
// from G away from the sun, on the face the ray reaches from G's side.
TEST(VcylChecks, PointsOnTheCylinderAndOnTheRayFromG) {
    // The dials include G on the axis, at negative distance, close to the radius, and beyond it,
    // with angles well off the meridian.
    const Dial dials[] = {
        {Surface::Outer, VcylRod::Fixed, 20, 60, 0},   {Surface::Outer, VcylRod::Fixed, 20, 60, 140},
        {Surface::Outer, VcylRod::Fixed, 35, 36, -75}, {Surface::Inner, VcylRod::Fixed, 20, 0, 0},
        {Surface::Inner, VcylRod::Fixed, 20, 12, 60},  {Surface::Inner, VcylRod::Fixed, 20, -15, -120},
        {Surface::Inner, VcylRod::Fixed, 20, 25, 30},  {Surface::Outer, VcylRod::Movable, 20, 60, 0},
        {Surface::Inner, VcylRod::Movable, 20, 12, 0},
    };
    double worstOffRay = 0, worstOffCylinder = 0;
    int points = 0;
    for (const Dial& g : dials)
        for (double lat : testsky::kSampleLatitudes) {
            const testsky::Sky sky = testsky::sky(lat, testsky::kSampleDeclinations, testsky::kSampleHourAngles);
            const VcylResult r = compute(g, sky);
            const VcylMapping m = vcylMapping(r.record);
            const int s = surfaceSign(g.s);
            // The movable rod's origin is the meridian plane, so its angle is taken as 0.
            const double a = g.rod == VcylRod::Fixed ? m.gAngle : 0;
            for (int i = 1; i <= sky.slots(); ++i)
                for (int h = 1; h <= sky.hours(); ++h) {
                    SCOPED_TRACE(testing::Message() << describe(g) << " lat " << lat << " slot " << i << " hour " << h);
                    const std::optional<SurfacePoint> p = vcylListedPoint(m, r.shadow(i, h, 1), r.shadow(i, h, 2));
                    const testsky::AzAlt sun = testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]);
                    if (!p) continue;
                    ++points;
                    // Any listed point needs the sun above the horizon.
                    ASSERT_GT(sun.alt, 0);
                    ASSERT_LE(std::fabs(p->x), kPi * g.R * (1 + 1e-6)) << "within the developed outline";
                    const Vec3d P = pointOfListed(p->x, p->y, g.R, a, s);
                    // G: fixed beside the axis, or carried to the sun's azimuth.
                    const double ga = g.rod == VcylRod::Fixed ? a : -sun.az;
                    const Vec3d G{-g.d * std::cos(ga), -g.d * std::sin(ga), 0};
                    // The helper returns the relative distance of P from the ray through G; the
                    // foot on the axis and the surface sign let it judge which face the ray
                    // reaches.
                    const double off = testsky::expectOnRayFromG(P, G, sun, {P.x, P.y, 0}, s, 2e-5);
                    worstOffRay = std::max(worstOffRay, off);
                    // The radial error, |P_xy| - R, is measured in cm.
                    worstOffCylinder = std::max(worstOffCylinder, std::fabs(std::hypot(P.x, P.y) - g.R));
                }
        }
    EXPECT_GT(points, 1000);
    testsky::reportLargest("cylinder point off the ray through G (relative)", worstOffRay);
    testsky::reportLargest("cylinder point off |P_xy| = R (cm)", worstOffCylinder);
}

// Each listed x stays within half a turn of G's line.  At latitude 45 in
// June with R 20, d 60 and a = 140 degrees the morning points lie across
// the seam from G's line: measured unwrapped they fell up to a whole turn
// outside the outline.
TEST(VcylChecks, FixedRodArcWithinTheOutline) {
    std::vector<double> morning, evening;
    // Hour angles between about 95 and 118 degrees from noon: at latitude 45 in June the sun is
    // then north of east or west.
    for (double H = -118; H < -94; H += 1) morning.push_back(H);
    for (double H = 95; H < 119; H += 1) evening.push_back(H);
    int unwrappedOutside = 0;
    for (const auto& hours : {morning, evening})
        for (Surface s : {Surface::Outer, Surface::Inner})
            for (float aDeg : {140.0f, -140.0f, 179.0f}) {
                // Four of the five slots use the June declination; the remaining slots are the
                // equinox and December.
                const testsky::Sky sky = testsky::sky(45, {23.44, 23.44, 0, 23.44, -23.44}, hours);
                const VcylResult r = compute({s, VcylRod::Fixed, 20, 60, aDeg}, sky);
                const VcylMapping m = vcylMapping(r.record);
                int points = 0;
                for (int i = 1; i <= sky.slots(); ++i)
                    for (int h = 1; h <= sky.hours(); ++h) {
                        SCOPED_TRACE(testing::Message()
                                     << "s " << surfaceSign(s) << " a " << aDeg << " slot " << i << " hour " << h);
                        const auto p = vcylListedPoint(m, r.shadow(i, h, 1), r.shadow(i, h, 2));
                        if (!p) continue;
                        ++points;
                        EXPECT_LE(std::fabs(p->x), 20 * kPi * (1 + 1e-6));
                        // Here the arc is taken from G's line without wrapping, so it can pass
                        // ±πR.
                        const double unwrapped = 20 * (r.shadow(i, h, 1) - surfaceSign(s) * m.gAngle);
                        if (std::fabs(unwrapped) > 20 * kPi) ++unwrappedOutside;
                        // Taking the remainder modulo a whole turn, 2πR = 40π, shows that the
                        // wrapped x and the unwrapped arc name one place.
                        EXPECT_NEAR(std::remainder(unwrapped - p->x, 40 * kPi), 0, 1e-3) << "the same place";
                        // The record's drawing type is 0, the whole surface, so the drawn point
                        // must equal the listed one.
                        const auto drawn = vcylDrawnPoint(m, r.shadow(i, h, 1), r.shadow(i, h, 2));
                        ASSERT_TRUE(drawn);
                        EXPECT_EQ(*drawn, *p) << "the whole surface draws what is listed";
                    }
                // The seam case must actually produce points; otherwise the loop would prove
                // nothing.
                if (aDeg == 140 && hours == morning) {
                    EXPECT_GT(points, 0);
                }
            }
    EXPECT_GT(unwrappedOutside, 0) << "the case crosses the seam";
}

// With G on the axis of the inner surface the fixed rod is the movable rod:
// x = R A, y = R tan h.
TEST(VcylChecks, InnerAxisFixedRodIsTheMovableRod) {
    double worst = 0;
    for (double lat : testsky::kSampleLatitudes) {
        const testsky::Sky sky = testsky::sky(lat, testsky::kSampleDeclinations, testsky::kSampleHourAngles);
        const VcylResult fixed = compute({Surface::Inner, VcylRod::Fixed, 20, 0, 0}, sky);
        const VcylResult movable = compute({Surface::Inner, VcylRod::Movable, 20, 0, 0}, sky);
        const VcylMapping mf = vcylMapping(fixed.record), mm = vcylMapping(movable.record);
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= sky.hours(); ++h) {
                SCOPED_TRACE(testing::Message() << "lat " << lat << " slot " << i << " hour " << h);
                const auto pf = vcylListedPoint(mf, fixed.shadow(i, h, 1), fixed.shadow(i, h, 2));
                const auto pm = vcylListedPoint(mm, movable.shadow(i, h, 1), movable.shadow(i, h, 2));
                ASSERT_EQ(pf.has_value(), pm.has_value());
                if (!pf) continue;
                const testsky::AzAlt sun = testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]);
                // The relative scale keeps the tolerance fair when y grows large as the sun climbs
                // toward the zenith.
                const double scale = std::max(1.0, std::fabs(static_cast<double>(pm->y)));
                // One place on the cylinder: the columns agree up to a whole turn (the seam).
                const double dx = std::remainder(static_cast<double>(pf->x) - pm->x, 40 * kPi);
                worst = std::max({worst, std::fabs(dx), std::fabs(pf->y - pm->y) / scale});
                EXPECT_NEAR(pm->x, 20 * sun.az, 2e-4);
                EXPECT_NEAR(pm->y, 20 * std::tan(sun.alt), 2e-5 * scale);
                EXPECT_NEAR(dx, 0, 2e-4);
                EXPECT_NEAR(pf->y, pm->y, 2e-5 * scale);
            }
    }
    testsky::reportLargest("inner axis: fixed rod against movable rod", worst);
}

// At the pole the azimuth is the hour angle: hours evenly spaced, x = R H.
TEST(VcylChecks, PoleInnerAxisDialHasEvenHours) {
    // At latitude 90 the altitude equals the declination, so only positive declinations have the
    // sun up.
    const testsky::Sky sky = testsky::sky(90, {5, 15, 0, 23.44, 10}, testsky::kSampleHourAngles);
    const VcylResult r = compute({Surface::Inner, VcylRod::Fixed, 20, 0, 0}, sky);
    const VcylMapping m = vcylMapping(r.record);
    for (int i = 1; i <= sky.slots(); ++i)
        for (int h = 1; h <= sky.hours(); ++h) {
            SCOPED_TRACE(testing::Message() << "slot " << i << " hour " << h);
            if (sky.declinations[i] <= 0) continue;
            const auto p = vcylListedPoint(m, r.shadow(i, h, 1), r.shadow(i, h, 2));
            ASSERT_TRUE(p);
            EXPECT_NEAR(p->x, 20 * sky.hourAngles[h], 3e-4);
            EXPECT_NEAR(p->y, 20 * std::tan(sky.declinations[i]), 1e-4);
        }
}

// The shepherd's shadow is the rod (d - R) times tan(altitude): it hangs on
// latitude, declination and |H| alone, is symmetric about noon, and days of
// equal declination coincide.
TEST(VcylChecks, ShepherdShadowLength) {
    // The rod's length is d - R = 32 - 20 = 12, hence 12 tan(alt). Days 101 and 243 share a
    // declination of 10, and days 172 appear twice.
    const std::vector<double> decl = {-20, 10, 10, 23.44, 0, 23.44, -23.44};
    const std::vector<float> days = {20, 101, 243, 172, 79.2f, 172, 355.5f};
    double worst = 0;
    for (double lat : {23.0, 45.0, 52.5}) {
        const testsky::Sky sky = testsky::sky(lat, decl, testsky::kSampleHourAngles, days);
        const VcylResult r = compute({Surface::Outer, VcylRod::Shepherd, 20, 32, 0}, sky);
        const VcylMapping m = vcylMapping(r.record);
        const int hours = sky.hours();
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= hours; ++h) {
                SCOPED_TRACE(testing::Message() << "lat " << lat << " slot " << i << " hour " << h);
                const auto p = vcylListedPoint(m, r.shadow(i, h, 1), r.shadow(i, h, 2));
                const testsky::AzAlt sun = testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]);
                ASSERT_EQ(p.has_value(), sun.alt > 0);
                if (!p) continue;
                const double expected = 12 * std::tan(sun.alt);
                worst = std::max(worst, std::fabs(p->y - expected) / std::max(1.0, expected));
                EXPECT_NEAR(p->y, expected, 2e-5 * std::max(1.0, expected));
                EXPECT_NEAR(p->x, 20 * dateAngle(days[i - 1]), 1e-4) << "the date's column";
                // Hour h is paired with hours + 1 - h, the mirror hour angle in the sample list.
                EXPECT_FLOAT_EQ(r.shadow(i, hours + 1 - h, 2), r.shadow(i, h, 2)) << "symmetric about noon";
            }
        // Days 101 and 243 share a declination: the same lengths in other columns.
        for (int h = 1; h <= hours; ++h) {
            EXPECT_EQ(r.shadow(2, h, 2), r.shadow(3, h, 2));
            if (r.shadow(2, h, 2) != 1e9f) {
                // Days with an equal declination give equal lengths but fall in different date
                // columns.
                EXPECT_NE(r.shadow(2, h, 1), r.shadow(3, h, 1));
            }
        }
    }
    testsky::reportLargest("shepherd shadow against rod x tan(altitude) (relative)", worst);
}

// --- The mapping ---------------------------------------------------------------

TEST(VcylMapping, NoPointAndNotFiniteCellsGiveNothing) {
    SundialRecord rec{};
    rec[VC_Radius] = 20;
    rec[SR_Surface] = 1;
    for (int rod : {0, 1, 2}) {
        rec[VC_RodType] = static_cast<float>(rod);
        const VcylMapping m = vcylMapping(rec);
        SCOPED_TRACE(testing::Message() << "rod " << rod);
        // A 1e9f in either component, NaN or infinity gives no point for every rod type, while the
        // finite (0.5, 3) gives one.
        EXPECT_FALSE(vcylListedPoint(m, 1e9f, 1e9f));
        EXPECT_FALSE(vcylListedPoint(m, 0.5f, 1e9f));
        EXPECT_FALSE(vcylListedPoint(m, std::nanf(""), 3));
        EXPECT_FALSE(vcylListedPoint(m, 0.5f, INFINITY));
        EXPECT_TRUE(vcylListedPoint(m, 0.5f, 3));
    }
}

TEST(VcylMapping, ListedCoordinatesByRod) {
    // With G's angle 0.5, rod 0 lists x = R(c1 - s × 0.5): 20 × 0.5 = 10 on the outer surface and
    // 20 × 1.5 = 30 on the inner one. For c1 = -3, -3.5 lies past -π and wraps to about 2.78,
    // giving x ≈ 55.7. Rods 1 and 2 list x = -c1 on either surface.
    SundialRecord rec{};
    rec[VC_Radius] = 20;
    rec[VC_GAngle] = 0.5f;
    struct Case {
        int rod, s;
        float c1, c2;
        SurfacePoint listed;
    } cases[] = {
        {0, 1, 1.0f, 7, {20 * 0.5f, 7}}, {0, -1, 1.0f, 7, {20 * 1.5f, 7}}, {0, 1, -3.0f, 7, {20 * WrapAngle(-3.5f), 7}},
        {1, 1, 12.5f, 7, {-12.5f, 7}},   {1, -1, 12.5f, 7, {-12.5f, 7}},   {2, 1, -40, 2, {40, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rod " << c.rod << " s " << c.s << " c1 " << c.c1);
        rec[VC_RodType] = static_cast<float>(c.rod);
        rec[SR_Surface] = static_cast<float>(c.s);
        const auto p = vcylListedPoint(vcylMapping(rec), c.c1, c.c2);
        ASSERT_TRUE(p);
        EXPECT_FLOAT_EQ(p->x, c.listed.x);
        EXPECT_FLOAT_EQ(p->y, c.listed.y);
    }
}

// The visible half: the angle from the observer's vertical plane, taken
// within one turn, decides; a point seen straight on lies at x = 0.
TEST(VcylMapping, VisiblePartSeenFromTheObserver) {
    // Drawing type 1 is the visible half. A point 1.5 rad aside draws at 20 sin 1.5 ≈ 19.95, while
    // 1.6 rad lies past a quarter turn and is hidden. Across the seam, 6 rad wraps to 6 - 2π ≈
    // -0.283, giving x ≈ -5.59.
    SundialRecord rec{};
    rec[VC_Radius] = 20;
    rec[VC_DrawingType] = 1;
    struct Case {
        int s;
        float v, c1;
        bool seen;
        double x;
    } cases[] = {
        {1, 0.3f, 0.3f, true, 0},
        {1, 0.0f, 1.5f, true, 20 * std::sin(1.5)},
        {1, 0.0f, 1.6f, false, 0},
        {1, -3.0f, 3.0f, true, 20 * std::sin(6.0 - 6.28318548)},  // across the seam: still in sight
        {-1, 0.3f, -0.3f, true, 0},
        {-1, 3.0f, 3.0f, true, 20 * std::sin(6.0 - 6.28318548)},
        {1, 0.3f, 0.3f + 1.7453293f, false, 0},  // 100 degrees aside: hidden
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " v " << c.v << " c1 " << c.c1);
        rec[SR_Surface] = static_cast<float>(c.s);
        rec[VC_ObserverAngle] = c.v;
        const VcylMapping m = vcylMapping(rec);
        ASSERT_EQ(m.view, SurfaceView::Visible);
        const auto p = vcylDrawnPoint(m, c.c1, 4);
        ASSERT_EQ(p.has_value(), c.seen);
        if (!p) continue;
        EXPECT_NEAR(p->x, c.x, 1e-4);
        EXPECT_EQ(p->y, 4);
    }
    // The movable rod overrides the record's drawing type.
    rec[VC_RodType] = 1;
    EXPECT_EQ(vcylMapping(rec).view, SurfaceView::Whole) << "the movable rod is always drawn whole";
}

TEST(VcylMapping, ObserverTurnStaysWithinOneTurn) {
    const float k = 3.1415925f / 180;
    // 175 + 10 = 185 degrees wraps to -175, and -175 - 10 wraps to +175.
    EXPECT_NEAR(vcylTurnObserver(175 * k, 10), -175 * k, 1e-5);
    EXPECT_NEAR(vcylTurnObserver(-175 * k, -10), 175 * k, 1e-5);
    EXPECT_NEAR(vcylTurnObserver(20 * k, -10), 10 * k, 1e-6);
    float v = 0;
    // A hundred steps of 10 degrees make 1000 degrees, which is 1000 - 3 × 360 = -80 degrees once
    // wrapped. Every step stays within ±π.
    for (int i = 0; i < 100; ++i) v = vcylTurnObserver(v, 10);
    EXPECT_LE(std::fabs(v), 3.1415927f);
    EXPECT_NEAR(v, WrapAngle(1000 * k), 1e-4);
}

}  // namespace
}  // namespace sundial
