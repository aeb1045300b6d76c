/*
 * Tests HardCopy and HardCopyScreen by printing a headless machine's screen through an lpt1
 * channel and reading the recorded job back by the printer's rules. parseEpson splits a dot-matrix
 * job into the top lines, the ESC "3" line spacing, one ESC "L" graphics band per line and a tail.
 * parsePcl splits a laser job into the top, the raster start, one ESC "*b" row each and a tail.
 * The tests check band and row counts, margins, which pixel lands in which bit, how out-of-range
 * arguments are rewritten in the caller's variables, and ESC stopping a copy. They also check the
 * "no printer" message.
 */
#include "hardcopy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "headless.h"

namespace sundial {
namespace {

// Kept as a string so it concatenates with command letters in finds and comparisons.
const std::string kEsc = "\x1b";

// The bytes of one copy, read back by the printer's rules.
struct EpsonJob {
    std::string top;   // bytes before the line spacing command
    int spacing = -1;  // n of ESC "3" n
    // One printed line: blanks for the margin, then ESC "L", the column count and that many
    // picture bytes.
    struct Band {
        std::string margin;
        int count = -1;  // from the two count bytes
        std::string data;
    };
    std::vector<Band> bands;
    std::string tail;  // what follows the last band
};

// Expects ESC "3" n followed by CR LF. Bands are then read one after another until an ESC not
// followed by "L", or no ESC at all, begins the tail.
EpsonJob parseEpson(const std::string& s) {
    EpsonJob j;
    size_t p = s.find(kEsc + "3");
    EXPECT_NE(p, std::string::npos);
    j.top = s.substr(0, p);
    j.spacing = static_cast<uint8_t>(s[p + 2]);
    EXPECT_EQ(s.substr(p + 3, 2), "\r\n");
    p += 5;
    while (p < s.size()) {
        size_t esc = s.find(kEsc, p);
        if (esc == std::string::npos || s[esc + 1] != 'L') break;
        EpsonJob::Band b;
        b.margin = s.substr(p, esc - p);
        // The count is low byte first, so bytes 32 and 3 give 32 + 3 * 256 = 800.
        b.count = static_cast<uint8_t>(s[esc + 2]) + 256 * static_cast<uint8_t>(s[esc + 3]);
        b.data = s.substr(esc + 4, static_cast<size_t>(b.count));
        p = esc + 4 + static_cast<size_t>(b.count);
        // Every band must end with CR LF, or the next band's margin would be misread.
        EXPECT_EQ(s.substr(p, 2), "\r\n") << "band " << j.bands.size();
        p += 2;
        j.bands.push_back(b);
    }
    j.tail = s.substr(p);
    return j;
}

struct PclJob {
    std::string top, start;
    struct Row {
        int announced = -1;
        std::string data;  // the announced bytes
    };
    std::vector<Row> rows;
    std::string tail;
};

// The top is everything before the first ESC "*t". The start runs through "r1A", and each ESC "*b"
// n "W" row is followed by n data bytes. Whatever does not begin with ESC "*b" is the tail.
PclJob parsePcl(const std::string& s) {
    PclJob j;
    size_t p = s.find(kEsc + "*t");
    EXPECT_NE(p, std::string::npos);
    j.top = s.substr(0, p);
    size_t afterStart = s.find("r1A", p);
    j.start = s.substr(p, afterStart + 3 - p);
    p = afterStart + 3;
    while (s.compare(p, 3, kEsc + "*b") == 0) {
        size_t w = s.find('W', p);
        PclJob::Row r;
        // n is the decimal number between "*b" and "W".
        r.announced = std::stoi(s.substr(p + 3, w - p - 3));
        r.data = s.substr(w + 1, static_cast<size_t>(r.announced));
        // A shorter substring means the job ended inside a row.
        EXPECT_EQ(r.data.size(), static_cast<size_t>(r.announced));
        p = w + 1 + static_cast<size_t>(r.announced);
        j.rows.push_back(r);
    }
    j.tail = s.substr(p);
    return j;
}

struct Args {
    // Fields follow HardCopy's argument order. copy passes them by reference, so a test can read
    // back the corrected values.
    int16_t kind, left, top, x1, x2, y1, y2, rotation;
};

// Runs one copy on a fresh printer job; the job's bytes come back.
std::string copy(HeadlessMachine& m, Args& a) {
    auto ch = m.platform.openChannel("lpt1");
    HardCopy(m.platform, *ch, a.kind, a.left, a.top, a.x1, a.x2, a.y1, a.y2, a.rotation);
    // Closing the channel ends the job so that printerJobs includes it.
    ch.reset();
    auto jobs = m.printerJobs();
    return jobs.empty() ? std::string() : jobs.back();
}

void fillScreen(Platform& p, int colour) {
    GraphicsScreen& g = p.graphics();
    // Draws each row across columns 0..639 in the colour.
    for (int y = 0; y < g.height(); ++y) g.linePixels(0, y, 639, y, colour);
}

// --- the drawings' call in the four cases --------------------------------------------

TEST(HardCopy, DotMatrixOn640x480) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Vga640x480);
    Args a{1, 10, 0, 0, 0, 0, 0, 0};
    EpsonJob j = parseEpson(copy(m, a));
    EXPECT_EQ(j.top, "");
    EXPECT_EQ(j.spacing, 18);
    // 480 screen rows at eight pins per band give 60 bands.
    ASSERT_EQ(j.bands.size(), 60u);
    for (const auto& b : j.bands) {
        EXPECT_EQ(b.margin, std::string(10, ' '));
        // The 640 columns are printed 1.25 times each: 800 bytes.
        EXPECT_EQ(b.count, 800);  // bytes 32 and 3
        EXPECT_EQ(b.data, std::string(800, '\0'));
    }
    // ESC "2" restores the default line spacing, and a form feed ends the page.
    EXPECT_EQ(j.tail, kEsc + "2\r\n\f");
    // The zero window became the whole screen in the caller's variables.
    EXPECT_EQ(a.x1, 0);
    EXPECT_EQ(a.x2, 639);
    EXPECT_EQ(a.y1, 0);
    EXPECT_EQ(a.y2, 479);
}

