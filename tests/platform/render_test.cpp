// The pictures of the screens: the font, the 4:3 frame of the window and
// the PNG files of the headless machine.
#include "render.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "font.h"
#include "headless.h"
#include "checksum.h"
#include "png.h"

namespace sundial {
namespace {

// --- font -----------------------------------------------------------------------

TEST(Font, BlankFullBlockAndLettersInBothHeights) {
    for (int h : {14, 16}) {
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(font::glyph(h, ' ')[y], 0) << h;
            EXPECT_EQ(font::glyph(h, 0xDB)[y], 0xFF) << h;  // full block
        }
        // Every printable ASCII glyph has ink and differs from the others.
        for (int c = 33; c < 127; ++c) {
            int ink = 0;
            for (int y = 0; y < h; ++y) ink += __builtin_popcount(font::glyph(h, static_cast<uint8_t>(c))[y]);
            EXPECT_GT(ink, 1) << h << " " << c;
            for (int d = c + 1; d < 127; ++d)
                EXPECT_NE(std::memcmp(font::glyph(h, static_cast<uint8_t>(c)), font::glyph(h, static_cast<uint8_t>(d)),
                                      static_cast<size_t>(h)),
                          0)
                    << h << " " << c << " " << d;
        }
    }
}

TEST(Font, FrameCharactersJoinTheirNeighbours) {
    // The frames of every text screen are drawn with these; their strokes
    // must reach the cell edges they join.
    for (int h : {14, 16}) {
        const uint8_t* vertical = font::glyph(h, 186);  // double vertical
        EXPECT_EQ(vertical[0], vertical[h - 1]);
        EXPECT_NE(vertical[0], 0);
        const uint8_t* horizontal = font::glyph(h, 205);  // double horizontal
        int fullRows = 0;
        for (int y = 0; y < h; ++y) fullRows += horizontal[y] == 0xFF;
        EXPECT_GE(fullRows, 2);
        // Top-left corner: reaches the right edge and the bottom edge.
        const uint8_t* corner = font::glyph(h, 201);
        EXPECT_EQ(corner[h - 1], vertical[h - 1] & corner[h - 1]);
        bool right = false;
        for (int y = 0; y < h; ++y) right |= (corner[y] & 1) != 0;
        EXPECT_TRUE(right);
    }
}

// --- the text screen picture ------------------------------------------------------

TEST(RenderText, CellsColoursBlinkAndCursor) {
    TextScreen t;
    t.setColour(14, 1);
    t.clear();
    t.locate(1, 1);
    t.print("\xDB");  // full block: all foreground
    t.setColour(16 + 4, 2);
    t.locate(25, 80);
    t.print("\xDB");  // blinking red on green
    IndexedImage on = renderText(t, true, true);
    ASSERT_EQ(on.width, 640);
    ASSERT_EQ(on.height, 400);
    EXPECT_EQ(on.at(0, 0), 14);
    EXPECT_EQ(on.at(7, 15), 14);
    EXPECT_EQ(on.at(8, 0), 1);  // the blank next to it: background
    EXPECT_EQ(on.at(639, 399), 4);
    IndexedImage off = renderText(t, false, true);
    EXPECT_EQ(off.at(639, 399), 2);  // hidden half of the blink: background
    EXPECT_EQ(off.at(0, 0), 14);

    t.locate(3, 10);
    t.showCursor(true);
    IndexedImage cur = renderText(t, true, true);
    EXPECT_EQ(cur.at(72, 2 * 16 + 15), 14);  // underline in the cell's colour
    EXPECT_EQ(cur.at(72, 2 * 16 + 13), 1);
    EXPECT_EQ(renderText(t, true, false).at(72, 2 * 16 + 15), 1);
}

// --- the window's frame -------------------------------------------------------------

uint32_t frameAt(const std::vector<uint32_t>& f, int scale, int x, int y) {
    return f[static_cast<size_t>(y) * static_cast<size_t>(kFrameWidth * scale) + static_cast<size_t>(x)];
}

TEST(ComposeFrame, GraphicsModesFillTheFourByThreeFrame) {
    for (ScreenMode mode : {ScreenMode::Ega640x350, ScreenMode::Vga640x480}) {
        for (int scale : {1, 2}) {
            Video v;
            v.mode = mode;
            v.graphics.setMode(mode);
            const int last = v.graphics.height() - 1;
            v.graphics.linePixels(0, 0, 639, 0, 12);
            v.graphics.linePixels(0, last, 639, last, 10);
            v.graphics.psetPixel(639, 100, 9);
            std::vector<uint32_t> f;
            composeFrame(v, scale, true, true, f);
            ASSERT_EQ(f.size(), static_cast<size_t>(640 * 480 * scale * scale));
            EXPECT_EQ(frameAt(f, scale, 0, 0), kPalette[12]);
            EXPECT_EQ(frameAt(f, scale, 640 * scale - 1, 480 * scale - 1), kPalette[10]);
            // Every screen row covers 480/height of the frame's rows.
            int red = 0, green = 0;
            for (int y = 0; y < 480 * scale; ++y) {
                red += frameAt(f, scale, 5, y) == kPalette[12];
                green += frameAt(f, scale, 5, y) == kPalette[10];
            }
            const double rowsPerRow = 480.0 * scale / v.graphics.height();
            EXPECT_NEAR(red, rowsPerRow, 1) << scale;
            EXPECT_NEAR(green, rowsPerRow, 1) << scale;
            // Columns: each pixel is scale pixels wide.
            int blueRow = -1;
            for (int y = 0; y < 480 * scale && blueRow < 0; ++y)
                if (frameAt(f, scale, 640 * scale - 1, y) == kPalette[9]) blueRow = y;
            EXPECT_NEAR(blueRow, 100 * rowsPerRow, 1);
            int blue = 0;
            for (int x = 0; x < 640 * scale; ++x) blue += frameAt(f, scale, x, blueRow) == kPalette[9];
            EXPECT_EQ(blue, scale);
        }
    }
}

TEST(ComposeFrame, TextModeCellsJoinAndSitBetweenBlackBands) {
    Video v;
    v.text.setColour(14, 1);
    v.text.clear();
    for (int r = 1; r <= 25; ++r) {
        v.text.locate(r, 1);
        v.text.print("\xBA");  // double vertical
    }
    std::vector<uint32_t> f;
    composeFrame(v, 1, true, true, f);
    // Rows 0-1 and 477-479 are the black bands; cells take 19 rows each.
    EXPECT_EQ(frameAt(f, 1, 100, 0), kPalette[0]);
    EXPECT_EQ(frameAt(f, 1, 100, 1), kPalette[0]);
    EXPECT_EQ(frameAt(f, 1, 100, 2), kPalette[1]);
    EXPECT_EQ(frameAt(f, 1, 100, 476), kPalette[1]);
    EXPECT_EQ(frameAt(f, 1, 100, 477), kPalette[0]);
    // The vertical bar runs without a gap from the first cell to the last.
    int col = -1;
    for (int x = 0; x < 8 && col < 0; ++x)
        if (frameAt(f, 1, x, 2) == kPalette[14]) col = x;
    ASSERT_GE(col, 0);
    for (int y = 2; y <= 476; ++y) ASSERT_EQ(frameAt(f, 1, col, y), kPalette[14]) << y;
}

// --- PNG ----------------------------------------------------------------------------

TEST(Png, ChecksumsMatchTheirStandards) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(adler32("Wikipedia"), 0x11E60398u);
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(adler32(""), 1u);
}

