// The disk functions of the menu: save, load and delete the sun data
// ("azim*.gnm") and the dials ("gnmip*.gnm").
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>

#include "angles.h"
#include "day_list.h"
#include "design_file.h"
#include "dial_file.h"
#include "format.h"
#include "program.h"
#include "saved_files.h"

namespace sundial {
namespace {

constexpr std::string_view kSunKind = "SUNDATA";
// Files from before the suite shared its sun data name the program that
// computed them; all of those hold clock hours.
constexpr std::string_view kLegacySunProgram = "FLATDIAL";

}  // namespace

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
    w.put(static_cast<int32_t>(v.daysBy)).put(static_cast<int32_t>(v.fixedChoice));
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
std::optional<SunFileContents> parseSunPayload(std::string_view payload, const SetupSettings& base,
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
    const int32_t daysBy = r.getInt(), fixedChoice = r.getInt();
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
    // The place stands three times (packed, in radians and in the record);
    // a file the suite wrote has them agree, the packed form within the
    // minute its conversion keeps.
    const bool placeAgrees = c.record[SD_Latitude] == c.latitudeRad && c.record[SD_Longitude] == c.longitudeRad &&
                             c.record[SD_TimeZone] == static_cast<float>(tz) &&
                             degMinAgreesWithRadians(c.settings.LatitudeDegMin, c.latitudeRad) &&
                             degMinAgreesWithRadians(c.settings.LongitudeDegMin, c.longitudeRad);
    if (r.failed() || !r.atEnd() || !answersTaken || !placeAgrees || !timeZoneTaken(tz) || days < 1 ||
        days != static_cast<float>(static_cast<int>(days)) || days + 3 >= static_cast<float>(c.table.slots()) ||
        hours < 1 || hours > kMaxHours || hours != static_cast<float>(static_cast<int>(hours)) ||
        (daysBy != 0 && daysBy != 1) || fixedChoice < 0 || fixedChoice > 4)
        return std::nullopt;
    v.daysBy = static_cast<DaysBy>(daysBy);
    v.fixedChoice = static_cast<FixedDaysChoice>(fixedChoice);
    c.settings.TimeZoneHours = static_cast<int16_t>(tz);
    c.days = static_cast<int>(days);
    return c;
}

}  // namespace

FileRead DesignProgram::readSunPayload(std::string_view payload) {
    std::optional<SunFileContents> c = parseSunPayload(payload, settings, valuesDialogue().texts);
    if (!c) return {};
    if (c->days > traits.maxDays) return {FileRead::Fit::TooManyDays, {}, c->days, {}};
    return FileRead::taking([this, c = std::move(*c)] {
        SunData loaded(traits.maxDays);
        for (int slot = 0; slot < std::min(loaded.table.slots(), c.table.slots()); ++slot)
            for (int row = 0; row < loaded.table.rows(); ++row)
                for (int comp = 0; comp < loaded.table.comps(); ++comp)
                    loaded.table(slot, row, comp) = c.table(slot, row, comp);
        loaded.record = c.record;
        loaded.answers = c.answers;
        loaded.present = true;
        loaded.mark = DataMark::New;
        // A loaded design's place is the place from now on, as after NEW Values.
        settings = c.settings;
        LatitudeRad = c.latitudeRad;
        LongitudeRad = c.longitudeRad;
        values = c.answers;
        loaded.place = currentPlace();
        sun = std::move(loaded);
    });
}

bool DesignProgram::loadSunPayload(std::string_view payload) {
    const FileRead read = readSunPayload(payload);
    if (read.fits()) read.take();
    return read.fits();
}

FileRead DesignProgram::readSunFile(std::string_view bytes) {
    const std::optional<DesignHeader> header = readDesignHeader(bytes);
    if (!header || header->kind != kSunKind) return {};
    const std::string kind = header->program == kLegacySunProgram ? std::string(sunkind::Clock) : header->program;
    // A kind the suite does not compute is a damaged header, not other hours.
    if (std::find(std::begin(sunkind::All), std::end(sunkind::All), kind) == std::end(sunkind::All)) return {};
    const std::optional<std::string> payload = decodeDesignFile(bytes, header->program, kSunKind);
    if (!payload) return {};
    FileRead read = readSunPayload(*payload);
    if (read.fit == FileRead::Fit::Damaged) return read;
    if (kind != sunDataKind()) return FileRead::otherHours(kind);
    return read;
}

