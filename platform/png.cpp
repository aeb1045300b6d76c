/*
 * Builds PNG files in memory. The encoders turn pixels into rows, each led by a zero filter byte.
 * Those rows go into a zlib stream of stored, uncompressed deflate blocks. encode wraps the stream
 * in IHDR, an optional PLTE, IDAT and IEND chunks, each with a CRC. encodeIndexed and encodeRgb
 * check the size and build the rows; writeFile only saves the bytes.
 */
#include "png.h"

#include <fstream>
#include <stdexcept>

#include "checksum.h"

namespace sundial::png {
namespace {

// Big-endian, as PNG stores every length and field: 0x01020304 becomes bytes 01 02 03 04.
void put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

// The CRC covers the type and data but not the length, hence the separate body string.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, crc32(body));
}

// The zlib stream of raw: stored blocks of at most 65535 bytes.
std::string zlibStored(const std::string& raw) {
    // Fixed two-byte zlib header before the blocks; the stream ends with the Adler-32 of the
    // uncompressed bytes.
    std::string z = "\x78\x01";
    size_t pos = 0;
    // A do-while, so empty input still yields one final block of length 0. Each block has a final
    // flag byte, then LEN and its ones' complement NLEN, low byte first: 70000 bytes give blocks
    // of 65535 and 4465.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    put32(z, adler32(raw));
    return z;
}

std::string encode(int width, int height, int colourType, const std::string& rows, const std::string& plte) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    ihdr += static_cast<char>(8);           // bit depth
    ihdr += static_cast<char>(colourType);  // 2 truecolour, 3 indexed
    ihdr += std::string(3, '\0');           // deflate, adaptive filters, no interlace
    chunk(out, "IHDR", ihdr);
    if (!plte.empty()) chunk(out, "PLTE", plte);
    chunk(out, "IDAT", zlibStored(rows));
    chunk(out, "IEND", "");
    return out;
}

// Too few pixels throw; pixels beyond width times height are ignored.
void checkSize(int width, int height, size_t have) {
    if (width <= 0 || height <= 0 || have < static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::invalid_argument("png: image size does not match its pixels");
}

}  // namespace

std::string encodeIndexed(int width, int height, std::span<const uint8_t> pixels, std::span<const uint32_t> palette) {
    checkSize(width, height, pixels.size());
    // PLTE holds one RGB triple per entry, taken from 0xRRGGBB.
    if (palette.empty() || palette.size() > 256) throw std::invalid_argument("png: palette of 1 to 256 colours");
    std::string plte;
    for (uint32_t c : palette) {
        plte += static_cast<char>((c >> 16) & 0xFF);
        plte += static_cast<char>((c >> 8) & 0xFF);
        plte += static_cast<char>(c & 0xFF);
    }
    std::string rows;
    // One filter byte plus one index byte per pixel for each row.
    rows.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) + 1));
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // filter: none
        const uint8_t* p = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            uint8_t v = p[x];
            // An index past the palette's end is written as 0, so the file never points outside
            // PLTE.
            rows += static_cast<char>(v < palette.size() ? v : 0);
        }
    }
    return encode(width, height, 3, rows, plte);
}

std::string encodeRgb(int width, int height, std::span<const uint32_t> pixels) {
    checkSize(width, height, pixels.size());
    std::string rows;
    rows.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        const uint32_t* p = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            rows += static_cast<char>((p[x] >> 16) & 0xFF);
            rows += static_cast<char>((p[x] >> 8) & 0xFF);
            rows += static_cast<char>(p[x] & 0xFF);
        }
    }
    return encode(width, height, 2, rows, "");
}

// The stream state after the write is the result; a file that could not be opened leaves it
// failed.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace sundial::png
