// The horizontal cylinder's and the rings' shadow cells.
#include "hcyl_geometry.h"
#include "record_slots.h"

#include <cmath>

namespace sundial {
namespace {

// A right angle enlarged by one part in ten million, single precision.
const float kQ = static_cast<float>(PiDouble / 2 * 1.0000001);

}  // namespace

HcylDialType hcylDialFor(Surface s, HcylDialType chosen) {
    return s == Surface::Outer ? HcylDialType::Cylinder : chosen;
}

float hcylHoleAngle(float latitudeRad, float declinationRad, float markAngleRad) {
    return 2 * (kQ - latitudeRad + declinationRad - markAngleRad / 2);
}

std::optional<SurfaceCell> hcylCylinderCell(double azimuthRad, double altitudeRad, float radiusCm, float distanceCm,
                                            float angleRad, float rotationRad, Surface s) {
    // In the frame across the axis: u horizontal (toward G at a = 0 is -u),
    // v vertical, w along the axis.
    const float gu = -distanceCm * std::cos(angleRad), gv = distanceCm * std::sin(angleRad);
    const double cr = std::cos(rotationRad), sr = std::sin(rotationRad);
    const Vec3d ray = shadowRay(azimuthRad, altitudeRad);
    const Vec3d across{ray.x * cr + ray.y * sr, ray.z, ray.y * cr - ray.x * sr};
    const std::optional<Vec3d> p = cylinderShadowPoint({gu, gv, 0}, across, radiusCm, s);
    if (!p) return std::nullopt;
    const int sg = surfaceSign(s);
    const float theta = Atan2(static_cast<float>(sg * p->y), static_cast<float>(-sg * p->x));
    return SurfaceCell{static_cast<float>(-p->z), sg * WrapAngle(theta) * radiusCm, 0};
}

bool hcylRayEntersHole(double holeAngleRad, double altitudeRad) { return std::cos(holeAngleRad - altitudeRad) > 0; }

std::optional<SurfaceCell> hcylRingCell(HcylDialType dial, double altitudeRad, double dateAngleRad, float radiusCm,
                                        float holeAngleRad) {
    // Either ring lights a spot only where the ray passes the hole into it;
    // the movable hole has none with the sun at the zenith either.
    if (!hcylRayEntersHole(holeAngleRad, altitudeRad) ||
        (dial == HcylDialType::MovableHole && sunAtZenith(altitudeRad)))
        return std::nullopt;
    if (!std::isfinite(dateAngleRad)) return std::nullopt;
    return SurfaceCell{static_cast<float>(-radiusCm * dateAngleRad),
                       static_cast<float>(radiusCm * (holeAngleRad - 2 * altitudeRad)), 0};
}

HcylResult computeHcylDial(const HcylAnswers& a, const SunDataRecord& sun, const SunTable& table,
                           const SundialRecord& inForce, const std::vector<float>& holesInForce,
                           const CellProgress& progress) {
    HcylResult res(table.slots() - 4);
    for (size_t j = 0; j < res.holes.size() && j < holesInForce.size(); ++j) res.holes[j] = holesInForce[j];
    SundialRecord& r = res.record;
    r = inForce;
    stampSunData(r, sun);
    const HcylDialType dial = hcylDialFor(a.surface, a.dial);
    const bool ring = dial != HcylDialType::Cylinder;
    // The rings sit on the axis' own circle: r = 0 and d = R, without
    // touching the answers kept for the cylinder.
    const float distance = ring ? a.radius : a.distance;
    const float rotation = ring ? 0.0f : answerRadians(a.rotation);
    const float angle = answerRadians(a.angle);
    r[HC_Radius] = a.radius;
    r[HC_Distance] = distance;
    r[HC_Angle] = angle;
    r[HC_Rotation] = rotation;
    r[HC_DialType] = static_cast<float>(dial);
    r[SR_Surface] = static_cast<float>(surfaceSign(a.surface));

    const int days = calculationDays(sun, res.shadow);
    if (dial == HcylDialType::MovableHole)
        for (int j = 1; j <= days; ++j)
            res.holes.at(static_cast<size_t>(j)) =
                hcylHoleAngle(sun[SD_Latitude], table(j, kSunRow, SunDeclination), angle);

    fillShadowTable(
        sun, table, CylinderNoPoint, res.shadow,
        [&](int slot, int, double az, double alt) -> std::optional<SurfaceCell> {
            if (!ring) return hcylCylinderCell(az, alt, a.radius, distance, angle, rotation, a.surface);
            const float hole = dial == HcylDialType::FixedHole ? angle : res.holes.at(static_cast<size_t>(slot));
            return hcylRingCell(dial, alt, dateAngle(table(slot, kDayRow, 1)), a.radius, hole);
        },
        progress);
    return res;
}

}  // namespace sundial