TEST(HardCopy, DotMatrixOn640x350ReadsBlankBelowTheScreen) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Ega640x350);
    fillScreen(m.platform, 7);
    Args a{1, 10, 0, 0, 0, 0, 0, 0};
    std::string bytes = copy(m, a);
    EpsonJob j = parseEpson(bytes);
    EXPECT_EQ(j.spacing, 24);
    // 350 rows make 43.75 bands, so a 44th band is started.
    ASSERT_EQ(j.bands.size(), 44u);
    // The first count sits after the five-byte spacing line and the ten margin blanks: 0x0a + 3 *
    // 256 = 778.
    EXPECT_EQ(bytes.substr(5 + 10, 4), kEsc + "L\x0a\x03");
    for (size_t i = 0; i < j.bands.size(); ++i) {
        EXPECT_EQ(j.bands[i].count, 778);
        // Rows 344..349 are on the screen; rows 350 and 351 are not.
        char want = i + 1 < j.bands.size() ? '\xff' : '\xfc';
        EXPECT_EQ(j.bands[i].data, std::string(778, want)) << i;
    }
    EXPECT_EQ(a.y2, 349);  // lowered to the last row of the mode
    EXPECT_EQ(j.tail, kEsc + "2\r\n\f");
}

TEST(HardCopy, LaserOn640x480) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Vga640x480);
    m.platform.graphics().psetPixel(0, 0, 1);      // leftmost pixel: bit 7 of the first byte
    m.platform.graphics().psetPixel(639, 479, 1);  // rightmost: bit 0 of the last byte of the last row
    Args a{2, 10, 0, 0, 0, 0, 0, 0};
    PclJob j = parsePcl(copy(m, a));
    // ESC "*t100R" sets 100 dots per inch and ESC "*r1A" starts raster graphics.
    EXPECT_EQ(j.start, kEsc + "*t100R" + kEsc + "*r1A");
    ASSERT_EQ(j.rows.size(), 480u);
    for (const auto& r : j.rows) {
        // 10 zero bytes for the left margin plus 80 bytes for 640 pixels.
        EXPECT_EQ(r.announced, 90);
        EXPECT_EQ(r.data.substr(0, 10), std::string(10, '\0'));
    }
    EXPECT_EQ(static_cast<uint8_t>(j.rows[0].data[10]), 0x80);
    EXPECT_EQ(static_cast<uint8_t>(j.rows[479].data[89]), 0x01);
    // ESC "*rB" ends raster graphics before the form feed.
    EXPECT_EQ(j.tail, kEsc + "*rB\f");
}

