// EQTGRAPH's drawing screen and its three graphs.
#include "eqt_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "format.h"
#include "keyfield.h"

namespace sundial {

const std::array<GraphGlyph, 5> GraphGlyphs = {{
    {},
    {28,  // R
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 4, 5, 6, 6, 6},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9, 8, 7, 6, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0}},
    {24,  // A
     {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 1, 2, 3, 4, 5},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 4, 4, 4, 4, 4}},
    {7, {0, 1, 2, 3, 4, 5, 6}, {4, 4, 4, 4, 4, 4, 4}},                                      // minus
    {13, {0, 1, 2, 3, 4, 5, 6, 3, 3, 3, 3, 3, 3}, {4, 4, 4, 4, 4, 4, 4, 1, 2, 3, 5, 6, 7}},  // plus
}};

namespace {

// The key legends: the cartesian graph and the lemniscate switch the grids
// with X and Y, the polar graph its radial lines and its rotation with R
// and T.
constexpr LegendPiece kLegendHead[] = {
    {"Keys ", ": "}, {"Esc ", ""}, {"Arrows ", ""}, {"Z", "oom "}, {"A", "Zoom TE"}, {"q ", ""}, {"PgUp PgDw ", ""},
};
constexpr LegendPiece kLegendTail[] = {
    {"G", "r "}, {"M", "onths "}, {"D", "ec. "}, {"N", "m. "}, {"0123  H", "rdc"},
};
template <size_t N>
constexpr std::array<LegendPiece, std::size(kLegendHead) + N + std::size(kLegendTail)> legendWith(
    const LegendPiece (&middle)[N]) {
    std::array<LegendPiece, std::size(kLegendHead) + N + std::size(kLegendTail)> all{};
    size_t i = 0;
    for (const LegendPiece& p : kLegendHead) all[i++] = p;
    for (const LegendPiece& p : middle) all[i++] = p;
    for (const LegendPiece& p : kLegendTail) all[i++] = p;
    return all;
}
constexpr LegendPiece kGridKeys[] = {{"", "Gr"}, {"X-Y ", ""}};
constexpr LegendPiece kPolarKeys[] = {{"R", "d "}, {"", "R"}, {"T ", ""}};
constexpr auto kAxesLegend = legendWith(kGridKeys);
constexpr auto kPolarLegend = legendWith(kPolarKeys);

}  // namespace

std::string_view eqtHardCopyTitle(const GraphGeometry& g) {
    switch (g.type) {
        case GraphType::Polar: return "TIME EQUATION  -  POLAR GRAPH";
        case GraphType::Lemniscate:
            switch (g.mode) {
                case LemniscateMode::PlusDeclination:
                    return "TIME EQUATION  -  LEMNISCATA GRAPH - Y Proportional to + \xEB ";
                case LemniscateMode::MinusDeclination:
                    return "TIME EQUATION  -  LEMNISCATA GRAPH - Y Proportional to - \xEB ";
                case LemniscateMode::HorizontalPlane:
                    return "TIME EQUATION  -  LEMNISCATA GRAPH  ( Y as on Horizontal Plane )";
                case LemniscateMode::VerticalPlane: return "TIME EQUATION  -  LEMNISCATA GRAPH  ( Y as on Vertical Plane )";
            }
            break;
        default: break;
    }
    return "TIME EQUATION  -  CARTESIAN  GRAPH";
}

