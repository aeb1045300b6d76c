/*
 * Gathers the design programs for parameterised tests: each row of kDesignPrograms pairs a
 * program's entry point, traits and help with the golden text of its main menu and of its values
 * screen, and EQTGRAPH adds its own key scripts and settings. Tests pick rows with
 * designProgramsOffering or designProgramsAskingTheirValues, name each instance with programName,
 * and compare a captured screen to a golden with screenDiff. entersToFirstDay tells how many
 * ENTERs lead to the first-day question, walking the traits' values steps. The goldens are
 * compared row by row, so every space and box character must match.
 */
#include "design_programs.h"
#include "eqt_help.h"
#include "cone_help.h"
#include "hcyl_help.h"
#include "vcyl_help.h"
#include "twin_help.h"
#include "solo_help.h"
#include "oldh_help.h"
#include "flat_help.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "machine.h"

namespace sundial::testing {

// Failure messages show a case by its name alone instead of gtest's byte dump of the whole struct
// with its screen texts.
void PrintTo(const DesignProgramCase& c, std::ostream* os) { *os << c.name; }

// Only the default values, ending on the values screen the golden values texts record.
KeyScript dialValuesKeys() { return defaultValues(); }
// A space leaves the values screen, whose Press a Key prompt the goldens below show, and 4 chooses
// PRINT in the upper block of the menus.
KeyScript dialPrintKeys() { return defaultValues().type(" 4"); }

namespace {

// FLATDIAL's main menu as rows separated by newlines: the title with the credit text at its right,
// the box, the menu lines and the Select prompt, with empty rows below it; F3 names the current
// place.
constexpr std::string_view kFlatDialMenu =
    R"(  PLANE SUNDIALS -                                                SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║ AZIMUTH-ALTITUDE     1 - LOAD  from Disk  /  DELETE  File                   ║
║                      2 - < ENTER > - NEW   Values                           ║
║                      3 - SAVE  on   Disk                                    ║
║                      4 - PRINT                                              ║
║                                                                             ║
║     SUNDIAL          5 - LOAD  from Disk  /  DELETE  File                   ║
║                      6 - NEW   Calculation                                  ║
║                      7 - SAVE  on   Disk                                    ║
║                      8 - PRINT                                              ║
║                      9 - DRAW                                               ║
║                     F1 - HELP                                               ║
║                                                                             ║
║                     F3 - CHANGE Place - now : Test Place                    ║
║                                                                             ║
║                      0 - END                                                ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)";
// FLATDIAL's values screen after the default keys: 13 days, floor((365 − 1) / 30) + 1 for 1
// January to 31 December every 30 days, and 13 hours, 6 to 18 each hour.
constexpr std::string_view kFlatDialValues =
    R"(  PLANE SUNDIALS -                                                SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║ Place                                                                       ║
║ Test Place                                                                  ║
║ Lat.         45.00 °                 Long.        0.00 °                    ║
║ Time-Zone     0 h                    Without Time Equation                  ║
║                                                                             ║
║ Days in Year                                                                ║
║ First         1    1                                                        ║
║ Last         12   31                                                        ║
║ Interval     30   d                  Num. of Days  =  13                    ║
║                                                                             ║
║ Hours in Day                                                                ║
║ First         6 h  0 min.                                                   ║
║ Last         18    0                                                        ║
║ Interval      1    0                 Num. of Hours =  13                    ║
║                                                                             ║
║                                                                             ║
║ CALCULATION   Winter Solst.          Hour   13                              ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Press a Key                                                                 ║


)";

// OLDHOURS' menu adds an F2 line for the kind of hours with ITALIAN in force, which puts F3 and
// END two rows lower than in FLATDIAL's menu.
constexpr std::string_view kOldHoursMenu =
    R"(  SUNDIAL with ITALIAN HOURS -                                    SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║ AZIMUTH-ALTITUDE     1 - LOAD  from Disk  /  DELETE  File                   ║
