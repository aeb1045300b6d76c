// Build tool: turns code-page-437 PCF bitmap fonts (uncompressed) of 8 pixel
// wide cells into a C++ source with one array per cell height.
//   pcf2cpp out.cpp 14 font14.pcf 16 font16.pcf
// Each glyph becomes cell-height bytes, top row first, bit 7 the leftmost
// pixel, placed in the cell by the font's ascent.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// PCF table type bits looked up in the table of contents. The BDF accelerator table is tried
// before the plain one; either gives the font ascent and descent read below.
constexpr uint32_t kMetrics = 1u << 2, kBitmaps = 1u << 3, kEncodings = 1u << 5, kBdfAccelerators = 1u << 8,
                   kAccelerators = 1u << 1;
// Format bit that selects the compressed metrics layout: five bytes per glyph, each stored with
// 0x80 added, instead of six 16-bit fields.
constexpr uint32_t kCompressedMetrics = 0x100;

// Cursor over the whole font file. Every read checks its bounds first and throws instead of
// reading past the end. bigEndian holds the byte order of the table being read and is set by
// format().
struct Reader {
    const std::vector<uint8_t>& d;
    size_t pos = 0;
    bool bigEndian = false;

    void need(size_t n) const {
        if (pos + n > d.size()) throw std::runtime_error("font file cut short");
    }
    // Builds four bytes in the table's byte order; the bytes 01 00 00 00 give 1 little-endian and
    // 0x01000000 big-endian.
    uint32_t u32() {
        need(4);
        uint32_t v =
            bigEndian ? (uint32_t(d[pos]) << 24 | uint32_t(d[pos + 1]) << 16 | uint32_t(d[pos + 2]) << 8 | d[pos + 3])
                      : (uint32_t(d[pos + 3]) << 24 | uint32_t(d[pos + 2]) << 16 | uint32_t(d[pos + 1]) << 8 | d[pos]);
        pos += 4;
        return v;
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    int16_t i16() {
        need(2);
        uint16_t v = bigEndian ? uint16_t(d[pos] << 8 | d[pos + 1]) : uint16_t(d[pos + 1] << 8 | d[pos]);
        pos += 2;
        return static_cast<int16_t>(v);
    }
    uint8_t u8() {
        need(1);
        return d[pos++];
    }
    // Every table starts with its format word, always little-endian.
    uint32_t format() {
        bigEndian = false;
        uint32_t f = u32();
        // Bit 2 of the format word sets the byte order of every later field in the same table, so
        // each table read must begin with format().
        bigEndian = (f & 4) != 0;
        return f;
    }
};

// One entry of the table of contents; offset counts from the start of the file and is used
// directly as a read position.
struct Table {
    uint32_t type, format, size, offset;
};

// lsb and rsb are the left and right edges of the ink from the glyph origin, so the ink is rsb -
// lsb pixels wide; ascent and descent are rows above and below the baseline.
struct Metric {
    int lsb, rsb, width, ascent, descent;
};

// The whole file goes into memory so the reader can jump straight to any table offset.
std::vector<uint8_t> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    return {s.begin(), s.end()};
}

