/*
 * Tests computePlaneDial, which takes PlaneDialAnswers (plane tilt beta and facing alfa in
 * degrees, result system, rectangular or polar form, and where the gnomon point G is) with sun
 * data and a per-slot, per-hour table of sun azimuth and altitude. It returns a status, a record
 * of answers and derived points in radians and lengths, and a shadow table holding kNoPoint
 * wherever no shadow falls. Skies come either from fixedSun, which writes chosen sun positions, or
 * from the textbook sky's own sun model. Results are checked against closed-form dial geometry
 * (hour-line angles, centre, polar line, noon line) and against the frame helpers planeDialFrame,
 * toPlane and toHoriz.
 */
#include "plane_dial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../design/textbook_sky.h"

namespace sundial {
namespace {

// Full-precision pi for the expectations; a few checks compare against 3.1415926 instead.
constexpr double kTruePi = 3.14159265358979323846;
// Degrees to radians through DegPerRadDouble, narrowed to float as the sky and record hold them;
// rad(90) is about 1.5708.
float rad(double deg) { return static_cast<float>(deg / DegPerRadDouble); }

// Sun positions from the textbook sky, apart from the program's sun model.
using SunSky = testsky::Sky;

// One sun position per slot: (azimuth, altitude) in degrees.
SunSky fixedSun(double latDeg, std::vector<std::pair<double, double>> azAlt) {
    // The day count is stored three below the number of positions, so four positions give 1. This
    // matches SR_DayCount 1 for a four-declination sky in RecordCarriesTheSunDataAndTheAnswers.
    // With one hour, only hour 1 of each slot is filled.
    SunSky s;
    s.data[SD_Latitude] = rad(latDeg);
    s.data[SD_DayCount] = static_cast<float>(azAlt.size()) - 3;
    s.data[SD_HourCount] = 1;
    for (size_t i = 0; i < azAlt.size(); ++i) {
        // Slots and hours are 1-based; position i goes to slot i+1, hour 1.
        s.table(static_cast<int>(i + 1), 1, SunAzimuth) = rad(azAlt[i].first);
        s.table(static_cast<int>(i + 1), 1, SunAltitude) = rad(azAlt[i].second);
    }
    return s;
}

// Angles are given in degrees and system defaults to 0; everything else keeps PlaneDialAnswers'
// defaults.
PlaneDialAnswers plane(float beta, float alfa, int system = 0) {
    PlaneDialAnswers a;
    a.beta = beta;
    a.alfa = alfa;
    a.system = system;
    return a;
}

// A missing shadow has all three coordinates set to kNoPoint, not just one.
bool noPoint(const ShadowTable& t, int i, int h) {
    return t(i, h, 1) == kNoPoint && t(i, h, 2) == kNoPoint && t(i, h, 3) == kNoPoint;
}

// The reference cases of a point gnomon's dial.
TEST(PlaneDial, HorizontalDialSunOnTheMeridianAtFortyFive) {
    // Sun due South (azimuth 0) at 45 degrees over a horizontal dial: the shadow of G at height
    // 100 falls 100 / tan 45 = 100 along x.
    SunSky s = fixedSun(45, {{0, 45}, {0, 45}, {0, 45}, {0, 45}});
    PlaneDialAnswers a = plane(0, 0);
    a.gMode = 1;  // G given in Oxyz: (0, 0, 100)
    const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
    ASSERT_EQ(r.status, PlaneDialStatus::Computed);
    EXPECT_NEAR(r.shadow(1, 1, 1), 100, 1e-3);
    EXPECT_EQ(r.shadow(1, 1, 2), 0);
    EXPECT_NEAR(r.shadow(1, 1, 3), 0, 1e-4);
    EXPECT_EQ(r.record[PD_System], 1) << "a horizontal plane gives its results in Oxyz";
    EXPECT_EQ(r.record[PD_Alfa], static_cast<float>(3.1415926 / 2));
}

// Azimuth counts from South, positive towards West. A west wall (alfa 90) sees the sun at +45 but
// not at -45. On a south wall, azimuth 90.5 is just past West and so behind the wall. Only slot 1
// carries the case's sun; the other slots hold a sun at (0, 40).
TEST(PlaneDial, NoPointAtNightOrWithTheSunBehindThePlane) {
    struct Case {
        const char* what;
        float beta, alfa;
        double az, alt;
        bool point;
    } cases[] = {
        {"horizontal, sun below the horizon", 0, 0, 30, -5, false},
        {"horizontal, sun on the horizon", 0, 0, 30, 0, false},
        {"horizontal, sun up", 0, 0, 30, 5, true},
        {"south wall, sun in the north-west", 90, 0, 120, 30, false},
        {"south wall, sun just north of west", 90, 0, 90.5, 30, false},
        {"south wall, sun in the south-west", 90, 0, 60, 30, true},
        {"west wall, sun in the east", 90, 90, -45, 30, false},
        {"west wall, sun in the west", 90, 90, 45, 30, true},
        {"north wall, sun in the south", 90, 180, 10, 30, false},
        {"north wall, sun in the north-east", 90, 180, -150, 10, true},
        {"east wall, sun in the east", 90, -90, -80, 20, true},
    };
    for (const auto& c : cases) {
        SunSky s = fixedSun(45, {{c.az, c.alt}, {0, 40}, {0, 40}, {0, 40}});
        // Whether a point exists must not depend on the result system or the form, so every
        // combination is checked.
        for (int system : {0, 1}) {
            for (int form : {0, 1}) {
                PlaneDialAnswers a = plane(c.beta, c.alfa, system);
                a.form = form;
                const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
                EXPECT_EQ(!noPoint(r.shadow, 1, 1), c.point) << c.what << " system " << system << " form " << form;
            }
        }
    }
}

// In form 1, coordinate 1 is the distance rho and coordinate 2 the angle. A sun South at 45 gives
// rho 100 and angle 0. A sun North at 60 gives angle pi and rho 100 / tan 60, about 57.74.
TEST(PlaneDial, PolarAngleZeroStraightLeftAndPiStraightRight) {
    // Horizontal dial, G (0, 0, 100): a sun on the meridian in the South
    // throws the shadow North (x > 0, y = 0), one in the North throws it South.
    SunSky s = fixedSun(45, {{0, 45}, {180, 60}, {0, 30}, {0, 30}});
    PlaneDialAnswers a = plane(0, 0);
    a.form = 1;
    a.gMode = 1;
    const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
    EXPECT_EQ(r.shadow(1, 1, 2), 0);
    EXPECT_NEAR(r.shadow(1, 1, 1), 100, 1e-3);
    EXPECT_NEAR(r.shadow(2, 1, 2), 3.1415926, 1e-5);
    EXPECT_NEAR(r.shadow(2, 1, 1), 100 / std::tan(60 * kTruePi / 180), 1e-3);
}

// gMode 0 with z'G 0 puts G on the plane at O', so each visible shadow falls exactly at (0, 0) for
// these three planes.
TEST(PlaneDial, GOnThePlaneCastsEveryShadowOnItself) {
    SunSky s = testsky::sky(48, {-20, 0, 10, 0, 23.44, -23.44}, {-60, -30, 0, 30, 60});
    for (auto pl : {std::pair{90.0f, 0.0f}, {90.0f, 35.0f}, {40.0f, -20.0f}}) {
        PlaneDialAnswers a = plane(pl.first, pl.second);
        a.gMode = 0;
        a.zGPlane = 0;
        const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
        for (int i = 1; i <= 6; ++i)
            for (int h = 1; h <= 5; ++h) {
                if (noPoint(r.shadow, i, h)) continue;
                EXPECT_EQ(r.shadow(i, h, 1), 0);
                EXPECT_EQ(r.shadow(i, h, 2), 0);
            }
    }
}

// The hour lines of the classic dials: the line from the centre C to the
// shadow points of one hour makes an angle X with the meridian line.
TEST(PlaneDial, HourLinesOfAHorizontalDial) {
    for (double lat : {30.0, 45.0, 52.5}) {
        // Six declinations and nine hour angles give 54 points per latitude; more than 40 of them
        // must be visible.
        SunSky s = testsky::sky(lat, {-23.44, -10, 0, 10, 20, 23.44}, {-75, -45, -30, -15, 0, 15, 30, 45, 75});
        PlaneDialAnswers a = plane(0, 0);
        a.gMode = 1;
        a.zG = 100;
        const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
        // C is read from the record; each hour line passes through it.
        const float cx = r.record[PD_CentreX], cy = r.record[PD_CentreY];
        int seen = 0;
        for (int i = 1; i <= 6; ++i)
            for (int h = 1; h <= 9; ++h) {
                if (noPoint(r.shadow, i, h)) continue;
                ++seen;
                const double dx = r.shadow(i, h, 1) - cx, dy = r.shadow(i, h, 2) - cy;
                EXPECT_GT(dx, 0) << "north of C";
                // tan X = sin(latitude) tan(H), with a minus sign in these axes. For example, at
                // latitude 30 and H = 45, dy/dx should be -0.5.
                EXPECT_NEAR(dy / dx, -std::sin(lat * kTruePi / 180) * std::tan(s.hourAngles[h]), 2e-4)
                    << "lat " << lat << " slot " << i << " hour " << h;
            }
        EXPECT_GT(seen, 40);
    }
}

TEST(PlaneDial, HourLinesOfAVerticalSouthDial) {
    for (double lat : {30.0, 45.0, 52.5}) {
        SunSky s = testsky::sky(lat, {-23.44, -10, 0, 10, 20, 23.44}, {-75, -45, -30, -15, 0, 15, 30, 45, 75});
        PlaneDialAnswers a = plane(90, 0);
        a.gMode = 0;
        // G is given in the plane system, 80 in front of the wall.
        a.zGPlane = 80;
        const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
        const float cx = r.record[PD_CentreX], cy = r.record[PD_CentreY];
        int seen = 0;
        for (int i = 1; i <= 6; ++i)
            for (int h = 1; h <= 9; ++h) {
                if (noPoint(r.shadow, i, h)) continue;
                ++seen;
                const double dx = r.shadow(i, h, 1) - cx, dy = r.shadow(i, h, 2) - cy;
                EXPECT_GT(dy, 0) << "below C";
                // On a south wall tan X = cos(latitude) tan(H). At latitude 30 and H = 45 this
                // gives dx/dy = -0.866, measured downwards from C.
                EXPECT_NEAR(dx / dy, -std::cos(lat * kTruePi / 180) * std::tan(s.hourAngles[h]), 2e-4)
                    << "lat " << lat << " slot " << i << " hour " << h;
            }
        EXPECT_GT(seen, 30);
    }
}

// For any plane, in either system and form, the shadow point lies in the
// dial plane on the ray from the sun through G.
TEST(PlaneDial, ShadowPointOnTheRayThroughGAndInThePlane) {
    struct Case {
        float beta, alfa;
        int gMode;
    } cases[] = {{0, 0, 1},    {90, 0, 0},   {90, 37, 1},   {90, -90, 0},
                 {35, 120, 1}, {-40, 15, 0}, {70, -150, 1}, {90, 180, 0}};
    // 8 planes, 2 systems, 2 forms and 2 centres give 64 runs. xG, yG, zG and zGPlane are all set,
    // and gMode picks which of them are used.
    SunSky s = testsky::sky(41, {-23.44, -5, 0, 12, 23.44}, {-90, -60, -30, 0, 30, 60, 90, 105});
    for (const auto& c : cases) {
        for (int system : {0, 1}) {
            for (int form : {0, 1}) {
                for (int centre : {0, 1}) {
                    PlaneDialAnswers a = plane(c.beta, c.alfa, system);
                    a.form = form;
                    a.centre = centre;
                    a.gMode = c.gMode;
                    a.xG = 20, a.yG = -30, a.zG = 90, a.zGPlane = 75;
                    const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
                    // The same frame the program builds from the answers and latitude, used to
                    // move points between Oxyz and the plane system.
                    const PlaneFrame f = planeDialFrame(a, s.data[SD_Latitude]);
                    const Vec3 g{r.record[PD_GX], r.record[PD_GX + 1], r.record[PD_GX + 2]};
                    const int sys = static_cast<int>(r.record[PD_System]);
                    // The record holds G in Oxyz; it is turned into the plane system when the
                    // results are in system 0.
                    const Vec3 gInResult = sys == 1 ? g : toPlane(f, g);
                    int seen = 0;
                    for (int i = 1; i <= 5; ++i)
                        for (int h = 1; h <= 8; ++h) {
                            if (noPoint(r.shadow, i, h)) continue;
                            ++seen;
                            double x = r.shadow(i, h, 1), y = r.shadow(i, h, 2);
                            const double z = r.shadow(i, h, 3);
                            // Polar results are turned back to rectangular. The angle must lie in
                            // [-pi/2, 3pi/2], and with centre 1 rho is measured from G's foot (x,
                            // y of G in the result system).
                            if (form == 1) {
                                const double rho = x, ang = y;
                                EXPECT_GE(ang, -kTruePi / 2 - 1e-6);
                                EXPECT_LE(ang, 3 * kTruePi / 2 + 1e-6);
                                x = rho * std::cos(ang);
                                y = rho * std::sin(ang);
                                if (centre == 1) {
                                    x += gInResult.x;
                                    y += gInResult.y;
                                }
                            }
                            const Vec3 pt{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
                            // Every check below works in Oxyz.
                            const Vec3 p = sys == 1 ? pt : toHoriz(f, pt);
                            // The tolerance grows with distance from O: a point 1000 away gets
                            // 2e-5 * 1001, about 0.02.
                            const double scale = 1 + std::hypot(p.x, p.y, p.z);
                            // In the plane.
                            EXPECT_NEAR(f.nx * p.x + f.ny * p.y + f.nz * p.z, 0, 2e-5 * scale);
                            if (sys == 0) {
                                EXPECT_EQ(z, 0);
                            }
                            // On the line from the sun through G: beyond G for a G in front
                            // of the plane, before it for a G behind the plane.
                            const double side = r.record[PD_GPlaneX + 2] > 0 ? 1 : -1;
                            const double A = s.table(i, h, SunAzimuth), alt = s.table(i, h, SunAltitude);
                            // Unit vector to the sun in Oxyz: x towards North, y towards West, z
                            // up. Azimuth 0 at altitude 0 gives (-1, 0, 0), due South.
                            const double toSun[3] = {-std::cos(A) * std::cos(alt), std::cos(alt) * std::sin(A),
                                                     std::sin(alt)};
                            // d runs from the shadow point to G; normalised, it must equal the sun
                            // direction, reversed for a G behind the plane.
                            const double d[3] = {g.x - p.x, g.y - p.y, g.z - p.z};
                            const double len = std::hypot(d[0], d[1], d[2]);
                            // Guards the division below when a point coincides with G.
                            ASSERT_GT(len, 1e-3);
                            for (int k = 0; k < 3; ++k)
                                EXPECT_NEAR(d[k] / len, side * toSun[k], 1e-4)
                                    << "beta " << c.beta << " alfa " << c.alfa << " system " << system << " form "
                                    << form << " centre " << centre << " slot " << i << " hour " << h;
                        }
                    EXPECT_GT(seen, 5);
                }
            }
        }
    }
}

// Horizontal at latitude 45 with G at 100 up: C is 100 / tan 45 = 100 south of the foot, x = -100.
// At latitude 30 it is 100 / tan 30, about 173.2 south. On a south wall with z'G 100, C is 100 tan
// 45 = 100 above the foot at latitude 45, and 100 tan 30, about 57.74, at latitude 30, both as
// negative y'.
TEST(PlaneDial, CentreOfTheClassicDials) {
    struct Case {
        const char* what;
        float lat, beta, alfa;
        int gMode;
        float cx, cy;
    } cases[] = {
        {"horizontal, lat 45, G (0,0,100)", 45, 0, 0, 1, -100, 0},
        {"south wall, lat 45, z'G 100", 45, 90, 0, 0, 0, -100},
        {"south wall, lat 30, z'G 100", 30, 90, 0, 0, 0, static_cast<float>(-100 * std::tan(kTruePi / 6))},
        {"horizontal, lat 30", 30, 0, 0, 1, static_cast<float>(-100 / std::tan(kTruePi / 6)), 0},
    };
    for (const auto& c : cases) {
        SunSky s = fixedSun(c.lat, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
        PlaneDialAnswers a = plane(c.beta, c.alfa);
        a.gMode = c.gMode;
        const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
        EXPECT_NEAR(r.record[PD_CentreX], c.cx, 2e-3) << c.what;
        EXPECT_NEAR(r.record[PD_CentreY], c.cy, 2e-3) << c.what;
    }
}

// C lies on the dial plane and on the polar line through G.
TEST(PlaneDial, CentreIsOnThePolarLineThroughG) {
    const float lat = 47;
    SunSky s = fixedSun(lat, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
    for (auto pl : {std::pair{90.0f, 30.0f}, {60.0f, -45.0f}, {-20.0f, 160.0f}, {90.0f, -100.0f}}) {
        PlaneDialAnswers a = plane(pl.first, pl.second);
        a.gMode = 1;
        a.xG = 10, a.yG = 20, a.zG = 30;
        const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
        const PlaneFrame f = planeDialFrame(a, s.data[SD_Latitude]);
        const Vec3 cp{r.record[PD_CentreX], r.record[PD_CentreY], 0};
        const Vec3 gp{r.record[PD_GPlaneX], r.record[PD_GPlaneX + 1], r.record[PD_GPlaneX + 2]};
        // Unit polar direction in the plane system; |dot| = 1 means C to G' runs along it in
        // either sense.
        const Vec3 u = polarAxisInPlane(f, s.data[SD_Latitude]);
        const double d[3] = {gp.x - cp.x, gp.y - cp.y, gp.z - cp.z};
        const double len = std::hypot(d[0], d[1], d[2]);
        const double dot = (d[0] * u.x + d[1] * u.y + d[2] * u.z) / len;
        EXPECT_NEAR(std::fabs(dot), 1, 1e-5) << pl.first << " " << pl.second;
    }
}

TEST(PlaneDial, NoonLineHoldsEveryNoonShadowAndPassesNearestGsFoot) {
    // The shadow of G at true noon (the sun due South at 90 - latitude +
    // declination), worked out here for declinations over the year, lies on
    // the noon line; the line's point is where it comes nearest G's foot,
    // which on a plane that does not decline is the foot itself.
    using namespace testsky;
    const double lat = 45;
    struct Case {
        const char* what;
        float beta, alfa;
        Vec3 g;  // in O'x'y'z'
        bool declines;
    } cases[] = {
        {"wall declining 20 West", 90, 20, {0, 0, 100}, true},
        {"wall declining 55 East, G off the normal", 90, -55, {-30, 12, 60}, true},
        {"inclined 60 facing 20 West", 60, 20, {0, 0, 100}, true},
        {"reclining, facing 160", -20, 160, {5, 5, 50}, true},
        {"south wall", 90, 0, {0, 0, 100}, false},
        {"south wall, G off the normal", 90, 0, {25, -40, 80}, false},
        {"inclined 30 facing South", 30, 0, {-10, 20, 70}, false},
    };
    // Tracks the largest relative distance of a noon shadow from the noon line over all cases.
    MaxError off("noon shadow's distance from the noon line, relative");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlaneFrame f = PlaneFrame::fromAngles(rad(c.beta), rad(c.alfa));
        const std::optional<NoonLine> line = noonLineInPlane(f, c.g);
        ASSERT_TRUE(line.has_value());
        EXPECT_NEAR(std::hypot(line->dx, line->dy), 1, 1e-6);
        // The direction is normalised to a unit vector with dy > 0, or dx > 0 when dy is 0, so
        // each line has one orientation.
        EXPECT_TRUE(line->dy > 0 || (line->dy == 0 && line->dx > 0));
        // Nearest the foot: the step from the foot is across the line.
        EXPECT_NEAR((line->x - c.g.x) * line->dx + (line->y - c.g.y) * line->dy, 0, 1e-3);
        if (!c.declines) {
            EXPECT_EQ(line->x, c.g.x);
            EXPECT_EQ(line->y, c.g.y);
        }
        // The textbook sky's own plane basis, independent of PlaneFrame, turns G into Oxyz.
        const Basis basis = planeBasis(c.beta, c.alfa);
        const V3 G = basis.toHoriz({c.g.x, c.g.y, c.g.z});
        int shadows = 0;
        // Declinations step by 23.44 / 4 = 5.86 degrees across the year.
        for (double decl = -23.44; decl <= 23.44; decl += 23.44 / 4) {
            // Noon altitude is 90 - latitude + declination; at latitude 45 and declination 0 it is
            // 45.
            const double h = rad(90 - lat + decl);
            const V3 toSun{-std::cos(h), 0, std::sin(h)};
            // Shadows from a sun behind the face, or within a grazing margin of 0.05 in the dot
            // product, are not checked.
            if (dot(toSun, basis.e3) <= 0.05) continue;  // the sun behind the face, or grazing it
            // X is where the line from G away from the sun meets the plane through O: G minus
            // toSun scaled by (G·n)/(toSun·n), then expressed in plane coordinates.
            const V3 X = basis.toPlane(minus(G, scaled(toSun, dot(G, basis.e3) / dot(toSun, basis.e3))));
            // Cross product with the unit direction gives the perpendicular distance of X from the
            // line.
            const double across = (X[0] - line->x) * line->dy - (X[1] - line->y) * line->dx;
            EXPECT_NEAR(off.note(across / (1 + std::hypot(X[0], X[1]))), 0, 1e-5) << "declination " << decl;
            ++shadows;
        }
        EXPECT_GE(shadows, 3);
    }
    // The wall declining 20 West: noon falls on x' = 100 tan 20, level with O'.
    const std::optional<NoonLine> wall = noonLineInPlane(PlaneFrame::fromAngles(rad(90), rad(20)), {0, 0, 100});
    ASSERT_TRUE(wall.has_value());
    EXPECT_NEAR(wall->x, 100 * std::tan(20 * kTruePi / 180), 1e-3);
    EXPECT_NEAR(wall->y, 0, 1e-3);
}

// The centre is put 10000 along the polar direction in the plane. At latitude 45 that is (7071.07,
// -7071.07).
TEST(PlaneDial, PolarLineParallelToThePlaneGivesAFarCentre) {
    // A vertical wall facing West contains the polar direction.
    SunSky s = fixedSun(45, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
    const PlaneDialResult r = computePlaneDial(plane(90, 90), s.data, s.table);
    EXPECT_NEAR(r.record[PD_CentreX], 10000 * std::cos(kTruePi / 4), 0.1);
    EXPECT_NEAR(r.record[PD_CentreY], -10000 * std::sin(kTruePi / 4), 0.1);
}

// gMode 2 places G on the polar line through a point P, by distance (placing 0) or by height
// (placing 1). At latitude 45 on a horizontal plane: a distance of 100 gives G (70.71, 0, 70.71).
// A height of 50 gives x = 50 / tan 45 = 50 and a distance of 50 / sin 45 = 70.71. From P at
// height 20, a height of 50 rises 30, so G is (40, 5, 50) and the distance is 42.43.
TEST(PlaneDial, GPlacedOnThePolarLine) {
    const double lat = 45;
    const double cphi = std::cos(lat * kTruePi / 180), sphi = std::sin(lat * kTruePi / 180);
    SunSky s = fixedSun(lat, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
    struct Case {
        const char* what;
        float beta, alfa;
        int system, pointMode;
        Vec3 p;  // in the system of pointMode
        int placing, heightRef;
        float value;
        Vec3 g;      // expected G in Oxyz
        float dist;  // expected record 30
    } cases[] = {
        {"horizontal, distance", 0, 0, 0, 1, {0, 0, 0}, 0, 1, 100, {float(100 * cphi), 0, float(100 * sphi)}, 100},
        {"horizontal, height", 0, 0, 0, 1, {0, 0, 0}, 1, 1, 50, {50 / float(sphi / cphi), 0, 50}, float(50 / sphi)},
        {"horizontal, P raised, height",
         0,
         0,
         0,
         1,
         {10, 5, 20},
         1,
         0,
         50,
         {float(10 + 30 * cphi / sphi), 5, 50},
         float(30 / sphi)},
        {"south wall, P' on the wall, distance",
         90,
         0,
         0,
         1,
         {0, 0, 0},
         0,
         1,
         100,
         {float(-100 * cphi), 0, float(-100 * sphi)},
         100},
        {"south wall, P in Oxyz, results in Oxyz, distance",
         90,
         0,
         1,
         1,
         {0, 0, 0},
         0,
         1,
         100,
         {float(-100 * cphi), 0, float(-100 * sphi)},
         100},
        {"south wall, height above the wall",
         90,
         0,
         0,
         1,
         {0, 0, 0},
         1,
         1,
         70,
         {-70, 0, float(-70 * sphi / cphi)},
         float(-70 / cphi)},
        {"south wall, height above the horizontal",
         90,
         0,
         0,
         0,
         {0, 0, 0},
         1,
         0,
         -40,
         {float(-40 * cphi / sphi), 0, -40},
         float(-40 / sphi)},
    };
    for (const auto& c : cases) {
        PlaneDialAnswers a = plane(c.beta, c.alfa, c.system);
        a.gMode = 2;
        a.pointMode = c.pointMode;
        // P and P' get the same values; pointMode and the system decide which of them is read.
        a.xP = a.xPPlane = c.p.x;
        a.yP = a.yPPlane = c.p.y;
        a.zP = a.zPPlane = c.p.z;
        a.placing = c.placing;
        a.heightRef = c.heightRef;
        a.distance = c.value;
        a.height = c.value;
        const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
        ASSERT_EQ(r.status, PlaneDialStatus::Computed) << c.what;
        EXPECT_NEAR(r.record[PD_GX], c.g.x, 1e-3) << c.what;
        EXPECT_NEAR(r.record[PD_GX + 1], c.g.y, 1e-3) << c.what;
        EXPECT_NEAR(r.record[PD_GX + 2], c.g.z, 1e-3) << c.what;
        EXPECT_NEAR(r.record[PD_Distance], c.dist, 1e-3) << c.what;
        // The record stores 3 for an answered gMode of 2.
        EXPECT_EQ(r.record[PD_GMode], 3);
        if (c.placing == 1) {
            EXPECT_EQ(r.record[PD_Height], c.value) << c.what;
        }
        // G in the plane system agrees with G in Oxyz.
        const PlaneFrame f = planeDialFrame(a, s.data[SD_Latitude]);
        const Vec3 gp = toPlane(f, {r.record[PD_GX], r.record[PD_GX + 1], r.record[PD_GX + 2]});
        EXPECT_NEAR(r.record[PD_GPlaneX], gp.x, 1e-3) << c.what;
        EXPECT_NEAR(r.record[PD_GPlaneX + 1], gp.y, 1e-3) << c.what;
        EXPECT_NEAR(r.record[PD_GPlaneX + 2], gp.z, 1e-3) << c.what;
        // A point P on the plane is the centre itself.
        if (c.p.z == 0 && !(c.pointMode == 0 && c.beta != 0 && c.p.x != 0)) {
            EXPECT_NEAR(r.record[PD_CentreX], c.pointMode == 1 ? c.p.x : 0, 1e-3) << c.what;
            EXPECT_NEAR(r.record[PD_CentreY], c.pointMode == 1 ? c.p.y : 0, 1e-3) << c.what;
        }
    }
}

// P' = (10, 20, 30) on a south wall lies 30 in front, so Oxyz x is -30. x' becomes Oxyz y (10) and
// y' becomes -z (-20). The record stores point mode 2.
TEST(PlaneDial, PointOfThePolarLineKeptInBothSystems) {
    SunSky s = fixedSun(40, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
    PlaneDialAnswers a = plane(90, 0, 0);
    a.gMode = 2;
    a.pointMode = 1;
    a.xPPlane = 10, a.yPPlane = 20, a.zPPlane = 30;
    a.xP = 999;  // not used: P' is given
    PlaneDialResult r = computePlaneDial(a, s.data, s.table);
    EXPECT_EQ(r.record[PD_PointMode], 2);
    EXPECT_NEAR(r.record[PD_PPlaneX], 10, 1e-5);
    EXPECT_NEAR(r.record[PD_PX], -30, 1e-4);  // 30 in front of a south wall
    EXPECT_NEAR(r.record[PD_PX + 1], 10, 1e-4);
    EXPECT_NEAR(r.record[PD_PX + 2], -20, 1e-4);
    // With results in Oxyz the point is always given in Oxyz.
    a.system = 1;
    a.xP = 1, a.yP = 2, a.zP = 3;
    r = computePlaneDial(a, s.data, s.table);
    EXPECT_EQ(r.record[PD_PointMode], 1);
    EXPECT_EQ(r.record[PD_PX], 1);
    // Other placings of G leave the polar-line elements empty.
    a.gMode = 0;
    r = computePlaneDial(a, s.data, s.table);
    EXPECT_EQ(r.record[PD_PointMode], 0);
    EXPECT_EQ(r.record[PD_Distance], 0);
}

// At latitude 0 the polar line is horizontal, so a height above the horizontal plane cannot be
// reached along it and is refused. Both the predicate and computePlaneDial's status must agree,
// and a placing by distance is never refused.
TEST(PlaneDial, HeightAboveTheHorizontalPlaneRefusedAtLatitudeZero) {
    struct Case {
        float lat, beta;
        int heightRef;
        bool refused;
    } cases[] = {
        {0, 0, 0, true},  // horizontal turns 0.01 degrees: the reference is asked
        {0, 0, 1, false},   {0, 90, 0, true}, {0, 90, 1, false},  // above the dial plane has a value
        {45, 0, 1, false},                                        // a horizontal plane measures from itself
        {45, 90, 0, false},
    };
    for (const auto& c : cases) {
        SunSky s = fixedSun(c.lat, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
        PlaneDialAnswers a = plane(c.beta, 0);
        a.gMode = 2;
        a.placing = 1;
        a.heightRef = c.heightRef;
        a.height = 50;
        const bool expectRefused = c.refused;
        EXPECT_EQ(heightOverHorizontalRefused(a, s.data[SD_Latitude]), expectRefused)
            << c.lat << " " << c.beta << " " << c.heightRef;
        const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
        EXPECT_EQ(r.status == PlaneDialStatus::HeightRefused, expectRefused);
        // At a distance it always has a place.
        a.placing = 0;
        EXPECT_FALSE(heightOverHorizontalRefused(a, s.data[SD_Latitude]));
    }
}

// At latitude 0 a horizontal plane is recorded tilted by 0.01 degrees. Alfa is kept at 30, and the
// system stays 0, unlike the Oxyz forced for the horizontal plane in
// HorizontalDialSunOnTheMeridianAtFortyFive.
TEST(PlaneDial, HorizontalPlaneAtTheEquatorIsTiltedAHundredthOfADegree) {
    SunSky s = fixedSun(0, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
    PlaneDialAnswers a = plane(0, 30, 0);
    const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
    EXPECT_EQ(r.record[PD_Beta], rad(0.01));
    EXPECT_EQ(r.record[PD_Alfa], rad(30));
    EXPECT_EQ(r.record[PD_System], 0) << "the system is the one answered";
    EXPECT_EQ(a.beta, 0) << "the answer stays as typed";
}

TEST(PlaneDial, RecordCarriesTheSunDataAndTheAnswers) {
    SunSky s = testsky::sky(45, {0, 10, 20, 23.44}, {-30, 0, 30});
    // Distinct values in entries 1 to 8 show that each entry is copied to the same index of the
    // record.
    for (int e = 1; e <= 8; ++e) s.data[e] = static_cast<float>(e * 1.5);
    s.data[SD_Latitude] = rad(45);
    s.data[SD_TimeEquationFlag] = 1;
    s.data[SD_TimeZone] = -1;
    PlaneDialAnswers a = plane(90, 20, 1);
    a.form = 1;
    a.centre = 1;
    a.gMode = 1;
    const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
    for (int e = 1; e <= 8; ++e) EXPECT_EQ(r.record[e], s.data[e]) << e;
    EXPECT_EQ(r.record[SR_TimeEquationFlag], 1);
    EXPECT_EQ(r.record[SR_TimeZone], -1);
    EXPECT_EQ(r.record[SR_DayCount], 1);
    EXPECT_EQ(r.record[SR_HourCount], 3);
    EXPECT_EQ(r.record[PD_Beta], rad(90));
    EXPECT_EQ(r.record[PD_Alfa], rad(20));
    EXPECT_EQ(r.record[PD_System], 1);
    EXPECT_EQ(r.record[PD_Form], 1);
    // The record holds 2 for an answered gMode of 1, one more than the answer, as 2 becomes 3 in
    // GPlacedOnThePolarLine.
    EXPECT_EQ(r.record[PD_GMode], 2);
    EXPECT_EQ(r.centre, 1);
    // Rectangular results never use the polar centre.
    a.form = 0;
    EXPECT_EQ(computePlaneDial(a, s.data, s.table).centre, 0);
}

// Four declinations and three hours fill slots 1 to 4 and hours 1 to 3. Slot 5 and hour 4 stay 0,
// and the shadow table is as large as the sky table.
TEST(PlaneDial, OnlyTheComputedSlotsAndHoursAreFilled) {
    SunSky s = testsky::sky(45, {0, 10, 20, 23.44}, {-30, 0, 30});
    const PlaneDialResult r = computePlaneDial(plane(0, 0), s.data, s.table);
    EXPECT_NE(r.shadow(4, 3, 1), 0);
    EXPECT_EQ(r.shadow(5, 1, 1), 0);
    EXPECT_EQ(r.shadow(1, 4, 1), 0);
    EXPECT_EQ(r.shadow.slots(), s.table.slots());
}

// The tolerance is 1e-4 degrees. 89.99995 is 5e-5 off and counts as vertical. 89.999 (1e-3 off)
// and -89.9998 (2e-4 off) do not.
TEST(PlaneDial, VerticalPlaneWithinATenThousandthOfADegree) {
    struct Case {
        float betaRad;
        bool vertical;
    } cases[] = {{rad(90), true},       {rad(-90), true}, {static_cast<float>(kTruePi / 2), true},
                 {rad(89.999), false},  {rad(0), false},  {rad(89.99995), true},
                 {rad(-89.9998), false}};
    for (const auto& c : cases) EXPECT_EQ(isVerticalPlane(c.betaRad), c.vertical) << c.betaRad;
}

TEST(PlaneDial, APositiveDistanceOnThePolarLinePutsGInFrontOfThePlane) {
    struct Case {
        double lat;
        float beta, alfa;
        double zGPlane;  // expected z'G for P' at the origin and a distance of 10000; 0: only its sign
    } cases[] = {
        {40, 50, 70, 0},                                             // the polar axis leaves the plane's back face
        {52, 0, 0, 7880.1}, {52, 0.01f, 0, 7879.0}, {45, 90, 0, 0},  // south wall: the plain rule already held
        {45, 90, 180, 0},                                            // north wall
        {45, 120, 30, 0},   {10, 170, -60, 0},
    };
    // With P' at the origin and a distance of 10000, z'G must come out positive in both systems.
    // Horizontal at latitude 52 gives 10000 sin 52, about 7880.1, and a tilt of 0.01 degrees
    // lowers it to about 7879.0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "latitude " << c.lat << " BETA " << c.beta << " ALFA " << c.alfa);
        SunSky s = fixedSun(c.lat, {{0, 40}, {0, 40}, {0, 40}, {0, 40}});
        for (int system : {0, 1}) {
            PlaneDialAnswers a = plane(c.beta, c.alfa, system);
            a.gMode = 2;
            a.pointMode = 1;
            a.placing = 0;
            a.distance = 10000;
            const PlaneDialResult r = computePlaneDial(a, s.data, s.table);
            ASSERT_EQ(r.status, PlaneDialStatus::Computed);
            // z'G is read from the plane-system entries of the record whatever the result system.
            const float zG = r.record[PD_GPlaneX + 2];
            EXPECT_GT(zG, 0) << "results in system " << system;
            if (c.zGPlane != 0) {
                EXPECT_NEAR(zG, c.zGPlane, 0.5) << "results in system " << system;
            }
            EXPECT_EQ(r.record[PD_Distance], 10000);
        }
    }
}

}  // namespace
}  // namespace sundial
