// The design programs every framework test runs over: a new program adds
// its line, with the whole screens its menu and values dialogue show.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "conedial.h"
#include "flatdial.h"
#include "hcyldial.h"
#include "oldhours.h"
#include "solowire.h"
#include "twinwire.h"
#include "vcyldial.h"
#include "eqtgraph.h"
#include "headless.h"
#include "help_pager.h"

namespace sundial::testing {

// The keys of a dial program: NEW Values with every default taken, up to
// its last key wait; from start-up to the output choice of the sun data.
KeyScript dialValuesKeys();
KeyScript dialPrintKeys();

struct DesignProgramCase {
    const char* name;  // the test's name
    ProgramEntry entry;
    const ProgramTraits& traits;
    const HelpBook& (*help)();  // its help pages (F1)
    // Keys that take the program from start-up to its NEW Values screen
    // (after every default is taken) and the screens there, as text.
    std::string_view menuScreen;    // the main menu after start-up
    std::string_view valuesScreen;  // the values screen when the calculation is done
    // Where a program's menu differs from the dial programs': the keys to
    // the values screen, the keys refused after start-up and after the
    // values (from their last key wait), the keys to the output choice and
    // its prompt.
    KeyScript (*valuesKeys)() = dialValuesKeys;
    const char* refusedAtStart = "346789X";
    const char* refusedAfterValues = " 89";
    KeyScript (*printKeys)() = dialPrintKeys;
    std::string_view printPrompt = "Display / Printer  0/1  ";
    int dayLimit = 0;         // the most requested days NEW Values takes; 0: the traits' maxDays
    int firstDayEnters = -1;  // ENTERs to its first day; -1: one per question of the traits' values steps
    // NEW Values asks its traits' values steps, the place and the hours
    // among them; false: a dialogue of the program's own (EQTGRAPH's days).
    bool asksTraitsValues = true;
};

void PrintTo(const DesignProgramCase& c, std::ostream* os);

extern const DesignProgramCase kDesignPrograms[];
extern const size_t kDesignProgramCount;

// Whether the program's menu has an entry for the action.
bool offers(const DesignProgramCase& c, MenuAction action);
// The design programs whose menu has the action (the disk functions, the
// sun-data listing): a parameterised test of the action runs over these.
std::vector<DesignProgramCase> designProgramsOffering(MenuAction action);
// The design programs whose NEW Values asks their traits' values steps.
std::vector<DesignProgramCase> designProgramsAskingTheirValues();
// Empty when the screen is the golden one; else the rows that differ, both
// ways, as text.  With SCREEN_GOLDEN_DUMP=<folder> a differing screen is also
// written there whole, for a person to look at before it becomes a golden.
std::string screenDiff(const std::string& screen, std::string_view golden);

// A parameterised test's name: its program's.
std::string programName(const ::testing::TestParamInfo<DesignProgramCase>& info);

// The menu key that opens NEW Values (2 in the dial programs).
KeyScript newValuesKey(const DesignProgramCase& c);
// The ENTERs from the first question of a values dialogue to `step`: one
// for each question on the way (the longitude shown asks nothing); -1 when
// the dialogue does not reach it.
int entersTo(const ValuesDialogue& d, ValuesStep step);
// The ENTERs from the first question of NEW Values to its first day.
int entersToFirstDay(const DesignProgramCase& c);

}  // namespace sundial::testing
