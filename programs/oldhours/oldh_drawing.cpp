// The drawing of OLDHOURS.
#include "oldh_drawing.h"

#include <cmath>

namespace sundial {
namespace {

// What the hour systems' drawings differ in.
struct KindDrawing {
    std::string_view hardCopyTitle;
    float markAbove, markBelow;  // the marked hour line's label lies strictly between
};
const KindDrawing& drawingOf(HourKind kind) {
    static const KindDrawing kinds[] = {
        {"SUNDIAL with ITALIAN HOURS", 17.9f, 18.1f},
        {"SUNDIAL with BABYLONIAN HOURS", 5.9f, 6.1f},
        {"SUNDIAL with TEMPORARY HOURS", 17.9f, 18.1f},
    };
    return kinds[static_cast<int>(kind)];
}

// The hatching of the perspective's shadow triangle: lines between its two
// sides from the gnomon's foot and top to the shadow point.
constexpr int kHatchLines = 20;

}  // namespace

HourKind drawingHourKind(const SundialRecord& record) {
    return hourKindFromCode(record[SR_Program36]).value_or(HourKind::Italian);
}

PlaneDrawingLayout oldHoursDrawingLayout(HourKind kind) {
    PlaneDrawingLayout layout;
    layout.screen.hardCopyTitle = drawingOf(kind).hardCopyTitle;
    // Hour 0 is written as 24 by the numeral rule; no other hour is moved.
    layout.screen.romanWrap = false;
    layout.timeZoneRow = false;
    layout.footRing = true;
    layout.footToCentrePattern = 0xAAAA;
    layout.linesFromFoot = true;
    return layout;
}

bool oldHoursMarkedHour(HourKind kind, float label) {
    const KindDrawing& k = drawingOf(kind);
    return label > k.markAbove && label < k.markBelow;
}

std::optional<int> oldHoursNumeral(float label, bool planView) {
    const float n = planView ? std::floor(label + 0.1f) : std::floor(label);
    if (!(std::fabs(n - label) < 0.1f) || !(std::fabs(n) < 1000)) return std::nullopt;
    const int hour = static_cast<int>(n);
    return hour == 0 ? 24 : hour;
}

OldHoursDrawing::OldHoursDrawing(const DrawingContext& ctx, bool polarAroundGnomonFoot)
    : OldHoursDrawing(ctx, polarAroundGnomonFoot, drawingHourKind(ctx.record)) {}

OldHoursDrawing::OldHoursDrawing(const DrawingContext& ctx, bool polarAroundGnomonFoot, HourKind kind)
    : PlaneDialDrawing(ctx, polarAroundGnomonFoot, oldHoursDrawingLayout(kind)), kind_(kind) {}

void OldHoursDrawing::DrawPerspectiveGnomon() {
    GraphicsScreen& gs = g();
    const WPoint foot = projected(gx_, gy_), top = projected(gx_, gy_, gz_);
    // In the colour of the origin cross just drawn.
    gs.pset(foot.x, foot.y);
    colour(pc::LightRed);
    const Meridian m = meridian();
    const WPoint start = projected(m.start.x, m.start.y), end = projected(m.end.x, m.end.y);
    gs.line(start.x, start.y, end.x, end.y, -1, 0x8420);
    gs.line(foot.x, foot.y, top.x, top.y, -1, 0xAAAA);
    gs.pset(top.x, top.y);
    gs.circle(top.x, top.y, rho3());
}

void OldHoursDrawing::DrawPerspectiveShadow() {
    const std::optional<WPoint> shadow = projectedShadow();
    if (!shadow) return;
    GraphicsScreen& gs = g();
    const WPoint s = *shadow, foot = projected(gx_, gy_), top = projected(gx_, gy_, gz_);
    colour(pc::LightGreen);
    gs.circle(s.x, s.y, rho3());
    gs.pset(top.x, top.y);
    gs.line(top.x, top.y, s.x, s.y, -1, 0xAAAA);
    gs.pset(foot.x, foot.y);
    gs.line(foot.x, foot.y, s.x, s.y, -1, 0xAAAA);
    const float n = kHatchLines;
    const WPoint d1{(s.x - foot.x) / n, (s.y - foot.y) / n}, d2{(s.x - top.x) / n, (s.y - top.y) / n};
    for (int j = 1; j <= kHatchLines; ++j) {
        const float t = static_cast<float>(j);
        gs.line(foot.x + t * d1.x, foot.y + t * d1.y, top.x + t * d2.x, top.y + t * d2.y);
    }
}

}  // namespace sundial
