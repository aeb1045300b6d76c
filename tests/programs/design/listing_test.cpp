#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dial_table_listing.h"
#include "design_file.h"
#include "design_programs.h"
#include "flatdial.h"
#include "format.h"
#include "machine.h"
#include "twinwire.h"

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
    EXPECT_ROW(
        m, 3, 1,
        cp437::toUtf8("Test Place             \xAF Latit.  45\xF8  0'  \xAF Longit.    0\xF8  0' West  \xAF TZ   0h"));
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
    using DesignProgram::loadSunPayload;
    using DesignProgram::sunPayload;
    using FlatDial::FlatDial;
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
        d.sun.table(1, kSunRow, SunRightAscension) = ra;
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
    EXPECT_EQ(out.substr(0, 80),
              "PLANE SUNDIAL -     SUNDIAL DESIGN  -  SUN'S  DATA  " + std::string(17, ' ') + " pg.  1 \n\r\n");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 5);  // four full pages and the end
    EXPECT_NE(out.find(" pg.  5 "), std::string::npos);
    EXPECT_EQ(out.find(" pg.  6 "), std::string::npos);
    EXPECT_NE(out.find("-------------------\r\nMAR   20 "), std::string::npos) << "the equinox slot is dated March 20";
    EXPECT_NE(out.find("\r\nDEC   22 "), std::string::npos) << "the winter solstice slot prints 21.5 as 22";
    // Back at the menu after the print menu's 0.
    EXPECT_ROW(m, 4, 3, "AZIMUTH-ALTITUDE");
}

TEST(PrintMenu, HourSelectionShowsTheHours) {
    DesignMachine m;
    m.run(flatdial_main, valuesThen("411"));
    EXPECT_ROW(m, 4, 4, "PRINT  DATA - At a given Hour - ALL Days (Hour-Line)");
    EXPECT_ROW(m, 7, 4, " 1 )  6.00");
    EXPECT_ROW(m, 7, 34, "13 ) 18.00");
}

// ---------------------------------------------------------------------------
// The sun-data listing and its print menu in every dial program: the same
// pages, stops and selections under each program's own header.

class SunDataListingOf : public ::testing::TestWithParam<DesignProgramCase> {
protected:
    // After NEW Values with the defaults, the keys given.
    KeyScript valuesThen(std::string_view keys) const { return GetParam().valuesKeys().type(" ").type(keys); }
    // The one printer job of a run on those keys.
    std::string printed(const KeyScript& keys) const {
        DesignMachine m;
        m.run(GetParam().entry, keys);
        const auto jobs = m.printerJobs();
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.empty() ? std::string() : jobs[0];
    }
};

TEST_P(SunDataListingOf, FirstScreenPage) {
    // The page waits when its counter passes 14: day 2's first line is there.
    DesignMachine m;
    m.run(GetParam().entry, valuesThen("404"));
    EXPECT_ROW(m, 1, 1, std::string(GetParam().traits.listingTitle).substr(0, 12));
    EXPECT_ROW(m, 8, 1, "JAN    1 ");
    EXPECT_EQ(m.textAt(21, 1, 80), std::string(80, ' '));
    EXPECT_ROW(m, 22, 1, "JAN   31 ");
}

TEST_P(SunDataListingOf, PrinterPagesWithFormFeeds) {
    const std::string out = printed(valuesThen("414").pause().type("0"));
    // Its header, numbered on every page.
    const std::string header = out.substr(0, out.find('\n'));
    const size_t number = header.rfind(" 1 ");
    ASSERT_NE(number, std::string::npos) << header;
    const std::string lead = header.substr(0, number);
    auto page = [&](char n) { return lead + ' ' + n + ' '; };
    EXPECT_EQ(header.substr(0, 12), std::string(GetParam().traits.listingTitle).substr(0, 12));
    EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 5);  // four full pages and the end
    EXPECT_NE(out.find('\f' + page('5')), std::string::npos);
    EXPECT_EQ(out.find(page('6')), std::string::npos);
    EXPECT_NE(out.find("-------------------\r\nMAR   20 "), std::string::npos) << "the equinox slot is dated March 20";
    EXPECT_NE(out.find("\r\nDEC   22 "), std::string::npos) << "the winter solstice slot prints 21.5 as 22";
}

