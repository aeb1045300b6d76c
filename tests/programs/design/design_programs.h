// The design programs every framework test runs over: a new program adds
// its line, with the whole screens its menu and values dialogue show.
#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "conedial.h"
#include "flatdial.h"
#include "hcyldial.h"
#include "oldhours.h"
#include "solowire.h"
#include "twinwire.h"
#include "vcyldial.h"
#include "eqtgraph.h"
#include "headless.h"

namespace sundial::testing {

// The keys of a dial program: NEW Values with every default taken, up to
// its last key wait; from start-up to the output choice of the sun data.
KeyScript dialValuesKeys();
KeyScript dialPrintKeys();

struct DesignProgramCase {
    const char* name;  // the test's name
    ProgramEntry entry;
    const ProgramTraits& traits;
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
    int dayLimit = 0;  // the most requested days NEW Values takes; 0: the traits' maxDays
    int firstDayEnters = -1;  // ENTERs to its first day; -1: one per question of the traits' values steps
};

void PrintTo(const DesignProgramCase& c, std::ostream* os);

extern const DesignProgramCase kDesignPrograms[];
extern const size_t kDesignProgramCount;

}  // namespace sundial::testing
