// The disk functions of the menu: save, load and delete the sun data
// ("azim*.gnm") and the dials ("gnmip*.gnm").
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "angles.h"
#include "day_list.h"
#include "design_file.h"
#include "format.h"
#include "program.h"

namespace sundial {
namespace {

constexpr std::string_view kSunKind = "SUNDATA", kDialKind = "SUNDIAL";
constexpr std::string_view kClockHours = "CLOCK", kLegacySunProgram = "FLATDIAL";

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

bool DesignProgram::dialRecordReadable(const SundialRecord& r) const {
    for (float v : r)
        if (!std::isfinite(v)) return false;
    return isWholeCount(r[SR_DayCount], traits.maxDays) && isWholeCount(r[SR_HourCount], kMaxHours);
}

void putDialPlace(RecordWriter& w, const Place& place, bool zodiacDays) {
    w.put(place.name).put(int32_t{place.timeZone}).put(int32_t{zodiacDays ? 1 : 0});
}

SavedDialPlace getDialPlace(RecordReader& r) {
    SavedDialPlace s;
    s.name = r.getString();
    s.timeZone = r.getInt();
    s.zodiac = r.getInt();
    return s;
}

bool SavedDialPlace::take(const SundialRecord& record, Place& place, bool& zodiacDays) const {
    if (timeZone < -23 || timeZone > 23 || (zodiac != 0 && zodiac != 1)) return false;
    place.name = name;
    place.timeZone = static_cast<int16_t>(timeZone);
    place.latitudeRad = record[SD_Latitude];
    place.longitudeRad = record[SD_Longitude];
    AngleConv(place.latitudeRad, place.latitudeDegMin, 1);
    AngleConv(place.longitudeRad, place.longitudeDegMin, 1);
    zodiacDays = zodiac == 1;
    return true;
}

std::string DesignProgram::sunPayload() const {
    // The place and answers the sun data were computed from, not the ones a
    // later F3 or unfinished NEW Values left in the settings.
    RecordWriter w;
    const Place& at = sun.place;
    const ValuesAnswers& v = sun.answers;
    w.put(at.name).put(settings.UserName);
    w.put(at.latitudeDegMin).put(at.longitudeDegMin).put(static_cast<int32_t>(at.timeZone));
    w.put(at.latitudeRad).put(at.longitudeRad);
    w.put(v.firstDay).put(v.lastDay).put(v.dayInterval);
    w.put(v.firstHour).put(v.lastHour).put(v.hourInterval);
    w.put(static_cast<int32_t>(v.fixedDays)).put(static_cast<int32_t>(v.fixedChoice));
    w.put(sun.record).put(sun.table);
    return w.bytes();
}

namespace {

// What a sun-data payload holds, read whole before anything is taken.
struct SunFileContents {
    SetupSettings settings;  // place and user name
    float latitudeRad = 0, longitudeRad = 0;
    ValuesAnswers answers;
    SunDataRecord record{};
    Table3 table{1, kMaxHours + 3, 4};
    int days = 0;
};

// The payload read and checked for what the values dialogue itself would
// take; nothing when it is damaged.  The table may have room for any number
// of days: whether they fit is the loading program's question.
std::optional<SunFileContents> readSunPayload(std::string_view payload, const SetupSettings& base,
                                             const ValuesTexts& limits) {
    RecordReader r(payload);
    SunFileContents c;
    c.settings = base;
    c.settings.PlaceName = r.getString();
    c.settings.UserName = r.getString();
    c.settings.LatitudeDegMin = r.getFloat();
    c.settings.LongitudeDegMin = r.getFloat();
    const int32_t tz = r.getInt();
    c.latitudeRad = r.getFloat();
    c.longitudeRad = r.getFloat();
    ValuesAnswers& v = c.answers;
    v.firstDay = r.getFloat();
    v.lastDay = r.getFloat();
    v.dayInterval = r.getFloat();
    v.firstHour = r.getFloat();
    v.lastHour = r.getFloat();
    v.hourInterval = r.getFloat();
    v.fixedDays = r.getInt();
    v.fixedChoice = r.getInt();
    r.get(c.record);
    // As many day slots as the file holds: whether its days fit is the
    // loading program's question, answered by its own capacity.
    const SunTable shape(0);
    c.table = r.getTable(shape);
    const float days = c.record[SD_DayCount], hours = c.record[SD_HourCount];
    // The answers are offered again by the values dialogue: only what this
    // program's dialogue takes itself (a day MMDD within its limits and of
    // a month 1..12, or 1..13 for the last; an interval of days, hours HH.mm).
    auto within = [](float x, float lo, float hi) { return x >= lo && x <= hi; };
    auto dayOf = [&](float mmdd, float max, int lastMonth) {
        return within(mmdd, 101, max) && splitMMDD(mmdd).month <= lastMonth;
    };
    const bool answersTaken = dayOf(v.firstDay, limits.firstDayMax, 12) && dayOf(v.lastDay, limits.lastDayMax, 13) &&
                              within(v.dayInterval, 0, 365) && within(v.firstHour, 0, 24) &&
                              within(v.lastHour, 0, 24) && within(v.hourInterval, 0, 24);
    if (r.failed() || !r.atEnd() || !answersTaken || tz < -23 || tz > 23 || days < 1 ||
        days != static_cast<float>(static_cast<int>(days)) || days + 3 >= static_cast<float>(c.table.slots()) ||
        hours < 1 || hours > kMaxHours || hours != static_cast<float>(static_cast<int>(hours)) ||
        (v.fixedDays != 0 && v.fixedDays != 1) || v.fixedChoice < 0 || v.fixedChoice > 4)
        return std::nullopt;
    c.settings.TimeZoneHours = static_cast<int16_t>(tz);
    c.days = static_cast<int>(days);
    return c;
}

}  // namespace

bool DesignProgram::loadSunPayload(std::string_view payload) {
    // Everything is read into copies first: a refused file changes nothing.
    std::optional<SunFileContents> c = readSunPayload(payload, settings, valuesDialogue().texts);
    if (!c || c->days > traits.maxDays) return false;
    SunData loaded(traits.maxDays);
    for (int slot = 0; slot < std::min(loaded.table.slots(), c->table.slots()); ++slot)
        for (int row = 0; row < loaded.table.rows(); ++row)
            for (int comp = 0; comp < loaded.table.comps(); ++comp) loaded.table(slot, row, comp) = c->table(slot, row, comp);
    loaded.record = c->record;
    loaded.answers = c->answers;
    loaded.present = true;
    loaded.mark = DataMark::New;
    // A loaded design's place is the place from now on, as after NEW Values.
    settings = c->settings;
    LatitudeRad = c->latitudeRad;
    LongitudeRad = c->longitudeRad;
    values = c->answers;
    loaded.place = currentPlace();
    sun = std::move(loaded);
    return true;
}

SunFileCheck DesignProgram::checkSunFile(std::string_view bytes) const {
    SunFileCheck check;
    const std::optional<DesignHeader> header = readDesignHeader(bytes);
    if (!header || header->kind != kSunKind) return check;
    // Files from before the suite shared its sun data name the program that
    // computed them; all of those hold clock hours.
    check.kind = header->program == kLegacySunProgram ? std::string(kClockHours) : header->program;
    std::optional<std::string> payload = decodeDesignFile(bytes, header->program, kSunKind);
    std::optional<SunFileContents> c;
    if (payload) c = readSunPayload(*payload, settings, valuesDialogue().texts);
    if (!c) return check;
    check.days = c->days;
    if (check.kind != sunDataKind())
        check.fit = SunFileCheck::Fit::OtherHours;
    else if (c->days > traits.maxDays)
        check.fit = SunFileCheck::Fit::TooManyDays;
    else {
        check.fit = SunFileCheck::Fit::Fits;
        check.payload = std::move(*payload);
    }
    return check;
}

void DesignProgram::saveDesign(bool dial) {
    std::string name;
    while (true) {
        const FieldAnswer typed = askText("File name  (letters and digits, at most 8)  ESC = Menu : ", 60, 8);
        if (typed.escaped() || typed.text.empty()) return;
        if (isShortName(typed.text)) {
            name = typed.text;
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
    // A sun-data file is named by the kind of sun data it holds, so that every
    // program of that kind loads it; a dial file by its program.
    p.folder().writeAtomic(file, dial ? encodeDesignFile(traits.name, kDialKind, payload)
                                      : encodeDesignFile(sunDataKind(), kSunKind, payload));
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

    // Sun-data files are the suite's: each is checked, and those this
    // program cannot take are marked with the reason.
    std::vector<SunFileCheck> checks;
    if (!dial)
        for (const std::string& f : files) checks.push_back(checkSunFile(p.folder().read(f)));
    auto mark = [&](size_t i) -> char {
        if (dial) return ' ';
        switch (checks[i].fit) {
            case SunFileCheck::Fit::Fits: return ' ';
            case SunFileCheck::Fit::OtherHours: return '*';
            case SunFileCheck::Fit::TooManyDays: return '+';
            case SunFileCheck::Fit::Damaged: return '!';
        }
        return ' ';
    };

    TitleFrame();
    colour(Highlight, TitleText);
    at(4, 4, dial ? "LOAD  SUNDIAL" : "LOAD  SUN'S  DATA");
    colour(Text, Background);
    // Every name whole: the columns are as wide as the longest name needs.
    size_t longest = 0;
    for (const std::string& f : files) longest = std::max(longest, f.size());
    const int cell = std::max<int>(19, static_cast<int>(longest) + 7);
    const int columns = std::max(1, 76 / cell);
    const int shown = std::min<int>(static_cast<int>(files.size()), 15 * columns);
    for (int i = 0; i < shown; ++i) {
        const size_t k = static_cast<size_t>(i);
        at(6 + i % 15, 4 + cell * (i / 15), Using("## ) ", {i + 1}) + files[k] + mark(k));
    }
    if (!dial) {
        std::string legend;
        auto note = [&](char m, std::string_view text) {
            for (int i = 0; i < shown; ++i)
                if (mark(static_cast<size_t>(i)) == m) {
                    legend += (legend.empty() ? "" : "   ") + std::string(1, m) + " " + std::string(text);
                    return;
                }
        };
        note('*', "other hours");
        note('+', "more days than " + std::to_string(traits.maxDays));
        note('!', "damaged or other version");
        if (!legend.empty()) at(21, 4, "Not loaded here:  " + legend);
    }
    const FieldAnswer number = askNumber("Number of the file   (ENT = Menu) ", 40, 1, static_cast<float>(shown));
    if (number.escaped() || number.kept()) return;
    const size_t chosen = static_cast<size_t>(number.value) - 1;
    const std::string& file = files[chosen];
    bool ok = false;
    // Each refusal fits the prompt row with the longest name SAVE gives.
    std::string refusal = file + " is damaged or of another version - Press a Key ";
    if (!dial) {
        const SunFileCheck& c = checks[chosen];
        if (c.fit == SunFileCheck::Fit::Fits) ok = loadSunPayload(c.payload);
        if (c.fit == SunFileCheck::Fit::OtherHours)
            refusal = file + " holds other hours (" + c.kind + ") - not loaded - Press a Key ";
        if (c.fit == SunFileCheck::Fit::TooManyDays)
            refusal = file + " holds " + std::to_string(c.days) + " days, here at most " +
                      std::to_string(traits.maxDays) + " - not loaded - Press a Key ";
    } else if (auto payload = decodeDesignFile(p.folder().read(file), traits.name, kDialKind)) {
        // Sun data and dial are taken together or not at all.
        RecordReader r(*payload);
        const std::string sunPart = r.getBytes(), dialPart = r.getBytes();
        if (!r.failed() && r.atEnd()) {
            // A dial file is taken whole or not at all: what loading its sun
            // data changes is put back when the dial part is refused.
            const SunData savedSun = sun;
            const SetupSettings savedSettings = settings;
            const ValuesAnswers savedValues = values;
            const float savedLat = LatitudeRad, savedLon = LongitudeRad;
            ok = loadSunPayload(sunPart) && loadDialPayload(dialPart);
            if (ok) {
                SundialPresent = true;
                SundialMark = DataMark::New;
            } else {
                sun = savedSun;
                settings = savedSettings;
                values = savedValues;
                LatitudeRad = savedLat;
                LongitudeRad = savedLon;
            }
        }
    }
    PromptLine();
    if (ok) {
        std::string stem = file.substr(prefix.size(), file.size() - prefix.size() - 4);
        nameSlot = stem;
        p.print("Loaded " + file + " - Press a Key ");
    } else {
        p.print(refusal);
    }
    Beep();
    GetKey(p);
}

}  // namespace sundial
