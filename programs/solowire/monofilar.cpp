// The monofilar dial's computation: the plane, the line and its centre, and
// the crossing of the line's shadow with each day's curve at every hour.
#include "monofilar.h"

#include <algorithm>
#include <cmath>

#include "cell_loop.h"
#include "plane_geometry.h"
#include "plane_transforms.h"
#include "record_slots.h"

namespace sundial {
namespace {

float toRadians(float deg) { return deg / static_cast<float>(DegPerRadDouble); }

bool finite(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// The shadow of a point of O'x'y'z' on the plane z' = 0 along the ray u.
PlanePoint shadowOfPoint(Vec3 p, Vec3 u) { return {p.x - p.z * u.x / u.z, p.y - p.z * u.y / u.z}; }

}  // namespace

// Exactly 0 becomes 0.001 degrees. A negative value from -0.01 up to 0 is mirrored to its
// positive, so -0.005 gives 0.005. Anything else passes unchanged, so -0.02 stays -0.02.
float monofilarBetaDeg(float typedBetaDeg) {
    if (typedBetaDeg == 0) return 0.001f;
    if (typedBetaDeg < 0 && typedBetaDeg >= -0.01f) return -typedBetaDeg;
    return typedBetaDeg;
}

// The test runs on the adjusted inclination. A typed 0 becomes 0.001, which is within 0.01 of
// zero, so no azimuth is asked.
bool monofilarAzimuthAsked(float typedBetaDeg) { return std::fabs(monofilarBetaDeg(typedBetaDeg)) > 0.01f; }

PlaneFrame monofilarFrame(const MonofilarAnswers& a) {
    // When no azimuth is asked, the remembered ALFA is replaced by 0, so an azimuth kept from an
    // earlier tilted plane is never applied to a horizontal one.
    const float alfaDeg = monofilarAzimuthAsked(a.beta) ? a.alfa : 0.0f;
    return PlaneFrame::fromAngles(toRadians(monofilarBetaDeg(a.beta)), toRadians(alfaDeg));
}

// The points are compared exactly, so points that differ by any amount define a line.
bool lineDefined(Vec3 p1, Vec3 p2) { return !(p1 == p2); }

MonofilarLine monofilarLine(const PlaneFrame& f, Vec3 p1, Vec3 p2) {
    MonofilarLine l;
    // P1 is the point nearer the plane, so that g never points into it.
    if (p2.z < p1.z) std::swap(p1, p2);
    l.p1 = p1;
    l.p2 = p2;
    l.p1Horiz = PlaneToHoriz(f, p1);
    l.p2Horiz = PlaneToHoriz(f, p2);
    // After the swap g runs from the lower point to the higher one, so its z' component is never
    // negative.
    l.g = unitDirection(p1, p2);
    // A line crosses the plane only when g3 is exactly nonzero; otherwise xC and yC keep their
    // kFarCentre defaults.
    l.crossesPlane = l.g.z != 0;
    if (l.crossesPlane) {
        // C is P1 moved along g until z' = 0. For P1 = (0,0,10) and g = (0.6,0,0.8): xC = 0 -
        // 10*0.6/0.8 = -7.5, and yC = 0.
        l.xC = p1.x - p1.z * l.g.x / l.g.z;
        l.yC = p1.y - p1.z * l.g.y / l.g.z;
    }
    return l;
}

Vec3 centreToHoriz(const PlaneFrame& f, Vec3 plane) {
    // The far mark is recognised from the x' coordinate alone.
    if (plane.x == kFarCentre) return {kFarCentre, kFarCentre, kFarCentre};
    return PlaneToHoriz(f, plane);
}

// The first failing check decides the status, in the same order in which the dialogue asks.
MonofilarStatus checkMonofilarAnswers(const MonofilarAnswers& a, int dayCount) {
    if (!lineDefined(a.p1, a.p2)) return MonofilarStatus::LineNotDefined;
    if (sizeRangeRefused(a.sizes.min, a.sizes.max)) return MonofilarStatus::SizeRangeRefused;
    if (sizeLawImpossible(a.curve.law, a.sizes.min, a.sizes.max)) return MonofilarStatus::SizeLawImpossible;
    if (a.curve.law == static_cast<int>(SizeLaw::ValuesFromInput) && !inputSizesAllowed(dayCount))
        return MonofilarStatus::TooManyInputDays;
    return MonofilarStatus::Computed;
}

MonofilarResult computeMonofilarDial(const MonofilarAnswers& a, const SunDataRecord& sun, const SunTable& table,
                                     const CurveSizeTable& typedSizes, const CellProgress& progress) {
    // The table's slot count less 4 is used as the day capacity, which matches the maxDays + 4
    // slots of the result's tables.
    MonofilarResult res(table.slots() - 4);
    const int dayCount = static_cast<int>(sun[SD_DayCount]);
    res.status = checkMonofilarAnswers(a, dayCount);
    // A refused result carries only its status; its record and tables stay at their initial
    // values.
    if (res.status != MonofilarStatus::Computed) return res;

    const PlaneFrame f = monofilarFrame(a);
    SundialRecord& r = res.record;
    stampSunData(r, sun);
    r[MD_Beta] = f.beta;
    r[MD_Alfa] = f.alfa;
    r[MD_ResultSystem] = 0;
    r[MD_Form] = static_cast<float>(a.form);
    r[MD_PolarCentre] = a.form == 1 ? static_cast<float>(a.centre) : 0.0f;
    r[MD_PointSystem] = 0;

    const MonofilarLine& line = res.line = monofilarLine(f, a.p1, a.p2);
    // The typed sizes are copied first so that law 9 finds them in res.sizes; for the other laws
    // fillCurveSizes overwrites them. Only the slots that both tables have are copied.
    for (int i = 1; i < std::min(res.sizes.slots(), typedSizes.slots()); ++i) res.sizes(i) = typedSizes(i);
    fillCurveSizes(a.curve.law, a.sizes, table, dayCount, res.sizes);

    // Each cell starts with the no-point mark and keeps it unless every test below passes.
    forEachCell(sun, res.shadow, progress, [&](int slot, int hour) {
        PlanePoint pt{kNoPoint, kNoPoint}, sh1 = pt, sh2 = pt;
        const double A = table(slot, hour, SunAzimuth), h = table(slot, hour, SunAltitude);
        // The sun above the horizon and in front of the dial face, and a
        // ray not along the line.
        const Vec3 u = h > 0 ? HorizToPlane(f, sunRay(A, h)) : Vec3{};
        const ShadowLine sl = shadowLineOf(line.p1, line.g, u);
        // A sun at or below the horizon leaves u as zero, so u.z < 0 fails and the cell gets no
        // point.
        if (u.z < 0 && !sl.degenerate()) {
            // L is the length of the normal (a, b), so the track moves by unit steps along (b,
            // -a)/L.
            ShadowTrack tr{line.xC, line.yC, sl.a, sl.b, std::sqrt(sl.a * sl.a + sl.b * sl.b)};
            if (!line.crossesPlane) {
                // The base point moves each hour to the shadow line's intercept.
                tr.x0 = sl.b != 0 ? 0 : sl.c / sl.a;
                tr.y0 = sl.b != 0 ? sl.c / sl.b : 0;
            }
            // A positive sun azimuth takes the nearer crossing and any other azimuth the farther
            // one. This choice matters only for a line parallel to the plane.
            const CrossingRule rule = line.crossesPlane ? CrossingRule::FartherFromCentre
                                      : A > 0           ? CrossingRule::Nearer
                                                        : CrossingRule::Farther;
            const std::optional<float> t = crossDailyCurve(a.curve, res.sizes(slot), tr, rule);
            // When the line crosses the plane, a crossing with t < 0 lies behind C and casts no
            // shadow. For a parallel line, t of either sign is kept.
            if (t && !(*t < 0 && line.crossesPlane)) {
                PlanePoint p{tr.x0 + *t * tr.b / tr.L, tr.y0 - *t * tr.a / tr.L};
                // For a shadow line almost along an axis, the coordinate across that axis is taken
                // straight from a x' + b y' = c rather than from the track.
                if (std::fabs(tr.a) <= 0.000001f) {
                    p.y = sl.c / sl.b;  // a shadow line along x'
                } else if (std::fabs(tr.b) <= 0.000001f) {
                    p.x = sl.c / sl.a;  // a shadow line along y'
                }
                const PlanePoint s1 = shadowOfPoint(line.p1, u), s2 = shadowOfPoint(line.p2, u);
                // A ray nearly parallel to the plane can overflow the divisions by u.z; the whole
                // cell then stays without a point.
                if (finite(p.x, p.y) && finite(s1.x, s1.y) && finite(s2.x, s2.y)) {
                    pt = p;
                    sh1 = s1;
                    sh2 = s2;
                }
            }
        }
        res.shadow(slot, hour, 1) = pt.x;
        res.shadow(slot, hour, 2) = pt.y;
        res.shadow(slot, hour, 3) = 0;
        res.p1Shadow(slot, hour, 1) = sh1.x;
        res.p1Shadow(slot, hour, 2) = sh1.y;
        res.p2Shadow(slot, hour, 1) = sh2.x;
        res.p2Shadow(slot, hour, 2) = sh2.y;
    });

    // For a line parallel to the plane, C is stored as (kFarCentre, kFarCentre, 0) in O'x'y'z' and
    // as the far mark in all three Oxyz coordinates.
    const Vec3 c{line.xC, line.yC, 0};
    const Vec3 ch = centreToHoriz(f, c);
    r[MD_CentrePlaneX] = c.x;
    r[MD_CentrePlaneX + 1] = c.y;
    r[MD_CentrePlaneX + 2] = c.z;
    r[MD_CentreX] = ch.x;
    r[MD_CentreX + 1] = ch.y;
    r[MD_CentreX + 2] = ch.z;

    if (a.form != 0) {
        // A parallel line has no C, so the polar form is taken about the origin even when C was
        // chosen.
        const bool aboutC = r[MD_PolarCentre] != 0 && line.crossesPlane;
        toPolarForm(res.shadow, calculationDays(sun, res.shadow), calculationHours(sun, res.shadow),
                    aboutC ? line.xC : 0.0, aboutC ? line.yC : 0.0);
    }
    return res;
}

}  // namespace sundial