║                      2 - < ENTER > - NEW   Values                           ║
║                      3 - SAVE  on   Disk                                    ║
║                      4 - PRINT                                              ║
║                                                                             ║
║     SUNDIAL          5 - LOAD  from Disk  /  DELETE  File                   ║
║                      6 - NEW   Calculation                                  ║
║                      7 - SAVE  on   Disk                                    ║
║                      8 - PRINT                                              ║
║                      9 - DRAW                                               ║
║                     F1 - HELP                                               ║
║                                                                             ║
║                     F2 - Italian, Babylonian, Temporary Hours ( ITALIAN )   ║
║                                                                             ║
║                     F3 - CHANGE Place - now : Test Place                    ║
║                                                                             ║
║                      0 - END                                                ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)";
// OLDHOURS' values screen has no time-zone row, and its hours run from 12 to 24, still 13 of them;
// its Hour count sits nearer its label than in FLATDIAL's screen ('Hour 13' against 'Hour   13').
constexpr std::string_view kOldHoursValues =
    R"(  SUNDIAL with ITALIAN HOURS -                                    SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║ Place                                                                       ║
║ Test Place                                                                  ║
║ Lat.         45.00 °                 Long.        0.00 °                    ║
║                                                                             ║
║                                                                             ║
║ Days in Year                                                                ║
║ First         1    1                                                        ║
║ Last         12   31                                                        ║
║ Interval     30   d                  Num. of Days  =  13                    ║
║                                                                             ║
║ Hours in Day                                                                ║
║ First        12 h  0 min.                                                   ║
║ Last         24    0                                                        ║
║ Interval      1    0                 Num. of Hours =  13                    ║
║                                                                             ║
║                                                                             ║
║ CALCULATION   Winter Solst.          Hour 13                                ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Press a Key                                                                 ║


)";

// SOLOWIRE's menu names no place on its F3 line.
constexpr std::string_view kSoloWireMenu =
    R"(  MONOFILAR SUNDIALS -                                            SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║ AZIMUTH-ALTITUDE     1 - LOAD  from Disk  /  DELETE  File                   ║
║                      2 - < ENTER > - NEW   Values                           ║
║                      3 - SAVE  on   Disk                                    ║
║                      4 - PRINT                                              ║
║                                                                             ║
║     SUNDIAL          5 - LOAD  from Disk  /  DELETE  File                   ║
║                      6 - NEW   Calculation                                  ║
║                      7 - SAVE  on   Disk                                    ║
║                      8 - PRINT                                              ║
║                      9 - DRAW                                               ║
║                     F1 - HELP                                               ║
║                                                                             ║
║                     F3 - CHANGE Place                                       ║
║                                                                             ║
║                      0 - END                                                ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)";
// SOLOWIRE's values screen matches FLATDIAL's apart from the title and the spacing of the Hour
// count.
constexpr std::string_view kSoloWireValues =
    R"(  MONOFILAR SUNDIALS -                                            SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║ Place                                                                       ║
║ Test Place                                                                  ║
║ Lat.         45.00 °                 Long.        0.00 °                    ║
║ Time-Zone     0 h                    Without Time Equation                  ║
║                                                                             ║
║ Days in Year                                                                ║
║ First         1    1                                                        ║
║ Last         12   31                                                        ║
║ Interval     30   d                  Num. of Days  =  13                    ║
║                                                                             ║
║ Hours in Day                                                                ║
║ First         6 h  0 min.                                                   ║
║ Last         18    0                                                        ║
║ Interval      1    0                 Num. of Hours =  13                    ║
║                                                                             ║
║                                                                             ║
║ CALCULATION   Winter Solst.          Hour 13                                ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Press a Key                                                                 ║


)";

// TWINWIRE's menu writes <ENTER> without inner spaces and puts two spaces after CHANGE; screenDiff
// reports such a column shift as a changed row.
constexpr std::string_view kTwinWireMenu =
    R"(  BIFILAR SUNDIALS -                                              SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║ AZIMUTH-ALTITUDE     1 - LOAD  from Disk  /  DELETE  File                   ║
