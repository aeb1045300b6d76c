/*
 * Turns the size dialogue's answers into a graph geometry and maps each day of the equation of
 * time to a point of the cartesian, lemniscate or polar graph. The per-dimension functions fill in
 * whichever of a size or its scale was not given. finishGraphSizes then derives the axis offsets.
 * storeGraph writes the geometry into the float record, and graphFromRecord reads it back, turning
 * out-of-range type or mode codes into cartesian and plus declination. The point functions read
 * only that geometry, so the listings and the drawing place each row the same way.
 */
#include "graph_geometry.h"

#include <cmath>
#include <stdexcept>

namespace sundial {
namespace {

constexpr float kDaysPerYear = 365.0f;
constexpr float kDaysPerStep = 30.0f;  // the cartesian scale: the length of 30 days
constexpr float kFullTurnDeg = 360.0f;

// size = scale × perUnit / unit, or the other way round, as the choice says.
void sizeOrScale(SizeChoice choice, float& size, float& scale, float unit, float perUnit) {
    // Example, cartesian width: with W = 200 given, L30 = 200 × 30 / 365 ≈ 16.44; with L30 = 20
    // given instead, W = 20 × 365 / 30 ≈ 243.3.
    if (choice == SizeChoice::Size)
        scale = size * unit / perUnit;
    else
        size = scale * perUnit / unit;
}

}  // namespace

bool lemniscateOnPlane(LemniscateMode mode) {
    return mode == LemniscateMode::HorizontalPlane || mode == LemniscateMode::VerticalPlane;
}

void cartesianHorizontal(GraphSizeAnswers& a) {
    sizeOrScale(a.horizontal, a.width, a.thirtyDayLength, kDaysPerStep, kDaysPerYear);
}

void cartesianVertical(GraphSizeAnswers& a) { sizeOrScale(a.vertical, a.height, a.minuteLength, 1.0f, EqtSpan); }

void lemniscateHorizontal(GraphSizeAnswers& a) { sizeOrScale(a.horizontal, a.width, a.minuteLength, 1.0f, EqtSpan); }

void lemniscateVertical(GraphSizeAnswers& a) {
    if (lemniscateOnPlane(a.mode)) a.vertical = SizeChoice::Size;
    sizeOrScale(a.vertical, a.height, a.degreeLength, 1.0f, 2.0f * Obliquity);
}

float polarOfferedInnerRadius(const GraphSizeAnswers& a) {
    // Offering R / 4 keeps the default inside R: with R = 100 and H = 200, 25 is offered.
    if (a.horizontal == SizeChoice::Size && a.height >= a.width) return a.width / 4.0f;
    return a.height;
}

bool polarInnerRadiusFits(const GraphSizeAnswers& a, float innerRadius) {
    // Written as a negated comparison so that a NaN answer is refused too.
    if (!(innerRadius > 0)) return false;
    return a.horizontal == SizeChoice::Scale || innerRadius < a.width;
}

void polarRadii(GraphSizeAnswers& a) {
    // Example: R = 200 and r0 = 50 give L1 = 150 / EqtSpan, so the EqtSpan minutes fill the ring
    // between the two circles.
    if (a.horizontal == SizeChoice::Size)
        a.minuteLength = (a.width - a.height) / EqtSpan;
    else
        a.width = EqtSpan * a.minuteLength + a.height;
}

GraphGeometry finishGraphSizes(const EqtModel& m, GraphType type, GraphSizeAnswers& a) {
    GraphGeometry g;
    g.type = type == GraphType::None ? GraphType::Cartesian : type;
    g.lemniscateRatio = m.LemniscateRatio;
    switch (g.type) {
        case GraphType::Lemniscate:
            // In modes 0 and 1, the vertical axis lies −EqtMin × W / EqtSpan from the left edge.
            // The horizontal axis sits at mid-height, since the height covers declinations from −ε
            // to +ε.
            g.xOffset = -EqtMin * a.width / EqtSpan;
            g.yBase = a.height / 2.0f;
            if (lemniscateOnPlane(a.mode)) {
                // K is rederived from the height each time the sizes finish and is written back
                // into the answers as well as the geometry.
                a.lemniscateK = a.height / m.LemniscateHeightFactor;
                g.yBase = 0;
                // The equation of time runs right to left: its zero lies
                // EqtMax minutes from the left edge.
                g.xOffset = EqtMin * a.width / EqtSpan + a.width;
            }
            break;
        // Polar Yb is the radius of the circle C0, where m = 0; with r = m × L1 + Yb, m = EqtMin
        // lands exactly on r0.
        case GraphType::Polar: g.yBase = -EqtMin * a.minuteLength + a.height; break;
        // Cartesian: L1 = H / EqtSpan in both size choices, so m = EqtMin gives y + Yb = 0, on the
        // lower edge.
        default: g.yBase = -EqtMin * a.height / EqtSpan; break;
    }
    g.width = a.width;
    g.height = a.height;
    g.thirtyDayLength = a.thirtyDayLength;
    g.minuteLength = a.minuteLength;
    g.degreeLength = a.degreeLength;
    g.mode = a.mode;
    g.lemniscateK = a.lemniscateK;
    return g;
}

void storeGraph(GraphRecord& r, const GraphGeometry& g) {
    r[GR_Width] = g.width;
    r[GR_Height] = g.height;
    r[GR_ThirtyDayLength] = g.thirtyDayLength;
    r[GR_MinuteLength] = g.minuteLength;
    r[GR_DegreeLength] = g.degreeLength;
    r[GR_XOffset] = g.xOffset;
    r[GR_YBase] = g.yBase;
    // Enums travel in the record as floats; graphFromRecord truncates them back and checks their
    // range.
    r[GR_LemniscateMode] = static_cast<float>(static_cast<int>(g.mode));
    r[GR_LemniscateK] = g.lemniscateK;
    r[GR_LemniscateRatio] = g.lemniscateRatio;
    r[GR_GraphType] = static_cast<float>(static_cast<int>(g.type));
}

GraphGeometry graphFromRecord(const GraphRecord& r) {
    GraphGeometry g;
    const int type = static_cast<int>(r[GR_GraphType]);
    // Type 0 (None) and any stray value read back as cartesian.
    g.type = type >= 1 && type <= 3 ? static_cast<GraphType>(type) : GraphType::Cartesian;
    g.width = r[GR_Width];
    g.height = r[GR_Height];
    g.thirtyDayLength = r[GR_ThirtyDayLength];
    g.minuteLength = r[GR_MinuteLength];
    g.degreeLength = r[GR_DegreeLength];
    g.xOffset = r[GR_XOffset];
    g.yBase = r[GR_YBase];
    const int mode = static_cast<int>(r[GR_LemniscateMode]);
    g.mode = mode >= 0 && mode <= 3 ? static_cast<LemniscateMode>(mode) : LemniscateMode::PlusDeclination;
    g.lemniscateK = r[GR_LemniscateK];
    g.lemniscateRatio = r[GR_LemniscateRatio];
    return g;
}

CartesianPoint cartesianPoint(const GraphGeometry& g, float day, float minutes) {
    CartesianPoint p;
    // Day 1 sits on the left edge, and day 31 lies exactly L30 across.
    p.x = (day - 1.0f) * g.thirtyDayLength / kDaysPerStep;
    p.y = minutes * g.minuteLength;
    p.yFromBase = p.y + g.yBase;
    return p;
}

float lemniscateShift(const GraphGeometry& g) {
    switch (g.mode) {
        case LemniscateMode::HorizontalPlane: return g.lemniscateRatio * g.lemniscateK;
        case LemniscateMode::VerticalPlane: return g.lemniscateK / g.lemniscateRatio;
        default: return 0;
    }
}

LemniscatePoint lemniscatePoint(const EqtModel& m, const GraphGeometry& g, float minutes, float declinationDeg) {
    LemniscatePoint p;
    // In modes 2 and 3 the sign flips so the equation of time runs right to left, matching the Xo
    // set by finishGraphSizes.
    const float s = lemniscateOnPlane(g.mode) ? -1.0f : 1.0f;
    p.x = s * minutes * g.minuteLength;
    p.xFromLeftEdge = p.x + g.xOffset;
    const float K = g.lemniscateK;
    const float C = lemniscateShift(g);
    switch (g.mode) {
        case LemniscateMode::PlusDeclination: p.y = declinationDeg * g.degreeLength; break;
        case LemniscateMode::MinusDeclination: p.y = -declinationDeg * g.degreeLength; break;
        case LemniscateMode::HorizontalPlane: {
            const float t = std::tan(declinationDeg / m.DegPerRad);
            // The half-angle form comes from tan δ alone through (1 − t) / (1 + t); at δ = 0 this
            // gives y = K − C.
            p.y = K * (1.0f - t) / (t + 1.0f) - C;  // K tan(45° − δ) − C
            break;
        }
        case LemniscateMode::VerticalPlane: {
            const float t = std::tan(declinationDeg / m.DegPerRad);
            p.y = C - K * (t + 1.0f) / (1.0f - t);  // C − K tan(45° + δ)
            break;
        }
    }
    return p;
}

float polarStartAngle(int rotation) {
    switch (rotation) {
        case 1: return 0.0f;
        case 2: return -30.6f;
        case 3: return 59.4f;
        case 4: return 239.4f;
        // Any rotation outside 1..4 throws, so a menu answer must be checked before it reaches
        // this function.
        default: throw std::out_of_range("polar rotation type");
    }
}

PolarGraphPoint polarPoint(const EqtModel& m, const GraphGeometry& g, float day, float minutes, float startAngleDeg) {
    PolarGraphPoint p;
    // The year fraction times 360 is already divided by DegPerRad, so the angle comes out in
    // radians. Day 1 with s0 = 0 gives 0, and later days turn clockwise (negative).
    p.angle = (-(day - 1.0f) / (kDaysPerYear * m.DegPerRad)) * kFullTurnDeg - startAngleDeg / m.DegPerRad;
    p.radius = minutes * g.minuteLength + g.yBase;
    p.x = p.radius * std::cos(p.angle);
    p.y = p.radius * std::sin(p.angle);
    // fmod keeps the sign of its argument, so a negative remainder is raised by 360: a = 0.1 rad
    // gives about −5.73°, then 354.27°.
    float alpha = std::fmod(-p.angle * m.DegPerRad, kFullTurnDeg);
    if (alpha < 0) alpha += kFullTurnDeg;
    p.alphaDeg = alpha + 0.0f;  // no negative zero
    return p;
}

}  // namespace sundial
