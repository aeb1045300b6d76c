#include <gtest/gtest.h>

#include "design_file.h"
#include "flatdial.h"
#include "machine.h"
#include "plane_dial_program.h"

namespace sundial {
namespace {
using namespace testing;

TEST(DesignFiles, SaveLoadAndTheNameInTheTitleBar) {
    DesignMachine m;
    m.run(flatdial_main, defaultValues().type(" 3").type("summer1").enter().type(" "));
    ASSERT_TRUE(m.folder.exists("azimsummer1.gnm"));
    EXPECT_TRUE(m.platform.folder().list("*.tmp*").empty());

    // A fresh run loads it: the sun data are there, the name in the title bar.
    HeadlessMachine& h = m;
    (void)h;
    DesignMachine m2;
    m2.folder.write("azimsummer1.gnm", m.folder.read("azimsummer1.gnm"));
    m2.run(flatdial_main, KeyScript("10").type("1").enter().type(" 4"));
    EXPECT_ROW(m2, 23, 3, "Display / Printer  0/1  ") << "the loaded sun data can be listed";
    EXPECT_NE(m2.row(1).find("» summer1 «"), std::string::npos);
}

TEST(DesignFiles, AFailedSaveKeepsTheProgramAndItsValues) {
    // A folder of the file's name stands where the file should go: the
    // rename fails, the program says so and goes on with the sun data.
    DesignMachine m;
    std::filesystem::create_directory(m.folder.path() / "azimx.gnm");
    RunResult r = m.run(flatdial_main, defaultValues().type(" 3").type("x").enter().pause().type(" 4"));
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_ROW(m, 23, 3, "Display / Printer  0/1  ") << "the sun data are still there";
    EXPECT_TRUE(m.platform.folder().list("*.tmp*").empty()) << "no temporary file left behind";
}

TEST(DesignFiles, NamesAreLettersAndDigitsOnly) {
    DesignMachine m;
    m.run(flatdial_main, defaultValues().type(" 3").type("../x").enter());
    EXPECT_ROW(m, 23, 3, "Only letters and digits - Pres");
    EXPECT_TRUE(m.platform.folder().list("*.gnm").size() == 1) << "only SETUP.GNM";
}

TEST(DesignFiles, DamagedOrForeignFileIsRefusedAndChangesNothing) {
    DesignMachine source;
    source.run(flatdial_main, defaultValues().type(" 3").type("a").enter().type(" "));
    std::string good = source.folder.read("azima.gnm");
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x40;
    std::string truncated = good.substr(0, good.size() - 10);
    std::string foreign = good;
    foreign.replace(20, 8, "ITALIAN ");
    const struct {
        std::string bytes;
        const char* mark;
        const char* message;
    } cases[] = {
        {flipped, "b.gnm!", "azimb.gnm is damaged or of another version - Press a Key"},
        {truncated, "b.gnm!", "azimb.gnm is damaged or of another version - Press a Key"},
        {foreign, "b.gnm*", "azimb.gnm holds other hours (ITALIAN) - not loaded - Press a Key"},
        {"junk", "b.gnm!", "azimb.gnm is damaged or of another version - Press a Key"},
    };
    for (const auto& c : cases) {
        const std::string& bad = c.bytes;
        SCOPED_TRACE(c.message);
        DesignMachine list;
        list.folder.write("azimb.gnm", bad);
        list.run(flatdial_main, KeyScript("10"));
        EXPECT_ROW(list, 6, 4, std::string(" 1 ) azim") + c.mark);
        DesignMachine m;
        m.folder.write("azimb.gnm", bad);
        m.run(flatdial_main, KeyScript("10").type("1").enter());
        EXPECT_ROW(m, 23, 3, c.message);
        DesignMachine again;
        again.folder.write("azimb.gnm", bad);
        again.run(flatdial_main, KeyScript("10").type("1").enter().type(" 4"));
        EXPECT_ROW(again, 23, 3, "Select ") << "4 is still refused: nothing was loaded";
    }
}

TEST(DesignFiles, HeaderIsCheckedInEveryByte) {
    const std::string good = encodeDesignFile("FLATDIAL", "SUNDATA", "payload");
    ASSERT_TRUE(decodeDesignFile(good, "FLATDIAL", "SUNDATA"));
    // Each byte of the header changed alone makes the file another's.
    for (size_t i = 0; i < 64; ++i) {
        std::string bad = good;
        bad[i] ^= 0x01;
        EXPECT_FALSE(decodeDesignFile(bad, "FLATDIAL", "SUNDATA")) << "byte " << i;
    }
}

// A design program whose file payloads can be made and read directly.
struct OpenDial : FlatDial {
    using FlatDial::FlatDial;
    using DesignProgram::loadSunPayload;
    using DesignProgram::sunPayload;
};

TEST(DesignFiles, AnswersTheDialogueWouldNotTakeAreRefused) {
    // The loaded answers are offered again by NEW Values; a first day of
    // 1.7e12 would be cast to a month there, beyond any int.
    DesignMachine source;
    source.run(flatdial_main, defaultValues().type(" 3").type("a").enter().type(" "));
    auto payload = decodeDesignFile(source.folder.read("azima.gnm"), "CLOCK", "SUNDATA");
    ASSERT_TRUE(payload);
    struct Case {
        const char* what;
        void (*damage)(ValuesAnswers&);
    } cases[] = {
        {"first day 1.7e12", [](ValuesAnswers& v) { v.firstDay = 1.7351e12f; }},
        {"first day 100", [](ValuesAnswers& v) { v.firstDay = 100; }},
        {"last day 1332", [](ValuesAnswers& v) { v.lastDay = 1332; }},
        {"interval -1", [](ValuesAnswers& v) { v.dayInterval = -1; }},
        {"first hour 25", [](ValuesAnswers& v) { v.firstHour = 25; }},
        {"last hour -3e30", [](ValuesAnswers& v) { v.lastHour = -3e30f; }},
        {"hour interval 1e9", [](ValuesAnswers& v) { v.hourInterval = 1e9f; }},
    };
    for (const auto& c : cases) {
        HeadlessMachine h;
        OpenDial d(h.platform);
        ASSERT_TRUE(d.loadSunPayload(*payload));
        c.damage(d.sun.answers);
        const std::string bad = d.sunPayload();
        OpenDial target(h.platform);
        EXPECT_FALSE(target.loadSunPayload(bad)) << c.what;
        EXPECT_EQ(target.values.firstDay, 101) << c.what;

        // The whole way: the file is refused and NEW Values takes the
        // default first day.
        DesignMachine m;
        m.folder.write("azimb.gnm", encodeDesignFile("CLOCK", "SUNDATA", bad));
        m.run(flatdial_main, KeyScript("10").type("1").enter().type(" 2").repeat(charKey(kEnter), 7));
        EXPECT_ROW(m, 9, 3, "First         1    1") << c.what;
    }
    // In range, they load.
    OpenDial d(source.platform);
    ASSERT_TRUE(d.loadSunPayload(*payload));
    d.values = ValuesAnswers{1231, 1331, 365, 0, 24, 24};
    OpenDial target(source.platform);
    EXPECT_TRUE(target.loadSunPayload(d.sunPayload()));
}

TEST(DesignFiles, DeleteAsksOnceMore) {
    DesignMachine m;
    m.folder.write("azimone.gnm", "x");
    m.folder.write("AZIMTWO.GNM", "x");
    m.folder.write("gnmip1.gnm", "x");
    m.run(flatdial_main, KeyScript("11"));
    EXPECT_ROW(m, 23, 3, "DELETE 2 file(s) azim*.gnm ?   0 = No  ");
    m.run(flatdial_main, KeyScript("11").type("1"));
    EXPECT_FALSE(m.folder.exists("azimone.gnm"));
    EXPECT_FALSE(m.folder.exists("AZIMTWO.GNM"));
    EXPECT_TRUE(m.folder.exists("gnmip1.gnm"));
    EXPECT_TRUE(m.folder.exists("SETUP.GNM"));
}

// ---------------------------------------------------------------------------
// Sun-data files are the suite's: any program that computes clock hours
// loads what another saved.

const ProgramTraits kSmallTraits = {
    .name = "SMALLDIAL",
    .title = "  SMALL TEST DIALS - ",
    .listingTitle = "SMALL TEST DIAL - ",
    .paletteCount = 18,
    .soundRule = SoundRule::OnlyWhenSI,
    .maxDays = 50,
    .dialFilePrefix = "gnmsm",
};
// A second design program that holds at most 50 days, as some do.
struct SmallDial : PlaneDialProgram {
    explicit SmallDial(Platform& p) : PlaneDialProgram(p, kSmallTraits) {}
};
int smallMain(Platform& p) {
    SmallDial d(p);
    return d.run();
}

// NEW Values with the defaults but this interval of days.
KeyScript valuesEvery(int days) {
    KeyScript k("2");
    for (int i = 0; i < 8; ++i) k.enter();
    k.type(std::to_string(days)).enter();
    for (int i = 0; i < 3; ++i) k.enter();
    return k.pause();
}

TEST(SharedSunData, OneProgramLoadsWhatAnotherSaved) {
    DesignMachine flat;
    flat.run(flatdial_main, valuesEvery(30).type(" 3").type("month").enter().type(" "));
    DesignMachine small;
    small.run(smallMain, valuesEvery(20).type(" 3").type("twenty").enter().type(" "));

    const struct {
        ProgramEntry entry;
        const char* file;
        std::string bytes;
    } cases[] = {{smallMain, "azimmonth.gnm", flat.folder.read("azimmonth.gnm")},
                 {flatdial_main, "azimtwenty.gnm", small.folder.read("azimtwenty.gnm")},
                 {smallMain, "azimold.gnm", seedFile("flatdial-sun-named")},
                 {flatdial_main, "azimold.gnm", seedFile("flatdial-sun-named")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        DesignMachine m;
        m.folder.write(c.file, c.bytes);
        m.run(c.entry, KeyScript("10").type("1").enter());
        EXPECT_ROW(m, 23, 3, std::string("Loaded ") + c.file + " - Press a Key");
        DesignMachine listed;
        listed.folder.write(c.file, c.bytes);
        listed.run(c.entry, KeyScript("10").type("1").enter().type(" 4"));
        EXPECT_ROW(listed, 23, 3, "Display / Printer  0/1  ") << "the loaded sun data can be listed";
    }
}

TEST(SharedSunData, FilesThisProgramCannotTakeAreMarkedAndRefused) {
    DesignMachine flat;
    flat.run(flatdial_main, valuesEvery(5).type(" 3").type("every5").enter().type(" "));
    std::string italian = flat.folder.read("azimevery5.gnm");
    italian.replace(20, 8, "ITALIAN ");

    DesignMachine m;
    m.folder.write("azimevery5.gnm", flat.folder.read("azimevery5.gnm"));
    m.folder.write("azimital.gnm", italian);
    m.run(smallMain, KeyScript("10"));
    EXPECT_ROW(m, 6, 4, " 1 ) azimevery5.gnm+");
    EXPECT_ROW(m, 7, 4, " 2 ) azimital.gnm*");
    EXPECT_ROW(m, 21, 4, "Not loaded here:  * other hours   + more days than 50");

    DesignMachine big;
    big.folder.write("azimevery5.gnm", flat.folder.read("azimevery5.gnm"));
    big.run(smallMain, KeyScript("10").type("1").enter().pause().type(" 4"));
    EXPECT_ROW(big, 23, 3, "Select ") << "nothing was loaded";
    DesignMachine refused;
    refused.folder.write("azimevery5.gnm", flat.folder.read("azimevery5.gnm"));
    refused.run(smallMain, KeyScript("10").type("1").enter());
    EXPECT_ROW(refused, 23, 3, "azimevery5.gnm holds 73 days, here at most 50 - not loaded - Press a Key");
}

TEST(SharedSunData, LoadShowsLongNamesWhole) {
    DesignMachine flat;
    flat.run(flatdial_main, defaultValues().type(" 3").type("a").enter().type(" "));
    DesignMachine m;
    for (const char* name : {"azimpedhorizontal.gnm", "azimpedvertical1.gnm", "azimb.gnm"})
        m.folder.write(name, flat.folder.read("azima.gnm"));
    m.run(flatdial_main, KeyScript("10"));
    EXPECT_ROW(m, 6, 4, " 1 ) azimb.gnm ");
    EXPECT_ROW(m, 7, 4, " 2 ) azimpedhorizontal.gnm ");
    EXPECT_ROW(m, 8, 4, " 3 ) azimpedvertical1.gnm ");
}

}  // namespace
}  // namespace sundial