TEST(HardCopy, LaserOn640x350PrintsEachRowOnceOrTwice) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Ega640x350);
    // Each screen row writes 2 y + 1 in binary in its first 16 pixels (odd,
    // so no byte is 26, which the printer would get as 18).
    for (int y = 0; y < 350; ++y)
        for (int b = 0; b < 16; ++b)
            if ((2 * y + 1) & (0x8000 >> b)) m.platform.graphics().psetPixel(b, y, 15);
    Args a{2, 10, 0, 0, 0, 0, 0, 0};
    PclJob j = parsePcl(copy(m, a));
    // About 480 rows: the single-precision sum decides the last one.
    EXPECT_GE(j.rows.size(), 479u);
    EXPECT_LE(j.rows.size(), 481u);
    std::vector<int> seen(350, 0);
    int last = -1;
    for (const auto& r : j.rows) {
        EXPECT_EQ(r.announced, 90);
        // Bytes 10 and 11, just past the margin, hold 2y + 1 for the screen row y that was
        // sampled, so (value - 1) / 2 recovers y.
        int row = ((static_cast<uint8_t>(r.data[10]) << 8 | static_cast<uint8_t>(r.data[11])) - 1) / 2;
        ASSERT_LT(row, 350);
        // Rows must come out in screen order.
        EXPECT_GE(row, last);
        last = row;
        ++seen[static_cast<size_t>(row)];
    }
    // Stretching 350 rows to about 480 repeats some rows but skips none.
    for (int y = 0; y < 350; ++y) {
        EXPECT_GE(seen[static_cast<size_t>(y)], 1) << y;
        EXPECT_LE(seen[static_cast<size_t>(y)], 2) << y;
    }
    EXPECT_EQ(last, 349);
}

// --- windows, turned copies and picture bytes ---------------------------------------------

TEST(HardCopy, SmallWindowPrintsItsTenByEightPixels) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Vga640x480);
    GraphicsScreen& g = m.platform.graphics();
    // Each column of the window (10, 10)-(19, 17) gets a pin pattern of its
    // own, so the printed bytes tell which column each one shows.
    std::map<uint8_t, int> columnOf;
    // Column c gets one pixel on row 10 + (c - 10), so its byte has only pin c - 10 set: 0x80 for
    // column 10 down to 0x01 for column 17.
    for (int c = 10; c <= 17; ++c) {
        g.psetPixel(c, 10 + (c - 10), 4);
        columnOf[static_cast<uint8_t>(0x80 >> (c - 10))] = c;
    }
    // Columns 18 and 19 get two pixels each, giving 0x81 and 0x41, bytes no single-pixel column
    // produces.
    g.psetPixel(18, 10, 4);
    g.psetPixel(18, 17, 4);
    columnOf[0x81] = 18;
    g.psetPixel(19, 11, 4);
    g.psetPixel(19, 17, 4);
    columnOf[0x41] = 19;
    // A byte from any of these outside pixels would match no entry in columnOf and fail the find
    // below.
    g.psetPixel(9, 12, 4);   // just outside: left
    g.psetPixel(14, 18, 4);  // and below
    g.psetPixel(20, 13, 4);  // and right
    Args a{1, 0, 0, 10, 19, 10, 17, 0};
    EpsonJob j = parseEpson(copy(m, a));
    ASSERT_EQ(j.bands.size(), 1u);
    const std::string& d = j.bands[0].data;
    ASSERT_EQ(d.size(), 13u);  // 10 columns at 1.25: 12.5, rounded up
    std::set<int> printed;
    int last = 0;
    for (char byte : d) {
        auto it = columnOf.find(static_cast<uint8_t>(byte));
        ASSERT_NE(it, columnOf.end()) << std::hex << int(static_cast<uint8_t>(byte));
        // 13 bytes from 10 columns repeat some columns, but only in increasing order.
        EXPECT_GE(it->second, last);
        last = it->second;
        printed.insert(it->second);
    }
    EXPECT_EQ(printed.size(), 10u);
    EXPECT_EQ(*printed.begin(), 10);
    EXPECT_EQ(*printed.rbegin(), 19);
}