std::string DesignProgram::dialPayload() const {
    RecordWriter own;
    putDialAnswers(own);
    return encodeDialPart(keptDial(), own.bytes());
}

FileRead DesignProgram::readDialPayload(std::string_view dialPart) {
    DialCopy common(traits.maxDays);
    const std::optional<std::string> own = readDialPart(dialPart, common, traits.maxDays);
    if (!own) return {};
    const std::string_view hours = dialHours(common.record);
    if (hours.empty()) return {};
    if (hours != sunDataKind()) return FileRead::otherHours(std::string(hours));
    RecordReader r(*own);
    FileRead read = readDialAnswers(r, std::move(common));
    // The own part is read whole, or the dial is not taken.
    if (r.failed() || !r.atEnd()) return {};
    return read;
}

bool DesignProgram::loadDialPayload(std::string_view dialPart) {
    const FileRead read = readDialPayload(dialPart);
    if (read.fits()) read.take();
    return read.fits();
}

FileRead DesignProgram::readDialFile(std::string_view bytes) {
    const std::optional<DialPayload> payload = decodeDialFile(bytes, traits.name, firstDialLayout());
    if (!payload) return {};
    // The sun data and the dial are taken together or not at all.
    const FileRead sunRead = readSunPayload(payload->sunPart);
    if (!sunRead.fits()) return {};
    FileRead dialRead = readDialPayload(payload->dialPart);
    if (!dialRead.fits()) return dialRead;
    // Taken, the program is as after a calculation of both.
    return FileRead::taking([this, sunTake = sunRead.take, dialTake = std::move(dialRead.take)] {
        sunTake();
        dialTake();
        dialKept();
    });
}

int DesignProgram::designNumber(std::string_view prefix, const std::string& file) const {
    const std::vector<std::string> files = p.folder().list(designFilePattern(prefix));
    const auto at = std::find(files.begin(), files.end(), file);
    return at == files.end() ? 0 : static_cast<int>(at - files.begin()) + 1;
}

void DesignProgram::saveDesign(bool dial) {
    std::string name;
    while (true) {
        const FieldAnswer typed = askText("File name  (letters and digits, at most 8)  ESC = Menu : ", 60, 8);
        if (typed.escaped() || typed.text.empty()) return;
        if (isDesignName(typed.text)) {
            name = typed.text;
            break;
        }
        MessageLine();
        p.print("Only letters and digits - Press a Key ");
        GetKey(p);
    }
    const std::string_view prefix = dial ? traits.dialFilePrefix : traits.sunFilePrefix;
    const std::string file = designFileName(prefix, name);
    if (p.folder().exists(file)) {
        if (askChoice({.prompt = file + " exists - Replace it ?   0 = No   1 = Yes "}).value_or(0) != 1) return;
    }
    // A sun-data file is named by the kind of sun data it holds, so that every
    // program of that kind loads it; a dial file by its program.
    p.folder().writeAtomic(file,
                           dial ? encodeDialFile(traits.name, sunPayload(), dialPayload())
                                : encodeDesignFile(sunDataKind(), kSunKind, sunPayload()),
                           isSuiteSavedFile);
    nameSlot = name;
    if (traits.storedMarks) {
        if (dial)
            SundialMark = DataMark::Saved;
        else
            sun.mark = DataMark::numbered(designNumber(prefix, file));
    }
    PromptLine();
    p.print("Saved in " + file + " - Press a Key ");
    Beep();
    GetKey(p);
}

