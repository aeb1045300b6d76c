// Keys and printed listings of TWINWIRE runs from its menu.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "../design/machine.h"
#include "twinwire.h"

namespace sundial::testing {

// Answers typed in the dialogue: "90|0|1" types 90 ENTER 0 ENTER 1 ENTER.
inline std::string answers(std::string_view list) {
    std::string keys;
    for (char c : list) keys += c == '|' ? '\r' : c;
    return keys + '\r';
}

// ENTER at every question of a horizontal dial: BETA, the form and the
// twelve coordinates of the wires.
inline const std::string kDefaultDial = answers(std::string(13, '|'));

// Default values, then NEW Calculation with these keys, then the key after
// the calculation.
inline KeyScript valuesThenDial(std::string_view dialKeys) {
    return defaultValues().type(" 6").type(dialKeys).pause().type(" ");
}

// The keys, then the print menu's `listing` keys on the printer; the last job.
inline std::string printed(DesignMachine& m, const KeyScript& keys, std::string_view listing,
                           ProgramEntry entry = twinwire_main) {
    KeyScript k = keys;
    m.run(entry, k.type("81").type(listing).pause().type("0"));
    auto jobs = m.printerJobs();
    return jobs.empty() ? std::string() : jobs.back();
}

// The data sheet of the dial the keys compute, as lines.
inline std::vector<std::string> printedSheet(const KeyScript& keys) {
    DesignMachine m;
    return jobLines(printed(m, keys, "5"));
}

}  // namespace sundial::testing
