#include "setup_files.h"

#include <cmath>

#include "angles.h"
#include "items.h"
#include "run_error.h"
#include "saved_files.h"

namespace sundial {
namespace {

// A number item of SETUP.GNM as a hand editor looks for it.
struct NumberItem {
    std::string_view name;
    int line;
    std::string_view range;
};
constexpr NumberItem kLongitudeItem{"longitude", 3, "-360..360 (degrees.minutes, West +)"};
constexpr NumberItem kTimeZoneItem{"time zone", 5, "-23..23 (whole hours, West +)"};
constexpr NumberItem kVideoCardItem{"video card", 6, "1..2"};
constexpr NumberItem kPrinterItem{"printer", 7, "1..2"};

[[noreturn]] void outOfRange(const NumberItem& item) {
    throw RunError(ErrorCode::Overflow, std::string(kSetupFile),
                   "the " + std::string(item.name) + ", line " + std::to_string(item.line) + ", lies outside " +
                       std::string(item.range));
}

int16_t readInt16Item(ItemReader& in, const NumberItem& item) {
    try {
        return in.readInt16();
    } catch (const RunError& e) {
        if (e.code() == ErrorCode::Overflow) outOfRange(item);
        throw;
    }
}

std::string nameItem(ItemReader& in) { return in.readText().substr(0, kSetupTextLength); }

}  // namespace

bool longitudeTaken(float degMin) {
    const float deg = AngleConv(degMin, AngleMode::DegMinToDegrees);
    return degMin >= -360 && degMin < 360 && deg >= -360 && deg < 360;
}

void readSetupInto(const Folder& folder, SetupSettings& s) {
    ItemReader in(folder.read(kSetupFile));
    s.PlaceName = nameItem(in);
    s.LatitudeDegMin = in.readSingle();
    s.LongitudeDegMin = in.readSingle();
    s.UserName = nameItem(in);
    s.TimeZoneHours = readInt16Item(in, kTimeZoneItem);
    s.VideoCard = readInt16Item(in, kVideoCardItem);
    s.PrinterKind = readInt16Item(in, kPrinterItem);
    s.SoundSwitch = in.readText();
}

void checkPlaceSettings(const SetupSettings& s) {
    if (!longitudeTaken(s.LongitudeDegMin)) outOfRange(kLongitudeItem);
    if (s.TimeZoneHours < kTimeZoneMin || s.TimeZoneHours > kTimeZoneMax) outOfRange(kTimeZoneItem);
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

ColourTable readColourTable(const Folder& folder, int count) {
    ItemReader in(folder.read(kPaletteFile));
    ColourTable t{};
    for (int i = 1; i <= count && i < static_cast<int>(t.size()); ++i) t[static_cast<size_t>(i)] = in.readSingle();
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
