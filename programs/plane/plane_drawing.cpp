// The plane dial drawing: plan view and perspective.
#include "plane_drawing.h"

#include <cmath>

#include "plane_dial.h"

namespace sundial {

namespace {
float snapped(float v) { return std::fabs(v) < 0.0001f ? 0.0f : v; }
float sgn(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
int pixelOf(double v) { return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(std::floor(v + 0.5)) : -100000; }
}  // namespace

ViewAngles viewAngles(float azimuth, float elevation) {
    return {snapped(std::sin(azimuth)), snapped(std::cos(azimuth)), snapped(std::sin(elevation)),
            snapped(std::cos(elevation))};
}

void ProjectView(const ViewAngles& view, float x, float y, float& u, float& v) {
    u = -x * view.cA + y * view.sA;
    v = -(x * view.sA + y * view.cA) * view.sE;
    if (std::fabs(u) < 0.001f) u = 0;
    if (std::fabs(v) < 0.001f) v = 0;
}

PlaneDialDrawing::PlaneDialDrawing(const DrawingContext& ctx, int polarCentre, const DrawingLayout& layout)
    : DrawingScreen(ctx, layout) {
    const SundialRecord& r = ctx_.record;
    // Polar results around G's foot are drawn where the rectangular ones are.
    if (polarResults() && polarCentre == 1) {
        if (resultSystem_ == 1)
            setPolarCentre(r[PD_GX], r[PD_GX + 1]);
        else
            setPolarCentre(r[PD_GPlaneX], r[PD_GPlaneX + 1]);
    }
    projectedHours_ = ctx_.shadow.rows();
    projectedPoints_.assign(static_cast<size_t>(ctx_.shadow.slots() * projectedHours_), Projected{});
}

void PlaneDialDrawing::placeGnomon() {
    const SundialRecord& r = ctx_.record;
    const int g = resultSystem_ == 1 ? PD_GX : PD_GPlaneX;
    gx_ = r[g];
    gy_ = r[g + 1];
    gz_ = r[g + 2];
}

void PlaneDialDrawing::clipCentre() {
    const SundialRecord& r = ctx_.record;
    if (resultSystem_ == 0 || r[PD_Beta] == 0) {
        cx_ = r[PD_CentreX];
        cy_ = r[PD_CentreY];
    } else {
        // Oxyz results of an inclined plane are the dial's points seen from
        // above: the hour lines meet at the dial's centre C seen the same
        // way, not where the polar line reaches the horizontal plane.
        const Vec3 c = toHoriz(PlaneFrame::fromAngles(r[PD_Beta], r[PD_Alfa]), {r[PD_CentreX], r[PD_CentreY], 0});
        cx_ = c.x;
        cy_ = c.y;
    }
    const float L = limit_;
    if (std::fabs(cx_) > L && std::fabs(cx_) > std::fabs(cy_)) {
        const float f = L / std::fabs(cx_);
        cx_ *= f;
        cy_ *= f;
    } else if (std::fabs(cy_) > L) {
        const float f = L / std::fabs(cy_);
        cx_ *= f;
        cy_ *= f;
    }
}

PlaneDialDrawing::Meridian PlaneDialDrawing::meridian() const {
    const SundialRecord& r = ctx_.record;
    const float L = limit_, zg = r[PD_GPlaneX + 2];
    // Seen from above, the noon line of an inclined plane lies in the
    // meridian plane through G: it runs North-South from C, past G's foot.
    if (resultSystem_ == 1 && r[PD_Beta] != 0) return {{gx_ < cx_ ? -L : L, cy_}, true};
    const float sa = std::sin(r[PD_Alfa]), ca = std::cos(r[PD_Alfa]);
    const float sb = std::sin(r[PD_Beta]), cb = std::cos(r[PD_Beta]);
    float px, py;
    if (ca == 0) {
        px = cx_;
        py = L;
    } else if (cb == 0) {
        px = L;
        py = cy_;
    } else {
        px = sa * zg * sb / ca;
        py = sb * zg / cb;
    }
    if (py == 0) return {{L, cy_}, true};
    float t = (1 - L / py) * px;
    if (std::fabs(t) > L) t = sgn(t) * L;
    return {{t, L}, false};
}

std::optional<int> PlaneDialDrawing::hourNumeral(float label, bool plan) const {
    const float n = std::floor(label);
    const bool drawn = plan ? std::fabs(n - label + 0.05f) < 0.1f : std::fabs(n - label) < 0.1f;
    if (!drawn || !(std::fabs(n) < 1000)) return std::nullopt;
    return static_cast<int>(n);
}

template <class PointAt>
void PlaneDialDrawing::drawHourLines(PointAt pointAt, bool plan) {
    GraphicsScreen& gs = g();
    colour(C(HourLine));
    for (int h = 1; h <= hourCount_; ++h) {
        int i0 = 1;
        std::optional<WPoint> p0;
        for (; i0 <= dayCount_ && !(p0 = pointAt(i0, h)); ++i0) {
        }
        if (!p0) continue;
        gs.pset(p0->x, p0->y);
        const float T = ctx_.sun(i0, h, SunClockHour);
        if (markedHour(T)) {
            gs.circle(p0->x, p0->y, winW_ / 200);
            gs.pset(p0->x, p0->y);
        }
        auto line = drawPolyline(i0, dayCount_, [&](int i) { return pointAt(i, h); }, Gap::Lift);
        if (auto n = hourNumeral(T, plan); n && line) PlotRoman(*n, line->lastJoined.x, line->lastJoined.y);
    }
}

template <class PointAt>
void PlaneDialDrawing::drawSolsticeLines(PointAt pointAt) {
    colour(C(SolsticeLine));
    for (int slot = dayCount_ + 1; slot <= dayCount_ + 3; ++slot)
        drawPolyline(1, hourCount_, [&](int h) { return pointAt(slot, h); }, Gap::Stop, 0xAAAA);
}

void PlaneDialDrawing::DrawPlanView() {
    GraphicsScreen& gs = g();
    placeGnomon();
    clipCentre();
    if (shadowMode_) DrawShadowLabels();
    colour(11);
    const float c = std::fabs(win_.x2 - win_.x1) / 150;
    gs.line(0, -c, 0, c);
    gs.line(-c, 0, c, 0);
    DrawGnomonMarks();
    auto plan = [&](int slot, int hour) { return planPoint(slot, hour); };
    drawHourLines(plan, true);
    drawSolsticeLines(plan);
    if (shadowMode_) DrawPlanShadow();
}

void PlaneDialDrawing::DrawGnomonMarks() {
    GraphicsScreen& gs = g();
    colour(12);
    gs.circle(-gx_, gy_, winW_ / 300);
    gs.pset(-gx_, gy_);
    gs.line(-gx_, gy_, -cx_, cy_);
    const float d = std::fabs(win_.x2 - win_.x1) / 100;
    gs.line(-cx_, cy_ - d / 2, -cx_, cy_ - d / 2 + d);
    gs.line(-cx_ - d / 2, cy_, -cx_ - d / 2 + d, cy_);
    gs.pset(-cx_, cy_);
    const Meridian m = meridian();
    gs.line(-cx_, cy_, -m.end.x, m.end.y, -1, m.alongX ? 0x0101 : 0x9249);
}

void PlaneDialDrawing::DrawPlanShadow() {
    std::optional<WPoint> s = resultPoint(shadowDay_, shadowHour_);
    if (!s || !(std::fabs(s->x) < limit_ && std::fabs(s->y) < limit_)) return;
    colour(10);
    g().line(-cx_, cy_, -s->x, s->y);
    g().circle(-s->x, s->y, rho3());
}

WPoint PlaneDialDrawing::projected(float x, float y, float z) const {
    float u, v;
    ProjectView(view_, x, y, u, v);
    v = v + z * view_.cE;
    return {u, -v};
}

std::optional<WPoint> PlaneDialDrawing::projectedPoint(int slot, int hour) const {
    const Projected& q = projectedPoints_[static_cast<size_t>(slot * projectedHours_ + hour)];
    if (!q.valid || !(std::fabs(q.u) <= limit_ && std::fabs(q.v) <= limit_)) return std::nullopt;
    return WPoint{q.u, -q.v};
}

void PlaneDialDrawing::DrawPerspectiveFrame() {
    GraphicsScreen& gs = g();
    view_ = viewAngles(viewAzimuth_, viewElevation_);
    auto seg = [&](WPoint a, WPoint b, uint16_t pattern = 0xFFFF) { gs.line(a.x, a.y, b.x, b.y, -1, pattern); };

    colour(8);
    const float a = 0.8f * std::fabs(winW_ / 2), b = 0.8f * std::fabs(winH_ / 2);
    const WPoint k1 = projected(-a, -b), k2 = projected(a, -b), k3 = projected(a, b), k4 = projected(-a, b);
    seg(k1, k2);
    seg(k2, k3);
    seg(k3, k4);
    seg(k4, k1);

    const float d = std::fabs(winW_) / 50, e = 3 * d;
    const WPoint q1 = projected(-a + d, b - e), q2 = projected(-a + d, b - d), q3 = projected(-a + e, b - e);
    seg(q1, q2);
    seg(q1, q3);
    DotLetterY(pixelOf(gs.toPixelX(q2.x)), pixelOf(gs.toPixelY(q2.y)));
    DotLetterX(pixelOf(gs.toPixelX(q3.x)), pixelOf(gs.toPixelY(q3.y)));

    colour(11);
    const float c = std::fabs(win_.x2 - win_.x1) / 150;
    seg(projected(-c, 0), projected(c, 0));
    seg(projected(0, -c), projected(0, c));
}

void PlaneDialDrawing::DrawPerspective() {
    placeGnomon();
    DrawPerspectiveFrame();
    DrawPerspectiveGnomon();
    if (shadowMode_) DrawShadowLabels();
    // Hours without a shadow point are not projected at all.
    for (int i = 1; i <= dayCount_ + 3; ++i) {
        for (int h = 1; h <= hourCount_; ++h) {
            Projected& q = projectedPoints_[static_cast<size_t>(i * projectedHours_ + h)];
            std::optional<WPoint> r = resultPoint(i, h);
            q.valid = r.has_value();
            if (r) ProjectView(view_, r->x, r->y, q.u, q.v);
        }
    }
    auto proj = [&](int slot, int hour) { return projectedPoint(slot, hour); };
    drawHourLines(proj, false);
    drawSolsticeLines(proj);
    if (shadowMode_) DrawPerspectiveShadow();
}

void PlaneDialDrawing::DrawPerspectiveGnomon() {
    GraphicsScreen& gs = g();
    auto seg = [&](WPoint a, WPoint b, uint16_t pattern = 0xFFFF) { gs.line(a.x, a.y, b.x, b.y, -1, pattern); };
    const WPoint origin = projected(0, 0);
    gs.pset(origin.x, origin.y, 8);
    colour(12);
    const float d = std::fabs(win_.x2 - win_.x1) / 100;
    seg(projected(cx_ - d / 2, cy_), projected(cx_ + d / 2, cy_));
    seg(projected(cx_, cy_ - d / 2), projected(cx_, cy_ + d / 2));
    const WPoint pc = projected(cx_, cy_), pg = projected(gx_, gy_, gz_);
    gs.pset(pc.x, pc.y);
    seg(pc, pg);
    const Meridian m = meridian();
    seg(pc, projected(m.end.x, m.end.y), 0x8420);
    gs.pset(pg.x, pg.y);
    gs.circle(pg.x, pg.y, rho3());
}

void PlaneDialDrawing::DrawPerspectiveShadow() {
    const Projected& sp = projectedPoints_[static_cast<size_t>(shadowDay_ * projectedHours_ + shadowHour_)];
    if (!sp.valid || !(std::fabs(sp.u) < limit_ && std::fabs(sp.v) < limit_)) return;
    GraphicsScreen& gs = g();
    auto seg = [&](WPoint a, WPoint b) { gs.line(a.x, a.y, b.x, b.y, -1, 0xAAAA); };
    colour(10);
    const WPoint pc = projected(cx_, cy_);
    const WPoint s{sp.u, -sp.v};
    seg(pc, s);
    const float r3 = rho3();
    gs.circle(s.x, s.y, r3);
    // Rays from the gnomon to the shadow, at most 100; none when the window
    // is so small that 3 pixels have no length.
    const float dist = std::sqrt((cx_ - gx_) * (cx_ - gx_) + (cy_ - gy_) * (cy_ - gy_));
    int n = 0;
    if (r3 > 0 && std::isfinite(dist)) {
        const double q = static_cast<double>(dist) / r3;
        n = q >= 100 ? 100 : static_cast<int>(q);
    }
    if (n == 0) return;
    const float step = 1.0f / static_cast<float>(n);
    for (float t = 0; t <= 1 + 0.9f * step; t += step) {
        const WPoint gt = projected(cx_ + t * (gx_ - cx_), cy_ + t * (gy_ - cy_), t * gz_);
        seg(gt, WPoint{pc.x + t * (s.x - pc.x), pc.y + t * (s.y - pc.y)});
    }
}

}  // namespace sundial
