// The vertical cylinder's shadow cells.
#include "vcyl_geometry.h"
#include "record_slots.h"

#include <cmath>

namespace sundial {
// Only the shepherd's sundial depends on the surface; the fixed and movable rods are allowed on
// both.
bool vcylRodAllowed(Surface s, VcylRod rod) { return rod != VcylRod::Shepherd || shepherdAllowed(s); }

std::optional<SurfaceCell> vcylFixedRodCell(double azimuthRad, double altitudeRad, float radiusCm, float distanceCm,
                                            float gAngleRad, Surface s) {
    if (sunAtZenith(altitudeRad)) return std::nullopt;  // the ray straight down
    // With x North and y West, G lies at distance d in its vertical plane at angle a; a = 0 puts
    // it at (-d, 0, 0), due South of the axis.
    const Vec3d g{-distanceCm * std::cos(gAngleRad), -distanceCm * std::sin(gAngleRad), 0};
    // The ray from G along the shadow direction is met with the cylinder of radius R on the chosen
    // surface. If the ray misses it, there is no cell.
    const std::optional<Vec3d> p = cylinderShadowPoint(g, shadowRay(azimuthRad, altitudeRad), radiusCm, s);
    if (!p) return std::nullopt;
    const int sg = surfaceSign(s);
    const float theta = Atan2(static_cast<float>(p->y), static_cast<float>(p->x));
    // On the outer surface (sign 1) a due South point has theta = pi, and adding pi wraps it to 0.
    // On the inner surface nothing is added, so due North is 0.
    const auto turned = static_cast<float>(theta + (sg + 1) * PiDouble / 2);
    return SurfaceCell{sg * WrapAngle(turned), static_cast<float>(-p->z), 0};
}

// No intersection is computed here: the rod follows the azimuth, so the column is the arc s R A.
// For example, the outer surface with d = 60, R = 20 and a 45-degree altitude gives a depth of 40
// cm.
std::optional<SurfaceCell> vcylMovableRodCell(double azimuthRad, double altitudeRad, float radiusCm, float distanceCm,
                                              Surface s) {
    if (sunAtZenith(altitudeRad)) return std::nullopt;
    const int sg = surfaceSign(s);
    return SurfaceCell{static_cast<float>(sg * radiusCm * azimuthRad),
                       static_cast<float>((distanceCm - sg * radiusCm) * std::tan(altitudeRad)), 0};
}

std::optional<SurfaceCell> vcylShepherdCell(double altitudeRad, float dayNumber, float radiusCm, float distanceCm) {
    if (sunAtZenith(altitudeRad)) return std::nullopt;
    const double u = dateAngle(dayNumber);
    // A day number whose date angle is not finite yields no cell rather than an infinite column.
    if (!std::isfinite(u)) return std::nullopt;
    return SurfaceCell{static_cast<float>(-radiusCm * u),
                       static_cast<float>((distanceCm - radiusCm) * std::tan(altitudeRad)), 0};
}

VcylResult computeVcylDial(const VcylAnswers& a, const SunDataRecord& sun, const SunTable& table,
                           const SundialRecord& inForce, const CellProgress& progress) {
    // The result is sized from the table's slot count less four.
    VcylResult res(table.slots() - 4);
    SundialRecord& r = res.record;
    // Starting from the record in force keeps every element not written below, such as the drawing
    // type and the observer angle.
    r = inForce;
    stampSunData(r, sun);
    const float gAngle = answerRadians(a.angle);
    r[VC_Radius] = a.radius;
    r[VC_Distance] = a.distance;
    // For the other rods element 14 keeps whatever it held; vcylMapping ignores it for them.
    if (a.rod == VcylRod::Fixed) r[VC_GAngle] = gAngle;
    r[VC_RodType] = static_cast<float>(a.rod);
    // The surface is stored as its sign, which surfaceFromRecord reads back.
    r[SR_Surface] = static_cast<float>(surfaceSign(a.surface));

    fillShadowTable(
        sun, table, CylinderNoPoint, res.shadow,
        [&](int slot, int, double az, double alt) -> std::optional<SurfaceCell> {
            switch (a.rod) {
                case VcylRod::Fixed: return vcylFixedRodCell(az, alt, a.radius, a.distance, gAngle, a.surface);
                case VcylRod::Movable: return vcylMovableRodCell(az, alt, a.radius, a.distance, a.surface);
                // The shepherd's column comes from the slot's day number in the sun table, not
                // from the azimuth.
                case VcylRod::Shepherd: return vcylShepherdCell(alt, table(slot, kDayRow, 1), a.radius, a.distance);
            }
            return std::nullopt;
        },
        progress);
    return res;
}

}  // namespace sundial
