// Keys that make FLATDIAL save real design files: default values saved as
// azim<name>.gnm, then a wall dial saved as gnmip<name>.gnm.  Shared by the
// design-file fuzz target and the tool that writes its seed corpus.
#pragma once
#include <string>

#include "conedial.h"
#include "flatdial.h"
#include "hcyldial.h"
#include "headless.h"
#include "keys.h"
#include "oldhours.h"
#include "solowire.h"
#include "twinwire.h"
#include "vcyldial.h"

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

// Keys that make SOLOWIRE save its design files: default values as
// azim<name>.gnm, then a dial on a declining wall, its line crossing the
// wall, shifted ellipses sized by law 6 (type 2, choice 2), as gnmim<name>.gnm.
inline KeyScript savedMonofilarKeys(const std::string& name) {
    KeyScript k("2");
    for (int i = 0; i < 12; ++i) k.enter();
    k.pause().type(" 3").type(name).enter().type(" ");
    // Inclination, azimuth, rectangular; P1 and P2; type 6 with its slope,
    // ratio and length; Min, Max; law 6, function type 2, choice 2.
    k.type("6").type("80\r-20\r0\r").type("-10\r5\r0\r30\r-20\r60\r");
    k.type("6").type("30\r2\r15\r").type("20\r60\r").type("622").pause().type(" ");
    k.type("7").type(name).enter().type(" ");
    return k;
}

// Keys that make TWINWIRE save real design files: default values saved as
// azim<name>.gnm, then a bifilar dial on a declining, inclined wall (polar
// results about the dial centre, the wire points on the wall) saved as
// gnmib<name>.gnm.
inline KeyScript savedTwinWireKeys(const std::string& name) {
    KeyScript k("2");
    for (int i = 0; i < 12; ++i) k.enter();
    k.pause().type(" 3").type(name).enter().type(" ");
    k.type("6").type("60\r-25\r0\r1\r1\r0\r").type("10\r-20\r80\r90\r30\r85\r0\r-60\r40\r20\r70\r60\r");
    k.pause().type(" ");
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

// Keys that make HCYLDIAL save its files: default values saved as
// azim<name>.gnm, then on the inner surface a ring with a movable hole (R 25,
// its noon mark 10 degrees above the horizontal plane, the hole table
// filled) saved as GnmCor<name>.gnm.
inline KeyScript savedRingKeys(const std::string& name) {
    KeyScript k("2");
    for (int i = 0; i < 12; ++i) k.enter();
    k.pause().type(" 3").type(name).enter().type(" ");
    k.ext(scan::F2).type("6").type("2").type("25\r10\r").pause().type(" ");
    k.type("7").type(name).enter().type(" ");
    return k;
}

// CONEDIAL: the same sun data, then a fixed G beside a cone with its
// vertex up (height 200, base radius 50), G 100 high, 60 from the axis, its
// plane 20 degrees East of the meridian.
inline KeyScript savedConeKeys(const std::string& name) {
    KeyScript k("2");
    for (int i = 0; i < 12; ++i) k.enter();
    k.pause().type(" 3").type(name).enter().type(" ");
    k.type("6000").type("200\r50\r100\r60\r20\r").pause().type(" ");
    k.type("7").type(name).enter().type(" ");
    return k;
}

// Every dial program with the keys that save its base design: the table the
// design-file fuzz target picks from by the first byte of an input, in that
// order.
struct DialProgram {
    std::string_view name, sunKind, dialPrefix;
    ProgramEntry entry;
    KeyScript (*savedKeys)(const std::string&);
};
inline const DialProgram kDialPrograms[] = {
    {"FLATDIAL", "CLOCK", "gnmip", flatdial_main, savedDesignKeys},
    {"OLDHOURS", "ITALIAN", "gnmiit", oldhours_main, savedDesignKeys},
    {"TWINWIRE", "CLOCK", "gnmib", twinwire_main, savedTwinWireKeys},
    {"SOLOWIRE", "CLOCK", "gnmim", solowire_main, savedMonofilarKeys},
    {"VCYLDIAL", "CLOCK", "GnmCol", vcyldial_main, savedCylinderKeys},
    {"HCYLDIAL", "CLOCK", "GnmCor", hcyldial_main, savedRingKeys},
    {"CONEDIAL", "CLOCK", "GnmCon", conedial_main, savedConeKeys},
};

inline constexpr const char* kSetupFile = "Test Place\r\n 45 \r\n 0 \r\nTester\r\n 0 \r\n 2 \r\n 1 \r\nSI\r\n";

}  // namespace sundial::fuzzing
