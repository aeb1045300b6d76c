// The bifilar dial's computation: the wires in both systems, the crossing of
// their shadows for every day slot and hour, and the dial centre.
#include "bifilar.h"

#include <cmath>

#include "cell_loop.h"
#include "plane_dial.h"
#include "plane_geometry.h"
#include "plane_transforms.h"
#include "record_slots.h"

namespace sundial {
namespace {

// Computes a bifilar dial: the answers become choices and a plane frame, and the two wires are
// placed in both coordinate systems. For each sun-table cell with the sun up, the ray, rotated
// into the plane's system when that is the result system, is crossed with the shadow lines of both
// wires on z = 0. checkWires runs first, and refused wires end the computation with status
// Refused. Next the dial centre is found with light along the polar axis and stored in both
// systems. Polar form is applied last, over the whole shadow table.
Vec3 negated(Vec3 v) { return {-v.x, -v.y, -v.z}; }

void setVec(SundialRecord& r, int first, Vec3 v) {
    r[first] = v.x;
    r[first + 1] = v.y;
    r[first + 2] = v.z;
}

// The plane questions are FLATDIAL's, with the same choices.
PlaneDialAnswers planeAnswers(const BifilarAnswers& a) {
    PlaneDialAnswers p;
    p.beta = a.beta;
    p.alfa = a.alfa;
    return p;
}

// The crossing of two shadow lines; far points when they are parallel.
PlanePoint crossShadowLines(const ShadowLine& l1, const ShadowLine& l2, bool& parallel) {
    // Cramer's rule on a·x + b·y = c: for x = 1 (1, 0, 1) and y = 2 (0, 1, 2), det = 1, x = 1 and
    // y = 2.
    const float det = l1.a * l2.b - l1.b * l2.a;
    parallel = det == 0;
    PlanePoint pt;
    if (!parallel) {
        pt.x = (l1.c * l2.b - l1.b * l2.c) / det;
        pt.y = (l1.a * l2.c - l1.c * l2.a) / det;
        // A tiny but non-zero det can overflow; the default point is returned, as for a failed
        // crossing.
        if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) return {};
        return pt;
    }
    // The line a·x + b·y = c runs along (b, -a), so the far point at x = 1e6 has y = -1e6·a/b; for
    // a = b = 1 that gives (1e6, -1e6).
    const float L = std::sqrt(l1.b * l1.b + l1.a * l1.a);
    if (L == 0) return {};  // no line to follow
    const float u = l1.b / L, v = l1.a / L;
    // b = 0 is a line x = const, reported as along y; a = 0 is a line y = const, reported as along
    // x.
    if (u == 0) return {0, kNoPoint};
    if (v == 0) return {kNoPoint, 0};
    pt = {kFarPoint, -kFarPoint * v / u};
    if (!std::isfinite(pt.y)) return {0, kNoPoint};  // u too small to divide by: along y
    return pt;
}

// Whether the wire casts the point (x, y) of the plane z = 0 from a point of
// the wire that is not below the plane.
bool castsFromAbove(const Wire& w, Vec3 g, Vec3 s, float x, float y) {
    const Vec3 p = w.p1;
    // A wire parallel to the plane has every point at height p.z.
    if (w.p1.z == w.p2.z) return p.z > 0;  // parallel to the plane
    float t;
    // Solves p + g·t + s·k = (x, y, 0) for t by eliminating k with the first pair of components
    // whose determinant is non-zero. With x and z: t = ((p.x - x)·s.z - p.z·s.x) / (g.z·s.x -
    // g.x·s.z).
    float d = g.z * s.x - g.x * s.z;
    if (d != 0) {
        t = ((p.x - x) * s.z - p.z * s.x) / d;
    } else if (d = g.z * s.y - g.y * s.z; d != 0) {
        t = ((p.y - y) * s.z - p.z * s.y) / d;
    } else if (d = g.x * s.y - g.y * s.x; d != 0) {
        t = ((p.y - y) * s.x - (p.x - x) * s.y) / d;
    } else {
        // All three determinants are zero when the wire lies along the light, and that wire casts
        // no line.
        return false;
    }
    return p.z + g.z * t >= 0;
}

}  // namespace