║                      2 - <ENTER> - NEW   Values                             ║
║                      3 - SAVE  on   Disk                                    ║
║                      4 - PRINT                                              ║
║                                                                             ║
║     SUNDIAL          5 - LOAD  from Disk  /  DELETE  File                   ║
║                      6 - NEW   Calculation                                  ║
║                      7 - SAVE  on   Disk                                    ║
║                      8 - PRINT                                              ║
║                      9 - DRAW                                               ║
║                     F1 - HELP                                               ║
║                                                                             ║
║                     F3 - CHANGE  Place - now : Test Place                   ║
║                                                                             ║
║                      0 - END                                                ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)";
// TWINWIRE's values screen reads 'Without Equation of Time' where the FLATDIAL, SOLOWIRE, cylinder
// and cone screens read 'Without Time Equation'.
constexpr std::string_view kTwinWireValues =
    R"(  BIFILAR SUNDIALS -                                              SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║ Place                                                                       ║
║ Test Place                                                                  ║
║ Lat.         45.00 °                 Long.        0.00 °                    ║
║ Time-Zone     0 h                    Without Equation of Time               ║
║                                                                             ║
║ Days in Year                                                                ║
║ First         1    1                                                        ║
║ Last         12   31                                                        ║
║ Interval     30   d                  Num. of Days  =  13                    ║
║                                                                             ║
║ Hours in Day                                                                ║
║ First         6 h  0 min.                                                   ║
║ Last         18    0                                                        ║
║ Interval      1    0                 Num. of Hours =  13                    ║
║                                                                             ║
║                                                                             ║
║ CALCULATION   Winter Solst.          Hour 13                                ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Press a Key                                                                 ║


)";

// VCYLDIAL's menu: 9 draws the whole surface, F1 moves up a row, and F2 switches between outer and
// inner surface with OUTER in force, as the title also says.
constexpr std::string_view kVcylDialMenu =
    R"(  CYLINDRICAL S. with FIXED ROD -  -  OUTER SURFACE               SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║ AZIMUTH-ALTITUDE     1 - LOAD  from Disk  /  DELETE  File                   ║
║                      2 - < ENTER > - NEW   Values                           ║
║                      3 - SAVE  on   Disk                                    ║
║                      4 - PRINT                                              ║
║                                                                             ║
║     SUNDIAL          5 - LOAD  from Disk  /  DELETE  File                   ║
║                      6 - NEW   Calculation                                  ║
║                      7 - SAVE  on   Disk                                    ║
║                      8 - PRINT                                              ║
║                      9 - Draw the whole surface                             ║
║                                                                             ║
║                     F1 - HELP                                               ║
║                     F2 - Outer , Inner  Surface    ( OUTER )                ║
║                                                                             ║
║                     F3 - CHANGE Place - now : Test Place                    ║
║                                                                             ║
║                      0 - END                                                ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)";
// VCYLDIAL's values screen differs from SOLOWIRE's only in its title row.
constexpr std::string_view kVcylDialValues =
    R"(  CYLINDRICAL S. with FIXED ROD -  -  OUTER SURFACE               SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║ Place                                                                       ║
║ Test Place                                                                  ║
║ Lat.         45.00 °                 Long.        0.00 °                    ║
║ Time-Zone     0 h                    Without Time Equation                  ║
║                                                                             ║
║ Days in Year                                                                ║
║ First         1    1                                                        ║
║ Last         12   31                                                        ║
║ Interval     30   d                  Num. of Days  =  13                    ║
║                                                                             ║
║ Hours in Day                                                                ║
║ First         6 h  0 min.                                                   ║
║ Last         18    0                                                        ║
║ Interval      1    0                 Num. of Hours =  13                    ║
║                                                                             ║
║                                                                             ║
║ CALCULATION   Winter Solst.          Hour 13                                ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Press a Key                                                                 ║


)";
// HCYLDIAL's menu has the same lines as VCYLDIAL's under a title naming the horizontal cylinder
// and its outer surface.
constexpr std::string_view kHcylDialMenu =
    R"(  HORIZONTAL CYLINDER -        OUTER SURFACE                      SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║ AZIMUTH-ALTITUDE     1 - LOAD  from Disk  /  DELETE  File                   ║
