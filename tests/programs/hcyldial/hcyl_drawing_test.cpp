// HCYLDIAL's drawing: the points drawn Y upward, the seam that breaks a
// line, the observer turned by Up and Down, the ring's month marks and the
// movable hole's places, and pictures of each dial type.
#include <gtest/gtest.h>

#include <cmath>

#include "hcyl_drawing.h"
#include "hcyldial.h"
#include "../design/pictures.h"

namespace sundial {
namespace {
using namespace testing;

// From the menu after the default values: F2 first for an inner surface,
// the dial's keys from item 6 on, the drawing options, then drawing keys.
KeyScript hcylDrawing(bool inner, std::string_view dial, std::string_view options, std::string_view keys = "") {
    KeyScript k = defaultValues().type(" ");
    if (inner) k.ext(scan::F2);
    k.type("6").type(dial).pause().type(" 9").type(options);
    const KeyScript draw = drawKeys(keys);
    for (const KeyEvent& e : draw.keys()) k.key(e);
    return k;
}

TEST(HcylDrawingScreen, TitlesAndHeaderOfEachDialType) {
    struct Case {
        bool inner;
        const char* dial;
        const char* options;
        const char* title;
        const char* surface;
    };
    const Case cases[] = {
        {false, "\r\r\r\r", "0", "HORIZONTAL CYLINDER  -  Complete Surface", "OUTER SURFACE"},
        {true, "1\r\r", "0", "VERTICAL RING SUNDIAL - FIXED HOLE", "INNER SURFACE"},
        {true, "2\r\r", "0", "VERTICAL RING SUNDIAL - MOVABLE HOLE", "INNER SURFACE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        DesignMachine m;
        m.run(hcyldial_main, hcylDrawing(c.inner, c.dial, c.options));
        ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
        EXPECT_EQ(graphicsRow(m, 29, 21, static_cast<int>(std::string(c.title).size())), c.title);
        EXPECT_EQ(graphicsRow(m, 29, 65, 13), c.surface);
        EXPECT_EQ(graphicsRow(m, 2, 55, 5), "aCyl=");
        EXPECT_EQ(graphicsRow(m, 3, 67, 5), "Lat.=");
    }
}

TEST(Pictures, HorizontalCylinderAndRingDrawingsAsTheyWereLookedAt) {
    struct Case {
        const char* name;
        KeyScript keys;
        uint64_t hash;
    };
    const std::vector<Case> cases = {
        {"hcyl-cylinder-whole", hcylDrawing(false, "20\r30\r40\r15\r", "0"), 0xb4f3f37ea1a48d65},
        {"hcyl-cylinder-view", hcylDrawing(false, "\r\r\r\r", "230\r").pause().type(" 90"), 0x1f203989b87e43e8},
        {"hcyl-ring-fixed-shadow", hcylDrawing(true, "1\r20\r", "0", "s"), 0x5c9c320cd8a68aeb},
        {"hcyl-ring-movable", hcylDrawing(true, "2\r10\r", "0"), 0xd84a0b5dd9b19921},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignMachine m;
        m.run(hcyldial_main, c.keys);
        ASSERT_NE(m.platform.screenMode(), ScreenMode::Text);
        expectPicture(m, c.name, c.hash);
    }
}

}  // namespace
}  // namespace sundial
