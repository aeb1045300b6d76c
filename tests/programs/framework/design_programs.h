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
#include "headless.h"

namespace sundial::testing {

struct DesignProgramCase {
    const char* name;  // the test's name
    ProgramEntry entry;
    const ProgramTraits& traits;
    // Keys that take the program from start-up to its NEW Values screen
    // (after every default is taken) and the screens there, as text.
    std::string_view menuScreen;    // the main menu after start-up
    std::string_view valuesScreen;  // the values screen when the calculation is done
};

void PrintTo(const DesignProgramCase& c, std::ostream* os);

extern const DesignProgramCase kDesignPrograms[];
extern const size_t kDesignProgramCount;

}  // namespace sundial::testing
