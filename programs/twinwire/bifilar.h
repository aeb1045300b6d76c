// The bifilar dial: two straight wires stretched above a plane; the time
// point of a day and hour is where the shadows of the two wires cross.  The
// answers of its dialogue, the checks the dialogue makes on the wires, and
// the computation of the time points and of the dial centre from the sun
// table.  Pure functions over plain data.
#pragma once
#include <array>

#include "cell_loop.h"
#include "plane_frame.h"
#include "plane_geometry.h"
#include "tables.h"

namespace sundial {

// A straight line given by two of its points (one length unit).
struct Wire {
    Vec3 p1, p2;
    template <class Visit>
    void savedFields(Visit&& v) {
        v(p1), v(p2);
    }
    bool operator==(const Wire&) const = default;
};

// The answers of the bifilar dialogue, kept for the whole run and offered
// again after "(ENT =".  Angles in degrees as typed; the wire points in the
// system of pointSystem.
struct BifilarAnswers {
    float beta = 0;        // plane inclination, 0 horizontal
    float alfa = 0;        // plane azimuth, 0 South, 90 West, -90 East, 180 North
    int resultSystem = 0;  // 0 O'x'y'z', 1 Oxyz
    int polarForm = 0;     // 0 rectangular, 1 polar
    int polarCentre = 0;   // 0 origin of the result system, 1 the dial centre
    int pointSystem = 0;   // wire points typed in 0 O'x'y'z', 1 Oxyz
    // Wire 1 along x at height 100, wire 2 along y at height 50.
    std::array<Wire, 2> wires{Wire{{0, 0, 100}, {100, 0, 100}}, Wire{{0, 0, 50}, {0, 100, 50}}};

    // In a dial file, in this order.
    template <class Visit>
    void savedFields(Visit&& v) {
        v(beta), v(alfa), v(resultSystem), v(polarForm), v(polarCentre), v(pointSystem), v(wires);
    }

    bool operator==(const BifilarAnswers&) const = default;
};

// What the dialogue makes of the answers and the latitude: an inclination of
// 0 at latitude 0 is computed as 0.01 degrees; a horizontal plane (ALFA
// pi/2) gives its results in Oxyz and takes the points in Oxyz; with results
// in Oxyz the points are typed in Oxyz; the polar centre counts for polar
// results only.
struct BifilarChoices {
    float betaDeg = 0;  // the inclination computed with
    bool horizontal = true;
    int resultSystem = 1;
    int pointSystem = 1;
    int polarCentre = 0;
};
BifilarChoices bifilarChoices(const BifilarAnswers& a, float latitudeRad);

// The dial plane of the answers (FLATDIAL's plane with the same choices).
PlaneFrame bifilarFrame(const BifilarAnswers& a, float latitudeRad);

// The unit direction of a wire, P2 - P1 over its length, single precision.
// The wire must be defined.
Vec3 WireDirection(const Wire& w);

// The refusals of the wire input.  A wire is not defined when its two points
// are equal.  Two wires are parallel when their directions are equal or
// opposite (to single precision: the cross product of the unit directions
// has a length of at most 1e-6); opposite wires would cast parallel shadows
// at every hour.
enum class WireFault {
    None,
    Wire1NotDefined,  // "Straight Line  1  is NOT  defined -  REPEAT Input"
    Wire2NotDefined,
    Parallel,  // "The 2 Str. Lines are  PARALLEL -  REPEAT Input"
};
bool wireDefined(const Wire& w);
bool wiresParallel(Vec3 g1, Vec3 g2);
WireFault checkWires(const std::array<Wire, 2>& wires);

// SundialRecord elements of the bifilar dial.
enum BifilarElement : int {
    BD_Beta = 12,          // radians, the inclination computed with
    BD_Alfa = 13,          // radians, pi/2 for a horizontal plane
    BD_ResultSystem = 14,  // 0 O'x'y'z', 1 Oxyz
    BD_PolarForm = 15,     // 0 rectangular, 1 polar
    BD_PolarCentre = 16,   // written for polar results only
    BD_PointSystem = 17,   // 0 O'x'y'z', 1 Oxyz
    BD_CentreX = 18,       // the dial centre in Oxyz: 18, 19, 20
    BD_CentrePlaneX = 21,  // the dial centre in O'x'y'z': 21, 22, 23
};

// The far points of two parallel shadows and the no-point mark.
inline constexpr float kFarPoint = 1e6f;

// Whether a cell of rectangular results holds a mark, not a time point: the
// no-point mark (1e9) or a far point of parallel shadows, (1e6, y), (0, 1e9)
// or (1e9, 0), whose lone coordinate means nothing.
inline bool bifilarMark(float x, float y) { return x == kNoPoint || y == kNoPoint || x == kFarPoint; }

// The wires of the answers in both systems (the typed points in their own
// system, rotated into the other) and their unit directions in the result
// system, where the shadows are crossed.  The wires must be defined.
struct BifilarWires {
    std::array<Wire, 2> horiz{}, plane{};
    std::array<Vec3, 2> directions{};
    const std::array<Wire, 2>& inSystem(int system) const { return system == 1 ? horiz : plane; }
};
BifilarWires bifilarWires(const BifilarAnswers& a, float latitudeRad);

// The crossing (a point of the plane z = 0 of the result system) of the
// shadows of the two wires (points and unit directions in the result system) cast by light travelling along `ray` (unit
// vector in the result system, ray.z < 0) on the plane z = 0.  Each wire must cast the crossing from a point of the
// wire not below the plane.  Parallel shadows give a far point: (0, 1e9) along y, (1e9, 0) along x, otherwise (1e6, y)
// along the shadows' direction.  A wire lying along the light (either sense) casts a point, not a line: no point.
PlanePoint wireShadowCrossing(const std::array<Wire, 2>& wires, const std::array<Vec3, 2>& directions, Vec3 ray);

// The dial centre: where the shadows cross when the light comes along the
// Earth's axis, `pole` (unit vector toward the North celestial pole in the
// result system).  A wire along the axis (either sense) gives its foot point
// on the plane (1e9, 1e9 when it runs parallel to the plane).  No casting
// test.
PlanePoint bifilarCentre(const std::array<Wire, 2>& wires, const std::array<Vec3, 2>& directions, Vec3 pole);

enum class BifilarStatus { Computed, Refused };

// The computed dial.  record holds elements 1..8 and 12..35; shadow holds
// for day slots 1..day count + 3 and hours 1..hour count the time points in
// the result system (components 1, 2; radius and angle in polar form) with
// component 3 always 0.  The wire points in both systems and the wire
// directions in the result system are kept for the listings and drawing.
struct BifilarResult {
    BifilarStatus status = BifilarStatus::Computed;
    WireFault fault = WireFault::None;  // why the wires were refused
    SundialRecord record{};
    ShadowTable shadow;
    std::array<Wire, 2> wiresHoriz{}, wiresPlane{};
    std::array<Vec3, 2> directions{};
    explicit BifilarResult(int maxDays) : shadow(maxDays) {}
};

// The bifilar dial of the answers over the sun table (day capacity from the
// table).  Wires that the dialogue would refuse give status Refused and
// nothing else.  progress(slot, hour) is called before each cell.
BifilarResult computeBifilarDial(const BifilarAnswers& a, const SunDataRecord& sun, const SunTable& table,
                                 const CellProgress& progress = {});

}  // namespace sundial
