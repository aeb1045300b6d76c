// EQTGRAPH's drawing screen: its window, layout, header, information box,
// frame, side texts and keys.  The graphs inside it are eqt_graphs.cpp.
#include "eqt_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "format.h"
#include "keyfield.h"

namespace sundial {

namespace {

// The key legends: the cartesian graph and the lemniscate switch the grids
// with X and Y, the polar graph its radial lines and its rotation with R
// and T.
constexpr LegendPiece kLegendHead[] = {
    {"Keys ", ": "}, {"Esc ", ""}, {"Arrows ", ""}, {"Z", "oom "}, {"A", "Zoom TE"}, {"q ", ""}, {"PgUp PgDw ", ""},
};
// Each piece appears to be a key and the rest of its word; the tail is shared by all three graph
// types.
constexpr LegendPiece kLegendTail[] = {
    {"G", "r "}, {"M", "onths "}, {"D", "ec. "}, {"N", "m. "}, {"0123  H", "rdc"},
};
// The legend is joined at compile time as head, middle and tail, with the array size as the sum: 7
// + 2 + 5 = 14 pieces for the axes legend and 7 + 3 + 5 = 15 for the polar legend.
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
// The middle pieces name the X and Y grid keys, or R and T for the polar graph, matching what
// dispatchKey accepts for each type.
constexpr LegendPiece kGridKeys[] = {{"", "Gr"}, {"X-Y ", ""}};
constexpr LegendPiece kPolarKeys[] = {{"R", "d "}, {"", "R"}, {"T ", ""}};
constexpr auto kAxesLegend = legendWith(kGridKeys);
constexpr auto kPolarLegend = legendWith(kPolarKeys);

}  // namespace

std::string_view eqtHardCopyTitle(const GraphGeometry& g) {
    // A lemniscate mode that matches no case breaks out and gets the cartesian title, like every
    // other non-polar, non-lemniscate type.
    switch (g.type) {
        case GraphType::Polar: return "TIME EQUATION  -  POLAR GRAPH";
        case GraphType::Lemniscate:
            switch (g.mode) {
                case LemniscateMode::PlusDeclination:
                    return "TIME EQUATION  -  LEMNISCATA GRAPH - Y Proportional to + " PC_DELTA " ";
                case LemniscateMode::MinusDeclination:
                    return "TIME EQUATION  -  LEMNISCATA GRAPH - Y Proportional to - " PC_DELTA " ";
                case LemniscateMode::HorizontalPlane:
                    return "TIME EQUATION  -  LEMNISCATA GRAPH  ( Y as on Horizontal Plane )";
                case LemniscateMode::VerticalPlane:
                    return "TIME EQUATION  -  LEMNISCATA GRAPH  ( Y as on Vertical Plane )";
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
    if (g.type == GraphType::Polar)
        l.legend = kPolarLegend;
    else
        l.legend = kAxesLegend;
    l.axesSign = false;
    l.yUp = true;
    // The big zoom step is the small one squared (1.2 × 1.2 = 1.44), so one big step equals two
    // small ones.
    l.presetScales = {50, 20, 10, 5};
    l.zoomStep = 1.2f;
    l.zoomBigStep = 1.44f;
    l.panDivisor = 10;
    return l;
}

// What stands where around the graph, by screen mode (640 x 350, 640 x 480).
struct EqtPositions {
    int infoRow;        // first text row of the information box
    int infoTop;        // pixel row of the box's top
    int labelLine;      // pixel row of the line over the scale label
    int monthsCircleY;  // the month-mark legend's circles
    int tenDaysCircleY;
};
// Entry 0 is used for video mode 0, 640 x 350, and entry 1 for 640 x 480.
constexpr EqtPositions kEqtPositions[2] = {{18, 238, 322, 78, 93}, {23, 350, 448, 86, 103}};
constexpr int kInfoRight = 114;  // pixel column of the information box's right side
constexpr int kLegendCircleX = 82;

}  // namespace

DrawingCore::Window initialGraphWindow(const GraphGeometry& g) {
    DrawingCore::Window w;
    // The window keeps a 0.75 height-to-width ratio with a 15% margin. For the polar graph, width
    // 100 gives y ±115 and x ±153.3.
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
        // Otherwise the graph is fitted by width: width 100 gives x ±57.5 and y ±43.125.
        w.x1 = -g.width * 1.15f / 2;
        w.x2 = g.width * 1.15f / 2;
        w.y1 = w.x1 * 0.75f;
        w.y2 = w.x2 * 0.75f;
    }
    return w;
}

// The result rounds to nearest, ties to even, in the default rounding mode: n = 10 gives 6, n = 7
// gives 4, and n = 0 gives 1.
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
    // The day count read from the record is clamped to 0..MaxRows, so the marker and table lookups
    // stay within the table's rows.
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
        {" Horiz. Axis : Time Eq.-Min. ", " Vert. Axis : " PC_IDENTICAL " Decl. " PC_DEGREE},
        {" Radius : Time Eq.-Min.", " " PC_ALPHA " " PC_IDENTICAL " Days from 1st January"},
    };
    // The row for graph type t is t - 1, so the types number from 1: axis labels for days, then
    // declination, then radius.
    const auto& axis = axes[static_cast<int>(g_.type) - 1];
    colour(C(DrawLegend));
    text(1, kTextColumn,
         Using("Days   =## \\ \\!## \\ \\ ",
               {first.day, first.abbr, std::string(1, kDivisionSign), last.day, last.abbr}));
    // Each axis text is preceded by a light cyan bar.
    for (std::string_view part : axis) {
        colour(pc::LightCyan);
        p.print("|");
        colour(C(DrawLegend));
        p.print(part);
    }
    DrawInformationBox();
}

