#include <gtest/gtest.h>

#include "design_programs.h"
#include "flatdial.h"
#include "machine.h"

namespace sundial {
namespace {
using namespace testing;

TEST(DesignMenu, ShowsTheMenuWithItsTexts) {
    DesignMachine m;
    m.run(flatdial_main);
    EXPECT_ROW(m, 1, 1, "  PLANE SUNDIALS - ");
    EXPECT_ROW(m, 1, 67, "SUNDIAL DESIGN");
    EXPECT_ROW(m, 4, 3, "AZIMUTH-ALTITUDE");
    EXPECT_ROW(m, 4, 22, "  1 - LOAD  from Disk  /  DELETE  File");
    EXPECT_ROW(m, 5, 22, "  2 - < ENTER > - NEW   Values ");
    EXPECT_ROW(m, 9, 3, "    SUNDIAL     ");
    EXPECT_ROW(m, 13, 22, "  9 - DRAW          ");
    EXPECT_ROW(m, 16, 22, " F3 - CHANGE Place - now : Test Place");
    EXPECT_ROW(m, 18, 22, "  0 - END ");
    EXPECT_ROW(m, 23, 3, "Select ");
}

// ---------------------------------------------------------------------------
// The menu every design program draws, gates and dispatches from its table.

class DesignMenuOf : public ::testing::TestWithParam<DesignProgramCase> {};

TEST_P(DesignMenuOf, EntriesInTheirColours) {
    DesignMachine m;
    m.run(GetParam().entry);
    const auto& t = m.platform.text();
    // Key labels FrameKey, texts Text, both on Background.
    for (const MenuEntry& e : GetParam().traits.menu) {
        SCOPED_TRACE(::testing::Message() << "entry " << e.label << e.text);
        const int labelEnd = 22 + static_cast<int>(e.label.size()) - 1;
        const int textCol =
            labelEnd + 1 + static_cast<int>(e.enterMark.size()) + static_cast<int>(e.text.find_first_not_of(' '));
        EXPECT_EQ(t.at(e.row, labelEnd).fg, 14);
        EXPECT_EQ(t.at(e.row, labelEnd).bg, 1);
        EXPECT_EQ(t.at(e.row, textCol).fg, 15);
        EXPECT_EQ(t.at(e.row, textCol).bg, 1);
    }
}

TEST_P(DesignMenuOf, ColumnEightyAndTheLastRowsStayBlack) {
    // The frame covers columns 1..79 and rows 1..23: the rest of the screen
    // is cleared black, on the first screen and on every later one.
    const struct {
        const char* what;
        KeyScript keys;
    } cases[] = {{"start-up", KeyScript()},
                 {"NEW Values", newValuesKey(GetParam())},
                 {"NEW Values left", newValuesKey(GetParam()).esc()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        m.run(GetParam().entry, c.keys);
        const auto& t = m.platform.text();
        for (int row = 2; row <= 25; ++row) EXPECT_EQ(t.at(row, 80).bg, 0) << "row " << row;
        for (int row = 24; row <= 25; ++row)
            for (int col = 1; col <= 80; ++col) ASSERT_EQ(t.at(row, col).bg, 0) << "row " << row << " column " << col;
        EXPECT_EQ(t.at(3, 40).bg, 1) << "inside the frame: Background";
    }
}

TEST_P(DesignMenuOf, EnterOpensNewValues) {
    DesignMachine byKey;
    byKey.run(GetParam().entry, newValuesKey(GetParam()));
    DesignMachine byEnter;
    byEnter.run(GetParam().entry, KeyScript().enter());
    EXPECT_EQ(screenDiff(byEnter.screen(), byKey.screen()), "");
    EXPECT_NE(byEnter.screen(), GetParam().menuScreen);
}

TEST_P(DesignMenuOf, FunctionKeysWithoutAnEntryAreRefused) {
    // F2 where the program has no entry for it, F4 and F10 in every program:
    // the menu stays as it is.
    constexpr uint8_t kF4 = 62, kF10 = 68;  // scan codes
    KeyScript keys = KeyScript().ext(kF4).ext(kF10);
    bool hasF2 = false;
    for (const MenuEntry& e : GetParam().traits.menu) hasF2 = hasF2 || e.key == keycode::F2;
    if (!hasF2) keys.ext(scan::F2);
    DesignMachine m;
    m.run(GetParam().entry, keys);
    EXPECT_EQ(screenDiff(m.screen(), GetParam().menuScreen), "");
}

TEST_P(DesignMenuOf, HelpAndBackToTheMenu) {
    DesignMachine m;
    m.folder.write(std::string(GetParam().help().fileName), "line 1\r\nline 2\r\n");
    m.run(GetParam().entry, KeyScript().ext(scan::F1));
    EXPECT_NE(m.screen(), GetParam().menuScreen) << "a help page is shown";
    DesignMachine back;
    back.folder.write(std::string(GetParam().help().fileName), "line 1\r\nline 2\r\n");
    back.run(GetParam().entry, KeyScript().ext(scan::F1).esc());
    EXPECT_EQ(screenDiff(back.screen(), GetParam().menuScreen), "");
}

// A screen with every "Test Place" shown as `place` (as long).
std::string withPlace(std::string_view screen, const std::string& place) {
    std::string s(screen);
    for (size_t at = s.find("Test Place"); at != std::string::npos; at = s.find("Test Place", at))
        s.replace(at, 10, place + std::string(10 - place.size(), ' '));
    return s;
}

TEST_P(DesignMenuOf, ChangeOfPlaceKeepsTheNewPlaceForTheRun) {
    // F3 with a new name and every other answer kept, then its key wait:
    // the menu and the next calculation show the new name.
    KeyScript f3 = KeyScript().ext(scan::F3).type("Roma").enter();
    const ValuesDialogue& place = *GetParam().traits.place;
    for (int i = entersTo(place, ValuesStep::Done) - 1; i > 0; --i) f3.enter();
    f3.pause().type(" ");
    DesignMachine m;
    m.run(GetParam().entry, f3);
    EXPECT_EQ(screenDiff(m.screen(), withPlace(GetParam().menuScreen, "Roma")), "");
    DesignMachine values;
    values.run(GetParam().entry, f3 + GetParam().valuesKeys());
    EXPECT_EQ(screenDiff(values.screen(), withPlace(GetParam().valuesScreen, "Roma")), "");
}

TEST_P(DesignMenuOf, EndStartsTheLauncher) {
    DesignMachine m;
    RunResult r = m.run(GetParam().entry, KeyScript("0"));
    EXPECT_EQ(r.started, "DIALMENU");
}

TEST_P(DesignMenuOf, MissingSettingsFileStopsTheProgram) {
    HeadlessMachine m;
    m.folder.write("palette.std", readSource("data/palette.std"));
    RunResult r = m.run(GetParam().entry, KeyScript(" "));
    EXPECT_EQ(r.error, "File not found");
    EXPECT_EQ(r.status, 1);
}

TEST_P(DesignMenuOf, SettingsBeyondWhatTheSetupTakesStopTheProgram) {
    // A longitude or a time zone of SETUP.GNM that DIALPREF would not take
    // (a hand-edited file) stops the program at start, as a number too
    // large for its item does: "Overflow" on the screen, then a line on
    // standard error naming the file, the item and its range.  The ends of
    // the ranges are taken.
    const std::string longitude = "the longitude, line 3, lies outside -360..359.59 (degrees.minutes, West +)";
    const std::string timeZone = "the time zone, line 5, lies outside -23..23 (whole hours, West +)";
    const struct {
        const char* longitude;
        const char* timeZone;
        std::string why;  // empty: the program runs
    } cases[] = {
        {" 0", " 99999", timeZone},   {" 0", " 24", timeZone},   {" 0", "-24", timeZone},
        {" 1E+30", " 0", longitude},  {" 360", " 0", longitude}, {" 359.6", " 0", longitude},
        {"-359.99", " 0", longitude}, {" 0", " 23", ""},         {" 0", "-23", ""},
        {" 359.59", " 0", ""},        {"-360", " 0", ""},        {"-12.29", "-1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "longitude " << c.longitude << ", time zone " << c.timeZone);
        const std::string setup =
            std::string("P\r\n 45 \r\n") + c.longitude + " \r\nU\r\n" + c.timeZone + " \r\n 2 \r\n 1 \r\nSI\r\n";
        DesignMachine m(setup.c_str());
        RunResult r = m.run(GetParam().entry, KeyScript(" "));
        if (c.why.empty()) {
            EXPECT_EQ(r.error, "");
            EXPECT_EQ(m.textAt(23, 3, 7), "Select ") << "at the menu";
            continue;
        }
        EXPECT_EQ(r.error, "Overflow");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(endErrorLine(GetParam().name, m.platform),
                  std::string(GetParam().name) + ": SETUP.GNM in folder " + m.folder.path().string() + ": " + c.why);
        EXPECT_TRUE(m.screenHas("Overflow"));
    }
}

TEST_P(DesignMenuOf, SettingsOrColoursThatEndEarlyAreNamed) {
    // "Input past end of file" on the screen, then a line on standard error
    // naming the file, the line and what should stand there.
    const int colours = GetParam().traits.paletteCount;
    std::string palette;  // one number short, one a line
    for (int i = 1; i < colours; ++i) palette += std::to_string(i % 16) + "\r\n";
    const std::string n = std::to_string(colours);
    const struct {
        const char* file;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"SETUP.GNM", "", "the place name, line 1, is missing: the file ends before it (the place's name)"},
        {"SETUP.GNM", "P\r\n 45 \r\n 0 \r\nU\r\n\r\n 2 \r\n 1 \r\nSI\r\n",
         "the time zone, line 5, is empty (-23..23, whole hours, West +)"},
        {"SETUP.GNM", "P\r\n 45 \r\n 0 \r\nU\r\n 0 \r\n 2 \r\n 1 \r\n",
         "the sound switch, line 8, is missing: the file ends before it (SI or NO)"},
        {"palette.std", palette,
         "colour " + n + " of " + n + ", line " + n + ", is missing: the file ends before it (a colour number 0..15)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DesignMachine m;
        m.folder.write(c.file, c.bytes);
        RunResult r = m.run(GetParam().entry, KeyScript(" "));
        EXPECT_EQ(r.error, "Input past end of file");
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(m.screenHas("Input past end of file"));
        EXPECT_EQ(
            endErrorLine(GetParam().name, m.platform),
            std::string(GetParam().name) + ": " + c.file + " in folder " + m.folder.path().string() + ": " + c.why);
    }
}

TEST_P(DesignMenuOf, SoundAsTheProgramsRuleSays) {
    // The sound switch of SETUP.GNM: exactly "SI" sounds in every program
    // but the silent ones; "si" only where any switch but "NO" sounds.
    const SoundRule rule = GetParam().traits.soundRule;
    const struct {
        const char* setup;
        bool whenSI, unlessNO;  // sounds under each rule
    } cases[] = {
        {kSetup45, true, true},
        {"P\r\n 45 \r\n 0 \r\nU\r\n 0 \r\n 2 \r\n 1 \r\nsi\r\n", false, true},
        {"P\r\n 45 \r\n 0 \r\nU\r\n 0 \r\n 2 \r\n 1 \r\nNO\r\n", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        DesignMachine m(c.setup);
        m.run(GetParam().entry, GetParam().valuesKeys().type(" "));
        const bool sounds = rule == SoundRule::OnlyWhenSI ? c.whenSI : rule == SoundRule::UnlessNO && c.unlessNO;
        if (!sounds) {
            EXPECT_TRUE(m.frontend.tones.empty());
            continue;
        }
        ASSERT_EQ(m.frontend.tones.size(), 4u) << "one key wait: two tones twice";
        EXPECT_EQ(m.frontend.tones[0].hz, 718);
        EXPECT_EQ(m.frontend.tones[1].hz, 604);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, DesignMenuOf,
                         ::testing::ValuesIn(kDesignPrograms, kDesignPrograms + kDesignProgramCount), programName);

// The dial programs' menu, with its sections for the sun data and the dial.
class DialMenuOf : public ::testing::TestWithParam<DesignProgramCase> {};

TEST_P(DialMenuOf, SunDataAreMarkedNewAfterTheCalculation) {
    DesignMachine m;
    m.run(GetParam().entry, GetParam().valuesKeys().type(" "));
    EXPECT_ROW(m, 5, 3, "      New       ");
    EXPECT_EQ(m.textAt(10, 3, 16), std::string(16, ' ')) << "no dial yet";
    EXPECT_ROW(m, 23, 3, "Select ");
}

TEST_P(DialMenuOf, SectionHeadsInTheirColours) {
    // Highlight on TitleText.
    DesignMachine m;
    m.run(GetParam().entry);
    for (const MenuSection& s : kDesignMenuSections) {
        SCOPED_TRACE(s.head);
        EXPECT_ROW(m, s.row, 3, std::string(s.head));
        EXPECT_EQ(m.platform.text().at(s.row, 3).fg, 3);
        EXPECT_EQ(m.platform.text().at(s.row, 3).bg, 0);
    }
    EXPECT_EQ(m.textAt(5, 3, 16), std::string(16, ' ')) << "no New mark after start-up";
}

INSTANTIATE_TEST_SUITE_P(Programs, DialMenuOf, ::testing::ValuesIn(designProgramsOffering(MenuAction::LoadDial)),
                         programName);

}  // namespace
}  // namespace sundial
