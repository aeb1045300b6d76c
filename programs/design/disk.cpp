// The disk functions of the menu: save, load and delete the sun data
// ("azim*.gnm") and the dials ("gnmip*.gnm").
#include <cctype>

#include "design_file.h"
#include "format.h"
#include "program.h"

namespace sundial {
namespace {

constexpr std::string_view kSunKind = "SUNDATA", kDialKind = "SUNDIAL";

bool isShortName(std::string_view s) {
    if (s.empty() || s.size() > 8) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c)) return false;
    return true;
}

}  // namespace

std::string DesignProgram::designFileName(std::string_view prefix, std::string_view name) const {
    return std::string(prefix) + std::string(name) + ".gnm";
}

std::string DesignProgram::sunPayload() const {
    // The place and answers the sun data were computed from, not the ones a
    // later F3 or unfinished NEW Values left in the settings.
    RecordWriter w;
    const Place& at = sunPlace;
    const ValuesAnswers& v = sunAnswers;
    w.put(at.name).put(settings.UserName);
    w.put(at.latitudeDegMin).put(at.longitudeDegMin).put(static_cast<int32_t>(at.timeZone));
    w.put(at.latitudeRad).put(at.longitudeRad);
    w.put(v.firstDay).put(v.lastDay).put(v.dayInterval);
    w.put(v.firstHour).put(v.lastHour).put(v.hourInterval);
    w.put(static_cast<int32_t>(v.fixedDays)).put(static_cast<int32_t>(v.fixedChoice));
    w.put(sunData).put(sunTable);
    return w.bytes();
}

bool DesignProgram::loadSunPayload(std::string_view payload) {
    // Everything is read into copies first: a refused file changes nothing.
    RecordReader r(payload);
    SetupSettings s = settings;
    s.PlaceName = r.getString();
    s.UserName = r.getString();
    s.LatitudeDegMin = r.getFloat();
    s.LongitudeDegMin = r.getFloat();
    int32_t tz = r.getInt();
    float lat = r.getFloat(), lon = r.getFloat();
    ValuesAnswers v;
    v.firstDay = r.getFloat();
    v.lastDay = r.getFloat();
    v.dayInterval = r.getFloat();
    v.firstHour = r.getFloat();
    v.lastHour = r.getFloat();
    v.hourInterval = r.getFloat();
    v.fixedDays = r.getInt();
    v.fixedChoice = r.getInt();
    SunDataRecord sd{};
    r.get(sd);
    SunTable table(traits.maxDays);
    r.get(table);
    const float days = sd[SD_DayCount], hours = sd[SD_HourCount];
    // The answers are offered again by the values dialogue: only what it
    // takes itself (a day MMDD, an interval of days, hours HH.mm).
    auto within = [](float x, float lo, float hi) { return x >= lo && x <= hi; };
    const bool answersTaken = within(v.firstDay, 101, 1231) && within(v.lastDay, 101, 1331) &&
                              within(v.dayInterval, 0, 365) && within(v.firstHour, 0, 24) &&
                              within(v.lastHour, 0, 24) && within(v.hourInterval, 0, 24);
    if (r.failed() || !r.atEnd() || !answersTaken || tz < -23 || tz > 23 || days < 1 || days > static_cast<float>(traits.maxDays) ||
        days != static_cast<float>(static_cast<int>(days)) || hours < 1 || hours > kMaxHours ||
        hours != static_cast<float>(static_cast<int>(hours)) || (v.fixedDays != 0 && v.fixedDays != 1) ||
        v.fixedChoice < 0 || v.fixedChoice > 4)
        return false;
    s.TimeZoneHours = static_cast<int16_t>(tz);
    settings = s;
    // A loaded design's place is the place from now on, as after NEW Values.
    LatitudeRad = lat;
    LongitudeRad = lon;
    values = v;
    sunData = sd;
    sunTable = table;
    sunPlace = currentPlace();
    sunAnswers = v;
    SunDataPresent = 1;
    SunDataMark = 0;
    return true;
}

