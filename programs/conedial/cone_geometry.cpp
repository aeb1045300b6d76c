// The cone, the place of G and the cone's shadow cells.
#include "cone_geometry.h"
#include "record_slots.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <utility>

namespace sundial {
namespace {

// Cone frame heights by case: vertex, upper rim, lower rim.
void placeHeights(ConeFrame& f) {
    switch (f.caseCode) {
        case 0: f.zv = f.H, f.zTop = f.H, f.zLow = 0; break;
        case 1: f.zv = 0, f.zTop = f.H, f.zLow = 0; break;
        case 2: f.zv = f.H, f.zTop = f.h, f.zLow = 0; break;
        default: f.zv = 0, f.zTop = f.H, f.zLow = f.H - f.h; break;
    }
}

bool withinRims(const ConeFrame& f, float z) { return z >= f.zLow && z <= f.zTop; }

}  // namespace

bool coneRodAllowed(Surface s, ConeRod rod) { return rod != ConeRod::Shepherd || shepherdAllowed(s); }

std::optional<ConeFrame> coneFrame(const ConeAnswers& a) {
    ConeFrame f;
    if (a.kind != ConeKind::Truncated) {
        const float width = answerRadians(a.width);
        switch (a.given) {
            case ConeGiven::HeightRadius:
                f.H = a.height, f.R = a.baseRadius;
                if (f.H == 0 || f.R == 0) return std::nullopt;
                f.width = 2 * std::atan(f.R / f.H);
                break;
            case ConeGiven::RadiusWidth:
                f.R = a.baseRadius, f.width = width;
                if (f.R == 0) return std::nullopt;
                f.H = f.R / std::tan(width / 2);
                break;
            case ConeGiven::HeightWidth:
                f.H = a.height, f.width = width;
                if (f.H == 0) return std::nullopt;
                f.R = f.H * std::tan(width / 2);
                break;
        }
        f.vertexDown = a.kind == ConeKind::VertexDown;
    } else {
        if (a.truncHeight == 0 || a.lowerRadius == 0 || a.upperRadius == 0) return std::nullopt;
        f.truncated = true;
        f.h = a.truncHeight;
        f.lower = a.lowerRadius;
        f.upper = a.upperRadius;
        if (f.upper == f.lower) {
            f.upper = 0.99f * f.lower;
            f.H = 100 * f.h;
            f.R = f.lower;
        } else if (f.upper < f.lower) {
            f.R = f.lower;
            f.H = f.lower / (f.lower - f.upper) * f.h;
        } else {
            f.vertexDown = true;
            f.R = f.upper;
            f.H = f.upper / (f.upper - f.lower) * f.h;
        }
        f.width = 2 * std::atan(f.R / f.H);
    }
    if (!std::isfinite(f.R) || !std::isfinite(f.H) || f.R <= 0 || f.H <= 0) return std::nullopt;
    f.caseCode = (f.vertexDown ? 1 : 0) + (f.truncated ? 2 : 0);
    f.k2 = f.R * f.R / (f.H * f.H);
    placeHeights(f);
    return f;
}

ConePoint conePoint(const ConeFrame& f, const ConeAnswers& a) {
    ConePoint g;
    const float s = static_cast<float>(surfaceSign(a.surface));
    g.height = a.rod == ConeRod::Shepherd && f.truncated ? f.h : a.gHeight;
    const float hG = g.height;
    g.zG = f.caseCode == 3 ? hG + f.H - f.h : hG;
    switch (f.caseCode) {
        case 0:
            if (hG <= f.H) g.rG = (f.H - hG) * f.R / f.H, g.dMin = s * g.rG;
            break;
        case 1:
            g.rG = hG * f.R / f.H;
            g.dMin = hG > f.H ? s * f.R : s * g.rG;
            break;
        case 2:
            if (hG <= f.h) {
                g.rG = (f.H - hG) * f.lower / f.H, g.dMin = s * g.rG;
            } else {
                g.dMin = s * f.upper;
            }
            break;
        default:
            if (hG <= f.h) {
                g.rG = g.zG * f.upper / f.H, g.dMin = s * g.rG;
            } else {
                g.dMin = s * f.upper;
            }
            break;
    }
    return g;
}

bool coneDistanceAccepted(const ConePoint& g, float distance) {
    return distance >= g.dMin && distance <= std::max(10000.0f, g.dMin);
}

float coneHatTrueValue(bool vertexDown, Surface s, ConeRod rod, float stored) {
    return vertexDown && s == Surface::Inner && rod == ConeRod::Movable ? -stored : stored;
}

std::optional<Vec3d> coneShadowPoint(const ConeFrame& f, Vec3d g, Vec3d u, Surface s) {
    // In double precision: near a grazing ray single precision put points
    // up to 0.4 % of their distance off the cone.
    // Along the ray, q(t) = a t^2 + 2 b t + c is x^2 + y^2 - k2 (z - zv)^2:
    // positive outside the cone, negative inside.
    const double k2 = f.k2, delta = g.z - f.zv;
    const double a = 1 - (1 + k2) * u.z * u.z;
    const double b = u.x * g.x + u.y * g.y - u.z * k2 * delta;
    const double c = g.x * g.x + g.y * g.y - k2 * delta * delta;
    std::array<double, 2> t{};
    int roots = 0;
    if (a == 0) {
        if (b == 0) return std::nullopt;  // along a generatrix
        t[roots++] = -c / (2 * b);
    } else {
        const double disc = b * b - a * c;
        if (disc < 0) return std::nullopt;  // the ray passes beside the cone
        // The roots without cancellation, also for a ray nearly along a generatrix.
        const double q = -(b + std::copysign(std::sqrt(disc), b));
        if (q == 0) {
            t[roots++] = 0;
        } else {
            t[roots++] = q / a;
            t[roots++] = c / q;
        }
        if (roots == 2 && t[1] < t[0]) std::swap(t[0], t[1]);
    }
    // The first crossing ahead of G between the rims where the ray enters
    // the cone (outer surface, q falling) or leaves it (inner, q rising).
    for (int i = 0; i < roots; ++i) {
        if (!(t[i] >= 0)) continue;
        const Vec3d p{g.x + u.x * t[i], g.y + u.y * t[i], g.z + u.z * t[i]};
        if (!withinRims(f, static_cast<float>(p.z))) continue;
        const double slope = a * t[i] + b;
        if (s == Surface::Outer ? !(slope < 0) : !(slope > 0)) continue;
        return p;
    }
    return std::nullopt;
}

std::optional<SurfaceCell> coneFixedRodCell(const ConeFrame& f, double azimuthRad, double altitudeRad, float zG,
                                            float distance, float gAngleRad, Surface s) {
    const Vec3d g{-distance * std::cos(gAngleRad), -distance * std::sin(gAngleRad), zG};
    return coneCellOfPoint(coneShadowPoint(f, g, shadowRay(azimuthRad, altitudeRad), s), s);
}

std::optional<SurfaceCell> coneCellOfPoint(const std::optional<Vec3d>& p, Surface s) {
    if (!p) return std::nullopt;
    const int sg = surfaceSign(s);
    const auto px = static_cast<float>(p->x), py = static_cast<float>(p->y);
    const auto turned = static_cast<float>(Atan2(py, px) + (sg + 1) * PiDouble / 2);
    return SurfaceCell{sg * WrapAngle(turned), std::sqrt(px * px + py * py), static_cast<float>(p->z)};
}

ConeFrame coneFrameOfRecord(const SundialRecord& r) {
    ConeFrame f;
    f.caseCode = recordChoice(r[CN_Case], 0, 3);
    f.vertexDown = f.caseCode == 1 || f.caseCode == 3;
    f.truncated = f.caseCode >= 2;
    f.R = r[CN_Radius], f.H = r[CN_Height], f.h = r[CN_TruncHeight];
    f.lower = r[CN_LowerRadius], f.upper = r[CN_UpperRadius];
    f.width = r[CN_Width];
    f.k2 = r[CN_K2], f.zv = r[CN_VertexZ], f.zTop = r[CN_TopZ];
    f.zLow = f.caseCode == 3 ? f.H - f.h : 0.0f;
    return f;
}

std::optional<SurfaceCell> coneHatCell(const ConeFrame& f, ConeRod rod, double azimuthRad, double altitudeRad,
                                       double dateAngleRad, float zG, float distance, Surface s) {
    const bool zenith = sunAtZenith(altitudeRad);
    if (rod == ConeRod::Shepherd && zenith) return std::nullopt;
    // G in the sun's vertical plane, d toward the sun; its shadow as the
    // fixed rod's, so that it lies ahead of G, on the face the ray reaches
    // and between the rims.
    const Vec3d toward{-std::cos(azimuthRad), std::sin(azimuthRad), 0};
    const Vec3d u = zenith ? Vec3d{0, 0, -1} : shadowRay(azimuthRad, altitudeRad);
    const std::optional<Vec3d> p = coneShadowPoint(f, {distance * toward.x, distance * toward.y, zG}, u, s);
    if (!p) return std::nullopt;
    auto r = static_cast<float>(p->x * toward.x + p->y * toward.y);
    double c1 = rod == ConeRod::Movable ? surfaceSign(s) * azimuthRad : dateAngleRad;
    if (rod == ConeRod::Movable && s == Surface::Inner && r > 0) {
        // On the inner surface the point lies across the axis from the sun;
        // where a steep sun puts it on the near wall instead, it is the far
        // point of the opposite azimuth.
        c1 = surfaceSign(s) * WrapAngle(static_cast<float>(azimuthRad + PiDouble));
        r = -r;
    }
    if (!std::isfinite(c1)) return std::nullopt;
    // The stored convention of the inner vertex-down hat: r and the height reversed.
    return SurfaceCell{static_cast<float>(c1), coneHatTrueValue(f.vertexDown, s, rod, r),
                       coneHatTrueValue(f.vertexDown, s, rod, static_cast<float>(p->z))};
}

ConeResult computeConeDial(const ConeAnswers& a, const SunDataRecord& sun, const SunTable& table,
                           const SundialRecord& inForce, const CellProgress& progress) {
    ConeResult res(table.slots() - 4);
    SundialRecord& r = res.record;
    r = inForce;
    const std::optional<ConeFrame> frame = coneFrame(a);
    if (!frame) {
        res.status = ConeStatus::Restart;
        return res;
    }
    const ConeFrame& f = *frame;
    const ConePoint g = conePoint(f, a);
    const float gAngle = a.rod == ConeRod::Fixed ? answerRadians(a.gAngle) : 0.0f;
    stampSunData(r, sun);
    r[CN_GHeight] = g.zG;
    r[CN_Distance] = a.gDistance;
    r[CN_GAngle] = gAngle;
    r[CN_RodType] = static_cast<float>(a.rod);
    r[CN_Radius] = f.R;
    if (f.truncated) {
        r[CN_LowerRadius] = f.lower;
        r[CN_UpperRadius] = f.upper;
        r[CN_TruncHeight] = f.h;
    }
    r[CN_Height] = f.H;
    r[CN_Width] = f.width;
    r[CN_VertexDown] = f.vertexDown ? 1.0f : 0.0f;
    r[CN_Truncated] = f.truncated ? 1.0f : 0.0f;
    r[CN_Case] = static_cast<float>(f.caseCode);
    r[CN_K2] = f.k2;
    r[CN_VertexZ] = f.zv;
    r[CN_TopZ] = f.zTop;
    r[SR_Surface] = static_cast<float>(surfaceSign(a.surface));

    fillShadowTable(
        sun, table, ConeNoPoint, res.shadow,
        [&](int slot, int, double az, double alt) -> std::optional<SurfaceCell> {
            if (a.rod == ConeRod::Fixed) return coneFixedRodCell(f, az, alt, g.zG, a.gDistance, gAngle, a.surface);
            const double date = a.rod == ConeRod::Shepherd ? dateAngle(table(slot, kDayRow, 1)) : 0.0;
            return coneHatCell(f, a.rod, az, alt, date, g.zG, a.gDistance, a.surface);
        },
        progress);
    return res;
}

}  // namespace sundial
