// The developed-surface drawing shared by the surface programs.
#include "surface_drawing.h"

#include <cmath>

#include "format.h"

namespace sundial {
namespace {

// The shared positions, with the shadow labels from row 6 in both modes.
constexpr std::array<ModePositions, 2> surfacePositions() {
    // Copies the shared positions and changes only the shadow label row, in both video modes.
    std::array<ModePositions, 2> p = kModePositions;
    for (ModePositions& m : p) m.shadowLabelRow = 6;
    return p;
}

// The plan inset, in pixels: its box, the centre and radius of the surface
// seen from above, the row of the "S"; by video mode (EGA, VGA).
struct Inset {
    int boxBottom, boxTop, boxRule;  // pixel rows
    int centreY;
    int southRow;
    float aspect;  // the drawing's aspect: 1 on 640 x 350, 1.3714286 on 640 x 480
};
// Index 0 is EGA and 1 is VGA, chosen by ega() in DrawInsetBox and DrawPlanInset. Rows are pixels
// from the top, so boxTop lies above boxRule, which lies above boxBottom.
constexpr Inset kInsets[2] = {{336, 270, 323, 297, 22, 1.0f}, {463, 372, 448, 408, 26, 1.3714286f}};
constexpr int kInsetRight = 120, kInsetCentreX = 59;
constexpr float kInsetRadius = 23;

}  // namespace

// Starts from a default DrawingLayout and sets only these fields; every other field keeps the
// layout's default.
DrawingLayout surfaceLayout(std::string_view hardCopyTitle, bool largeScale) {
    DrawingLayout l;
    l.hardCopyTitle = hardCopyTitle;
    l.legendLead = "KEYS : ";
    l.legend = kSurfaceLegend;
    l.positions = surfacePositions();
    l.shadowLabelColour = pc::White;
    l.limitFactor = 30000;
    l.axesSign = false;
    l.presetScales = largeScale ? std::array<float, 4>{500, 200, 50, 20} : std::array<float, 4>{50, 20, 5, 2};
    l.romanWrap = false;
    l.headerRuleRight = kHeaderBoxLeft;
    l.boxFromTop = true;
    return l;
}

SurfaceDrawing::SurfaceDrawing(const DrawingContext& ctx, const DrawingLayout& layout, const Setup& setup)
    : DrawingScreen(ctx, layout), setup_(setup), observer_(setup.observerRad) {}

// --- header, labels, frame -------------------------------------------------------

std::string SurfaceDrawing::lengthsRow(std::string_view label, float first, float second) const {
    // Either length reaching 100 switches both numbers to the five-digit whole-centimetre mask, so
    // 45.2 and 130 both print without a decimal.
    const bool wide = first >= 100 || second >= 100;
    return daysAndHours() +
           Using(std::string(label) + (wide ? "#####  R-G =##### cm" : "###.#  R-G =###.# cm"), {first, second});
}

std::string SurfaceDrawing::angleRow(std::string_view label, float angleRad) const {
    // The box shows degrees, so the radian angle is converted before formatting.
    return boxRow(std::string(label) + "####.#" PC_DEGREE "E", angleRad * DegPerRadSingle);
}

void SurfaceDrawing::ScaleLabel() {
    DrawingScreen::ScaleLabel();
    if (hardCopyPending() && !setup_.hardCopySurface.empty()) text(positions().labelRow, 63, setup_.hardCopySurface);
}

// The requested box rows are ignored and the base frame always gets 3. c is one pixel below four
// text rows and e is the bottom of row 5; the divider at c / 2 runs under row 2.
void SurfaceDrawing::DrawScreenFrame(int) {
    DrawingScreen::DrawScreenFrame(3);
    const int cell = positions().cellHeight;
    const int c = 4 * cell + 1, e = 5 * cell;
    GraphicsScreen& gs = g();
    const int frame = C(DrawFrame);
    gs.linePixels(kHeaderBoxLeft, c / 2, 639, c / 2, frame);  // under the row of G's angle
    if (view() == SurfaceView::Visible) {
        gs.linePixels(kHeaderBoxLeft, c, kHeaderBoxLeft, e, frame);  // around the observer's row
        gs.linePixels(kHeaderBoxLeft, e, 639, e, frame);
    }
}

// The observer keys are taken only in the visible view. There a press turns observer_ by 10
// degrees and returns true, so the base class does not pan as well. In the whole view the same
// arrows fall through to panning.
bool SurfaceDrawing::PanWindow(int code) {
    const ObserverKeys& k = setup_.observerKeys;
    if (view() == SurfaceView::Visible && (code == k.plus || code == k.minus)) {
        observer_ = turnedObserver(observer_, code == k.plus ? 10.0f : -10.0f);
        return true;
    }
    return DrawingScreen::PanWindow(code);
}

// --- the drawing ----------------------------------------------------------------------

std::optional<WPoint> SurfaceDrawing::cellPoint(int slot, int hour) const {
    // A cell the program cannot give and a point the drawing cannot plot are treated alike: no
    // point.
    const std::optional<SurfacePoint> pt = drawnPoint(slot, hour);
    if (!pt || !drawable(pt->x, pt->y)) return std::nullopt;
    return WPoint{pt->x, pt->y};
}

// The order sets what covers what: the surface first, then hour and solstice lines, and the shadow
// last, on top.
void SurfaceDrawing::DrawView() {
    DrawSurface();
    DrawHourLines();
    DrawSolsticeLines();
    if (shadowMode_) DrawShadow();
}

void SurfaceDrawing::DrawInsetBox(int right) {
    const Inset& in = kInsets[ega() ? 0 : 1];
    GraphicsScreen& gs = g();
    const int frame = C(DrawFrame);
    gs.linePixels(right, in.boxBottom, right, in.boxTop, frame);
    gs.linePixels(right, in.boxTop, 0, in.boxTop, frame);
    gs.linePixels(0, in.boxRule, right, in.boxRule, frame);
}

void SurfaceDrawing::DrawPlanInset(float gAngleRad) {
    const Inset& in = kInsets[ega() ? 0 : 1];
    GraphicsScreen& gs = g();
    DrawInsetBox(kInsetRight);
    const float cx = kInsetCentreX, cy = static_cast<float>(in.centreY);
    gs.circlePixels(cx, cy, kInsetRadius, pc::Green);
    // The meridian, South on the right; East is up.
    const float arm = 1.5f * kInsetRadius, f = 0.75f * in.aspect;
    gs.linePixels(cx - arm, cy, cx + arm, cy, pc::LightRed, 0xAAAA);
    colour(pc::Yellow);
    text(in.southRow, 14, "S");
    gs.linePixels(cx, cy, cx + arm * std::cos(gAngleRad), cy - arm * std::sin(gAngleRad) * f, pc::LightCyan);
    if (view() == SurfaceView::Visible) {
        // The observer sits on the inset's circle at angle observer_, with a tick outward to 1.5
        // times the radius.
        const float ox = kInsetRadius * std::cos(observer_), oy = -kInsetRadius * f * std::sin(observer_);
        gs.psetPixel(cx + ox, cy + oy, pc::Yellow);
        gs.linePixels(cx + ox, cy + oy, cx + 1.5f * ox, cy + 1.5f * oy, pc::Yellow);
    }
}

void SurfaceDrawing::DrawScaleBar(float length, float heightFraction, std::string_view label, int row, int col) {
    // World coordinates of the window, not pixels: the bar starts a tenth of the width in from x1.
    const float x0 = win_.x1 + 0.1f * (win_.x2 - win_.x1);
    const float y = win_.y1 + heightFraction * (win_.y2 - win_.y1);
    g().line(x0, y, x0 + length, y);
    text(row, col, label);
}

void SurfaceDrawing::CurvePoint(const std::optional<SurfacePoint>& pt, std::optional<WPoint>& previous) {
    // A missing or unplottable point clears previous, so the next point starts a new piece with a
    // single pset.
    if (!pt || !drawable(pt->x, pt->y)) {
        previous.reset();
        return;
    }
    const WPoint here{pt->x, pt->y};
    if (previous && joins(*previous, here))
        g().line(previous->x, previous->y, here.x, here.y);
    else
        g().pset(here.x, here.y);
    previous = here;
}

void SurfaceDrawing::DrawHourLines() {
    colour(C(HourLine));
    const auto joined = [this](const WPoint& a, const WPoint& b) { return joins(a, b); };
    // Each hour line runs over days 1..dayCount at that hour; drawPolyline gives none when no
    // point of it was drawable.
    for (int h = 1; h <= hourCount(); ++h) {
        const std::optional<Polyline> line = drawPolyline(
            1, dayCount(), [&](int d) { return cellPoint(d, h); }, Gap::Lift, 0xFFFF, joined);
        if (!line) continue;
        // The clock time of the line's first drawable day marks noon and names the line.
        const float t = ctx_.sun(line->firstIndex, h, SunClockHour);
        // A clock time within 0.1 hour of 12 marks noon with a circle at the line's first drawn
        // point.
        if (t > 11.9f && t < 12.1f) g().circle(line->first.x, line->first.y, markRadius());
        // Lines without a segment, and times that are not finite or are 100 or more in size, get
        // no numeral.
        if (line->segments == 0 || !(std::fabs(t) < 100)) continue;
        // A numeral is placed only when t lies within 0.1 of a whole hour. For example, t = 13.96
        // gives n = floor(14.01) = 14, drawn at the line's last point; t = 13.5 gives n = 13, off
        // by 0.5, so no numeral is drawn.
        const float n = std::floor(t + 0.05f);
        if (std::fabs(n - t) < 0.1f) PlotRoman(static_cast<int>(n), line->last.x, line->last.y);
    }
}

void SurfaceDrawing::DrawSolsticeLines() {
    colour(C(SolsticeLine));
    const auto joined = [this](const WPoint& a, const WPoint& b) { return joins(a, b); };
    // The three slots after the days hold the equinox and solstice lines, each drawn across the
    // hours with the dotted pattern 0xAAAA.
    for (int slot = dayCount() + 1; slot <= dayCount() + 3; ++slot)
        drawPolyline(
            1, hourCount(), [&](int h) { return cellPoint(slot, h); }, Gap::Lift, 0xAAAA, joined);
}

void SurfaceDrawing::DrawShadow() {
    DrawShadowLabels();
    // With a hat, its shadow replaces the mark, and "Hat's" goes one row above the shadow labels.
    if (setup_.hat) {
        text(positions().shadowLabelRow - 1, kTextColumn, "Hat's");
        DrawHatShadow();
        return;
    }
    // Otherwise a white circle marks the chosen day and hour; nothing is drawn when that cell has
    // no point.
    if (const std::optional<WPoint> pt = cellPoint(shadowDay_, shadowHour_))
        g().circle(pt->x, pt->y, rho3(), pc::White);
}

}  // namespace sundial
