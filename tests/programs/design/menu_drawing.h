// A design program's drawing reached from its menu: the keys that get there
// and drive it, the texts of its graphics screen, and pictures of it kept
// as hashes that a person took after looking at them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "machine.h"
#include "drawing_keys.h"

namespace sundial::testing {

// After the keys before (F2 of OLDHOURS, say): default values, then the dial
// of these dialogue keys, then DRAW without day lines (after the projection
// note when there is one), then the keys.
inline KeyScript drawFromMenu(std::string_view dialKeys, std::string_view keys = "", bool projectionNote = false,
                              KeyScript before = {}) {
    KeyScript k = before;
    const KeyScript values = defaultValues(), draw = drawKeys(keys);
    for (const KeyEvent& e : values.keys()) k.key(e);
    k.type(" 6").type(dialKeys).pause().type(" 9").type("0");
    if (projectionNote) k.type(" ");
    for (const KeyEvent& e : draw.keys()) k.key(e);
    return k;
}

// The test settings with another video card (1 EGA, 2 VGA) and printer.
inline std::string setupWith(int video, int printer) {
    std::string s = kSetup45;
    const std::string from = " 2 \r\n 1 \r\nSI";
    std::string to = " ";
    to.append(std::to_string(video)).append(" \r\n ").append(std::to_string(printer)).append(" \r\nSI");
    s.replace(s.find(from), from.size(), to);
    return s;
}

// A picture that no longer matches the hash taken when it was looked at is
// written to the build folder with its new hash; taking a new hash is a
// decision for whoever looks at it.
#ifdef SNAPSHOT_OUT
inline void expectPicture(HeadlessMachine& m, const std::string& name, uint64_t hash) {
    expectPicture(m, name, hash, SNAPSHOT_OUT);
}
#endif

}  // namespace sundial::testing
