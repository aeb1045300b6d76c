#include "hcyl_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hcyl_mapping.h"
#include "../design/textbook_sky.h"

namespace sundial {
namespace {

using testsky::kPi;
using testsky::rad;

HcylAnswers cylinder(Surface s, float R, float d, float aDeg, float rDeg) {
    HcylAnswers a;
    a.surface = s;
    a.dial = HcylDialType::Cylinder;
    a.radius = R;
    a.distance = d;
    a.angle = aDeg;
    a.rotation = rDeg;
    return a;
}

HcylAnswers ring(HcylDialType dial, float R, float aDeg) {
    HcylAnswers a;
    a.surface = Surface::Inner;
    a.dial = dial;
    a.radius = R;
    a.angle = aDeg;
    a.rotation = 33;  // kept for the cylinder, not used by a ring
    a.distance = 70;
    return a;
}

HcylResult compute(const HcylAnswers& a, const testsky::Sky& sky, std::vector<float> holes = {}) {
    return computeHcylDial(a, sky.data, sky.table, SundialRecord{}, holes);
}

// --- The stated cases --------------------------------------------------------

TEST(HcylCylinder, AxisEastWestGLevelSouthOfTheAxis) {
    struct Case {
        double az, alt;
        bool point;
        double x, y;
    } cases[] = {
        {0, 20, true, 0, -8.0844},
        {0, 40, false, 0, 0},  // the ray passes below the cylinder
        {30, 20, true, 12.8986, -9.7738},
        {-30, 20, true, -12.8986, -9.7738},
    };
    const HcylAnswers a = cylinder(Surface::Outer, 20, 40, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sun azimuth " << c.az << " altitude " << c.alt);
        const testsky::Sky sky = testsky::fixedSuns(45, {{c.az, c.alt}, {0, 10}, {0, 10}, {0, 10}});
        const HcylResult r = compute(a, sky);
        const auto p = hcylListedPoint(hcylMapping(r.record), r.shadow(1, 1, 1), r.shadow(1, 1, 2));
        ASSERT_EQ(p.has_value(), c.point);
        if (!p) continue;
        EXPECT_NEAR(p->x, c.x, 1e-4);
        EXPECT_NEAR(p->y, c.y, 1e-4);
    }
}

TEST(HcylRing, FixedHoleLevelWithTheCentre) {
    const auto c = hcylRingCell(HcylDialType::FixedHole, rad(30), 0, 20, 0);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->c2, -20 * kPi / 3, 1e-5);
}

TEST(HcylRing, DateColumns) {
    struct Case {
        float day;
        double listedX;
    } cases[] = {
        {183.5f, 0}, {1, -20 * 3.1415926}, {366, -20 * 3.1415926}, {172, 20 * (171 * 2 * 3.1415926 / 365 - 3.1415926)}};
    for (HcylDialType dial : {HcylDialType::FixedHole, HcylDialType::MovableHole})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "dial " << static_cast<int>(dial) << " day " << c.day);
            const testsky::Sky sky = testsky::sky(45, {0, 0, 23.44, -23.44}, {0}, {c.day, 79.2f, 172, 355.5f});
            const HcylResult r = compute(ring(dial, 20, 10), sky);
            const HcylMapping m = hcylMapping(r.record);
            EXPECT_NEAR(r.shadow(1, 1, 1), -c.listedX, 2e-5);
            const auto p = hcylListedPoint(m, r.shadow(1, 1, 1), r.shadow(1, 1, 2));
            ASSERT_TRUE(p);
            EXPECT_NEAR(p->x, c.listedX, 2e-5);
        }
}

