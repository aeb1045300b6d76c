/*
 * Checks the suite's design files, from their bytes up to the screens of the dial programs. Files
 * are damaged in the header or the payload, re-encoded through OpenDial's payload calls, and each
 * must be refused both by the decoder and by a whole program run that leaves the menu and the
 * values as they were. A fixture runs over every design program offering LOAD of sun data: each
 * run drives a fresh DesignMachine with a key script, then reads rows of its screen and files of
 * its folder. LOAD's list is held to golden screens for one page and for later pages. A small
 * plane-dial program with a 50-day limit shows sun-data files shared across programs, and refused
 * where they hold too many days.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "angles.h"
#include "design_file.h"
#include "design_programs.h"
#include "flatdial.h"
#include "machine.h"
#include "plane_dial_program.h"

namespace sundial {
namespace {
using namespace testing;

// Bit 0 of each of the first 64 bytes is flipped alone, and decoding must refuse every one, so no
// byte in that span goes unchecked.
TEST(DesignFiles, HeaderIsCheckedInEveryByte) {
    // A valid file for FLATDIAL with kind SUNDATA, decoded back first so that every refusal below
    // comes from the single changed bit.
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
    using DesignProgram::loadSunPayload;
    using DesignProgram::sunPayload;
    using FlatDial::FlatDial;
};

// Each case damages one loaded answer, writes the payload out again and checks that loading
// refuses it, leaving the target's values at their defaults.
TEST(DesignFiles, AnswersTheDialogueWouldNotTakeAreRefused) {
    // The loaded answers are offered again by NEW Values; a first day of
    // 1.7e12 would be cast to a month there, beyond any int.
    DesignMachine source;
    // Defaults computed, then SAVE (3) under the name a, which makes azima.gnm. Its payload,
    // decoded with the sun-data kind CLOCK, is the starting point of every case.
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
        // The good payload is loaded first, so the damaged answer is its only difference from a
        // file that loads.
        ASSERT_TRUE(d.loadSunPayload(*payload));
        c.damage(d.sun.answers);
        // sunPayload writes the damaged answers out as they stand, so the bytes are well formed
        // and the refusal has to come from the answers themselves.
        const std::string bad = d.sunPayload();
        OpenDial target(h.platform);
        EXPECT_FALSE(target.loadSunPayload(bad)) << c.what;
        // 101 is the first day a fresh program holds, so a refused load has not half-applied the
        // file.
        EXPECT_EQ(target.values.firstDay, 101) << c.what;

        // The whole way: the file is refused and NEW Values takes the
        // default first day.
        DesignMachine m;
        // Re-encoded with a valid header, so decoding passes and only the answers decide.
        m.folder.write("azimb.gnm", encodeDesignFile("CLOCK", "SUNDATA", bad));
        // 10 opens LOAD and 1 takes the file. Then 2 opens NEW Values and seven ENTERs keep the
        // defaults on the way, so row 9 shows the first day the dialogue offers.
        m.run(flatdial_main, KeyScript("10").type("1").enter().type(" 2").repeat(charKey(kEnter), 7));
        EXPECT_ROW(m, 9, 3, "First         1    1") << c.what;
    }
    // In range, they load.
    OpenDial d(source.platform);
    ASSERT_TRUE(d.loadSunPayload(*payload));
    // Edited answers that lie in range still load by the same path, so the refusals above come
    // from the values and not from the re-encoding.
    d.values = ValuesAnswers{1231, 1331, 365, 0, 24, 24};
    OpenDial target(source.platform);
    EXPECT_TRUE(target.loadSunPayload(d.sunPayload()));
}

TEST(DesignFiles, APlaceWhoseFormsDisagreeIsDamaged) {
    // The place stands three times in a sun-data file: packed
    // degrees.minutes, radians, and the sun record the table was computed
    // with.  A file whose forms disagree (by more than the minute the packed
    // form keeps) is refused whole; one that agrees loads.
    const char* there = "There\r\n 52.3 \r\n-13.24 \r\nSomeone\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n";
    // The settings place the sun data at packed latitude 52.3 and longitude -13.24, the values the
    // cases below move away from.
    DesignMachine source(there);
    source.run(flatdial_main, defaultValues().type(" 3a").enter().type(" "));
    auto payload = decodeDesignFile(source.folder.read("azima.gnm"), "CLOCK", "SUNDATA");
    ASSERT_TRUE(payload);
    // One minute of arc in radians, π/10800 ≈ 2.909e-4. The radian and record cases move by two of
    // these, beyond the minute the packed form keeps.
    const float minute = static_cast<float>(3.1415926 / (180 * 60));
    struct Case {
        const char* what;
        void (*change)(Place&, SunDataRecord&, float minute);
        bool loads;
    } cases[] = {
        {"as saved", [](Place&, SunDataRecord&, float) {}, true},
        {"packed latitude a degree off", [](Place& p, SunDataRecord&, float) { p.latitudeDegMin = 53.30f; }, false},
        {"packed latitude two minutes off", [](Place& p, SunDataRecord&, float) { p.latitudeDegMin = 52.32f; }, false},
        {"packed latitude within its minute", [](Place& p, SunDataRecord&, float) { p.latitudeDegMin = 52.3001f; },
         true},
        {"latitude in radians off", [](Place& p, SunDataRecord&, float m) { p.latitudeRad += 2 * m; }, false},
        {"record latitude off", [](Place&, SunDataRecord& r, float m) { r[SD_Latitude] += 2 * m; }, false},
        {"record latitude a hair off", [](Place&, SunDataRecord& r, float) { r[SD_Latitude] *= 1.0000001f; }, false},
        {"packed longitude East for West", [](Place& p, SunDataRecord&, float) { p.longitudeDegMin = 13.24f; }, false},
        {"longitude in radians off", [](Place& p, SunDataRecord&, float m) { p.longitudeRad -= 2 * m; }, false},
        {"record longitude off", [](Place&, SunDataRecord& r, float m) { r[SD_Longitude] += 2 * m; }, false},
        {"record time zone off", [](Place&, SunDataRecord& r, float) { r[SD_TimeZone] = 0; }, false},
        {"time zone off", [](Place& p, SunDataRecord&, float) { p.timeZone = -2; }, false},
        {"every form at another place",
         [](Place& p, SunDataRecord& r, float) {
             // All three latitude forms move to 41.54 together, with the radians made from the
             // packed value by AngleConv. They agree, so the file loads: agreement decides, not
             // the place itself.
             p.latitudeDegMin = 41.54f;
             p.latitudeRad = r[SD_Latitude] = AngleConv(41.54f, AngleMode::DegMinToRadians);
         },
         true},
    };
    // Among the cases, a record latitude scaled by 1.0000001f, the next float above 1, is refused,
    // while a packed latitude off by 0.0001 loads. So the record form is held much closer than the
    // packed one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessMachine h;
        OpenDial d(h.platform);
        ASSERT_TRUE(d.loadSunPayload(*payload));
        // The change goes into the place and record of a program that loaded the good file, and
        // sunPayload writes them out. The disagreement is then the only difference from a sound
        // file.
        c.change(d.sun.place, d.sun.record, minute);
        const std::string file = encodeDesignFile("CLOCK", "SUNDATA", d.sunPayload());
        // The whole way: listed as damaged and refused, or loaded.
        DesignMachine m;
        m.folder.write("azimb.gnm", file);
        m.run(flatdial_main, KeyScript("10"));
        // LOAD's list follows the name with a blank when the file loads and with ! when it is
        // damaged.
        EXPECT_ROW(m, 6, 4, std::string(" 1 ) azimb.gnm") + (c.loads ? " " : "!"));
        DesignMachine loaded;
        loaded.folder.write("azimb.gnm", file);
        loaded.run(flatdial_main, KeyScript("10").type("1").enter());
        // Loading gives either the loaded message or the damaged one, so the list's mark and LOAD
        // agree case by case.
        EXPECT_ROW(loaded, 23, 3,
                   c.loads ? "Loaded azimb.gnm - Press a Key" : "azimb.gnm is damaged or of another version - Press");
    }
}

// ---------------------------------------------------------------------------
// The disk functions every dial program shares: save, load, delete, the
// names, damaged files and the name in the title bar.

// The names prefix + "file01.gnm" onwards, so many of them, their numbers
// as wide as the last one's so that the list holds them in their order.
std::vector<std::string> numberedFiles(std::string_view prefix, int count) {
    // At least two digits, more when count needs them. 82 gives azimfile01 to azimfile82, 120
    // gives file001 to file120, so sorting by name sorts by number.
    const size_t digits = std::max<size_t>(2, std::to_string(count).size());
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        names.push_back(std::string(prefix) + "file" + std::string(digits - n.size(), '0') + n + ".gnm");
    }
    return names;
}

// A text expected on the screen from row, col.
struct RowText {
    int row, col;
    std::string text;
};
void expectRows(const DesignMachine& m, const std::vector<RowText>& expected) {
    // The row number goes into the failure message, since one call checks several rows.
    for (const RowText& e : expected) EXPECT_ROW(m, e.row, e.col, e.text) << "row " << e.row;
}

class DesignFilesOf : public ::testing::TestWithParam<DesignProgramCase> {
protected:
    // The program's sun-data file of that name.
    std::string sunFile(const std::string& name) const {
        // The traits' prefix, the name and .gnm: for FLATDIAL, azim and summer1 give
        // azimsummer1.gnm, as the list screens below show.
        return std::string(GetParam().traits.sunFilePrefix) + name + ".gnm";
    }
    // Sun data computed with the defaults and saved under `name`.
    std::string savedSunData(const std::string& name) const {
        DesignMachine m;
        // The program's own keys to its values, then SAVE (3), the name, ENTER, and a blank to
        // clear the saved message. The test fails if no file came of it.
        m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type(name).enter().type(" "));
        EXPECT_TRUE(m.folder.exists(sunFile(name)));
        return m.folder.read(sunFile(name));
    }
};

TEST_P(DesignFilesOf, SaveLoadAndTheNameInTheTitleBar) {
    DesignMachine m;
    m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type("summer1").enter().type(" "));
    ASSERT_TRUE(m.folder.exists(sunFile("summer1")));
    // The save leaves no temporary file in the folder.
    EXPECT_TRUE(m.platform.folder().list("*.tmp*").empty());

    // A fresh run loads it: the sun data are there, the name in the title
    // bar where the program shows it.
    DesignMachine m2;
    m2.folder.write(sunFile("summer1"), m.folder.read(sunFile("summer1")));
    // A second machine holds only the copied file; 10 and 1 load it. Key 4, the sun-data listing,
    // reaches its output prompt only if sun data are in memory.
    m2.run(GetParam().entry, KeyScript("10").type("1").enter().type(" 4"));
    EXPECT_ROW(m2, 23, 3, std::string(GetParam().printPrompt)) << "the loaded sun data can be listed";
    // The loaded name shows between » « on row 1 exactly when the traits say the program puts it
    // in the title.
    EXPECT_EQ(m2.row(1).find("» summer1 «") != std::string::npos, GetParam().traits.nameInTitle) << m2.row(1);
}

TEST_P(DesignFilesOf, ASaveRemovesOnlyTheSuitesLeftoverTemporaryFiles) {
    // Files named like temporaries of writers that are gone (no process
    // id goes beyond 2^22): the suite's own leftover goes, the user's stay.
    const std::vector<std::string> users = {"notes.gnm.tmp99999999", "report.pdf.tmp99999998", "x.tmp99999997"};
    // The program's own sun-data name with a temporary suffix, as a save cut short would leave it.
    const std::string leftover = sunFile("old") + ".tmp99999999";
    DesignMachine m;
    for (const std::string& name : users) m.folder.write(name, "mine");
    m.folder.write(leftover, "cut short");
    // The save goes through despite the leftover files, and its message appears on the prompt row.
    m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type("NEW1").enter());
    EXPECT_ROW(m, 23, 3, "Saved in " + sunFile("NEW1") + " - Press a Key");
    // Temporaries named after other files keep their bytes.
    for (const std::string& name : users) EXPECT_EQ(m.folder.read(name), "mine") << name;
    // Only the leftover built on the program's own sun-data name is removed.
    EXPECT_FALSE(m.folder.exists(leftover));
}

TEST_P(DesignFilesOf, AFailedSaveKeepsTheProgramAndItsValues) {
    // A folder of the file's name stands where the file should go: the
    // rename fails, the program says so and goes on with the sun data.
    DesignMachine m;
    // A directory stands under the very name the file would take, so the final rename cannot
    // replace it.
    std::filesystem::create_directory(m.folder.path() / sunFile("x"));
    // The pause lets the failure message show; 4 then asks for the sun-data listing.
    RunResult r = m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type("x").enter().pause().type(" 4"));
    // The run ends with no error, so a failed save is not fatal.
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_ROW(m, 23, 3, std::string(GetParam().printPrompt)) << "the sun data are still there";
    // Whatever temporary was written before the failed rename has been removed.
    EXPECT_TRUE(m.platform.folder().list("*.tmp*").empty()) << "no temporary file left behind";
}

TEST_P(DesignFilesOf, ALongPlaceNameFromTheSettingsSavesAndLoads) {
    // SETUP.GNM edited by hand with names of 5000 characters: what is saved
    // loads back (the names are taken at DIALPREF's length).
    const std::string setup =
        std::string(5000, 'P') + "\r\n 45 \r\n 0 \r\n" + std::string(5000, 'U') + "\r\n 0 \r\n 2 \r\n 1 \r\nSI\r\n";
    DesignMachine saved(setup.c_str());
    saved.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type("long").enter());
    // Saving takes the long names without complaint.
    EXPECT_ROW(saved, 23, 3, "Saved in " + sunFile("long") + " - Press a Key");
    DesignMachine loaded(setup.c_str());
    loaded.folder.write(sunFile("long"), saved.folder.read(sunFile("long")));
    // A fresh program with the same settings loads the file, so the names as stored and as checked
    // on load agree.
    loaded.run(GetParam().entry, KeyScript("10").type("1").enter());
    EXPECT_ROW(loaded, 23, 3, "Loaded " + sunFile("long") + " - Press a Key");
}

TEST_P(DesignFilesOf, NamesAreLettersAndDigitsOnly) {
    // A path separator, a blank, a dot and a dash: each is refused with the prompt-row message.
    for (const char* name : {"../x", "a b", "x.y", "a-1"}) {
        SCOPED_TRACE(name);
        DesignMachine m;
        m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type(name).enter());
        EXPECT_ROW(m, 23, 3, "Only letters and digits - Pres");
        // Nothing is written for a refused name.
        EXPECT_EQ(m.platform.folder().list("*.gnm").size(), 1u) << "only SETUP.GNM";
    }
}

TEST_P(DesignFilesOf, DamagedOrForeignFileIsRefusedAndChangesNothing) {
    const std::string good = savedSunData("a");
    std::string flipped = good;
    // One bit flipped in the middle of the file.
    flipped[flipped.size() / 2] ^= 0x40;
    // The last ten bytes cut off.
    const std::string truncated = good.substr(0, good.size() - 10);
    // The same file of the other kind of hours.
    const bool clock = GetParam().traits.sunDataKind == "CLOCK";
    std::string foreign = good;
    // Bytes 20 to 27 hold the sun-data kind as eight characters padded with blanks. Putting the
    // other kind there gives a sound file of other hours, marked * rather than !.
    foreign.replace(20, 8, clock ? "ITALIAN " : "CLOCK   ");
    // One bit of the kind word flipped: a kind no program of the suite
    // computes ("CLOCK  !") is damage, not other hours.
    std::string unknownKind = good;
    unknownKind[27] ^= 0x01;
    const std::string otherHours =
        sunFile("b") + " holds other hours (" + (clock ? "ITALIAN" : "CLOCK") + ") - not loaded - Press a Key";
    const std::string damaged = sunFile("b") + " is damaged or of another version - Press a Key";
    const struct {
        std::string bytes;
        const char* mark;
        std::string message;
    } cases[] = {
        {flipped, "!", damaged},     {truncated, "!", damaged}, {foreign, "*", otherHours},
        {unknownKind, "!", damaged}, {"junk", "!", damaged},
    };
    // Each case is checked three ways on fresh machines: its mark in the list, the message LOAD
    // gives, and the screen after 4, which matches the start-up menu only if nothing was loaded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        DesignMachine list;
        list.folder.write(sunFile("b"), c.bytes);
        list.run(GetParam().entry, KeyScript("10"));
        EXPECT_ROW(list, 6, 4, " 1 ) " + sunFile("b") + c.mark);
        DesignMachine m;
        m.folder.write(sunFile("b"), c.bytes);
        m.run(GetParam().entry, KeyScript("10").type("1").enter());
        EXPECT_ROW(m, 23, 3, c.message);
        DesignMachine again;
        again.folder.write(sunFile("b"), c.bytes);
        again.run(GetParam().entry, KeyScript("10").type("1").enter().type(" 4"));
        EXPECT_EQ(screenDiff(again.screen(), GetParam().menuScreen), "") << "4 is still refused: nothing was loaded";
    }
}

TEST_P(DesignFilesOf, DeleteAsksOnceMore) {
    // Key 1 deletes the sun-data files, key 5 the program's dials; each
    // keeps every other file.
    const std::string dial = std::string(GetParam().traits.dialFilePrefix) + "1.gnm";
    const std::string pattern = std::string(GetParam().traits.sunFilePrefix) + "*.gnm";
    const std::string dialPattern = std::string(GetParam().traits.dialFilePrefix) + "*.gnm";
    // A run on the keys over a sun-data file, another's and a dial file.
    auto run = [&](const char* keys) {
        // Held by pointer so the lambda can hand each machine back for the checks.
        auto m = std::make_unique<DesignMachine>();
        m->folder.write(sunFile("one"), "x");
        // An upper-case name beside the program's own file. The count of 2 and its removal below
        // show that DELETE takes it as one of the program's sun-data files.
        m->folder.write("AZIMTWO.GNM", "x");
        m->folder.write(dial, "x");
        m->run(GetParam().entry, KeyScript(keys));
        return m;
    };
    // 11 opens DELETE of sun data, and the confirmation names the count and the pattern.
    EXPECT_ROW(*run("11"), 23, 3, "DELETE 2 file(s) " + pattern + " ?   0 = No  ");
    // 0 answers no and the file stays.
    EXPECT_TRUE(run("110")->folder.exists(sunFile("one")));
    // 1 confirms: both sun-data files go, while the dial file and SETUP.GNM stay.
    const auto m = run("111");
    EXPECT_FALSE(m->folder.exists(sunFile("one")));
    EXPECT_FALSE(m->folder.exists("AZIMTWO.GNM"));
    EXPECT_TRUE(m->folder.exists(dial));
    EXPECT_TRUE(m->folder.exists("SETUP.GNM"));

    // 5 then 1 does the same for the dial files, one here, and leaves the sun-data file.
    EXPECT_ROW(*run("51"), 23, 3, "DELETE 1 file(s) " + dialPattern + " ?   0 = No  ");
    const auto dials = run("511");
    EXPECT_FALSE(dials->folder.exists(dial));
    EXPECT_TRUE(dials->folder.exists(sunFile("one")));
}

TEST_P(DesignFilesOf, LoadReachesEveryFileOverPages) {
    // 82 sun-data files and 50 dial files: two pages of 45 each, the
    // numbers going on from one page to the next.
    const std::string sunData = savedSunData("a");
    // The seed dial file is named by the lower-cased test name, as flatdial-dial in the list tests
    // below.
    std::string seed = GetParam().name;
    std::ranges::transform(seed, seed.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string dialBytes = seedFile(seed + "-dial");
    const std::vector<std::string> sunFiles = numberedFiles(GetParam().traits.sunFilePrefix, 82);
    const std::vector<std::string> dialFiles = numberedFiles(GetParam().traits.dialFilePrefix, 50);
    auto loaded = [](const std::string& file) { return "Loaded " + file + " - Press a Key"; };
    const KeyScript pgDn = KeyScript().ext(scan::PgDn), pgUp = KeyScript().ext(scan::PgUp);
    // On the second page the third column starts with 76 on row 6, so 82 falls on row 12 and row
    // 13 is blank. A typed number reaches any page, and PgUp or PgDn at the ends keeps what was
    // typed: 8 then 1 gives 81, 6 then 0 gives 60.
    const struct {
        const char* what;
        KeyScript keys;
        std::vector<RowText> expected;
    } cases[] = {
        {"sun data: the first page",
         KeyScript("10"),
         {{4, 32, "Page 1 of 2" + std::string(23, ' ') + "PgDn = Next  "}, {20, 46, "45 ) " + sunFiles[44]}}},
        {"sun data: PgDn, the second page from 46",
         KeyScript("10") + pgDn,
         {{4, 32, "Page 2 of 2     PgUp = Previous" + std::string(15, ' ')},
          {6, 4, "46 ) " + sunFiles[45]},
          {6, 46, "76 ) " + sunFiles[75] + " "},
          {12, 46, "82 ) " + sunFiles[81] + " "},
          {13, 46, std::string(20, ' ')}}},
        {"sun data: PgDn and PgUp, the first page again",
         KeyScript("10") + pgDn + pgUp,
         {{4, 32, "Page 1 of 2"}, {6, 4, " 1 ) " + sunFiles[0]}}},
        {"sun data: 82 typed on the second page",
         KeyScript("10") + pgDn + KeyScript("82").enter(),
         {{23, 3, loaded(sunFiles[81])}}},
        {"sun data: 82 typed on the first page", KeyScript("1082").enter(), {{23, 3, loaded(sunFiles[81])}}},
        {"sun data: PgUp on the first page changes nothing, the typing kept",
         KeyScript("108") + pgUp + KeyScript("1").enter(),
         {{23, 3, loaded(sunFiles[80])}}},
        {"sun data: PgDn on the last page changes nothing, the typing kept",
         KeyScript("10") + pgDn + KeyScript("6") + pgDn + KeyScript("0").enter(),
         {{23, 3, loaded(sunFiles[59])}}},
        {"sun data: a number beyond the last refused, the field asked again",
         KeyScript("1083").enter().type("1").enter(),
         {{23, 3, loaded(sunFiles[0])}}},
        {"dials: the second page from 46",
         KeyScript("50") + pgDn,
         {{4, 32, "Page 2 of 2"}, {6, 4, "46 ) " + dialFiles[45]}, {10, 4, "50 ) " + dialFiles[49]}}},
        {"dials: 50 typed on the first page", KeyScript("5050").enter(), {{23, 3, loaded(dialFiles[49])}}},
        {"dials: 46 typed on the second page",
         KeyScript("50") + pgDn + KeyScript("46").enter(),
         {{23, 3, loaded(dialFiles[45])}}},
    };
    // LOAD only reads: every case runs in one folder.
    const DesignMachine files;
    for (const std::string& f : sunFiles) files.folder.write(f, sunData);
    for (const std::string& f : dialFiles) files.folder.write(f, dialBytes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own machine and screen over the shared folder.
        DesignMachine m(files.folder);
        m.run(GetParam().entry, c.keys);
        expectRows(m, c.expected);
    }
}

// The machine's folder read-only while this lives.  Where permissions do not
// bind (as root) its file calls refuse every removal instead, as the folder
// would.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const DesignMachine& m, RecordedFileCalls& calls) : path_(m.folder.path()) {
        // Write bits are removed from owner, group and others together.
        std::filesystem::permissions(path_,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        // The check asks the platform, not the permission bits, so it sees what the program will
        // see.
        if (m.platform.folder().writable()) calls.faults.push_back({RecordedFileCalls::Call::Unlink, "", EACCES});
    }
    ~ReadOnlyFolder() {
        // Only the owner's write bit comes back, enough for the owner to write and remove files in
        // the folder again.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path path_;
};

TEST_P(DesignFilesOf, DeleteThatCannotRemoveEveryFileSaysSo) {
    const std::string saved = savedSunData("a");
    const struct {
        const char* what;
        bool readOnly;        // the folder read-only: no file can be removed
        std::string refused;  // else the one file that cannot be removed
        bool nothingRemoved;  // and so the design in memory stays
    } cases[] = {
        {"a read-only folder", true, "", true},
        {"one file refused", false, sunFile("b"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // NEW Values computed, then DELETE of both sun-data files confirmed.
        auto run = [&](DesignMachine& m, RecordedFileCalls& calls, const KeyScript& after) {
            // Set before the machine runs: an unlink of that one file fails with EACCES.
            if (!c.refused.empty()) calls.faults = {{RecordedFileCalls::Call::Unlink, c.refused, EACCES}};
            m.folder.write(sunFile("a"), saved);
            m.folder.write(sunFile("b"), saved);
            std::optional<ReadOnlyFolder> readOnly;
            // The folder stays read-only for the whole run and gets its write bit back when the
            // lambda returns.
            if (c.readOnly) readOnly.emplace(m, calls);
            // Values computed, then a blank, DELETE of sun data (1) and its confirmation (1),
            // followed by the caller's keys.
            m.run(GetParam().entry, GetParam().valuesKeys().type(" 111") + after);
        };
        RecordedFileCalls calls;
        DesignMachine m(kSetup45, calls);
        run(m, calls, {});
        // In both cases DELETE reports an access error.
        EXPECT_ROW(m, 23, 3, "Path/File access error - Press a Key ");
        // In the read-only folder a survives; with only b refused, a is gone.
        EXPECT_EQ(m.folder.exists(sunFile("a")), c.nothingRemoved);
        EXPECT_TRUE(m.folder.exists(sunFile("b")));

        RecordedFileCalls thenCalls;
        DesignMachine then(kSetup45, thenCalls);
        run(then, thenCalls, KeyScript(" 4"));
        // A delete that removed anything drops the sun data in memory, so 4 is refused and the
        // menu stands unchanged. One that removed nothing keeps them, and 4 reaches the output
        // prompt.
        if (c.nothingRemoved)
            EXPECT_ROW(then, 23, 3, std::string(GetParam().printPrompt)) << "the sun data are still there";
        else
            EXPECT_EQ(screenDiff(then.screen(), GetParam().menuScreen), "") << "4 is refused: the sun data are gone";
    }
}

TEST_P(DesignFilesOf, LoadShowsLongNamesWhole) {
    const std::string saved = savedSunData("a");
    DesignMachine m;
    // Names of 13 and 12 characters beside one of a single letter. The list sorts them by name and
    // shows each whole, followed by the blank mark of a loadable file.
    for (const char* name : {"pedhorizontal", "pedvertical1", "b"}) m.folder.write(sunFile(name), saved);
    m.run(GetParam().entry, KeyScript("10"));
    EXPECT_ROW(m, 6, 4, " 1 ) " + sunFile("b") + " ");
    EXPECT_ROW(m, 7, 4, " 2 ) " + sunFile("pedhorizontal") + " ");
    EXPECT_ROW(m, 8, 4, " 3 ) " + sunFile("pedvertical1") + " ");
}

// Runs the fixture over each design program whose menu offers LOAD of sun data, each instance
// named after its program.
INSTANTIATE_TEST_SUITE_P(Programs, DesignFilesOf, ::testing::ValuesIn(designProgramsOffering(MenuAction::LoadSunData)),
                         programName);

// ---------------------------------------------------------------------------
// LOAD's list of files, as whole screens: where every file fits one screen,
// the screen is the list alone, numbered down the columns.

constexpr std::string_view kMarkedList =
    R"(  PLANE SUNDIALS -                                                SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║  LOAD  SUN'S  DATA                                                          ║
║                                                                             ║
║   1 ) azimbroken.gnm!                                                       ║
║   2 ) azimital.gnm*                                                         ║
║   3 ) azimsummer.gnm                                                        ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║  Not loaded here:  * other hours   ! damaged or other version               ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Number of the file   (ENT = Menu)                                           ║


)";
// A full page of 45 sun-data files in three columns of fifteen, numbered down. There is no page
// line, since one page holds them, and no legend, since none is marked.
constexpr std::string_view kFullPage =
    R"(  PLANE SUNDIALS -                                                SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║  LOAD  SUN'S  DATA                                                          ║
║                                                                             ║
║   1 ) azimfile01.gnm  16 ) azimfile16.gnm  31 ) azimfile31.gnm              ║
║   2 ) azimfile02.gnm  17 ) azimfile17.gnm  32 ) azimfile32.gnm              ║
║   3 ) azimfile03.gnm  18 ) azimfile18.gnm  33 ) azimfile33.gnm              ║
║   4 ) azimfile04.gnm  19 ) azimfile19.gnm  34 ) azimfile34.gnm              ║
║   5 ) azimfile05.gnm  20 ) azimfile20.gnm  35 ) azimfile35.gnm              ║
║   6 ) azimfile06.gnm  21 ) azimfile21.gnm  36 ) azimfile36.gnm              ║
║   7 ) azimfile07.gnm  22 ) azimfile22.gnm  37 ) azimfile37.gnm              ║
║   8 ) azimfile08.gnm  23 ) azimfile23.gnm  38 ) azimfile38.gnm              ║
║   9 ) azimfile09.gnm  24 ) azimfile24.gnm  39 ) azimfile39.gnm              ║
║  10 ) azimfile10.gnm  25 ) azimfile25.gnm  40 ) azimfile40.gnm              ║
║  11 ) azimfile11.gnm  26 ) azimfile26.gnm  41 ) azimfile41.gnm              ║
║  12 ) azimfile12.gnm  27 ) azimfile27.gnm  42 ) azimfile42.gnm              ║
║  13 ) azimfile13.gnm  28 ) azimfile28.gnm  43 ) azimfile43.gnm              ║
║  14 ) azimfile14.gnm  29 ) azimfile29.gnm  44 ) azimfile44.gnm              ║
║  15 ) azimfile15.gnm  30 ) azimfile30.gnm  45 ) azimfile45.gnm              ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Number of the file   (ENT = Menu)                                           ║


)";
// The dial list: gnmipgarden1.gnm holds only x yet shows no mark, and no legend appears.
constexpr std::string_view kDialList =
    R"(  PLANE SUNDIALS -                                                SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║  LOAD  SUNDIAL                                                              ║
║                                                                             ║
║   1 ) gnmipgarden1.gnm                                                      ║
║   2 ) gnmipwall.gnm                                                         ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Number of the file   (ENT = Menu)                                           ║


)";

TEST(LoadList, WhereEveryFileFitsOneScreen) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // name, bytes
        const char* keys;
        std::string_view screen;
    };
    std::vector<std::pair<std::string, std::string>> fullPage;
    // 45 sound sun-data files, exactly what one page holds.
    for (const std::string& name : numberedFiles("azim", 45)) fullPage.emplace_back(name, seedFile("flatdial-sun"));
    const Case cases[] = {
        {"sun data, the legend naming their marks",
         {{"azimsummer.gnm", seedFile("flatdial-sun")},
          {"azimital.gnm", seedFile("oldhours-sun")},
          {"azimbroken.gnm", "junk"}},
         "10",
         kMarkedList},
        {"45 files: a full page", fullPage, "10", kFullPage},
        {"dial files", {{"gnmipwall.gnm", seedFile("flatdial-dial")}, {"gnmipgarden1.gnm", "x"}}, "50", kDialList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        for (const auto& [name, bytes] : c.files) m.folder.write(name, bytes);
        m.run(flatdial_main, KeyScript(c.keys));
        EXPECT_EQ(screenDiff(m.screen(), c.screen), "");
    }
}

// The second page of 82 holds 46 to 82 in three columns, with 50 and 60 marked damaged. The legend
// names only the mark seen on this page.
constexpr std::string_view kSunPageTwo =
    R"(  PLANE SUNDIALS -                                                SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║  LOAD  SUN'S  DATA           Page 2 of 2     PgUp = Previous                ║
║                                                                             ║
║  46 ) azimfile46.gnm  61 ) azimfile61.gnm  76 ) azimfile76.gnm              ║
║  47 ) azimfile47.gnm  62 ) azimfile62.gnm  77 ) azimfile77.gnm              ║
║  48 ) azimfile48.gnm  63 ) azimfile63.gnm  78 ) azimfile78.gnm              ║
║  49 ) azimfile49.gnm  64 ) azimfile64.gnm  79 ) azimfile79.gnm              ║
║  50 ) azimfile50.gnm! 65 ) azimfile65.gnm  80 ) azimfile80.gnm              ║
║  51 ) azimfile51.gnm  66 ) azimfile66.gnm  81 ) azimfile81.gnm              ║
║  52 ) azimfile52.gnm  67 ) azimfile67.gnm  82 ) azimfile82.gnm              ║
║  53 ) azimfile53.gnm  68 ) azimfile68.gnm                                   ║
║  54 ) azimfile54.gnm  69 ) azimfile69.gnm                                   ║
║  55 ) azimfile55.gnm  70 ) azimfile70.gnm                                   ║
║  56 ) azimfile56.gnm  71 ) azimfile71.gnm                                   ║
║  57 ) azimfile57.gnm  72 ) azimfile72.gnm                                   ║
║  58 ) azimfile58.gnm  73 ) azimfile73.gnm                                   ║
║  59 ) azimfile59.gnm  74 ) azimfile74.gnm                                   ║
║  60 ) azimfile60.gnm! 75 ) azimfile75.gnm                                   ║
║  Not loaded here:  ! damaged or other version                               ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Number of the file   (ENT = Menu)                                           ║


)";
// The second of three pages of 120 dials. With three-digit numbers the columns are wider, and each
// name shows its leading 0.
constexpr std::string_view kDialPageTwoOfThree =
    R"(  PLANE SUNDIALS -                                                SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║  LOAD  SUNDIAL               Page 2 of 3     PgUp = Previous   PgDn = Next  ║
║                                                                             ║
║   46 ) gnmipfile046.gnm   61 ) gnmipfile061.gnm   76 ) gnmipfile076.gnm     ║
║   47 ) gnmipfile047.gnm   62 ) gnmipfile062.gnm   77 ) gnmipfile077.gnm     ║
║   48 ) gnmipfile048.gnm   63 ) gnmipfile063.gnm   78 ) gnmipfile078.gnm     ║
║   49 ) gnmipfile049.gnm   64 ) gnmipfile064.gnm   79 ) gnmipfile079.gnm     ║
║   50 ) gnmipfile050.gnm   65 ) gnmipfile065.gnm   80 ) gnmipfile080.gnm     ║
║   51 ) gnmipfile051.gnm   66 ) gnmipfile066.gnm   81 ) gnmipfile081.gnm     ║
║   52 ) gnmipfile052.gnm   67 ) gnmipfile067.gnm   82 ) gnmipfile082.gnm     ║
║   53 ) gnmipfile053.gnm   68 ) gnmipfile068.gnm   83 ) gnmipfile083.gnm     ║
║   54 ) gnmipfile054.gnm   69 ) gnmipfile069.gnm   84 ) gnmipfile084.gnm     ║
║   55 ) gnmipfile055.gnm   70 ) gnmipfile070.gnm   85 ) gnmipfile085.gnm     ║
║   56 ) gnmipfile056.gnm   71 ) gnmipfile071.gnm   86 ) gnmipfile086.gnm     ║
║   57 ) gnmipfile057.gnm   72 ) gnmipfile072.gnm   87 ) gnmipfile087.gnm     ║
║   58 ) gnmipfile058.gnm   73 ) gnmipfile073.gnm   88 ) gnmipfile088.gnm     ║
║   59 ) gnmipfile059.gnm   74 ) gnmipfile074.gnm   89 ) gnmipfile089.gnm     ║
║   60 ) gnmipfile060.gnm   75 ) gnmipfile075.gnm   90 ) gnmipfile090.gnm     ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Number of the file   (ENT = Menu)                                           ║


)";

// Where the files run over pages: which page of how many and the keys that
// lead to another, above the list; the legend names the marks of the page
// shown; past 99 files every number has three digits.
TEST(LoadList, ALaterPage) {
    std::vector<std::pair<std::string, std::string>> sunData, dials;
    for (const std::string& name : numberedFiles("azim", 82)) sunData.emplace_back(name, seedFile("flatdial-sun"));
    // Index 2 is file 3, on the first page, holding other hours.
    sunData[2].second = seedFile("oldhours-sun");  // other hours, on the first page
    // Files 50 and 60, on the second page, hold junk.
    sunData[49].second = sunData[59].second = "junk";
    // 120 dial files need three pages of 45, the last holding 91 to 120.
    for (const std::string& name : numberedFiles("gnmip", 120)) dials.emplace_back(name, seedFile("flatdial-dial"));
    const struct {
        const char* what;
        const std::vector<std::pair<std::string, std::string>>& files;
        KeyScript keys;
        std::string_view screen;
    } cases[] = {
        {"sun data, the second page of two", sunData, KeyScript("10").ext(scan::PgDn), kSunPageTwo},
        {"dials, the second page of three", dials, KeyScript("50").ext(scan::PgDn), kDialPageTwoOfThree},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        for (const auto& [name, bytes] : c.files) m.folder.write(name, bytes);
        m.run(flatdial_main, c.keys);
        EXPECT_EQ(screenDiff(m.screen(), c.screen), "");
    }
    DesignMachine first;
    for (const auto& [name, bytes] : sunData) first.folder.write(name, bytes);
    first.run(flatdial_main, KeyScript("10"));
    // The first page shows only file 3's *, not the ! of the second page.
    EXPECT_ROW(first, 21, 4, "Not loaded here:  * other hours" + std::string(20, ' ')) << "the first page's marks";
    DesignMachine last;
    for (const auto& [name, bytes] : dials) last.folder.write(name, bytes);
    last.run(flatdial_main, KeyScript("50").ext(scan::PgDn).ext(scan::PgDn));
    EXPECT_ROW(last, 4, 32, "Page 3 of 3     PgUp = Previous" + std::string(15, ' '));
    // Page 3 starts with 91 on row 6, so 100 sits on row 15 of the first column and 120 at the
    // foot of the second, whose rows run 6 to 20.
    EXPECT_ROW(last, 15, 4, "100 ) gnmipfile100.gnm ");
    EXPECT_ROW(last, 20, 28, "120 ) gnmipfile120.gnm ");
}

// A page holds 45 files of these names: 45 are one page, as they always
// were (PgDn does nothing there, the field as every other), 46 are two.
TEST(LoadList, PagesBeginPastAFullScreen) {
    const struct {
        const char* what;
        int files;
        KeyScript keys;
        std::vector<RowText> expected;
    } cases[] = {
        {"45: PgDn does nothing", 45, KeyScript("10").ext(scan::PgDn), {}},
        {"45: PgDn ignored in the number",
         45,
         KeyScript("104").ext(scan::PgDn).type("5").enter(),
         {{23, 3, "Loaded azimfile45.gnm - Press a Key"}}},
        {"46: the first of two pages",
         46,
         KeyScript("10"),
         {{4, 32, "Page 1 of 2"}, {20, 46, "45 ) azimfile45.gnm"}, {21, 4, std::string(20, ' ')}}},
        {"46: the second page holds the 46th alone",
         46,
         KeyScript("10").ext(scan::PgDn),
         {{4, 32, "Page 2 of 2"}, {6, 4, "46 ) azimfile46.gnm"}, {7, 4, std::string(20, ' ')}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        for (const std::string& name : numberedFiles("azim", c.files)) m.folder.write(name, seedFile("flatdial-sun"));
        m.run(flatdial_main, c.keys);
        // Where no rows are given, PgDn has left the single page exactly as the full-page golden
        // shows it.
        if (c.expected.empty()) {
            EXPECT_EQ(screenDiff(m.screen(), kFullPage), "") << "the one page as it always was";
        }
        expectRows(m, c.expected);
    }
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
    // A plane-dial program over the small traits, whose limit of 50 days tests the same files
    // against a smaller capacity.
    explicit SmallDial(Platform& p) : PlaneDialProgram(p, kSmallTraits) {}
};
int smallMain(Platform& p) {
    SmallDial d(p);
    return d.run();
}

// NEW Values with the defaults but this interval of days.
KeyScript valuesEvery(int days) {
    // 2 opens NEW Values. Eight ENTERs keep the defaults before the day interval, which is typed,
    // and three more finish. The pause lets the calculation end before later keys.
    KeyScript k("2");
    for (int i = 0; i < 8; ++i) k.enter();
    k.type(std::to_string(days)).enter();
    for (int i = 0; i < 3; ++i) k.enter();
    return k.pause();
}

TEST(SharedSunData, OneProgramLoadsWhatAnotherSaved) {
    DesignMachine flat;
    // FLATDIAL saves every 30 days under month, and the small program every 20 days under twenty,
    // both with the shared azim prefix.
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
    // Each program loads the other's file and the stored seed, and the loaded data reach the
    // listing's output prompt.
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
    // Every 5 days over the year gives 73 days, more than the small program's 50.
    flat.run(flatdial_main, valuesEvery(5).type(" 3").type("every5").enter().type(" "));
    std::string italian = flat.folder.read("azimevery5.gnm");
    // The same file with the other hours' kind word in bytes 20 to 27.
    italian.replace(20, 8, "ITALIAN ");

    DesignMachine m;
    m.folder.write("azimevery5.gnm", flat.folder.read("azimevery5.gnm"));
    m.folder.write("azimital.gnm", italian);
    m.run(smallMain, KeyScript("10"));
    // + marks too many days for this program and * marks other hours; the legend names both.
    EXPECT_ROW(m, 6, 4, " 1 ) azimevery5.gnm+");
    EXPECT_ROW(m, 7, 4, " 2 ) azimital.gnm*");
    EXPECT_ROW(m, 21, 4, "Not loaded here:  * other hours   + more days than 50");

    DesignMachine big;
    big.folder.write("azimevery5.gnm", flat.folder.read("azimevery5.gnm"));
    big.run(smallMain, KeyScript("10").type("1").enter().pause().type(" 4"));
    // After the refusal, 4 finds no sun data, so the menu prompt still stands.
    EXPECT_ROW(big, 23, 3, "Select ") << "nothing was loaded";
    DesignMachine refused;
    refused.folder.write("azimevery5.gnm", flat.folder.read("azimevery5.gnm"));
    refused.run(smallMain, KeyScript("10").type("1").enter());
    // The refusal names the days the file holds and this program's limit.
    EXPECT_ROW(refused, 23, 3, "azimevery5.gnm holds 73 days, here at most 50 - not loaded - Press a Key");
}

}  // namespace
}  // namespace sundial
