// The plane dial: a plane of any inclination and azimuth whose time is
// marked by the shadow of a point G.  The answers of its dialogue and the
// computation of its shadow points from the sun table.
#pragma once
#include <optional>

#include "cell_loop.h"
#include "plane_frame.h"
#include "tables.h"

namespace sundial {

// How the point G is given.
enum class GnomonMode : int {
    OnNormal = 0,     // x'G = y'G = 0, z'G the distance from the dial plane
    GivenInOxyz = 1,  // xG, yG, zG
    OnPolarLine = 2,  // on the polar line through a point P
};

// The answers of the plane dial dialogue, kept between dialogues and
// offered again after "(ENT =".  Angles in degrees as typed.
struct PlaneDialAnswers {
    float beta = 0;  // plane inclination, 0 horizontal
    float alfa = 0;  // plane azimuth, 0 South, 90 West, -90 East, 180 North
    int system = 0;  // results in 0 the plane system O'x'y'z', 1 Oxyz
    int form = 0;    // 0 rectangular, 1 polar
    int centre = 0;  // polar centre: 0 origin of the system, 1 projection of G on the plane
    int gMode = 0;   // GnomonMode
    float xG = 0, yG = 0, zG = 100;
    float zGPlane = 100;  // z'G
    int pointMode = 1;    // polar-line point given as 0 P in Oxyz, 1 P' in O'x'y'z'
    float xP = 0, yP = 0, zP = 0;
    float xPPlane = 0, yPPlane = 0, zPPlane = 0;
    int placing = 1;       // G on the polar line: 0 at a distance from P, 1 at a height
    float distance = 100;  // P-G along the polar line
    int heightRef = 1;     // height above 0 the horizontal plane, 1 the dial plane
    float height = 100;

    // In a dial file, in this order.
    template <class Visit>
    void savedFields(Visit&& v) {
        v(beta), v(alfa), v(system), v(form), v(centre), v(gMode), v(xG), v(yG), v(zG), v(zGPlane), v(pointMode);
        v(xP), v(yP), v(zP), v(xPPlane), v(yPPlane), v(zPPlane), v(placing), v(distance), v(heightRef), v(height);
    }

    bool operator==(const PlaneDialAnswers&) const = default;
};

// SundialRecord elements of the plane dial.
enum PlaneDialElement : int {
    PD_PolarFootX = 9,  // x where the polar line through G meets the horizontal plane
    PD_CentreX = 10,    // x'C
    PD_CentreY = 11,    // y'C
    PD_Beta = 12,       // radians
    PD_Alfa = 13,       // radians, pi/2 for a horizontal plane
    PD_System = 14,     // 0 plane system, 1 Oxyz
    PD_Form = 15,       // 0 rectangular, 1 polar
    PD_GMode = 16,      // GnomonMode + 1
    PD_PointMode = 17,  // 1 P given in Oxyz, 2 in O'x'y'z' (G on the polar line only)
    PD_GX = 18,         // G in Oxyz: 18, 19, 20
    PD_GPlaneX = 21,    // G in O'x'y'z': 21, 22, 23 (23 = z'G)
    PD_PX = 24,         // P in Oxyz: 24, 25, 26
    PD_PPlaneX = 27,    // P' in O'x'y'z': 27, 28, 29
    PD_Distance = 30,   // P-G along the polar line, entered or from the height
    PD_Height = 31,     // the height entered
};

// The choices that the dialogue makes from the answers and the latitude:
// an inclination of 0 at latitude 0 is computed as 0.01 degrees; a
// horizontal plane gives its results in Oxyz and measures heights from the
// horizontal plane; the polar centre applies to polar results only; with
// results in Oxyz the polar-line point is given in Oxyz.
struct PlaneDialChoices {
    float betaDeg = 0;  // the inclination computed with
    bool horizontal = true;
    int system = 1;
    int centre = 0;
    int pointMode = 0;
    int heightRef = 0;
};
PlaneDialChoices planeDialChoices(const PlaneDialAnswers& a, float latitude);

// The plane of the answers (ALFA ignored for a horizontal plane).
PlaneFrame planeDialFrame(const PlaneDialAnswers& a, float latitude);

// G at a height above the horizontal plane has no place at latitude 0 (the
// polar line is horizontal); such answers are refused and the placing of G
// is asked again.
bool heightOverHorizontalRefused(const PlaneDialAnswers& a, float latitude);

enum class PlaneDialStatus { Computed, HeightRefused };

// The computed dial: its record (elements 1..35) and its shadow points for
// day slots 1..day count + 3 and hours 1..hour count (1e9 in all three
// components where there is none).  centre is the polar centre used.
struct PlaneDialResult {
    PlaneDialStatus status = PlaneDialStatus::Computed;
    SundialRecord record{};
    ShadowTable shadow;
    int centre = 0;
    explicit PlaneDialResult(int maxDays) : shadow(maxDays) {}
};

// Places G and the centre C (record elements 9..31), then the shadow point
// of G for every day slot and hour of the sun table.  progress(slot, hour)
// is called before each shadow point.
PlaneDialResult computePlaneDial(const PlaneDialAnswers& a, const SunDataRecord& sun, const SunTable& table,
                                 const CellProgress& progress = {});

// The noon line of a dial in the plane system: where the meridian plane
// through G (the vertical North-South plane) cuts the dial plane.  Every
// shadow of G at true noon falls on it, whatever the day.  Given by its
// point nearest G's foot, which is the foot itself on a plane that does not
// decline, and its unit direction, down the plane (dy > 0) or along +x'
// when it runs level.  Nothing when the meridian plane is parallel to the
// dial plane.  gPlane: G in O'x'y'z' (any length unit; the point's unit).
struct NoonLine {
    float x = 0, y = 0;
    float dx = 0, dy = 1;
};
std::optional<NoonLine> noonLineInPlane(const PlaneFrame& f, Vec3 gPlane);

// Whether an inclination (radians) is listed as a vertical plane: 90 or -90
// degrees within 1e-4 degrees (the stored radians never give exactly 90).
bool isVerticalPlane(float betaRad);

}  // namespace sundial