TEST(HcylDialType, RingsOnTheInnerSurfaceOnlyAndTheirRecord) {
    EXPECT_EQ(hcylDialFor(Surface::Outer, HcylDialType::MovableHole), HcylDialType::Cylinder);
    EXPECT_EQ(hcylDialFor(Surface::Inner, HcylDialType::FixedHole), HcylDialType::FixedHole);
    const testsky::Sky sky = testsky::sky(45, {0, 10, 0, 23.44, -23.44}, {-30, 0, 30});
    HcylAnswers a = ring(HcylDialType::FixedHole, 25, 15);
    a.surface = Surface::Outer;
    const HcylResult outer = compute(a, sky);
    EXPECT_EQ(outer.record[HC_DialType], 0) << "the outer surface is always the cylinder";
    EXPECT_EQ(outer.record[HC_Distance], 70);
    EXPECT_FLOAT_EQ(outer.record[HC_Rotation], answerRadians(33));
    const HcylResult inner = compute(ring(HcylDialType::FixedHole, 25, 15), sky, {7, 7, 7});
    EXPECT_EQ(inner.record[HC_DialType], 1);
    EXPECT_EQ(inner.record[HC_Distance], 25) << "a ring's d is R";
    EXPECT_EQ(inner.record[HC_Rotation], 0);
    EXPECT_EQ(inner.record[HC_Radius], 25);
    EXPECT_FLOAT_EQ(inner.record[HC_Angle], answerRadians(15));
    EXPECT_EQ(inner.record[SR_Surface], -1);
    EXPECT_EQ(inner.holes[1], 7) << "the hole table is rewritten only by the movable hole";
    EXPECT_EQ(inner.holes.size(), 79u);
    const HcylResult movable = compute(ring(HcylDialType::MovableHole, 25, 15), sky, {7, 7, 7});
    for (int j = 1; j <= 5; ++j) EXPECT_NE(movable.holes[static_cast<size_t>(j)], 7);
}

TEST(HcylMapping, HolePositionsListed) {
    const auto p = hcylHolePosition(20, 0.5f);
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->distance, 10);
    EXPECT_NEAR(p->degrees, 0.5 * 180 / 3.1415926, 1e-4);
    EXPECT_FALSE(hcylHolePosition(20, 1e6f));
    EXPECT_FALSE(hcylHolePosition(20, std::nanf("")));
}

// --- Geometry nobody here wrote ---------------------------------------------

// Turning the axis by r is turning the sun by r: cell(A, r) = cell(A + r, 0).
TEST(HcylChecks, RotationInvariance) {
    double worst = 0;
    for (Surface s : {Surface::Outer, Surface::Inner})
        for (float rDeg : {-150.0f, -45.0f, 20.0f, 90.0f, 170.0f})
            for (double az = -170; az <= 170; az += 17)
                for (double alt : {3.0, 25.0, 61.0}) {
                    SCOPED_TRACE(testing::Message()
                                 << "s " << surfaceSign(s) << " r " << rDeg << " az " << az << " alt " << alt);
                    const float d = s == Surface::Outer ? 35.0f : 8.0f, r = answerRadians(rDeg);
                    const auto turned = hcylCylinderCell(rad(az), rad(alt), 20, d, rad(25), r, s);
                    const auto plain = hcylCylinderCell(rad(az) + r, rad(alt), 20, d, rad(25), 0, s);
                    ASSERT_EQ(turned.has_value(), plain.has_value());
                    if (!turned) continue;
                    const double dy = std::remainder(static_cast<double>(turned->c2) - plain->c2, 40 * kPi);
                    worst = std::max(
                        {worst,
                         static_cast<double>(std::fabs(turned->c1 - plain->c1) / std::max(1.0f, std::fabs(plain->c1))),
                         std::fabs(dy)});
                    EXPECT_NEAR(turned->c1, plain->c1, 2e-5 * std::max(1.0f, std::fabs(plain->c1)));
                    EXPECT_NEAR(dy, 0, 5e-4) << "grazing rays magnify the rounding";
                }
    testsky::reportLargest("horizontal cylinder rotation invariance", worst);
}