TEST(HardCopy, WindowStartingAtColumnOrRowZeroPrintsTheWholeScreen) {
    struct Case {
        Args in;
        bool whole;
    } cases[] = {
        {{1, 0, 0, 0, 19, 10, 17, 0}, true},   {{1, 0, 0, 10, 19, 0, 17, 0}, true},
        {{1, 0, 0, 10, 10, 10, 17, 0}, true},   // no width
        {{1, 0, 0, 10, 640, 10, 17, 0}, true},  // beyond the last column
        {{1, 0, 0, 10, 19, 17, 17, 0}, true},   // no height
        {{1, 0, 0, 1, 639, 1, 479, 0}, false},
    };
    for (const auto& c : cases) {
        HeadlessMachine m;
        m.platform.setScreenMode(ScreenMode::Vga640x480);
        Args a = c.in;
        EpsonJob j = parseEpson(copy(m, a));
        if (c.whole) {
            EXPECT_EQ(a.x1, 0);
            EXPECT_EQ(a.x2, 639);
            EXPECT_EQ(a.y1, 0);
            EXPECT_EQ(a.y2, 479);
            EXPECT_EQ(j.bands.size(), 60u);
        } else {
            EXPECT_EQ(a.x1, c.in.x1);
            EXPECT_EQ(j.bands.size(), 60u);
            // The window covers columns 1..639: 639 * 1.25 = 798.75 gives 799 bytes.
            EXPECT_EQ(j.bands[0].count, 799);
        }
    }
}

TEST(HardCopy, ArgumentsAreCorrectedInPlace) {
    struct Case {
        Args in, out;
    } cases[] = {
        {{3, 71, 51, 0, 0, 0, 0, 2}, {1, 0, 0, 0, 639, 0, 479, 0}},
        {{0, -1, -1, 0, 0, 0, 0, -1}, {1, 0, 0, 0, 639, 0, 479, 0}},
        {{2, 70, 50, 0, 0, 0, 0, 1}, {2, 70, 50, 0, 639, 0, 479, 1}},
        {{1, 5, 2, 5, 100, 7, 900, 0}, {1, 5, 2, 5, 100, 7, 479, 0}},
    };
    for (const auto& c : cases) {
        HeadlessMachine m;
        m.platform.setScreenMode(ScreenMode::Vga640x480);
        Args a = c.in;
        std::string bytes = copy(m, a);
        EXPECT_EQ(a.kind, c.out.kind);
        EXPECT_EQ(a.left, c.out.left);
        EXPECT_EQ(a.top, c.out.top);
        EXPECT_EQ(a.x1, c.out.x1);
        EXPECT_EQ(a.x2, c.out.x2);
        EXPECT_EQ(a.y1, c.out.y1);
        EXPECT_EQ(a.y2, c.out.y2);
        EXPECT_EQ(a.rotation, c.out.rotation);
        std::string top;
        // Each top line is a CR LF sent before the first escape sequence.
        for (int i = 0; i < c.out.top; ++i) top += "\r\n";
        EXPECT_EQ(bytes.substr(0, top.size() + 1), top + kEsc);
    }
}

