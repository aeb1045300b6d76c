// The plane dial's computation: G, the centre C and the shadow points.
#include "plane_dial.h"

#include <array>
#include <cmath>

#include "cell_loop.h"
#include "plane_geometry.h"
#include "record_slots.h"

namespace sundial {
namespace {

Vec3 plus(Vec3 p, float t, Vec3 u) { return {p.x + t * u.x, p.y + t * u.y, p.z + t * u.z}; }

void setVec(SundialRecord& r, int first, Vec3 v) {
    r[first] = v.x;
    r[first + 1] = v.y;
    r[first + 2] = v.z;
}

}  // namespace

PlaneDialChoices planeDialChoices(const PlaneDialAnswers& a, float latitude) {
    PlaneDialChoices c;
    c.betaDeg = a.beta;
    if (c.betaDeg == 0 && latitude == 0) c.betaDeg = 0.01f;
    c.horizontal = c.betaDeg == 0;
    c.system = c.horizontal ? 1 : a.system;
    c.centre = a.form == 1 ? a.centre : 0;
    c.pointMode = c.system == 1 ? 0 : a.pointMode;
    c.heightRef = c.horizontal ? 0 : a.heightRef;
    return c;
}

PlaneFrame planeDialFrame(const PlaneDialAnswers& a, float latitude) {
    const PlaneDialChoices c = planeDialChoices(a, latitude);
    const auto beta = static_cast<float>(c.betaDeg / DegPerRadDouble);
    const auto alfa = static_cast<float>(a.alfa / DegPerRadDouble);
    return PlaneFrame::fromAngles(beta, alfa);
}

bool heightOverHorizontalRefused(const PlaneDialAnswers& a, float latitude) {
    const PlaneDialChoices c = planeDialChoices(a, latitude);
    return a.gMode == static_cast<int>(GnomonMode::OnPolarLine) && a.placing == 1 && c.heightRef == 0 &&
           std::sin(latitude) == 0;
}

namespace {

// G placed: in Oxyz and in O'x'y'z'; on the polar line also the point P in
// both systems and the distance P-G along the line.
struct GnomonPlace {
    Vec3 g, gPlane;
    Vec3 p, pPlane;
    float distance = 0;
};

// G on the polar line through P, at a distance from P or at a height above
// the horizontal or the dial plane.
GnomonPlace onPolarLine(const PlaneDialAnswers& a, const PlaneDialChoices& c, const PlaneFrame& f, float latitudeRad) {
    GnomonPlace at;
    if (c.pointMode == 0) {
        at.p = {a.xP, a.yP, a.zP};
        at.pPlane = toPlane(f, at.p);
    } else {
        at.pPlane = {a.xPPlane, a.yPPlane, a.zPPlane};
        at.p = toHoriz(f, at.pPlane);
    }
    const float cp = std::cos(latitudeRad), sp = std::sin(latitudeRad);
    const float outward = f.nx * cp + f.nz * sp;  // z' of the polar axis
    float t;                                      // along the polar axis from P
    bool inPlane;                                 // moved in O'x'y'z' (else in Oxyz)
    if (a.placing == 0) {
        at.distance = a.distance;
        // A positive distance places G in front of the plane: along the
        // polar axis where it leaves the plane's front face, against it
        // where it enters.  A polar line parallel to the plane keeps the
        // plain rule (forward on a horizontal plane, back otherwise).
        const bool forward = outward != 0 ? outward > 0 : f.horizontal;
        t = forward ? a.distance : -a.distance;
        inPlane = c.system != 1;
    } else if (c.heightRef == 0) {
        t = at.distance = (a.height - at.p.z) / sp;
        inPlane = false;
    } else {
        t = at.distance = outward == 0 ? (a.height - at.pPlane.z) * 10000 : (a.height - at.pPlane.z) / outward;
        inPlane = true;
    }
    if (inPlane) {
        at.gPlane = plus(at.pPlane, t, polarAxisInPlane(f, latitudeRad));
        at.g = toHoriz(f, at.gPlane);
    } else {
        at.g = plus(at.p, t, polarAxis(latitudeRad));
        at.gPlane = toPlane(f, at.g);
    }
    return at;
}

GnomonPlace placeGnomon(const PlaneDialAnswers& a, const PlaneDialChoices& c, const PlaneFrame& f, float latitudeRad) {
    GnomonPlace at;
    switch (static_cast<GnomonMode>(a.gMode)) {
        case GnomonMode::OnNormal:
            at.gPlane = {0, 0, a.zGPlane};
            at.g = toHoriz(f, at.gPlane);
            break;
        case GnomonMode::GivenInOxyz:
            at.g = {a.xG, a.yG, a.zG};
            at.gPlane = toPlane(f, at.g);
            break;
        case GnomonMode::OnPolarLine: at = onPolarLine(a, c, f, latitudeRad); break;
    }
    return at;
}

void recordGnomon(SundialRecord& r, const PlaneDialAnswers& a, const PlaneDialChoices& c, const GnomonPlace& at) {
    if (static_cast<GnomonMode>(a.gMode) == GnomonMode::OnPolarLine) {
        r[PD_PointMode] = static_cast<float>(c.pointMode + 1);
        setVec(r, PD_PX, at.p);
        setVec(r, PD_PPlaneX, at.pPlane);
        r[PD_Distance] = at.distance;
        if (a.placing != 0) r[PD_Height] = a.height;
    }
    setVec(r, PD_GX, at.g);
    setVec(r, PD_GPlaneX, at.gPlane);
}

// The centre C in O'x'y'z', where the polar line through G meets the dial
// plane (far off when the line runs almost along the plane), and x where it
// meets the horizontal plane.
struct DialCentre {
    float polarFootX = 0;
    float x = 0, y = 0;
};

DialCentre dialCentre(const PlaneFrame& f, const GnomonPlace& at, float latitudeRad) {
    const float cp = std::cos(latitudeRad), sp = std::sin(latitudeRad);
    const Vec3 g = at.g, gp = at.gPlane;
    DialCentre c;
    c.polarFootX = sp == 0 ? 1000000.0f : g.x - g.z * cp / sp;
    const float beta = f.beta, alfa = f.alfa;
    const float sb = std::sin(beta), cb = std::cos(beta), sa = std::sin(alfa), ca = std::cos(alfa);
    const float den = -sb * ca * cp + cb * sp;
    if (std::fabs(den) < 0.00001f) {
        c.x = sa * 10000 * cp;
        c.y = beta == 0 ? -10000.0f : -10000 / sb * sp;
    } else {
        const float gs = beta == 0 ? 1.0f : sgn(beta);
        c.x = gp.x - gp.z * sa * gs * cp / den;
        c.y = beta == 0 ? gp.y : gp.y - gp.z * (cb * den - sp) / (f.s * den);
    }
    return c;
}

// The shadow of G on the dial plane for the sun at azimuth and altitude
// (radians), in the result system (z = 0 in O'x'y'z'); none when the sun is
// below the horizon, behind the plane or in it.
std::optional<Vec3> shadowOfGnomon(const PlaneFrame& f, int system, const GnomonPlace& at, float azimuthRad,
                                   float altitudeRad) {
    if (!(altitudeRad > 0)) return std::nullopt;
    const float sx = std::cos(azimuthRad) * std::cos(altitudeRad), sy = -std::cos(altitudeRad) * std::sin(azimuthRad),
                sz = -std::sin(altitudeRad);
    const float ns = f.horizontal ? sz : sx * f.nx + sy * f.ny + sz * f.nz;
    if (ns >= 0) return std::nullopt;
    const Vec3 g = at.g, gp = at.gPlane;
    if (system == 0) {
        const double k = static_cast<double>(gp.z) / (static_cast<double>(f.s) * ns);
        return Vec3{static_cast<float>(gp.x + (sy * f.nx - sx * f.ny) * k),
                    static_cast<float>(gp.y + (sz - f.nz * ns) * k), 0};
    }
    const double k = static_cast<double>(gp.z) / ns;
    return Vec3{static_cast<float>(g.x - sx * k), static_cast<float>(g.y - sy * k), static_cast<float>(g.z - sz * k)};
}

// A shadow point as the dial keeps it: rectangular, or polar about the
// origin or about G's foot, with z as it is.
std::array<float, 3> dialCell(const PlaneDialAnswers& a, const PlaneDialChoices& c, const GnomonPlace& at, Vec3 point) {
    if (a.form != 1) return {point.x, point.y, point.z};
    double px = point.x, py = point.y;
    if (c.centre == 1) {
        px -= c.system == 0 ? at.gPlane.x : at.g.x;
        py -= c.system == 0 ? at.gPlane.y : at.g.y;
    }
    const PolarPoint q = polarForm(px, py);
    return {q.radius, q.angleRad, point.z};
}

}  // namespace

PlaneDialResult computePlaneDial(const PlaneDialAnswers& a, const SunDataRecord& sun, const SunTable& table,
                                 const CellProgress& progress) {
    PlaneDialResult res(table.slots() - 4);
    SundialRecord& r = res.record;
    const float phi = sun[SD_Latitude];
    if (heightOverHorizontalRefused(a, phi)) {
        res.status = PlaneDialStatus::HeightRefused;
        return res;
    }
    const PlaneDialChoices c = planeDialChoices(a, phi);
    const PlaneFrame f = planeDialFrame(a, phi);
    res.centre = c.centre;

    stampSunData(r, sun);
    r[PD_Beta] = f.beta;
    r[PD_Alfa] = f.alfa;
    r[PD_System] = static_cast<float>(c.system);
    r[PD_Form] = static_cast<float>(a.form);
    r[PD_GMode] = static_cast<float>(a.gMode + 1);

    const GnomonPlace at = placeGnomon(a, c, f, phi);
    recordGnomon(r, a, c, at);
    const DialCentre centre = dialCentre(f, at, phi);
    r[PD_PolarFootX] = centre.polarFootX;
    r[PD_CentreX] = centre.x;
    r[PD_CentreY] = centre.y;

    ShadowTable& st = res.shadow;
    forEachCell(sun, st, progress, [&](int slot, int hour) {
        const std::optional<Vec3> point =
            shadowOfGnomon(f, c.system, at, table(slot, hour, SunAzimuth), table(slot, hour, SunAltitude));
        const std::array<float, 3> cell = point ? dialCell(a, c, at, *point) : std::array{kNoPoint, kNoPoint, kNoPoint};
        for (int k = 0; k < 3; ++k) st(slot, hour, k + 1) = cell[static_cast<size_t>(k)];
    });
    return res;
}

std::optional<NoonLine> noonLineInPlane(const PlaneFrame& f, Vec3 gPlane) {
    // The meridian plane's normal is the West direction: the line holds the
    // points P of z' = 0 with (P - G) . w = 0.
    const Vec3 w = toPlane(f, {0, 1, 0});
    const double wx = w.x, wy = w.y, across = wx * wx + wy * wy;
    if (across == 0) return std::nullopt;
    const double k = static_cast<double>(w.z) * gPlane.z / across;
    double dx = -wy, dy = wx;
    if (dy < 0 || (dy == 0 && dx < 0)) {
        dx = -dx;
        dy = -dy;
    }
    const double length = std::sqrt(across);
    return NoonLine{static_cast<float>(gPlane.x + k * wx), static_cast<float>(gPlane.y + k * wy),
                    static_cast<float>(dx / length), static_cast<float>(dy / length)};
}

bool isVerticalPlane(float betaRad) {
    const double deg = std::fabs(static_cast<double>(betaRad) * DegPerRadDouble);
    return std::fabs(deg - 90.0) < 1e-4;
}

}  // namespace sundial