║                      2 - < ENTER > - NEW   Values                           ║
║                      3 - SAVE  on   Disk                                    ║
║                      4 - PRINT                                              ║
║                                                                             ║
║     SUNDIAL          5 - LOAD  from Disk  /  DELETE  File                   ║
║                      6 - NEW   Calculation                                  ║
║                      7 - SAVE  on   Disk                                    ║
║                      8 - PRINT                                              ║
║                      9 - Draw the whole surface                             ║
║                                                                             ║
║                     F1 - HELP                                               ║
║                     F2 - Outer , Inner  Surface    ( OUTER )                ║
║                                                                             ║
║                     F3 - CHANGE Place - now : Test Place                    ║
║                                                                             ║
║                      0 - END                                                ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)";
// HCYLDIAL's values screen again differs from VCYLDIAL's only in the title.
constexpr std::string_view kHcylDialValues =
    R"(  HORIZONTAL CYLINDER -        OUTER SURFACE                      SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║ Place                                                                       ║
║ Test Place                                                                  ║
║ Lat.         45.00 °                 Long.        0.00 °                    ║
║ Time-Zone     0 h                    Without Time Equation                  ║
║                                                                             ║
║ Days in Year                                                                ║
║ First         1    1                                                        ║
║ Last         12   31                                                        ║
║ Interval     30   d                  Num. of Days  =  13                    ║
║                                                                             ║
║ Hours in Day                                                                ║
║ First         6 h  0 min.                                                   ║
║ Last         18    0                                                        ║
║ Interval      1    0                 Num. of Hours =  13                    ║
║                                                                             ║
║                                                                             ║
║ CALCULATION   Winter Solst.          Hour 13                                ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Press a Key                                                                 ║


)";

// CONEDIAL's menu, whose title row is the one ConeMenu checks after a calculation; like TWINWIRE's
// it writes <ENTER>, and like SOLOWIRE's its F3 names no place.
constexpr std::string_view kConeDialMenu =
    R"(  CONICAL SUNDIAL - FIXED G      -  OUTER  SURFACE -              SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║ AZIMUTH-ALTITUDE     1 - LOAD  from Disk  /  DELETE  File                   ║
║                      2 - <ENTER> - NEW Values                               ║
║                      3 - SAVE  on   Disk                                    ║
║                      4 - PRINT                                              ║
║                                                                             ║
║     SUNDIAL          5 - LOAD  from Disk  /  DELETE  File                   ║
║                      6 - NEW   Calculation                                  ║
║                      7 - SAVE  on   Disk                                    ║
║                      8 - PRINT                                              ║
║                      9 - Draw the whole surface                             ║
║                                                                             ║
║                     F1 - HELP                                               ║
║                     F2 - Outer , Inner  Surface    ( OUTER )                ║
║                                                                             ║
║                     F3 - CHANGE Place                                       ║
║                                                                             ║
║                      0 - END                                                ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)";
// CONEDIAL's values screen has VCYLDIAL's rows under the cone's title.
constexpr std::string_view kConeDialValues =
    R"(  CONICAL SUNDIAL - FIXED G      -  OUTER  SURFACE -              SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║ Place                                                                       ║
║ Test Place                                                                  ║
║ Lat.         45.00 °                 Long.        0.00 °                    ║
║ Time-Zone     0 h                    Without Time Equation                  ║
║                                                                             ║
║ Days in Year                                                                ║
║ First         1    1                                                        ║
║ Last         12   31                                                        ║
║ Interval     30   d                  Num. of Days  =  13                    ║
║                                                                             ║
║ Hours in Day                                                                ║
║ First         6 h  0 min.                                                   ║
║ Last         18    0                                                        ║
║ Interval      1    0                 Num. of Hours =  13                    ║
║                                                                             ║
║                                                                             ║
║ CALCULATION   Winter Solst.          Hour 13                                ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Press a Key                                                                 ║


)";

// EQTGRAPH's menu has its own layout: 1 or ENTER starts a new calculation, 2 sets the graph's
// size, 3 prints and 4 draws, and F2's type of graph shows no type in this state.
constexpr std::string_view kEqtGraphMenu =
    R"( TIME EQUATION -                                                  SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║                      1 - <ENTER> - NEW Calculation                          ║
