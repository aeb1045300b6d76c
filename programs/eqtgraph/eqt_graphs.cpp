// EQTGRAPH's three graphs inside the drawing screen: the cartesian graph,
// the lemniscate and the polar graph, with the steps they share (month
// marks, the curve and its marker box, label glyphs, Roman numerals) and
// the points of a row or a month mark in world coordinates.
#include <cmath>
#include <utility>
#include <vector>

#include "eqt_drawing.h"
#include "format.h"

namespace sundial {

// Each glyph's dots gives how many leading entries of x and y PlotLabelGlyph reads, so it must
// stay within the 28 slots; entry 0 has no dots and draws nothing.
const std::array<GraphGlyph, 5> GraphGlyphs = {{
    {},
    {28,  // R
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 4, 5, 6, 6, 6},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9, 8, 7, 6, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0}},
    {24,  // A
     {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 1, 2, 3, 4, 5},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 4, 4, 4, 4, 4}},
    {7, {0, 1, 2, 3, 4, 5, 6}, {4, 4, 4, 4, 4, 4, 4}},                                       // minus
    {13, {0, 1, 2, 3, 4, 5, 6, 3, 3, 3, 3, 3, 3}, {4, 4, 4, 4, 4, 4, 4, 1, 2, 3, 5, 6, 7}},  // plus
}};

namespace {

// Radial-line options of the polar graph.
enum RadialLines : int { NoRadial = 0, InnerToMark = 1, InnerToOuter = 2, MarkToZeroCircle = 3 };

// The Roman numeral's drop below a lemniscate or polar mark of a month
// start, pixels: it keeps clear of the curve where the curve turns.
int numeralDrop(int month) {
    // The drop is passed to pixelsFrom as its downward pixel offset, so a negative value raises
    // the numeral; months not listed get no drop.
    switch (month) {
        case 1: return -3;
        case 6:
        case 10: return 8;
        case 9: return 13;
        default: return 0;
    }
}

}  // namespace

// --- common steps -----------------------------------------------------------------

float EqtDrawing::worldLength(float pixels) { return static_cast<float>(g().toWorldX(pixels) - g().toWorldX(0)); }

// The offsets are screen pixels whatever the window's scale: the point goes to pixels, is moved
// there, and comes back to world coordinates.
WPoint EqtDrawing::pixelsFrom(WPoint at, float right, float down) {
    GraphicsScreen& gs = g();
    return {static_cast<float>(gs.toWorldX(gs.toPixelX(at.x) + right)),
            static_cast<float>(gs.toWorldY(gs.toPixelY(at.y) + down))};
}

// The glyph index is used directly as the table index. The base row is taken 7 pixels off the
// given point, and each dot's y is subtracted in pixel space, so the glyph's y offsets run up the
// screen.
void EqtDrawing::PlotLabelGlyph(int glyph, float x, float y) {
    GraphicsScreen& gs = g();
    const GraphGlyph& gl = GraphGlyphs[static_cast<size_t>(glyph)];
    const double px = gs.toPixelX(x), py = gs.toPixelY(y) - 7;
    for (int k = 0; k < gl.dots; ++k)
        gs.psetPixel(px + gl.x[static_cast<size_t>(k)], py - gl.y[static_cast<size_t>(k)]);
}

// With monthMarks 1, only month starts are drawn. The first mark keeps its double green circle
// only when it is itself a month start, because i counts the range's marks, not the drawn ones.
// Other marks get a 2-pixel red circle, and month starts a 3-pixel white one.
void EqtDrawing::DrawMonthMarks(const std::function<WPoint(const MonthMark&)>& pointOf,
                                const std::function<void(const MonthMark&, WPoint)>& afterMark) {
    if (options_.monthMarks < 1) return;
    const float r3 = worldLength(3);
    for (int i = 0; i < marks_.count; ++i) {
        const MonthMark& mark = marks_.mark[static_cast<size_t>(i)];
        if (options_.monthMarks == 1 && !mark.monthStart()) continue;
        const WPoint at = pointOf(mark);
        if (i == 0) {
            // The first mark of the range.
            g().circle(at.x, at.y, r3, pc::LightGreen);
            g().circle(at.x, at.y, r3 / 2, pc::LightGreen);
        } else if (!mark.monthStart()) {
            g().circle(at.x, at.y, worldLength(2), pc::LightRed);
        } else {
            g().circle(at.x, at.y, r3, pc::White);
        }
        // An empty afterMark, as the cartesian graph passes, is skipped.
        if (afterMark) afterMark(mark, at);
    }
}