// The 256 glyphs of one font, cellHeight rows each.
std::vector<uint8_t> convert(const char* path, int cellHeight) {
    std::vector<uint8_t> data = readFile(path);
    Reader r{data};
    // A PCF file opens with the magic bytes 1, 'f', 'c', 'p', then the table count, read
    // little-endian because bigEndian is still false here.
    if (data.size() < 8 || data[0] != 1 || data[1] != 'f' || data[2] != 'c' || data[3] != 'p')
        throw std::runtime_error(std::string(path) + " is not a PCF font");
    r.pos = 4;
    uint32_t count = r.u32();
    std::vector<Table> tables;
    for (uint32_t i = 0; i < count; ++i) {
        Table t{};
        t.type = r.u32();
        t.format = r.u32();
        t.size = r.u32();
        t.offset = r.u32();
        tables.push_back(t);
    }
    auto find = [&](uint32_t type) -> const Table* {
        for (const auto& t : tables)
            if (t.type == type) return &t;
        return nullptr;
    };

    // Font ascent: where the baseline sits in the cell.
    const Table* acc = find(kBdfAccelerators);
    if (!acc) acc = find(kAccelerators);
    if (!acc) throw std::runtime_error("no accelerator table");
    r.pos = acc->offset;
    r.format();
    // Skips eight bytes of the accelerator table to reach the font ascent and descent.
    r.pos += 8;
    int fontAscent = r.i32();
    int fontDescent = r.i32();
    // The font's ascent plus descent must equal the requested cell height, for example 12 + 4 for
    // a 16-row cell. The error reports the height actually found, so a wrong file or argument
    // shows at once.
    if (fontAscent + fontDescent != cellHeight)
        throw std::runtime_error(std::string(path) + ": cell height is " + std::to_string(fontAscent + fontDescent));

    const Table* mt = find(kMetrics);
    if (!mt) throw std::runtime_error("no metrics table");
    r.pos = mt->offset;
    uint32_t mf = r.format();
    std::vector<Metric> metrics;
    if (mf & kCompressedMetrics) {
        // The compressed count is a 16-bit field; casting back to uint16_t keeps a count above
        // 32767 from turning negative.
        int n = static_cast<uint16_t>(r.i16());
        for (int i = 0; i < n; ++i) {
            Metric m{};
            // Each compressed field is stored with 0x80 added, so the byte 0x7E gives -2.
            m.lsb = r.u8() - 0x80;
            m.rsb = r.u8() - 0x80;
            m.width = r.u8() - 0x80;
            m.ascent = r.u8() - 0x80;
            m.descent = r.u8() - 0x80;
            metrics.push_back(m);
        }
    } else {
        int n = r.i32();
        for (int i = 0; i < n; ++i) {
            Metric m{};
            m.lsb = r.i16();
            m.rsb = r.i16();
            m.width = r.i16();
            m.ascent = r.i16();
            m.descent = r.i16();
            // The sixth field of an uncompressed record is read and dropped so the position lands
            // on the next record.
            r.i16();
            metrics.push_back(m);
        }
    }

    const Table* bt = find(kBitmaps);
    if (!bt) throw std::runtime_error("no bitmap table");
    r.pos = bt->offset;
    uint32_t bf = r.format();
    int glyphs = r.i32();
    std::vector<uint32_t> offsets;
    // One offset per glyph, counted from the start of the bitmap data that follows the four size
    // words.
    for (int i = 0; i < glyphs; ++i) offsets.push_back(r.u32());
    // Total bitmap size for each of the four possible row paddings; the one that fits this table's
    // padding is checked against the file below.
    uint32_t sizes[4];
    for (auto& s : sizes) s = r.u32();
    size_t bitmapStart = r.pos;
    // The low two format bits give the row padding in bytes (1, 2, 4 or 8), bits 4 and 5 the scan
    // unit, bit 3 the bit order and bit 2 the byte order. With low bits 2, rows are padded to 4
    // bytes.
    int pad = 1 << (bf & 3);
    int unit = 1 << ((bf >> 4) & 3);
    bool msbBit = (bf & 8) != 0;
    bool msbByte = (bf & 4) != 0;
    // Fails early when the file is too short to hold the whole bitmap block at this padding.
    r.need(sizes[bf & 3]);

    const Table* et = find(kEncodings);
    if (!et) throw std::runtime_error("no encoding table");
    r.pos = et->offset;
    r.format();
    int min2 = r.i16(), max2 = r.i16(), min1 = r.i16(), max1 = r.i16();
    r.i16();  // default char
    // In a single-byte font the first-byte range is 0..0, and the entries cover codes min2..max2
    // with one glyph index each.
    if (min1 != 0 || max1 != 0) throw std::runtime_error("not a single-byte font");
    std::vector<int> index(256, -1);
    // Codes outside 0..255 are still read to keep the position but are dropped. The index 0xffff
    // marks a code with no glyph, and such a code stays at -1 and comes out blank.
    for (int c = min2; c <= max2; ++c) {
        uint16_t g = static_cast<uint16_t>(r.i16());
        if (c >= 0 && c < 256 && g != 0xffff) index[static_cast<size_t>(c)] = g;
    }

    // All 256 cells start empty, so unmapped codes and pixels outside each glyph's ink stay 0.
    std::vector<uint8_t> out(static_cast<size_t>(256 * cellHeight), 0);
    for (int c = 0; c < 256; ++c) {
        int g = index[static_cast<size_t>(c)];
        if (g < 0) continue;
        if (g >= glyphs || g >= static_cast<int>(metrics.size())) throw std::runtime_error("bad glyph index");
        const Metric& m = metrics[static_cast<size_t>(g)];
        int w = m.rsb - m.lsb;
        int h = m.ascent + m.descent;
        // The row length is the ink width rounded up to whole bytes, then up to the padding; 7
        // pixels wide with pad 4 gives 1 byte, rounded up to 4.
        int rowBytes = ((w + 7) / 8 + pad - 1) / pad * pad;
        size_t base = bitmapStart + offsets[static_cast<size_t>(g)];
        for (int y = 0; y < h; ++y) {
            std::vector<uint8_t> row(data.begin() + static_cast<long>(base + static_cast<size_t>(y * rowBytes)),
                                     data.begin() + static_cast<long>(base + static_cast<size_t>((y + 1) * rowBytes)));
            // To most significant bit and byte first.
            if (!msbBit)
                for (auto& b : row) {
                    uint8_t v = 0;
                    for (int i = 0; i < 8; ++i)
                        if (b & (1 << i)) v = static_cast<uint8_t>(v | (0x80 >> i));
                    b = v;
                }
            // When the bit order and the byte order differ and the unit is wider than a byte, the
            // bytes inside each unit are reversed, after any bit reversal above.
            if (msbBit != msbByte && unit > 1)
                for (size_t i = 0; i + static_cast<size_t>(unit) <= row.size(); i += static_cast<size_t>(unit))
                    for (int a = 0, z = unit - 1; a < z; ++a, --z)
                        std::swap(row[i + static_cast<size_t>(a)], row[i + static_cast<size_t>(z)]);
            // The glyph's top row sits fontAscent - m.ascent rows below the cell top. With a font
            // ascent of 12 and a glyph ascent of 10, glyph row 0 lands on cell row 2. Rows falling
            // outside the cell are cut off.
            int cellRow = fontAscent - m.ascent + y;
            if (cellRow < 0 || cellRow >= cellHeight) continue;
            for (int x = 0; x < w; ++x) {
                // lsb shifts the ink sideways within the 8-pixel cell; columns left of 0 or past 7
                // are dropped.
                int cellCol = m.lsb + x;
                if (cellCol < 0 || cellCol >= 8) continue;
                if (row[static_cast<size_t>(x / 8)] & (0x80 >> (x % 8)))
                    out[static_cast<size_t>(c * cellHeight + cellRow)] |= static_cast<uint8_t>(0x80 >> cellCol);
            }
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // After the output name the arguments come in height and font pairs: argc 4 is one pair, argc
    // 6 is two.
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::fprintf(stderr, "usage: pcf2cpp out.cpp height font.pcf [height font.pcf]...\n");
        return 2;
    }
    try {
        std::ostringstream src;
        src << "// Generated at build time from the Terminus Font (code page 437), which is\n"
               "// licensed under the SIL Open Font License 1.1: platform/fonts/LICENSE-terminus.txt.\n"
               "#include \"font.h\"\n\nnamespace sundial::font {\n";
        // One array named kGlyphs followed by the height is written per pair, so heights 14 and 16
        // give the kGlyphs14 and kGlyphs16 that font.h declares.
        for (int a = 2; a < argc; a += 2) {
            int h = std::stoi(argv[a]);
            std::vector<uint8_t> g = convert(argv[a + 1], h);
            src << "\nextern const uint8_t kGlyphs" << h << "[256][" << h << "] = {\n";
            for (int c = 0; c < 256; ++c) {
                src << "    {";
                for (int y = 0; y < h; ++y) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "0x%02x", g[static_cast<size_t>(c * h + y)]);
                    src << hex << (y + 1 < h ? ", " : "");
                }
                src << "},\n";
            }
            src << "};\n";
        }
        src << "\n}  // namespace sundial::font\n";
        // The whole source is built in memory first, so a conversion error throws before the
        // output file is opened.
        std::ofstream out(argv[1], std::ios::binary);
        out << src.str();
        // Checked after writing, so a failure to open and a failure to write both reach the error
        // exit.
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pcf2cpp: %s\n", e.what());
        return 1;
    }
    return 0;
}
