// The plane dial drawing: plan view and perspective.
#include "plane_drawing.h"

#include <cmath>

#include "format.h"
#include "keyfield.h"
#include "plane_dial.h"

namespace sundial {

namespace {
// Values below 0.0001 in magnitude become exactly 0, so that, for example, a cosine of 90 degrees
// computed as a tiny nonzero number counts as 0 in the projection.
float snapped(float v) { return std::fabs(v) < 0.0001f ? 0.0f : v; }
// Rounds to the nearest pixel; a non-finite value or one of 1e6 or more gives -100000 in place of
// a pixel.
int pixelOf(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(std::floor(v + 0.5)) : -100000;
}
}  // namespace

ViewAngles viewAngles(float azimuthRad, float elevationRad) {
    return {snapped(std::sin(azimuthRad)), snapped(std::cos(azimuthRad)), snapped(std::sin(elevationRad)),
            snapped(std::cos(elevationRad))};
}

void ProjectView(const ViewAngles& view, float xLen, float yLen, float& uLen, float& vLen) {
    // Example with the default view (azimuth -30, elevation 20 degrees: sA = -0.5, cA = 0.866, sE
    // = 0.342): the point (1, 0) gives uLen = -0.866 and vLen = 0.171.
    uLen = -xLen * view.cA + yLen * view.sA;
    vLen = -(xLen * view.sA + yLen * view.cA) * view.sE;
    if (std::fabs(uLen) < 0.001f) uLen = 0;
    if (std::fabs(vLen) < 0.001f) vLen = 0;
}

PlaneDialDrawing::PlaneDialDrawing(const DrawingContext& ctx, bool polarAroundGnomonFoot,
                                   const PlaneDrawingLayout& layout)
    : DrawingScreen(ctx, layout.screen), planeLayout_(layout) {
    const SundialRecord& r = ctx_.record;
    resultSystem_ = r[PD_System] == 1 ? ResultSystem::Oxyz : ResultSystem::Plane;
    polar_ = r[PD_Form] == 1;
    // Polar results around G's foot are drawn where the rectangular ones are.
    if (polar_ && polarAroundGnomonFoot) {
        const int g = resultSystem_ == ResultSystem::Oxyz ? PD_GX : PD_GPlaneX;
        polarCentreX_ = r[g];
        polarCentreY_ = r[g + 1];
    }
    projectedHours_ = ctx_.shadow.rows();
    // One cache entry per slot and hour, indexed slot x rows + hour; each starts invalid until
    // DrawPerspective fills it.
    projectedPoints_.assign(static_cast<size_t>(ctx_.shadow.slots() * projectedHours_), Projected{});
}

DrawingScreen::Header PlaneDialDrawing::header() const {
    const SundialRecord& r = ctx_.record;
    Header h;
    // The record holds BETA and ALFA in radians; the header shows them in degrees.
    h.firstRow = daysAndHours() + Using(std::string("Incl=###.#") + kDegreeSign + " Azmt=####.#" + kDegreeSign + ' ',
                                        {r[PD_Beta] * DegPerRadSingle, r[PD_Alfa] * DegPerRadSingle});
    h.boxRows = {latitudeRow(), longitudeRow()};
    if (planeLayout_.timeZoneRow) h.boxRows.push_back(timeZoneRow());
    return h;
}

void PlaneDialDrawing::ScaleLabel() {
    if (!perspective_) return DrawingScreen::ScaleLabel();
    // No label when the scale is above 999 or not a number; 0.1 is added before flooring so that
    // an angle computed as 19.99999 prints as 20.
    if (!(scaleValue() <= 999)) return;
    text(positions().labelRow, kTextColumn,
         Using("Persp. #### ###", {std::floor(viewAzimuth_ * DegPerRadSingle + 0.1f),
                                   std::floor(viewElevation_ * DegPerRadSingle + 0.1f)}));
}

void PlaneDialDrawing::DrawView() {
    DrawGnomonBar();
    if (perspective_)
        DrawPerspective();
    else
        DrawPlanView();
}

void PlaneDialDrawing::DrawGnomonBar() {
    // The bar starts 1/100 of the window's width and 1/20 of its height in from its first corner
    // and is z'G long in the dial's unit.
    const float x = win_.x1 + winW_ / 100, y = win_.y1 + winH_ / 20;
    g().line(x, y, x + ctx_.record[PD_GPlaneX + 2], y);
}

KeyAction PlaneDialDrawing::dispatchKey(int code) {
    // P for polar results falls through to the shared keys like any other key.
    if ((code == 'p' || code == 'P') && perspectiveOffered()) {
        perspective_ = !perspective_;
        return KeyAction::Redraw;
    }
    return DrawingScreen::dispatchKey(code);
}

// In the perspective the arrows turn the view: Up and Down the elevation by
// 10 degrees within 0..90, Left and Right the azimuth by 15 degrees.
bool PlaneDialDrawing::PanWindow(int code) {
    if (!perspective_) return DrawingScreen::PanWindow(code);
    const float d = (code == keycode::Up || code == keycode::Left) ? 1.0f : -1.0f;
    if (code == keycode::Up || code == keycode::Down) {
        viewElevation_ += d * 10 / DegPerRadSingle;
        // The 0.1-degree margin stops rounding from refusing the step to 90; the elevation is held
        // within 0..90.
        if (viewElevation_ * DegPerRadSingle > 90.1f) viewElevation_ = 90 / DegPerRadSingle;
        if (viewElevation_ < 0) viewElevation_ = 0;
    } else {
        viewAzimuth_ += d * 15 / DegPerRadSingle;
        // The azimuth wraps by one turn only once past 360.1 degrees: from -30, the 27th Left step
        // reaches 375 and becomes 15.
        if (std::fabs(viewAzimuth_ * DegPerRadSingle) > 360.1f)
            viewAzimuth_ -= (viewAzimuth_ > 0 ? 360 : -360) / DegPerRadSingle;
    }
    return true;
}

std::optional<WPoint> PlaneDialDrawing::resultPoint(int slot, int hour) const {
    const float c1 = ctx_.shadow(slot, hour, 1), c2 = ctx_.shadow(slot, hour, 2);
    // 1e9 marks an hour without a shadow point; nothing of that size is a point.
    if (!(std::fabs(c1) < kNoPoint) || !(std::fabs(c2) < kNoPoint)) return std::nullopt;
    // Polar cells hold a radius and an angle in radians; the polar centre is added after turning
    // them back.
    const WPoint r =
        polar_ ? WPoint{c1 * std::cos(c2) + polarCentreX_, c1 * std::sin(c2) + polarCentreY_} : WPoint{c1, c2};
    if (!(std::fabs(r.x) < planeLayout_.pointLimit) || !(std::fabs(r.y) < planeLayout_.pointLimit)) return std::nullopt;
    return r;
}

// +x of the result system runs to the left of the screen.
std::optional<WPoint> PlaneDialDrawing::cellPoint(int slot, int hour) const {
    std::optional<WPoint> r = resultPoint(slot, hour);
    // Points the shared screen cannot draw are dropped as well, before x is negated for plotting.
    if (!r || !drawable(r->x, r->y)) return std::nullopt;
    return WPoint{-r->x, r->y};
}

void PlaneDialDrawing::placeGnomon() {
    const SundialRecord& r = ctx_.record;
    const int g = resultSystem_ == ResultSystem::Oxyz ? PD_GX : PD_GPlaneX;
    gx_ = r[g];
    gy_ = r[g + 1];
    gz_ = r[g + 2];
}

void PlaneDialDrawing::clipCentre() {
    const SundialRecord& r = ctx_.record;
    // In the plane's own system, or for a horizontal plane, C is taken as the record stores it.
    if (resultSystem_ == ResultSystem::Plane || r[PD_Beta] == 0) {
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
    // C is scaled toward the origin by its larger coordinate, keeping its direction: with limit
    // 100, C = (250, 50) gives f = 0.4 and C = (100, 20).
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
    const WPoint start = planeLayout_.linesFromFoot ? WPoint{gx_, gy_} : WPoint{cx_, cy_};
    // Seen from above, the noon line of an inclined plane lies in the
    // meridian plane through G: it runs North-South from C, past G's foot.
    if (resultSystem_ == ResultSystem::Oxyz && r[PD_Beta] != 0) return {start, {gx_ < cx_ ? -L : L, cy_}, true};
    // From G's foot on the plane itself: the noon line passes the foot only
    // where the plane does not decline; it starts where it comes nearest.
    if (planeLayout_.linesFromFoot && resultSystem_ == ResultSystem::Plane) {
        if (const auto noon = noonLineInPlane(PlaneFrame::fromAngles(r[PD_Beta], r[PD_Alfa]), {gx_, gy_, gz_})) {
            const WPoint from{noon->x, noon->y};
            if (noon->dy == 0) return {from, {L, from.y}, true};
            // The line is carried to y = L: from (10, 0) with dx = 1, dy = 2 and L = 100, t = 10 +
            // 100 / 2 = 60, so the end is (60, 100).
            float t = from.x + noon->dx * (L - from.y) / noon->dy;
            if (std::fabs(t) > L) t = sgn(t) * L;
            return {from, {t, L}, false};
        }
    }
    const float sa = std::sin(r[PD_Alfa]), ca = std::cos(r[PD_Alfa]);
    const float sb = std::sin(r[PD_Beta]), cb = std::cos(r[PD_Beta]);
    float px, py;
    // A plane with cos ALFA = 0 ends the line at (cx, L), a vertical plane at (L, cy); otherwise
    // px and py come from ALFA, BETA and z'G.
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
    if (py == 0) return {start, {L, cy_}, true};
    // Where the line reaches y = L, clamped to ±L: px = 20, py = 50 and L = 100 give t = (1 - 2) x
    // 20 = -20, so the end is (-20, 100).
    float t = (1 - L / py) * px;
    if (std::fabs(t) > L) t = sgn(t) * L;
    return {start, {t, L}, false};
}

std::optional<int> PlaneDialDrawing::hourNumeral(float label, bool plan) const {
    const float n = std::floor(label);
    // Plan view: 9.12 gives |9 - 9.12 + 0.05| = 0.07 and is written, 9.16 gives 0.11 and is not;
    // 11.99 floors to 11 and is written in neither view.
    const bool drawn = plan ? std::fabs(n - label + 0.05f) < 0.1f : std::fabs(n - label) < 0.1f;
    if (!drawn || !(std::fabs(n) < 1000)) return std::nullopt;
    return static_cast<int>(n);
}

void PlaneDialDrawing::drawHourLines(const CellPoints& pointAt, bool plan, int lineColour) {
    GraphicsScreen& gs = g();
    for (int h = 1; h <= hourCount(); ++h) {
        // Each line in its colour: a numeral leaves the palette's HourLine set.
        colour(lineColour);
        int i0 = 1;
        std::optional<WPoint> p0;
        // Finds the first day of the hour with a point; an hour with none is skipped entirely.
        for (; i0 <= dayCount() && !(p0 = pointAt(i0, h)); ++i0) {
        }
        if (!p0) continue;
        gs.pset(p0->x, p0->y);
        const float T = ctx_.sun(i0, h, SunClockHour);
        // The marked hour (noon by default) gets a ring of window width / 200 at its first point.
        if (markedHour(T)) {
            gs.circle(p0->x, p0->y, winW_ / 200);
            gs.pset(p0->x, p0->y);
        }
        auto line = drawPolyline(
            i0, dayCount(), [&](int i) { return pointAt(i, h); }, Gap::Lift);
        // The numeral goes at the last point the polyline joined, and only if one was drawn.
        if (auto n = hourNumeral(T, plan); n && line) PlotRoman(*n, line->lastJoined.x, line->lastJoined.y);
    }
}

void PlaneDialDrawing::drawSolsticeLines(const CellPoints& pointAt) {
    colour(C(SolsticeLine));
    // The three slots after the days hold the equinox and solstice lines, each drawn along the
    // hours with Gap::Stop and pattern 0xAAAA.
    for (int slot = dayCount() + 1; slot <= dayCount() + 3; ++slot)
        drawPolyline(
            1, hourCount(), [&](int h) { return pointAt(slot, h); }, Gap::Stop, 0xAAAA);
}

void PlaneDialDrawing::DrawPlanView() {
    GraphicsScreen& gs = g();
    // G and the clipped C must be placed before the marks, the meridian and the shadow line read
    // them.
    placeGnomon();
    clipCentre();
    if (shadowMode_) DrawShadowLabels();
    colour(pc::LightCyan);
    const float c = std::fabs(win_.x2 - win_.x1) / 150;
    gs.line(0, -c, 0, c);
    gs.line(-c, 0, c, 0);
    DrawGnomonMarks();
    auto plan = [&](int slot, int hour) { return cellPoint(slot, hour); };
    drawHourLines(plan, true, C(HourLine));
    if (solsticeLinesInPlan()) drawSolsticeLines(plan);
    if (shadowMode_) DrawPlanShadow();
}

void PlaneDialDrawing::DrawGnomonMarks() {
    GraphicsScreen& gs = g();
    colour(pc::LightRed);
    // The optional larger ring goes first, then the small ring of width / 300 that every plan view
    // draws.
    if (planeLayout_.footRing) {
        gs.circle(-gx_, gy_, winW_ / 200);
        gs.pset(-gx_, gy_);
    }
    gs.circle(-gx_, gy_, winW_ / 300);
    gs.pset(-gx_, gy_);
    gs.line(-gx_, gy_, -cx_, cy_, -1, planeLayout_.footToCentrePattern);
    const float d = std::fabs(win_.x2 - win_.x1) / 100;
    gs.line(-cx_, cy_ - d / 2, -cx_, cy_ - d / 2 + d);
    gs.line(-cx_ - d / 2, cy_, -cx_ - d / 2 + d, cy_);
    gs.pset(-cx_, cy_);
    if (planeLayout_.linesFromFoot) gs.pset(-gx_, gy_);
    const Meridian m = meridian();
    gs.line(-m.start.x, m.start.y, -m.end.x, m.end.y, -1, m.alongX ? 0x0101 : 0x9249);
}

WPoint PlaneDialDrawing::shadowLineStart() const {
    return planeLayout_.linesFromFoot ? WPoint{-gx_, gy_} : WPoint{-cx_, cy_};
}

void PlaneDialDrawing::DrawPlanShadow() {
    std::optional<WPoint> s = resultPoint(shadowDay_, shadowHour_);
    // The shadow is drawn only when both coordinates lie strictly within the plotting limit.
    if (!s || !(std::fabs(s->x) < limit_ && std::fabs(s->y) < limit_)) return;
    colour(pc::LightGreen);
    const WPoint from = shadowLineStart();
    g().line(from.x, from.y, -s->x, s->y);
    g().circle(-s->x, s->y, rho3());
}

WPoint PlaneDialDrawing::projected(float xLen, float yLen, float zLen) const {
    float u, v;
    ProjectView(view_, xLen, yLen, u, v);
    // The height adds z x cE to v; v is negated for plotting, as in projectedPoint.
    v = v + zLen * view_.cE;
    return {u, -v};
}

std::optional<WPoint> PlaneDialDrawing::projectedPoint(int slot, int hour) const {
    const Projected& q = projectedPoints_[static_cast<size_t>(slot * projectedHours_ + hour)];
    // Reads the cache DrawPerspective fills, so it is only meaningful after that fill; here the
    // limit is inclusive, in projectedShadow strict.
    if (!q.valid || !(std::fabs(q.u) <= limit_ && std::fabs(q.v) <= limit_)) return std::nullopt;
    return WPoint{q.u, -q.v};
}

void PlaneDialDrawing::DrawPerspectiveFrame() {
    GraphicsScreen& gs = g();
    // view_ is rebuilt from the current angles here, so this must run before any projected() call
    // of the redraw.
    view_ = viewAngles(viewAzimuth_, viewElevation_);
    auto seg = [&](WPoint a, WPoint b, uint16_t pattern = 0xFFFF) { gs.line(a.x, a.y, b.x, b.y, -1, pattern); };

    colour(pc::DarkGrey);
    // The plane's outline is 0.8 of the window's half width and half height, in the dial's unit.
    const float a = 0.8f * std::fabs(winW_ / 2), b = 0.8f * std::fabs(winH_ / 2);
    const WPoint k1 = projected(-a, -b), k2 = projected(a, -b), k3 = projected(a, b), k4 = projected(-a, b);
    seg(k1, k2);
    seg(k2, k3);
    seg(k3, k4);
    seg(k4, k1);

    // The axis marks sit near the (-a, b) corner: q1 to q2 runs along y, q1 to q3 along x, each
    // letter at its end's pixel.
    const float d = std::fabs(winW_) / 50, e = 3 * d;
    const WPoint q1 = projected(-a + d, b - e), q2 = projected(-a + d, b - d), q3 = projected(-a + e, b - e);
    seg(q1, q2);
    seg(q1, q3);
    DotLetterY(pixelOf(gs.toPixelX(q2.x)), pixelOf(gs.toPixelY(q2.y)));
    DotLetterX(pixelOf(gs.toPixelX(q3.x)), pixelOf(gs.toPixelY(q3.y)));

    colour(pc::LightCyan);
    const float c = std::fabs(win_.x2 - win_.x1) / 150;
    seg(projected(-c, 0), projected(c, 0));
    seg(projected(0, -c), projected(0, c));
}

void PlaneDialDrawing::DrawPerspective() {
    // The perspective calls no clipCentre, so cx_ and cy_ are those of the last plan view (0, 0
    // before any).
    placeGnomon();
    DrawPerspectiveFrame();
    DrawPerspectiveGnomon();
    if (shadowMode_) DrawShadowLabels();
    // Hours without a shadow point are not projected at all.
    for (int i = 1; i <= dayCount() + 3; ++i) {
        for (int h = 1; h <= hourCount(); ++h) {
            Projected& q = projectedPoints_[static_cast<size_t>(i * projectedHours_ + h)];
            std::optional<WPoint> r = resultPoint(i, h);
            q.valid = r.has_value();
            if (r) ProjectView(view_, r->x, r->y, q.u, q.v);
        }
    }
    auto proj = [&](int slot, int hour) { return projectedPoint(slot, hour); };
    drawHourLines(proj, false,
                  planeLayout_.perspectiveHourColour >= 0 ? planeLayout_.perspectiveHourColour : C(HourLine));
    drawSolsticeLines(proj);
    if (shadowMode_) DrawPerspectiveShadow();
}

void PlaneDialDrawing::DrawPerspectiveGnomon() {
    GraphicsScreen& gs = g();
    auto seg = [&](WPoint a, WPoint b, uint16_t pattern = 0xFFFF) { gs.line(a.x, a.y, b.x, b.y, -1, pattern); };
    const WPoint origin = projected(0, 0);
    gs.pset(origin.x, origin.y, pc::DarkGrey);
    colour(pc::LightRed);
    const float d = std::fabs(win_.x2 - win_.x1) / 100;
    seg(projected(cx_ - d / 2, cy_), projected(cx_ + d / 2, cy_));
    seg(projected(cx_, cy_ - d / 2), projected(cx_, cy_ + d / 2));
    // The gnomon runs from C to G at its height gz_; the meridian is drawn from C to its end with
    // pattern 0x8420.
    const WPoint centre = projected(cx_, cy_), pg = projected(gx_, gy_, gz_);
    gs.pset(centre.x, centre.y);
    seg(centre, pg);
    const Meridian m = meridian();
    seg(centre, projected(m.end.x, m.end.y), 0x8420);
    gs.pset(pg.x, pg.y);
    gs.circle(pg.x, pg.y, rho3());
}

std::optional<WPoint> PlaneDialDrawing::projectedShadow() const {
    const Projected& sp = projectedPoints_[static_cast<size_t>(shadowDay_ * projectedHours_ + shadowHour_)];
    if (!sp.valid || !(std::fabs(sp.u) < limit_ && std::fabs(sp.v) < limit_)) return std::nullopt;
    return WPoint{sp.u, -sp.v};
}

void PlaneDialDrawing::DrawPerspectiveShadow() {
    const std::optional<WPoint> shadow = projectedShadow();
    if (!shadow) return;
    GraphicsScreen& gs = g();
    auto seg = [&](WPoint a, WPoint b) { gs.line(a.x, a.y, b.x, b.y, -1, 0xAAAA); };
    colour(pc::LightGreen);
    const WPoint centre = projected(cx_, cy_);
    const WPoint s = *shadow;
    seg(centre, s);
    const float r3 = rho3();
    gs.circle(s.x, s.y, r3);
    // Rays from the gnomon to the shadow, at most 100; none when the window
    // is so small that 3 pixels have no length.
    const float dist = std::sqrt((cx_ - gx_) * (cx_ - gx_) + (cy_ - gy_) * (cy_ - gy_));
    int n = 0;
    if (r3 > 0 && std::isfinite(dist)) {
        const double q = static_cast<double>(dist) / r3;
        // One ray per rho3 of the distance from C to G's foot, at most 100: a distance of 12 with
        // rho3 = 3 gives n = 4.
        n = q >= 100 ? 100 : static_cast<int>(q);
    }
    if (n == 0) return;
    const float step = 1.0f / static_cast<float>(n);
    // t runs 0, 0.25, ... 1 for n = 4, five rays; the bound of 1 + 0.9 step keeps t = 1 despite
    // float steps.
    for (float t = 0; t <= 1 + 0.9f * step; t += step) {
        // Each ray joins the point t along the gnomon from C to G with the point t along the line
        // from C to the shadow.
        const WPoint gt = projected(cx_ + t * (gx_ - cx_), cy_ + t * (gy_ - cy_), t * gz_);
        seg(gt, WPoint{centre.x + t * (s.x - centre.x), centre.y + t * (s.y - centre.y)});
    }
}

}  // namespace sundial