// The colour is set first because drawPolyline takes none; every row from 1 to n_ yields a point,
// so nothing is left out of the line.
void EqtDrawing::DrawCurve(const std::function<WPoint(int row)>& pointOf, int c) {
    if (n_ < 1) return;
    colour(c);
    drawPolyline(
        1, n_, [&](int row) { return std::optional<WPoint>(pointOf(row)); }, Gap::Lift);
}

// The curve is drawn even when the marker is off; the box is drawn only for a marked row within
// 1..n_.
void EqtDrawing::DrawCurveAndMarker() {
    DrawCurve([&](int row) { return rowPoint(row); }, pc::Yellow);
    if (!markerOn_ || markedRow_ < 1 || markedRow_ > n_) return;
    const WPoint at = rowPoint(markedRow_);
    // The half side is 4 pixels on the horizontal scale, so the box is 8 pixels wide around the
    // row's point.
    const float h = worldLength(4);
    g().box(at.x - h, at.y - h, at.x + h, at.y + h, pc::LightGreen);
}

// The returned function captures this and reads options_ when it runs, not when it is made. The
// numeral stands 8 pixels to the right of the mark.
std::function<void(const MonthMark&, WPoint)> EqtDrawing::numeralBeside() {
    return [this](const MonthMark& m, WPoint at) {
        if (!options_.numerals || !m.monthStart()) return;
        const WPoint n = pixelsFrom(at, 8, static_cast<float>(numeralDrop(m.month)));
        PlotRoman(m.month, n.x, n.y);
    };
}

// --- points ------------------------------------------------------------------------

float EqtDrawing::startAngle() const { return polarStartAngle(options_.rotation + 1); }

// cartesianPoint measures x from the left edge and y from the base, so both are shifted by half
// the area. For example, W = 200 and c.x = 50 give x = -50.
WPoint EqtDrawing::cartesian(float day, float minutes) const {
    const CartesianPoint c = cartesianPoint(g_, day, minutes);
    return {-g_.width / 2 + c.x, -g_.height / 2 + c.yFromBase};
}

// In the two on-plane modes, l.y is measured from the area's base and is shifted down by H/2.
// Otherwise it is used as it stands, so declination 0 falls on world y 0, where DrawLemniscate
// draws the X axis.
WPoint EqtDrawing::lemniscate(float minutes, float declinationDeg, bool forward) const {
    const LemniscatePoint l = lemniscatePoint(model_, g_, minutes, declinationDeg);
    const float x = forward ? minutes * g_.minuteLength : l.x;
    const float xa = -g_.width / 2 + g_.xOffset;  // the vertical axis
    return {xa + x, lemniscateOnPlane(g_.mode) ? l.y - g_.height / 2 : l.y};
}

// Any type other than Lemniscate and Polar falls to the cartesian point.
WPoint EqtDrawing::rowPoint(int row) const {
    const float day = table_.day(row), minutes = minutesOf(table_.equationOfTime(row));
    switch (g_.type) {
        case GraphType::Lemniscate: return lemniscate(minutes, degrees(model_, table_.declination(row)), false);
        case GraphType::Polar: return polar(day, minutes);
        default: return cartesian(day, minutes);
    }
}

// The same dispatch as rowPoint, but from the mark's own sun values and day instead of a table
// row.
WPoint EqtDrawing::markPoint(const MonthMark& mark) const {
    const float minutes = minutesOf(mark.sun.equationOfTime);
    switch (g_.type) {
        case GraphType::Lemniscate: return lemniscate(minutes, degrees(model_, mark.sun.declination), false);
        case GraphType::Polar: return polar(mark.day, minutes);
        default: return cartesian(mark.day, minutes);
    }
}

// The angle that polarPoint also returns is dropped here; the declination curve of DrawPolar reads
// it directly.
WPoint EqtDrawing::polar(float day, float minutes) const {
    const PolarGraphPoint p = polarPoint(model_, g_, day, minutes, startAngle());
    return {p.x, p.y};
}