void DesignProgram::saveDesign(bool dial) {
    std::string name;
    while (true) {
        float v;
        std::string t;
        ask("File name  (letters and digits, at most 8)  ESC = Menu : ", 60, 0, 0, v, t, 8);
        if (t == "C" && v == kEscValue) return;
        if (t.empty()) return;
        if (isShortName(t)) {
            name = t;
            break;
        }
        MessageLine();
        p.print("Only letters and digits - Press a Key ");
        GetKey(p);
    }
    std::string file = designFileName(dial ? traits.dialFilePrefix : traits.sunFilePrefix, name);
    if (p.folder().exists(file)) {
        while (true) {
            PromptLine();
            p.print(file + " exists - Replace it ?   0 = No   1 = Yes ");
            int code = GetKey(p).code;
            if (code == '1') break;
            if (code == '0' || code == keycode::Esc || code == keycode::Enter) return;
        }
    }
    std::string payload = sunPayload();
    if (dial) payload = RecordWriter().put(payload).put(dialPayload()).bytes();
    p.folder().writeAtomic(file, encodeDesignFile(traits.name, dial ? kDialKind : kSunKind, payload));
    nameSlot = name;
    PromptLine();
    p.print("Saved in " + file + " - Press a Key ");
    Beep();
    GetKey(p);
}

void DesignProgram::loadOrDelete(bool dial) {
    int code;
    while (true) {
        PromptLine();
        p.print("LOAD  /  DELETE  File    0=(ENT) / 1 ");
        code = GetKey(p).code;
        if (code == keycode::Esc) return;
        if (code == keycode::Enter) code = '0';
        if (code == '0' || code == '1') break;
    }
    const std::string_view prefix = dial ? traits.dialFilePrefix : traits.sunFilePrefix;
    const std::string pattern = std::string(prefix) + "*.gnm";
    std::vector<std::string> files = p.folder().list(pattern);
    if (files.empty()) {
        MessageLine();
        p.print("No files " + pattern + " on disk - Press a Key ");
        GetKey(p);
        return;
    }
    if (code == '1') {
        // One stray key must not wipe a user's saved work: ask once more.
        while (true) {
            PromptLine();
            p.print("DELETE " + std::to_string(files.size()) + " file(s) " + pattern + " ?   0 = No   1 = Yes ");
            int answer = GetKey(p).code;
            if (answer == '1') break;
            if (answer == '0' || answer == keycode::Esc || answer == keycode::Enter) return;
        }
        p.folder().remove(pattern);
        ResetDefaults();
        return;
    }

    TitleFrame();
    colour(Highlight, TitleText);
    at(4, 4, dial ? "LOAD  SUNDIAL" : "LOAD  SUN'S  DATA");
    colour(Text, Background);
    const int shown = std::min<int>(static_cast<int>(files.size()), 60);
    for (int i = 0; i < shown; ++i)
        at(6 + i % 15, 4 + 19 * (i / 15), Using("## ) \\            \\", {i + 1, files[static_cast<size_t>(i)]}));
    float v;
    std::string t;
    ask("Number of the file   (ENT = Menu) ", 40, 1, static_cast<float>(shown), v, t);
    if (t == "C") return;
    const std::string& file = files[static_cast<size_t>(v) - 1];
    auto payload = decodeDesignFile(p.folder().read(file), traits.name, dial ? kDialKind : kSunKind);
    bool ok = false;
    if (payload) {
        if (!dial) {
            ok = loadSunPayload(*payload);
        } else {
            // Sun data and dial are taken together or not at all.
            RecordReader r(*payload);
            std::string sun = r.getBytes(), dialPart = r.getBytes();
            if (!r.failed() && r.atEnd()) {
                // A dial file is taken whole or not at all: the sun data
                // loaded first are put back when the dial part is refused.
                struct Saved {
                    SetupSettings settings;
                    ValuesAnswers values;
                    SunDataRecord sunData;
                    SunTable sunTable;
                    Place place;
                    ValuesAnswers answers;
                    float lat, lon, present, mark;
                } saved{settings, values,  sunData,     sunTable,    sunPlace,
                        sunAnswers, LatitudeRad, LongitudeRad, SunDataPresent, SunDataMark};
                ok = loadSunPayload(sun) && loadDialPayload(dialPart);
                if (ok) {
                    SundialPresent = 1;
                    SundialMark = 0;
                } else {
                    settings = saved.settings;
                    values = saved.values;
                    sunData = saved.sunData;
                    sunTable = saved.sunTable;
                    sunPlace = saved.place;
                    sunAnswers = saved.answers;
                    LatitudeRad = saved.lat;
                    LongitudeRad = saved.lon;
                    SunDataPresent = saved.present;
                    SunDataMark = saved.mark;
                }
            }
        }
    }
    PromptLine();
    if (ok) {
        std::string stem = file.substr(prefix.size(), file.size() - prefix.size() - 4);
        nameSlot = stem;
        p.print("Loaded " + file + " - Press a Key ");
    } else {
        p.print(file + " is damaged or of another version - not loaded - Press a Key ");
    }
    Beep();
    GetKey(p);
}

}  // namespace sundial
