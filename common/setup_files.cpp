#include "setup_files.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "angles.h"
#include "items.h"
#include "run_error.h"
#include "saved_files.h"

namespace sundial {
namespace {

// An item of SETUP.GNM or palette.std as a hand editor looks for it: what
// it is, the values a program takes (numbers only) and what they mean.
struct ItemText {
    std::string name;     // "the time zone"
    std::string taken;    // "-23..23"; empty for a text
    std::string meaning;  // "whole hours, West +"
};

std::string rangeText(float lo, float hi) { return numberDigits(lo) + ".." + numberDigits(hi); }

// Any 16-bit integer: what the items of that type take.
std::string int16Range() { return rangeText(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()); }

// The longitude in degrees.minutes: its end is not taken, the last whole
// minute before it is.
std::string longitudeRange() {
    return rangeText(kLongitudeMin, AngleConv(kLongitudeEnd - 1.0f / 60, AngleMode::DegreesToDegMin));
}

// The items of SETUP.GNM in file order, item n on line n.
const ItemText& setupItem(int item) {
    static const ItemText items[] = {
        {"the place name", "", "the place's name"},
        {"the latitude", rangeText(kLatitudeMin, kLatitudeMax), "degrees.minutes, North +"},
        {"the longitude", longitudeRange(), "degrees.minutes, West +"},
        {"the user name", "", "the user's name"},
        {"the time zone", rangeText(kTimeZoneMin, kTimeZoneMax), "whole hours, West +"},
        {"the video card", int16Range(), "1 EGA, 2 VGA"},
        {"the printer", int16Range(), "1 Epson dot matrix, 2 laser"},
        {"the sound switch", "", "SI or NO"},
    };
    return items[std::clamp<size_t>(static_cast<size_t>(item), 1, std::size(items)) - 1];
}
// The lines of the settings checked after reading.
enum SetupLine { kLongitudeLine = 3, kTimeZoneLine = 5 };

// The line for standard error that names an item, its line and what it
// should hold, as the error found it.
std::string itemDetail(ErrorCode code, const ItemText& what, const ItemPlace& at) {
    const std::string item = what.name + ", line " + std::to_string(at.line);
    if (code == ErrorCode::Overflow) return item + ", lies outside " + what.taken + " (" + what.meaning + ")";
    const std::string holds = "(" + (what.taken.empty() ? what.meaning : what.taken + ", " + what.meaning) + ")";
    if (at.emptyLine) return item + ", is empty " + holds;
    return item + ", is missing: the file ends before it " + holds;
}

[[noreturn]] void outOfRange(SetupLine line) {
    throw RunError(ErrorCode::Overflow, std::string(kSetupFile),
                   itemDetail(ErrorCode::Overflow, setupItem(line), {line, line}));
}

// Reads a file's items with `read`.  Where the items run out, or a number
// is too large for its item, the program stops with a RunError that names
// the file, the line and what should stand there (`describe` gives the
// item of that number, from 1).
template <class Describe, class Read>
void readItems(const Folder& folder, std::string_view file, Describe describe, Read read) {
    ItemReader in(folder.read(file));
    try {
        read(in);
    } catch (const RunError& e) {
        if (e.code() != ErrorCode::InputPastEnd && e.code() != ErrorCode::Overflow) throw;
        const ItemPlace at = in.failedAt();
        throw RunError(e.code(), std::string(file), itemDetail(e.code(), describe(at.item), at));
    }
}

std::string nameItem(ItemReader& in) { return in.readText().substr(0, kSetupTextLength); }

}  // namespace

bool longitudeTaken(float degMin) {
    const float deg = AngleConv(degMin, AngleMode::DegMinToDegrees);
    return degMin >= kLongitudeMin && degMin < kLongitudeEnd && deg >= kLongitudeMin && deg < kLongitudeEnd;
}

bool timeZoneTaken(int hours) { return hours >= kTimeZoneMin && hours <= kTimeZoneMax; }

void readSetupInto(const Folder& folder, SetupSettings& s) {
    readItems(folder, kSetupFile, setupItem, [&](ItemReader& in) {
        s.PlaceName = nameItem(in);
        s.LatitudeDegMin = in.readSingle();
        s.LongitudeDegMin = in.readSingle();
        s.UserName = nameItem(in);
        s.TimeZoneHours = in.readInt16();
        s.VideoCard = in.readInt16();
        s.PrinterKind = in.readInt16();
        s.SoundSwitch = in.readText();
    });
}

void checkPlaceSettings(const SetupSettings& s) {
    if (!longitudeTaken(s.LongitudeDegMin)) outOfRange(kLongitudeLine);
    if (!timeZoneTaken(s.TimeZoneHours)) outOfRange(kTimeZoneLine);
}

SetupSettings readSetup(const Folder& folder) {
    SetupSettings s;
    readSetupInto(folder, s);
    return s;
}

std::string setupFileBytes(const SetupSettings& s) {
    ItemWriter w;
    w.text(s.PlaceName)
        .number(s.LatitudeDegMin)
        .number(s.LongitudeDegMin)
        .text(s.UserName)
        .number(s.TimeZoneHours)
        .number(s.VideoCard)
        .number(s.PrinterKind)
        .text(s.SoundSwitch);
    return w.bytes();
}

void writeSetup(const Folder& folder, const SetupSettings& s) {
    folder.writeAtomic(kSetupFile, setupFileBytes(s), isSuiteSavedFile);
}

ColourTable readColourTable(const Folder& folder, int count, ColourNumbers form) {
    ColourTable t{};
    const int last = std::min(count, static_cast<int>(t.size()) - 1);
    const std::string taken = form == ColourNumbers::Single ? "" : int16Range();
    auto describe = [&](int item) {
        return ItemText{"colour " + std::to_string(item) + " of " + std::to_string(last), taken,
                        "a colour number 0..15"};
    };
    readItems(folder, kPaletteFile, describe, [&](ItemReader& in) {
        for (size_t i = 1; i <= static_cast<size_t>(last); ++i)
            t[i] = form == ColourNumbers::Single ? in.readSingle() : in.readInt16();
    });
    return t;
}

int colourOf(const ColourTable& table, int index) {
    if (index < 1 || index >= static_cast<int>(table.size())) return 7;
    float v = table[static_cast<size_t>(index)];
    if (!std::isfinite(v) || std::fabs(v) > 1e6f) return 0;
    return static_cast<int>(std::nearbyint(v));
}

bool soundOn(SoundRule rule, std::string_view sw) {
    switch (rule) {
        case SoundRule::OnlyWhenSI: return sw == "SI";
        case SoundRule::UnlessNO: return sw != "NO";
        case SoundRule::Never: return false;
    }
    return false;
}

}  // namespace sundial
