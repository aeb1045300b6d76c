/*
 * Builds and checks design files. Each has a 64-byte header: the magic, two 8-byte padded names,
 * then version, payload length and CRC-32 as little-endian 32-bit numbers, with zeros up to 64
 * bytes. The payload follows. RecordWriter fills it with four-byte numbers, length-prefixed
 * strings and shape-prefixed tables, and RecordReader must read them back in the same order. The
 * reader latches a failure on the first short read, bad length, non-finite float or shape
 * mismatch, and later reads then give zeros or empties. decodeDesignFile refuses a file that
 * differs in any header field, the length or the checksum; readDesignHeader only looks at the
 * names and the version.
 */
#include "design_file.h"

#include "checksum.h"
#include "format.h"

#include <array>
#include <cmath>
#include <cstring>

namespace sundial {
namespace {

constexpr std::string_view kMagic = "SUNDIAL DESIGN FILE\x1a";  // 20 bytes
constexpr size_t kHeaderSize = 64;
constexpr size_t kMaxString = 4096;

void putU32(std::string& out, uint32_t v) {
    // Low byte first, whatever the host's byte order.
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.append(bytes, 4);
}

uint32_t getU32(std::string_view in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// A program's or a kind's name in its 8-byte header field.
std::string nameField(std::string_view name) { return padded(name.substr(0, 8), 8); }

}  // namespace

RecordWriter& RecordWriter::put(float v) {
    uint32_t bits;
    // The float's bits are copied as they are and written like any other 32-bit word.
    std::memcpy(&bits, &v, 4);
    putU32(out_, bits);
    return *this;
}

RecordWriter& RecordWriter::put(int32_t v) {
    putU32(out_, static_cast<uint32_t>(v));
    return *this;
}

RecordWriter& RecordWriter::put(std::string_view s) {
    put(static_cast<int32_t>(s.size()));
    out_ += s;
    return *this;
}

RecordWriter& RecordWriter::put(const Table3& t) {
    // Three int32 shape words, then the values in values() order.
    put(static_cast<int32_t>(t.slots())).put(static_cast<int32_t>(t.rows())).put(static_cast<int32_t>(t.comps()));
    out_.reserve(out_.size() + 4 * t.values().size());
    for (float v : t.values()) put(v);
    return *this;
}

bool RecordReader::take(void* dst, size_t n) {
    // pos_ only ever moves after this check, so pos_ <= in_.size() holds and the subtraction
    // cannot wrap.
    if (fail_ || in_.size() - pos_ < n) {
        fail_ = true;
        return false;
    }
    std::memcpy(dst, in_.data() + pos_, n);
    pos_ += n;
    return true;
}

void RecordReader::skip(size_t n) {
    if (fail_ || in_.size() - pos_ < n)
        fail_ = true;
    else
        pos_ += n;
}

float RecordReader::getFloat() {
    uint32_t bits = 0;
    // A failed read gives 0, and the reader stays failed.
    if (!take(&bits, 4)) return 0;
    float v;
    std::memcpy(&v, &bits, 4);
    // Every stored value is finite; anything else is damage.
    if (!std::isfinite(v)) {
        fail_ = true;
        return 0;
    }
    return v;
}

int32_t RecordReader::getInt() {
    int32_t v = 0;
    take(&v, 4);
    return v;
}

std::string RecordReader::getString() {
    int32_t n = getInt();
    // Strings are capped at kMaxString bytes, so a damaged length cannot ask for a huge buffer.
    if (n < 0 || static_cast<size_t>(n) > kMaxString) fail_ = true;
    std::string s;
    if (fail_) return s;
    s.resize(static_cast<size_t>(n));
    take(s.data(), s.size());
    return s;
}

std::string RecordReader::getBytes() {
    int32_t n = getInt();
    // The only bound is the bytes left, so a nested record of any size that fits can be read.
    if (n < 0 || static_cast<size_t>(n) > in_.size() - pos_) fail_ = true;
    std::string s;
    if (fail_) return s;
    s.resize(static_cast<size_t>(n));
    take(s.data(), s.size());
    return s;
}

void RecordReader::get(Table3& t) {
    // The stored shape must equal t's exactly. On a mismatch nothing more is read and t keeps its
    // old values.
    if (getInt() != t.slots() || getInt() != t.rows() || getInt() != t.comps()) fail_ = true;
    if (fail_) return;
    for (float& v : t.values()) v = getFloat();
}

Table3 RecordReader::getTable(const Table3& shape, int maxSlots) {
    const int32_t slots = getInt(), rows = getInt(), comps = getInt();
    if (slots < 1 || slots > maxSlots || rows != shape.rows() || comps != shape.comps()) fail_ = true;
    // Each value takes four bytes: a count beyond what is left is damage,
    // not a table to make room for.
    if (!fail_ && static_cast<uint64_t>(slots) * static_cast<uint64_t>(rows * comps) * 4 > in_.size() - pos_)
        fail_ = true;
    // Even on failure the caller gets a one-slot table of the right shape, and it checks failed()
    // afterwards.
    if (fail_) return Table3(1, shape.rows(), shape.comps());
    Table3 t(slots, rows, comps);
    for (float& v : t.values()) v = getFloat();
    return t;
}

std::optional<DesignHeader> readDesignHeader(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    auto field = [&](size_t at) {
        std::string f(bytes.substr(at, 8));
        // Strips the padding. A field of spaces only gives npos + 1 == 0, so the whole field is
        // erased and the name is empty.
        f.erase(f.find_last_not_of(' ') + 1);
        return f;
    };
    // Version sits at offset 36, after the magic and the two names.
    return DesignHeader{field(kMagic.size()), field(kMagic.size() + 8), getU32(bytes, kMagic.size() + 16)};
}

std::string encodeDesignFile(std::string_view program, std::string_view kind, std::string_view payload,
                             uint32_t version) {
    std::string out(kMagic);
    // Names are cut to 8 bytes before padding. decodeDesignFile pads the expected names the same
    // way, so names longer than 8 bytes match on their first 8.
    out += nameField(program);
    out += nameField(kind);
    putU32(out, version);
    putU32(out, static_cast<uint32_t>(payload.size()));
    putU32(out, crc32(payload));
    // Fills bytes 48..63 with zeros, which decodeDesignFile requires.
    out.resize(kHeaderSize, '\0');
    out += payload;
    return out;
}

std::optional<std::string> decodeDesignFile(std::string_view bytes, std::string_view program, std::string_view kind,
                                            uint32_t version) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    size_t at = kMagic.size();
    if (bytes.substr(at, 8) != nameField(program) || bytes.substr(at + 8, 8) != nameField(kind)) return std::nullopt;
    at += 16;
    if (getU32(bytes, at) != version) return std::nullopt;
    // Length is at offset 40 and the CRC at offset 44. The reserved bytes checked next run from 48
    // to 63.
    uint32_t length = getU32(bytes, at + 4), crc = getU32(bytes, at + 8);
    // The rest of the header is reserved: a writer that used it would be one
    // this reader does not know.
    if (bytes.substr(at + 12, kHeaderSize - at - 12).find_first_not_of('\0') != std::string_view::npos)
        return std::nullopt;
    std::string_view payload = bytes.substr(kHeaderSize);
    // The payload is everything after the header, so extra bytes at the end also fail the length
    // check.
    if (payload.size() != length || crc32(payload) != crc) return std::nullopt;
    return std::string(payload);
}

// NaN fails both the finiteness check and the comparisons.
bool finiteWithin(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// NaN fails every comparison here. 2.5 fails the floor test.
bool isWholeCount(float v, int hi) { return v >= 1 && v <= static_cast<float>(hi) && v == std::floor(v); }

}  // namespace sundial
