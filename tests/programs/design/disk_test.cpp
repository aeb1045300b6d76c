#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>

#include "design_file.h"
#include "design_programs.h"
#include "flatdial.h"
#include "machine.h"
#include "plane_dial_program.h"

namespace sundial {
namespace {
using namespace testing;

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
    using DesignProgram::loadSunPayload;
    using DesignProgram::sunPayload;
    using FlatDial::FlatDial;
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

// ---------------------------------------------------------------------------
// The disk functions every dial program shares: save, load, delete, the
// names, damaged files and the name in the title bar.

class DesignFilesOf : public ::testing::TestWithParam<DesignProgramCase> {
protected:
    // The program's sun-data file of that name.
    std::string sunFile(const std::string& name) const {
        return std::string(GetParam().traits.sunFilePrefix) + name + ".gnm";
    }
    // Sun data computed with the defaults and saved under `name`.
    std::string savedSunData(const std::string& name) const {
        DesignMachine m;
        m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type(name).enter().type(" "));
        EXPECT_TRUE(m.folder.exists(sunFile(name)));
        return m.folder.read(sunFile(name));
    }
};

TEST_P(DesignFilesOf, SaveLoadAndTheNameInTheTitleBar) {
    DesignMachine m;
    m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type("summer1").enter().type(" "));
    ASSERT_TRUE(m.folder.exists(sunFile("summer1")));
    EXPECT_TRUE(m.platform.folder().list("*.tmp*").empty());

    // A fresh run loads it: the sun data are there, the name in the title
    // bar where the program shows it.
    DesignMachine m2;
    m2.folder.write(sunFile("summer1"), m.folder.read(sunFile("summer1")));
    m2.run(GetParam().entry, KeyScript("10").type("1").enter().type(" 4"));
    EXPECT_ROW(m2, 23, 3, std::string(GetParam().printPrompt)) << "the loaded sun data can be listed";
    EXPECT_EQ(m2.row(1).find("» summer1 «") != std::string::npos, GetParam().traits.nameInTitle) << m2.row(1);
}

TEST_P(DesignFilesOf, AFailedSaveKeepsTheProgramAndItsValues) {
    // A folder of the file's name stands where the file should go: the
    // rename fails, the program says so and goes on with the sun data.
    DesignMachine m;
    std::filesystem::create_directory(m.folder.path() / sunFile("x"));
    RunResult r = m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type("x").enter().pause().type(" 4"));
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_ROW(m, 23, 3, std::string(GetParam().printPrompt)) << "the sun data are still there";
    EXPECT_TRUE(m.platform.folder().list("*.tmp*").empty()) << "no temporary file left behind";
}

TEST_P(DesignFilesOf, NamesAreLettersAndDigitsOnly) {
    for (const char* name : {"../x", "a b", "x.y", "a-1"}) {
        SCOPED_TRACE(name);
        DesignMachine m;
        m.run(GetParam().entry, GetParam().valuesKeys().type(" 3").type(name).enter());
        EXPECT_ROW(m, 23, 3, "Only letters and digits - Pres");
        EXPECT_EQ(m.platform.folder().list("*.gnm").size(), 1u) << "only SETUP.GNM";
    }
}

