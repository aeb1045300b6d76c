#include <gtest/gtest.h>

#include "flatdial.h"
#include "machine.h"

namespace sundial {
namespace {
using namespace testing;

TEST(DesignMenu, ShowsTheMenuWithItsTextsAndColours) {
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
    EXPECT_EQ(m.textAt(5, 3, 16), std::string(16, ' ')) << "no New mark after start-up";
    // Section heads: Highlight on TitleText; key labels FrameKey on Background.
    const auto& t = m.platform.text();
    EXPECT_EQ(t.at(4, 3).fg, 3);
    EXPECT_EQ(t.at(4, 3).bg, 0);
    EXPECT_EQ(t.at(4, 24).fg, 14);
    EXPECT_EQ(t.at(4, 26).fg, 15);
}

TEST(DesignMenu, ColumnEightyAndTheLastRowsStayBlack) {
    // The frame covers columns 1..79 and rows 1..23: the rest of the screen
    // is cleared black, on the first screen and on every later one.
    for (const char* keys : {"", "2", "2\x1b"}) {
        SCOPED_TRACE(::testing::Message() << "keys \"" << keys << "\"");
        DesignMachine m;
        m.run(flatdial_main, KeyScript(keys));
        const auto& t = m.platform.text();
        for (int row = 2; row <= 25; ++row) EXPECT_EQ(t.at(row, 80).bg, 0) << "row " << row;
        for (int row = 24; row <= 25; ++row)
            for (int col = 1; col <= 80; ++col) ASSERT_EQ(t.at(row, col).bg, 0) << "row " << row << " column " << col;
        EXPECT_EQ(t.at(3, 40).bg, 1) << "inside the frame: Background";
    }
}

TEST(DesignMenu, GatesKeysByWhatIsComputed) {
    // After start-up 4, 6, 8, 9 and letters are refused: the menu stays.
    DesignMachine m;
    m.run(flatdial_main, KeyScript("4689X").ext(scan::F2));
    EXPECT_ROW(m, 23, 3, "Select ");
    EXPECT_ROW(m, 4, 3, "AZIMUTH-ALTITUDE");

    // ENTER opens NEW Values like 2.
    DesignMachine m2;
    m2.run(flatdial_main, KeyScript().enter());
    EXPECT_ROW(m2, 23, 3, "Name    (ENT =");

    // After NEW Values, 4 works (the output choice), 8 and 9 are still refused.
    DesignMachine m3;
    m3.run(flatdial_main, defaultValues().type(" 89"));
    EXPECT_ROW(m3, 5, 3, "      New       ");
    EXPECT_ROW(m3, 23, 3, "Select ");
    DesignMachine m4;
    m4.run(flatdial_main, defaultValues().type(" 4"));
    EXPECT_ROW(m4, 23, 3, "Display / Printer  0/1  ");
}

TEST(DesignMenu, EndStartsTheLauncher) {
    DesignMachine m;
    RunResult r = m.run(flatdial_main, KeyScript("0"));
    EXPECT_EQ(r.started, "DIALMENU");
}

TEST(DesignMenu, MissingSettingsFileStopsTheProgram) {
    HeadlessMachine m;
    m.folder.write("palette.std", readSource("data/palette.std"));
    RunResult r = m.run(flatdial_main, KeyScript(" "));
    EXPECT_EQ(r.error, "File not found");
    EXPECT_EQ(r.status, 1);
}

TEST(DesignMenu, NoBeepUnlessTheSwitchIsExactlySI) {
    DesignMachine loud;
    loud.run(flatdial_main, defaultValues().type(" "));
    EXPECT_EQ(loud.frontend.tones.size(), 4u) << "one Press a Key: two tones twice";
    EXPECT_EQ(loud.frontend.tones[0].hz, 718);
    EXPECT_EQ(loud.frontend.tones[1].hz, 604);

    DesignMachine quiet("P\r\n 45 \r\n 0 \r\nU\r\n 0 \r\n 2 \r\n 1 \r\nsi\r\n");
    quiet.run(flatdial_main, defaultValues().type(" "));
    EXPECT_TRUE(quiet.frontend.tones.empty());
}

}  // namespace
}  // namespace sundial