namespace {

DrawingLayout layoutOf(const GraphGeometry& g) {
    DrawingLayout l;
    l.hardCopyTitle = eqtHardCopyTitle(g);
    l.legendLead = "";
    if (g.type == GraphType::Polar) l.legend = kPolarLegend;
    else l.legend = kAxesLegend;
    l.axesSign = false;
    l.yUp = true;
    l.presetScales = {50, 20, 10, 5};
    l.zoomStep = 1.2f;
    l.zoomBigStep = 1.44f;
    l.panDivisor = 10;
    return l;
}

// What stands where around the graph, by screen mode (640 x 350, 640 x 480).
struct EqtPositions {
    int infoRow;          // first text row of the information box
    int infoTop;          // pixel row of the box's top
    int labelLine;        // pixel row of the line over the scale label
    int monthsCircleY;    // the month-mark legend's circles
    int tenDaysCircleY;
};
constexpr EqtPositions kEqtPositions[2] = {{18, 238, 322, 78, 93}, {23, 350, 448, 86, 103}};
constexpr int kInfoRight = 114;   // pixel column of the information box's right side
constexpr int kLegendCircleX = 82;

// Radial-line options of the polar graph.
enum RadialLines : int { NoRadial = 0, InnerToMark = 1, InnerToOuter = 2, MarkToZeroCircle = 3 };

// The Roman numeral's drop below a lemniscate or polar mark of a month
// start, pixels: it keeps clear of the curve where the curve turns.
int numeralDrop(int month) {
    switch (month) {
        case 1: return -3;
        case 6:
        case 10: return 8;
        case 9: return 13;
        default: return 0;
    }
}

}  // namespace

DrawingCore::Window initialGraphWindow(const GraphGeometry& g) {
    DrawingCore::Window w;
    if (g.type == GraphType::Polar) {
        w.y1 = -g.width * 1.15f;
        w.y2 = g.width * 1.15f;
        w.x1 = w.y1 / 0.75f;
        w.x2 = w.y2 / 0.75f;
    } else if (g.height / g.width > 0.75f) {
        w.y1 = -g.height * 1.15f / 2;
        w.y2 = g.height * 1.15f / 2;
        w.x1 = w.y1 / 0.75f;
        w.x2 = w.y2 / 0.75f;
    } else {
        w.x1 = -g.width * 1.15f / 2;
        w.x2 = g.width * 1.15f / 2;
        w.y1 = w.x1 * 0.75f;
        w.y2 = w.x2 * 0.75f;
    }
    return w;
}

int middleRow(int n) { return static_cast<int>(std::nearbyint(static_cast<float>(n) / 2 + 1)); }

EqtDrawing::EqtDrawing(const ScreenContext& screen, const EqtModel& model, const GraphRecord& record,
                       const DayTable& table, const MonthMarks& marks)
    : DrawingCore(screen, layoutOf(graphFromRecord(record))),
      model_(model),
      table_(table),
      marks_(marks),
      g_(graphFromRecord(record)) {
    firstDay_ = record[GR_FirstDay];
    lastDay_ = record[GR_LastDay];
    n_ = std::clamp(static_cast<int>(record[GR_DayCount]), 0, MaxRows);
    markedRow_ = middleRow(n_);
    win_ = initialGraphWindow(g_);
}

// --- the screen around the graph ---------------------------------------------------

void EqtDrawing::DrawHeader(const Header&) {
    Platform& p = screen_.p;
    const Date first = DayToDate(firstDay_), last = DayToDate(lastDay_);
    static constexpr std::string_view axes[3][2] = {
        {" Horiz. Axis : Days   ", " Vert. Axis :  Time Eq. - Min."},
        {" Horiz. Axis : Time Eq.-Min. ", " Vert. Axis : \xF0 Decl. \xF8"},
        {" Radius : Time Eq.-Min.", " \xE0 \xF0 Days from 1st January"},
    };
    const auto& axis = axes[static_cast<int>(g_.type) - 1];
    colour(C(DrawLegend));
    text(1, kTextColumn,
         Using("Days   =## \\ \\!## \\ \\ ", {first.day, first.abbr, std::string(1, kDivisionSign), last.day, last.abbr}));
    for (std::string_view part : axis) {
        colour(pc::LightCyan);
        p.print("|");
        colour(C(DrawLegend));
        p.print(part);
    }
    DrawInformationBox();
}