TEST_P(DesignFilesOf, DamagedOrForeignFileIsRefusedAndChangesNothing) {
    const std::string good = savedSunData("a");
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x40;
    const std::string truncated = good.substr(0, good.size() - 10);
    // The same file of the other kind of hours.
    const bool clock = GetParam().traits.sunDataKind == "CLOCK";
    std::string foreign = good;
    foreign.replace(20, 8, clock ? "ITALIAN " : "CLOCK   ");
    const std::string otherHours =
        sunFile("b") + " holds other hours (" + (clock ? "ITALIAN" : "CLOCK") + ") - not loaded - Press a Key";
    const std::string damaged = sunFile("b") + " is damaged or of another version - Press a Key";
    const struct {
        std::string bytes;
        const char* mark;
        std::string message;
    } cases[] = {
        {flipped, "!", damaged},
        {truncated, "!", damaged},
        {foreign, "*", otherHours},
        {"junk", "!", damaged},
    };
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
        auto m = std::make_unique<DesignMachine>();
        m->folder.write(sunFile("one"), "x");
        m->folder.write("AZIMTWO.GNM", "x");
        m->folder.write(dial, "x");
        m->run(GetParam().entry, KeyScript(keys));
        return m;
    };
    EXPECT_ROW(*run("11"), 23, 3, "DELETE 2 file(s) " + pattern + " ?   0 = No  ");
    EXPECT_TRUE(run("110")->folder.exists(sunFile("one")));
    const auto m = run("111");
    EXPECT_FALSE(m->folder.exists(sunFile("one")));
    EXPECT_FALSE(m->folder.exists("AZIMTWO.GNM"));
    EXPECT_TRUE(m->folder.exists(dial));
    EXPECT_TRUE(m->folder.exists("SETUP.GNM"));

    EXPECT_ROW(*run("51"), 23, 3, "DELETE 1 file(s) " + dialPattern + " ?   0 = No  ");
    const auto dials = run("511");
    EXPECT_FALSE(dials->folder.exists(dial));
    EXPECT_TRUE(dials->folder.exists(sunFile("one")));
}

// The machine's folder read-only while this lives.  Where permissions do not
// bind (as root) its file calls refuse every removal instead, as the folder
// would.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const DesignMachine& m, RecordedFileCalls& calls) : path_(m.folder.path()) {
        std::filesystem::permissions(path_,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        if (m.platform.folder().writable()) calls.faults.push_back({RecordedFileCalls::Call::Unlink, "", EACCES});
    }
    ~ReadOnlyFolder() {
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
            if (!c.refused.empty()) calls.faults = {{RecordedFileCalls::Call::Unlink, c.refused, EACCES}};
            m.folder.write(sunFile("a"), saved);
            m.folder.write(sunFile("b"), saved);
            std::optional<ReadOnlyFolder> readOnly;
            if (c.readOnly) readOnly.emplace(m, calls);
            m.run(GetParam().entry, GetParam().valuesKeys().type(" 111") + after);
        };
        RecordedFileCalls calls;
        DesignMachine m(kSetup45, calls);
        run(m, calls, {});
        EXPECT_ROW(m, 23, 3, "Path/File access error - Press a Key ");
        EXPECT_EQ(m.folder.exists(sunFile("a")), c.nothingRemoved);
        EXPECT_TRUE(m.folder.exists(sunFile("b")));

        RecordedFileCalls thenCalls;
        DesignMachine then(kSetup45, thenCalls);
        run(then, thenCalls, KeyScript(" 4"));
        if (c.nothingRemoved)
            EXPECT_ROW(then, 23, 3, std::string(GetParam().printPrompt)) << "the sun data are still there";
        else
            EXPECT_EQ(screenDiff(then.screen(), GetParam().menuScreen), "") << "4 is refused: the sun data are gone";
    }
}

TEST_P(DesignFilesOf, LoadShowsLongNamesWhole) {
    const std::string saved = savedSunData("a");
    DesignMachine m;
    for (const char* name : {"pedhorizontal", "pedvertical1", "b"}) m.folder.write(sunFile(name), saved);
    m.run(GetParam().entry, KeyScript("10"));
    EXPECT_ROW(m, 6, 4, " 1 ) " + sunFile("b") + " ");
    EXPECT_ROW(m, 7, 4, " 2 ) " + sunFile("pedhorizontal") + " ");
    EXPECT_ROW(m, 8, 4, " 3 ) " + sunFile("pedvertical1") + " ");
}

INSTANTIATE_TEST_SUITE_P(Programs, DesignFilesOf, ::testing::ValuesIn(designProgramsOffering(MenuAction::LoadSunData)),
                         programName);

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

}  // namespace
}  // namespace sundial