BifilarChoices bifilarChoices(const BifilarAnswers& a, float latitudeRad) {
    const PlaneDialChoices plane = planeDialChoices(planeAnswers(a), latitudeRad);
    BifilarChoices c;
    c.betaDeg = plane.betaDeg;
    c.horizontal = plane.horizontal;
    // A horizontal plane forces results in Oxyz, results in Oxyz force typed points in Oxyz, and
    // the polar centre is 0 unless the form is polar.
    c.resultSystem = c.horizontal ? 1 : a.resultSystem;
    c.pointSystem = c.resultSystem == 1 ? 1 : a.pointSystem;
    c.polarCentre = a.polarForm == 1 ? a.polarCentre : 0;
    return c;
}

PlaneFrame bifilarFrame(const BifilarAnswers& a, float latitudeRad) {
    return planeDialFrame(planeAnswers(a), latitudeRad);
}

Vec3 WireDirection(const Wire& w) { return unitDirection(w.p1, w.p2); }

bool wireDefined(const Wire& w) { return !(w.p1 == w.p2); }

bool wiresParallel(Vec3 g1, Vec3 g2) {
    const double cx = static_cast<double>(g1.y) * g2.z - static_cast<double>(g1.z) * g2.y;
    const double cy = static_cast<double>(g1.z) * g2.x - static_cast<double>(g1.x) * g2.z;
    const double cz = static_cast<double>(g1.x) * g2.y - static_cast<double>(g1.y) * g2.x;
    return std::sqrt(cx * cx + cy * cy + cz * cz) <= 1e-6;
}

WireFault checkWires(const std::array<Wire, 2>& wires) {
    if (!wireDefined(wires[0])) return WireFault::Wire1NotDefined;
    if (!wireDefined(wires[1])) return WireFault::Wire2NotDefined;
    if (wiresParallel(WireDirection(wires[0]), WireDirection(wires[1]))) return WireFault::Parallel;
    return WireFault::None;
}

BifilarWires bifilarWires(const BifilarAnswers& a, float latitudeRad) {
    const BifilarChoices c = bifilarChoices(a, latitudeRad);
    const PlaneFrame f = bifilarFrame(a, latitudeRad);
    BifilarWires bw;
    for (int w = 0; w < 2; ++w) {
        const Wire& typed = a.wires[w];
        // The typed points are kept as typed in their own system, and the other system's points
        // are rotated from them; the directions are taken afterwards in the result system.
        if (c.pointSystem == 1) {
            bw.horiz[w] = typed;
            bw.plane[w] = {HorizToPlane(f, typed.p1), HorizToPlane(f, typed.p2)};
        } else {
            bw.plane[w] = typed;
            bw.horiz[w] = {PlaneToHoriz(f, typed.p1), PlaneToHoriz(f, typed.p2)};
        }
    }
    for (int w = 0; w < 2; ++w) bw.directions[w] = WireDirection(bw.inSystem(c.resultSystem)[w]);
    return bw;
}

PlanePoint wireShadowCrossing(const std::array<Wire, 2>& wires, const std::array<Vec3, 2>& directions, Vec3 ray) {
    std::array<ShadowLine, 2> lines;
    for (int w = 0; w < 2; ++w) {
        lines[w] = shadowLineOf(wires[w].p1, directions[w], ray);
        // A wire along the light casts a point, not a line, so there is no crossing.
        if (lines[w].degenerate()) return {};
    }
    bool parallel = false;
    const PlanePoint pt = crossShadowLines(lines[0], lines[1], parallel);
    // Far points of parallel shadows and a failed crossing skip the casting test.
    if (parallel || pt == PlanePoint{}) return pt;
    for (int w = 0; w < 2; ++w)
        if (!castsFromAbove(wires[w], directions[w], ray, pt.x, pt.y)) return {};
    return pt;
}