TEST(HardCopy, TurnedDotMatrixPrintsTheRightEdgeFirst) {
    for (ScreenMode mode : {ScreenMode::Vga640x480, ScreenMode::Ega640x350}) {
        HeadlessMachine m;
        m.platform.setScreenMode(mode);
        // A turned copy prints from the right edge: each band is eight screen columns, 640 / 8 =
        // 80 bands, and row 0 is the first byte.
        m.platform.graphics().psetPixel(639, 0, 2);  // top right: first band, first byte, top pin
        m.platform.graphics().psetPixel(631, 0, 2);  // eight columns left: the second band
        Args a{1, 3, 0, 0, 0, 0, 0, 1};
        EpsonJob j = parseEpson(copy(m, a));
        EXPECT_EQ(j.spacing, 24);
        ASSERT_EQ(j.bands.size(), 80u);
        EXPECT_EQ(j.bands[0].margin, "   ");
        EXPECT_EQ(j.bands[0].count, 800);  // 480 x 1.666 and 350 x 2.286, rounded
        EXPECT_EQ(static_cast<uint8_t>(j.bands[0].data[0]), 0x80);
        EXPECT_EQ(static_cast<uint8_t>(j.bands[1].data[0]), 0x80);
        // Row 0 fills at most bytes 0..2, so byte 3 already shows the next row.
        EXPECT_EQ(static_cast<uint8_t>(j.bands[0].data[3]), 0x00);  // row 0 is printed twice at most
        EXPECT_EQ(j.tail, kEsc + "2\r\n\f");
    }
}

TEST(HardCopy, TurnedLaserRowsAreScreenColumns) {
    // On 640 x 350 each screen row gives 480/350 samples: the top pixel
    // fills the first two bits.
    struct Case {
        ScreenMode mode;
        int bytesPerRow;
        uint8_t firstByte;
    } cases[] = {{ScreenMode::Vga640x480, 60, 0x80}, {ScreenMode::Ega640x350, 60, 0xC0}};
    for (const auto& c : cases) {
        HeadlessMachine m;
        m.platform.setScreenMode(c.mode);
        m.platform.graphics().psetPixel(639, 0, 2);
        Args a{2, 4, 1, 0, 0, 0, 0, 1};
        std::string bytes = copy(m, a);
        PclJob j = parsePcl(bytes);
        // top 1 gives one CR LF before the raster start.
        EXPECT_EQ(j.top, "\r\n");
        EXPECT_EQ(j.start, kEsc + "*t75R" + kEsc + "*r1A");
        // A turned laser copy sends one row per screen column and uses 75 dots per inch.
        ASSERT_EQ(j.rows.size(), 640u);
        // left 4 adds four margin bytes to each row.
        for (const auto& r : j.rows) EXPECT_EQ(r.announced, c.bytesPerRow + 4);
        EXPECT_EQ(j.rows[0].data.substr(0, 4), std::string(4, '\0'));
        EXPECT_EQ(static_cast<uint8_t>(j.rows[0].data[4]), c.firstByte);
        EXPECT_EQ(j.tail, kEsc + "*rB\f");
    }
}

TEST(HardCopy, PictureByte26IsSentAs18ButCountsAreNot) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Vga640x480);
    GraphicsScreen& g = m.platform.graphics();
    // Pins 3, 4 and 6 of column 1 in the first band: the byte 0001 1010.
    for (int y : {3, 4, 6}) g.psetPixel(1, y, 5);
    // The same bits across a laser byte: pixels 3, 4 and 6 of row 1.
    for (int x : {3, 4, 6}) g.psetPixel(x, 1, 5);
    // A dot-matrix window 21 columns wide: 26 printed columns.
    Args a{1, 0, 0, 1, 21, 1, 200, 0};
    EpsonJob j = parseEpson(copy(m, a));
    // 21 columns at 1.25 give 26 bytes. A count of 26 still goes out as 26.
    EXPECT_EQ(j.bands[0].count, 26);
    std::string all = m.printerJobs().back();
    // The count bytes ESC "L" 26 0 are found unchanged in the job.
    EXPECT_NE(all.find(std::string("\x1bL\x1a\x00", 4)), std::string::npos);
    Args whole{1, 0, 0, 0, 0, 0, 0, 0};
    EpsonJob w = parseEpson(copy(m, whole));
    EXPECT_EQ(static_cast<uint8_t>(w.bands[0].data[2]), 18);  // column 1 (position 1.6)
    Args laser{2, 0, 0, 0, 0, 0, 0, 0};
    PclJob l = parsePcl(copy(m, laser));
    // With left 0 the laser row has no margin, and its first byte, 0001 1010, arrives as 18.
    EXPECT_EQ(static_cast<uint8_t>(l.rows[1].data[0]), 18);
}

