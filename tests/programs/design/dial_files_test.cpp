// Every dial a dialogue can make saves and loads back as it was: one table
// over every dial program, a dialogue script a row (every dial type and
// surface, the ends of the fields' ranges, derived values, values carried
// over by ENTER).  Each row computes and saves the dial, then a fresh
// program loads it; both give the same printer bytes (the sun data, every
// table and the data sheet) and the same drawing.  And the dial files of the
// first layout still load, as the same dial.
#include <gtest/gtest.h>

#include <string>

#include "drawing_keys.h"
#include "design_file.h"
#include "design_programs.h"
#include "machine.h"

namespace sundial {
namespace {
using namespace testing;

struct RoundTrip {
    const char* name;
    ProgramEntry entry;
    std::string_view dialPrefix;
    KeyScript before;  // keys at start-up (F2 for another hour system or surface)
    // After NEW Values: every dialogue's keys up to the calculation's key
    // wait; '|' is a moment with no key waiting (a calculation's end drops
    // the keys typed ahead).
    std::string_view dial;
};

KeyScript script(std::string_view keys) {
    KeyScript k;
    for (char c : keys)
        if (c == '|')
            k.pause();
        else
            k.type(std::string(1, c));
    return k;
}

void PrintTo(const RoundTrip& r, std::ostream* os) { *os << r.name; }

const KeyScript kNone;
const KeyScript kF2 = KeyScript().ext(scan::F2);
const KeyScript kF2F2 = KeyScript().ext(scan::F2).ext(scan::F2);

const RoundTrip kRoundTrips[] = {
    // FLATDIAL: the defaults; a declining, inclined wall with G given in
    // Oxyz; polar results about G's projection; G on the polar line at a
    // height; the fields' ends.
    {"FlatDefaults", flatdial_main, "gnmip", kNone, "6\r\r\r\r"},
    {"FlatWall", flatdial_main, "gnmip", kNone, "660\r-25\r0\r1\r1\r1\r12\r-7\r55\r"},
    {"FlatPolarAboutG", flatdial_main, "gnmip", kNone, "630\r40\r0\r1\r1\r0\r80\r"},
    {"FlatPolarLineHeight", flatdial_main, "gnmip", kNone, "690\r-180\r1\r0\r2\r10\r20\r30\r1\r0\r90\r"},
    {"FlatFieldEnds", flatdial_main, "gnmip", kNone, "6-90\r180\r0\r0\r1\r99999\r-99999\r99999\r"},
    // OLDHOURS in its three hour systems.
    {"OldItalian", oldhours_main, "gnmiit", kNone, "6\r\r\r\r"},
    {"OldBabylonian", oldhours_main, "gnmiit", kF2, "650\r20\r0\r\r\r\r"},
    {"OldTemporal", oldhours_main, "gnmiit", kF2F2, "6\r\r\r\r"},
    // TWINWIRE: the defaults; a declining wall, polar about the centre.
    {"TwinDefaults", twinwire_main, "gnmib", kNone, "6\r\r\r\r\r\r\r\r\r\r\r\r\r\r"},
    {"TwinWall", twinwire_main, "gnmib", kNone,
     "660\r-25\r0\r1\r1\r0\r10\r-20\r80\r90\r30\r85\r0\r-60\r40\r20\r70\r60\r"},
    // SOLOWIRE: curve types and laws, and first parameters carried over by
    // ENTER from a curve of the other kind (slope and ratio share a slot).
    {"SoloCircles", solowire_main, "gnmim", kNone, "6\r\r\r\r\r\r\r\r\r\r\r\r\r"},
    {"SoloShiftedEllipsesLaw6", solowire_main, "gnmim", kNone,
     "680\r-20\r0\r-10\r5\r0\r30\r-20\r60\r630\r2\r15\r20\r60\r622"},
    {"SoloShiftedEllipseAfterRatio2", solowire_main, "gnmim", kNone,
     "6\r\r\r\r\r\r\r\r32\r\r\r\r\r| 6\r\r\r\r\r\r\r\r6\r\r\r\r\r\r\r"},
    {"SoloRectanglesAfterSlopeMinus30", solowire_main, "gnmim", kNone,
     "6\r\r\r\r\r\r\r\r1-30\r\r\r\r\r| 6\r\r\r\r\r\r\r\r4\r\r\r\r\r"},
    {"SoloEllipsesAfterSlope0", solowire_main, "gnmim", kNone,
     "6\r\r\r\r\r\r\r\r10\r\r\r\r\r| 6\r\r\r\r\r\r\r\r3\r\r\r\r\r"},
    // VCYLDIAL: each rod on the outer surface, the fixed rod inside, the
    // fields' ends.
    {"VcylFixed", vcyldial_main, "GnmCol", kNone, "6025\r70\r35\r"},
    {"VcylMovable", vcyldial_main, "GnmCol", kNone, "6125\r70\r"},
    {"VcylShepherd", vcyldial_main, "GnmCol", kNone, "6225\r70\r"},
    {"VcylInner", vcyldial_main, "GnmCol", kF2, "6025\r10\r-35\r"},
    {"VcylFieldEnds", vcyldial_main, "GnmCol", kF2, "6010000\r10000\r-180\r"},
    // HCYLDIAL: the cylinder, and both rings on the inner surface.
    {"HcylCylinder", hcyldial_main, "GnmCor", kNone, "620\r30\r40\r15\r"},
    {"HcylFixedHole", hcyldial_main, "GnmCor", kF2, "6125\r10\r"},
    {"HcylMovableHole", hcyldial_main, "GnmCor", kF2, "6225\r10\r"},
    // CONEDIAL: each kind of cone and rod, and cones whose derived measure
    // lies beyond the fields' ranges (width 126.9, height 22918, width
    // near 180).
    {"ConeVertexUp", conedial_main, "GnmCon", kNone, "6000200\r50\r100\r60\r20\r"},
    {"ConeVertexDownMovable", conedial_main, "GnmCon", kNone, "6110200\r50\r100\r\r"},
    {"ConeTruncatedShepherd", conedial_main, "GnmCon", kNone, "622100\r100\r50\r\r"},
    {"ConeDerivedWidth", conedial_main, "GnmCon", kNone, "600050\r100\r\r\r\r"},
    {"ConeDerivedHeight", conedial_main, "GnmCon", kNone, "6001200\r1\r\r\r\r"},
    {"ConeNearlyFlat", conedial_main, "GnmCon", kNone, "6000.0001\r10000\r\r\r\r"},
};

// What a dial shows: every printer byte of the sun-data listing, the dial's
// tables and its data sheet, then the drawing with the day lines.
KeyScript outputs() { return KeyScript(" 414").pause().type("0814").pause().type("5").pause().type("091").pause(); }

struct Shown {
    std::vector<std::string> jobs;
    uint64_t picture;
};

Shown shown(DesignMachine& m) { return {m.printerJobs(), pictureHash(m.platform.graphics())}; }

class DialRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DialRoundTrip, SavedDialLoadsAsItWasComputed) {
    const RoundTrip& r = GetParam();
    const std::string file = std::string(r.dialPrefix) + "rt.gnm";
    DesignMachine computed;
    const KeyScript k =
        r.before + defaultValues().type(" ") + script(r.dial) + KeyScript().pause().type(" 7rt").enter().type(" ");
    computed.run(r.entry, k + outputs());
    ASSERT_TRUE(computed.folder.exists(file)) << "the dial was computed and saved";
    const Shown original = shown(computed);
    ASSERT_EQ(original.jobs.size(), 2u) << "the sun data; the tables and the data sheet";

