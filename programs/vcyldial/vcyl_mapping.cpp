/*
 * Reads a vertical-cylinder dial's record into a VcylMapping and turns each pair of shadow cells
 * into a point on the developed surface. vcylDrawnPoint hands the whole-surface view to
 * vcylListedPoint, so the listing and that drawing always agree. The visible half is instead
 * projected to R sin psi around the observer's direction. Cells without a point, and values that
 * are not finite, give no point at every stage.
 */
#include "vcyl_mapping.h"

#include <cmath>

namespace sundial {

VcylMapping vcylMapping(const SundialRecord& record) {
    VcylMapping m;
    m.surface = surfaceFromRecord(record[SR_Surface]);
    // The rod is read through recordChoice with the range 0..2, so only the three enumerators
    // reach the switches that follow.
    m.rod = static_cast<VcylRod>(recordChoice(record[VC_RodType], 0, 2));
    m.radius = record[VC_Radius];
    m.gAngle = m.rod == VcylRod::Fixed ? record[VC_GAngle] : 0.0f;
    m.view = m.rod == VcylRod::Fixed ? viewFromRecord(record[VC_DrawingType]) : SurfaceView::Whole;
    m.observer = record[VC_ObserverAngle];
    return m;
}

std::optional<SurfacePoint> vcylListedPoint(const VcylMapping& m, float c1, float c2) {
    if (!isCoordinate(c1) || !isCoordinate(c2)) return std::nullopt;
    if (m.rod != VcylRod::Fixed) return finitePoint(-c1, c2);
    const double arc = static_cast<double>(m.radius) * WrapAngle(c1 - surfaceSign(m.surface) * m.gAngle);
    return finitePoint(arc, c2);
}

std::optional<SurfacePoint> vcylDrawnPoint(const VcylMapping& m, float c1, float c2) {
    if (m.view == SurfaceView::Whole) return vcylListedPoint(m, c1, c2);
    if (!isCoordinate(c1) || !isCoordinate(c2)) return std::nullopt;
    const float psi = WrapAngle(c1 - surfaceSign(m.surface) * m.observer);
    // With psi outside the open range (-h', h') the cell lies on the hidden half and gets no
    // point; psi exactly at the limit is hidden too.
    if (!(psi > -surface::VisibleLimit && psi < surface::VisibleLimit)) return std::nullopt;
    return finitePoint(static_cast<double>(m.radius) * std::sin(psi), c2);
}

float vcylTurnObserver(float observerRad, float stepDeg) { return WrapAngle(observerRad + stepDeg * PiSingle / 180); }

}  // namespace sundial
