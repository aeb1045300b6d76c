// The window's place and size handed to the next program: only a sane
// geometry on the desktop is taken.
#include <gtest/gtest.h>

#include "window_geometry.h"

namespace sundial {
namespace {

constexpr WindowGeometry kDesktop{0, 0, 1920, 1080};

TEST(WindowGeometry, FormatAndParseRoundTrip) {
    const WindowGeometry g{-20, 35, 1300, 1000};
    EXPECT_EQ(formatGeometry(g), "-20,35,1300,1000");
    EXPECT_EQ(parseGeometry(formatGeometry(g), kDesktop, 320, 240), g);
}

TEST(WindowGeometry, OnlyASaneGeometryOnTheDesktopIsTaken) {
    struct Case {
        const char* text;
        bool taken;
    } cases[] = {
        {"100,50,640,480", true},
        {"0,0,320,240", true},        // the smallest window
        {"-600,-400,640,480", true},  // partly off the desktop
        {"1919,1079,640,480", true},  // one pixel on it
        {"1920,0,640,480", false},    // right of it
        {"0,-480,640,480", false},    // above it
        {"100,50,319,480", false},    // narrower than the least
        {"100,50,640,239", false},
        {"0,0,7681,480", false},  // wider than 4 desktops
        {"0,0,-640,480", false},
        {"100,50,640", false},  // three numbers
        {"100,50,640,480,1", false},
        {"100,50,640,480 ", false},
        {" 100,50,640,480", false},
        {"100;50;640;480", false},
        {"100,50,640.5,480", false},
        {"", false},
        {"x,y,w,h", false},
        {"99999999999,0,640,480", false},  // past int
        {"2147483647,2147483647,640,480", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseGeometry(c.text, kDesktop, 320, 240).has_value(), c.taken);
    }
}

TEST(WindowGeometry, ADesktopThatDoesNotStartAtTheOrigin) {
    const WindowGeometry desktop{-1280, 0, 3200, 1080};  // a second screen on the left
    EXPECT_TRUE(parseGeometry("-1000,100,640,480", desktop, 320, 240).has_value());
    EXPECT_FALSE(parseGeometry("-2000,100,640,480", desktop, 320, 240).has_value());
}

}  // namespace
}  // namespace sundial
