// The monofilar dial: one straight line above a plane; the time point of a
// day and hour is where the line's shadow crosses the day's curve.  The
// answers of its dialogue, the values derived from them (the plane, the
// line, its centre C) and the computation of the time points from the sun
// table.  Pure functions over plain data; all results in O'x'y'z'.
#pragma once

#include "daily_curves.h"
#include "cell_loop.h"
#include "plane_frame.h"
#include "tables.h"

namespace sundial {

// The answers of the monofilar dialogue, kept for the whole run and offered
// again after "(ENT =".  Angles in degrees as typed; points in O'x'y'z' as
// typed.
struct MonofilarAnswers {
    float beta = 0;  // plane inclination, 0 horizontal
    float alfa = 0;  // plane azimuth, 0 South, 90 West, -90 East, 180 North
    int form = 0;    // 0 rectangular, 1 polar
    int centre = 0;  // polar centre: 0 origin O', 1 the centre C
    Vec3 p1{0, 0, 0}, p2{0, 0, 100};
    DailyCurveRecord curve;
    SizeLawAnswers sizes;

    // In a dial file, in this order.
    template <class Visit>
    void savedFields(Visit&& v) {
        v(beta), v(alfa), v(form), v(centre), v(p1), v(p2), v(curve), v(sizes);
    }

    bool operator==(const MonofilarAnswers&) const = default;
};

// The plane.  An inclination of 0 is computed as 0.001 degrees and one
// within 0.01 degrees of 0 counts as horizontal: no azimuth is asked, ALFA
// is 0 and the plane is a plane of that tiny inclination facing South, so
// that x' points West and y' South.  A tiny negative inclination is held as
// its positive value, so that the plane never turns over with the sign of a
// rounding.
bool monofilarAzimuthAsked(float typedBetaDeg);
float monofilarBetaDeg(float typedBetaDeg);
PlaneFrame monofilarFrame(const MonofilarAnswers& a);

// The far mark of the centre of a line parallel to the plane.
inline constexpr float kFarCentre = 99999;

// The straight line: its points ordered so that P1 is the lower (z'1 <=
// z'2), in O'x'y'z' and in Oxyz; its unit direction g (g3 >= 0); and the
// centre C where it crosses the plane z' = 0 (kFarCentre in both when g3
// is 0).
struct MonofilarLine {
    Vec3 p1, p2;            // O'x'y'z'
    Vec3 p1Horiz, p2Horiz;  // Oxyz
    Vec3 g;
    float xC = kFarCentre, yC = kFarCentre;
    bool crossesPlane = false;
};
// The line needs two different points ("The Straight Line is NOT defined").
bool lineDefined(Vec3 p1, Vec3 p2);
MonofilarLine monofilarLine(const PlaneFrame& f, Vec3 p1, Vec3 p2);

// PlaneToHoriz for the centre: kFarCentre in the first coordinate gives
// kFarCentre in all three.
Vec3 centreToHoriz(const PlaneFrame& f, Vec3 plane);

// SundialRecord elements of the monofilar dial.
enum MonofilarElement : int {
    MD_Beta = 12,          // radians, the inclination computed with
    MD_Alfa = 13,          // radians
    MD_ResultSystem = 14,  // always 0, O'x'y'z'
    MD_Form = 15,          // 0 rectangular, 1 polar
    MD_PolarCentre = 16,   // 0 origin, 1 C
    MD_PointSystem = 17,   // always 0, points typed in O'x'y'z'
    MD_CentreX = 18,       // C in Oxyz: 18, 19, 20 (all kFarCentre when there is none)
    MD_CentrePlaneX = 21,  // C in O'x'y'z': 21, 22, 23 = xC, yC, 0
};

enum class MonofilarStatus {
    Computed,
    LineNotDefined,     // equal points
    SizeRangeRefused,   // Max below Min
    SizeLawImpossible,  // the law cannot take these ends
    TooManyInputDays,   // law 9 with more requested days than it asks
};

// The checks of the dialogue on its answers, in its order.
MonofilarStatus checkMonofilarAnswers(const MonofilarAnswers& a, int dayCount);

// The computed dial: the record (elements 1..8 and 12..35); for day slots
// 1..day count + 3 and hours 1..hour count the time points (components 1,
// 2: x', y' or radius and angle; 3 always 0; 1e9 in 1 and 2 where there is
// none) and the shadows of P1 and P2 (components 1, 2; 1e9 where there is
// no time point); the size of every slot's curve; the line.
struct MonofilarResult {
    MonofilarStatus status = MonofilarStatus::Computed;
    SundialRecord record{};
    ShadowTable shadow, p1Shadow, p2Shadow;
    CurveSizeTable sizes;
    MonofilarLine line;
    explicit MonofilarResult(int maxDays) : shadow(maxDays), p1Shadow(maxDays), p2Shadow(maxDays), sizes(maxDays) {}
};

// The monofilar dial of the answers over the sun table (day capacity from
// the table).  typedSizes holds the sizes typed for law 9 (slots
// 1..day count); other laws compute theirs.  Answers the dialogue refuses
// give their status and nothing else.  progress(slot, hour) is called
// before each cell.
MonofilarResult computeMonofilarDial(const MonofilarAnswers& a, const SunDataRecord& sun, const SunTable& table,
                                     const CurveSizeTable& typedSizes, const CellProgress& progress = {});

}  // namespace sundial
