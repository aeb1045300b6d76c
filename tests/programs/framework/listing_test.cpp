#include <gtest/gtest.h>

#include <algorithm>

#include "design_file.h"
#include "flatdial.h"
#include "machine.h"

namespace sundial {
namespace {
using namespace testing;

KeyScript valuesThen(std::string_view keys) { return defaultValues().type(" ").type(keys); }

TEST(SunDataListing, FirstScreenPage) {
    DesignMachine m;
    m.run(flatdial_main, valuesThen("404"));
    EXPECT_ROW(m, 1, 1, "PLANE SUNDIAL -     SUNDIAL DESIGN  -  SUN'S  DATA  ");
    EXPECT_ROW(m, 1, 70, " pg.  1 ");
    EXPECT_EQ(m.textAt(2, 1, 80), std::string(80, ' '));
    EXPECT_ROW(m, 3, 1, cp437::toUtf8("Test Place             \xAF Latit.  45\xF8  0'  \xAF Longit.    0\xF8  0' West  \xAF TZ   0h"));
    EXPECT_ROW(m, 5, 1, " DATE        HOUR          R.A.       DECL.      T.Eq.       Az.       Alt.");
    EXPECT_EQ(m.textAt(7, 1, 80), std::string(80, '_'));
    EXPECT_ROW(m, 8, 1, "JAN    1      6    0");
    EXPECT_ROW(m, 9, 1, "              7    0");
    EXPECT_EQ(m.textAt(21, 1, 80), std::string(80, ' '));
    // The page waits when its counter passes 14: day 2's first line is there.
    EXPECT_ROW(m, 22, 1, "JAN   31      6    0");
}

// A design program whose file payloads can be made and read directly.
struct OpenDial : FlatDial {
    using FlatDial::FlatDial;
    using DesignProgram::loadSunPayload;
    using DesignProgram::sunPayload;
};

TEST(SunDataListing, FinishesWhateverRightAscensionAFileHolds) {
    // A sun-data file can hold any finite value; reducing a huge right
    // ascension 24 hours at a time would never end.
    DesignMachine source;
    source.run(flatdial_main, defaultValues().type(" 3").type("a").enter().type(" "));
    auto payload = decodeDesignFile(source.folder.read("azima.gnm"), "CLOCK", "SUNDATA");
    ASSERT_TRUE(payload);
    for (float ra : {1e30f, -1e30f}) {
        DesignMachine m;
        OpenDial d(m.platform);
        ASSERT_TRUE(d.loadSunPayload(*payload));
        d.sunTable(1, kSunRow, SunRightAscension) = ra;
        m.folder.write("azimb.gnm", encodeDesignFile("CLOCK", "SUNDATA", d.sunPayload()));
        m.run(flatdial_main, KeyScript("10").type("1").enter().type(" 404"));
        EXPECT_ROW(m, 8, 1, "JAN    1      6    0") << ra;
    }
}

TEST(SunDataListing, PrinterPagesWithFormFeeds) {
    DesignMachine m;
    m.run(flatdial_main, valuesThen("414").pause().type("0"));
    auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const std::string& out = jobs[0];
    EXPECT_EQ(out.substr(0, 80), "PLANE SUNDIAL -     SUNDIAL DESIGN  -  SUN'S  DATA  " + std::string(17, ' ') + " pg.  1 \n\r\n");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 5);  // four full pages and the end
    EXPECT_NE(out.find(" pg.  5 "), std::string::npos);
    EXPECT_EQ(out.find(" pg.  6 "), std::string::npos);
    EXPECT_NE(out.find("-------------------\r\nMAR   20 "), std::string::npos) << "the equinox slot is dated March 20";
    EXPECT_NE(out.find("\r\nDEC   22 "), std::string::npos) << "the winter solstice slot prints 21.5 as 22";
    // Back at the menu after the print menu's 0.
    EXPECT_ROW(m, 4, 3, "AZIMUTH-ALTITUDE");
}

TEST(SunDataListing, EscStopsBetweenDays) {
    DesignMachine m;
    m.run(flatdial_main, valuesThen("414").esc());
    auto jobs = m.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].find("JAN   31"), std::string::npos) << "stopped after the first day";
    EXPECT_ROW(m, 4, 3, "AZIMUTH-ALTITUDE");
}

TEST(SunDataListing, PrinterNotReadyKeepsTheProgram) {
    DesignMachine m;
    m.frontend.printerOn = false;
    RunResult r = m.run(flatdial_main, valuesThen("41"));
    EXPECT_TRUE(r.error.empty());
    EXPECT_ROW(m, 23, 3, "Device fault - Press a Key");
    m.frontend.printerOn = true;
    m.frontend.feed(KeyScript(" 4"));
}

TEST(PrintMenu, DaySelection) {
    // One hour of all days, and one day picked by date (nearest requested day).
    DesignMachine m;
    m.run(flatdial_main, valuesThen("411"));
    EXPECT_ROW(m, 4, 4, "PRINT  DATA - At a given Hour - ALL Days (Hour-Line)");
    EXPECT_ROW(m, 7, 4, " 1 )  6.00");
    EXPECT_ROW(m, 7, 34, "13 ) 18.00");

    DesignMachine d;
    d.run(flatdial_main, valuesThen("412").type("116").enter().pause().type("0"));
    auto jobs = d.printerJobs();
    ASSERT_EQ(jobs.size(), 1u);
    // Day 16 lies 15 days from day 1 and from day 31: the tie keeps day 1.
    EXPECT_NE(jobs[0].find("\r\nJAN    1 "), std::string::npos);
    EXPECT_EQ(jobs[0].find("\r\nJAN   31 "), std::string::npos);
}

TEST(PrintMenu, DaySelectionAcrossTheNewYear) {
    // 1 December to 31 January every 10 days: January is held as days 370,
    // 380, 390 and a typed 0120 means the coming January, not December.
    struct Case {
        const char* typed;
        const char* listed;
    } cases[] = {{"120", "\r\nJAN   20 "}, {"1215", "\r\nDEC   11 "}, {"1201", "\r\nDEC    1 "}, {"131", "\r\nJAN   30 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DesignMachine m;
        KeyScript k("2");
        for (int i = 0; i < 6; ++i) k.enter();
        k.type("1201").enter().type("131").enter().type("10").enter().enter().enter().enter().pause();
        m.run(flatdial_main, k.type(" 412").type(c.typed).enter().pause().type("0"));
        auto jobs = m.printerJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_NE(jobs[0].find(c.listed), std::string::npos) << jobs[0].substr(0, 400);
    }
}

}  // namespace
}  // namespace sundial
