// The plane dial's computation: G, the centre C and the shadow points.
#include "plane_dial.h"

#include "plane_geometry.h"
#include "record_slots.h"

#include <cmath>

namespace sundial {
namespace {

float sgn(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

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
    const auto beta = static_cast<float>(c.betaDeg / plane::DegPerRad);
    const auto alfa = static_cast<float>(a.alfa / plane::DegPerRad);
    return PlaneFrame::fromAngles(beta, alfa);
}

bool heightOverHorizontalRefused(const PlaneDialAnswers& a, float latitude) {
    const PlaneDialChoices c = planeDialChoices(a, latitude);
    return a.gMode == static_cast<int>(GnomonMode::OnPolarLine) && a.placing == 1 && c.heightRef == 0 &&
           std::sin(latitude) == 0;
}

PlaneDialResult computePlaneDial(const PlaneDialAnswers& a, const SunDataRecord& sun, const SunTable& table,
                                 const std::function<void(int slot, int hour)>& progress) {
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

    // Placing G.
    const float cp = std::cos(phi), sp = std::sin(phi);
    Vec3 g, gp;
    switch (static_cast<GnomonMode>(a.gMode)) {
        case GnomonMode::OnNormal:
            gp = {0, 0, a.zGPlane};
            g = toHoriz(f, gp);
            break;
        case GnomonMode::GivenInOxyz:
            g = {a.xG, a.yG, a.zG};
            gp = toPlane(f, g);
            break;
        case GnomonMode::OnPolarLine: {
            Vec3 pt, ptp;
            if (c.pointMode == 0) {
                pt = {a.xP, a.yP, a.zP};
                ptp = toPlane(f, pt);
            } else {
                ptp = {a.xPPlane, a.yPPlane, a.zPPlane};
                pt = toHoriz(f, ptp);
            }
            r[PD_PointMode] = static_cast<float>(c.pointMode + 1);
            setVec(r, PD_PX, pt);
            setVec(r, PD_PPlaneX, ptp);
            const Vec3 u = polarAxis(phi);
            const Vec3 up = polarAxisInPlane(f, phi);
            if (a.placing == 0) {
                r[PD_Distance] = a.distance;
                // A positive distance places G in front of the plane: along
                // the polar axis where it leaves the plane's front face, against
                // it where it enters.  A polar line parallel to the plane keeps
                // the plain rule (forward on a horizontal plane, back otherwise).
                const float outward = f.nx * cp + f.nz * sp;  // z' of the polar axis
                const bool forward = outward != 0 ? outward > 0 : f.horizontal;
                const float t = forward ? a.distance : -a.distance;
                if (c.system == 1) {
                    g = plus(pt, t, u);
                    gp = toPlane(f, g);
                } else {
                    gp = plus(ptp, t, up);
                    g = toHoriz(f, gp);
                }
            } else if (c.heightRef == 0) {
                const float t = (a.height - pt.z) / sp;
                r[PD_Distance] = t;
                g = plus(pt, t, u);
                gp = toPlane(f, g);
            } else {
                const float q = f.nx * cp + f.nz * sp;
                const float t = q == 0 ? (a.height - ptp.z) * 10000 : (a.height - ptp.z) / q;
                r[PD_Distance] = t;
                gp = plus(ptp, t, up);
                g = toHoriz(f, gp);
            }
            if (a.placing != 0) r[PD_Height] = a.height;
            break;
        }
    }
    setVec(r, PD_GX, g);
    setVec(r, PD_GPlaneX, gp);

    // The centre C, where the polar line through G meets the dial plane.
    r[PD_PolarFootX] = sp == 0 ? 1000000.0f : g.x - g.z * cp / sp;
    const float beta = r[PD_Beta], alfa = r[PD_Alfa];
    const float sb = std::sin(beta), cb = std::cos(beta), sa = std::sin(alfa), ca = std::cos(alfa);
    const float den = -sb * ca * cp + cb * sp;
    float xc, yc;
    if (std::fabs(den) < 0.00001f) {
        xc = sa * 10000 * cp;
        yc = beta == 0 ? -10000.0f : -10000 / sb * sp;
    } else {
        const float gs = beta == 0 ? 1.0f : sgn(beta);
        xc = gp.x - gp.z * sa * gs * cp / den;
        yc = beta == 0 ? gp.y : gp.y - gp.z * (cb * den - sp) / (f.s * den);
    }
    r[PD_CentreX] = xc;
    r[PD_CentreY] = yc;

    // The shadow points.
    const int days = static_cast<int>(sun[SD_DayCount]) + 3;
    const int hours = static_cast<int>(sun[SD_HourCount]);
    ShadowTable& st = res.shadow;
    for (int i = 1; i <= days; ++i) {
        for (int h = 1; h <= hours; ++h) {
            if (progress) progress(i, h);
            const float az = table(i, h, SunAzimuth), alt = table(i, h, SunAltitude);
            bool point = alt > 0;
            float x = 0, y = 0, z = 0;
            if (point) {
                const float sx = std::cos(az) * std::cos(alt), sy = -std::cos(alt) * std::sin(az), sz = -std::sin(alt);
                const float ns = f.horizontal ? sz : sx * f.nx + sy * f.ny + sz * f.nz;
                if (ns >= 0) {
                    point = false;  // the sun behind the plane or in it
                } else if (c.system == 0) {
                    const double k = static_cast<double>(gp.z) / (static_cast<double>(f.s) * ns);
                    x = static_cast<float>(gp.x + (sy * f.nx - sx * f.ny) * k);
                    y = static_cast<float>(gp.y + (sz - f.nz * ns) * k);
                    z = 0;
                } else {
                    const double k = static_cast<double>(gp.z) / ns;
                    x = static_cast<float>(g.x - sx * k);
                    y = static_cast<float>(g.y - sy * k);
                    z = static_cast<float>(g.z - sz * k);
                }
            }
            if (!point) {
                st(i, h, 1) = st(i, h, 2) = st(i, h, 3) = kNoPoint;
                continue;
            }
            if (a.form == 1) {
                double px = x, py = y;
                if (c.centre == 1) {
                    px -= c.system == 0 ? gp.x : g.x;
                    py -= c.system == 0 ? gp.y : g.y;
                }
                const PolarPoint q = polarForm(px, py);
                st(i, h, 1) = q.radius;
                st(i, h, 2) = q.angleRad;
                st(i, h, 3) = z;
            } else {
                st(i, h, 1) = x;
                st(i, h, 2) = y;
                st(i, h, 3) = z;
            }
        }
    }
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
    const double deg = std::fabs(static_cast<double>(betaRad) * plane::DegPerRad);
    return std::fabs(deg - 90.0) < 1e-4;
}

}  // namespace sundial
