// Keys that make FLATDIAL save real design files: default values saved as
// azim<name>.gnm, then a wall dial saved as gnmip<name>.gnm.  Shared by the
// design-file fuzz target and the tool that writes its seed corpus.
#pragma once
#include <string>

#include "keys.h"

namespace sundial::fuzzing {

inline KeyScript savedDesignKeys(const std::string& name) {
    KeyScript k("2");
    for (int i = 0; i < 12; ++i) k.enter();  // every default value
    k.pause().type(" 3").type(name).enter().type(" ");
    // A declining, inclined wall: inclination, azimuth, then the gnomon.
    k.type("6").type("60\r-25\r0\r1\r1\r1\r12\r-7\r55\r").pause().type(" ");
    k.type("7").type(name).enter().type(" ");
    return k;
}

// Keys that make VCYLDIAL save its files: default values saved as
// azim<name>.gnm, then a fixed rod on the outer surface (R 25, G 70 from
// the axis, its plane turned 35 degrees East) saved as GnmCol<name>.gnm.
inline KeyScript savedCylinderKeys(const std::string& name) {
    KeyScript k("2");
    for (int i = 0; i < 12; ++i) k.enter();
    k.pause().type(" 3").type(name).enter().type(" ");
    k.type("60").type("25\r70\r35\r").pause().type(" ");
    k.type("7").type(name).enter().type(" ");
    return k;
}

inline constexpr const char* kSetupFile = "Test Place\r\n 45 \r\n 0 \r\nTester\r\n 0 \r\n 2 \r\n 1 \r\nSI\r\n";

}  // namespace sundial::fuzzing