PlanePoint bifilarCentre(const std::array<Wire, 2>& wires, const std::array<Vec3, 2>& directions, Vec3 pole) {
    for (int w = 0; w < 2; ++w) {
        const Vec3 g = directions[w];
        // An exact match with the pole in either sense makes the wire cast a single point, its
        // foot on z = 0: p - g·p.z/g.z. For p = (0, 0, 100) and g = (0, 0.6, 0.8) the foot is (0,
        // -75).
        if (g == pole || g == negated(pole)) {
            if (g.z == 0) return {};
            const Vec3 p = wires[w].p1;
            return {p.x - g.x * p.z / g.z, p.y - g.y * p.z / g.z};
        }
    }
    std::array<ShadowLine, 2> lines;
    for (int w = 0; w < 2; ++w) {
        lines[w] = shadowLineOf(wires[w].p1, directions[w], pole);
        if (lines[w].degenerate()) return {};
    }
    bool parallel = false;
    return crossShadowLines(lines[0], lines[1], parallel);
}

BifilarResult computeBifilarDial(const BifilarAnswers& a, const SunDataRecord& sun, const SunTable& table,
                                 const CellProgress& progress) {
    // The day capacity comes from the table's slot count.
    BifilarResult res(table.slots() - 4);
    res.fault = checkWires(a.wires);
    if (res.fault != WireFault::None) {
        res.status = BifilarStatus::Refused;
        return res;
    }
    const float phi = sun[SD_Latitude];
    const BifilarChoices c = bifilarChoices(a, phi);
    const PlaneFrame f = bifilarFrame(a, phi);

    SundialRecord& r = res.record;
    stampSunData(r, sun);
    // The record keeps the frame's radians, not the typed degrees, so the inclination substituted
    // at latitude 0 is what is stored.
    r[BD_Beta] = f.beta;
    r[BD_Alfa] = f.alfa;
    r[BD_ResultSystem] = static_cast<float>(c.resultSystem);
    r[BD_PolarForm] = static_cast<float>(a.polarForm);
    // The polar centre is written only for polar results and is left untouched otherwise.
    if (a.polarForm == 1) r[BD_PolarCentre] = static_cast<float>(a.polarCentre);
    r[BD_PointSystem] = static_cast<float>(c.pointSystem);

    // The wire points in both systems; the work is done in the result system.
    const BifilarWires bw = bifilarWires(a, phi);
    res.wiresHoriz = bw.horiz;
    res.wiresPlane = bw.plane;
    res.directions = bw.directions;
    const bool inPlane = c.resultSystem == 0;
    const std::array<Wire, 2>& wires = bw.inSystem(c.resultSystem);

    ShadowTable& st = res.shadow;
    forEachCell(sun, st, progress, [&](int slot, int hour) {
        PlanePoint pt;
        const float alt = table(slot, hour, SunAltitude);
        // With the sun at or below the horizon, the cell keeps the default point.
        if (alt > 0) {
            Vec3 s = sunRay(table(slot, hour, SunAzimuth), alt);
            if (inPlane) s = HorizToPlane(f, s);
            // Light that does not fall on the face of the plane casts nothing.
            if (s.z < 0) pt = wireShadowCrossing(wires, res.directions, s);
        }
        st(slot, hour, 1) = pt.x;
        st(slot, hour, 2) = pt.y;
        st(slot, hour, 3) = 0;
    });

    // The dial centre, in the result system and converted into the other.
    Vec3 pole = polarAxis(phi);
    if (inPlane) pole = HorizToPlane(f, pole);
    const PlanePoint centre = bifilarCentre(wires, res.directions, pole);
    const Vec3 cr{centre.x, centre.y, 0};
    // The centre goes into the result system's three elements, then its rotation into the other
    // system's: in the plane's system, 21..23 hold cr and 18..20 hold PlaneToHoriz(cr).
    setVec(r, inPlane ? BD_CentrePlaneX : BD_CentreX, cr);
    setVec(r, inPlane ? BD_CentreX : BD_CentrePlaneX, inPlane ? PlaneToHoriz(f, cr) : HorizToPlane(f, cr));

    if (a.polarForm == 1) {
        double xc = 0, yc = 0;
        // The polar origin is the result system's origin unless polarCentre is 1, when the centre
        // just stored is used.
        if (c.polarCentre == 1) {
            xc = inPlane ? r[BD_CentrePlaneX] : r[BD_CentreX];
            yc = inPlane ? r[BD_CentrePlaneX + 1] : r[BD_CentreX + 1];
        }
        // Conversion runs after every cell and after the centre, which it may need as origin.
        toPolarForm(st, calculationDays(sun, st), calculationHours(sun, st), xc, yc);
    }
    return res;
}

}  // namespace sundial