void EqtDrawing::DrawInformationBox() {
    int row = kEqtPositions[static_cast<int>(videoMode())].infoRow;
    auto line = [&](std::string_view tmpl, float v) { text(row++, kTextColumn, Using(tmpl, {v})); };
    colour(C(DrawLegend));
    switch (g_.type) {
        case GraphType::Polar:
            line("RMax.=#####.#", g_.width);
            line("R0   =#####.#", g_.yBase);
            line("RMin.=#####.#", EqtMin * g_.minuteLength + g_.yBase);
            line("1 min=####.##", g_.minuteLength);
            return;
        case GraphType::Lemniscate:
            line("Width=#####.#", g_.width);
            line("1 min=####.##", g_.minuteLength);
            line("Heig.=#####.#", g_.height);
            if (lemniscateOnPlane(g_.mode)) line("DHgt.=####.##", g_.height / 10);
            else line("\xEB 1\xF8 =####.##", g_.degreeLength);
            break;
        default:
            line("Width=#####.#", g_.width);
            line("10 d.=####.##", g_.thirtyDayLength / 3);
            line("Heig.=#####.#", g_.height);
            line("1 min=####.##", g_.minuteLength);
            break;
    }
    line("X0   =#####.#", g_.xOffset);
    line("Y0   =#####.#", g_.yBase);
}

void EqtDrawing::DrawScreenFrame(int) {
    GraphicsScreen& gs = g();
    const int c10 = C(DrawFrame);
    const ModePositions& m = positions();
    const EqtPositions& e = kEqtPositions[static_cast<int>(videoMode())];
    gs.boxPixels(0, 0, 639, m.bottom, c10);
    gs.linePixels(0, m.headerRule, 639, m.headerRule, c10);
    gs.linePixels(0, m.legendRule, 639, m.legendRule, c10);
    gs.boxPixels(0, e.infoTop, kInfoRight, m.legendRule, c10);
    gs.linePixels(0, e.labelLine, kInfoRight, e.labelLine, c10);
}

void EqtDrawing::DrawSideTexts() {
    // The grids' steps.
    colour(pc::LightRed);
    if (g_.type == GraphType::Cartesian) {
        if (options_.verticalGrid == 1) text(3, kTextColumn, "Dx= 1 Month");
        if (options_.verticalGrid == 2) text(3, kTextColumn, "Dx= 10 d.  ");
        if (options_.horizontalGrid) text(4, kTextColumn, "Dy= 2 min");
    } else if (g_.type == GraphType::Lemniscate) {
        if (options_.verticalGrid) text(3, kTextColumn, "Dx=  2 min.");
        if (options_.horizontalGrid)
            text(4, kTextColumn, lemniscateOnPlane(g_.mode) ? Using("Dy =###.#", {g_.height / 10}) : "Dy =  5 \xF8");
    }
    // The marked day.
    if (markerOn_ && markedRow_ >= 1 && markedRow_ <= n_) {
        colour(pc::LightGreen);
        const Date d = DayToDate(table_.day(markedRow_));
        text(12, kTextColumn, "TEq");
        text(13, 3, Using("\\ \\  ##", {d.abbr, d.day}));
        text(14, kTextColumn, Using("###.#m", {minutesOf(table_.equationOfTime(markedRow_))}));
    }
    // What the month marks look like.
    const EqtPositions& e = kEqtPositions[static_cast<int>(videoMode())];
    if (options_.monthMarks >= 1) {
        colour(pc::LightRed);
        text(6, kTextColumn, "Months");
        g().circlePixels(kLegendCircleX, e.monthsCircleY, 3, pc::White);
    }
    if (options_.monthMarks == 2) {
        colour(pc::LightRed);
        text(7, kTextColumn, "10 Days");
        g().circlePixels(kLegendCircleX, e.tenDaysCircleY, 2, pc::LightRed);
    }
}

void EqtDrawing::DrawView() {
    DrawSideTexts();
    colour(C(DrawLegend));
    switch (g_.type) {
        case GraphType::Lemniscate: DrawLemniscate(); break;
        case GraphType::Polar: DrawPolar(); break;
        default: DrawCartesian(); break;
    }
}

// --- keys -------------------------------------------------------------------------

