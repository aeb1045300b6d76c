// Sizes and coordinates of the three graphs of the equation of time: the
// cartesian graph (equation of time against the day), the lemniscate
// (equation of time across, declination up) and the polar graph (radius by
// the equation of time, angle by the day).  One pure module for the size
// dialogue, the graph-values listing and the drawing.
//
// Lengths are in the user's own unit; every value is single precision and
// every step rounds to single, as the rest of the program.
#pragma once
#include <cstdint>

#include "eqt_model.h"

namespace sundial {

enum class GraphType : std::int16_t { None = 0, Cartesian = 1, Lemniscate = 2, Polar = 3 };

// How a dimension is given: the size itself, or the scale it follows from.
enum class SizeChoice : int { Size = 0, Scale = 1 };

// What the lemniscate's vertical axis shows.
enum class LemniscateMode : int {
    PlusDeclination = 0,   // Y = δ° × Ld
    MinusDeclination = 1,  // Y = −δ° × Ld
    HorizontalPlane = 2,   // Y as the noon shadow on a horizontal plane
    VerticalPlane = 3,     // Y as the noon shadow on a vertical plane
};
// Modes 2 and 3: drawn from the lower edge, the equation of time reversed.
bool lemniscateOnPlane(LemniscateMode mode);

// The answers of the size dialogue, kept for the whole run and shared by the
// three graph types.
struct GraphSizeAnswers {
    float width = 200;                                // W; polar: the outer radius R
    float height = 200;                               // H; polar: the inner radius r0
    float thirtyDayLength = 200.0f * 30.0f / 365.0f;  // L30: 30 days across (cartesian)
    float minuteLength = 200.0f / EqtSpan;            // L1: one minute of the equation of time
    float degreeLength = 0;                           // Ld: one degree of declination (lemniscate)
    SizeChoice horizontal = SizeChoice::Size;         // polar: R or L1
    SizeChoice vertical = SizeChoice::Size;
    LemniscateMode mode = LemniscateMode::PlusDeclination;
    float lemniscateK = 0;  // K: scale of lemniscate modes 2, 3
};

// Each step completes the dimension its choice names from the other:
// cartesian width: L30 = W × 30 / 365, or W = L30 × 365 / 30.
void cartesianHorizontal(GraphSizeAnswers& a);
// Cartesian height: L1 = H / EqtSpan, or H = L1 × EqtSpan.
void cartesianVertical(GraphSizeAnswers& a);
// Lemniscate width: L1 = W / EqtSpan, or W = L1 × EqtSpan.
void lemniscateHorizontal(GraphSizeAnswers& a);
// Lemniscate height: Ld = H / (2 × Obliquity), or H = Ld × 2 × Obliquity;
// modes 2 and 3 always take the height (the choice becomes Size).
void lemniscateVertical(GraphSizeAnswers& a);
// Polar: the inner radius offered: H, but R / 4 when R is given and H ≥ R.
float polarOfferedInnerRadius(const GraphSizeAnswers& a);
// Polar: an inner radius is taken only above 0 and, when R is given, below
// it (otherwise the minute length would be 0 or negative and the graph turn
// inside out); with the minute length given R follows and is always larger.
bool polarInnerRadiusFits(const GraphSizeAnswers& a, float innerRadius);
// Polar radii: L1 = (R − r0) / EqtSpan, or R = EqtSpan × L1 + r0.
void polarRadii(GraphSizeAnswers& a);

// The graph as the listings and the drawing read it (GraphRecord 18..27, 36).
struct GraphGeometry {
    GraphType type = GraphType::Cartesian;
    float width = 0;            // W; polar: R
    float height = 0;           // H; polar: r0
    float thirtyDayLength = 0;  // L30
    float minuteLength = 0;     // L1
    float degreeLength = 0;     // Ld
    float xOffset = 0;          // Xo: the vertical axis from the left edge (lemniscate)
    float yBase = 0;            // Yb: the horizontal axis from the lower edge; polar: radius of C0
    LemniscateMode mode = LemniscateMode::PlusDeclination;
    float lemniscateK = 0;      // K
    float lemniscateRatio = 0;  // (1 − tan ε) / (1 + tan ε)
};

// The end of the size dialogue: Xo and Yb (and K in lemniscate modes 2, 3)
// derived from the answers of the type (GraphType None is taken as
// cartesian).  The answers keep the new K.
GraphGeometry finishGraphSizes(const EqtModel& model, GraphType type, GraphSizeAnswers& a);

void storeGraph(GraphRecord& record, const GraphGeometry& g);
GraphGeometry graphFromRecord(const GraphRecord& record);

// Cartesian point of a day D with the equation of time m (minutes).
struct CartesianPoint {
    float x = 0;          // (D − 1) × L30 / 30 from the left edge
    float y = 0;          // m × L1 from the zero line
    float yFromBase = 0;  // y + Yb from the lower edge
};
CartesianPoint cartesianPoint(const GraphGeometry& g, float day, float minutes);

// Lemniscate point of the equation of time m (minutes) and the declination
// δ° (degrees).
struct LemniscatePoint {
    float x = 0;              // s × m × L1 from the vertical axis (s = −1 in modes 2, 3)
    float xFromLeftEdge = 0;  // x + Xo
    float y = 0;              // from the horizontal axis (modes 0, 1) or the lower edge (2, 3)
};
LemniscatePoint lemniscatePoint(const EqtModel& model, const GraphGeometry& g, float minutes, float declinationDeg);
// The shift C of modes 2 (ratio × K) and 3 (K / ratio) that puts δ = +ε on
// the lower edge; 0 in modes 0, 1.
float lemniscateShift(const GraphGeometry& g);

// The start angle s0 (degrees) of a polar rotation type 1..4: 0, −30.6,
// 59.4, 239.4 (std::out_of_range otherwise).
float polarStartAngle(int rotation);

// Polar point of a day D with the equation of time m (minutes), the days
// running clockwise from the direction −s0.
struct PolarGraphPoint {
    float angle = 0;     // a, radians, counterclockwise from the x axis
    float radius = 0;    // r = m × L1 + Yb from the centre
    float x = 0, y = 0;  // r cos a, r sin a
    float alphaDeg = 0;  // α = −a in degrees, brought into 0..360
};
PolarGraphPoint polarPoint(const EqtModel& model, const GraphGeometry& g, float day, float minutes,
                           float startAngleDeg);

}  // namespace sundial
