// EQTGRAPH's drawing: the graph of the committed graph record on the shared
// drawing core, with its header, information box, grid and marker texts,
// options, marker and keys (eqt_drawing.cpp), and the three graphs themselves
// (cartesian, lemniscate, polar; eqt_graphs.cpp) drawn from the day table and
// the month marks through the graph geometry.  World y runs upward; the graph
// area is centred at the world origin.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "drawing_screen.h"
#include "eqt_model.h"
#include "graph_geometry.h"

namespace sundial {

// The four label glyphs of the graphs (R, A, minus, plus): dot offsets in
// pixels, x to the right and y upward.
struct GraphGlyph {
    int dots = 0;
    std::array<int8_t, 28> x{}, y{};
};
enum GraphGlyphName : int { GlyphR = 1, GlyphA = 2, GlyphMinus = 3, GlyphPlus = 4 };
extern const std::array<GraphGlyph, 5> GraphGlyphs;  // index 0 unused

// What the drawing's keys switch.
struct GraphOptions {
    bool numerals = true;  // N: Roman numerals of the months
    bool horizontalGrid = false;
    int verticalGrid = 0;  // cartesian 0, 1 (months), 2 (10 days); the lemniscate 0, 1
    int monthMarks = 2;    // 0 none, 1 the month starts, 2 and the 11th and 21st
    bool declination = false;
    int radialLines = 3;  // polar: 0..3
    int rotation = 0;     // polar: 0..3, the start angles of the rotation types 1..4
};

// The drawing's first window: the graph area (W x H, or the circle of radius
// R) centred at the origin with a margin of 15 %, height over width 0.75.
DrawingCore::Window initialGraphWindow(const GraphGeometry& g);

// The title in the key legend's place while a hard copy is pending.
std::string_view eqtHardCopyTitle(const GraphGeometry& g);

// The middle row of n requested rows, halves to the even row.
int middleRow(int n);

class EqtDrawing : public DrawingCore {
public:
    EqtDrawing(const ScreenContext& screen, const EqtModel& model, const GraphRecord& record, const DayTable& table,
               const MonthMarks& marks);

    const GraphOptions& options() const { return options_; }
    // Where a requested row, and a month mark, stand on the graph's curve
    // (world coordinates, the graph area centred at the origin).
    WPoint rowPoint(int row) const;
    WPoint markPoint(const MonthMark& mark) const;
    bool markerOn() const { return markerOn_; }
    int markedRow() const { return markedRow_; }

protected:
    void DrawHeader(const Header&) override;
    void DrawScreenFrame(int boxRows) override;
    void DrawView() override;
    KeyAction dispatchKey(int code) override;

private:
    // The screen's pieces around the graph.
    void DrawInformationBox();
    void DrawSideTexts();
    // The graphs.
    void DrawCartesian();
    void DrawLemniscate();
    void DrawPolar();
    // The common steps.
    void DrawMonthMarks(const std::function<WPoint(const MonthMark&)>& pointOf,
                        const std::function<void(const MonthMark&, WPoint)>& afterMark);
    void DrawCurve(const std::function<WPoint(int row)>& pointOf, int colour);
    // The curve of the requested rows and the marker box on it.
    void DrawCurveAndMarker();
    // After a month start's mark: its Roman numeral beside it.
    std::function<void(const MonthMark&, WPoint)> numeralBeside();
    void PlotLabelGlyph(int glyph, float x, float y);
    // Pixels to world lengths and points (the window's horizontal scale).
    float worldLength(float pixels);
    WPoint pixelsFrom(WPoint at, float right, float down);

    // A row's values.
    float minutesOf(float equationOfTimeRad) const { return eqtMinutes(model_, equationOfTimeRad); }
    float startAngle() const;
    WPoint cartesian(float day, float minutes) const;
    // The lemniscate point; `forward` takes the equation of time to the
    // right whatever the mode.
    WPoint lemniscate(float minutes, float declinationDeg, bool forward) const;
    WPoint polar(float day, float minutes) const;

    const EqtModel& model_;
    const DayTable& table_;
    const MonthMarks& marks_;
    GraphGeometry g_;
    float firstDay_ = 0, lastDay_ = 0;
    int n_ = 0;
    GraphOptions options_;
    bool markerOn_ = false;
    int markedRow_ = 1;
};

}  // namespace sundial