TEST_P(SunDataListingOf, BackAtTheMenuAfterThePrintMenu) {
    DesignMachine m;
    m.run(GetParam().entry, valuesThen("414").pause().type("0"));
    EXPECT_ROW(m, 5, 3, "      New       ");
    EXPECT_ROW(m, 23, 3, "Select ");
}

TEST_P(SunDataListingOf, EscStopsBetweenDays) {
    DesignMachine m;
    m.run(GetParam().entry, valuesThen("414").esc());
    EXPECT_EQ(m.printerJobs().size(), 1u);
    EXPECT_NE(printedLines(m).size(), 0u);
    for (const std::string& line : printedLines(m))
        EXPECT_EQ(line.find("JAN   31"), std::string::npos) << "stopped after the first day";
    EXPECT_ROW(m, 4, 3, "AZIMUTH-ALTITUDE");
    EXPECT_ROW(m, 23, 3, "Select ");
}

TEST_P(SunDataListingOf, PrinterNotReadyKeepsTheProgram) {
    DesignMachine m;
    m.frontend.printerOn = false;
    RunResult r = m.run(GetParam().entry, valuesThen("41"));
    EXPECT_TRUE(r.error.empty());
    EXPECT_ROW(m, 23, 3, "Device fault - Press a Key");
    DesignMachine again;
    again.frontend.printerOn = false;
    again.run(GetParam().entry, valuesThen("41").pause().type(" 4"));
    EXPECT_ROW(again, 23, 3, std::string(GetParam().printPrompt)) << "the sun data are still there";
}

TEST_P(SunDataListingOf, HourSelectionOffersEveryHour) {
    DesignMachine m;
    m.run(GetParam().entry, valuesThen("411"));
    EXPECT_ROW(m, 4, 4, "PRINT  DATA - At a given Hour - ALL Days (Hour-Line)");
    EXPECT_ROW(m, 7, 4, " 1 ) ");
    EXPECT_ROW(m, 7, 34, "13 ) ");
}

TEST_P(SunDataListingOf, DaySelectionTakesTheNearestDay) {
    // Day 16 lies 15 days from day 1 and from day 31: the tie keeps day 1.
    const std::string out = printed(valuesThen("412").type("116").enter().pause().type("0"));
    EXPECT_NE(out.find("\r\nJAN    1 "), std::string::npos);
    EXPECT_EQ(out.find("\r\nJAN   31 "), std::string::npos);
}