TEST(HardCopy, PrinterNotReadyWritesNoPrinterAndSendsNothing) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Ega640x350);
    m.platform.color(14);
    m.platform.locate(5, 10);
    auto ch = m.platform.openChannel("lpt1");
    // Switched off after the channel is open, so the job exists but gets no bytes.
    m.frontend.printerOn = false;
    Args a{1, 10, 0, 0, 0, 0, 0, 0};
    HardCopy(m.platform, *ch, a.kind, a.left, a.top, a.x1, a.x2, a.y1, a.y2, a.rotation);
    ch.reset();
    EXPECT_EQ(m.printerJobs(), std::vector<std::string>{""});
    const GraphicsScreen& g = m.platform.graphics();
    std::string shown;
    // The message is written at the cursor, row 5 column 10, in the current colour 14.
    for (int c = 10; c < 20; ++c) shown += static_cast<char>(g.textCell(5, c).ch);
    EXPECT_EQ(shown, "no printer");
    EXPECT_EQ(g.textCell(5, 10).colour, 14);
    EXPECT_EQ(m.platform.cursorRow(), 6);  // followed by a line end
    EXPECT_EQ(m.platform.cursorCol(), 1);
}

TEST(HardCopy, ScreenCopyOfADrawingOpensNoJobWhenThePrinterIsOff) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Vga640x480);
    m.frontend.printerOn = false;
    // 7 is out of range and is corrected through the reference when the copy is made.
    int16_t kind = 7;
    HardCopyScreen(m.platform, kind);
    EXPECT_TRUE(m.printerJobs().empty());
    // With no job opened, the message starts at row 1, column 1.
    EXPECT_EQ(m.platform.graphics().textCell(1, 1).ch, 'n');

    m.frontend.printerOn = true;
    HardCopyScreen(m.platform, kind);
    EXPECT_EQ(kind, 1);
    ASSERT_EQ(m.printerJobs().size(), 1u);
    EpsonJob j = parseEpson(m.printerJobs()[0]);
    EXPECT_EQ(j.bands.size(), 60u);
    // Only the kind is given, yet the copy uses a ten-blank margin.
    EXPECT_EQ(j.bands[0].margin, std::string(10, ' '));
}

TEST(HardCopy, EscStopsTheCopyButTheClosingSequenceIsSent) {
    struct Case {
        int16_t kind;
        KeyScript keys;
        size_t units;  // bands or rows sent
    } cases[] = {
        {1, KeyScript().esc(), 1},
        {1, KeyScript("x").esc(), 2},  // any other key is discarded
        {1, KeyScript().ext(scan::Up).esc(), 2},
        {2, KeyScript().esc(), 1},
    };
    for (const auto& c : cases) {
        HeadlessMachine m;
        m.platform.setScreenMode(ScreenMode::Vga640x480);
        m.frontend.feed(c.keys);
        Args a{c.kind, 0, 0, 0, 0, 0, 0, 0};
        std::string bytes = copy(m, a);
        if (c.kind == 1) {
            EpsonJob j = parseEpson(bytes);
            EXPECT_EQ(j.bands.size(), c.units);
            EXPECT_EQ(j.tail, kEsc + "2\r\n\f");
        } else {
            PclJob j = parsePcl(bytes);
            EXPECT_EQ(j.rows.size(), c.units);
            EXPECT_EQ(j.tail, kEsc + "*rB\f");
        }
        // Every fed key is consumed, including the discarded ones.
        EXPECT_TRUE(m.frontend.keys.empty());
    }
}

}  // namespace
}  // namespace sundial