void EqtDrawing::DrawInformationBox() {
    // `line` moves down one text row per call, starting from the box's first row for this video
    // mode.
    int row = kEqtPositions[static_cast<int>(videoMode())].infoRow;
    auto line = [&](std::string_view tmpl, float v) { text(row++, kTextColumn, Using(tmpl, {v})); };
    colour(C(DrawLegend));
    switch (g_.type) {
        case GraphType::Polar:
            line("RMax.=#####.#", g_.width);
            line("R0   =#####.#", g_.yBase);
            // RMin is the radius at EqtMin minutes: that many minute lengths added to the base
            // radius R0.
            line("RMin.=#####.#", EqtMin * g_.minuteLength + g_.yBase);
            line("1 min=####.##", g_.minuteLength);
            // The polar box returns here, so it shows four lines and no X0 or Y0.
            return;
        case GraphType::Lemniscate:
            line("Width=#####.#", g_.width);
            line("1 min=####.##", g_.minuteLength);
            line("Heig.=#####.#", g_.height);
            // In the on-plane modes the box shows a tenth of the height, the same step the
            // horizontal grid uses in DrawSideTexts.
            if (lemniscateOnPlane(g_.mode))
                line("DHgt.=####.##", g_.height / 10);
            else
                line(PC_DELTA " 1" PC_DEGREE " =####.##", g_.degreeLength);
            break;
        default:
            line("Width=#####.#", g_.width);
            // Ten days is a third of the thirty-day length.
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
    // The information box runs from its top for this video mode down to the legend rule, with a
    // line above the scale label.
    gs.boxPixels(0, e.infoTop, kInfoRight, m.legendRule, c10);
    gs.linePixels(0, e.labelLine, kInfoRight, e.labelLine, c10);
}

void EqtDrawing::DrawSideTexts() {
    // The grids' steps.
    colour(pc::LightRed);
    if (g_.type == GraphType::Cartesian) {
        // A vertical grid of 1 steps by months and 2 by ten days; 0 draws no text.
        if (options_.verticalGrid == 1) text(3, kTextColumn, "Dx= 1 Month");
        if (options_.verticalGrid == 2) text(3, kTextColumn, "Dx= 10 d.  ");
        if (options_.horizontalGrid) text(4, kTextColumn, "Dy= 2 min");
    } else if (g_.type == GraphType::Lemniscate) {
        if (options_.verticalGrid) text(3, kTextColumn, "Dx=  2 min.");
        if (options_.horizontalGrid)
            text(4, kTextColumn,
                 lemniscateOnPlane(g_.mode) ? Using("Dy =###.#", {g_.height / 10}) : "Dy =  5 " PC_DEGREE);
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
    // Month marks cycle through 0, 1 and 2; at 2, both the month legend and the ten-day legend are
    // drawn.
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

KeyAction EqtDrawing::dispatchKey(int code) {
    switch (code) {
        // PgUp and PgDn wrap the marked day around the ends, from n_ to 1 and from 1 to n_.
        case keycode::PgUp: markedRow_ = markedRow_ >= n_ ? 1 : markedRow_ + 1; return KeyAction::Redraw;
        case keycode::PgDn: markedRow_ = markedRow_ <= 1 ? n_ : markedRow_ - 1; return KeyAction::Redraw;
        case 'q':
        case 'Q':
            // Q also moves the marked row back to the middle day, whether it turns the marker on
            // or off.
            markedRow_ = middleRow(n_);
            markerOn_ = !markerOn_;
            return KeyAction::Redraw;
        default: break;
    }
    // Only the marker keys come before the shared keys. Any code the shared handler uses never
    // reaches the graph keys below.
    const KeyAction shared = DrawingCore::dispatchKey(code);
    if (shared != KeyAction::None) return shared;
    const bool polar = g_.type == GraphType::Polar;
    GraphOptions& o = options_;
    switch (code) {
        case 'n':
        case 'N': o.numerals = !o.numerals; break;
        case 'x':
        case 'X':
            // X and Y do nothing on the polar graph, and R and T only work there; returning None
            // marks the key as unused.
            if (polar) return KeyAction::None;
            o.horizontalGrid = !o.horizontalGrid;
            break;
        case 'y':
        case 'Y':
            if (polar) return KeyAction::None;
            // On the cartesian graph, Y cycles the vertical grid through 0, 1 (months) and 2 (ten
            // days); on the lemniscate it toggles between 0 and 1.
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
            // G sets both grids from the opposite of the horizontal one. With the horizontal grid
            // on and a vertical grid of 2, both go off; the next G turns both on, with the
            // vertical grid at 1.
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

}  // namespace sundial
