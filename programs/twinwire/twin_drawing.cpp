// The bifilar dial drawing.
#include "twin_drawing.h"

#include <cmath>

#include "twinwire.h"

namespace sundial {
namespace {

constexpr uint16_t kDashed = 0xAAAA, kDotted = 0x0101;

}  // namespace

PlaneDrawingLayout bifilarDrawingLayout() {
    PlaneDrawingLayout l;
    l.screen.hardCopyTitle = "BIFILAR SUNDIAL";
    l.screen.legendLead = "KEYS : ";
    l.screen.limitFactor = kWireDialLimitFactor;
    l.screen.positions[static_cast<size_t>(VideoMode::Ega)].shadowLabelRow = 20;
    l.screen.positions[static_cast<size_t>(VideoMode::Vga)].shadowLabelRow = 25;
    l.perspectiveHourColour = pc::Yellow;
    // Beyond what the listing prints lie only the marks: the far points of
    // parallel shadows (1e6, 1e9) and the hours without a point (1e9).
    l.pointLimit = 100000;
    return l;
}

BifilarDrawing::BifilarDrawing(const DrawingContext& ctx, const std::array<Wire, 2>& wires)
    : PlaneDialDrawing(ctx, ctx.record[BD_PolarCentre] == 1, bifilarDrawingLayout()), wires_(wires) {
    const int c = ctx.record[BD_ResultSystem] == 1 ? BD_CentreX : BD_CentrePlaneX;
    xc_ = ctx.record[c];
    yc_ = ctx.record[c + 1];
    horizontal_ = ctx.record[BD_Beta] == 0;
}

std::optional<int> BifilarDrawing::hourNumeral(float label, bool) const {
    return PlaneDialDrawing::hourNumeral(label, false);
}

void BifilarDrawing::ScaleLabel() {
    PlaneDialDrawing::ScaleLabel();
    if (!horizontal_) return;
    colour(C(DrawLegend));
    text(12, kTextColumn, "North");
}

BifilarDrawing::CentreKind BifilarDrawing::centreKind() const {
    if (!std::isfinite(xc_) || !std::isfinite(yc_) || (xc_ == kNoPoint && yc_ == kNoPoint)) return CentreKind::None;
    if (!(std::fabs(xc_) < planeLayout_.pointLimit) || !(std::fabs(yc_) < planeLayout_.pointLimit))
        return CentreKind::Mark;
    if (std::fabs(xc_) > T() || std::fabs(yc_) > T()) return CentreKind::Beyond;
    return CentreKind::Point;
}

WPoint BifilarDrawing::centreLineEnd() const { return horizontal_ ? WPoint{2 * T(), yc_} : WPoint{xc_, 2 * T()}; }

void BifilarDrawing::DrawGnomonMarks() {
    GraphicsScreen& gs = g();
    const double L2 = 2.0 * T();

    // The centre: a circle with the meridian or the line of greatest slope,
    // or, when it lies beyond the limit, a dashed line toward it from the
    // end of the origin cross, ending at half the limit.
    colour(pc::LightRed);
    const CentreKind kind = centreKind();
    if (kind == CentreKind::Point) {
        gs.circle(-xc_, yc_, winW_ / 200);
        const WPoint e = centreLineEnd();
        gs.line(-xc_, yc_, -e.x, e.y, -1, kDashed);
    } else if (kind != CentreKind::None) {
        const double half = T() / 2.0, k = std::fabs(win_.x2 - win_.x1) / 150.0;
        const double x = xc_ != 0 ? sgn(xc_) * half : 0.0;
        const double y = xc_ != 0 ? std::fabs(static_cast<double>(yc_) / xc_) * sgn(yc_) * half : sgn(yc_) * half;
        gs.line(k, 0, -x, y, -1, kDashed);
    }

    // Each wire's plan on the dial plane, an endless dotted line.
    colour(C(GnomonLine));
    for (const Wire& w : wires_) {
        const double x1 = w.p1.x, y1 = w.p1.y, x2 = w.p2.x, y2 = w.p2.y;
        gs.pset(-x1, y1);
        if (x1 == x2) {
            if (y1 != y2) gs.line(-x1, -L2, -x1, L2, -1, kDotted);
            continue;  // a wire normal to the plane: its foot alone
        }
        const double m = (y2 - y1) / (x2 - x1);
        gs.line(-L2, y1 + m * (L2 - x1), L2, y1 + m * (-L2 - x1), -1, kDotted);
    }

    // A bar 100 units long down from the upper right of the window.
    const float x = 0.97f * win_.x2, y = (g().height() == 350 ? 0.65f : 0.7f) * win_.y1;
    gs.line(x, y, x, y + 100);
}

void BifilarDrawing::DrawPlanShadow() {
    const std::optional<WPoint> s = resultPoint(shadowDay_, shadowHour_);
    if (!s || !(std::fabs(s->x) < T() && std::fabs(s->y) < T())) return;
    g().circle(-s->x, s->y, rho3(), pc::LightGreen);
}

void BifilarDrawing::DrawPerspectiveGnomon() {
    GraphicsScreen& gs = g();
    const double L2 = 2.0 * T();
    // The normal at the origin, 2T high.
    const WPoint o = projected(0, 0), top = projected(0, 0, 2 * T());
    gs.line(o.x, o.y, top.x, top.y, pc::DarkGrey);

    const CentreKind kind = centreKind();
    if (kind == CentreKind::Point || kind == CentreKind::Beyond) {
        colour(pc::LightRed);
        const WPoint c = projected(xc_, yc_), e = centreLineEnd(), end = projected(e.x, e.y);
        gs.circle(c.x, c.y, winW_ / 200);
        gs.line(c.x, c.y, end.x, end.y, -1, kDashed);
    }

    // Each wire through its points raised to their heights.  The line runs
    // from the first point to u = 2T and to u = -2T, or, where it gets there
    // first, to v = 2T or -2T: it keeps its direction.
    for (const Wire& w : wires_) {
        const WPoint a = projected(w.p1.x, w.p1.y, w.p1.z), b = projected(w.p2.x, w.p2.y, w.p2.z);
        gs.circle(a.x, a.y, winW_ / 300, pc::LightMagenta);
        gs.circle(b.x, b.y, winW_ / 300, pc::LightMagenta);
        colour(C(GnomonLine));
        gs.pset(a.x, a.y);
        const double ua = a.x, va = -a.y, ub = b.x, vb = -b.y;
        if (ua == ub) {
            if (std::fabs(va - vb) > 0.001) {
                gs.line(ua, -va, ua, -L2, -1, kDashed);  // up
                gs.line(ua, -va, ua, L2);                // down
            }
            continue;
        }
        for (const double uEnd : {L2, -L2}) {
            double t = (uEnd - ua) / (ub - ua);
            double v = va + t * (vb - va);
            if (std::fabs(v) > L2 && std::fabs(va) < L2) {
                const double vEnd = v > 0 ? L2 : -L2;
                t = (vEnd - va) / (vb - va);
                v = vEnd;
            }
            gs.line(ua, -va, ua + t * (ub - ua), -v, -1, kDashed);
        }
    }
}

void BifilarDrawing::DrawPerspectiveShadow() {
    const Projected& sp = projectedPoints_[static_cast<size_t>(shadowDay_ * projectedHours_ + shadowHour_)];
    if (!sp.valid || !(std::fabs(sp.u) < T() && std::fabs(sp.v) < T())) return;
    g().circle(sp.u, -sp.v, rho3(), pc::LightGreen);
}

void DrawBifilarDial(TwinWire& prog) {
    BifilarDrawing drawing(drawingContext(prog, prog.dial.record, prog.dial.shadow, prog.dial.sun),
                           prog.dial.wires.inSystem(prog.dial.resultSystem()));
    drawing.run();
}

}  // namespace sundial
