/*
 * Writes and reads the dial files of every program. The payload holds two length-prefixed parts,
 * the sun part and the dial part, inside a design-file header of kind "SUNDIAL". Reading tries
 * kDialFileVersion first, then kDesignFileVersion. A first-version dial part is walked piece by
 * piece after the caller's DialLayoutV1 and rebuilt in the current order: own part, record,
 * shadow, sun, place. readDialPart therefore sees only one layout. It reads into a fresh DialCopy
 * and replaces the caller's only when every check passes.
 */
#include "dial_file.h"

#include <cmath>

#include "angles.h"
#include "setup_files.h"

namespace sundial {
namespace {

constexpr std::string_view kDialKind = "SUNDIAL";

// The end of every dial: the name of its place, its time zone and whether
// its days were the zodiac's.  The coordinates are the record's.
void putPlace(RecordWriter& w, const Place& place, bool zodiacDays) {
    // The time zone is widened to int32 here; getPlace narrows it back to int16_t. The zodiac flag
    // is stored as 0 or 1.
    w.put(place.name).put(int32_t{place.timeZone}).put(int32_t{zodiacDays ? 1 : 0});
}

bool getPlace(RecordReader& r, const SundialRecord& record, Place& place, bool& zodiacDays) {
    const std::string name = r.getString();
    const int32_t timeZone = r.getInt(), zodiac = r.getInt();
    // Refuses a zone that timeZoneTaken rejects and any zodiac flag other than 0 or 1. `place` is
    // written only after these checks.
    if (r.failed() || !timeZoneTaken(timeZone) || (zodiac != 0 && zodiac != 1)) return false;
    place.name = name;
    place.timeZone = static_cast<int16_t>(timeZone);
    // The place's coordinates come from the record's latitude and longitude, not from the place
    // bytes.
    place.latitudeRad = record[SD_Latitude];
    place.longitudeRad = record[SD_Longitude];
    AngleConv(place.latitudeRad, place.latitudeDegMin, 1);
    AngleConv(place.longitudeRad, place.longitudeDegMin, 1);
    zodiacDays = zodiac == 1;
    return true;
}

// Passes over one piece of a first-version dial part; false when it is not
// there whole.
bool skipPiece(RecordReader& r, const V1Segment& s) {
    switch (s.piece) {
        case V1Piece::Record: {
            // Read into a throwaway record only to move past it, with the same shape check as a
            // real read.
            SundialRecord record;
            r.get(record);
            break;
        }
        case V1Piece::Shadow:
        // Rows and components must match a shadow table. The slot count may be anything from 1 up.
        case V1Piece::OwnTable: r.getTable(ShadowTable(0)); break;
        case V1Piece::Sun: r.getTable(SunTable(0)); break;
        case V1Piece::Place:
            r.getString();
            r.getInt();
            r.getInt();
            break;
        // The layout fixes this size and the file stores no length for it.
        case V1Piece::OwnWords: r.skip(static_cast<size_t>(s.words) * 4); break;
        case V1Piece::OwnFloats: {
            const int32_t n = r.getInt();
            // A negative count cannot be a piece. A count larger than the bytes left fails in
            // skip.
            if (n < 0) return false;
            r.skip(static_cast<size_t>(n) * 4);
            break;
        }
        case V1Piece::OwnBytes: r.getBytes(); break;
    }
    return !r.failed();
}

// A first-version dial part in the one layout: the own pieces joined in
// their order, then the record, the tables and the place as they were.
std::optional<std::string> dialPartFromV1(std::string_view v1, const DialLayoutV1& layout) {
    RecordReader r(v1);
    std::string own, record, shadow, sun, place;
    for (const V1Segment& s : layout.segments) {
        const size_t from = r.position();
        if (!skipPiece(r, s)) return std::nullopt;
        // The exact bytes just passed, so each piece is taken over byte for byte.
        const std::string_view bytes = r.readSince(from);
        switch (s.piece) {
            case V1Piece::Record: record = bytes; break;
            case V1Piece::Shadow: shadow = bytes; break;
            case V1Piece::Sun: sun = bytes; break;
            case V1Piece::Place: place = bytes; break;
            // Own pieces are joined in layout order. Example: Record, OwnWords(2), Shadow, Sun,
            // Place gives an own part of 8 bytes.
            default: own += bytes; break;
        }
    }
    // Bytes left after the last segment mean the layout does not fit the file.
    if (!r.atEnd()) return std::nullopt;
    // Only the own part gets a new length prefix, to match put(ownPart) in encodeDialPart. The
    // other pieces were already written by RecordWriter and are added as they are.
    return RecordWriter().put(own).bytes() + record + shadow + sun + place;
}

}  // namespace

bool dialRecordReadable(const SundialRecord& r, int maxDays) {
    for (float v : r)
        if (!std::isfinite(v)) return false;
    // Both counts must be whole and at least 1, with days up to maxDays and hours up to kMaxHours.
    return isWholeCount(r[SR_DayCount], maxDays) && isWholeCount(r[SR_HourCount], kMaxHours);
}

std::string encodeDialPart(const DialCopy& dial, std::string_view ownPart) {
    RecordWriter w;
    // This order must match readDialPart's reads one for one.
    w.put(ownPart).put(dial.record).put(dial.shadow).put(dial.sun);
    putPlace(w, dial.place, dial.zodiacDays);
    return w.bytes();
}

std::optional<std::string> readDialPart(std::string_view bytes, DialCopy& dial, int maxDays) {
    RecordReader r(bytes);
    // Its tables have the shapes for maxDays days. get(Table3&) refuses stored tables of any other
    // shape.
    DialCopy read(maxDays);
    std::string own = r.getBytes();
    r.get(read.record);
    r.get(read.shadow);
    r.get(read.sun);
    if (r.failed() || !dialRecordReadable(read.record, maxDays) ||
        !getPlace(r, read.record, read.place, read.zodiacDays) || !r.atEnd())
        return std::nullopt;
    // Reached only when every check has passed; otherwise `dial` is left as it was.
    dial = std::move(read);
    return own;
}

std::string encodeDialFile(std::string_view program, std::string_view sunPart, std::string_view dialPart) {
    // The payload is the two parts, each with its length before it.
    return encodeDesignFile(program, kDialKind, RecordWriter().put(sunPart).put(dialPart).bytes(), kDialFileVersion);
}

std::optional<DialPayload> decodeDialFile(std::string_view fileBytes, std::string_view program,
                                          const DialLayoutV1& firstLayout) {
    std::optional<std::string> payload = decodeDesignFile(fileBytes, program, kDialKind, kDialFileVersion);
    const bool first = !payload;
    // Any failure of the current-version decode, damage included, leads here. A damaged current
    // file then fails this decode too.
    if (first) payload = decodeDesignFile(fileBytes, program, kDialKind, kDesignFileVersion);
    if (!payload) return std::nullopt;
    RecordReader r(*payload);
    DialPayload d;
    d.sunPart = r.getBytes();
    d.dialPart = r.getBytes();
    if (r.failed() || !r.atEnd()) return std::nullopt;
    if (first) {
        // Only first-version files are rebuilt, so callers always get the current layout.
        std::optional<std::string> dial = dialPartFromV1(d.dialPart, firstLayout);
        if (!dial) return std::nullopt;
        d.dialPart = std::move(*dial);
    }
    return d;
}

}  // namespace sundial