// At the equator with the axis North-South and G on it the cylinder is an
// equatorial dial: c1 = -R tan(decl), hours R pi / 12 apart.
TEST(HcylChecks, EquatorialDialAtTheEquator) {
    const testsky::Sky sky = testsky::sky(0, {-23.44, -10, 0, 12, 23.44, 0, 23.44, -23.44}, testsky::kSampleHourAngles);
    const HcylResult r = compute(cylinder(Surface::Inner, 20, 0, 0, 90), sky);
    double worst = 0;
    for (int i = 1; i <= sky.slots(); ++i) {
        int previous = 0;
        for (int h = 1; h <= sky.hours(); ++h) {
            SCOPED_TRACE(testing::Message() << "slot " << i << " hour " << h);
            const auto p = hcylListedPoint(hcylMapping(r.record), r.shadow(i, h, 1), r.shadow(i, h, 2));
            const bool up = testsky::sunAt(0, sky.declinations[i], sky.hourAngles[h]).alt > 0;
            ASSERT_EQ(p.has_value(), up);
            if (!p) continue;
            worst = std::max(worst, std::fabs(p->x + 20 * std::tan(sky.declinations[i])));
            EXPECT_NEAR(p->x, -20 * std::tan(sky.declinations[i]), 1e-4);
            if (previous) {
                const double step = r.shadow(i, h, 2) - r.shadow(i, previous, 2);
                const double expected = -20 * (sky.hourAngles[h] - sky.hourAngles[previous]);
                worst = std::max(worst, std::fabs(step - expected));
                EXPECT_NEAR(step, expected, 1e-4);
            }
            previous = h;
        }
    }
    testsky::reportLargest("equatorial horizontal cylinder (cm)", worst);
}

// Every point lies on the cylinder and on the ray from G away from the sun,
// on the face that the ray reaches.  The cell is read back by the stated
// convention: along the axis -c1, around it the angle c2 / R upward from
// the horizontal on the side -s u.
TEST(HcylChecks, PointsOnTheCylinderAndOnTheRayFromG) {
    struct Dial {
        Surface s;
        float d, aDeg, rDeg;
    } dials[] = {{Surface::Outer, 40, 0, 0}, {Surface::Outer, 25, 35, 60},  {Surface::Outer, 60, -50, -120},
                 {Surface::Inner, 0, 0, 90}, {Surface::Inner, 12, 70, -30}, {Surface::Inner, 30, 10, 15}};
    double worst = 0;
    int points = 0;
    for (const Dial& g : dials)
        for (double lat : testsky::kSampleLatitudes) {
            const testsky::Sky sky = testsky::sky(lat, testsky::kSampleDeclinations, testsky::kSampleHourAngles);
            const HcylResult r = compute(cylinder(g.s, 20, g.d, g.aDeg, g.rDeg), sky);
            const float rot = r.record[HC_Rotation], a = r.record[HC_Angle];
            const Vec3d across{std::cos(rot), std::sin(rot), 0}, along{-std::sin(rot), std::cos(rot), 0};
            const int s = surfaceSign(g.s);
            for (int i = 1; i <= sky.slots(); ++i)
                for (int h = 1; h <= sky.hours(); ++h) {
                    SCOPED_TRACE(testing::Message() << "s " << s << " d " << g.d << " a " << g.aDeg << " r " << g.rDeg
                                                    << " lat " << lat << " slot " << i << " hour " << h);
                    const auto p = hcylListedPoint(hcylMapping(r.record), r.shadow(i, h, 1), r.shadow(i, h, 2));
                    if (!p) continue;
                    ++points;
                    const double U = -s * 20 * std::cos(p->y / 20), V = 20 * std::sin(p->y / 20), Z = -p->x;
                    const Vec3d P{U * across.x + Z * along.x, U * across.y + Z * along.y, V};
                    const double gu = -g.d * std::cos(a), gv = g.d * std::sin(a);
                    const Vec3d G{gu * across.x, gu * across.y, gv};
                    const testsky::AzAlt sun = testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]);
                    const Vec3d normal{U * across.x, U * across.y, V};
                    worst = std::max(worst, testsky::expectOnRayFromG(P, G, sun, normal, s, 2e-5));
                }
        }
    EXPECT_GT(points, 1000);
    testsky::reportLargest("horizontal cylinder point off the ray through G (relative)", worst);
}

// The ring's spot worked out as a chord of the circle through the hole:
// by the inscribed-angle theorem it moves by twice the altitude's change.
double spotElevation(double holeAngle, double altitude) {
    const double hx = std::cos(holeAngle), hy = std::sin(holeAngle);
    const double dx = -std::cos(altitude), dy = -std::sin(altitude);
    const double t = -2 * (hx * dx + hy * dy);
    return std::atan2(hy + t * dy, -(hx + t * dx));  // from the far side's horizontal, upward
}

