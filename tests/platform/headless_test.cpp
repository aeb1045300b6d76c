/*
 * Runs small programs on a HeadlessMachine, feeding keys from a KeyScript, then checks the
 * RunResult, the text screen, recorded tones, printer jobs and the folder. Each case builds a
 * fresh machine. Setup such as installProgram, folder.write or turning frontend.printerOn off goes
 * before run, so the program sees it.
 */
#include "headless.h"

#include <gtest/gtest.h>

namespace sundial {
namespace {

// A tiny program: asks for keys, echoes them, starts another on 'S', stops
// with a run-time error on 'E', ends on '0'.
int tinyProgram(Platform& p) {
    p.color(15, 1);
    p.cls();
    p.printAt(1, 1, "\xC9\xCD\xBB Select");
    p.locate(3, 1);
    while (true) {
        KeyEvent k = p.waitKey();
        if (k.ch == '0') return 0;
        if (k.ch == 'S') p.startProgram("DIALMENU");
        if (k.ch == 'E') throw RunError(ErrorCode::FileNotFound);
        if (k.ch == 'B') p.tone(718, 1 / 18.2);
        if (k.ch == 'P') {
            auto ch = p.openChannel("lpt1:");
            ch->writeLine("LINE");
            ch->write("\f");
        }
        p.print(std::string(1, static_cast<char>(k.ch)));
    }
}

// With "abB0", a, b and B are echoed from row 3 and B also plays one tone. Then 0 returns status 0
// while keys remain, so scriptEnded stays false.
TEST(Headless, RunsAProgramWithScriptedKeys) {
    HeadlessMachine m;
    RunResult r = m.run(tinyProgram, KeyScript("abB0"));
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.scriptEnded);
    EXPECT_EQ(m.textAt(1, 1, 10), "╔═╗ Select");
    EXPECT_EQ(m.row(3).substr(0, 3), "abB");
    ASSERT_EQ(m.frontend.tones.size(), 1u);
    EXPECT_EQ(m.frontend.tones[0].hz, 718);
    EXPECT_EQ(m.platform.text().at(3, 1).fg, 15);
}

// No '0' comes, so after "ab" the loop asks for another key and the run ends because the script is
// used up.
TEST(Headless, ScriptRunningOutEndsTheRun) {
    HeadlessMachine m;
    RunResult r = m.run(tinyProgram, KeyScript("ab"));
    EXPECT_TRUE(r.scriptEnded);
}

// If DIALMENU is not installed, starting it fails with "File not found", and the message is shown
// on the screen. Once it is installed, r.started names it.
TEST(Headless, StartingAProgram) {
    HeadlessMachine m;
    RunResult missing = m.run(tinyProgram, KeyScript("S"));
    EXPECT_EQ(missing.error, "File not found");
    EXPECT_NE(m.screen().find("File not found"), std::string::npos);

    HeadlessMachine m2;
    m2.installProgram("DIALMENU");
    RunResult r = m2.run(tinyProgram, KeyScript("S"));
    EXPECT_EQ(r.started, "DIALMENU");
}

// The thrown RunError gives status 1. The blank after 'E' is the key the shown message waits for.
TEST(Headless, RunErrorShowsMessageAndWaits) {
    HeadlessMachine m;
    RunResult r = m.run(tinyProgram, KeyScript("E "));
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.scriptEnded) << "the key after the message ends it";
    EXPECT_NE(m.screen().find("File not found"), std::string::npos);
}

int readsTheSettings(Platform& p) {
    p.folder().read("SETUP.GNM");
    return 0;
}

TEST(Headless, AMissingFileThatEndsTheProgramIsNamed) {
    HeadlessMachine m;
    RunResult r = m.run(readsTheSettings, KeyScript("x"));
    EXPECT_EQ(r.error, "File not found");
    EXPECT_EQ(endErrorLine("FLATDIAL", m.platform),
              "FLATDIAL: file SETUP.GNM not found in folder " + m.folder.path().string());

    // Found: the program ends normally and nothing is named.
    HeadlessMachine n;
    n.folder.write("SETUP.GNM", "x");
    n.run(readsTheSettings);
    EXPECT_EQ(endErrorLine("FLATDIAL", n.platform), "");
}

// Each 'P' gives one job. writeLine adds CR LF and the form feed follows as a raw byte. With the
// printer off, the same key gives "Device fault".
TEST(Headless, PrinterJobsAreFilesOfRawBytes) {
    HeadlessMachine m;
    m.run(tinyProgram, KeyScript("PP0"));
    auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0], "LINE\r\n\f");
    m.frontend.printerOn = false;
    RunResult r = m.run(tinyProgram, KeyScript("P"));
    EXPECT_EQ(r.error, "Device fault");
}

// The form feed clears the screen and returns to the top left, so "junk" is gone. tab(10) moves
// 'c' to column 10, and the newline moves "d" down to row 2.
TEST(Headless, ScreenChannelInterpretsFormFeedAndTab) {
    HeadlessMachine m;
    auto ch = m.platform.openChannel("SCRN:");
    ch->write("junk\f");
    ch->write("ab");
    ch->tab(10);
    ch->write("c\n");
    ch->write("d");
    EXPECT_EQ(m.row(1).substr(0, 12), "ab       c  ");
    EXPECT_EQ(m.row(2).substr(0, 2), "d ");
}

}  // namespace
}  // namespace sundial
