// SOLOWIRE's drawing.
#include "solo_drawing.h"

#include <algorithm>
#include <cmath>

#include "format.h"
#include "numbers.h"
#include "solo_names.h"
#include "solowire.h"

namespace sundial {
namespace {

constexpr float kDegree = PiSingle / 180;

// The plane dial's screen with the scale label on row 3 (the row above the
// legend holds the points of the line) and the wire dials' plotting limit.
PlaneDrawingLayout monofilarLayout(std::string_view hardCopyTitle) {
    PlaneDrawingLayout l;
    l.screen.hardCopyTitle = hardCopyTitle;
    l.screen.limitFactor = kWireDialLimitFactor;
    for (ModePositions& m : l.screen.positions) m.labelRow = 3;
    return l;
}

std::optional<WPoint> finitePoint(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return WPoint{x, y};
}

}  // namespace

std::string monofilarHardCopyTitle(const DailyCurveRecord& curve) {
    std::string t = "MONOFILAR SUNDIAL - Daily Lines : " + trimmed(drawingCurveName(curve.type)) +
                    " - Distances " PC_ALMOST " " + trimmed(sizeLawName(curve.law));
    t.resize(78, ' ');
    return t;
}

MonofilarDrawing::MonofilarDrawing(const DrawingContext& ctx, const MonofilarDrawingData& data)
    : TitleHolder{monofilarHardCopyTitle(data.curve)},
      PlaneDialDrawing(ctx, false, monofilarLayout(title)),
      data_(data) {
    // Polar results about C are drawn where their rectangular twins are.
    if (polar_ && ctx_.record[MD_PolarCentre] != 0 && data_.line.crossesPlane) {
        polarCentreX_ = data_.line.xC;
        polarCentreY_ = data_.line.yC;
    }
}

// In place of the gnomon's bar: the points of the line and C, above the legend.
void MonofilarDrawing::DrawGnomonBar() {
    const MonofilarLine& l = data_.line;
    std::string s = Using("P1(##### ##### #####)   ", {l.p1.x, l.p1.y, l.p1.z}) +
                    Using("P2(##### ##### #####)   ", {l.p2.x, l.p2.y, l.p2.z});
    if (l.crossesPlane) s += Using("C (##### ##### #####)", {l.xC, l.yC, 0});
    colour(pc::Green);
    text(positions().legendRow - 1, kTextColumn, s);
}

void MonofilarDrawing::DrawGnomonMarks() {
    GraphicsScreen& gs = g();
    const MonofilarLine& l = data_.line;
    const float W = halfWidth();
    // The positive y' axis, past the bottom edge.
    colour(pc::LightRed);
    gs.line(0, 0, 0, 2 * W, -1, 0xAAAA);
    if (l.crossesPlane && !(l.xC != 0 && (std::fabs(l.xC) > limit_ || std::fabs(l.yC) > limit_))) {
        gs.circle(-l.xC, l.yC, winW_ / 200);
        gs.pset(-l.xC, l.yC);
    }
    // P1 and the line's plan, dotted; a line standing on the plane has none.
    colour(C(GnomonLine));
    gs.pset(-l.p1.x, l.p1.y);
    if (l.p1.x != l.p2.x) {
        const float m = (l.p2.y - l.p1.y) / (l.p2.x - l.p1.x);
        auto yAt = [&](float x) { return l.p1.y + m * (x - l.p1.x); };
        gs.line(2 * W, yAt(-2 * W), -2 * W, yAt(2 * W), -1, 0x0101);
    } else if (l.p1.y != l.p2.y) {
        gs.line(-l.p1.x, win_.y1, -l.p1.x, win_.y2, -1, 0x0101);
    }
    // A bar of 100 length units from pixel (12, 50) down.
    const double x = gs.toWorldX(12), y = gs.toWorldY(50);
    gs.line(x, y, x, y + 100);
}

void MonofilarDrawing::DrawPlanShadow() {
    const float x1 = data_.p1Shadow(shadowDay_, shadowHour_, 1), y1 = data_.p1Shadow(shadowDay_, shadowHour_, 2);
    const float x2 = data_.p2Shadow(shadowDay_, shadowHour_, 1), y2 = data_.p2Shadow(shadowDay_, shadowHour_, 2);
    colour(pc::LightGreen);
    if (drawable(x1, y1) && drawable(x2, y2)) g().line(-x1, y1, -x2, y2, -1, 0xAAAA);
    if (std::optional<WPoint> s = resultPoint(shadowDay_, shadowHour_); s && drawable(s->x, s->y))
        g().circle(-s->x, s->y, 12 * winW_ / 639);
}

void MonofilarDrawing::DrawPerspectiveGnomon() {
    GraphicsScreen& gs = g();
    const MonofilarLine& l = data_.line;
    colour(pc::LightMagenta);
    for (const Vec3& p : {l.p1, l.p2}) {
        const WPoint q = projected(p.x, p.y, p.z);
        gs.circle(q.x, q.y, winW_ / 300);
    }
    // The line: from C through P2 on to 2W across the plane, or, parallel to
    // the plane, through both points both ways.
    const Vec3 from = l.crossesPlane ? Vec3{l.xC, l.yC, 0} : l.p1;
    const Vec3 d{l.p2.x - from.x, l.p2.y - from.y, l.p2.z - from.z};
    const float across = std::hypot(d.x, d.y);
    const float t = across > 0 ? 2 * halfWidth() / across : 0;
    auto pointAt = [&](float s) {
        WPoint q = projected(from.x + s * d.x, from.y + s * d.y, from.z + s * d.z);
        q.y = std::clamp(q.y, -30000.0f, 30000.0f);
        return q;
    };
    const WPoint a = l.crossesPlane ? pointAt(0) : pointAt(-t);
    const WPoint b = l.crossesPlane ? pointAt(std::max(t, 1.0f)) : pointAt(1 + t);
    colour(C(GnomonLine));
    gs.line(a.x, a.y, b.x, b.y);
    // Verticals from points of the line down to the plane.
    colour(pc::DarkGrey);
    const Vec3 e{l.p2.x - l.p1.x, l.p2.y - l.p1.y, l.p2.z - l.p1.z};
    for (int k = 0; k <= 30; ++k) {
        const float s = 0.1f * static_cast<float>(k);
        const Vec3 q{l.p1.x + s * e.x, l.p1.y + s * e.y, l.p1.z + s * e.z};
        const WPoint top = projected(q.x, q.y, q.z), foot = projected(q.x, q.y, 0);
        gs.line(top.x, top.y, foot.x, foot.y, -1, 0xAAAA);
    }
}

void MonofilarDrawing::DrawPerspectiveShadow() {
    const float x1 = data_.p1Shadow(shadowDay_, shadowHour_, 1), y1 = data_.p1Shadow(shadowDay_, shadowHour_, 2);
    const float x2 = data_.p2Shadow(shadowDay_, shadowHour_, 1), y2 = data_.p2Shadow(shadowDay_, shadowHour_, 2);
    colour(pc::LightGreen);
    if (drawable(x1, y1) && drawable(x2, y2)) {
        const WPoint a = projected(x1, y1), b = projected(x2, y2);
        g().line(a.x, a.y, b.x, b.y, -1, 0xAAAA);
    }
    if (std::optional<WPoint> s = projectedPoint(shadowDay_, shadowHour_)) g().circle(s->x, s->y, 12 * winW_ / 639);
}

// The numeral of an hour whose clock time lies less than 0.1 hours after
// a whole hour, in both views.
std::optional<int> MonofilarDrawing::hourNumeral(float label, bool) const {
    const float n = std::floor(label);
    if (!(label - n < 0.1f) || !(std::fabs(n) < 1000)) return std::nullopt;
    return static_cast<int>(n);
}

// Sizes typed day by day have no equinox or solstice of their own.
bool MonofilarDrawing::solsticeLinesInPlan() const {
    return data_.curve.law != static_cast<int>(SizeLaw::ValuesFromInput);
}

void MonofilarDrawing::DrawDayLines() {
    colour(C(DayLine));
    for (int i = 1; i <= dayCount(); i += 3) drawCurve(data_.sizes(i));
}

template <class PointAt>
void MonofilarDrawing::chords(int count, PointAt pointAt) {
    // Points of the plane (x', y') are plotted at (-x', y').
    drawPolyline(
        0, count,
        [&](int k) -> std::optional<WPoint> {
            const std::optional<WPoint> p = pointAt(k);
            if (!p) return std::nullopt;
            return finitePoint(-p->x, p->y);
        },
        Gap::Lift);
}

void MonofilarDrawing::drawCurve(float s) {
    if (!std::isfinite(s)) return;
    GraphicsScreen& gs = g();
    const DailyCurveRecord& c = data_.curve;
    const float k = c.first;
    auto ellipse = [&](float cx, float cy, float ax, float ay) {
        chords(72, [&](int i) {
            return finitePoint(cx + ax * std::cos(5 * kDegree * i), cy + ay * std::sin(5 * kDegree * i));
        });
    };
    switch (static_cast<CurveType>(c.type)) {
        case CurveType::ParallelLines: {
            if (c.slopeNinety()) {
                gs.line(-s, win_.y1, -s, win_.y2);
                return;
            }
            const float m = std::tan(c.first);
            // Across the window: x' runs from -x1 (left edge) to -x2.
            const float yl = -win_.x1 * m + s, yr = -win_.x2 * m + s;
            if (std::isfinite(yl) && std::isfinite(yr)) gs.line(win_.x1, yl, win_.x2, yr);
            return;
        }
        case CurveType::ConcentricCircles:
            if (s > 0) gs.circle(0, 0, s);
            return;
        case CurveType::ConcentricEllipses: ellipse(0, 0, s, s / k); return;
        case CurveType::ConcentricRectangles: {
            const float hx = s / 2, hy = s / (2 * k);
            if (std::isfinite(hx) && std::isfinite(hy)) gs.box(-hx, -hy, hx, hy);
            return;
        }
        case CurveType::ShiftedCircles:
            if (c.second > 0) gs.circle(-s * std::cos(c.first), s * std::sin(c.first), c.second);
            return;
        case CurveType::ShiftedEllipses:
            ellipse(s * std::cos(c.first), s * std::sin(c.first), c.third, c.third / c.second);
            return;
        case CurveType::ConcentricRhombi: {
            const float h = s / 2;
            const WPoint corners[5] = {{0, h}, {h, 0}, {0, -h}, {-h, 0}, {0, h}};
            chords(4, [&](int i) { return std::optional<WPoint>(corners[i]); });
            return;
        }
        case CurveType::Hyperbolas: {
            // Both branches in polar form, from just past the asymptotes.
            const float A = s, B = s / k;
            const float start = 1.05f * std::atan(B / A), end = PiSingle - start;
            if (!(start < end)) return;
            const int steps = static_cast<int>((end - start) / (2 * kDegree));
            auto radius = [&](float phi) {
                const float sn = std::sin(phi), cs = std::cos(phi);
                return A * B / std::sqrt(A * A * sn * sn - B * B * cs * cs);
            };
            for (float sign : {1.0f, -1.0f})
                chords(steps, [&](int i) {
                    const float phi = start + 2 * kDegree * i, r = radius(phi);
                    return finitePoint(r * std::cos(phi), sign * r * std::sin(phi));
                });
            return;
        }
    }
}

void DrawMonofilarDial(SoloWire& prog) {
    const MonofilarDialCopy& d = prog.dial;
    const MonofilarDrawingData data{d.p1Shadow, d.p2Shadow, d.sizes, d.answers.curve, d.line};
    MonofilarDrawing drawing(drawingContext(prog, d.record, d.shadow, d.sun), data);
    drawing.run();
}

}  // namespace sundial
