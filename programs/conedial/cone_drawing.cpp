// The developed cone and its side view.
#include "cone_drawing.h"

#include <cmath>

#include "format.h"

namespace sundial {
namespace {

// The obliquity of the ecliptic, radians (23.45 degrees).
constexpr float kObliquity = 0.40928f;
// The column of the title on the scale label's row.
constexpr int kTitleColumn = 21;

DrawingLayout coneLayout(const ConeMapping& m) {
    // No title in the legend row while a hard copy is pending: the title
    // stands on the scale label's row at every redraw.
    DrawingLayout l = surfaceLayout({}, false);
    l.yUp = true;
    // A base radius above 500 picks the larger scale set: R = 600 gives 500, 200, 100, 50, while R
    // = 500 itself still takes 50, 20, 10, 5.
    l.presetScales = m.R > 500 ? std::array<float, 4>{500, 200, 100, 50} : std::array<float, 4>{50, 20, 10, 5};
    // These bottom and top values are the same -0.15 and 1.35 factors the constructor applies to
    // win_.
    l.presetBottom = -0.15f;
    l.presetTop = 1.35f;
    return l;
}

// The hat is set only for the movable rod; the view and the observer's angle come straight from
// the mapping.
SurfaceDrawing::Setup setupOf(const ConeMapping& m) {
    SurfaceDrawing::Setup s;
    s.hat = m.rod == ConeRod::Movable;
    s.view = m.view;
    s.observerRad = m.observer;
    return s;
}

// The radii and heights at G's height that the drawing uses, by case.
struct AtG {
    float rG = 0;  // surface radius under G (0 above the cone)
    float yG = 0;  // where the side view's generatrix starts
    float rT = 0;  // the radius there
    float rM = 0;  // the radius for G's mark on the sector
};
// By case, this works out the cone's linear radius profile at G's height. Above the top rim, rG is
// 0 and yG clamps to the rim. For case 0 with H = 200 and R = 50, zG = 100 gives rG = rT = rM = 25
// and yG = 100, while zG = 250 gives rG = 0 and yG = 200.
AtG atG(const ConeMapping& m, float zG) {
    const float H = m.H, R = m.R, h = m.h, r1 = m.lower, r2 = m.upper;
    AtG g;
    switch (m.caseCode) {
        case 0:
            g.rG = zG > H ? 0 : (H - zG) * R / H;
            g.yG = zG > H ? H : zG;
            g.rT = g.rM = g.rG;
            break;
        case 1:
            g.rG = zG > H ? 0 : zG * R / H;
            g.yG = zG > H ? H : zG;
            g.rT = zG > H ? R : g.rG;
            // rM is not clamped, so G above the rim is marked beyond the sector's outer arc: zG =
            // 250, H = 200, R = 50 gives 62.5.
            g.rM = zG * R / H;
            break;
        case 2:
            g.rG = zG > h ? 0 : (H - zG) * r1 / H;
            g.yG = zG > h ? h : zG;
            g.rT = zG > h ? r2 : g.rG;
            // Above h, G's mark uses the radius at the upper cut, (H - h) r1 / H.
            g.rM = zG > h ? (H - h) * r1 / H : g.rG;
            break;
        default:
            g.rG = zG > H ? 0 : zG * r2 / H;
            // In case 3 the lower cut sits at H - h in the cone frame, so subtracting it gives the
            // height above the lower base.
            g.yG = zG > H ? h : zG - (H - h);
            g.rT = zG > H ? r2 : g.rG;
            g.rM = zG * r2 / H;
            break;
    }
    return g;
}

}  // namespace

std::string ConeDrawing::title(const ConeMapping& m) {
    const std::string surfaceWord = m.surface == Surface::Outer ? "Outer" : "Inner";
    switch (m.rod) {
        case ConeRod::Fixed:
            return m.view == SurfaceView::Visible ? "CONICAL SUNDIAL - FIXED G - Sight"
                                                  : "CONICAL SUNDIAL - FIXED G - Complete " + surfaceWord + " Surface";
        case ConeRod::Movable: return "CONICAL SUNDIAL - MOVABLE G - Complete " + surfaceWord + " Surface";
        case ConeRod::Shepherd: return "SHEPHERD'S CONICAL SUNDIAL - Complete " + surfaceWord + " Surface";
    }
    // This is reached only for a rod value outside the three enumerators.
    return {};
}

// theta_ is pi R / L, so R = 50 and L = 200 give a half angle of about 0.785 rad.
ConeDrawing::ConeDrawing(const DrawingContext& ctx)
    : SurfaceDrawing(ctx, coneLayout(coneMapping(ctx.record)), setupOf(coneMapping(ctx.record))),
      record_(coneMapping(ctx.record)),
      zG_(ctx.record[CN_GHeight]),
      d_(ctx.record[CN_Distance]),
      a_(ctx.record[CN_GAngle]),
      theta_(PiSingle * record_.R / record_.L) {
    float w = 2 * record_.R;
    // Only the fixed rod's side view keeps the width 2R. With R = 50 the other drawings get w =
    // 170, so the window spans x from -170 to 170 and y from -25.5 to 229.5.
    if (record_.rod != ConeRod::Fixed || record_.view == SurfaceView::Whole) w *= 1.7f;
    win_ = {-w, -0.15f * w, w, 1.35f * w};
}

// record_ is never changed; each call derives the mapping used for points and the title through
// turnedBy.
ConeMapping ConeDrawing::mapping() const { return turnedBy(record_); }

DrawingScreen::Header ConeDrawing::header() const {
    Header h;
    h.firstRow = lengthsRow("H-G =", zG_, d_);
    h.boxRows = {angleRow("a-G =", a_), latitudeRow(), longitudeRow()};
    // The observer's angle row is added only when the visible part is drawn.
    if (view() == SurfaceView::Visible) h.boxRows.push_back(angleRow("a-V =", observer()));
    return h;
}

void ConeDrawing::ScaleLabel() {
    SurfaceDrawing::ScaleLabel();
    // The title goes with the label: neither is shown beyond 999.
    if (scaleValue() <= 999) text(positions().labelRow, kTitleColumn, title(mapping()));
}

void ConeDrawing::SecondLoopStarts() {
    g().linePixels(0, positions().headerRule, kHeaderBoxLeft, positions().headerRule, C(DrawFrame));
}

// The three stored components of the slot and hour's shadow cell are placed on the drawing through
// the turned mapping.
std::optional<SurfacePoint> ConeDrawing::drawnPoint(int slot, int hour) const {
    return coneDrawnPoint(mapping(), ctx_.shadow(slot, hour, 1), ctx_.shadow(slot, hour, 2),
                          ctx_.shadow(slot, hour, 3));
}

float ConeDrawing::turnedObserver(float observerRad, float stepDeg) const {
    return coneTurnObserver(observerRad, stepDeg);
}

// In cases 0 and 2 the vertex sits at (0, L) and the sector opens downward, so rho = L with psi =
// 0 lands on (0, 0). In case 1 the vertex is at the origin, and in case 3 it is at (0, -Lin). A
// positive psi goes toward +x.
WPoint ConeDrawing::sectorPoint(float rho, float psi) const {
    const float x = rho * std::sin(psi), y = rho * std::cos(psi);
    switch (record_.caseCode) {
        case 0:
        case 2: return {x, record_.L - y};
        case 1: return {x, y};
        default: return {x, y - record_.Lin};
    }
}

// This inverts sectorPoint's angle for the same case, adding Lin back for case 3 so the vertex is
// the origin of the angle.
float ConeDrawing::sectorAngle(const WPoint& p) const {
    if (!record_.vertexDown()) return std::atan2(p.x, record_.L - p.y);
    return std::atan2(p.x, p.y + (record_.caseCode == 3 ? record_.Lin : 0.0f));
}

bool ConeDrawing::joins(const WPoint& a, const WPoint& b) const {
    if (view() == SurfaceView::Visible) return true;
    // Points on either side of the seam lie near the two edges of the sector.
    const float pa = sectorAngle(a), pb = sectorAngle(b);
    // A segment is broken only when its ends lie on opposite sides of the central generatrix and
    // their angles differ by at least theta_. With theta_ = 0.8, angles 0.7 and -0.7 (1.4 apart)
    // are not joined, but 0.1 and -0.1 are.
    return !((pa > 0) != (pb > 0) && std::fabs(pa - pb) >= theta_);
}

void ConeDrawing::DrawSurface() {
    if (record_.rod == ConeRod::Fixed) DrawPlanInset(a_);
    if (view() == SurfaceView::Whole)
        DrawSector();
    else
        DrawSideView();

    GraphicsScreen& gs = g();
    colour(C(GnomonLine));
    // The length d_ is shown as a plain segment starting one tenth of the window's width in from
    // the left edge.
    if (d_ > 0) {
        const float x0 = win_.x1 + 0.1f * (win_.x2 - win_.x1);
        const float y = win_.y2 - (ega() ? 0.06f : 0.055f) * (win_.y2 - win_.y1);
        gs.line(x0, y, x0 + d_, y);
    }
    text(2, kTextColumn, "R-G  ");
    // The world origin.
    const double px = gs.toPixelX(0), py = gs.toPixelY(0);
    gs.linePixels(px - 4, py, px + 4, py, pc::White);
    gs.linePixels(px, py - 4, px, py + 4, pc::White);
}

void ConeDrawing::DrawSector() {
    const ConeMapping& m = record_;
    // A whole cone has no inner arc, so its generatrices run from the vertex.
    const float L = m.L, th = theta_, inner = m.truncated() ? m.Lin : 0.0f;
    const float pi = PiSingle;
    GraphicsScreen& gs = g();
    colour(C(GnomonLine));
    const WPoint vertex = sectorPoint(0, 0);
    const float mid = m.vertexDown() ? pi / 2 : 3 * pi / 2;  // the central generatrix's direction from the vertex
    for (float radius : {L, inner})
        if (radius > 0) gs.arc(vertex.x, vertex.y, radius, mid - th, mid + th);
    for (float edge : {-th, th}) {
        const WPoint from = sectorPoint(inner, edge), to = sectorPoint(L, edge);
        gs.line(from.x, from.y, to.x, to.y, -1, 0xAAAA);
    }
    if (m.truncated()) gs.circle(vertex.x, vertex.y, markRadius());

    // Generatrices dividing the sector: twelve equal parts, or the months.
    auto generatrix = [&](float psi) {
        const WPoint from = sectorPoint(inner, psi), to = sectorPoint(L, psi);
        gs.line(from.x, from.y, to.x, to.y, pc::DarkGrey, 0xAAAA);
    };
    if (m.rod == ConeRod::Shepherd) {
        for (int month = 1; month <= 12; ++month)
            generatrix(-th + 2 * th * static_cast<float>(MonthStart[static_cast<size_t>(month)]) / 365);
    } else {
        // The step is theta / 6, and the bound stops before the far edge. j runs 1 to 11, since j
        // = 11 reaches 5/6 theta, which is within theta - theta / 7, and j = 12 would fall on the
        // edge itself.
        for (int j = 1; - th + static_cast<float>(j) * th / 6 <= th - th / 7; ++j)
            generatrix(-th + static_cast<float>(j) * th / 6);
    }

    // G's mark.
    const AtG at = atG(m, zG_);
    // up is G's vertical distance from the vertex, which lies at the base for a vertex-down cone
    // and at H otherwise.
    const float up = m.vertexDown() ? zG_ : m.H - zG_;
    // rhoG is the slant distance to the vertex: rM = 25 and up = 100 give about 103.1.
    const float rhoG = std::sqrt(at.rM * at.rM + up * up);
    // The arc rM a around the axis, divided by rhoG, becomes the sector angle: a = 0.5 gives 25 x
    // 0.5 / 103.1, about 0.121. The movable rod keeps G on the central generatrix.
    const float psiG = rhoG == 0 || m.rod == ConeRod::Movable ? 0.0f : at.rM * a_ / rhoG;
    // For a vertex-up cone, G's mark is skipped when rM is 0.
    if (m.vertexDown() || at.rM != 0) {
        const WPoint gp = sectorPoint(rhoG, psiG);
        gs.circle(gp.x, gp.y, markRadius(), pc::LightCyan);
    }

    if (m.rod == ConeRod::Shepherd) {
        colour(C(GnomonLine));
        for (int month = 1; month <= 12; ++month) {
            // The month numerals step by equal twelfths from the left edge, not by MonthStart.
            const WPoint p = sectorPoint(L, -th + static_cast<float>(month - 1) * th / 6);
            PlotRoman(month, p.x, p.y, pc::White);
        }
    } else {
        colour(C(DrawConstruction));
        const float o = m.caseCode == 3 ? m.Lin : 0.0f;
        // This dashed line is the central generatrix, offset by Lin in case 3 like sectorPoint.
        gs.line(0, L - o, 0, -o, -1, 0xAAAA);
    }
}

void ConeDrawing::DrawSideView() {
    const ConeMapping& m = record_;
    const float H = m.H, R = m.R, h = m.h, r1 = m.lower, r2 = m.upper;
    const float s = static_cast<float>(surfaceSign(m.surface));
    // The horizontal positions in the side view are scaled by sin(a - v). With a = 0.5, v = 0 and
    // d = 60, gx is about 28.8.
    const float v = observer(), delta = a_ - v, sd = std::sin(delta);
    GraphicsScreen& gs = g();

    colour(C(GnomonLine));
    auto dashed = [&](float x1, float y1, float x2, float y2) { gs.line(x1, y1, x2, y2, -1, 0xAAAA); };
    switch (m.caseCode) {
        case 0: dashed(0, H, R, 0), dashed(0, H, -R, 0), dashed(-R, 0, R, 0); break;
        case 1: dashed(0, 0, R, H), dashed(0, 0, -R, H), dashed(-R, H, R, H); break;
        default: dashed(-r1, 0, r1, 0), dashed(-r2, h, r2, h), dashed(r1, 0, r2, h), dashed(-r1, 0, -r2, h); break;
    }

    const AtG at = atG(m, zG_);
    // As in atG, case 3 heights are taken above the lower cut.
    const float yRod = m.caseCode == 3 ? zG_ - (H - h) : zG_;
    const float gx = sd * d_, foot = s * sd * at.rG;
    colour(C(DrawFrame));
    gs.line(foot, yRod, gx, yRod);
    gs.circle(gx, yRod, markRadius());

    colour(C(DrawConstruction));
    // The construction generatrix runs from the surface at G's height down to the base, where the
    // vertex-down whole cone meets it at x = 0.
    const float xB = m.caseCode == 1 ? 0.0f : s * sd * (m.caseCode == 3 ? r1 : R);
    dashed(s * sd * at.rT, at.yG, xB, 0);

    if (a_ == 0 && std::fabs(std::fabs(v) - surface::VisibleLimit) < 0.05f) {
        // G due South seen from East or West: the noon rays of the solstices.
        const float latitude = ctx_.record[SR_Latitude];
        for (float tilt : {kObliquity, -kObliquity}) {
            // Each solstice ray's angle is sgn(v) times (VisibleLimit - latitude ± kObliquity).
            const float alpha = sgn(v) * (surface::VisibleLimit - latitude + tilt);
            if (m.surface == Surface::Outer) {
                gs.line(gx, yRod, 0, yRod + std::tan(alpha) * gx, pc::Magenta);
            } else {
                // On the inner surface, the ray is drawn to the far wall's projected base radius
                // -R sd.
                const float xE = -R * sd;
                gs.line(gx, yRod, xE, yRod + sgn(delta) * sgn(v) * (xE - gx) * std::tan(alpha), pc::Magenta);
            }
        }
    }
    colour(C(DrawConstruction));
    gs.circle(foot, yRod, markRadius());
}

void ConeDrawing::DrawHatShadow() {
    const int day = shadowDay(), hour = shadowHour();
    // Out-of-range day or hour indices draw nothing.
    if (day < 1 || day > dayCount() || hour < 1 || hour > hourCount()) return;
    const double altitude = ctx_.sun(day, hour, SunAltitude);
    // This also rejects a NaN altitude.
    if (!(altitude > 0)) return;
    const Vec3d u = shadowRay(ctx_.sun(day, hour, SunAzimuth), altitude);
    const ConeFrame f = coneFrameOfRecord(ctx_.record);
    const Surface surface = record_.surface;
    // The brim's shadow falls as a fixed G's would: mapped as a fixed-rod
    // cell of the whole surface.
    ConeMapping fixed = record_;
    fixed.rod = ConeRod::Fixed;
    fixed.view = SurfaceView::Whole;
    colour(pc::White);
    std::optional<WPoint> previous;
    for (int k = 0; k <= 200; ++k) {
        // 201 steps from -pi to pi in steps of pi/100 close the brim's circle of radius d_ at
        // height zG_, placed as coneFixedRodCell places G at angle beta.
        const float beta = -PiSingle + static_cast<float>(k) * PiSingle / 100;
        const Vec3d brim{-d_ * std::cos(beta), -d_ * std::sin(beta), zG_};
        const std::optional<SurfaceCell> cell = coneCellOfPoint(coneShadowPoint(f, brim, u, surface), surface);
        const std::optional<SurfacePoint> pt =
            cell ? coneDrawnPoint(fixed, cell->c1, cell->c2, cell->c3) : std::nullopt;
        // Where the ray misses the surface, an empty point is passed together with the previous
        // point kept across the loop.
        CurvePoint(pt, previous);
    }
}

}  // namespace sundial
