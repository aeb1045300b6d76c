// The developed vertical cylinder.
#include "vcyl_drawing.h"

#include <cmath>

#include "format.h"

namespace sundial {
namespace {

// Only the fixed rod has a title for the visible part; the movable rod and the shepherd's sundial
// always get a complete-surface title, matching vcylMapping, which forces their view to Whole.
std::string_view hardCopyTitle(const VcylMapping& m) {
    switch (m.rod) {
        case VcylRod::Fixed:
            return m.view == SurfaceView::Visible
                       ? "CYLINDER SUNDIAL  -  FIXED  ROD  - Seen from the angle a-V from Meridian"
                       : "CYLINDER SUNDIAL  -  FIXED  ROD  - Complete Surface                ";
        case VcylRod::Movable: return "CYLINDER SUNDIAL  -  MOVABLE  ROD  - Complete Surface               ";
        case VcylRod::Shepherd: return "SHEPHERD'S SUNDIAL  -  Complete Surface                               ";
    }
    // Reached only for a rod value outside the three enumerators; the title is then empty.
    return {};
}

// Only the movable rod is marked as a hat; the view, the observer angle and the surface text come
// straight from the mapping.
SurfaceDrawing::Setup setupOf(const VcylMapping& m) {
    SurfaceDrawing::Setup s;
    s.hat = m.rod == VcylRod::Movable;
    s.view = m.view;
    s.observerRad = m.observer;
    s.hardCopySurface = m.surface == Surface::Inner ? " INNER SURFACE" : "OUTER SURFACE";
    return s;
}

// The obliquity of the ecliptic, radians (23.45 degrees).
constexpr float kObliquity = 0.40928f;

}  // namespace

// The record is mapped three times because the base class must be built from it before the members
// are. record_ keeps the observer as recorded, while radius_ and distance_ size the window.
VcylDrawing::VcylDrawing(const DrawingContext& ctx)
    : SurfaceDrawing(ctx, surfaceLayout(hardCopyTitle(vcylMapping(ctx.record)), ctx.record[VC_Radius] > 100),
                     setupOf(vcylMapping(ctx.record))),
      record_(vcylMapping(ctx.record)),
      radius_(ctx.record[VC_Radius]),
      distance_(ctx.record[VC_Distance]) {
    // The whole surface and the movable rods' drawings start wider.
    float w = 2.5f * radius_;
    // For example, R = 20 gives w = 50; for the whole surface or a non-fixed rod w becomes 85, so
    // the window runs x from -85 to 85 and y from -25.5 to 102.
    if (record_.rod != VcylRod::Fixed || record_.view == SurfaceView::Whole) w *= 1.7f;
    win_ = {-w, -0.3f * w, w, 1.2f * w};
}

// record_ is left untouched; turnedBy supplies the copy that plotting uses.
VcylMapping VcylDrawing::mapping() const { return turnedBy(record_); }

DrawingScreen::Header VcylDrawing::header() const {
    Header h;
    h.firstRow = lengthsRow("RCyl=", radius_, distance_);
    h.boxRows = {angleRow("a-G =", record_.gAngle), latitudeRow(), longitudeRow()};
    // The observer's angle appears in the header only for the visible part, the one view in which
    // it moves the points.
    if (view() == SurfaceView::Visible) h.boxRows.push_back(angleRow("a-V =", observer()));
    return h;
}

// Cells 1 and 2 of the slot and hour pass through the same mapping the listing uses, so the
// whole-surface drawing plots the listed coordinates.
std::optional<SurfacePoint> VcylDrawing::drawnPoint(int slot, int hour) const {
    return vcylDrawnPoint(mapping(), ctx_.shadow(slot, hour, 1), ctx_.shadow(slot, hour, 2));
}

// On the visible part every neighbouring pair is joined. On the whole surface a pair straddling
// the seam at plus or minus pi R is left unjoined, so hour lines do not streak across the drawing.
bool VcylDrawing::joins(const WPoint& a, const WPoint& b) const {
    return view() == SurfaceView::Visible || !acrossSeam(a.x, b.x, PiSingle * radius_);
}

float VcylDrawing::turnedObserver(float observerRad, float stepDeg) const {
    return vcylTurnObserver(observerRad, stepDeg);
}

void VcylDrawing::DrawSurface() {
    const float R = radius_, s = static_cast<float>(surfaceSign(record_.surface));
    const bool whole = view() == SurfaceView::Whole;
    const float height = std::fabs(win_.y2 - win_.y1);
    if (record_.rod == VcylRod::Fixed) DrawPlanInset(record_.gAngle);

    // The outline: the top edge at G's level, the sides half a turn (or, for
    // the visible part, R) from the Y axis.
    GraphicsScreen& gs = g();
    colour(C(GnomonLine));
    // On the whole surface the sides lie half the circumference out. For R = 20 that is H of about
    // 62.8, while the visible part shows only R = 20 either side of the centre.
    const float H = whole ? PiSingle * R : R, bottom = 0.9f * win_.y2;
    gs.line(-H, 0, H, 0, -1, 0xAAAA);
    gs.line(-H, 0, -H, bottom, -1, 0xAAAA);
    gs.line(H, 0, H, bottom, -1, 0xAAAA);
    if (record_.rod == VcylRod::Shepherd) DrawMonthMarks();

    // theta is G's plane measured from the observer's. On the whole surface x already counts from
    // G's line, so that line stays at x = 0; on the visible part it shows at s R sin theta.
    const float theta = WrapAngle(record_.gAngle - observer());
    float axisX = 0;
    if (!whole) {
        DrawGnomonSeen(theta);
        axisX = s * R * std::sin(theta);
    }
    colour(C(DrawConstruction));
    gs.circle(axisX, 0, markRadius());
    // The vertical construction line is drawn only when G's line is on the half that can be seen,
    // or on the whole surface.
    if (whole || std::fabs(theta) < surface::VisibleLimit) gs.line(axisX, -height / 50, axisX, bottom, -1, 0xAAAA);

    colour(C(GnomonLine));
    DrawScaleBar(R, ega() ? 0.06f : 0.05f, "R-Col", 2, kTextColumn);
    // The distance bar is omitted when d is zero or negative.
    if (distance_ > 0) DrawScaleBar(distance_, ega() ? 0.1f : 0.075f, "R-G  ", 3, kTextColumn);
}

// x = R (2 pi day / 365 - pi) spreads the month starts from -pi R to pi R. A month starting on day
// 0 sits at the left edge, one starting on day 182.5 at the centre. All the marks sit just above
// the top edge, because y grows downward.
void VcylDrawing::DrawMonthMarks() {
    const float y = -std::fabs(win_.y2 - win_.y1) / 50;
    for (int m = 1; m <= 12; ++m) {
        const float x =
            radius_ * (static_cast<float>(MonthStart[static_cast<size_t>(m)]) * 2 * PiSingle / 365 - PiSingle);
        g().pset(x, y, pc::White);
        PlotRoman(m, x, y, C(GnomonLine));
    }
}

void VcylDrawing::DrawGnomonSeen(float theta) {
    const float R = radius_, d = distance_, s = static_cast<float>(surfaceSign(record_.surface));
    const float gx = d * std::sin(theta);
    GraphicsScreen& gs = g();
    colour(C(DrawFrame));
    gs.line(s * R * std::sin(theta), 0, gx, 0);
    gs.circle(gx, 0, markRadius());
    const float v = observer();
    // The solstice rays are drawn only when G's angle is exactly 0 and the observer's angle lies
    // within 0.05 rad of the visible limit on either side.
    if (record_.gAngle != 0 || !(std::fabs(std::fabs(v) - surface::VisibleLimit) < 0.05f)) return;
    // G due South seen from East or West: the noon rays of the solstices.
    const float run = d - s * R, latitude = ctx_.record[SR_Latitude];
    for (float tilt : {kObliquity, -kObliquity}) {
        // run = d - s R is the horizontal distance from G to the surface. Each ray falls by run
        // times the tangent of the visible limit minus the latitude, plus or minus the obliquity,
        // and is drawn toward the side of the observer.
        const float depth = run * std::tan(surface::VisibleLimit - latitude + tilt);
        gs.line(gx, 0, gx + sgn(v) * run, depth, pc::Magenta);
    }
}

void VcylDrawing::DrawHatShadow() {
    const int day = shadowDay(), hour = shadowHour();
    // Only a day and an hour that lie inside the table, with the sun above the horizon, cast a
    // brim shadow.
    if (day < 1 || day > dayCount() || hour < 1 || hour > hourCount()) return;
    const double altitude = ctx_.sun(day, hour, SunAltitude);
    if (!(altitude > 0)) return;
    const Vec3d u = shadowRay(ctx_.sun(day, hour, SunAzimuth), altitude);
    const Surface surface = record_.surface;
    const int s = surfaceSign(surface);
    colour(pc::White);
    // The brim: the horizontal circle of radius d around the axis at G's level.
    std::optional<WPoint> previous;
    // 201 samples step psi from -pi to pi in pi/100, so the last point repeats the first and
    // closes the brim's outline.
    for (int k = 0; k <= 200; ++k) {
        const float psi = -PiSingle + static_cast<float>(k) * PiSingle / 100;
        const Vec3d brim{-distance_ * std::cos(psi), -distance_ * std::sin(psi), 0};
        const std::optional<Vec3d> p = cylinderShadowPoint(brim, u, radius_, surface);
        std::optional<SurfacePoint> pt;
        if (p) {
            // This is the same angle conversion as vcylFixedRodCell: for a sign of 1 it adds pi,
            // so the South line maps to 0; for -1 it adds nothing.
            const float around = WrapAngle(Atan2(static_cast<float>(p->y), static_cast<float>(p->x)) +
                                           static_cast<float>(s + 1) * PiSingle / 2);
            // The developed x is the signed arc s R times the angle, and y is -z because depths
            // are drawn downward.
            pt = finitePoint(static_cast<double>(s) * radius_ * around, -p->z);
        }
        // A brim point whose ray misses the surface, or lands beyond the
        // drawing or across the seam, breaks the curve.
        CurvePoint(pt, previous);
    }
}

}  // namespace sundial