║                                                                             ║
║                      2 - Graph's Size                                       ║
║                                                                             ║
║                      3 - Printing                                           ║
║                                                                             ║
║                      4 - Drawing                                            ║
║                                                                             ║
║                                                                             ║
║                     F1 - Help                                               ║
║                                                                             ║
║                     F2 - Type of Graph :                                    ║
║                                                                             ║
║                     F3 - Change Place:  Test Place                          ║
║                                                                             ║
║                      0 - END                                                ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)";
// EQTGRAPH's screen after its calculation keys: the place on row 3, the days heading on two rows
// as the program writes it, and days every 7 over the whole year, floor(364 / 7) + 1 = 53 of them,
// with Completed on the CALCULATION row.
constexpr std::string_view kEqtGraphCalculation =
    R"( TIME EQUATION -                                                  SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║ Place   Test Place                                                          ║
║                                                                             ║
║                                                                             ║
║ Days in Year                                                                ║
║                                                                             ║
║ Days in Year                                                                ║
║ First         1    1                                                        ║
║ Last         12   31                                                        ║
║ Interval      7   d                  Num. of Days  =  53                    ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║ CALCULATION   Completed                                                     ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Press a key                                                                 ║


)";

// EQTGRAPH: NEW Calculation is 1 (the name asked, the place shown and
// passed with ENTER, then the days, up to MaxRows of them); printing needs
// a graph type (F2) and its size (2) first.
KeyScript eqtCalculationKeys() {
    // 1 opens the calculation and five ENTERs answer the questions listed above, each with the
    // value it offers; the pause closes the script so the print keys can follow it.
    KeyScript k("1");
    for (int i = 0; i < 5; ++i) k.enter();
    return k.pause();
}
KeyScript eqtPrintKeys() {
    // From the finished calculation: ENTER leaves its screen, F2 chooses a graph type and 2 opens
    // the graph's size.
    KeyScript k = eqtCalculationKeys().enter().ext(scan::F2).type("2");
    // Four ENTERs take the size questions' offered values; after a pause, ENTER and 3 reach
    // Printing.
    for (int i = 0; i < 4; ++i) k.enter();
    return k.pause().enter().type("3");
}

}  // namespace

// One row per program; aggregate initialisation leaves the fields after the values golden to their
// defaults in every row but EQTGRAPH's, which supplies its calculation keys, key strings, print
// keys, prompt and numbers. programName turns each name into a test instance's suffix, so names
// must stay unique and made of letters, digits or underscores, as gtest requires.
const DesignProgramCase kDesignPrograms[] = {
    {"FLATDIAL", flatdial_main, kFlatDialTraits, flatDialHelp, kFlatDialMenu, kFlatDialValues},
    {"OLDHOURS", oldhours_main, kOldHoursTraits, oldHoursHelp, kOldHoursMenu, kOldHoursValues},
    {"SOLOWIRE", solowire_main, kSoloWireTraits, soloWireHelp, kSoloWireMenu, kSoloWireValues},
    {"TWINWIRE", twinwire_main, kTwinWireTraits, twinWireHelp, kTwinWireMenu, kTwinWireValues},
    {"VCYLDIAL", vcyldial_main, kVcylDialTraits, vcylHelp, kVcylDialMenu, kVcylDialValues},
    {"HCYLDIAL", hcyldial_main, kHcylDialTraits, hcylHelp, kHcylDialMenu, kHcylDialValues},
    {"CONEDIAL", conedial_main, kConeDialTraits, coneHelp, kConeDialMenu, kConeDialValues},
    {"EQTGRAPH", eqtgraph_main, kEqtGraphTraits, eqtGraphHelp, kEqtGraphMenu, kEqtGraphCalculation, eqtCalculationKeys,
     "234X", " 34", eqtPrintKeys, "Display/ Printer    0/1  ", MaxRows, 2, false},
};
// std::size takes the count from the array's type, so a row added above is counted without other
// edits.
const size_t kDesignProgramCount = std::size(kDesignPrograms);

// Linear search of the traits' menu; the first entry with the action answers true, so duplicates
// change nothing.
bool offers(const DesignProgramCase& c, MenuAction action) {
    for (const MenuEntry& e : c.traits.menu)
        if (e.action == action) return true;
    return false;
}

namespace {
// Copies the rows the predicate keeps, in table order; with no match the result is empty.
template <class Keep>
std::vector<DesignProgramCase> designProgramsWhere(Keep keep) {
    std::vector<DesignProgramCase> kept;
    for (size_t i = 0; i < kDesignProgramCount; ++i)
        if (keep(kDesignPrograms[i])) kept.push_back(kDesignPrograms[i]);
    return kept;
}
}  // namespace

