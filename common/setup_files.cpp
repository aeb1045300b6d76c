#include "setup_files.h"

#include <cmath>

#include "items.h"

namespace sundial {

void readSetupInto(const Folder& folder, SetupSettings& s) {
    ItemReader in(folder.read(kSetupFile));
    s.PlaceName = in.readText();
    s.LatitudeDegMin = in.readSingle();
    s.LongitudeDegMin = in.readSingle();
    s.UserName = in.readText();
    s.TimeZoneHours = in.readInt16();
    s.VideoCard = in.readInt16();
    s.PrinterKind = in.readInt16();
    s.SoundSwitch = in.readText();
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

void writeSetup(const Folder& folder, const SetupSettings& s) { folder.writeAtomic(kSetupFile, setupFileBytes(s)); }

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
