/*
 * Reads the surface, dial type, radius, view and observer angle from a SundialRecord into an
 * HcylMapping, then uses it to turn shadow cells into surface points. hcylListedPoint gives the
 * whole-surface coordinates that the listing prints. hcylDrawnPoint builds on it, and in the
 * observer's view it keeps only the near half of the cylinder. hcylJoined serves the drawing's
 * line joins, and hcylHolePosition serves the hole listing.
 */
#include "hcyl_mapping.h"

#include <cmath>

namespace sundial {

HcylMapping hcylMapping(const SundialRecord& record) {
    HcylMapping m;
    m.surface = surfaceFromRecord(record[SR_Surface]);
    m.dial = static_cast<HcylDialType>(recordChoice(record[HC_DialType], 0, 2));
    m.radius = record[HC_Radius];
    m.view = m.dial == HcylDialType::Cylinder ? viewFromRecord(record[HC_DrawingType]) : SurfaceView::Whole;
    m.observer = record[HC_ObserverAngle];
    return m;
}

std::optional<SurfacePoint> hcylListedPoint(const HcylMapping& m, float c1, float c2) {
    if (!isCoordinate(c1) || !isCoordinate(c2)) return std::nullopt;
    return finitePoint(m.dial == HcylDialType::Cylinder ? c1 : -c1, c2);
}

std::optional<SurfacePoint> hcylDrawnPoint(const HcylMapping& m, float c1, float c2) {
    const std::optional<SurfacePoint> p = hcylListedPoint(m, c1, c2);
    if (!p || m.view == SurfaceView::Whole) return p;
    // For example, with R = 20, c2 = 10 and s v = 0, psi = -0.5 rad, which is inside the visible
    // limit, so Y = -20 sin(-0.5) ≈ 9.59 cm.
    const float psi = WrapAngle(-c2 / m.radius + surfaceSign(m.surface) * m.observer);
    if (!(psi > -surface::VisibleLimit && psi < surface::VisibleLimit)) return std::nullopt;
    return finitePoint(p->x, -static_cast<double>(m.radius) * std::sin(psi));
}

bool hcylJoined(const HcylMapping& m, float y1, float y2) { return !acrossSeam(y1, y2, m.radius); }

std::optional<HolePosition> hcylHolePosition(float radiusCm, float holeRad) {
    const double distance = static_cast<double>(holeRad) * radiusCm;
    // A distance that is not finite, or beyond ±999999 cm, gives no position, and the listing then
    // leaves the field blank.
    if (!std::isfinite(distance) || std::fabs(distance) > 999999) return std::nullopt;
    return HolePosition{static_cast<float>(distance), static_cast<float>(holeRad * DegPerRadDouble)};
}

}  // namespace sundial
