/*
 * Replays the size dialogue's steps on GraphSizeAnswers and checks the GraphGeometry that
 * finishGraphSizes makes from them, the graph record's round trip, and the points placed for each
 * graph type. sized() runs the steps in dialogue order: each type's horizontal step, then its
 * vertical step, with polar taking its inner radius into the height field first. Only after all of
 * these does finishGraphSizes read the answers together with the shared model. Expected values set
 * to NaN are skipped, so a case checks only the sizes it states.
 */
#include "graph_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "format.h"

namespace sundial {
namespace {

// One model, built once, shared by every test; finishGraphSizes and the point functions both read
// from it.
const EqtModel kModel = makeEqtModel();
// A quiet NaN stands for "not stated". It is recognised with std::isnan, because a NaN never
// compares equal, not even to itself.
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

// The size dialogue's steps in its order, with the values typed into the
// answers beforehand; polar: the inner radius typed, or the one offered.
GraphGeometry sized(GraphType type, GraphSizeAnswers& a, float innerRadius = kUnset) {
    // GraphType::None takes the default branch, so it gets the cartesian steps; the first test
    // checks that finishGraphSizes also reports it as Cartesian.
    switch (type) {
        case GraphType::Lemniscate:
            lemniscateHorizontal(a);
            lemniscateVertical(a);
            break;
        case GraphType::Polar:
            // The polar inner radius travels in the height field, which polarRadii reads. When no
            // radius is given, the one the dialogue would offer is used, e.g. 50 for the default R
            // of 200.
            a.height = std::isnan(innerRadius) ? polarOfferedInnerRadius(a) : innerRadius;
            polarRadii(a);
            break;
        default:
            cartesianHorizontal(a);
            cartesianVertical(a);
            break;
    }
    return finishGraphSizes(kModel, type, a);
}

struct SizeCase {
    const char* what;
    GraphType type;
    GraphSizeAnswers typed;
    float innerRadius;
    // Expected, kUnset where not stated.
    float W, H, L30, L1, Ld, Xo, Yb, K;
};

// Builds answers as if they had been typed: the two choices (Size or Scale), the lemniscate mode
// and the five values. Which value each step reads depends on its choice.
GraphSizeAnswers typed(SizeChoice h, SizeChoice v, LemniscateMode mode, float W, float H, float L30, float L1,
                       float Ld) {
    GraphSizeAnswers a;
    a.horizontal = h;
    a.vertical = v;
    a.mode = mode;
    a.width = W;
    a.height = H;
    a.thirtyDayLength = L30;
    a.minuteLength = L1;
    a.degreeLength = Ld;
    return a;
}

TEST(GraphSizes, StatedCasesAndScales) {
    const GraphSizeAnswers start;
    using S = SizeChoice;
    using M = LemniscateMode;
    // The answers' own starting scales, 16.438356 and 6.5189047 (checked below), for cases that
    // must keep them.
    const float d30 = start.thirtyDayLength, d1 = start.minuteLength;
    // cartesian scales: W = 20·365/30 = 243.33, H = 5 × the span = 153.4, Yb = 16.4·5 = 82.
    // Lemniscate mode 1: L1 5 gives W 153.4, Xo 82, Ld 4 gives H 187.6, Yb half of it. Mode 2: Xo
    // 93.09 = 200 − 106.91 and Yb 0. Mode 3 ignores its Scale and Ld 9. Polar: L1 = (200 −
    // 50)/span = 4.889, Yb = 50 + 16.4·4.889 = 130.18.
    const SizeCase cases[] = {
        {"cartesian defaults", GraphType::Cartesian, start, kUnset, 200, 200, 16.44f, 6.52f, kUnset, 0, 106.91f,
         kUnset},
        {"no type is cartesian", GraphType::None, start, kUnset, 200, 200, 16.44f, 6.52f, kUnset, 0, 106.91f, kUnset},
        {"cartesian scales", GraphType::Cartesian, typed(S::Scale, S::Scale, M::PlusDeclination, 200, 200, 20, 5, 0),
         kUnset, 243.33f, 153.4f, 20, 5, kUnset, 0, 82, kUnset},
        {"lemniscate mode 0 defaults", GraphType::Lemniscate, start, kUnset, 200, 200, kUnset, 6.52f, 4.26f, 106.91f,
         100, kUnset},
        {"lemniscate mode 1 scales", GraphType::Lemniscate,
         typed(S::Scale, S::Scale, M::MinusDeclination, 200, 200, d30, 5, 4), kUnset, 153.4f, 187.6f, kUnset, 5, 4, 82,
         93.8f, kUnset},
        {"lemniscate mode 2", GraphType::Lemniscate, typed(S::Size, S::Size, M::HorizontalPlane, 200, 200, d30, d1, 0),
         kUnset, 200, 200, kUnset, 6.52f, 4.26f, 93.09f, 0, 93.58f},
        {"lemniscate mode 3, the height taken", GraphType::Lemniscate,
         typed(S::Size, S::Scale, M::VerticalPlane, 200, 200, d30, d1, 9), kUnset, 200, 200, kUnset, 6.52f, 4.26f,
         93.09f, 0, 93.58f},
        {"polar, R 200 and the inner radius offered", GraphType::Polar, start, kUnset, 200, 50, kUnset, 4.889f, kUnset,
         0, 130.18f, kUnset},
        {"polar, L1 5 and r0 40", GraphType::Polar, typed(S::Scale, S::Size, M::PlusDeclination, 200, 200, d30, 5, 0),
         40, 193.4f, 40, kUnset, 5, kUnset, 0, 122, kUnset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GraphSizeAnswers a = c.typed;
        const GraphGeometry g = sized(c.type, a, c.innerRadius);
        const struct {
            const char* name;
            float got, want;
        } values[] = {{"W", g.width, c.W},          {"H", g.height, c.H},         {"L30", g.thirtyDayLength, c.L30},
                      {"L1", g.minuteLength, c.L1}, {"Ld", g.degreeLength, c.Ld}, {"Xo", g.xOffset, c.Xo},
                      {"Yb", g.yBase, c.Yb},        {"K", g.lemniscateK, c.K}};
        // Only stated values are compared, each to within 0.005, and the failure message names the
        // value.
        for (const auto& v : values) {
            if (!std::isnan(v.want)) {
                EXPECT_NEAR(v.got, v.want, 0.005) << v.name;
            }
        }
        EXPECT_EQ(g.type, c.type == GraphType::None ? GraphType::Cartesian : c.type);
    }
}

// Using formats to the dialogue's "#####.##" template, so the unrounded defaults must round to the
// printed 16.44, 6.52 and 106.91. The last two lines show that the sizing steps write the derived
// scales back into the answers: 200·30/365 = 16.438356.
TEST(GraphSizes, DefaultsAsTheDialogueShowsThem) {
    GraphSizeAnswers a;
    const GraphGeometry g = sized(GraphType::Cartesian, a);
    EXPECT_EQ(Using("Space between 30 days             = #####.##", {g.thirtyDayLength}),
              "Space between 30 days             =    16.44");
    EXPECT_EQ(Using("Length Equivalent to 1 minute     = #####.##", {g.minuteLength}),
              "Length Equivalent to 1 minute     =     6.52");
    EXPECT_EQ(Using("Distance from Horizontal Axis ( x ) to drawing's base = #####.##", {g.yBase}),
              "Distance from Horizontal Axis ( x ) to drawing's base =   106.91");
    EXPECT_FLOAT_EQ(a.thirtyDayLength, 16.438356f);
    EXPECT_FLOAT_EQ(a.minuteLength, 6.5189047f);
}

// In plane modes the vertical step resets a Scale choice to Size, and finishGraphSizes stores its
// K in the answers as well as in the geometry.
TEST(GraphSizes, PlaneModesTakeTheHeight) {
    GraphSizeAnswers a;
    a.mode = LemniscateMode::HorizontalPlane;
    a.vertical = SizeChoice::Scale;
    lemniscateVertical(a);
    EXPECT_EQ(a.vertical, SizeChoice::Size);
    GraphGeometry g = finishGraphSizes(kModel, GraphType::Lemniscate, a);
    EXPECT_EQ(a.lemniscateK, g.lemniscateK);
    // Back to mode 0: K stays as computed, the axis moves to the middle.
    a.mode = LemniscateMode::PlusDeclination;
    g = finishGraphSizes(kModel, GraphType::Lemniscate, a);
    EXPECT_NEAR(g.lemniscateK, 93.58, 0.005);
    EXPECT_EQ(g.yBase, 100.0f);
}

struct InnerRadiusCase {
    const char* what;
    SizeChoice choice;
    float R, r0;
    bool fits;
};

// With Size, r0 fits only when 0 < r0 < R. Equal, above, zero and NaN are all refused. With Scale
// the width is not R, so 500 fits over a width of 10, but zero is still refused. When r0 fits,
// polarRadii must leave a positive minute length and R above r0.
TEST(GraphSizes, PolarInnerRadiusBelowTheOuter) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const InnerRadiusCase cases[] = {
        {"below R", SizeChoice::Size, 200, 199.9f, true},
        {"equal to R", SizeChoice::Size, 200, 200, false},
        {"above R", SizeChoice::Size, 200, 250, false},
        {"zero", SizeChoice::Size, 200, 0, false},
        {"not a number", SizeChoice::Size, 200, nan, false},
        {"R follows from the minute length", SizeChoice::Scale, 10, 500, true},
        {"zero with the minute length", SizeChoice::Scale, 10, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GraphSizeAnswers a;
        a.horizontal = c.choice;
        a.width = c.R;
        EXPECT_EQ(polarInnerRadiusFits(a, c.r0), c.fits);
        if (c.fits) {
            a.height = c.r0;
            polarRadii(a);
            EXPECT_GT(a.minuteLength, 0);
            EXPECT_GT(a.width, a.height);
        }
    }
}

// The inner radius typed before stands while it is below R: 30 stays 30. A value of 200, equal to
// R, is replaced by a quarter of R, 50. Under Scale no R is asked, so even 300 stands.
TEST(GraphSizes, PolarOffersAQuarterOfTheRadius) {
    GraphSizeAnswers a;  // R 200, H 200
    EXPECT_EQ(polarOfferedInnerRadius(a), 50.0f);
    a.height = 30;
    EXPECT_EQ(polarOfferedInnerRadius(a), 30.0f);
    a.height = 300;
    a.horizontal = SizeChoice::Scale;  // R is not asked: the answer stands
    EXPECT_EQ(polarOfferedInnerRadius(a), 300.0f);
}

// Mode 3 is stored as 3.0 with yBase 0. Reading the record back must restore the type, mode,
// width, offset and K, with the ratio taken from the model.
TEST(GraphRecordGeometry, StoredAndReadBack) {
    GraphSizeAnswers a;
    a.mode = LemniscateMode::VerticalPlane;
    const GraphGeometry g = sized(GraphType::Lemniscate, a);
    GraphRecord r = makeGraphRecord(kModel);
    storeGraph(r, g);
    EXPECT_EQ(r[GR_GraphType], 2.0f);
    EXPECT_EQ(r[GR_LemniscateMode], 3.0f);
    EXPECT_EQ(r[GR_YBase], 0.0f);
    const GraphGeometry back = graphFromRecord(r);
    EXPECT_EQ(back.type, g.type);
    EXPECT_EQ(back.mode, g.mode);
    EXPECT_EQ(back.width, g.width);
    EXPECT_EQ(back.xOffset, g.xOffset);
    EXPECT_EQ(back.lemniscateK, g.lemniscateK);
    EXPECT_EQ(back.lemniscateRatio, kModel.LemniscateRatio);
    // A damaged record reads as the cartesian graph in mode 0.
    r[GR_GraphType] = 7;
    r[GR_LemniscateMode] = -1;
    EXPECT_EQ(graphFromRecord(r).type, GraphType::Cartesian);
    EXPECT_EQ(graphFromRecord(r).mode, LemniscateMode::PlusDeclination);
}

// ---------------------------------------------------------------------------
// Coordinates.

TEST(CartesianPoints, TheReservedRangeFillsTheArea) {
    // With W 300 over a whole year, day 1 sits at x 0 and day 366 at 300; day 31 sits at one
    // 30-day length. yFromBase runs from 0 at EqtMin to the height at EqtMax. y counts from the
    // zero line, so −2 minutes gives −2·L1.
    GraphSizeAnswers a;
    a.width = 300;
    a.height = 120;
    const GraphGeometry g = sized(GraphType::Cartesian, a);
    EXPECT_EQ(cartesianPoint(g, 1, 0).x, 0.0f);
    EXPECT_NEAR(cartesianPoint(g, 366, 0).x, 300, 1e-3);  // a whole year across
    EXPECT_NEAR(cartesianPoint(g, 31, 0).x, g.thirtyDayLength, 1e-5);
    EXPECT_NEAR(cartesianPoint(g, 100, EqtMin).yFromBase, 0, 1e-4);
    EXPECT_NEAR(cartesianPoint(g, 100, EqtMax).yFromBase, 120, 1e-4);
    EXPECT_EQ(cartesianPoint(g, 100, 0).yFromBase, g.yBase);
    EXPECT_NEAR(cartesianPoint(g, 100, -2).y, -2 * g.minuteLength, 1e-5);
}

// A lemniscate of the given size in the given mode; every other answer keeps its starting value.
GraphGeometry lemniscate(LemniscateMode mode, float W, float H) {
    GraphSizeAnswers a;
    a.mode = mode;
    a.width = W;
    a.height = H;
    return sized(GraphType::Lemniscate, a);
}

// W 250, H 180. In modes 0 and 1, ±Obliquity reaches ±90, half the height, from the axis; the sign
// of y flips in mode 1. Modes 2 and 3 mirror x, so EqtMin lands at the right edge, and measure y
// from the lower edge, 0 to 180.
TEST(LemniscatePoints, EdgesInEveryMode) {
    const LemniscateMode modes[] = {LemniscateMode::PlusDeclination, LemniscateMode::MinusDeclination,
                                    LemniscateMode::HorizontalPlane, LemniscateMode::VerticalPlane};
    for (LemniscateMode mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        const GraphGeometry g = lemniscate(mode, 250, 180);
        const bool plane = lemniscateOnPlane(mode);
        // EqtMin lies on the left edge, or on the right in modes 2, 3.
        EXPECT_NEAR(lemniscatePoint(kModel, g, EqtMin, 0).xFromLeftEdge, plane ? 250 : 0, 1e-3);
        EXPECT_NEAR(lemniscatePoint(kModel, g, EqtMax, 0).xFromLeftEdge, plane ? 0 : 250, 1e-3);
        EXPECT_NEAR(lemniscatePoint(kModel, g, 0, 0).xFromLeftEdge, g.xOffset, 1e-5);
        EXPECT_NEAR(lemniscatePoint(kModel, g, 3, 0).x, (plane ? -3 : 3) * g.minuteLength, 1e-4);
        // +ε and −ε at the edges: from the axis in modes 0, 1, from the
        // lower edge in modes 2, 3 (summer below, winter at the top).
        const float up = lemniscatePoint(kModel, g, 0, Obliquity).y;
        const float down = lemniscatePoint(kModel, g, 0, -Obliquity).y;
        switch (mode) {
            case LemniscateMode::PlusDeclination:
                EXPECT_NEAR(up, 90, 1e-3);
                EXPECT_NEAR(down, -90, 1e-3);
                break;
            case LemniscateMode::MinusDeclination:
                EXPECT_NEAR(up, -90, 1e-3);
                EXPECT_NEAR(down, 90, 1e-3);
                break;
            default:
                EXPECT_NEAR(up, 0, 1e-3);
                EXPECT_NEAR(down, 180, 1e-3);
                break;
        }
    }
}

TEST(LemniscatePoints, PlaneModesAreNoonShadowLengths) {
    // A gnomon of length K at latitude 45°: at noon the sun stands at the
    // altitude h with sin h = sin φ sin δ + cos φ cos δ; the shadow on a
    // horizontal plane is K / tan h, on a vertical south wall K tan h.
    const double lat = 45.0 * M_PI / 180.0;
    const GraphGeometry horizontal = lemniscate(LemniscateMode::HorizontalPlane, 200, 200);
    const GraphGeometry vertical = lemniscate(LemniscateMode::VerticalPlane, 200, 200);
    const double K = horizontal.lemniscateK;
    ASSERT_EQ(K, vertical.lemniscateK);
    double worst = 0;
    for (double d = -23.45; d <= 23.45; d += 0.5) {
        SCOPED_TRACE(d);
        const double delta = d * M_PI / 180.0;
        const double h = std::asin(std::sin(lat) * std::sin(delta) + std::cos(lat) * std::cos(delta));
        const double onFloor = K / std::tan(h), onWall = K * std::tan(h);
        // Adding the shift turns mode 2's y into the floor shadow length; mode 3's is the shift
        // minus y. worst keeps the largest deviation, which is printed and recorded as a test
        // property.
        const double y2 = lemniscatePoint(kModel, horizontal, 0, static_cast<float>(d)).y + lemniscateShift(horizontal);
        const double y3 = lemniscateShift(vertical) - lemniscatePoint(kModel, vertical, 0, static_cast<float>(d)).y;
        EXPECT_NEAR(y2, onFloor, 1e-3);
        EXPECT_NEAR(y3, onWall, 1e-3);
        worst = std::max({worst, std::fabs(y2 - onFloor), std::fabs(y3 - onWall)});
    }
    std::printf("[ measured ] lemniscate modes 2, 3 vs noon shadow lengths, H 200: %.3g\n", worst);
    RecordProperty("noon shadow largest error", std::to_string(worst));
}

GraphGeometry polar(float R, float r0) {
    GraphSizeAnswers a;
    a.width = R;
    return sized(GraphType::Polar, a, r0);
}

// The radius runs from r0 = 50 at EqtMin to R = 200 at EqtMax, and equals yBase at 0. The loop
// covers days 1 to 393 in steps of 7 with start angle 59.4, checking each x, y lies at that
// radius.
TEST(PolarPoints, RadiusByTheEquationOfTime) {
    const GraphGeometry g = polar(200, 50);
    EXPECT_NEAR(polarPoint(kModel, g, 10, EqtMin, 0).radius, 50, 1e-3);
    EXPECT_NEAR(polarPoint(kModel, g, 10, EqtMax, 0).radius, 200, 1e-3);
    EXPECT_EQ(polarPoint(kModel, g, 10, 0, 0).radius, g.yBase);
    for (float D = 1; D <= 396; D += 7) {
        SCOPED_TRACE(D);
        const PolarGraphPoint p = polarPoint(kModel, g, D, 5, 59.4f);
        EXPECT_NEAR(std::hypot(p.x, p.y), p.radius, 1e-3);
    }
}

struct AngleCase {
    int rotation;
    float day;
    double alphaDeg;  // clockwise from the x axis
};

// α = (D − 1)·360/365 + start angle, reduced into [0, 360). Rotation 2 on day 1: 0 − 30.6 → 329.4.
// Rotation 4 on day 200: 196.27 + 239.4 = 435.67 → 75.67. Day 396 with rotation 1: 389.59 → 29.59.
TEST(PolarPoints, DaysRunClockwiseFromTheStartAngle) {
    const GraphGeometry g = polar(200, 50);
    const AngleCase cases[] = {
        {1, 1, 0},
        {1, 91, 90 * 360.0 / 365},  // 1 April: near the negative y axis
        {1, 183, 182 * 360.0 / 365},
        {2, 1, 360 - 30.6},  // turned 30.6° counterclockwise
        {2, 91, 90 * 360.0 / 365 - 30.6},
        {3, 1, 59.4},
        {4, 200, 199 * 360.0 / 365 + 239.4 - 360},
        {1, 396, 395 * 360.0 / 365 - 360},  // next January
    };
    double worst = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " day " << c.day);
        const PolarGraphPoint p = polarPoint(kModel, g, c.day, 0, polarStartAngle(c.rotation));
        EXPECT_GE(p.alphaDeg, 0.0f);
        EXPECT_LT(p.alphaDeg, 360.0f);
        EXPECT_NEAR(p.alphaDeg, c.alphaDeg, 1e-3);
        worst = std::max(worst, std::fabs(p.alphaDeg - c.alphaDeg));
        // The point lies in the direction −α.
        const double dir = -c.alphaDeg * M_PI / 180.0;
        EXPECT_NEAR(p.x, p.radius * std::cos(dir), 1e-2);
        EXPECT_NEAR(p.y, p.radius * std::sin(dir), 1e-2);
    }
    // Day 91 lies at α ≈ 89.75°, so with the equation at 0 its point is nearly straight down the
    // negative y axis at radius yBase.
    EXPECT_LT(polarPoint(kModel, g, 91, 0, 0).y, -g.yBase * 0.99);
    std::printf("[ measured ] polar angles, largest error (degrees): %.3g\n", worst);
}

// Only rotations 1 to 4 have a start angle; 0 and 5 throw std::out_of_range.
TEST(PolarPoints, StartAnglesOfTheRotations) {
    EXPECT_EQ(polarStartAngle(1), 0.0f);
    EXPECT_EQ(polarStartAngle(2), -30.6f);
    EXPECT_EQ(polarStartAngle(3), 59.4f);
    EXPECT_EQ(polarStartAngle(4), 239.4f);
    EXPECT_THROW(polarStartAngle(0), std::out_of_range);
    EXPECT_THROW(polarStartAngle(5), std::out_of_range);
}

}  // namespace
}  // namespace sundial