KeyAction EqtDrawing::DispatchKey(int code) {
    switch (code) {
        case keycode::PgUp:
            markedRow_ = markedRow_ >= n_ ? 1 : markedRow_ + 1;
            return KeyAction::Redraw;
        case keycode::PgDn:
            markedRow_ = markedRow_ <= 1 ? n_ : markedRow_ - 1;
            return KeyAction::Redraw;
        case 'q':
        case 'Q':
            markedRow_ = middleRow(n_);
            markerOn_ = !markerOn_;
            return KeyAction::Redraw;
        default: break;
    }
    const KeyAction shared = DrawingCore::DispatchKey(code);
    if (shared != KeyAction::None) return shared;
    const bool polar = g_.type == GraphType::Polar;
    GraphOptions& o = options_;
    switch (code) {
        case 'n':
        case 'N': o.numerals = !o.numerals; break;
        case 'x':
        case 'X':
            if (polar) return KeyAction::None;
            o.horizontalGrid = !o.horizontalGrid;
            break;
        case 'y':
        case 'Y':
            if (polar) return KeyAction::None;
            o.verticalGrid = g_.type == GraphType::Cartesian ? (o.verticalGrid + 1) % 3 : (o.verticalGrid ? 0 : 1);
            break;
        case 'r':
        case 'R':
            if (!polar) return KeyAction::None;
            o.radialLines = (o.radialLines + 1) % 4;
            break;
        case 't':
        case 'T':
            if (!polar) return KeyAction::None;
            o.rotation = (o.rotation + 1) % 4;
            break;
        case 'g':
        case 'G': {
            const bool on = !o.horizontalGrid;
            o.horizontalGrid = on;
            o.verticalGrid = on ? 1 : 0;
            break;
        }
        case 'm':
        case 'M': o.monthMarks = (o.monthMarks + 1) % 3; break;
        case 'd':
        case 'D': o.declination = !o.declination; break;
        default: return KeyAction::None;
    }
    return KeyAction::Redraw;
}

// --- common steps -----------------------------------------------------------------

float EqtDrawing::worldLength(float pixels) {
    return static_cast<float>(g().toWorldX(pixels) - g().toWorldX(0));
}

WPoint EqtDrawing::pixelsFrom(WPoint at, float right, float down) {
    GraphicsScreen& gs = g();
    return {static_cast<float>(gs.toWorldX(gs.toPixelX(at.x) + right)),
            static_cast<float>(gs.toWorldY(gs.toPixelY(at.y) + down))};
}

void EqtDrawing::PlotLabelGlyph(int glyph, float x, float y) {
    GraphicsScreen& gs = g();
    const GraphGlyph& gl = GraphGlyphs[static_cast<size_t>(glyph)];
    const double px = gs.toPixelX(x), py = gs.toPixelY(y) - 7;
    for (int k = 0; k < gl.dots; ++k) gs.psetPixel(px + gl.x[static_cast<size_t>(k)], py - gl.y[static_cast<size_t>(k)]);
}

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
        if (afterMark) afterMark(mark, at);
    }
}

void EqtDrawing::DrawCurve(const std::function<WPoint(int row)>& pointOf, int c) {
    if (n_ < 1) return;
    colour(c);
    drawPolyline(1, n_, [&](int row) { return std::optional<WPoint>(pointOf(row)); }, Gap::Lift);
}

void EqtDrawing::DrawCurveAndMarker() {
    DrawCurve([&](int row) { return rowPoint(row); }, pc::Yellow);
    if (!markerOn_ || markedRow_ < 1 || markedRow_ > n_) return;
    const WPoint at = rowPoint(markedRow_);
    const float h = worldLength(4);
    g().box(at.x - h, at.y - h, at.x + h, at.y + h, pc::LightGreen);
}

std::function<void(const MonthMark&, WPoint)> EqtDrawing::numeralBeside() {
    return [this](const MonthMark& m, WPoint at) {
        if (!options_.numerals || !m.monthStart()) return;
        const WPoint n = pixelsFrom(at, 8, static_cast<float>(numeralDrop(m.month)));
        PlotRoman(m.month, n.x, n.y);
    };
}