TEST_P(SunDataListingOf, DaySelectionAcrossTheNewYear) {
    // 1 December to 31 January every 10 days: January is held as days 370,
    // 380, 390 and a typed 0120 means the coming January, not December.
    const struct {
        const char* typed;
        const char* listed;
    } cases[] = {
        {"120", "\r\nJAN   20 "}, {"1215", "\r\nDEC   11 "}, {"1201", "\r\nDEC    1 "}, {"131", "\r\nJAN   30 "}};
    KeyScript k = newValuesKey(GetParam());
    for (int i = entersToFirstDay(GetParam()); i > 0; --i) k.enter();
    k.type("1201").enter().type("131").enter().type("10").enter().enter().enter().enter().pause();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string out = printed(KeyScript(k).type(" 412").type(c.typed).enter().pause().type("0"));
        EXPECT_NE(out.find(c.listed), std::string::npos) << out.substr(0, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, SunDataListingOf,
                         ::testing::ValuesIn(designProgramsOffering(MenuAction::PrintSunData)), programName);

// ---------------------------------------------------------------------------
// The print menu of every design program, as whole screens.

struct ListedProgram {
    const char* name;
    ProgramEntry entry;
    KeyScript dial;              // NEW Calculation with the answers offered, after NEW Values
    const char* printMenu;       // the sun-data listing's print menu on the printer
    const char* dataSheetEntry;  // the row the dial listing adds for its data sheet
};

const ListedProgram kListedPrograms[] = {
    {"FLATDIAL", flatdial_main, KeyScript("6\r\r\r\r"),
     R"(  PLANE SUNDIALS -                                                SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║  PRINT DATA                                                                 ║
║                                                                             ║
║                                                                             ║
║  1 - At a given Hour               in ALL Days    (Hour-Line)               ║
║                                                                             ║
║  2 - At a given Day                in ALL Hours   (Daily-Line)              ║
║                                                                             ║
║  3 - At SOLSTICES and EQUINOCE     in ALL Hours                             ║
║                                                                             ║
║  4 - At ALL Days                   in ALL Hours                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║  0 - Main Menu                                                              ║
║                                                                             ║
║                                                                             ║
║ ESC  Stop Printing    -    SPACE  Interrupt Scrolling                       ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)",
     "║  5 - SUNDIAL'S  DATA                                                        ║"},
    {"TWINWIRE", twinwire_main, KeyScript("6").type(std::string(14, '\r')),
     R"(  BIFILAR SUNDIALS -                                              SUNDIAL DESIGN
╔═════════════════════════════════════════════════════════════════════════════╗
║                                                                             ║
║  PRINT DATA                                                                 ║
║                                                                             ║
║                                                                             ║
║  1 - At a given Hour               in ALL Days    (Hour-Line)               ║
║                                                                             ║
║  2 - At a given Day                in ALL Hours   (Daily-Line)              ║
║                                                                             ║
║  3 - At SOLSTICES and EQUINOCE     in ALL Hours                             ║
║                                                                             ║
║  4 - At ALL Days                   in ALL Hours                             ║
║                                                                             ║
║                                                                             ║
║                                                                             ║
║  0 - Main Menu                                                              ║
║                                                                             ║
║                                                                             ║
║ ESC  Stop Printing   -    SPACE  Interrupt Scroll                           ║
║                                                                             ║
╠═════════════════════════════════════════════════════════════════════════════╣
║ Select                                                                      ║


)",
     "║  5 - SUNDIAL'S  DATA                                                        ║"},
};

// A failing case names its program.
void PrintTo(const ListedProgram& p, std::ostream* os) { *os << p.name; }

class PrintMenuOf : public ::testing::TestWithParam<ListedProgram> {};

// The screen with one row replaced.
std::string withRow(const std::string& screen, int row, const std::string& text) {
    size_t at = 0;
    for (int r = 1; r < row; ++r) at = screen.find('\n', at) + 1;
    return screen.substr(0, at) + text + screen.substr(screen.find('\n', at));
}

TEST_P(PrintMenuOf, SunDataListing) {
    DesignMachine m;
    m.run(GetParam().entry, valuesThen("41"));
    EXPECT_EQ(m.screen(), GetParam().printMenu);
}

TEST_P(PrintMenuOf, DialListingOffersTheDataSheet) {
    DesignMachine m;
    KeyScript k = valuesThen("");
    for (KeyEvent key : GetParam().dial.keys()) k.key(key);
    m.run(GetParam().entry, k.pause().type(" 81"));
    EXPECT_EQ(m.screen(), withRow(GetParam().printMenu, 15, GetParam().dataSheetEntry));
}

TEST_P(PrintMenuOf, OnTheScreenItDisplays) {
    DesignMachine m;
    m.run(GetParam().entry, valuesThen("40"));
    EXPECT_EQ(m.screen(), withRow(GetParam().printMenu, 4,
                                  "║  DISPLAY DATA                                                               ║"));
    // The title Highlight on TitleText, key labels FrameKey and texts Text
    // on Background, the keys of a running listing in colour 12.
    const auto& t = m.platform.text();
    EXPECT_EQ(t.at(4, 4).fg, 3);
    EXPECT_EQ(t.at(4, 4).bg, 0);
    EXPECT_EQ(t.at(7, 4).fg, 14);
    EXPECT_EQ(t.at(7, 8).fg, 15);
    EXPECT_EQ(t.at(7, 8).bg, 1);
    EXPECT_EQ(t.at(20, 3).fg, 12);
}