    DesignMachine loaded;
    loaded.folder.write(file, computed.folder.read(file));
    loaded.run(r.entry, r.before + KeyScript("50").type("1").enter().pause() + KeyScript(" ") + outputs());
    EXPECT_EQ(loaded.printerJobs(), original.jobs);
    EXPECT_EQ(pictureHash(loaded.platform.graphics()), original.picture);

    DesignMachine message;
    message.folder.write(file, computed.folder.read(file));
    message.run(r.entry, r.before + KeyScript("50").type("1").enter());
    EXPECT_ROW(message, 23, 3, "Loaded " + file + " - Press a Key") << "a file the program wrote is never refused";
}

// Sun data loaded from a file saved at another place: the dial computed
// from them is the dial computed at that place directly (the place and the
// names of the file replace those of the settings, as NEW Values would).
TEST_P(DialRoundTrip, DialFromLoadedSunDataIsTheDialOfTheirPlace) {
    const RoundTrip& r = GetParam();
    const char* there = "Over There\r\n 52.3 \r\n-13.24 \r\nSomeone Else\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n";
    DesignMachine direct(there);
    direct.run(r.entry, r.before + defaultValues().type(" 3there").enter().type(" ") + script(r.dial) +
                            KeyScript().pause() + outputs());
    ASSERT_TRUE(direct.folder.exists("azimthere.gnm"));
    const Shown atThere = shown(direct);
    ASSERT_EQ(atThere.jobs.size(), 2u) << "the sun data; the tables and the data sheet";

    DesignMachine loaded;  // the settings' place is latitude 45, longitude 0
    loaded.folder.write("azimthere.gnm", direct.folder.read("azimthere.gnm"));
    loaded.run(r.entry, r.before + KeyScript("10").type("1").enter().pause().type(" ") + script(r.dial) +
                            KeyScript().pause() + outputs());
    EXPECT_EQ(loaded.printerJobs(), atThere.jobs);
    EXPECT_EQ(pictureHash(loaded.platform.graphics()), atThere.picture);
}

INSTANTIATE_TEST_SUITE_P(EveryDialProgram, DialRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// The dial files of the first layout, kept from before the one layout: each
// loads as the same dial as the file saved today by the same keys, and is
// saved again in the one layout as that file is.
struct FirstLayout {
    const char* seed;  // fuzz/design_files/<seed>-dial(-v1), behind the program's byte
    ProgramEntry entry;
    std::string_view dialPrefix;
};
void PrintTo(const FirstLayout& f, std::ostream* os) { *os << f.seed; }

const FirstLayout kFirstLayouts[] = {
    {"flatdial", flatdial_main, "gnmip"},  {"oldhours", oldhours_main, "gnmiit"}, {"twinwire", twinwire_main, "gnmib"},
    {"solowire", solowire_main, "gnmim"},  {"vcyldial", vcyldial_main, "GnmCol"}, {"hcyldial", hcyldial_main, "GnmCor"},
    {"conedial", conedial_main, "GnmCon"},
};

class FirstLayoutFiles : public ::testing::TestWithParam<FirstLayout> {};

TEST_P(FirstLayoutFiles, LoadAsTheSameDial) {
    const FirstLayout& f = GetParam();
    const std::string first = seedFile(std::string(f.seed) + "-dial-v1"),
                      today = seedFile(std::string(f.seed) + "-dial");
    ASSERT_EQ(readDesignHeader(first)->version, kDesignFileVersion);
    ASSERT_EQ(readDesignHeader(today)->version, kDialFileVersion);
    const std::string file = std::string(f.dialPrefix) + "old.gnm";
    auto loadedFrom = [&](const std::string& bytes) {
        DesignMachine m;
        m.folder.write(file, bytes);
        m.run(f.entry, KeyScript("50").type("1").enter().pause().type(" 7again").enter().type(" ") + outputs());
        EXPECT_TRUE(m.folder.exists(std::string(f.dialPrefix) + "again.gnm")) << "loaded and saved again";
        return std::make_pair(shown(m), m.folder.read(std::string(f.dialPrefix) + "again.gnm"));
    };
    const auto [oldShown, oldSaved] = loadedFrom(first);
    const auto [newShown, newSaved] = loadedFrom(today);
    EXPECT_EQ(oldShown.jobs, newShown.jobs);
    EXPECT_EQ(oldShown.picture, newShown.picture);
    EXPECT_EQ(oldSaved, today) << "saved again in the one layout";
    EXPECT_EQ(newSaved, today);
}

INSTANTIATE_TEST_SUITE_P(EveryDialProgram, FirstLayoutFiles, ::testing::ValuesIn(kFirstLayouts),
                         [](const auto& info) { return std::string(info.param.seed); });

// The menu's marks after SAVE and LOAD: "New" as after a calculation
// (HCYLDIAL marks none); SOLOWIRE marks a stored design by its number in
// LOAD's list, and a saved dial "Saved".
TEST(DialFileMarks, AsAfterACalculationOrByTheDesignsNumber) {
    struct Case {
        const char* what;
        ProgramEntry entry;
        std::string_view dial;  // after NEW Values, up to the calculation's key wait ("" none)
        const char* then;       // after that: SAVE or LOAD keys
        int row;
        const char* mark;
    };
    const Case cases[] = {
        {"FLATDIAL loaded", flatdial_main, "6\r\r\r\r", "|50 1\r", 10, "      New       "},
        {"VCYLDIAL loaded", vcyldial_main, "6025\r70\r35\r", "|50 1\r", 10, "      New       "},
        {"HCYLDIAL loaded", hcyldial_main, "620\r30\r40\r15\r", "|50 1\r", 10, "                "},
        {"SOLOWIRE sun data saved", solowire_main, "", "3b\r", 5, "   Num.     2   "},
        {"SOLOWIRE dial saved", solowire_main, "6\r\r\r\r\r\r\r\r\r\r\r\r\r", "7b\r", 10, "      Saved     "},
        {"SOLOWIRE dial loaded", solowire_main, "6\r\r\r\r\r\r\r\r\r\r\r\r\r", "7b\r 50 2\r", 10, "    Num.    2   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        // A file before it in LOAD's list: the number counts it.
        m.run(c.entry, defaultValues().type(" 3a\r ") + script(c.dial) + KeyScript().pause().type(" 7a\r "));
        KeyScript k = defaultValues().type(" ") + script(c.dial);
        if (!c.dial.empty()) k.pause().type(" ");
        m.run(c.entry, k + script(c.then).pause().type(" "));
        EXPECT_ROW(m, c.row, 3, std::string(c.mark));
    }
}

}  // namespace
}  // namespace sundial