// --- points ------------------------------------------------------------------------

float EqtDrawing::startAngle() const { return polarStartAngle(options_.rotation + 1); }

WPoint EqtDrawing::cartesian(float day, float minutes) const {
    const CartesianPoint c = cartesianPoint(g_, day, minutes);
    return {-g_.width / 2 + c.x, -g_.height / 2 + c.yFromBase};
}

WPoint EqtDrawing::lemniscate(float minutes, float declinationDeg, bool forward) const {
    const LemniscatePoint l = lemniscatePoint(model_, g_, minutes, declinationDeg);
    const float x = forward ? minutes * g_.minuteLength : l.x;
    const float xa = -g_.width / 2 + g_.xOffset;  // the vertical axis
    return {xa + x, lemniscateOnPlane(g_.mode) ? l.y - g_.height / 2 : l.y};
}

WPoint EqtDrawing::rowPoint(int row) const {
    const float day = table_.day(row), minutes = minutesOf(table_.equationOfTime(row));
    switch (g_.type) {
        case GraphType::Lemniscate: return lemniscate(minutes, degrees(model_, table_.declination(row)), false);
        case GraphType::Polar: return polar(day, minutes);
        default: return cartesian(day, minutes);
    }
}

WPoint EqtDrawing::markPoint(const MonthMark& mark) const {
    const float minutes = minutesOf(mark.sun.equationOfTime);
    switch (g_.type) {
        case GraphType::Lemniscate: return lemniscate(minutes, degrees(model_, mark.sun.declination), false);
        case GraphType::Polar: return polar(mark.day, minutes);
        default: return cartesian(mark.day, minutes);
    }
}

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
    const float tick = W / 200, dayTick = H / 200;

    gs.box(xL, yB, right, top, pc::LightGreen, 0xAAAA);
    colour(pc::LightCyan);
    const WPoint a = pixelsFrom({xL, yB}, 5, 3), r = pixelsFrom({xL, top}, 5, 20);
    PlotLabelGlyph(GlyphA, a.x, a.y);
    PlotLabelGlyph(GlyphR, r.x, r.y);

    gs.line(xL, y0, right, y0, pc::LightCyan);
    gs.line(xL, yB, xL, top, pc::LightCyan);
    const WPoint minus = pixelsFrom({xL, yB}, -10, 3), plus = pixelsFrom({xL, top}, -10, 20);
    PlotLabelGlyph(GlyphMinus, minus.x, minus.y);
    PlotLabelGlyph(GlyphPlus, plus.x, plus.y);

    // Minutes on the left edge, 16 below the zero line and 14 above it.
    for (const auto& [sign, count] : {std::pair{-1, 16}, std::pair{1, 14}}) {
        for (int k = 1; k <= count; ++k) {
            const float y = y0 + static_cast<float>(sign * k) * L1;
            gs.line(xL, y, xL - tick, y, pc::LightGreen);
            if (options_.horizontalGrid && k % 2 == 0) gs.line(xL, y, right, y, pc::DarkGrey);
        }
    }
    // The mark days on the lower edge and on the zero line.
    auto markX = [&](const MonthMark& m) { return xL + (m.day - 1) * L30 / 30; };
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
            PlotRoman(m.month, x + L30 / 15, pixelsFrom({x, y0}, 0, 15).y, pc::White);  // fixed, not the palette's
            c = pc::White;
        }
        gs.line(x, y0 - dayTick, x, y0 + dayTick, c);
    }

    DrawMonthMarks([&](const MonthMark& m) { return markPoint(m); }, {});
    DrawCurveAndMarker();

    if (options_.declination) {
        // Five degrees of declination take the height of two minutes.
        DrawCurve(
            [&](int row) {
                return WPoint{cartesian(table_.day(row), 0).x,
                              y0 + degrees(model_, table_.declination(row)) * L1 * 0.4f};
            },
            pc::White);
        colour(pc::White);
        text(9, kTextColumn, "Decl. \xEB ");
        text(10, kTextColumn, "Dy =  5\xF8");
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
    for (const auto& [sign, count] : {std::pair{-1, left}, std::pair{1, rightCount}}) {
        for (int k = 1; k <= count; ++k) {
            const float x = xa + static_cast<float>(sign * k) * L1;
            gs.line(x, yB - minuteTick, x, yB, pc::LightGreen);
            if (options_.verticalGrid && k % 2 == 0) gs.line(x, yB, x, top, pc::DarkGrey);
            if (!onPlane) gs.line(x, -minuteTick, x, minuteTick, pc::LightCyan);
        }
    }

    DrawCurveAndMarker();
    DrawMonthMarks([&](const MonthMark& m) { return markPoint(m); }, numeralBeside());

    if (onPlane && options_.declination) {
        // The line of declination 0 through the 21st of March, when the
        // range has that mark.
        if (const auto m = findMonthMark(marks_, 3, 2)) {
            const WPoint p0 =
                lemniscate(minutesOf(m->sun.equationOfTime), degrees(model_, m->sun.declination), true);
            gs.line(-1.4f * p0.x, p0.y, 1.1f * p0.x, p0.y, pc::White);
        }
        colour(pc::White);
        text(9, kTextColumn, " \xEB = 0\xF8 ");
    }
}