TEST(Png, Crc32OfEveryLengthAndStart) {
    // Against the polynomial taken a bit at a time, for lengths around the
    // eight bytes the checksum takes per step and for a running checksum.
    auto bitwise = [](std::string_view bytes, uint32_t crc) {
        crc = ~crc;
        for (unsigned char b : bytes) {
            crc ^= b;
            for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return ~crc;
    };
    std::string bytes;
    for (int i = 0; i < 70; ++i) bytes += static_cast<char>((i * 167 + 13) & 0xFF);
    for (size_t length = 0; length <= bytes.size(); ++length)
        for (uint32_t start : {0u, 0xCBF43926u}) {
            const std::string_view part(bytes.data(), length);
            EXPECT_EQ(crc32(part, start), bitwise(part, start)) << "length " << length << " from " << start;
        }
}

uint32_t be32(const std::string& s, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 | static_cast<uint8_t>(s[at + 3]);
}

struct DecodedPng {
    uint32_t width = 0, height = 0;
    int colourType = -1;
    std::string palette, raw;
};

// Reads back a PNG of stored blocks, checking every chunk's CRC and the
// zlib stream's Adler-32.
DecodedPng decode(const std::string& f) {
    DecodedPng d;
    EXPECT_EQ(f.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string idat;
    for (size_t pos = 8; pos + 12 <= f.size();) {
        uint32_t len = be32(f, pos);
        std::string type = f.substr(pos + 4, 4);
        std::string data = f.substr(pos + 8, len);
        EXPECT_EQ(be32(f, pos + 8 + len), crc32(type + data)) << type;
        if (type == "IHDR") {
            d.width = be32(data, 0);
            d.height = be32(data, 4);
            d.colourType = data[9];
        } else if (type == "PLTE") {
            d.palette = data;
        } else if (type == "IDAT") {
            idat += data;
        }
        pos += 12 + len;
    }
    EXPECT_EQ(idat.substr(0, 2), "\x78\x01");
    size_t pos = 2;
    for (bool last = false; !last && pos < idat.size();) {
        last = idat[pos] & 1;
        size_t n = static_cast<uint8_t>(idat[pos + 1]) | static_cast<size_t>(static_cast<uint8_t>(idat[pos + 2])) << 8;
        size_t nn = static_cast<uint8_t>(idat[pos + 3]) | static_cast<size_t>(static_cast<uint8_t>(idat[pos + 4])) << 8;
        EXPECT_EQ(n ^ 0xFFFF, nn);
        d.raw += idat.substr(pos + 5, n);
        pos += 5 + n;
    }
    EXPECT_EQ(be32(idat, pos), adler32(d.raw));
    return d;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Png, HeadlessMachineSavesBothScreens) {
    HeadlessMachine m;
    Platform& p = m.platform;
    p.color(15, 4);
    p.printAt(1, 1, "A");
    ASSERT_TRUE(m.saveTextPng(m.folder.path() / "text.png"));
    DecodedPng t = decode(readAll(m.folder.path() / "text.png"));
    EXPECT_EQ(t.width, 640u);
    EXPECT_EQ(t.height, 400u);
    EXPECT_EQ(t.colourType, 3);
    ASSERT_EQ(t.palette.size(), 48u);
    EXPECT_EQ(t.palette.substr(4 * 3, 3), std::string("\xAA\x00\x00", 3));
    ASSERT_EQ(t.raw.size(), 400u * 641u);
    IndexedImage want = renderText(p.text());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(static_cast<uint8_t>(t.raw[static_cast<size_t>(y * 641 + 1 + x)]), want.at(x, y));

    EXPECT_FALSE(m.saveGraphicsPng(m.folder.path() / "none.png"));  // text mode: no graphics screen
    p.setScreenMode(ScreenMode::Ega640x350);
    p.graphics().circlePixels(100, 100, 50, 13);
    ASSERT_TRUE(m.saveGraphicsPng(m.folder.path() / "g.png"));
    DecodedPng g = decode(readAll(m.folder.path() / "g.png"));
    EXPECT_EQ(g.width, 640u);
    EXPECT_EQ(g.height, 350u);
    ASSERT_EQ(g.raw.size(), 350u * 641u);
    for (int y = 0; y < 350; ++y) {
        ASSERT_EQ(g.raw[static_cast<size_t>(y * 641)], '\0');
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(static_cast<uint8_t>(g.raw[static_cast<size_t>(y * 641 + 1 + x)]), p.graphics().pixel(x, y));
    }
}

}  // namespace
}  // namespace sundial
