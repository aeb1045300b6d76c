// Design files: record files holding a program's values and dials.  Record
// 1 is a header naming the program, the kind of design and the version that
// wrote it, with the length and checksum of what follows; a file that does
// not match in every point is refused whole.
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "tables.h"

namespace sundial {

// Sun-data files, and the dial files of the first layout.
inline constexpr uint32_t kDesignFileVersion = 1;
// Dial files: one layout for every program (dial_file.h).
inline constexpr uint32_t kDialFileVersion = 2;

class RecordWriter {
public:
    RecordWriter& put(float v);
    RecordWriter& put(int32_t v);
    RecordWriter& put(std::string_view s);
    RecordWriter& put(const Table3& t);
    template <size_t N>
    RecordWriter& put(const std::array<float, N>& a) {
        put(static_cast<int32_t>(N));
        for (float v : a) put(v);
        return *this;
    }
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

// Reads what RecordWriter wrote; any mismatch sets failed() and every later
// read fails too, so a caller checks once at the end.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : in_(bytes) {}
    float getFloat();
    int32_t getInt();
    std::string getString();
    // A run of bytes written by put(string_view) with no length limit but
    // what remains: one record nested in another.
    std::string getBytes();
    void get(Table3& t);
    // A table written with any number of slots from 1 to maxSlots (and no
    // more than the bytes left hold) and the rows and components of `shape`.
    Table3 getTable(const Table3& shape, int maxSlots = std::numeric_limits<int>::max());
    template <size_t N>
    void get(std::array<float, N>& a) {
        if (getInt() != static_cast<int32_t>(N)) fail_ = true;
        for (auto& v : a) v = getFloat();
    }
    bool failed() const { return fail_; }
    bool atEnd() const { return pos_ == in_.size(); }
    // Where the reader stands, and the bytes read since `from`: a part of a
    // record taken over as it was written.
    size_t position() const { return pos_; }
    // Passes over n bytes.
    void skip(size_t n);
    std::string_view readSince(size_t from) const { return in_.substr(from, pos_ - from); }

private:
    bool take(void* dst, size_t n);
    std::string_view in_;
    size_t pos_ = 0;
    bool fail_ = false;
};

// How the first version of a program's dial files laid out their dial part
// (dial_file.h): its pieces in file order.  Own pieces, taken over byte for byte in their order, make up the
// own part of the one layout.
enum class V1Piece {
    Record,
    Shadow,
    Sun,
    Place,
    OwnWords,   // `words` numbers of four bytes
    OwnTable,   // a table as RecordWriter writes one
    OwnFloats,  // a count, then that many numbers
    OwnBytes,   // a run of bytes with its length before it
};
struct V1Segment {
    V1Piece piece;
    int words = 0;
};
struct DialLayoutV1 {
    std::span<const V1Segment> segments;
};

// Answers written and read field by field, in the order their struct's
// `savedFields(visit)` names them: numbers as float, choices as int or an
// enum (four bytes each), and structs and arrays of those.
template <class T>
concept SavedFields = requires(T& t) {
    t.savedFields([](auto&) {});
};

template <class T>
void putField(RecordWriter& w, const T& v) {
    if constexpr (std::is_same_v<T, float>) {
        w.put(v);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        w.put(static_cast<int32_t>(v));
    } else if constexpr (SavedFields<T>) {
        T copy = v;  // visited, not changed
        copy.savedFields([&](auto& field) { putField(w, field); });
    } else {
        for (const auto& element : v) putField(w, element);
    }
}

template <class T>
void getField(RecordReader& r, T& v) {
    if constexpr (std::is_same_v<T, float>) {
        v = r.getFloat();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        v = static_cast<T>(r.getInt());
    } else if constexpr (SavedFields<T>) {
        v.savedFields([&](auto& field) { getField(r, field); });
    } else {
        for (auto& element : v) getField(r, element);
    }
}

// Checks on values read back from a file, for what the program's own
// fields could have taken: a finite number within lo..hi; a choice 0..hi; a
// whole count 1..hi.
bool finiteWithin(float v, float lo, float hi);
inline bool isChoice(int v, int hi) { return v >= 0 && v <= hi; }
bool isWholeCount(float v, int hi);

// What a header names: the program (for sun data, the kind of sun data) and
// the kind of design, without their padding; nothing for a file that is not
// a design file at all.
struct DesignHeader {
    std::string program, kind;
    uint32_t version = 0;
};
std::optional<DesignHeader> readDesignHeader(std::string_view bytes);

// Header record plus payload.
std::string encodeDesignFile(std::string_view program, std::string_view kind, std::string_view payload,
                             uint32_t version = kDesignFileVersion);
// The payload, when the header matches program, kind and version and the
// length and checksum agree.
std::optional<std::string> decodeDesignFile(std::string_view bytes, std::string_view program, std::string_view kind,
                                            uint32_t version = kDesignFileVersion);

}  // namespace sundial