TEST_P(PrintMenuOf, RefusesKeysItDoesNotOffer) {
    // 5 belongs to the dial listing; 6, 9 and letters to no entry.
    DesignMachine m;
    m.run(GetParam().entry, valuesThen("41569X"));
    EXPECT_EQ(m.screen(), GetParam().printMenu);
    EXPECT_EQ(m.printerJobs(), std::vector<std::string>{""}) << "nothing listed";
}

INSTANTIATE_TEST_SUITE_P(Programs, PrintMenuOf, ::testing::ValuesIn(kListedPrograms),
                         [](const ::testing::TestParamInfo<ListedProgram>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// The print menu's table and the selection of an entry.

TEST(PrintMenuTable, EntriesOfferedByListing) {
    struct Case {
        char key;
        ListingKind kind;
        bool offered;
    } cases[] = {{'1', ListingKind::SunData, true},  {'4', ListingKind::SunData, true},
                 {'5', ListingKind::SunData, false}, {'5', ListingKind::Dial, true},
                 {'6', ListingKind::Dial, false},    {'0', ListingKind::SunData, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << (c.kind == ListingKind::Dial ? " dial" : " sun data"));
        const PrintMenuEntry* e = printMenuEntry(kPrintMenu, c.kind, c.key);
        EXPECT_EQ(e != nullptr, c.offered);
    }
    EXPECT_EQ(printMenuEntry(kPrintMenu, ListingKind::Dial, '0')->select, PrintSelect::Leave);
}

TEST(PrintMenuTable, SelectionOfEachEntry) {
    // 3 requested days (the special slots are 4..6) and 13 hours.
    struct Case {
        char key;
        int hour, slot;
        ListingSelection want;
    } cases[] = {
        {'1', 5, 1, {PrintSelect::OneHour, 1, 6, 5, 5}},      {'2', 1, 2, {PrintSelect::OneDay, 2, 2, 1, 13}},
        {'3', 1, 1, {PrintSelect::SpecialDays, 4, 6, 1, 13}}, {'4', 1, 1, {PrintSelect::AllDays, 1, 6, 1, 13}},
        {'5', 1, 1, {PrintSelect::ChoiceOnly, 1, 6, 1, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << c.key);
        const ListingSelection s =
            printSelection(*printMenuEntry(kPrintMenu, ListingKind::Dial, c.key), 3, 13, c.hour, c.slot);
        EXPECT_EQ(s.select, c.want.select);
        EXPECT_EQ(s.key, c.key);
        EXPECT_EQ(s.firstSlot, c.want.firstSlot);
        EXPECT_EQ(s.lastSlot, c.want.lastSlot);
        EXPECT_EQ(s.firstHour, c.want.firstHour);
        EXPECT_EQ(s.lastHour, c.want.lastHour);
    }
}

TEST(PrintMenuTable, SlotOfATypedDate) {
    struct Case {
        std::vector<float> days;
        float typed;
        int slot;
    } cases[] = {
        {{1, 31}, 116, 1},  // 15 days from either: the earlier
        {{1, 31}, 117, 2},  // 16 from day 1, 14 from day 31
        {{1, 31}, 321, 3},  // the equinox and the solstices follow the requested days
        {{1, 31}, 621, 4},
        {{1, 31}, 1221, 5},
        {{1, 31}, 1301, 0},                              // no month 13
        {{100}, 1105, 1},                                // a single day is listed whatever the date
        {{335, 345, 355, 365, 375, 385, 395}, 120, 6},   // 20 January of the coming year: day 385
        {{335, 345, 355, 365, 375, 385, 395}, 1215, 2},  // day 349, nearer to 345
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.typed << " over " << c.days.size() << " days from " << c.days[0]);
        SunTable t;
        for (size_t i = 0; i < c.days.size(); ++i) t(static_cast<int>(i) + 1, kDayRow, 1) = c.days[i];
        EXPECT_EQ(slotOfDate(t, static_cast<int>(c.days.size()), c.typed), c.slot);
    }
}

// ---------------------------------------------------------------------------
// The pieces every listing shares.

TEST(ClockRules, HoursAndMinutesOfAClockHour) {
    // Through the hour heads' template "##h##m".
    struct Case {
        float hour;
        ClockRule rule;
        const char* shown;
    } cases[] = {
        {6.5f, ClockRule::TemplateRounds, " 6h30m"},
        {6.5f, ClockRule::CutMinutes, " 6h30m"},
        {6.5f, ClockRule::RoundedMinutes, " 6h30m"},
        // Just below 7: the template's rounding shows 60, the cut 59, the rounded rule 7h 0m.
        {6.99999f, ClockRule::TemplateRounds, " 6h60m"},
        {6.99999f, ClockRule::CutMinutes, " 6h59m"},
        {6.99999f, ClockRule::RoundedMinutes, " 7h 0m"},
        // 12.2 is 12.1999998 in single precision: the cut loses a minute.
        {12.2f, ClockRule::CutMinutes, "12h11m"},
        {12.2f, ClockRule::RoundedMinutes, "12h12m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hour << " rule " << static_cast<int>(c.rule));
        const ClockParts t = clockParts(c.hour, c.rule);
        EXPECT_EQ(Using("##h##m", {t.hours, t.minutes}), c.shown);
    }
}

TEST(PlaceLineText, DegreesMinutesAndTheSideOfGreenwich) {
    const double degPerRad = 180 / 3.1415926;
    auto rad = [&](double deg) { return static_cast<float>(deg / degPerRad); };
    struct Case {
        Place place;
        const char* line;
    } cases[] = {
        {{"Test Place", 0, 0, rad(45), 0, 0},
         "Test Place             » Latit.  45°  0'  » Longit.    0°  0' West  » TZ   0h"},
        // 59.6 minutes go to the next degree; a negative longitude is East.
        {{"A place with a long name", 0, 0, rad(45 + 59.6 / 60), rad(-12.5), -1},
         "A place with a long    » Latit.  46°  0'  » Longit.  -12° 30' East  » TZ  -1h"},
        // The degree takes the sign after the minutes were carried.
        {{"S", 0, 0, rad(-0.999), rad(179.5), 12},
         "S                      » Latit.  -1°  0'  » Longit.  179° 30' West  » TZ  12h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.name);
        EXPECT_EQ(cp437::toUtf8(placeLineText(c.place, degPerRad)), c.line);
    }
}

// A printer-like channel that keeps what it is sent.
class KeptChannel : public Channel {
public:
    explicit KeptChannel(std::string& out) : out_(out) {}
    void write(std::string_view b) override {
        out_ += b;
        for (char c : b) column_ = (c == '\r' || c == '\n' || c == '\f') ? 1 : column_ + 1;
    }
    void lineEnd() override { write("\r\n"); }
    void tab(int col) override {
        if (column_ > col) lineEnd();
        if (column_ < col) write(std::string(static_cast<size_t>(col - column_), ' '));
    }
    bool isScreen() const override { return false; }

private:
    std::string& out_;
    int column_ = 1;
};

TEST(ListingPages, OnPaperAFormFeedAndTheNextNumberedHeader) {
    // 100 lines, 48 to a page: the page ends when its counter passes 48.
    HeadlessMachine m;
    std::string out;
    Listing listing(m.platform, [] {});
    listing.open(std::make_unique<KeptChannel>(out));
    listing.select({});
    auto header = [&] {
        listing.out().writeLine("page" + plainNumber(static_cast<float>(listing.page())));
        listing.headerWritten();
    };
    header();
    std::string want = "page 1 \r\n";
    for (int i = 1; i <= 100; ++i) {
        listing.out().writeLine(std::to_string(i));
        listing.count();
        listing.pageIfFull(kSunDataPages, header);
        want += std::to_string(i) + "\r\n";
        if (i == 49) want += "\fpage 2 \r\n";
        if (i == 98) want += "\fpage 3 \r\n";
    }
    EXPECT_EQ(out, want);
}

TEST(ListingPages, OnTheScreenAKeyWaitBeepingWhenTheRuleSaysSo) {
    // 40 lines on the screen, 14 to a page: a wait after lines 15 and 30.
    for (bool beep : {false, true}) {
        SCOPED_TRACE(beep ? "beeping" : "silent");
        HeadlessMachine m;
        int beeps = 0, headers = 0;
        Listing listing(m.platform, [&] { ++beeps; });
        listing.open("scrn:");
        m.frontend.feed(KeyScript("abc"));
        for (int i = 1; i <= 40; ++i) {
            listing.count();
            listing.pageIfFull({14, 48, beep}, [&] {
                ++headers;
                listing.headerWritten();
            });
        }
        EXPECT_EQ(headers, 2);
        EXPECT_EQ(m.frontend.keys.size(), 1u) << "two key waits";
        EXPECT_EQ(beeps, beep ? 2 : 0);
        EXPECT_EQ(listing.page(), 1) << "the screen does not number its pages on";
    }
}

TEST(ListingPages, AFirstPageOfItsOwnLengthThenTheOthers) {
    // A block above the first page's table: it ends when its counter passes
    // 42, the later pages when theirs passes 47; a new selection starts
    // from a first page again, on paper and on the screen alike.
    const PageRule rule{15, 47, true, 9, 42};
    struct Case {
        const char* device;
        int first, later;  // lines on the first page and on a later one
    } cases[] = {{"lpt1:", 43, 48}, {"scrn:", 10, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        HeadlessMachine m;
        m.frontend.feed(KeyScript(std::string(40, 'k')));
        Listing listing(m.platform, [] {});
        listing.open(c.device);
        for (int selection = 0; selection < 2; ++selection) {
            listing.select({});
            listing.headerWritten();
            std::vector<int> pageLines;
            int lines = 0;
            for (int i = 1; i <= c.first + 2 * c.later; ++i) {
                listing.count();
                ++lines;
                listing.pageIfFull(rule, [&] {
                    pageLines.push_back(lines);
                    lines = 0;
                    listing.headerWritten();
                });
            }
            EXPECT_EQ(pageLines, (std::vector<int>{c.first, c.later, c.later})) << "selection " << selection;
        }
    }
}

TEST(ListingPages, ATurnedPageWhateverItsLines) {
    // A page the listing's layout ends (EQTGRAPH's 90 rows): on paper a form
    // feed and the next number, on the screen a key wait with its beep.
    HeadlessMachine m;
    std::string out;
    Listing paper(m.platform, [] {});
    paper.open(std::make_unique<KeptChannel>(out));
    paper.select({});
    int headers = 0;
    paper.turnPage(true, [&] { ++headers; });
    EXPECT_EQ(out, "\f");
    EXPECT_EQ(paper.page(), 2);
    int beeps = 0;
    Listing screen(m.platform, [&] { ++beeps; });
    screen.open("scrn:");
    screen.select({});
    m.frontend.feed(KeyScript("ab"));
    screen.turnPage(true, [&] { ++headers; });
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(m.frontend.keys.size(), 1u) << "one key wait";
    EXPECT_EQ(screen.page(), 1);
}

TEST(ListingPages, EscStopsSpacePausesOnTheScreenOnly) {
    struct Case {
        const char* device;
        KeyScript keys;
        bool stops;
        size_t keysLeft;
    } cases[] = {
        {"scrn:", KeyScript().esc(), true, 0},          {"lpt1:", KeyScript().esc(), true, 0},
        {"scrn:", KeyScript(" x"), false, 0},            // SPACE waits for the next key
        {"lpt1:", KeyScript(" x"), false, 1},            // on paper SPACE is ignored
        {"scrn:", KeyScript().pause().esc(), false, 2},  // no key waiting: the listing goes on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.device << " " << c.keys.keys().size() << " keys");
        HeadlessMachine m;
        Listing listing(m.platform, [] {});
        listing.open(c.device);
        m.frontend.feed(c.keys);
        EXPECT_EQ(listing.stopRequested(), c.stops);
        EXPECT_EQ(m.frontend.keys.size(), c.keysLeft);
    }
}

// ---------------------------------------------------------------------------
// The dial tables over data another dial program would give: other texts,
// a computed row, a wider window, rounded hour heads, four lines a day.

struct OtherDial {
    SunTable sun;
    DialTableSpec spec;
    int days;

    OtherDial(int dayCount, int hours) : days(dayCount) {
        for (int i = 1; i <= days + 3; ++i) {
            sun(i, kDayRow, 1) = i <= days ? static_cast<float>(i) : 0;
            for (int h = 1; h <= hours; ++h) sun(i, h, SunClockHour) = 5.99999f + static_cast<float>(h);
        }
        spec.head = {"OTHER DIAL ",
                     "SUNDIAL DESIGN",
                     " pag. ",
                     "THE PLACE",
                     ClockRule::RoundedMinutes,
                     '-',
                     {}};  // no line feed after the place
        spec.rows.push_back({"x = ", [](int slot, int hour) { return 100.0 * slot + hour; }, {-99999, 99999}});
        // No point at the second hour; -12000 is inside this window.
        spec.rows.push_back({"        y = ",
                             [](int, int hour) { return hour == 2 ? static_cast<double>(kNoPoint) : -12000.0; },
                             {-99999, 99999}});
        spec.linesPerDay = 4;
    }
    std::string list(ListingSelection s, bool zodiac = false) {
        HeadlessMachine m;
        std::string out;
        Listing listing(m.platform, [] {});
        listing.open(std::make_unique<KeptChannel>(out));
        listing.select(s);
        ListDialTables(listing, spec, {sun, days, zodiac});
        return out;
    }
};

TEST(DialTableData, TextsRowsAndHourHeadsAreTheProgramsOwn) {
    OtherDial d(1, 9);
    const std::string out = d.list({PrintSelect::AllDays, 1, 4, 1, 9}, true);
    const std::string first = "\r\nOTHER DIAL " + std::string(58, ' ') + " pag.  1 \r\nSUNDIAL DESIGN\r\n\r\n" +
                              std::string(kZodiacNote) + "\r\n\r\nTHE PLACE\r\n" +
                              "Date / Hour   7h 0m   8h 0m   9h 0m  10h 0m  11h 0m  12h 0m  13h 0m  14h 0m\r\n" +
                              std::string(80, '-') + "\r\n";
    EXPECT_EQ(out.substr(0, first.size()), first);
    EXPECT_NE(out.find("JAN  1  x =   101.0   102.0   103.0 "), std::string::npos);
    // Inside this window -12000 is printed, wider than its field.
    EXPECT_NE(out.find("        y = %-12000.0         %-12000.0 "), std::string::npos);
    EXPECT_NE(out.find("\r\n----------------------------\r\nMAR 20  x =   201.0 "), std::string::npos);
    // The ninth hour in a block of its own on the next page.
    EXPECT_NE(out.find("\fOTHER DIAL " + std::string(58, ' ') + " pag.  2 \r\n"), std::string::npos);
    EXPECT_NE(out.find("Date / Hour  15h 0m\r\n"), std::string::npos);
    EXPECT_EQ(out.back(), '\f');
}

TEST(DialTableData, ADayCountsTheLinesTheProgramSays) {
    // Four lines a day: the page passes 48 lines with the 13th day.
    OtherDial d(20, 2);
    const std::string out = d.list({PrintSelect::AllDays, 1, 23, 1, 2});
    const size_t feed = out.find('\f');
    ASSERT_NE(feed, std::string::npos);
    EXPECT_NE(out.rfind("JAN 13  ", feed), std::string::npos);
    EXPECT_EQ(out.find("JAN 14  "), out.find("\r\nJAN 14  ", feed) + 2) << "day 14 opens page 2";
}

}  // namespace
}  // namespace sundial
