// CONEDIAL's drawing: the title on the scale label's row, the preset
// windows and their labels, the observer turned back to 0 from half a turn,
// and pictures of the four cones.
#include <gtest/gtest.h>

#include "conedial.h"
#include "../design/pictures.h"

namespace sundial {
namespace {
using namespace testing;

// A dial from the menu (after the default values), its drawing options and
// the drawing's keys.
KeyScript coneDrawing(std::string_view dial, std::string_view options, std::string_view keys = "") {
    KeyScript k = defaultValues().type(" ").type(dial).pause().type(" 9").type(options);
    const KeyScript draw = drawKeys(keys);
    for (const KeyEvent& e : draw.keys()) k.key(e);
    return k;
}

// Fixed G beside a cone with its vertex up: height 200, radius 50, G 100
// high, 60 from the axis, 20 degrees East.
constexpr std::string_view kFixedUp = "6000200\r50\r100\r60\r20\r";

TEST(ConeDrawingScreen, TitleBesideTheScaleLabel) {
    struct Case {
        const char* dial;
        const char* options;
        const char* title;
    };
    const Case cases[] = {
        {"6000200\r50\r100\r60\r20\r", "0", "CONICAL SUNDIAL - FIXED G - Complete Outer Surface"},
        {"6100200\r50\r100\r60\r", "0", "CONICAL SUNDIAL - MOVABLE G - Complete Outer Surface"},
        {"6200200\r50\r100\r60\r", "0", "SHEPHERD'S CONICAL SUNDIAL - Complete Outer Surface"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        DesignMachine m;
        m.run(conedial_main, coneDrawing(c.dial, c.options));
        ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
        EXPECT_EQ(graphicsRow(m, 29, 21, static_cast<int>(std::string(c.title).size())), c.title);
    }
    DesignMachine sight;
    sight.run(conedial_main, defaultValues().type(" ").type(kFixedUp).pause().type(" 92\r").type("90"));
    EXPECT_EQ(graphicsRow(sight, 29, 21, 33), "CONICAL SUNDIAL - FIXED G - Sight");
}

TEST(ConeDrawingScreen, PresetWindowsAndTheirLabels) {
    // The keys 0..3 show 50, 20, 10, 5 (a cone wider than 500: ten times
    // that); the window runs from -0.15 to 1.35 half widths upward.
    struct Case {
        const char* radius;
        char key;
        const char* label;
    };
    const Case cases[] = {{"50", '0', "1 cm =  50.0"}, {"50", '1', "1 cm =  20.0"},  {"50", '2', "1 cm =  10.0"},
                          {"50", '3', "1 cm =   5.0"}, {"600", '0', "1 cm = 500.0"}, {"600", '3', "1 cm =  50.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "R " << c.radius << " key " << c.key);
        DesignMachine m;
        m.run(conedial_main,
              coneDrawing("6000200\r" + std::string(c.radius) + "\r100\r1000\r0\r", "0", std::string(1, c.key)));
        EXPECT_EQ(graphicsRow(m, 29, 2, 12), c.label);
    }
}

TEST(ConeDrawingScreen, TheObserverTurnsBackToNoughtAtHalfATurn) {
    // Seen from 170 degrees, Left turns by +10: 180 is half a turn, so 0.
    EXPECT_FLOAT_EQ(coneTurnObserver(170 * 3.1415926f / 180, 10), 0.0f);
    EXPECT_NEAR(coneTurnObserver(160 * 3.1415926f / 180, 10), 170 * 3.1415926f / 180, 1e-5);
    DesignMachine m;
    KeyScript k = defaultValues().type(" ").type(kFixedUp).pause().type(" 92170\r").type("90");
    k.ext(scan::Left);
    m.run(conedial_main, k);
    EXPECT_EQ(graphicsRow(m, 5, 67, 12), "a-V =   0.0°");
}

TEST(Pictures, ConeDrawingsAsTheyWereLookedAt) {
    // Each was looked at when its hash was taken.  A drawing that no longer
    // matches is written to the build folder with its new hash.
    struct Case {
        const char* name;
        KeyScript keys;
        uint64_t hash;
    };
    const std::vector<Case> cases = {
        {"cone-up-fixed", coneDrawing(kFixedUp, "0"), 0xa452c3ca04fc654d},
        {"cone-down-fixed", coneDrawing("6011200\r50\r100\r80\r-30\r", "0"), 0xbc314fe8c63fdd21},
        {"cone-truncated-up-hat", coneDrawing("612100\r100\r50\r50\r110\r", "0", "s"), 0x154d253ab492b61a},
        {"cone-truncated-down-shepherd", coneDrawing("622100\r50\r100\r110\r", "0"), 0x980b2fc8c498da56},
        {"cone-up-fixed-sight", defaultValues().type(" ").type(kFixedUp).pause().type(" 92-60\r").type("90"),
         0xf1dcf0df3fe2b111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignMachine m;
        m.run(conedial_main, c.keys);
        ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
        expectPicture(m, c.name, c.hash);
    }
}

}  // namespace
}  // namespace sundial
