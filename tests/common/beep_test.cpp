/*
 * Checks Beep on a headless machine: with sound on it plays 718 Hz and 604 Hz twice, each for
 * about 0.054945 seconds, and with sound off it plays no tone.
 */
#include "beep.h"

#include <gtest/gtest.h>

#include "headless.h"

namespace sundial {
namespace {

TEST(Beep, TwoTonesTwiceOneTickEach) {
    HeadlessMachine m;
    Beep(m.platform, true);
    const double hz[] = {718, 604, 718, 604};
    ASSERT_EQ(m.frontend.tones.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m.frontend.tones[i].hz, hz[i]);
        EXPECT_NEAR(m.frontend.tones[i].seconds, 0.054945, 1e-6);
    }
}

TEST(Beep, SilentWhenSoundIsOff) {
    HeadlessMachine m;
    Beep(m.platform, false);
    EXPECT_TRUE(m.frontend.tones.empty());
}

}  // namespace
}  // namespace sundial