// --- the graphs ----------------------------------------------------------------------

void EqtDrawing::DrawCartesian() {
    GraphicsScreen& gs = g();
    const float W = g_.width, H = g_.height, L1 = g_.minuteLength, L30 = g_.thirtyDayLength;
    const float xL = -W / 2, yB = -H / 2, top = H / 2, right = W / 2;
    const float y0 = yB + g_.yBase;  // the zero line
    // Ticks are a two-hundredth of the width (minutes) or of the height (days) long.
    const float tick = W / 200, dayTick = H / 200;

    gs.box(xL, yB, right, top, pc::LightGreen, 0xAAAA);
    colour(pc::LightCyan);
    const WPoint a = pixelsFrom({xL, yB}, 5, 3), r = pixelsFrom({xL, top}, 5, 20);
    PlotLabelGlyph(GlyphA, a.x, a.y);
    PlotLabelGlyph(GlyphR, r.x, r.y);

    gs.line(xL, y0, right, y0, pc::LightCyan);
    gs.line(xL, yB, xL, top, pc::LightCyan);
    // The minus and plus signs stand 10 pixels left of the left edge, beside A and R, which stand
    // 5 pixels inside it.
    const WPoint minus = pixelsFrom({xL, yB}, -10, 3), plus = pixelsFrom({xL, top}, -10, 20);
    PlotLabelGlyph(GlyphMinus, minus.x, minus.y);
    PlotLabelGlyph(GlyphPlus, plus.x, plus.y);

    // Minutes on the left edge, 16 below the zero line and 14 above it.
    for (const auto& [sign, count] : {std::pair{-1, 16}, std::pair{1, 14}}) {
        for (int k = 1; k <= count; ++k) {
            const float y = y0 + static_cast<float>(sign * k) * L1;
            gs.line(xL, y, xL - tick, y, pc::LightGreen);
            // The horizontal grid takes every second minute only.
            if (options_.horizontalGrid && k % 2 == 0) gs.line(xL, y, right, y, pc::DarkGrey);
        }
    }
    // The mark days on the lower edge and on the zero line.
    auto markX = [&](const MonthMark& m) { return xL + (m.day - 1) * L30 / 30; };
    // markX puts day 1 on the left edge, and day 31 one thirty-day length to its right.
    // verticalGrid 2 draws a grid line at every mark, 1 only at month starts.
    for (int i = 0; i < marks_.count; ++i) {
        const MonthMark& m = marks_.mark[static_cast<size_t>(i)];
        const float x = markX(m);
        gs.line(x, yB - dayTick, x, yB, pc::LightGreen);
        if (options_.verticalGrid == 2 || (options_.verticalGrid == 1 && m.monthStart()))
            gs.line(x, yB, x, top, pc::DarkGrey);
    }
    for (int i = 0; i < marks_.count; ++i) {
        const MonthMark& m = marks_.mark[static_cast<size_t>(i)];
        const float x = markX(m);
        int c = pc::LightCyan;
        if (options_.numerals && m.monthStart()) {
            // The numeral stands two days' width right of the mark and 15 pixels below the zero
            // line; its tick on the zero line turns white with it.
            PlotRoman(m.month, x + L30 / 15, pixelsFrom({x, y0}, 0, 15).y, pc::White);  // fixed, not the palette's
            c = pc::White;
        }
        gs.line(x, y0 - dayTick, x, y0 + dayTick, c);
    }

    // The marks are drawn before the curve, so the curve passes over them.
    DrawMonthMarks([&](const MonthMark& m) { return markPoint(m); }, {});
    DrawCurveAndMarker();

    if (options_.declination) {
        // Five degrees of declination take the height of two minutes.
        DrawCurve(
            [&](int row) {
                // Declination -23.4° puts a point 9.36 minute lengths below the zero line.
                return WPoint{cartesian(table_.day(row), 0).x,
                              y0 + degrees(model_, table_.declination(row)) * L1 * 0.4f};
            },
            pc::White);
        colour(pc::White);
        text(9, kTextColumn, "Decl. " PC_DELTA " ");
        text(10, kTextColumn, "Dy =  5" PC_DEGREE);
    }
}

