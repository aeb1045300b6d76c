#include "angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sundial {
namespace {

struct ConvCase {
    float in;
    int mode;
    float expected;
};

TEST(AngleConv, ConvertsEveryMode) {
    const float k = static_cast<float>(180.0 / static_cast<double>(3.1415925f));
    const ConvCase cases[] = {
        {45.30f, 2, 45.5f}, {-7.45f, 2, -7.75f}, {45.75f, 2, 46.25f},  // minutes over 59 taken at face value
        {45.5f, 3, 45.30f}, {-7.75f, 3, -7.45f}, {0, 0, 0},           {0, 1, 0}, {0, 2, 0}, {0, 3, 0},
    };
    for (const auto& c : cases) {
        float r = 123;
        AngleConv(c.in, r, c.mode);
        EXPECT_FLOAT_EQ(r, c.expected) << c.in << " mode " << c.mode;
    }
    // Mode 0 gives radians: 45.30 is 45.5 degrees.
    float rad = 0;
    AngleConv(45.30f, rad, 0);
    EXPECT_NEAR(rad, 0.79412, 1e-5);
    EXPECT_FLOAT_EQ(rad, static_cast<float>(45.5 / static_cast<double>(k)));
    // Mode 1 is mode 3 after multiplying by 180 / pi.
    float back = 0;
    AngleConv(rad, back, 1);
    EXPECT_FLOAT_EQ(back, 45.30f);
    // Mode 3 of 45.5 is the single 45.2999992.
    EXPECT_EQ(AngleConv(45.5f, AngleMode::DegreesToDegMin), 45.3f);
}

TEST(AngleConv, UnknownModeLeavesResult) {
    float r = 9;
    AngleConv(45.3f, r, 7);
    EXPECT_EQ(r, 9);
}

TEST(AngleConv, JustBelowWholeDegreeGivesSixtyMinutes) {
    // 45.99999 degrees: the minutes come out as 60, not a carry.
    EXPECT_FLOAT_EQ(AngleConv(45.99999f, AngleMode::DegreesToDegMin), 45.60f);
}

TEST(DegMinAgreesWithRadians, EitherConvertedFromTheOther) {
    // What the place questions store: radians from a packed entry, or a
    // packed value from radians (decimal degrees typed), over the whole
    // range of latitudes and longitudes; each pair agrees.
    int pairs = 0;
    for (double deg = -360; deg <= 360; deg += 0.00731) {
        const float rad = static_cast<float>(deg / (180 / 3.1415926));
        const float packed = AngleConv(rad, AngleMode::RadiansToDegMin);
        ASSERT_TRUE(degMinAgreesWithRadians(packed, rad)) << deg << " degrees, packed " << packed;
        const float typed = static_cast<float>(deg);  // read as degrees.minutes, minutes of 60 and more included
        ASSERT_TRUE(degMinAgreesWithRadians(typed, AngleConv(typed, AngleMode::DegMinToRadians))) << typed;
        ++pairs;
    }
    EXPECT_GT(pairs, 90000);
    // Another angle, even by two minutes, does not.
    const struct {
        float degMin, deg;
    } other[] = {{45.30f, 46}, {45.30f, 45.4667f}, {45.30f, 45.5334f}, {45, -45}, {-7.24f, 7.4f}, {0, 0.04f}};
    for (const auto& c : other)
        EXPECT_FALSE(degMinAgreesWithRadians(c.degMin, static_cast<float>(c.deg / (180 / 3.1415926))))
            << c.degMin << " against " << c.deg << " degrees";
}

TEST(SplitDegMin, SplitsAndCarries) {
    struct Case {
        float in, deg, min;
    } cases[] = {{45.30f, 45, 30}, {-7.45f, -7, 45}, {45.60f, 46, 0}, {-0.30f, 0, 30}, {0, 0, 0}, {-7.30f, -7, 30}};
    for (const auto& c : cases) {
        float d = 1, m = 1;
        SplitDegMin(c.in, d, m);
        EXPECT_EQ(d, c.deg) << c.in;
        EXPECT_EQ(m, c.min) << c.in;
    }
    float d, m;
    SplitDegMin(-0.30f, d, m);
    EXPECT_TRUE(std::signbit(d)) << "only the zero degrees carry the sign";
}

}  // namespace
}  // namespace sundial
