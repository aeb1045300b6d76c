/*
 * Checks the setup-file and colour-file readers and writers against exact bytes, round trips and
 * reported errors, using a TempFolder opened through a Folder as scratch space. readSetup takes
 * eight items in a fixed order: place name, latitude, longitude, user name, time zone, video card,
 * printer and sound switch. A failed read throws a RunError that names the file, the item, its
 * line and what the item should hold. readColourTable fills a table indexed from 1 and reads its
 * numbers either as single precision or as 16-bit integers. The range checks and the sound rules
 * are tested on their own.
 */
#include "setup_files.h"

#include <gtest/gtest.h>

#include "headless.h"
#include "run_error.h"

namespace sundial {
namespace {

// Each item goes on its own CR LF line and texts are written bare. A number gets a blank where a
// minus sign would go and a blank after it, so 45.3 becomes " 45.3 " and -7.4 becomes "-7.4 ".
TEST(SetupFile, WritesTheExactBytes) {
    SetupSettings s;
    s.PlaceName = "Torino";
    s.LatitudeDegMin = 45.3f;
    s.LongitudeDegMin = -7.4f;
    s.UserName = "Mario";
    s.TimeZoneHours = -1;
    s.VideoCard = 2;
    s.PrinterKind = 1;
    s.SoundSwitch = "SI";
    EXPECT_EQ(setupFileBytes(s), "Torino\r\n 45.3 \r\n-7.4 \r\nMario\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n");
}

TEST(SetupFile, ReadsBackWhatItWrites) {
    TempFolder dir;
    Folder f(dir.path());
    // The braces follow the file order: place, latitude, longitude, user, time zone, video card,
    // printer, sound.
    SetupSettings s{"Palermo", 38.07f, -13.22f, "Anna", -2, 1, 2, "NO"};
    writeSetup(f, s);
    SetupSettings r = readSetup(f);
    EXPECT_EQ(r.PlaceName, "Palermo");
    EXPECT_EQ(r.LatitudeDegMin, 38.07f);
    EXPECT_EQ(r.LongitudeDegMin, -13.22f);
    EXPECT_EQ(r.UserName, "Anna");
    EXPECT_EQ(r.TimeZoneHours, -2);
    EXPECT_EQ(r.VideoCard, 1);
    EXPECT_EQ(r.PrinterKind, 2);
    EXPECT_EQ(r.SoundSwitch, "NO");
    // After a save, no file matching *.tmp* may be left behind.
    EXPECT_EQ(f.list("*.tmp*").size(), 0u) << "no temporary file left behind";
}

TEST(SetupFile, ReadsItemsByTheOldRules) {
    TempFolder dir;
    Folder f(dir.path());
    // LF line ends, a lower-case name, a quoted text, an integer with a
    // fraction (rounded), a comma ending a text early.
    dir.write("setup.gnm", "\"Roma, centro\"\n  41.54\n-12.29\nLuca,x\n-0.6\n2\n1\nSI\n");
    // The file was written as lower-case setup.gnm and readSetup still finds it.
    SetupSettings r = readSetup(f);
    EXPECT_EQ(r.PlaceName, "Roma, centro");
    EXPECT_EQ(r.LatitudeDegMin, 41.54f);
    EXPECT_EQ(r.UserName, "Luca");
    // The comma shifted every item that follows: "x" is read as the time zone (0).
    EXPECT_EQ(r.TimeZoneHours, 0);
    // After the shift, "-0.6" is read as the video card, and rounding gives -1.
    EXPECT_EQ(r.VideoCard, -1);
}

TEST(SetupFile, NamesAreReadAtTheLengthTheSetupTakes) {
    // A hand-edited name longer than DIALPREF's field of 60 is read as its
    // first 60 characters; names up to 60 whole.
    for (size_t length : {1u, 59u, 60u, 61u, 5000u}) {
        SCOPED_TRACE(length);
        TempFolder dir;
        Folder f(dir.path());
        const std::string place(length, 'p'), user(length, 'u');
        dir.write("SETUP.GNM", place + "\r\n 45 \r\n 0 \r\n" + user + "\r\n 0 \r\n 2 \r\n 1 \r\nSI\r\n");
        const SetupSettings r = readSetup(f);
        // substr(0, 60) leaves lengths up to 60 whole and cuts 61 and 5000 down to 60.
        EXPECT_EQ(r.PlaceName, place.substr(0, 60));
        EXPECT_EQ(r.UserName, user.substr(0, 60));
        EXPECT_EQ(r.TimeZoneHours, 0) << "the items after the names in their places";
        EXPECT_EQ(r.SoundSwitch, "SI");
    }
}

TEST(SetupFile, TrailingBlanksBelongToTheText) {
    // Only leading blanks are skipped: "SI " is not "SI", so it does not
    // switch the sound on.
    TempFolder dir;
    Folder f(dir.path());
    dir.write("SETUP.GNM", "  Aosta  \r\n 45.44 \r\n-7.19 \r\nLuca \r\n-1 \r\n 2 \r\n 1 \r\nSI \r\n");
    const SetupSettings r = readSetup(f);
    // The leading blanks of "  Aosta  " are dropped and the trailing ones are kept.
    EXPECT_EQ(r.PlaceName, "Aosta  ");
    EXPECT_EQ(r.UserName, "Luca ");
    EXPECT_EQ(r.SoundSwitch, "SI ");
    EXPECT_FALSE(soundOn(SoundRule::OnlyWhenSI, r.SoundSwitch));
    // Writing back keeps the trailing blank, so a second read still gives "SI ".
    writeSetup(f, r);
    EXPECT_EQ(readSetup(f).SoundSwitch, "SI ");
}

TEST(SetupFile, TextsReadFromAnyFileAreWrittenBackWhole) {
    // DIALPREF writes back what it read.  A quoted text with a comma, an
    // empty text or one with edge blanks, written bare, would read back
    // shifted or changed: every item after it would move.
    const char* places[] = {"\"Roma, centro\"", "\"\"", ",", "\"  Aosta  \"", "\"\x1a\""};
    // Each place is read, written and read again. Whatever the writer emits for these texts must
    // read back as the same text, with the later items still on their own lines.
    for (const char* place : places) {
        TempFolder dir;
        Folder f(dir.path());
        dir.write("SETUP.GNM", std::string(place) + "\r\n 41.54 \r\n-12.29 \r\n\"\"\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n");
        const SetupSettings first = readSetup(f);
        writeSetup(f, first);
        const SetupSettings back = readSetup(f);
        EXPECT_EQ(back.PlaceName, first.PlaceName) << place;
        EXPECT_EQ(back.UserName, first.UserName) << place;
        EXPECT_EQ(back.LatitudeDegMin, 41.54f) << place;
        EXPECT_EQ(back.TimeZoneHours, -1) << place;
        EXPECT_EQ(back.SoundSwitch, "SI") << place;
    }
}

TEST(SetupFile, ReportsTheErrorsNamingTheLineAndWhatItShouldHold) {
    // Items are read in order, passing over empty lines: a line missing or
    // empty moves the items after it up, and the file runs out.  The line
    // named is the empty one, or where the missing item belongs.
    const std::string missing = ", is missing: the file ends before it ";
    const struct Case {
        const char* content;  // nullptr: no file
        ErrorCode error;
        std::string detail;
    } cases[] = {
        {nullptr, ErrorCode::FileNotFound, ""},
        {"", ErrorCode::InputPastEnd, "the place name, line 1" + missing + "(the place's name)"},
        {"\r\n", ErrorCode::InputPastEnd, "the place name, line 1, is empty (the place's name)"},
        {"Roma\r\n 41.54 \r\n", ErrorCode::InputPastEnd,
         "the longitude, line 3" + missing + "(-360..359.59, degrees.minutes, West +)"},
        {"Roma\r\n 41.54 \r\n-12.29", ErrorCode::InputPastEnd, "the user name, line 4" + missing + "(the user's name)"},
        {"Roma\r\n 41.54 \r\n-12.29 \r\nU\r\n-1 \r\n 2 \r\n 1 \r\n", ErrorCode::InputPastEnd,
         "the sound switch, line 8" + missing + "(SI or NO)"},
        {"Roma\r\n 41.54 \r\n-12.29 \r\nU\r\n-1 \r\n 2 \r\n 1 \r\n  \r\n\r\n", ErrorCode::InputPastEnd,
         "the sound switch, line 8, is empty (SI or NO)"},
        {"Roma\r\n 41.54 \r\n-12.29 \r\nU\r\n-1 \r\n 2 \r\n 1 \r\n\x1aSI\r\n", ErrorCode::InputPastEnd,
         "the sound switch, line 8" + missing + "(SI or NO)"},
        {"Roma\r\n   \r\n-12.29 \r\nU\r\n-1 \r\n 2 \r\n 1 \r\nSI\r\n", ErrorCode::InputPastEnd,
         "the latitude, line 2, is empty (0..90, degrees.minutes, North +)"},
        {"Roma\n 41.54\n-12.29\nU\n\n 2\n 1\nSI\n", ErrorCode::InputPastEnd,
         "the time zone, line 5, is empty (-23..23, whole hours, West +)"},
        {"Roma\r\n41\r\n12\r\nU\r\n40000\r\n2\r\n1\r\nSI\r\n", ErrorCode::Overflow,
         "the time zone, line 5, lies outside -23..23 (whole hours, West +)"},
        {"Roma\r\n41\r\n12\r\nU\r\n1\r\n-40000\r\n1\r\nSI\r\n", ErrorCode::Overflow,
         "the video card, line 6, lies outside -32768..32767 (1 EGA, 2 VGA)"},
        {"Roma\r\n41\r\n12\r\nU\r\n1\r\n2\r\n1E+30\r\nSI\r\n", ErrorCode::Overflow,
         "the printer, line 7, lies outside -32768..32767 (1 Epson dot matrix, 2 laser)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? ::testing::PrintToString(std::string(c.content)) : "missing file");
        TempFolder dir;
        // A null content writes no file, so the read must fail with FileNotFound.
        if (c.content) dir.write("SETUP.GNM", c.content);
        try {
            readSetup(Folder(dir.path()));
            // This line is reached only if readSetup returned instead of throwing.
            ADD_FAILURE() << "no error";
        } catch (const RunError& e) {
            EXPECT_EQ(e.code(), c.error);
            EXPECT_EQ(e.file(), "SETUP.GNM");
            EXPECT_EQ(e.detail(), c.detail);
        }
    }
}

TEST(SetupFile, RangesSayWhatIsTaken) {
    // The ends of each range as the lines name them.
    for (const float taken : {-360.0f, -359.6f, -359.59f, 359.59f, 359.599f, 10.75f})
        EXPECT_TRUE(longitudeTaken(taken)) << taken;
    for (const float refused : {-360.01f, -359.61f, 359.6f, 360.0f, -359.99f})
        EXPECT_FALSE(longitudeTaken(refused)) << refused;
    // The time zone range includes both of its end constants.
    EXPECT_TRUE(timeZoneTaken(kTimeZoneMin));
    EXPECT_TRUE(timeZoneTaken(kTimeZoneMax));
    EXPECT_FALSE(timeZoneTaken(kTimeZoneMin - 1));
    EXPECT_FALSE(timeZoneTaken(kTimeZoneMax + 1));
}

TEST(ColourFile, ReadsSixteenOrEighteen) {
    TempFolder dir;
    Folder f(dir.path());
    dir.write("PALETTE.STD", "1,2,3,4\r\n5\r\n6,7,8,9,10,11,12,13,14,15,16\r\n");
    ColourTable t = readColourTable(f, 16);
    EXPECT_EQ(t[1], 1);
    EXPECT_EQ(t[16], 16);
    try {
        readColourTable(f, 18);
        ADD_FAILURE();
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), ErrorCode::InputPastEnd);
        // The error names the file as palette.std, though it was written as PALETTE.STD.
        EXPECT_EQ(e.file(), "palette.std");
        EXPECT_EQ(e.detail(), "colour 17 of 18, line 4, is missing: the file ends before it (a colour number 0..15)");
    }
    // The shipped table in data/ must hold 18 colours, each of them at least 0.
    ColourTable shipped = readColourTable(Folder(SOURCE_DIR "/data"), 18);
    for (int i = 1; i <= 18; ++i) EXPECT_GE(colourOf(shipped, i), 0);
    // Text must differ from the background it is written on.
    EXPECT_NE(colourOf(shipped, Text), colourOf(shipped, Background));
    EXPECT_NE(colourOf(shipped, FrameKey), colourOf(shipped, Background));
    EXPECT_NE(colourOf(shipped, TitleText), colourOf(shipped, Highlight));
    EXPECT_NE(colourOf(shipped, NoteText), colourOf(shipped, NoteBackground));
}

TEST(ColourFile, ErrorsNameTheLineAsEachProgramReadsIt) {
    // The first three values take the first ten bytes, so substr(10) keeps 13 values and substr(6)
    // keeps 14.
    const std::string sixteen =
        "0\r\n3\r\n14\r\n15\r\n1\r\n7\r\n0\r\n10\r\n11\r\n7\r\n8\r\n8\r\n12\r\n15\r\n10\r\n5\r\n";
    const struct {
        std::string palette;
        ColourNumbers form;
        const char* detail;  // empty: read
    } cases[] = {
        {sixteen, ColourNumbers::Single, ""},
        {sixteen, ColourNumbers::Integer16, ""},
        {"0\r\n3\r\n\r\n" + sixteen.substr(10), ColourNumbers::Single,
         "colour 3 of 16, line 3, is empty (a colour number 0..15)"},
        {"0\r\n40000\r\n" + sixteen.substr(6), ColourNumbers::Single, ""},
        {"0\r\n40000\r\n" + sixteen.substr(6), ColourNumbers::Integer16,
         "colour 2 of 16, line 2, lies outside -32768..32767 (a colour number 0..15)"},
        {"0,3,14", ColourNumbers::Integer16,
         "colour 4 of 16, line 2, is missing: the file ends before it (-32768..32767, a colour number 0..15)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.palette));
        TempFolder dir;
        dir.write("palette.std", c.palette);
        try {
            // An empty detail means the read must succeed: 40000 is taken as Single but overflows
            // as Integer16.
            readColourTable(Folder(dir.path()), 16, c.form);
            EXPECT_STREQ(c.detail, "");
        } catch (const RunError& e) {
            EXPECT_EQ(e.detail(), c.detail);
        }
    }
    // As 16-bit integers a fraction is rounded, half to even.
    TempFolder dir;
    // 2.5, 3.5 and 14.6 plus the 13 values of substr(10) make 16; rounding half to even gives 2, 4
    // and 15.
    dir.write("palette.std", "2.5,3.5,14.6\r\n" + sixteen.substr(10));
    const ColourTable t = readColourTable(Folder(dir.path()), 16, ColourNumbers::Integer16);
    EXPECT_EQ(t[1], 2);
    EXPECT_EQ(t[2], 4);
    EXPECT_EQ(t[3], 15);
}

TEST(ColourFile, RoundsSingleEntries) {
    // The table holds the floats as stored, and colourOf rounds them on the way out: 14.6 gives 15
    // and 2.5 gives 2.
    ColourTable t{};
    t[4] = 14.6f;
    t[5] = 2.5f;
    EXPECT_EQ(colourOf(t, 4), 15);
    EXPECT_EQ(colourOf(t, 5), 2);
}

TEST(SoundRules, ByProgram) {
    // OnlyWhenSI needs exactly "SI", UnlessNO takes anything but "NO" (lower-case "si" included),
    // and Never ignores the switch.
    EXPECT_TRUE(soundOn(SoundRule::OnlyWhenSI, "SI"));
    EXPECT_FALSE(soundOn(SoundRule::OnlyWhenSI, "si"));
    EXPECT_TRUE(soundOn(SoundRule::UnlessNO, "si"));
    EXPECT_FALSE(soundOn(SoundRule::UnlessNO, "NO"));
    EXPECT_FALSE(soundOn(SoundRule::Never, "SI"));
}

}  // namespace
}  // namespace sundial