void EqtDrawing::DrawLemniscate() {
    GraphicsScreen& gs = g();
    const float W = g_.width, H = g_.height, L1 = g_.minuteLength, Ld = g_.degreeLength;
    const float xL = -W / 2, yB = -H / 2, top = H / 2, right = W / 2;
    const float xa = xL + g_.xOffset;  // the vertical axis
    const bool onPlane = lemniscateOnPlane(g_.mode);
    const float tick = W / 200, minuteTick = H / 200;

    gs.box(xL, yB, right, top, pc::LightGreen, 0xAAAA);
    colour(pc::LightCyan);
    // The sun late (R) where the equation of time is positive.
    const WPoint atRight = pixelsFrom({right, top}, -12, 20), atLeft = pixelsFrom({xL, top}, 7, 20);
    // On the planes the equation of time runs the other way on x, so R and A change sides.
    PlotLabelGlyph(onPlane ? GlyphA : GlyphR, atRight.x, atRight.y);
    PlotLabelGlyph(onPlane ? GlyphR : GlyphA, atLeft.x, atLeft.y);

    if (onPlane) {
        gs.line(xL, yB, right, yB, pc::LightCyan);
    } else {
        gs.line(xL, 0, right, 0, pc::LightCyan);
        const WPoint plus = pixelsFrom({right, 0}, 7, 10), minus = pixelsFrom({xL, 0}, -13, 10);
        PlotLabelGlyph(GlyphPlus, plus.x, plus.y);
        PlotLabelGlyph(GlyphMinus, minus.x, minus.y);
    }
    gs.line(xa, yB, xa, top, pc::LightCyan);

    // Declination heights: every 5 degrees, or tenths of the height.
    std::vector<float> heights;
    // On a plane there are ten heights at tenths of the area, from yB + H/10 up to the top.
    // Otherwise there are eight, at ±5, 10, 15 and 20 degrees about world y 0.
    if (onPlane) {
        for (int k = 1; k <= 10; ++k) heights.push_back(yB + static_cast<float>(k) * H / 10);
    } else {
        for (int k = 5; k <= 20; k += 5) {
            heights.push_back(static_cast<float>(k) * Ld);
            heights.push_back(-static_cast<float>(k) * Ld);
        }
    }
    for (float y : heights) {
        gs.line(xL, y, xL - tick, y, pc::LightGreen);
        if (options_.horizontalGrid) gs.line(xL, y, right, y, pc::DarkGrey);
        gs.line(xa - tick, y, xa + tick, y, pc::LightCyan);
    }
    // Minutes along the lower edge (and the axis): 16 on the side of the
    // smallest equation of time, 14 on the other.
    const int left = onPlane ? 14 : 16, rightCount = onPlane ? 16 : 14;
    // verticalGrid acts here only as on or off, and the grid takes every second minute.
    for (const auto& [sign, count] : {std::pair{-1, left}, std::pair{1, rightCount}}) {
        for (int k = 1; k <= count; ++k) {
            const float x = xa + static_cast<float>(sign * k) * L1;
            gs.line(x, yB - minuteTick, x, yB, pc::LightGreen);
            if (options_.verticalGrid && k % 2 == 0) gs.line(x, yB, x, top, pc::DarkGrey);
            if (!onPlane) gs.line(x, -minuteTick, x, minuteTick, pc::LightCyan);
        }
    }

    // Unlike the cartesian graph, the curve is drawn first, so the marks and numerals lie over it.
    DrawCurveAndMarker();
    DrawMonthMarks([&](const MonthMark& m) { return markPoint(m); }, numeralBeside());

    if (onPlane && options_.declination) {
        // The line of declination 0 through the 21st of March, when the
        // range has that mark.
        if (const auto m = findMonthMark(marks_, 3, 2)) {
            const WPoint p0 = lemniscate(minutesOf(m->sun.equationOfTime), degrees(model_, m->sun.declination), true);
            gs.line(-1.4f * p0.x, p0.y, 1.1f * p0.x, p0.y, pc::White);
        }
        colour(pc::White);
        text(9, kTextColumn, " " PC_DELTA " = 0" PC_DEGREE " ");
    }
}