// Whether the sun's light passes a hole into the ring, worked out from the
// ring itself: in the ring's plane (x toward the sun, y up, radius 1) a
// point a hair sunward of the hole must lie outside the ring; one inside
// means the ray ran through the ring's inside, so it crossed the ring
// before it reached the hole.
bool lightEntersRing(double holeAngle, double altitude) {
    const double hair = 1e-6;
    const double x = std::cos(holeAngle) + hair * std::cos(altitude),
                 y = std::sin(holeAngle) + hair * std::sin(altitude);
    return x * x + y * y > 1;
}
// Where the ray only grazes the hole (within a hair) the rounding decides.
bool grazing(double holeAngle, double altitude) { return std::fabs(std::cos(holeAngle - altitude)) < 1e-4; }

TEST(HcylChecks, RingSpotsFollowTheChord) {
    double worst = 0;
    for (double lat : {0.0, 23.0, 45.0, 52.5, -33.9})
        for (HcylDialType dial : {HcylDialType::FixedHole, HcylDialType::MovableHole})
            for (float aDeg : {0.0f, 20.0f, -35.0f}) {
                const testsky::Sky sky = testsky::sky(lat, testsky::kSampleDeclinations, testsky::kSampleHourAngles);
                const HcylResult r = compute(ring(dial, 20, aDeg), sky);
                for (int i = 1; i <= sky.slots(); ++i)
                    for (int h = 1; h <= sky.hours(); ++h) {
                        SCOPED_TRACE(testing::Message() << "lat " << lat << " dial " << static_cast<int>(dial) << " a "
                                                        << aDeg << " slot " << i << " hour " << h);
                        const auto p = hcylListedPoint(hcylMapping(r.record), r.shadow(i, h, 1), r.shadow(i, h, 2));
                        const testsky::AzAlt sun = testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]);
                        // No ring has a spot where its light cannot pass the hole
                        // into the ring; the movable hole none with the sun at the
                        // zenith.
                        const bool movable = dial == HcylDialType::MovableHole;
                        const double hole =
                            dial == HcylDialType::FixedHole ? rad(aDeg) : r.holes[static_cast<size_t>(i)];
                        const bool zenith = movable && sky.table(i, h, SunAltitude) >= 3.1415926 / 2;
                        const bool blocked = !lightEntersRing(hole, sun.alt);
                        if (!grazing(hole, sun.alt)) {
                            ASSERT_EQ(p.has_value(), sun.alt > 0 && !zenith && !blocked);
                        }
                        if (!p) continue;
                        const double dy = std::remainder(p->y - 20 * spotElevation(hole, sun.alt), 40 * kPi);
                        worst = std::max(worst, std::fabs(dy));
                        EXPECT_NEAR(dy, 0, 2e-4);
                        // Morning and afternoon spots of one day coincide.
                        EXPECT_NEAR(r.shadow(i, sky.hours() + 1 - h, 2), r.shadow(i, h, 2), 1e-4);
                    }
            }
    testsky::reportLargest("ring spot against the chord through the hole (cm)", worst);
}

// The movable hole stands beyond the top of the ring on the days whose noon
// sun is higher than 45 degrees + a / 2; the lower suns of those days fall
// on the ring's outside and light no spot.  At latitude 45 with the mark
// level (a = 0) that is every day from about mid-May to late July at 8h
// and 16h.  Each cell against the ring worked out here: the hole at
// 2 (noon altitude) - a, the sun from the textbook.
TEST(HcylChecks, MovableHoleLightsOnlyThroughTheHole) {
    struct Case {
        double lat;
        float aDeg;
    } cases[] = {{45, 0}, {45, 20}, {45, -35}, {0, 0}, {23, 10}, {52.5, 0}, {66, -20}};
    const std::vector<float> days = {1, 121, 151, 172, 181, 211, 241, 355, 79, 172, 355};
    std::vector<double> declDeg;
    for (float n : days) declDeg.push_back(testsky::deg(testsky::cooperDeclination(n)));
    int blocked = 0, lit = 0;
    for (const Case& c : cases) {
        const testsky::Sky sky = testsky::sky(c.lat, declDeg, testsky::kSampleHourAngles, days);
        const HcylResult r = compute(ring(HcylDialType::MovableHole, 20, c.aDeg), sky);
        for (int i = 1; i <= sky.slots(); ++i) {
            // The noon sun, South of the zenith or North of it.
            const double noon = kPi / 2 - std::fabs(sky.latitude - sky.declinations[i]);
            const double hole = 2 * (kPi / 2 - sky.latitude + sky.declinations[i]) - rad(c.aDeg);
            for (int h = 1; h <= sky.hours(); ++h) {
                SCOPED_TRACE(testing::Message() << "lat " << c.lat << " a " << c.aDeg << " day " << days[i - 1]
                                                << " hour angle " << testsky::deg(sky.hourAngles[h]));
                const double alt = testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]).alt;
                if (alt <= 0 || noon >= kPi / 2 - 1e-3 || grazing(hole, alt) || std::fabs(alt - kPi / 2) < 1e-3)
                    continue;
                const bool enters = lightEntersRing(hole, alt);
                (enters ? lit : blocked) += 1;
                const auto p = hcylListedPoint(hcylMapping(r.record), r.shadow(i, h, 1), r.shadow(i, h, 2));
                EXPECT_EQ(p.has_value(), enters) << "hole " << testsky::deg(hole) << " altitude " << testsky::deg(alt);
            }
        }
    }
    EXPECT_GT(blocked, 50);
    EXPECT_GT(lit, 50);
}

