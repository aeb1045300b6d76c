// The frame the three surface programs share, run whole: what a refused
// "2" at the drawing options does to the day-lines flag in each.
#include <gtest/gtest.h>

#include "../framework/machine.h"
#include "conedial.h"
#include "hcyldial.h"
#include "vcyldial.h"

namespace sundial {
namespace {
using namespace testing;

// The drawing options of a dial that cannot change its drawing type: first
// with the day lines (a drawing left with two ESCs), then a "2" that is
// refused, ESC, and in the drawing that follows one ESC.  With the day-lines
// flag still set that ESC draws the day lines and the drawing stays; with
// the flag cleared it leaves the drawing.
TEST(SurfaceDrawOptions, ARefusedTwoClearsTheDayLinesOnlyOnTheCylinders) {
    struct Case {
        const char* program;
        ProgramEntry entry;
        bool inner;
        const char* dialKeys;  // item 6 on, up to the calculation's key wait
        bool linesKept;
    };
    const Case cases[] = {
        {"VCYLDIAL movable rod", vcyldial_main, false, "61\r\r", false},
        {"VCYLDIAL shepherd's", vcyldial_main, false, "62\r\r", false},
        {"HCYLDIAL ring", hcyldial_main, true, "61\r\r", false},
        {"CONEDIAL movable rod", conedial_main, false, "6100200\r50\r100\r60\r", true},
        {"CONEDIAL shepherd's", conedial_main, false, "6200200\r50\r100\r60\r", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        KeyScript k = defaultValues().type(" ");
        if (c.inner) k.ext(scan::F2);
        k.type(c.dialKeys).pause().type(" 91").esc().esc();
        k.type("92");
        DesignMachine refused;
        refused.run(c.entry, k);
        ASSERT_EQ(refused.platform.screenMode(), ScreenMode::Text);
        EXPECT_EQ(refused.textAt(23, 3, 37), "0 = Without   1 = With Decl. Lines   ") << "2 asks again";
        DesignMachine drawn;
        drawn.run(c.entry, k.esc().esc());
        EXPECT_EQ(drawn.platform.screenMode() != ScreenMode::Text, c.linesKept);
    }
}

}  // namespace
}  // namespace sundial
