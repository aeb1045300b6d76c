#include "daily_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "plane_frame.h"
#include "sun_model.h"
#include "test_curves.h"
#include "../design/textbook_sky.h"

namespace sundial {
namespace {

using namespace testsky;
using namespace testcurves;

const float kEps = lawDeclinationRange();

SizeLawAnswers ends(float min, float max, int type = 1, int choice = 1) {
    SizeLawAnswers a;
    a.min = min;
    a.max = max;
    a.functionType = type;
    a.endChoice = choice;
    return a;
}

std::string lawName(int law, int type, int choice) {
    return "law " + std::to_string(law) + " type " + std::to_string(type) + " choice " + std::to_string(choice);
}

TEST(SizeLaws, DeclinationRangeOfTheLaws) { EXPECT_EQ(kEps, 23.4393f / static_cast<float>(180 / 3.1415926)); }

TEST(SizeLaws, DaysGrowFromTheReferenceDay) {
    SizeLawAnswers a = ends(30, 100);
    a.referenceDay = 1;
    EXPECT_EQ(lawSize(1, a, 1, 0), 30) << "the reference day has Min";
    EXPECT_NEAR(lawSize(1, a, 31, 0), 30 + 30 * 70.0 / 365, 1e-5) << "30 days later";
    a.referenceDay = 100;
    EXPECT_NEAR(lawSize(1, a, 99, 0), 30 + 364 * 70.0 / 365, 1e-4) << "the day before: 364 days on";
    EXPECT_NEAR(lawSize(1, a, 465, 0), 100, 1e-4) << "a year on: Max";
}

// Each law between its two ends, and its value at declination 0 by a rule
// of its own: the arithmetic mean for the odd laws, the geometric mean for
// e^delta, the harmonic mean for 1/delta, the mirror images for type 2.
TEST(SizeLaws, ReachTheirEndsAndTheirMiddle) {
    const double mn = 30, mx = 100;
    const double mean = (mn + mx) / 2, geometric = std::sqrt(mn * mx), harmonic = 2 * mn * mx / (mn + mx);
    struct Case {
        int law, type, choice;
        double atMinusEps, atZero, atPlusEps;
    } cases[] = {
        {2, 1, 1, mn, mean, mx},
        {2, 1, 2, mx, mean, mn},
        {3, 1, 1, mn, mean, mx},
        {3, 1, 2, mx, mean, mn},
        {4, 1, 1, mn, mean, mx},
        {4, 2, 1, mn, mean, mx},
        {4, 2, 2, mx, mean, mn},
        {5, 1, 1, mn, geometric, mx},
        {5, 1, 2, mx, geometric, mn},
        {5, 2, 1, mn, mn + mx - geometric, mx},
        {6, 1, 1, mn, harmonic, mx},
        {6, 1, 2, mx, harmonic, mn},
        {6, 2, 1, mn, mn + mx - harmonic, mx},
        {6, 2, 2, mx, mn + mx - harmonic, mn},
        {7, 1, 1, mx, mn, mx},
        {7, 1, 2, mn, mx, mn},
        {8, 1, 1, mx, mn, mx},
        {8, 1, 2, mn, mx, mn},
    };
    MaxError err("size law ends and middle");
    for (const auto& c : cases) {
        SCOPED_TRACE(lawName(c.law, c.type, c.choice));
        const SizeLawAnswers a = ends(30, 100, c.type, c.choice);
        EXPECT_NEAR(err.note(lawSize(c.law, a, 0, -kEps) - c.atMinusEps), 0, 2e-4);
        EXPECT_NEAR(err.note(lawSize(c.law, a, 0, 0) - c.atZero), 0, 2e-4);
        EXPECT_NEAR(err.note(lawSize(c.law, a, 0, kEps) - c.atPlusEps), 0, 2e-4);
    }
}

TEST(SizeLaws, StatedCases) {
    // Law 2 with Min 30 and Max 100: 65 at declination 0 either way; the
    // larger size in winter with choice 2.
    EXPECT_FLOAT_EQ(lawSize(2, ends(30, 100, 1, 1), 0, 0), 65);
    EXPECT_FLOAT_EQ(lawSize(2, ends(30, 100, 1, 2), 0, 0), 65);
    EXPECT_GT(lawSize(2, ends(30, 100, 1, 2), 0, -0.3f), lawSize(2, ends(30, 100, 1, 2), 0, 0.3f));
    // Law 4 type 2: exactly Min and Max at the solstices, with zero slope.
    const SizeLawAnswers cubic = ends(30, 100, 2, 1);
    EXPECT_EQ(lawSize(4, cubic, 0, -kEps), 30);
    EXPECT_EQ(lawSize(4, cubic, 0, kEps), 100);
    EXPECT_NEAR(lawSize(4, cubic, 0, kEps) - lawSize(4, cubic, 0, kEps * 0.999f), 0, 1e-3);
    EXPECT_NEAR(lawSize(4, cubic, 0, -kEps * 0.999f) - lawSize(4, cubic, 0, -kEps), 0, 1e-3);
    // Law 5 with Min equal to Max: that size everywhere.
    for (int type : {1, 2})
        for (int choice : {1, 2})
            for (float d : {-kEps, -0.1f, 0.0f, 0.2f, kEps}) {
                EXPECT_FLOAT_EQ(lawSize(5, ends(42, 42, type, choice), 0, d), 42) << type << choice << d;
            }
}

// Laws 7 and 8 with choice 1 over the year of the sun model: the equinox
// near Min, the solstices near Max; every law reaches its ends at the
// model's solstice declinations.
TEST(SizeLaws, AtTheModelsEquinoxAndSolstices) {
    const SunModel model = makeSunModel();
    const float equinox = static_cast<float>(sunSeriesForDay(model, 79.2f).declination);
    const float summer = static_cast<float>(sunSeriesForDay(model, 172).declination);
    const float winter = static_cast<float>(sunSeriesForDay(model, 355.5f).declination);
    EXPECT_LT(winter, -kEps) << "the model's winter solstice lies beyond the laws' range";
    MaxError err("size at the model's solstices against the law's end");
    for (int law = 2; law <= 8; ++law)
        for (int type : {1, 2})
            for (int choice : {1, 2}) {
                SCOPED_TRACE(lawName(law, type, choice));
                const SizeLawAnswers a = ends(30, 100, type, choice);
                const bool atZero = law >= 7;
                const float wantWinter = atZero ? (choice == 1 ? 100 : 30) : (choice == 1 ? 30 : 100);
                const float wantSummer = atZero ? wantWinter : 130 - wantWinter;
                // The model's winter solstice lies 0.0019 degrees beyond the range:
                // a law with its greatest slope there moves by up to 0.02.
                EXPECT_NEAR(err.note(lawSize(law, a, 0, winter) - wantWinter), 0, 0.02);
                EXPECT_NEAR(err.note(lawSize(law, a, 0, summer) - wantSummer), 0, 0.02);
                if (atZero) {
                    EXPECT_NEAR(lawSize(law, a, 0, equinox), 130 - wantWinter, 0.01);
                }
            }
}

// 1/delta: the declination is held within the law's range, so that ends
// far apart (the pole of the hyperbola just beyond the range) still give a
// size between them; Max equal to Min gives that size.
TEST(SizeLaws, InverseDeclinationStaysBetweenItsEnds) {
    const SunModel model = makeSunModel();
    const float winter = static_cast<float>(sunSeriesForDay(model, 355.5f).declination);
    for (int type : {1, 2})
        for (int choice : {1, 2}) {
            SCOPED_TRACE(lawName(6, type, choice));
            const SizeLawAnswers a = ends(0.1f, 99999, type, choice);
            for (float d : {winter, -kEps, -0.2f, 0.0f, 0.3f, kEps, -winter}) {
                const float s = lawSize(6, a, 0, d);
                EXPECT_TRUE(std::isfinite(s)) << d;
                EXPECT_GE(s, 0.1f * 0.99f) << d;
                EXPECT_LE(s, 99999 * 1.01f) << d;
            }
            EXPECT_FLOAT_EQ(lawSize(6, ends(55, 55, type, choice), 0, winter), 55);
            EXPECT_FLOAT_EQ(lawSize(6, ends(-20, -20, type, choice), 0, 0.1f), -20);
        }
    // Ends of one sign below 0 are sizes a shifted curve may take.
    EXPECT_NEAR(lawSize(6, ends(-100, -30), 0, -kEps), -100, 1e-3);
    EXPECT_NEAR(lawSize(6, ends(-100, -30), 0, kEps), -30, 1e-3);
}

TEST(SizeLaws, Refusals) {
    struct Case {
        int law;
        float min, max;
        bool rangeRefused, impossible;
    } cases[] = {
        {1, 30, 100, false, false}, {2, 30, 30, false, false}, {2, 30, 29.9f, true, false},  {5, 30, 100, false, false},
        {5, -10, 100, false, true}, {5, 0, 100, false, true},  {5, -100, 0, false, true},    {5, 42, 42, false, false},
        {6, 30, 100, false, false}, {6, 50, 50, false, false}, {6, -100, -30, false, false}, {6, -10, 10, false, true},
        {6, 0, 10, false, true},    {6, 0, 0, false, true},    {3, -10, 10, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("law " + std::to_string(c.law) + " Min " + std::to_string(c.min) + " Max " +
                     std::to_string(c.max));
        EXPECT_EQ(sizeRangeRefused(c.min, c.max), c.rangeRefused);
        EXPECT_EQ(sizeLawImpossible(c.law, c.min, c.max), c.impossible);
    }
    EXPECT_TRUE(inputSizesAllowed(24));
    EXPECT_FALSE(inputSizesAllowed(25));
}

TEST(SizeLaws, ReferenceDayFromItsEntry) {
    struct Case {
        float mmdd;
        std::optional<float> day;
    } cases[] = {{101, 1}, {1231, 365}, {230, 61}, {315, 74}, {1301, std::nullopt}, {15, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mmdd);
        EXPECT_EQ(referenceDayFromMMDD(c.mmdd), c.day);
    }
}

TEST(SizeLaws, FilledPerSlotAndTypedSizesForTheExtraSlots) {
    Sky sky = testsky::sky(45, {-20, -10, 0, 10, 0, 23.44, -23.44}, {0});
    CurveSizeTable sizes(50);
    SizeLawAnswers a = ends(30, 100, 1, 1);
    fillCurveSizes(2, a, sky.table, 4, sizes);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FLOAT_EQ(sizes(i), lawSize(2, a, sky.table(i, kDayRow, 1), sky.table(i, kSunRow, SunDeclination))) << i;
    // Law 9: typed sizes kept, the equinox and solstice slots take slot 1's.
    for (int i = 1; i <= 4; ++i) sizes(i) = static_cast<float>(10 * i);
    fillCurveSizes(9, a, sky.table, 4, sizes);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(sizes(i), 10 * i);
    for (int i = 5; i <= 7; ++i) EXPECT_EQ(sizes(i), 10) << i;
    EXPECT_EQ(sizes.slots(), 54);
    EXPECT_THROW(sizes(54), std::out_of_range);
}

TEST(CurveRecord, ChoosingATypeSetsItsParameters) {
    const float degPerRad = static_cast<float>(DegPerRadDouble);
    DailyCurveRecord r;  // the start: 1, 1, 20, concentric circles
    EXPECT_EQ(r.type, 2);
    chooseCurveType(r, 6);
    EXPECT_EQ(r.second, 1) << "a ratio given before is kept";
    EXPECT_EQ(r.third, 20);
    EXPECT_EQ(r.displayFactor, degPerRad);
    chooseCurveType(r, 3);
    EXPECT_EQ(r.second, kNoParameter);
    EXPECT_EQ(r.third, kNoParameter);
    EXPECT_EQ(r.displayFactor, 1);
    chooseCurveType(r, 6);
    EXPECT_EQ(r.second, 100) << "type 6 after type 3 offers 100";
    EXPECT_EQ(r.third, 20) << "and 20";
    chooseCurveType(r, 4);
    chooseCurveType(r, 5);
    EXPECT_EQ(r.second, 100);
    EXPECT_EQ(r.third, kNoParameter);
    r.first = 0.5f;
    chooseCurveType(r, 7);
    EXPECT_EQ(r.first, 0.5f) << "types without parameters keep them";
    EXPECT_EQ(r.second, 100);
    EXPECT_EQ(r.displayFactor, 1);
}

TEST(CurveRecord, SlopeOfNinetyTypedOrKept) {
    const float degPerRad = static_cast<float>(DegPerRadDouble);
    DailyCurveRecord r;
    chooseCurveType(r, 1);
    setFirstParameter(r, 90);
    EXPECT_TRUE(r.slopeNinety());
    const float kept = r.first * degPerRad;  // offered again after "(ENT ="
    chooseCurveType(r, 1);
    setFirstParameter(r, kept);
    EXPECT_TRUE(r.slopeNinety()) << "kept as " << kept;
    for (float slope : {89.9f, 45.0f, -89.9f}) {
        setFirstParameter(r, slope);
        EXPECT_FALSE(r.slopeNinety()) << slope;
        EXPECT_FLOAT_EQ(r.first, slope / degPerRad);
    }
    chooseCurveType(r, 3);
    setFirstParameter(r, 2.5f);
    EXPECT_EQ(r.first, 2.5f);
    EXPECT_FALSE(r.slopeNinety());
}

// Crossings worked out by hand.  The track runs from (x0, y0) along (b, -a) / L.
TEST(CurveCrossing, Cases) {
    const float r2 = static_cast<float>(std::sqrt(2.0));
    const DailyCurveRecord ninety = verticalLines();
    // C the base point, or a line parallel to the plane in the morning or afternoon.
    const CrossingRule F = CrossingRule::FartherFromCentre, P = CrossingRule::Farther, N = CrossingRule::Nearer;
    struct Case {
        const char* what;
        DailyCurveRecord c;
        float size;
        ShadowTrack t;
        CrossingRule rule;
        std::optional<float> want;
    } cases[] = {
        {"circle from its centre", curveOf(2, 1), 5, {0, 0, 0, 1, 1}, F, 5},
        {"circle from its centre, nearer", curveOf(2, 1), 5, {0, 0, 0, 1, 1}, N, -5},
        {"circle ahead", curveOf(2, 1), 5, {-10, 3, 0, 1, 1}, F, 14},
        {"circle ahead, nearer", curveOf(2, 1), 5, {-10, 3, 0, 1, 1}, N, 6},
        {"circle behind", curveOf(2, 1), 5, {10, 3, 0, 1, 1}, F, std::nullopt},
        {"circle behind, parallel line, morning", curveOf(2, 1), 5, {10, 3, 0, 1, 1}, P, -6},
        {"circle behind, parallel line, afternoon", curveOf(2, 1), 5, {10, 3, 0, 1, 1}, N, -14},
        {"circle ahead, parallel line, morning", curveOf(2, 1), 5, {-10, 3, 0, 1, 1}, P, 14},
        {"rectangle behind, parallel line, afternoon", curveOf(4, 2), 8, {10, 0, 0, 1, 1}, N, -14},
        {"circle missed", curveOf(2, 1), 5, {-10, 6, 0, 1, 1}, F, std::nullopt},
        {"line y' = 7 crossed going down", curveOf(1, 0), 7, {0, 0, 1, 0, 1}, F, -7},
        {"line along the track", curveOf(1, 0), 7, {0, 0, 0, 1, 1}, F, std::nullopt},
        {"line x' = 4", ninety, 4, {1, 1, 0, 2, 2}, F, 3},
        {"line x' = 4 along the track", ninety, 4, {1, 1, 1, 0, 1}, F, std::nullopt},
        {"ellipse k 2 along y'", curveOf(3, 2), 6, {0, 0, -1, 0, 1}, F, 3},
        {"rectangle 8 x 4 along x'", curveOf(4, 2), 8, {0, 0, 0, 1, 1}, F, 4},
        {"rectangle: a corner belongs to the side along y'", curveOf(4, 1), 4, {0, 4, 1, 1, r2}, F, 2 * r2},
        {"rectangle: the track along its top side", curveOf(4, 1), 4, {-5, 2, 0, 1, 1}, F, 7},
        {"shifted circle", curveOf(5, 0, 2), 10, {0, 0, 0, 1, 1}, F, 12},
        {"shifted circle, nearer", curveOf(5, 0, 2), 10, {0, 0, 0, 1, 1}, N, 8},
        {"shifted ellipse", curveOf(6, static_cast<float>(kPi / 2), 2, 3), 10, {0, 0, -1, 0, 1}, F, 11.5f},
        {"rhombus along x'", curveOf(7, 1), 8, {0, 0, 0, 1, 1}, F, 4},
        {"rhombus: a corner from above", curveOf(7, 1), 6, {3, 5, 1, 0, 1}, F, 5},
        {"rhombus: corners of both sides, nearer", curveOf(7, 1), 6, {-5, 0, 0, 1, 1}, N, 2},
        {"hyperbola along y'", curveOf(8, 2), 4, {0, 0, -1, 0, 1}, F, 2},
        {"hyperbola along x' misses", curveOf(8, 2), 4, {0, 0, 0, 1, 1}, F, std::nullopt},
        {"hyperbola along an asymptote", curveOf(8, 1), 4, {0, 0, 1, 1, r2}, F, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> got = crossDailyCurve(c.c, c.size, c.t, c.rule);
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.want, 1e-5 * (1 + std::fabs(*c.want)));
        }
    }
}

// The curves by their own equations: F(x, y) = 0 on the curve.
double curveFunction(const DailyCurveRecord& c, double s, double x, double y) {
    const double k = c.first;
    switch (c.type) {
        case 1: return c.displayFactor == 90 ? x - s : y - x * std::tan(c.first) - s;
        case 2: return std::hypot(x, y) - s;
        case 3: return std::sqrt(x * x + k * k * y * y) - s;
        case 4: return std::max(std::fabs(x) / (s / 2), std::fabs(y) / (s / (2 * k))) - 1;
        case 5: return std::hypot(x - s * std::cos(c.first), y - s * std::sin(c.first)) - c.second;
        case 6: {
            const double dx = x - s * std::cos(c.first), dy = y - s * std::sin(c.first);
            return std::sqrt(dx * dx + c.second * c.second * dy * dy) - c.third;
        }
        case 7: return std::fabs(x) + std::fabs(y) - s / 2;
        default: return k * k * y * y - x * x - s * s;
    }
}

// A simple generator, the same on every platform.
struct Lcg {
    unsigned long long v = 12345;
    double next(double lo, double hi) {
        v = v * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(v >> 11) / 9007199254740992.0;
    }
};

// Along random tracks, the crossing lies on the curve and is its farthest
// (or nearest) crossing, found here by scanning the curve's own function.
TEST(CurveCrossing, LiesOnTheCurveAndIsTheFarthestOrNearestCrossing) {
    const DailyCurveRecord curves[] = {
        curveOf(1, 0.5f), curveOf(1, -1.2f), verticalLines(),  curveOf(2, 1),        curveOf(3, 1.7f),
        curveOf(3, 0.4f), curveOf(4, 1.5f),  curveOf(4, 0.3f), curveOf(5, 0.7f, 25), curveOf(6, -0.5f, 1.8f, 30),
        curveOf(7, 1),    curveOf(8, 0.8f),  curveOf(8, 3)};
    Lcg rnd;
    MaxError onCurve("crossing's distance from the curve, relative"),
        which("crossing against the scanned one, relative");
    int crossings = 0;
    for (const auto& c : curves) {
        for (int n = 0; n < 300; ++n) {
            const float size = static_cast<float>(rnd.next(5, 60));
            const double ang = rnd.next(0, 2 * kPi);
            ShadowTrack t{static_cast<float>(rnd.next(-80, 80)), static_cast<float>(rnd.next(-80, 80)),
                          static_cast<float>(std::sin(ang)), static_cast<float>(-std::cos(ang)), 1};
            t.L = std::sqrt(t.a * t.a + t.b * t.b);
            // C as the base point, or a line parallel to the plane in the
            // morning or in the afternoon.
            const CrossingRule rule = n % 3 == 0   ? CrossingRule::FartherFromCentre
                                      : n % 3 == 1 ? CrossingRule::Farther
                                                   : CrossingRule::Nearer;
            const bool nearer = rule == CrossingRule::Nearer;
            SCOPED_TRACE("type " + std::to_string(c.type) + " case " + std::to_string(n));
            const std::optional<float> got = crossDailyCurve(c, size, t, rule);
            // Scan the curve's function along the whole track, t = 100 tan(u),
            // for sign changes.
            auto F = [&](double v) { return curveFunction(c, size, t.x0 + v * t.b / t.L, t.y0 - v * t.a / t.L); };
            std::vector<double> roots;
            const double step = 2e-4, end = kPi / 2 - 1e-6;
            auto at = [](double u) { return 100 * std::tan(u); };
            for (double u = -end; u < end - step; u += step) {
                if ((F(at(u)) < 0) != (F(at(u + step)) < 0)) {
                    double lo = u, hi = u + step;
                    for (int k = 0; k < 60; ++k)
                        ((F(at(lo)) < 0) == (F(at((lo + hi) / 2)) < 0) ? lo : hi) = (lo + hi) / 2;
                    roots.push_back(at((lo + hi) / 2));
                }
            }
            const bool quadratic = c.type != 1 && c.type != 4 && c.type != 7;
            // Only from C do crossings behind the base point not count.
            const bool fromCentre = rule == CrossingRule::FartherFromCentre;
            const bool allBehind = !roots.empty() && roots.back() < 0 && quadratic && fromCentre;
            if (roots.empty() || allBehind) {
                // Grazing tracks may touch without a sign change; a crossing then
                // still lies on the curve.
                if (got) {
                    const double x = t.x0 + *got * t.b / t.L, y = t.y0 - *got * t.a / t.L;
                    const double scale = 1 + std::fabs(x) + std::fabs(y) + size;
                    EXPECT_NEAR(F(*got) / (c.type == 8 ? scale * scale : scale), 0, 1e-4) << "no crossing scanned";
                }
                continue;
            }
            ASSERT_TRUE(got.has_value());
            const double want = nearer ? roots.front() : roots.back();
            // A track nearly along an asymptote crosses very far away, where
            // single precision keeps few digits.
            if (std::fabs(want) > 1e4) continue;
            ++crossings;
            const double scale = 1 + std::fabs(t.x0) + std::fabs(t.y0) + size + std::fabs(want);
            EXPECT_NEAR(which.note((*got - want) / scale), 0, 2e-5);
            const double x = t.x0 + *got * t.b / t.L, y = t.y0 - *got * t.a / t.L;
            if (c.type == 8) {
                EXPECT_NEAR(onCurve.note(F(*got) / (scale * scale)), 0, 2e-5);
            } else {
                EXPECT_NEAR(onCurve.note(curveFunction(c, size, x, y) / scale), 0, 2e-5);
            }
        }
    }
    EXPECT_GT(crossings, 1000);
}

}  // namespace
}  // namespace sundial