std::optional<DesignProgram::FileAction> DesignProgram::askLoadOrDelete() {
    const std::optional<int> key = askChoice({.prompt = "LOAD  /  DELETE  File    0=(ENT) / 1 "});
    if (!key) return std::nullopt;
    return *key == 1 ? FileAction::Delete : FileAction::Load;
}

void DesignProgram::deleteFiles(const std::string& pattern, size_t count) {
    // One stray key must not wipe a user's saved work: ask once more.
    const std::string question = "DELETE " + std::to_string(count) + " file(s) " + pattern + " ?   0 = No   1 = Yes ";
    if (askChoice({.prompt = question}).value_or(0) != 1) return;
    const Removal removal = p.folder().remove(pattern);
    // The design in memory goes only when files went.
    if (!removal.removed.empty()) ResetDefaults();
    // Files that stay are told as a failed save is.
    if (!removal.failed.empty()) throw RunError(ErrorCode::PathAccess, removal.failed.front());
}

namespace {

// LOAD's mark of a file this program cannot take.
char fitMark(FileRead::Fit fit) {
    switch (fit) {
        case FileRead::Fit::Fits: return ' ';
        case FileRead::Fit::OtherHours: return '*';
        case FileRead::Fit::TooManyDays: return '+';
        case FileRead::Fit::Damaged: return '!';
    }
    return ' ';
}

}  // namespace

// LOAD's files laid out: every name whole, the columns as wide as the
// longest name needs, 15 files a column (rows 6..20), as many columns as
// the frame holds; pages of that many, the files numbered on across them.
// Each file is read when its page is first shown or when it is chosen, so
// a page costs the same however many files there are.
struct DesignProgram::FileList {
    static constexpr int kRows = 15, kFirstRow = 6;
    bool dial;
    const std::vector<std::string>& files;
    std::function<FileRead(const std::string& file)> read;
    std::string number;  // a file's number: as many digits as the last needs, two at least
    int cell = 0, perPage = 0, pages = 0;
    mutable std::vector<std::optional<FileRead>> reads;

    FileList(bool dial, const std::vector<std::string>& files, std::function<FileRead(const std::string&)> read)
        : dial(dial), files(files), read(std::move(read)), reads(files.size()) {
        const size_t digits = std::max<size_t>(2, std::to_string(files.size()).size());
        number = std::string(digits, '#') + " ) ";
        size_t longest = 0;
        for (const std::string& f : files) longest = std::max(longest, f.size());
        cell = std::max<int>(19, static_cast<int>(longest + number.size()) + 2);
        perPage = kRows * std::max(1, 76 / cell);
        pages = std::max<int>(1, (static_cast<int>(files.size()) + perPage - 1) / perPage);
    }
    const FileRead& readOf(size_t i) const {
        if (!reads[i]) reads[i] = read(files[i]);
        return *reads[i];
    }
    // Sun-data files are the suite's: those this program cannot take are
    // marked with the reason.  Dial files are the program's own: only the
    // one chosen is read, and its refusal says why.
    char mark(size_t i) const { return dial ? ' ' : fitMark(readOf(i).fit); }
    size_t firstOf(int page) const { return static_cast<size_t>(page * perPage); }
    size_t endOf(int page) const { return std::min(files.size(), firstOf(page + 1)); }
};

void DesignProgram::drawFileListPage(const FileList& list, int page) {
    TitleFrame();
    colour(Highlight, TitleText);
    at(4, 4, list.dial ? "LOAD  SUNDIAL" : "LOAD  SUN'S  DATA");
    colour(Text, Background);
    const size_t first = list.firstOf(page), end = list.endOf(page);
    for (size_t k = first; k < end; ++k) {
        const int i = static_cast<int>(k - first);
        at(FileList::kFirstRow + i % FileList::kRows, 4 + list.cell * (i / FileList::kRows),
           Using(list.number, {k + 1}) + list.files[k] + list.mark(k));
    }
    // Where the list runs over pages: which page, and only the keys that
    // lead to another.
    if (list.pages > 1) {
        at(4, 32, "Page " + std::to_string(page + 1) + " of " + std::to_string(list.pages));
        if (page > 0) at(4, 48, "PgUp = Previous");
        if (page + 1 < list.pages) at(4, 66, "PgDn = Next");
    }
    // The legend names the marks of the page shown: it explains the names in
    // front of the user, and a mark of another page is named there.
    std::string legend;
    auto note = [&](char m, std::string_view text) {
        for (size_t k = first; k < end; ++k)
            if (list.mark(k) == m) {
                legend += (legend.empty() ? "" : "   ") + std::string(1, m) + " " + std::string(text);
                return;
            }
    };
    note('*', "other hours");
    note('+', "more days than " + std::to_string(traits.maxDays));
    note('!', "damaged or other version");
    if (!legend.empty()) at(21, 4, "Not loaded here:  " + legend);
}

