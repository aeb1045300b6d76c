// The developed horizontal cylinder and rings.
#include "hcyl_drawing.h"

#include <cmath>

#include "format.h"

namespace sundial {
namespace {

// The title that surfaceLayout prints on a hard copy. It is chosen by the dial type and, for the
// cylinder only, by the view.
std::string_view hardCopyTitle(const HcylMapping& m) {
    switch (m.dial) {
        case HcylDialType::Cylinder:
            return m.view == SurfaceView::Visible
                       ? "HORIZONTAL CYLINDER  -  Seen from the angle a-V from Horiz. Plane  "
                       : "HORIZONTAL CYLINDER  -  Complete Surface                           ";
        case HcylDialType::FixedHole: return "VERTICAL RING SUNDIAL - FIXED HOLE    -  Surface                   ";
        case HcylDialType::MovableHole: return "VERTICAL RING SUNDIAL - MOVABLE HOLE    -  Surface                 ";
    }
    // Reached only with a dial value outside the three enumerators, which gives an empty title.
    return {};
}

// The screen's title, written by ScaleLabel at the label row. It is shorter than the hard-copy
// title.
std::string_view bottomTitle(const HcylMapping& m) {
    switch (m.dial) {
        case HcylDialType::Cylinder:
            return m.view == SurfaceView::Visible ? "HORIZONTAL CYLINDER  -  View"
                                                  : "HORIZONTAL CYLINDER  -  Complete Surface";
        case HcylDialType::FixedHole: return "VERTICAL RING SUNDIAL - FIXED HOLE";
        case HcylDialType::MovableHole: return "VERTICAL RING SUNDIAL - MOVABLE HOLE";
    }
    return {};
}

std::string_view surfaceText(const HcylMapping& m) {
    return m.surface == Surface::Inner ? "INNER SURFACE" : "OUTER SURFACE";
}

// Passes the record's view and observer angle to the surface drawing, which turns the observer
// with these keys.
SurfaceDrawing::Setup setupOf(const HcylMapping& m) {
    SurfaceDrawing::Setup s;
    s.view = m.view;
    s.observerRad = m.observer;
    // Up turns the observer by -10 degrees, Down by +10.
    s.observerKeys = {keycode::Down, keycode::Up};
    return s;
}

// The sketch, in pixels by video mode (EGA, VGA).
struct Sketch {
    // Pixel row of the centre of both sketches.
    int centreY;
    // Text row of the "South"/"Sun" label.
    int labelRow;
    // Factor applied to vertical pixel distances so that circles keep their shape in each mode.
    float aspect;
};
// Index 0 is used under EGA and index 1 under VGA, as DrawPlanSketch selects with ega().
constexpr Sketch kSketches[2] = {{297, 23, 1.0f}, {408, 28, 1.3714286f}};
constexpr int kSketchRight = 140;
constexpr float kSketchX = 42, kSectionX = 99.5f, kUnit = 23;

// A right angle enlarged by one part in ten million, single precision.
const float kQ = PiSingle * 1.0000001f / 2;

}  // namespace

// The record's mapping is built three times here: for the layout's title, for the setup, and for
// record_. The layout's second argument is true when R exceeds 100 cm. holes_ is a reference, so
// the caller's vector must outlive the drawing. The window is 4:3: with R = 20, w ≈ 83.3, giving x
// in ±83.3 and y in ±62.5; a ring or the whole cylinder multiplies w by 3.4, giving ≈ 283.3.
HcylDrawing::HcylDrawing(const DrawingContext& ctx, const std::vector<float>& holes)
    : SurfaceDrawing(ctx, surfaceLayout(hardCopyTitle(hcylMapping(ctx.record)), ctx.record[HC_Radius] > 100),
                     setupOf(hcylMapping(ctx.record))),
      record_(hcylMapping(ctx.record)),
      holes_(holes),
      radius_(ctx.record[HC_Radius]),
      distance_(ctx.record[HC_Distance]),
      angle_(ctx.record[HC_Angle]),
      rotation_(ctx.record[HC_Rotation]) {
    // The rings and the whole cylinder start wider.
    float w = radius_ * 5 / 1.2f;
    if (record_.dial != HcylDialType::Cylinder || record_.view == SurfaceView::Whole) w *= 3.4f;
    win_ = {-w, -0.75f * w, w, 0.75f * w};
}

// The record's mapping with the observer angle in force, as turnedBy returns it; drawnPoint uses
// this instead of record_.
HcylMapping HcylDrawing::mapping() const { return turnedBy(record_); }

// Angles are stored in radians and shown in degrees. The observer's row appears only in the
// visible view.
DrawingScreen::Header HcylDrawing::header() const {
    Header h;
    h.firstRow = lengthsRow("RCyl=", radius_, distance_);
    h.boxRows = {Using(std::string(53, ' ') + "aCyl=###.#  a-G =####.#" PC_DEGREE "E",
                       {rotation_ * DegPerRadSingle, angle_ * DegPerRadSingle}),
                 latitudeRow(), longitudeRow()};
    if (view() == SurfaceView::Visible) h.boxRows.push_back(angleRow("a-V =", observer()));
    return h;
}

// The !(<= 999) form also skips a NaN scale. On a hard copy, 58 blanks replace the title and the
// surface text moves to column 63.
void HcylDrawing::ScaleLabel() {
    if (!(scaleValue() <= 999)) return;
    DrawingScreen::ScaleLabel();
    const int row = positions().labelRow;
    if (hardCopyPending()) {
        text(row, 21, std::string(58, ' '));
        text(row, 63, surfaceText(record_));
        return;
    }
    text(row, 21, bottomTitle(record_));
    text(row, 65, surfaceText(record_));
}

// Shadow values 1 and 2 of the slot and hour go through the mapping. Negating Y makes upward on
// the surface plot downward in the window.
std::optional<SurfacePoint> HcylDrawing::drawnPoint(int slot, int hour) const {
    const std::optional<SurfacePoint> p =
        hcylDrawnPoint(mapping(), ctx_.shadow(slot, hour, 1), ctx_.shadow(slot, hour, 2));
    if (!p) return std::nullopt;
    return SurfacePoint{p->x, -p->y};  // Y upward on the surface, downward in the window
}

// Undoes drawnPoint's Y negation so the seam test works in surface coordinates.
bool HcylDrawing::joins(const WPoint& a, const WPoint& b) const { return hcylJoined(record_, -a.y, -b.y); }

// stepDeg goes through answerRadians, and the sum is wrapped back into the angle range.
float HcylDrawing::turnedObserver(float observerRad, float stepDeg) const {
    return WrapAngle(observerRad + answerRadians(stepDeg));
}

// H is the surface's half-height: πR for the whole development (half the circumference) and R for
// the observer's projection. For R = 20 that is ≈ 62.8 or 20. The order of the steps sets which
// marks lie over which.
void HcylDrawing::DrawSurface() {
    const float W = win_.x2 - win_.x1;
    const float H = view() == SurfaceView::Whole ? PiSingle * radius_ : radius_;
    DrawPlanSketch();

    // The outline of the developed surface.
    GraphicsScreen& gs = g();
    colour(C(GnomonLine));
    // The outline spans 90% of the window width, so with W = 166.7 it runs from -75 to 75. Its
    // sides are drawn with dash pattern 0xAAAA.
    const float xl = -0.45f * W, xr = 0.45f * W;
    gs.line(xl, -H, xr, -H, -1, 0xAAAA);
    gs.line(xr, -H, xr, H, -1, 0xAAAA);
    gs.line(xr, H, xl, H, -1, 0xAAAA);
    gs.line(xl, H, xl, -H, -1, 0xAAAA);
    if (record_.dial == HcylDialType::MovableHole) DrawHoles();
    if (record_.dial != HcylDialType::Cylinder) DrawMonthMarks();
    DrawGnomon();
    DrawConstructionLines(H, 0.45f * W);

    colour(C(GnomonLine));
    // The bar for the distance to G is drawn only when that distance is positive.
    DrawScaleBar(radius_, ega() ? 0.06f : 0.05f, "R-Cyl", 2, 3);
    if (distance_ > 0) DrawScaleBar(distance_, ega() ? 0.1f : 0.075f, "R-G  ", 3, 3);
}

void HcylDrawing::DrawPlanSketch() {
    const Sketch& sk = kSketches[ega() ? 0 : 1];
    GraphicsScreen& gs = g();
    DrawInsetBox(kSketchRight);

    // Seen from above, South on the right and East up: a horizontal point
    // (x North, y West) is at (-x, y) units from the centre.
    const float f = 0.75f * sk.aspect, cy = static_cast<float>(sk.centreY);
    // Each lambda takes both coordinates so the calls stay symmetric, but px uses only north and
    // py only west. Northward runs to the left, and westward runs down scaled by f.
    const auto px = [&](float north, float) { return kSketchX - north * kUnit; };
    const auto py = [&](float, float west) { return cy + west * kUnit * f; };
    // At rotation 0, w = (0, 1) points West, which puts the axis East-West, and u = (1, 0) points
    // North.
    const float cr = std::cos(rotation_), sr = std::sin(rotation_);
    const float ux = cr, uy = sr;   // across the axis, away from G at a = 0
    const float wx = -sr, wy = cr;  // along the axis
    // Rectangle corners in (along, across) units, 2 long and 1 wide. The % 4 closes the last edge
    // back to the first corner.
    const float corners[4][2] = {{1, 0.5f}, {1, -0.5f}, {-1, -0.5f}, {-1, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const float* a = corners[i];
        const float* b = corners[(i + 1) % 4];
        // Turns each corner from axis units into (north, west) units before the pixel mapping.
        const float ax = a[0] * wx + a[1] * ux, ay = a[0] * wy + a[1] * uy;
        const float bx = b[0] * wx + b[1] * ux, by = b[0] * wy + b[1] * uy;
        gs.linePixels(px(ax, ay), py(ax, ay), px(bx, by), py(bx, by), pc::Green);
    }
    // From the middle of G's long side to the centre.
    gs.linePixels(px(-0.5f * ux, -0.5f * uy), py(-0.5f * ux, -0.5f * uy), kSketchX, cy, pc::LightCyan);
    colour(pc::Yellow);
    // The cylinder's label marks South, and the rings' label marks the sun's side.
    text(sk.labelRow, 5, record_.dial == HcylDialType::Cylinder ? "South" : "Sun");

    // The cross-section: G's side on the right, upward angles up.
    const float half = kUnit / 2;
    gs.circlePixels(kSectionX, cy, half, pc::Green);
    gs.linePixels(kSectionX - kUnit, cy, kSectionX + kUnit, cy, pc::LightRed, 0xAAAA);
    const float ex = kSectionX + kUnit * std::cos(angle_), ey = cy - kUnit * std::sin(angle_) * f;
    gs.linePixels(kSectionX, cy, ex, ey, pc::LightCyan);
    gs.circlePixels(ex, ey, 2, record_.dial == HcylDialType::MovableHole ? pc::Yellow : pc::LightCyan);
    // The observer's direction is drawn only when the drawing shows the observer's view.
    if (view() == SurfaceView::Visible) {
        const float v = observer();
        gs.linePixels(kSectionX, cy, kSectionX + kUnit * std::cos(v), cy - kUnit * std::sin(v) * f, pc::Yellow);
    }
}

// Each hole sits on the outline's right edge at Y = -R times its angle, negated for the window.
// Slots whose point is not finite or not drawable are skipped, and at() checks each index. The
// month of the slot's day is labelled in Roman numerals, offset by 1% of the window height.
void HcylDrawing::DrawHoles() {
    const float height = std::fabs(win_.y2 - win_.y1), x = 0.45f * (win_.x2 - win_.x1);
    for (int slot = 1; slot <= dayCount(); ++slot) {
        const std::optional<SurfacePoint> p =
            finitePoint(x, -static_cast<double>(radius_) * holes_.at(static_cast<size_t>(slot)));
        if (!p || !drawable(p->x, p->y)) continue;
        g().circle(p->x, p->y, markRadius(), pc::LightCyan);
        const int month = DayToDate(ctx_.sun(slot, kDayRow, 1)).month;
        PlotRoman(month, p->x + height / 100, p->y + height / 100, pc::LightCyan);
    }
}

// Maps each month's start day onto the developed circumference from -πR to πR. A start day of 0
// gives -πR, and day 182.5 gives 0.
void HcylDrawing::DrawMonthMarks() {
    const float y = -std::fabs(win_.y2 - win_.y1) / 50;
    for (int m = 1; m <= 12; ++m) {
        const float x =
            radius_ * (2 * PiSingle * static_cast<float>(MonthStart[static_cast<size_t>(m)]) / 365 - PiSingle);
        g().pset(x, y, pc::White);
        PlotRoman(m, x, y, C(GnomonLine));
    }
}

// In the visible view, c = a - v places the rod's foot at s R sin c and its tip at d sin c. On the
// whole cylinder, G's foot lies at the arc s R a. The fixed hole is marked at πR - R a. The
// movable hole is left to DrawHoles.
void HcylDrawing::DrawGnomon() {
    const float R = radius_, s = static_cast<float>(surfaceSign(record_.surface));
    GraphicsScreen& gs = g();
    colour(C(DrawFrame));
    if (view() == SurfaceView::Visible) {
        const float c = angle_ - observer();
        const float foot = s * R * std::sin(c), tip = distance_ * std::sin(c);
        gs.line(0, -foot, 0, -tip);
        gs.circle(0, -tip, markRadius());
    } else if (record_.dial == HcylDialType::Cylinder) {
        gs.circle(0, -s * R * angle_, markRadius());
    } else if (record_.dial == HcylDialType::FixedHole) {
        gs.circle(0, -(PiSingle * R - R * angle_), markRadius());
    }
}

// The origin mark is at 0 on the whole surface and at s R sin(a - v) in the observer's view. The
// horizontal axis moves to -s R sin v in the same way.
void HcylDrawing::DrawConstructionLines(float H, float halfWidth) {
    const float R = radius_, s = static_cast<float>(surfaceSign(record_.surface));
    const bool whole = view() == SurfaceView::Whole;
    GraphicsScreen& gs = g();
    colour(C(DrawConstruction));
    const float originY = whole ? 0 : s * R * std::sin(angle_ - observer());
    gs.circle(0, -originY, markRadius());
    gs.line(0, -H, 0, H, -1, 0xAAAA);
    const float axisY = whole ? 0 : -s * R * std::sin(observer());
    gs.line(-halfWidth, -axisY, halfWidth, -axisY, -1, 0xAAAA);
    // Only the rings get the two lines at ±R q, about a quarter circumference from the axis, which
    // is ≈ ±31.4 for R = 20.
    if (record_.dial == HcylDialType::Cylinder) return;
    for (float y : {R * kQ, -R * kQ}) gs.line(-halfWidth, y, halfWidth, y, -1, 0xAAAA);
}

}  // namespace sundial