// A fixed hole above 90 degrees faces away from the lower suns and one below
// 0 from the higher ones: their light would cross the ring before reaching
// the hole.  Between 0 and 90 degrees every sun above the horizon lights a
// spot.  Each cell against the ring worked out here.
TEST(HcylChecks, FixedHoleLightsOnlyThroughTheHole) {
    struct Case {
        double lat;
        float aDeg;
        bool someBlocked;
    } cases[] = {{45, 120, true}, {45, -30, true}, {45, 100, true}, {0, 150, true},    {66, 95, true}, {23, -10, true},
                 {45, 0, false},  {45, 45, false}, {45, 90, false}, {52.5, 30, false}, {0, 60, false}};
    const std::vector<float> days = {1, 121, 151, 172, 181, 211, 241, 355, 79, 172, 355};
    std::vector<double> declDeg;
    for (float n : days) declDeg.push_back(testsky::deg(testsky::cooperDeclination(n)));
    for (const Case& c : cases) {
        const testsky::Sky sky = testsky::sky(c.lat, declDeg, testsky::kSampleHourAngles, days);
        const HcylResult r = compute(ring(HcylDialType::FixedHole, 20, c.aDeg), sky);
        const double hole = rad(c.aDeg);
        int blocked = 0, lit = 0;
        for (int i = 1; i <= sky.slots(); ++i)
            for (int h = 1; h <= sky.hours(); ++h) {
                SCOPED_TRACE(testing::Message() << "lat " << c.lat << " a " << c.aDeg << " day " << days[i - 1]
                                                << " hour angle " << testsky::deg(sky.hourAngles[h]));
                const double alt = testsky::sunAt(sky.latitude, sky.declinations[i], sky.hourAngles[h]).alt;
                if (alt <= 0 || grazing(hole, alt)) continue;
                const bool enters = lightEntersRing(hole, alt);
                (enters ? lit : blocked) += 1;
                const auto p = hcylListedPoint(hcylMapping(r.record), r.shadow(i, h, 1), r.shadow(i, h, 2));
                EXPECT_EQ(p.has_value(), enters) << "altitude " << testsky::deg(alt);
            }
        EXPECT_EQ(blocked > 0, c.someBlocked) << "lat " << c.lat << " a " << c.aDeg << ": " << blocked << " blocked";
        EXPECT_GT(lit, 0) << "lat " << c.lat << " a " << c.aDeg;
    }
}

