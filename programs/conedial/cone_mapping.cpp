/*
 * Reads a cone dial's record into a ConeMapping and maps each shadow cell through it, either to
 * the listed coordinates or to the drawn point. coneMapping derives the full generatrix L, the
 * part of it beyond the truncation, and the lower base's height. Both coneListedPoint and
 * coneDrawnPoint first require a cell with a point and turn its stored height into the true one
 * with trueHeight. coneTurnObserver steps the observer angle that the visible view reads.
 */
#include "cone_mapping.h"

#include <cmath>

namespace sundial {

ConeMapping coneMapping(const SundialRecord& record) {
    ConeMapping m;
    m.surface = surfaceFromRecord(record[SR_Surface]);
    m.rod = static_cast<ConeRod>(recordChoice(record[CN_RodType], 0, 2));
    m.caseCode = recordChoice(record[CN_Case], 0, 3);
    m.R = record[CN_Radius];
    m.H = record[CN_Height];
    m.h = record[CN_TruncHeight];
    m.lower = record[CN_LowerRadius];
    m.upper = record[CN_UpperRadius];
    // With the defaults R = 50 and H = 200, L = sqrt(40000 + 2500) ≈ 206.16.
    m.L = std::sqrt(m.H * m.H + m.R * m.R);
    // The near rim is the upper one in case 2 and the lower one otherwise. beyond is the
    // generatrix from the vertex to that rim; for example, H = 200, h = 100 and a rim radius of 25
    // give sqrt(10000 + 625) ≈ 103.08, so Lt ≈ 103.08.
    const float nearRim = m.caseCode == 2 ? m.upper : m.lower;
    const float beyond = std::sqrt((m.H - m.h) * (m.H - m.h) + nearRim * nearRim);
    m.Lt = m.L - beyond;
    m.Lin = m.truncated() ? beyond : 0.0f;
    m.baseZ = m.caseCode == 3 ? m.H - m.h : 0.0f;
    m.view = m.rod == ConeRod::Fixed ? viewFromRecord(record[CN_DrawingType]) : SurfaceView::Whole;
    m.observer = record[CN_ObserverAngle];
    return m;
}

namespace {

bool cellHasPoint(float c1, float c2, float c3) { return std::isfinite(c1) && isCoordinate(c2) && isCoordinate(c3); }

float trueHeight(const ConeMapping& m, float c3) { return coneHatTrueValue(m.vertexDown(), m.surface, m.rod, c3); }

// The movable rod's stored point lies on the sun's side (outer) or across
// the axis (inner) with r signed: its arc runs mirrored.
bool mirroredArc(const ConeMapping& m) {
    return m.rod == ConeRod::Movable && (m.surface == Surface::Outer || m.vertexDown());
}

}  // namespace

std::optional<ConeListedPoint> coneListedPoint(const ConeMapping& m, ConeListing choice, float c1, float c2, float c3) {
    if (!cellHasPoint(c1, c2, c3)) return std::nullopt;
    const float z = trueHeight(m, c3);
    if (z > m.H || m.baseZ < 0) return std::nullopt;
    ConeListedPoint p;
    // The height above the lower base is scaled to a length along the generatrix; for example, z =
    // 100 with L ≈ 206.16 and H = 200 gives y ≈ 103.08.
    p.y = (z - m.baseZ) * m.L / m.H;
    if (choice == ConeListing::AlongShadowCircle) {
        // The arc is the angle times the point's distance from the axis.
        p.x = c1 * c2;
        if (mirroredArc(m)) p.x = -p.x;
    } else {
        // Along a base the arc is the angle times that base's radius; the
        // movable rod's angle runs mirrored on every surface.
        const float sign = m.rod == ConeRod::Movable ? -1.0f : 1.0f;
        p.x = sign * c1 * (m.caseCode == 3 ? m.lower : m.R);
        if (m.truncated()) p.x2 = sign * c1 * m.upper;
    }
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || (p.x2 && !std::isfinite(*p.x2))) return std::nullopt;
    return p;
}

std::optional<SurfacePoint> coneDrawnPoint(const ConeMapping& m, float c1, float c2, float c3) {
    if (!cellHasPoint(c1, c2, c3)) return std::nullopt;
    const float z = trueHeight(m, c3);
    if (z < -m.H / 3) return std::nullopt;
    if (m.view == SurfaceView::Visible) {
        const float psi = WrapAngle(c1 - surfaceSign(m.surface) * m.observer);
        if (!(psi > -surface::VisibleLimit && psi < surface::VisibleLimit)) return std::nullopt;
        return finitePoint(c2 * std::sin(psi), m.caseCode == 3 ? c3 - (m.H - m.h) : c3);
    }
    // Develops the cone: rho is the distance from the vertex along the generatrix, and psi is the
    // arc c1 * c2 over rho, the angle in the flat sector.
    const float up = m.vertexDown() ? z : m.H - z;  // height measured from the vertex
    const float rho = std::sqrt(up * up + c2 * c2);
    // At the vertex rho is 0, so the angle is set to 0 instead of dividing by zero.
    const float psi = rho == 0 ? 0.0f : c1 * c2 / rho;
    float x = rho * std::sin(psi), y = rho * std::cos(psi);
    // For a vertex-up cone Y is flipped so that the vertex lands at (0, L).
    if (!m.vertexDown()) y = m.L - y;
    if (mirroredArc(m)) x = -x;
    if (m.caseCode == 3) y -= m.Lin;
    return finitePoint(x, y);
}

float coneTurnObserver(float observerRad, float stepDeg) {
    // For example, 3.1 rad turned by 5° (≈ 0.0873) gives ≈ 3.187, which reaches π, so the result
    // restarts at 0.
    const float v = observerRad + stepDeg * PiSingle / 180;
    // The bound in single precision, as the drawing holds its angles.
    return std::fabs(v) >= static_cast<float>(PiDouble) ? 0.0f : v;
}

}  // namespace sundial