void EqtDrawing::DrawPolar() {
    GraphicsScreen& gs = g();
    const float R = g_.width, r0 = g_.height, yb = g_.yBase, L1 = g_.minuteLength;

    gs.circle(0, 0, R, pc::DarkGrey);
    gs.circle(0, 0, r0, pc::DarkGrey);
    gs.circle(0, 0, yb, pc::LightGrey);
    gs.line(-R / 20, 0, R / 20, 0, pc::LightGrey);
    gs.line(0, -R / 20, 0, R / 20, pc::LightGrey);

    if (options_.monthMarks >= 1) {
        gs.circle(0, 0, r0, pc::LightGrey);
        // The radial line of a mark, before its circle.
        auto radial = [&](const MonthMark& m) {
            if (options_.radialLines == NoRadial) return;
            const WPoint at = markPoint(m);
            const float len = std::hypot(at.x, at.y);
            if (!(len > 0)) return;
            const float ux = at.x / len, uy = at.y / len;
            int c = pc::Brown;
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
                radial(m);
                return markPoint(m);
            },
            numeralBeside());
    }
    if (options_.horizontalGrid || options_.verticalGrid != 0) {
        for (int k = 2; k <= 16; k += 2) gs.circle(0, 0, yb - static_cast<float>(k) * L1, pc::DarkGrey);
        for (int k = 2; k <= 14; k += 2) gs.circle(0, 0, yb + static_cast<float>(k) * L1, pc::DarkGrey);
    }

    DrawCurveAndMarker();

    if (options_.declination) {
        // The angle of the day, the radius by the declination.
        DrawCurve(
            [&](int row) {
                const PolarGraphPoint p = polarPoint(model_, g_, table_.day(row), 0, startAngle());
                const float radius = yb + degrees(model_, table_.declination(row)) * L1 * 0.4f;
                return WPoint{radius * std::cos(p.angle), radius * std::sin(p.angle)};
            },
            pc::White);
        colour(pc::White);
        text(9, kTextColumn, "Decl. \xEB ");
        text(10, kTextColumn, "Dy =  5\xF8");
    }

    // R outside the circle of zero, A inside it, each twice.
    colour(pc::LightCyan);
    const float angle = (60.0f - startAngle()) / model_.DegPerRad;
    for (const auto& [glyph, radius] : {std::pair{GlyphR, yb + worldLength(10)}, std::pair{GlyphA, yb - worldLength(30)}}) {
        const WPoint at{radius * std::cos(angle), radius * std::sin(angle)};
        PlotLabelGlyph(glyph, at.x, at.y);
        const WPoint left = pixelsFrom(at, -1, 0);
        PlotLabelGlyph(glyph, left.x, left.y);
    }
}

}  // namespace sundial