// The rows whose menu has an entry for the action, for tests of one menu choice across programs.
std::vector<DesignProgramCase> designProgramsOffering(MenuAction action) {
    return designProgramsWhere([action](const DesignProgramCase& c) { return offers(c, action); });
}

// The rows whose asksTraitsValues flag is set.
std::vector<DesignProgramCase> designProgramsAskingTheirValues() {
    return designProgramsWhere([](const DesignProgramCase& c) { return c.asksTraitsValues; });
}

// Returns an empty string when every row matches; otherwise one block per differing row with its
// 1-based number, what the screen shows and what the golden holds, ready to serve as a failure
// message.
std::string screenDiff(const std::string& screen, std::string_view golden) {
    // Splits on newlines and keeps the piece after the last one: 'a\nb\n' gives 'a', 'b' and an
    // empty row, because at reaches the size 4 and substr(4) is empty; an empty text gives one
    // empty row. The condition at <= s.size() is what keeps that last piece.
    auto rows = [](std::string_view s) {
        std::vector<std::string> r;
        size_t at = 0;
        while (at <= s.size()) {
            // With no newline left, find gives npos and the last piece runs to the end of the
            // text.
            const size_t end = s.find('\n', at);
            r.emplace_back(s.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            if (end == std::string_view::npos) break;
            at = end + 1;
        }
        return r;
    };
    // Both texts go through the same split, so a trailing newline on one and not on the other
    // shows as an extra empty row.
    const auto got = rows(screen), want = rows(golden);
    std::string out;
    // Runs to the longer of the two, writing (none) for rows one side lacks, so extra or missing
    // rows are reported too.
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(none)", w = i < want.size() ? want[i] : "(none)";
        if (g != w) out += "row " + std::to_string(i + 1) + "\n  is:        " + g + "\n  should be: " + w + "\n";
    }
    // When SCREEN_GOLDEN_DUMP is set and a row differs, the captured screen is also written to a
    // file in that directory, named by the hash of the screen text; the directory is not created
    // here, and a file that cannot be opened is simply not written.
    if (const char* dump = std::getenv("SCREEN_GOLDEN_DUMP"); dump && !out.empty()) {
        std::ofstream(std::string(dump) + "/" + std::to_string(std::hash<std::string>{}(screen)) + ".txt") << screen;
    }
    return out;
}

// The name generator for the parameterised suites: the program's name becomes the instance's
// suffix.
std::string programName(const ::testing::TestParamInfo<DesignProgramCase>& info) { return info.param.name; }

// Only the first key of the program's values script, which opens the values dialogue without
// answering it; the script must hold at least one key, since front() on an empty one is undefined.
KeyScript newValuesKey(const DesignProgramCase& c) { return KeyScript().key(c.valuesKeys().keys().front()); }

// Walks the dialogue's step rows from the first, following each row's next, and counts one ENTER
// for each step passed except LongitudeShown, which takes none. For A, LongitudeShown, B, FirstDay
// the count is 2; when the target is the first step it is 0. A step with no row, or a walk past 20
// counted steps, which stops a cycle, gives −1. The steps list must not be empty.
int entersTo(const ValuesDialogue& d, ValuesStep step) {
    int n = 0;
    for (ValuesStep s = d.steps.front().step; s != step;) {
        const auto row =
            std::find_if(d.steps.begin(), d.steps.end(), [&](const ValuesStepRow& r) { return r.step == s; });
        // n > 20 is tested before the count grows, so the walk gives up once 21 steps have been
        // counted.
        if (row == d.steps.end() || n > 20) return -1;
        if (s != ValuesStep::LongitudeShown) ++n;
        // The next step comes from the row's link, not from the list's order, so rows may be
        // listed in any order.
        s = row->next;
    }
    return n;
}

// A row's firstDayEnters of 0 or more is taken as given; a negative one falls back to walking the
// traits' values steps.
int entersToFirstDay(const DesignProgramCase& c) {
    return c.firstDayEnters >= 0 ? c.firstDayEnters : entersTo(*c.traits.values, ValuesStep::FirstDay);
}

}  // namespace sundial::testing
