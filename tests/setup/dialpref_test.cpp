/*
 * Tests the DIALPREF setup program by running dialpref_main on a HeadlessMachine under scripted
 * keys, then checking the text screen and its colours, the tones played, the SETUP.GNM it leaves
 * and the program it starts on leaving. Each test builds a fresh Prefs, which seeds the folder
 * with a palette and a setup file and installs DIALMENU, so no state passes between cases.
 * setupWith builds setup files in the order the program reads them, and readSetup parses the
 * result back so the tests compare values, not bytes, except where the exact bytes are the point.
 * Table-driven tests tag every expectation with the case name.
 */
#include "dialpref.h"

#include <gtest/gtest.h>

#include <string>

#include "headless.h"

namespace sundial {
namespace {

// Colours chosen so every role is told apart.
constexpr const char* kPalette = "14,4,11,2,1,3,5,6,13,7,8,9,10,12,0,9\r\n";
// These are the values at entries 1 to 5 and 9 of kPalette, all different, so a cell's colour
// alone shows which role drew it.
constexpr int kTitleText = 14, kHighlight = 4, kFrameKey = 11, kText = 2, kBackground = 1, kDrawLegend = 13;

// Eight CRLF lines in setupWith's order; non-negative numbers carry a leading space and every
// number a trailing one, the layout WritesTheExactBytes expects back.
constexpr const char* kShippedSetup = "Roma\r\n 41.54 \r\n-12.29 \r\nSundial User\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n";

// Lines go place, latitude, longitude, user, time zone, video, printer, sound, each ended by CRLF;
// values are used as given, so callers supply any spacing themselves.
std::string setupWith(const std::string& place, const std::string& lat, const std::string& lon, const std::string& user,
                      const std::string& zone, const std::string& video, const std::string& printer,
                      const std::string& sound) {
    return place + "\r\n" + lat + "\r\n" + lon + "\r\n" + user + "\r\n" + zone + "\r\n" + video + "\r\n" + printer +
           "\r\n" + sound + "\r\n";
}

struct Prefs {
    HeadlessMachine m;
    // A null setup leaves SETUP.GNM absent, which StartsFromBuiltInValuesWithoutAGoodFile relies
    // on; the palette is always written.
    explicit Prefs(const char* setup = kShippedSetup) {
        m.folder.write("palette.std", kPalette);
        if (setup) m.folder.write("SETUP.GNM", setup);
        // Without DIALMENU in the program folder, leaving ends in "File not found" instead of
        // starting it (see MissingLauncherAfterTheFileIsWritten).
        m.installProgram("DIALMENU");
    }
    RunResult run(const KeyScript& keys) { return m.run(dialpref_main, keys); }
    std::string file() const { return m.folder.read("SETUP.GNM"); }
    // Reads the file back through the same reader the suite's programs use, so a case passes only
    // if what was written parses.
    SetupSettings settings() const { return readSetup(m.platform.folder()); }
    const Cell& cell(int r, int c) { return m.platform.text().at(r, c); }
};

TEST(Dialpref, ScreenOfEightItems) {
    Prefs t;
    // An empty script lets the program draw and then wait for a key; the headless front end ends
    // the run there, so the screen is checked at rest.
    EXPECT_TRUE(t.run(KeyScript()).scriptEnded);
    // 2 spaces + "SUNDIALS" (10) + 31 + "SETUP" (5) + 20 + "SUNDIAL DESIGN" (14) make exactly 80
    // columns.
    EXPECT_EQ(t.m.row(1), "  SUNDIALS" + std::string(31, ' ') + "SETUP" + std::string(20, ' ') + "SUNDIAL DESIGN");
    EXPECT_EQ(t.m.textAt(2, 1, 1) + t.m.textAt(2, 79, 1), "╔╗");  // no empty row after the title
    // Columns at both edges and the middle show the whole title row is in the title colours, not
    // only its words.
    for (int c : {1, 42, 80}) {
        EXPECT_EQ(t.cell(1, c).fg, kTitleText);
        EXPECT_EQ(t.cell(1, c).bg, kHighlight);
    }
    // Items sit on every second row from 4; each value starts at column 40 whatever its label's
    // length.
    const struct {
        int row;
        std::string number, label, value;
    } items[] = {
        {4, "1 )", " - Place                 :  ", "Roma"},
        {6, "2 )", " - Longitude  (deg.min)  :  ", "-12° 29' "},
        {8, "3 )", " - Latitude   (deg.min)  :  ", " 41° 54' "},
        {10, "4 )", " - Time-Zone  ( h )      : ", "-1 "},
        {12, "5 )", " - User                  : ", "Sundial User"},
        {14, "6 )", " - Printer               : ", "EPSON - Dot Matrix"},
        {16, "7 )", " - Video Card            : ", "VGA"},
        {18, "8 )", " - Sound (Beep)          : ", "YES"},
    };
    for (const auto& i : items) {
        EXPECT_EQ(t.m.textAt(i.row, 3, 3), i.number) << i.row;
        EXPECT_EQ(t.m.textAt(i.row, 6, static_cast<int>(i.label.size())), i.label) << i.row;
        // The degree sign is two bytes in UTF-8 but one screen cell, so lengths are counted after
        // conversion to cp437.
        EXPECT_EQ(t.m.textAt(i.row, 40, static_cast<int>(cp437::fromUtf8(i.value).size())), i.value) << i.row;
        // The cell right after each value must be blank, so a longer earlier value cannot leave
        // characters behind.
        EXPECT_EQ(t.m.textAt(i.row, 40 + static_cast<int>(cp437::fromUtf8(i.value).size()), 1), " ") << i.row;
        EXPECT_EQ(t.cell(i.row, 3).fg, kFrameKey);
        EXPECT_EQ(t.cell(i.row, 8).fg, kText);
        EXPECT_EQ(t.cell(i.row, 41).fg, kHighlight);
        EXPECT_EQ(t.cell(i.row, 41).bg, kBackground);
    }
    EXPECT_EQ(t.m.textAt(21, 3, 25), "ESC - Quit               ");
    EXPECT_EQ(t.cell(21, 3).fg, kFrameKey);
    // Column 7 is inside "- Quit", drawn in the legend colour while "ESC" at column 3 keeps the
    // key colour.
    EXPECT_EQ(t.cell(21, 7).fg, kDrawLegend);
    EXPECT_EQ(t.m.textAt(22, 1, 2) + t.m.textAt(22, 79, 1), "╠═╣");
    // After "Select :" come four spaces, then the underscore at column 15, where the cursor waits.
    EXPECT_EQ(t.m.textAt(23, 1, 16), "║ Select :    _ ");
    EXPECT_EQ(t.m.platform.cursorCol(), 15);
    // Compare StartsFromBuiltInValuesWithoutAGoodFile, where row 24 carries a note.
    EXPECT_EQ(t.m.row(24), std::string(80, ' '));  // no note: the file was read whole
}

TEST(Dialpref, SelectionRefusesAllButOneToEight) {
    Prefs t;
    KeyScript keys;
    // Enter, 9, 0, F1 and x are each refused at the selection prompt, and none opens an item.
    keys.enter().type("90").ext(scan::F1).type("x");
    EXPECT_TRUE(t.run(keys).scriptEnded);
    EXPECT_TRUE(t.m.frontend.tones.empty());  // nothing acted upon
    EXPECT_EQ(t.m.textAt(23, 3, 13), "Select :    _");
    // The run ends by running out of keys, not by ESC, so the shipped bytes must still be there.
    EXPECT_EQ(t.file(), kShippedSetup);  // not written before leaving
}

TEST(Dialpref, OneOpensThePlaceEntryAtOnce) {
    Prefs t;
    EXPECT_TRUE(t.run(KeyScript("1")).scriptEnded);
    // Four tones are the beep played for a valid selection under the shipped sound switch "SI"
    // (compare Beep in prompt_field_test).
    EXPECT_EQ(t.m.frontend.tones.size(), 4u);
    EXPECT_EQ(t.m.textAt(21, 1, 2) + t.m.textAt(21, 79, 1), "╠═╣");
    EXPECT_EQ(t.m.textAt(22, 1, 25), "║ New Place - ESC = ok   ");
    EXPECT_EQ(t.cell(22, 3).fg, 12);
    // Sixty underscores fill columns 4 to 63, the place's full width, with the cursor on the
    // first.
    EXPECT_EQ(t.m.textAt(23, 3, 63), " " + std::string(60, '_') + "  ");
    EXPECT_EQ(t.cell(23, 5).fg, 14);
    EXPECT_EQ(t.m.platform.cursorRow(), 23);
    EXPECT_EQ(t.m.platform.cursorCol(), 4);
}

struct RoundTrip {
    const char* name;
    KeyScript keys;
    std::string place, user;
    float latitude, longitude;
    int zone, video, printer;
    std::string sound;
};

// Every edit, then ESC: what SETUP.GNM holds afterwards.
TEST(Dialpref, EditsReachTheFile) {
    // Exactly the place's room, so typing it ends the entry with no Enter.
    const std::string sixty(60, 'P');
    // Refused entries are typed again until accepted; a refusal followed by ESC keeps the old
    // value. A place of just C is refused: that is the text PromptField hands back on ESC or an
    // arrow. Latitude accepts 0 to 90 including 89.60 but not 89.61 or south; longitude accepts
    // -360 to 359.59 but not 360 or minutes of 60; -2.5 as a time zone is stored as -3; -24 is
    // refused and 23 accepted. An empty Enter keeps the old value; 6, 7 and 8 toggle their item
    // without any entry.
    const RoundTrip cases[] = {
        {"nothing changed", KeyScript().esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2, 1, "SI"},
        {"place", KeyScript("1Torino").enter().esc(), "Torino", "Sundial User", 41.54f, -12.29f, -1, 2, 1, "SI"},
        {"user", KeyScript("5Ada").enter().esc(), "Roma", "Ada", 41.54f, -12.29f, -1, 2, 1, "SI"},
        {"place kept on esc", KeyScript("1Tor").esc().esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2, 1, "SI"},
        {"empty place refused", KeyScript("1").enter().type("Bra").enter().esc(), "Bra", "Sundial User", 41.54f,
         -12.29f, -1, 2, 1, "SI"},
        {"blank place refused", KeyScript("1   ").enter().type("Bra").enter().esc(), "Bra", "Sundial User", 41.54f,
         -12.29f, -1, 2, 1, "SI"},
        {"the text C refused", KeyScript("1C").enter().type("Bra").enter().esc(), "Bra", "Sundial User", 41.54f,
         -12.29f, -1, 2, 1, "SI"},
        {"arrow in place refused", KeyScript("1").ext(scan::Up).type("Bra").enter().esc(), "Bra", "Sundial User",
         41.54f, -12.29f, -1, 2, 1, "SI"},
        {"comma refused", KeyScript("1Roma, Italy").enter().esc(), "Roma Italy", "Sundial User", 41.54f, -12.29f, -1, 2,
         1, "SI"},
        {"opening quote refused", KeyScript("5\"Ada\"").enter().esc(), "Roma", "Ada\"", 41.54f, -12.29f, -1, 2, 1,
         "SI"},
        {"60 characters end by themselves", KeyScript("1" + sixty).esc(), sixty, "Sundial User", 41.54f, -12.29f, -1, 2,
         1, "SI"},
        {"printer twice restored", KeyScript("66").esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2, 1, "SI"},
        {"printer", KeyScript("6").esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2, 2, "SI"},
        {"video", KeyScript("7").esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 1, 1, "SI"},
        {"sound", KeyScript("8").esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2, 1, "NO"},
        {"longitude", KeyScript("2-7.30").enter().esc(), "Roma", "Sundial User", 41.54f, -7.3f, -1, 2, 1, "SI"},
        {"longitude -360", KeyScript("2-360").enter().esc(), "Roma", "Sundial User", 41.54f, -360, -1, 2, 1, "SI"},
        {"longitude 360 refused", KeyScript("2360").enter().type("359.59").enter().esc(), "Roma", "Sundial User",
         41.54f, 359.59f, -1, 2, 1, "SI"},
        {"longitude 359.60 refused", KeyScript("2359.60").enter().esc().esc(), "Roma", "Sundial User", 41.54f, -12.29f,
         -1, 2, 1, "SI"},
        {"longitude kept on enter", KeyScript("2").enter().esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2, 1,
         "SI"},
        {"latitude", KeyScript("345.30").enter().esc(), "Roma", "Sundial User", 45.3f, -12.29f, -1, 2, 1, "SI"},
        {"latitude 90", KeyScript("390").enter().esc(), "Roma", "Sundial User", 90, -12.29f, -1, 2, 1, "SI"},
        {"latitude 89.60 is 90", KeyScript("389.60").enter().esc(), "Roma", "Sundial User", 89.6f, -12.29f, -1, 2, 1,
         "SI"},
        {"latitude past the pole refused", KeyScript("389.61").enter().type("10").enter().esc(), "Roma", "Sundial User",
         10, -12.29f, -1, 2, 1, "SI"},
        {"south latitude refused", KeyScript("3-5").enter().esc().esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2,
         1, "SI"},
        {"latitude kept on esc", KeyScript("34").esc().esc(), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2, 1, "SI"},
        {"time zone", KeyScript("45").enter().esc(), "Roma", "Sundial User", 41.54f, -12.29f, 5, 2, 1, "SI"},
        {"time zone whole hours", KeyScript("4-2.5").enter().esc(), "Roma", "Sundial User", 41.54f, -12.29f, -3, 2, 1,
         "SI"},
        {"time zone range", KeyScript("4-24").enter().type("23").enter().esc(), "Roma", "Sundial User", 41.54f, -12.29f,
         23, 2, 1, "SI"},
        {"arrow at select leaves", KeyScript("8").ext(scan::Right), "Roma", "Sundial User", 41.54f, -12.29f, -1, 2, 1,
         "NO"},
    };
    // Each case gets its own machine, since every run rewrites SETUP.GNM.
    for (const auto& c : cases) {
        Prefs t;
        RunResult r = t.run(c.keys);
        // Every way out of the program, ESC or an arrow at the selection, writes the file and then
        // starts DIALMENU.
        EXPECT_EQ(r.started, "DIALMENU") << c.name;
        // No scripted key may be left unread, which would mean the program left before the keys
        // meant for it.
        EXPECT_TRUE(t.m.frontend.keys.empty()) << c.name;
        SetupSettings s = t.settings();
        EXPECT_EQ(s.PlaceName, c.place) << c.name;
        EXPECT_EQ(s.UserName, c.user) << c.name;
        EXPECT_FLOAT_EQ(s.LatitudeDegMin, c.latitude) << c.name;
        EXPECT_FLOAT_EQ(s.LongitudeDegMin, c.longitude) << c.name;
        EXPECT_EQ(s.TimeZoneHours, c.zone) << c.name;
        EXPECT_EQ(s.VideoCard, c.video) << c.name;
        EXPECT_EQ(s.PrinterKind, c.printer) << c.name;
        EXPECT_EQ(s.SoundSwitch, c.sound) << c.name;
    }
}

TEST(Dialpref, WritesTheExactBytes) {
    Prefs t(setupWith("Cuneo", " 44.23 ", " 0 ", "Me", " 3 ", " 1 ", " 2 ", "NO").c_str());
    KeyScript keys("345.3");
    // Latitude 45.3, longitude -7.4, zone -1, then 7 turns video 1 into 2, 6 printer 2 into 1, 8
    // sound NO into SI, and ESC saves.
    keys.enter().type("2-7.4").enter().type("4-1").enter().type("768").esc();
    RunResult r = t.run(keys);
    EXPECT_EQ(r.started, "DIALMENU");
    EXPECT_EQ(t.file(), "Cuneo\r\n 45.3 \r\n-7.4 \r\nMe\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n");
    // Only SETUP.GNM matches, so the atomic write's temporary file was renamed or removed.
    EXPECT_EQ(t.m.platform.folder().list("SETUP*").size(), 1u);  // no temporary file left
}

TEST(Dialpref, ItsSaveRemovesOnlyTheSuitesLeftoverTemporaryFiles) {
    // Writers that are gone (no process id goes beyond 2^22): the leftovers
    // of SETUP.GNM and of a dial go, the user's files stay.
    Prefs t;
    for (const char* name : {"notes.gnm.tmp99999999", "report.pdf.tmp99999998", "x.tmp99999997"})
        t.m.folder.write(name, "mine");
    // These follow the temporary-file naming of the suite's own saved files; the three above do
    // not belong to the suite and must survive.
    for (const char* name : {"SETUP.GNM.tmp99999999", "gnmib2.gnm.tmp99999999"}) t.m.folder.write(name, "cut short");
    EXPECT_EQ(t.run(KeyScript().esc()).started, "DIALMENU");
    EXPECT_EQ(t.m.platform.folder().list("*.tmp*"),
              (std::vector<std::string>{"notes.gnm.tmp99999999", "report.pdf.tmp99999998", "x.tmp99999997"}));
    // With nothing edited the saved bytes equal the shipped ones.
    EXPECT_EQ(t.file(), kShippedSetup);
}

struct Shown {
    const char* name;
    std::string setup;
    int row;
    std::string text;
};

TEST(Dialpref, ValuesShownAsTheFileHoldsThem) {
    // Values are shown without correction: -0.30 loses its sign because the degrees part is 0,
    // 45.75 keeps 75 minutes, printer 0 reads as EPSON, video 0 and 1 as EGA, and only the exact
    // text NO shows as NO. A 60-character place is cut to 39 cells, columns 40 to 78, so the frame
    // at column 79 stays.
    const Shown cases[] = {
        {"west longitude", setupWith("X", "45", "-7.30", "U", "0", "2", "1", "SI"), 6, " -7° 30' "},
        {"sign rides on the degrees", setupWith("X", "45", "-0.30", "U", "0", "2", "1", "SI"), 6, "  0° 30' "},
        {"minutes over 59", setupWith("X", "45.75", "0", "U", "0", "2", "1", "SI"), 8, " 45° 75' "},
        {"time zone", setupWith("X", "45", "0", "U", "11", "2", "1", "SI"), 10, " 11 "},
        {"laser", setupWith("X", "45", "0", "U", "0", "2", "2", "SI"), 14, "LASER"},
        {"printer 0", setupWith("X", "45", "0", "U", "0", "2", "0", "SI"), 14, "EPSON - Dot Matrix"},
        {"video 0", setupWith("X", "45", "0", "U", "0", "0", "1", "SI"), 16, "EGA"},
        {"video 1", setupWith("X", "45", "0", "U", "0", "1", "1", "SI"), 16, "EGA"},
        {"sound NO", setupWith("X", "45", "0", "U", "0", "2", "1", "NO"), 18, "NO "},
        {"sound other", setupWith("X", "45", "0", "U", "0", "2", "1", "si"), 18, "YES"},
        {"long place stays in the frame", setupWith(std::string(60, 'L'), "45", "0", "U", "0", "2", "1", "SI"), 4,
         std::string(39, 'L') + "║ "},
    };
    for (const auto& c : cases) {
        Prefs t(c.setup.c_str());
        t.run(KeyScript());
        EXPECT_EQ(t.m.textAt(c.row, 40, static_cast<int>(cp437::fromUtf8(c.text).size())), c.text) << c.name;
        // The frame on the row below each value must be untouched.
        EXPECT_EQ(t.m.textAt(c.row + 1, 1, 1), "║") << c.name;
    }
}

TEST(Dialpref, SoundItemFromAnUnknownTextGivesSI) {
    Prefs t(setupWith("X", "45", "0", "U", "0", "2", "1", "boh").c_str());
    RunResult r = t.run(KeyScript("8").esc());
    EXPECT_EQ(r.started, "DIALMENU");
    EXPECT_EQ(t.settings().SoundSwitch, "SI");
    // The beep is decided by the switch before the toggle, and "boh" counts as on.
    EXPECT_EQ(t.m.frontend.tones.size(), 4u);  // "boh" is not "NO": it beeps
}

TEST(Dialpref, VideoZeroBecomesVGA) {
    Prefs t(setupWith("X", "45", "0", "U", "0", "0", "1", "SI").c_str());
    t.run(KeyScript("7").esc());
    EXPECT_EQ(t.settings().VideoCard, 2);
}

TEST(Dialpref, BeepsFollowTheSwitchInForce) {
    Prefs t;
    // 8 beeps with "SI", then switches off: 6 is silent; 8 again is silent
    // and turns it on; 7 beeps.
    t.run(KeyScript("8687").esc());
    EXPECT_EQ(t.m.frontend.tones.size(), 8u);
    EXPECT_EQ(t.settings().SoundSwitch, "SI");
}

TEST(Dialpref, StartsFromBuiltInValuesWithoutAGoodFile) {
    const struct {
        const char* name;
        const char* setup;
        const char* place;
    } cases[] = {
        {"missing", nullptr, "Roma"},
        {"empty", "", "Roma"},
        {"short", "Asti\r\n 44.54 \r\n", "Asti"},
        {"overflowing number", "Asti\r\n 44.54 \r\n-8.12 \r\nMe\r\n 99999 \r\n 2 \r\n 1 \r\nSI\r\n", "Asti"},
        {"empty quoted place", "\"\"\r\n 44.54 \r\n-8.12 \r\nMe\r\n 1 \r\n 2 \r\n 1 \r\nSI\r\n", "Roma"},
        {"quoted place with a comma", "\"Asti, Italia\"\r\n 44.54 \r\n-8.12 \r\nMe\r\n 1 \r\n 2 \r\n 1 \r\nSI\r\n",
         "Roma"},
    };
    for (const auto& c : cases) {
        Prefs t(c.setup);
        t.run(KeyScript());
        // The note goes on row 24, which stays blank when the file was read whole.
        EXPECT_EQ(t.m.textAt(24, 3, 33), "SETUP.GNM missing or incomplete: ") << c.name;
        EXPECT_EQ(t.cell(24, 3).fg, 12) << c.name;
        // A readable place line from the file is shown, otherwise the built-in Roma; five cells
        // include the blank after the name.
        EXPECT_EQ(t.m.textAt(4, 40, 5), (std::string(c.place) + " ").substr(0, 5)) << c.name;

        // A second fresh machine leaves with ESC, since the first one's run ended without saving.
        Prefs u(c.setup);
        RunResult r = u.run(KeyScript().esc());
        EXPECT_EQ(r.started, "DIALMENU") << c.name;
        SetupSettings s = u.settings();  // a file every program reads
        EXPECT_EQ(s.PlaceName, c.place) << c.name;
        EXPECT_FALSE(s.UserName.empty()) << c.name;
        EXPECT_EQ(s.SoundSwitch, "SI") << c.name;
    }
    // With no file, the bytes written equal kShippedSetup, so the built-in values are the shipped
    // ones.
    Prefs t(nullptr);
    t.run(KeyScript().esc());
    EXPECT_EQ(t.file(), "Roma\r\n 41.54 \r\n-12.29 \r\nSundial User\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n");
}

TEST(Dialpref, ShortFileKeepsWhatItHolds) {
    // A file with three lines: those three are kept and the other five come from the built-in
    // values.
    Prefs t("Asti\r\n 44.54 \r\n-8.12 \r\n");
    t.run(KeyScript().esc());
    EXPECT_EQ(t.file(), "Asti\r\n 44.54 \r\n-8.12 \r\nSundial User\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n");
}

TEST(Dialpref, MissingPaletteStopsIt) {
    Prefs t;
    t.m.folder.write("palette.std", "");
    std::filesystem::remove(t.m.folder.path() / "palette.std");
    RunResult r = t.run(KeyScript("x"));
    // Nothing is started when the palette cannot be read.
    EXPECT_EQ(r.error, "File not found");
    EXPECT_EQ(r.started, "");

    // Short, or a number beyond its 16-bit integers: named on standard
    // error with the line.
    const std::string folder = "DIALPREF: palette.std in folder ";
    const struct {
        const char* palette;
        const char* error;
        const char* why;
    } cases[] = {
        {"1,2,3\r\n", "Input past end of file",
         "colour 4 of 16, line 2, is missing: the file ends before it (-32768..32767, a colour number 0..15)"},
        {"1,2,40000,4,5,6,7,8,9,10,11,12,13,14,15,0\r\n", "Overflow",
         "colour 3 of 16, line 1, lies outside -32768..32767 (a colour number 0..15)"},
    };
    for (const auto& c : cases) {
        Prefs s;
        s.m.folder.write("palette.std", c.palette);
        EXPECT_EQ(s.run(KeyScript("x")).error, c.error);
        // The message names the folder and why the palette failed; both cases cite the 16-bit
        // range and the colour range.
        EXPECT_EQ(endErrorLine("DIALPREF", s.m.platform), folder + s.m.folder.path().string() + ": " + c.why);
    }
}

TEST(Dialpref, MissingLauncherAfterTheFileIsWritten) {
    Prefs t;
    std::filesystem::remove(t.m.folder.path() / "DIALMENU");
    // The sound toggle is saved before DIALMENU is looked for, so the failed start still leaves NO
    // in the file.
    RunResult r = t.run(KeyScript("8").esc().type("x"));
    EXPECT_EQ(r.error, "File not found");
    EXPECT_EQ(t.settings().SoundSwitch, "NO");
}

}  // namespace
}  // namespace sundial