void EqtDrawing::DrawPolar() {
    GraphicsScreen& gs = g();
    // In the polar geometry, width serves as the outer radius, height as the inner circle, and
    // yBase as the circle where the equation of time is zero.
    const float R = g_.width, r0 = g_.height, yb = g_.yBase, L1 = g_.minuteLength;

    gs.circle(0, 0, R, pc::DarkGrey);
    gs.circle(0, 0, r0, pc::DarkGrey);
    gs.circle(0, 0, yb, pc::LightGrey);
    // A cross a tenth of R across marks the centre.
    gs.line(-R / 20, 0, R / 20, 0, pc::LightGrey);
    gs.line(0, -R / 20, 0, R / 20, pc::LightGrey);

    if (options_.monthMarks >= 1) {
        gs.circle(0, 0, r0, pc::LightGrey);
        // The radial line of a mark, before its circle.
        auto radial = [&](const MonthMark& m) {
            if (options_.radialLines == NoRadial) return;
            const WPoint at = markPoint(m);
            const float len = std::hypot(at.x, at.y);
            // A mark at the centre has no direction, so its radial line is skipped instead of
            // dividing by zero.
            if (!(len > 0)) return;
            const float ux = at.x / len, uy = at.y / len;
            int c = pc::Brown;
            // Month starts are brown in every mode; other marks are blue in MarkToZeroCircle mode
            // and dark grey otherwise.
            if (!m.monthStart()) c = options_.radialLines == MarkToZeroCircle ? pc::Blue : pc::DarkGrey;
            switch (options_.radialLines) {
                case InnerToMark: gs.line(ux * r0, uy * r0, at.x, at.y, c); break;
                case InnerToOuter: gs.line(ux * r0, uy * r0, ux * R, uy * R, c); break;
                case MarkToZeroCircle: gs.line(at.x, at.y, ux * yb, uy * yb, c); break;
                default: break;
            }
        };
        DrawMonthMarks(
            [&](const MonthMark& m) {
                // The radial line is drawn inside pointOf, so DrawMonthMarks draws the mark's
                // circle over it.
                radial(m);
                return markPoint(m);
            },
            numeralBeside());
    }
    if (options_.horizontalGrid || options_.verticalGrid != 0) {
        // Eight circles inside the zero circle (2 to 16 minutes) and seven outside it (2 to 14
        // minutes), every second minute.
        for (int k = 2; k <= 16; k += 2) gs.circle(0, 0, yb - static_cast<float>(k) * L1, pc::DarkGrey);
        for (int k = 2; k <= 14; k += 2) gs.circle(0, 0, yb + static_cast<float>(k) * L1, pc::DarkGrey);
    }

    DrawCurveAndMarker();

    if (options_.declination) {
        // The angle of the day, the radius by the declination.
        DrawCurve(
            [&](int row) {
                // Only the day's angle is taken; the equation of time is passed as 0.
                const PolarGraphPoint p = polarPoint(model_, g_, table_.day(row), 0, startAngle());
                const float radius = yb + degrees(model_, table_.declination(row)) * L1 * 0.4f;
                return WPoint{radius * std::cos(p.angle), radius * std::sin(p.angle)};
            },
            pc::White);
        colour(pc::White);
        text(9, kTextColumn, "Decl. " PC_DELTA " ");
        text(10, kTextColumn, "Dy =  5" PC_DEGREE);
    }

    // R outside the circle of zero, A inside it, each twice.
    colour(pc::LightCyan);
    // startAngle is in degrees and is converted to radians here.
    const float angle = (60.0f - startAngle()) / model_.DegPerRad;
    for (const auto& [glyph, radius] :
         {std::pair{GlyphR, yb + worldLength(10)}, std::pair{GlyphA, yb - worldLength(30)}}) {
        const WPoint at{radius * std::cos(angle), radius * std::sin(angle)};
        PlotLabelGlyph(glyph, at.x, at.y);
        const WPoint left = pixelsFrom(at, -1, 0);
        // A second copy one pixel to the left thickens the glyph.
        PlotLabelGlyph(glyph, left.x, left.y);
    }
}

}  // namespace sundial
