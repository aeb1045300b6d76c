// What the design-file fuzz target needs beside its keys: reading a file of
// the source tree and the keys of the file dialogue.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "keys.h"

namespace sundial::fuzzing {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keys of the file dialogue: LOAD, the file of that number, the key after.
inline KeyScript loadKeys(int number) { return KeyScript("0").type(std::to_string(number)).enter().type(" "); }

inline KeyScript xs(KeyScript k, int n) { return k.repeat(charKey('x'), n); }

}  // namespace sundial::fuzzing