TEST(HcylRing, MovableHoleBeyondTheTopAtLatitude45) {
    // 21 June at latitude 45, mark level: noon at 68.44 degrees puts the
    // hole at 136.9 degrees; the sun of 8h (37.3 degrees) would have
    // listed y = 20 (136.9 - 74.6) degrees = 21.7 cm on the ring's inside.
    const double decl = rad(23.44), lat = rad(45);
    const double hole = 2 * (kPi / 2 - lat + decl);
    const double at8 = testsky::sunAt(lat, decl, rad(-60)).alt, at10 = testsky::sunAt(lat, decl, rad(-30)).alt;
    EXPECT_FALSE(lightEntersRing(hole, at8));
    EXPECT_TRUE(lightEntersRing(hole, at10));
    const float h = hcylHoleAngle(static_cast<float>(lat), static_cast<float>(decl), 0);
    EXPECT_NEAR(h, hole, 1e-5);
    EXPECT_FALSE(hcylRingCell(HcylDialType::MovableHole, at8, 0, 20, h));
    const auto c = hcylRingCell(HcylDialType::MovableHole, at10, 0, 20, h);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->c2, 20 * (hole - 2 * at10), 1e-4);
    // A hole fixed at that angle is as dark at 8h.
    EXPECT_FALSE(hcylRingCell(HcylDialType::FixedHole, at8, 0, 20, h));
    EXPECT_TRUE(hcylRingCell(HcylDialType::FixedHole, at10, 0, 20, h));
}

// With the movable hole every noon spot lands on the noon mark, -R a.
TEST(HcylChecks, MovableHoleNoonSpotsOnTheMark) {
    double worst = 0;
    for (double lat : {0.0, 23.0, 45.0, 52.5, -33.9})
        for (float aDeg : {0.0f, 20.0f, -35.0f}) {
            const testsky::Sky sky = testsky::sky(lat, testsky::kSampleDeclinations, {0});
            const HcylResult r = compute(ring(HcylDialType::MovableHole, 20, aDeg), sky);
            for (int i = 1; i <= sky.slots(); ++i) {
                SCOPED_TRACE(testing::Message() << "lat " << lat << " a " << aDeg << " slot " << i);
                if (r.shadow(i, 1, 2) == 1e9f) continue;
                const double noon = kPi / 2 - std::fabs(sky.latitude - sky.declinations[i]);
                if (sky.latitude < sky.declinations[i]) continue;  // noon sun in the North: the ring turns round
                EXPECT_NEAR(sky.table(i, 1, SunAltitude), noon, 1e-6);
                worst = std::max(worst, std::fabs(r.shadow(i, 1, 2) + 20 * rad(aDeg)));
                EXPECT_NEAR(r.shadow(i, 1, 2), -20 * rad(aDeg), 1e-4);
            }
        }
    testsky::reportLargest("movable hole noon spot against -R a (cm)", worst);
}

// --- The mapping ---------------------------------------------------------------

TEST(HcylMapping, ObserversViewAndSeam) {
    SundialRecord rec{};
    rec[HC_Radius] = 20;
    rec[HC_DrawingType] = 1;
    struct Case {
        int s;
        float v, c2;
        bool seen;
        double y;
    } cases[] = {
        {1, 0, 20 * 0.78539816f, true, 20 * std::sin(kPi / 4)},
        {1, 0, -20 * 0.5f, true, -20 * std::sin(0.5)},
        {1, 0, 20 * 1.7f, false, 0},
        {1, 3.0f, -20 * 3.0f, true, -20 * std::sin(6.0 - 6.28318548)},  // across the seam: in sight
        {-1, 0.4f, 20 * -0.4f, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " v " << c.v << " c2 " << c.c2);
        rec[SR_Surface] = static_cast<float>(c.s);
        rec[HC_ObserverAngle] = c.v;
        const HcylMapping m = hcylMapping(rec);
        ASSERT_EQ(m.view, SurfaceView::Visible);
        const auto p = hcylDrawnPoint(m, 5, c.c2);
        ASSERT_EQ(p.has_value(), c.seen);
        if (!p) continue;
        EXPECT_EQ(p->x, 5);
        EXPECT_NEAR(p->y, c.y, 1e-4);
    }
    rec[HC_DialType] = 2;
    EXPECT_EQ(hcylMapping(rec).view, SurfaceView::Whole) << "a ring is drawn whole";
    const HcylMapping m = hcylMapping(rec);
    EXPECT_FALSE(hcylJoined(m, 20 * 3.1f, -20 * 3.1f));
    EXPECT_TRUE(hcylJoined(m, 3, -3));
    EXPECT_TRUE(hcylJoined(m, 20 * 3.1f, 20 * 2.5f));
    EXPECT_FALSE(hcylListedPoint(m, 1e9f, 1e9f));
    EXPECT_FALSE(hcylListedPoint(m, 3, std::nanf("")));
}

}  // namespace
}  // namespace sundial