std::optional<size_t> DesignProgram::chooseFile(const FileList& list) {
    int page = 0;
    while (true) {
        drawFileListPage(list, page);
        // The page keys end the field only where they lead to another page:
        // a list of one page asks as every other field does.
        std::vector<int> pageKeys;
        if (page > 0) pageKeys.push_back(keycode::PgUp);
        if (page + 1 < list.pages) pageKeys.push_back(keycode::PgDn);
        // Any file's number is taken, whichever page is shown.
        const FieldAnswer number = askField({.prompt = "Number of the file   (ENT = Menu) ",
                                             .fieldCol = 40,
                                             .lo = 1,
                                             .hi = static_cast<float>(list.files.size()),
                                             .offer = Offer::None,
                                             .endKeys = pageKeys});
        if (number.endedByKey()) {
            switch (number.key) {
                case keycode::PgUp: --page; break;
                case keycode::PgDn: ++page; break;
            }
            continue;
        }
        if (number.escaped() || number.kept()) return std::nullopt;
        return static_cast<size_t>(number.value) - 1;
    }
}

void DesignProgram::loadFile(bool dial, const std::string& file, int number, const FileRead& read) {
    const std::string_view prefix = dial ? traits.dialFilePrefix : traits.sunFilePrefix;
    PromptLine();
    // Each refusal fits the prompt row with the longest name SAVE gives.
    switch (read.fit) {
        case FileRead::Fit::Fits:
            read.take();
            if (traits.storedMarks) (dial ? SundialMark : sun.mark) = DataMark::numbered(number);
            nameSlot = file.substr(prefix.size(), file.size() - prefix.size() - 4);
            p.print("Loaded " + file + " - Press a Key ");
            break;
        case FileRead::Fit::OtherHours:
            p.print(file + " holds other hours (" + read.kind + ") - not loaded - Press a Key ");
            break;
        case FileRead::Fit::TooManyDays:
            p.print(file + " holds " + std::to_string(read.days) + " days, here at most " +
                    std::to_string(traits.maxDays) + " - not loaded - Press a Key ");
            break;
        case FileRead::Fit::Damaged: p.print(file + " is damaged or of another version - Press a Key "); break;
    }
    Beep();
    GetKey(p);
}

void DesignProgram::loadOrDelete(bool dial) {
    const std::optional<FileAction> action = askLoadOrDelete();
    if (!action) return;
    const std::string_view prefix = dial ? traits.dialFilePrefix : traits.sunFilePrefix;
    const std::string pattern = designFilePattern(prefix);
    const std::vector<std::string> files = p.folder().list(pattern);
    if (files.empty()) {
        MessageLine();
        p.print("No files " + pattern + " on disk - Press a Key ");
        GetKey(p);
        return;
    }
    if (*action == FileAction::Delete) return deleteFiles(pattern, files.size());
    const FileList list(dial, files, [this, dial](const std::string& file) {
        const std::string bytes = p.folder().read(file);
        return dial ? readDialFile(bytes) : readSunFile(bytes);
    });
    const std::optional<size_t> chosen = chooseFile(list);
    if (!chosen) return;
    loadFile(dial, files[*chosen], static_cast<int>(*chosen) + 1, list.readOf(*chosen));
}

}  // namespace sundial
