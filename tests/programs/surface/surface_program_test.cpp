// The frame the three surface programs share, run whole: the blanks that
// close their number questions, what a refused "2" at the drawing options
// does to the day-lines flag in each, and what an ESC part-way through a
// dialogue keeps.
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
        {"VCYLDIAL angle of G", vcyldial_main, "60\r\r", 23, "and the Meridian Pl. (positive Eastward) (ENTER= 0 )", 2},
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

// A dial computed, then a second dialogue of another type left with ESC
// after some answers: the title and the listing keep the dial in force; the
// next dialogue offers the type and the answers accepted before the ESC.
TEST(SurfaceDialogue, AnEscKeepsTheDialAndOffersTheAnswersGiven) {
    struct Case {
        const char* program;
        ProgramEntry entry;
        const char* first;      // item 6 on: a dial, up to its key wait
        const char* left;       // item 6 on: another type's answers, before the ESC
        const char* title;      // the title of the dial in force
        const char* typeAgain;  // the type question offering the type chosen last
        const char* nextKeys;   // item 6 on, up to the question answered before the ESC
        int row;
        const char* offered;  // that question offering the answer given before the ESC
    };
    const Case cases[] = {
        {"VCYLDIAL", vcyldial_main, "025\r70\r35\r", "140\r", "  CYLINDRICAL S. with FIXED ROD -  -  OUTER SURFACE",
         "0) Fixed Rod    1) Movable Rod   2) Shepherd's  (ENT = 1 ) ", "6\r", 23,
         "Cylinder's Radius - cm          (ENT = 40 ) "},
        {"HCYLDIAL", hcyldial_main, "25\r30\r40\r15\r", "33\r", "  HORIZONTAL CYLINDER -        OUTER SURFACE", nullptr,
         "6", 23, "Cylinder's Radius - cm          (ENT = 33 ) "},
        {"CONEDIAL", conedial_main, "000200\r50\r100\r60\r20\r", "1000300\r",
         "  CONICAL SUNDIAL - FIXED G      -  OUTER  SURFACE - ",
         "0) with Fixed Rod  1) with Movable Rod  2) Shepherd's S. (ENT = 1 ) ", "6\r\r\r", 20,
         "Cone's Height              (ENT = 300 ) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const KeyScript computed = defaultValues().type(" 6").type(c.first).pause().type(" ");
        const KeyScript left = KeyScript(computed).type("6").type(c.left).esc();
        DesignMachine menu;
        menu.run(c.entry, left);
        EXPECT_ROW(menu, 1, 1, std::string(c.title)) << "the title names the dial in force";
        EXPECT_ROW(menu, 23, 3, "Select ");
        DesignMachine unchanged, fresh;
        unchanged.run(c.entry, KeyScript(left).type("815"));
        fresh.run(c.entry, KeyScript(computed).type("815"));
        EXPECT_EQ(unchanged.printerJobs(), fresh.printerJobs()) << "the dial in force lists as it was computed";
        if (c.typeAgain) {
            DesignMachine type;
            type.run(c.entry, KeyScript(left).type("6"));
            EXPECT_ROW(type, 23, 3, std::string(c.typeAgain)) << "the type chosen last";
        }
        DesignMachine again;
        again.run(c.entry, KeyScript(left).type(c.nextKeys));
        EXPECT_ROW(again, c.row, 3, std::string(c.offered)) << "the answer given before the ESC";
    }
}

}  // namespace
}  // namespace sundial
