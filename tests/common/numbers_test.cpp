#include "numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <numbers>

namespace sundial {
namespace {

// The exact bits each precision of pi carries: a change of one bit moves
// printed digits.
TEST(Numbers, EachPiHasItsPrecision) {
    EXPECT_EQ(PiDouble, 3.1415926);
    EXPECT_EQ(DegPerRadDouble, 180.0 / 3.1415926);
    // 3.1415926 rounded to single precision is 3.14159250..., below pi's own.
    EXPECT_EQ(PiSingle, static_cast<float>(3.1415926));
    EXPECT_LT(PiSingle, static_cast<float>(std::numbers::pi));
    EXPECT_EQ(DegPerRadSingle, 180.0f / static_cast<float>(3.1415926));
    // Pi and two pi as single precision rounds them.
    EXPECT_EQ(PiFull, static_cast<float>(std::numbers::pi));
    EXPECT_EQ(TwoPiFull, static_cast<float>(2 * std::numbers::pi));
    EXPECT_EQ(TwoPiFull, 2 * PiFull);
}

TEST(Numbers, SignInTheValuesOwnType) {
    struct Case {
        double v;
        double sign;
    } cases[] = {{-3.5, -1}, {-1e-300, -1}, {0, 0}, {-0.0, 0}, {2e-45, 1}, {1e300, 1}, {NAN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "v " << c.v);
        EXPECT_EQ(sgn(c.v), c.sign);
        // A float keeps what single precision makes of the value.
        const auto f = static_cast<float>(c.v);
        const float expected = f > 0 ? 1.0f : (f < 0 ? -1.0f : 0.0f);
        EXPECT_EQ(sgn(f), expected);
        static_assert(std::is_same_v<decltype(sgn(f)), float>);
    }
}

}  // namespace
}  // namespace sundial
