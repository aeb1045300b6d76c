// The frame the three surface programs share, run whole: the blanks that
// close their number questions, and what a refused "2" at the drawing
// options does to the day-lines flag in each.
#include <gtest/gtest.h>

#include "../design/machine.h"
#include "conedial.h"
#include "hcyldial.h"
#include "vcyldial.h"

namespace sundial {
namespace {
using namespace testing;

// A question offers the answer in force and closes with one blank, or with
// two where the program's text has them (the angle of G's vertical plane
// on the vertical cylinder and the cone).
TEST(SurfaceQuestions, BlanksAfterTheAnswerOffered) {
    struct Case {
        const char* program;
        ProgramEntry entry;
        const char* keys;  // after the default values, up to the question
        int row;
        const char* lead;  // the question up to its closing ")"
        int blanks;
    };
    const Case cases[] = {
        {"VCYLDIAL radius", vcyldial_main, "60", 23, "Cylinder's Radius - cm          (ENT = 20 )", 1},
        {"VCYLDIAL angle of G", vcyldial_main, "60\r\r", 23, "and the Meridian Pl. (positive Eastward) (ENTER= 0 )",
         2},
        {"HCYLDIAL angle of the rod", hcyldial_main, "6\r\r\r", 23, "and the Horizontal Plane  (ENT=  0.00)", 1},
        {"CONEDIAL distance of G", conedial_main, "6000200\r50\r100\r", 22,
         "Distance from the point G to the Cone's axis (ENT = 60 )", 1},
        {"CONEDIAL angle of G", conedial_main, "6000200\r50\r100\r60\r", 23,
         "and the Meridian plane (positive Eastward) (ENT= 0 )", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        DesignMachine m;
        m.run(c.entry, defaultValues().type(" ").type(c.keys));
        const std::string lead = c.lead;
        EXPECT_ROW(m, c.row, 3, lead);
        EXPECT_EQ(m.blanksPrintedAfter(c.row, 3 + static_cast<int>(lead.size())), c.blanks);
    }
}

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
