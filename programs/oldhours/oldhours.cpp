// OLDHOURS: FLATDIAL's program with the differences of the old hour systems:
// titles and sun data that follow the system, F2 in the menu, a values
// dialogue without longitude, time zone and equation of time up to 66
// degrees, its own echo columns in the dial dialogue.
#include "oldhours.h"

#include "oldh_drawing.h"
#include "oldh_help.h"
#include "text_frame.h"

namespace sundial {
namespace {

// The main menu: FLATDIAL's, with F2 on row 16 and F3 and END moved down.
constexpr auto kOldHoursMenu = dialMenu({
    menu::Draw,
    menu::Help,
    {keycode::F2, 16, " F2", " - Italian, Babylonian, Temporary Hours ", MenuGate::None, MenuAction::ProgramKey},
    menu::ChangePlaceBelowF2,
    menu::EndBelowF2,
});

// NEW Values: name, place and a latitude up to 66 degrees; the longitude of
// the settings is shown, not asked; no time zone, no equation of time.
constexpr ValuesStepRow kOldHoursSteps[] = {
    {ValuesStep::UserName, ValuesStep::Place, ValuesStep::Leave},
    {ValuesStep::Place, ValuesStep::Latitude, ValuesStep::Leave},
    {ValuesStep::Latitude, ValuesStep::LongitudeShown, ValuesStep::Leave},
    {ValuesStep::LongitudeShown, ValuesStep::FirstDay, ValuesStep::Leave},
    {ValuesStep::FirstDay, ValuesStep::LastDay, ValuesStep::Leave},
    {ValuesStep::LastDay, ValuesStep::DayInterval, ValuesStep::FirstDay},
    {ValuesStep::DayInterval, ValuesStep::FirstHour, ValuesStep::FixedDays},
    {ValuesStep::FixedDays, ValuesStep::FirstHour, ValuesStep::Leave},
    {ValuesStep::FirstHour, ValuesStep::LastHour, ValuesStep::FirstDay},
    {ValuesStep::LastHour, ValuesStep::HourInterval, ValuesStep::FirstHour},
    {ValuesStep::HourInterval, ValuesStep::Done, ValuesStep::FirstHour},
};
constexpr ValuesDialogue kOldHoursValues{kOldHoursSteps, static_cast<float>(kOldHoursMaxLatitudeDeg), 24, 44};

// F3: the place and a latitude up to 66 degrees (the longitude shown).
constexpr ValuesStepRow kOldHoursPlaceSteps[] = {
    {ValuesStep::Place, ValuesStep::Latitude, ValuesStep::Leave},
    {ValuesStep::Latitude, ValuesStep::LongitudeShown, ValuesStep::Leave},
    {ValuesStep::LongitudeShown, ValuesStep::Done, ValuesStep::Leave},
};
constexpr ValuesDialogue kOldHoursPlace{kOldHoursPlaceSteps, static_cast<float>(kOldHoursMaxLatitudeDeg)};

// The dial dialogue's echo columns and the one prompt that differ.
const PlaneDialLayout kOldHoursLayout = {
    .formCol = 59,
    .gCol = 50,
    .zGPrompt = "Dare  zG'      (ENT =",
    .pPlaneLabels = {"x'P  = ", "y'P  = ", "z'P  = "},
    .distanceCol = 58,
    .heightCol = 69,
    .equationLine = false,
};

struct KindTexts {
    std::string_view title;       // the title bar
    std::string_view listing;     // the listings' word for the system: "ITALIAN" ...
    std::string_view inputTitle;  // the dial dialogue's title bar, 66 columns
    std::string_view name;        // the menu's kind name
    std::string_view sunData;     // the kind of sun data in the sun-data files
};
const KindTexts& textsOf(HourKind kind) {
    static const KindTexts texts[] = {
        {"  SUNDIAL with ITALIAN HOURS - ", "ITALIAN",
         "  SUNDIAL with ITALIAN HOURS           -          CALCULATION     ", "ITALIAN ", sunkind::Italian},
        {"  SUNDIAL with BABYLONIAN HOURS - ", "BABYLONIAN",
         "  SUNDIAL with BABYLONIAN HOURS        -          CALCULATION     ", "BABYLONIAN ", sunkind::Babylonian},
        {"  SUNDIAL with TEMPORARY HOURS - ", "TEMPORARY",
         "  SUNDIAL with TEMPORARY HOURS         -          CALCULATION     ", "TEMPORARY ", sunkind::Temporary},
    };
    return texts[static_cast<int>(kind)];
}

}  // namespace

const ProgramTraits kOldHoursTraits = {
    .name = "OLDHOURS",
    .title = "  SUNDIAL with ITALIAN HOURS - ",
    .listingTitle = "SUNDIAL with ITALIAN Hours - ",
    .sunDataKind = sunkind::Italian,
    .dialFilePrefix = fileprefix::OldHours,
    .nameInTitle = false,
    .menu = kOldHoursMenu,
    .values = &kOldHoursValues,
    .place = &kOldHoursPlace,
};

OldHours::OldHours(Platform& p) : PlaneDialProgram(p, kOldHoursTraits, kOldHoursLayout) {
    // Polar results are centred on the projection of G by default.
    defaultAnswers.centre = 1;
}

std::string_view OldHours::title() const { return textsOf(kind_).title; }

void OldHours::inputTitleBar() { TitleBar(p, textsOf(kind_).inputTitle); }

void OldHours::menuEntryTail(const MenuEntry& e) {
    PlaneDialProgram::menuEntryTail(e);
    if (e.key != keycode::F2) return;
    p.color(pc::LightCyan);
    p.print("( ");
    p.print(textsOf(kind_).name);
    p.print(")");
}

void OldHours::ResetDefaults() {
    PlaneDialProgram::ResetDefaults();
    const OldHoursDefaultHours hours = oldHoursDefaultHours(kind_);
    values.firstHour = hours.first;
    values.lastHour = hours.last;
}

void OldHours::programKey(int code) {
    if (code != keycode::F2) return;
    // Another system: the hours offered follow it (the interval stays), and
    // what was computed in the old one is dropped.
    kind_ = nextHourKind(kind_);
    const OldHoursDefaultHours hours = oldHoursDefaultHours(kind_);
    values.firstHour = hours.first;
    values.lastHour = hours.last;
    dial.record[SR_Program36] = hourKindCode(kind_);
    sun.present = false;
    SundialPresent = false;
    sun.mark = DataMark::None;
    SundialMark = DataMark::None;
}

const ValuesDialogue& OldHours::placeDialogue() const { return kOldHoursPlace; }

void OldHours::SunPositionForSlot(const SunDataRecord& record, const HourRange& hours, int slot,
                                  const std::function<void(int hour)>& progress) {
    SunPositionForDay(model, kind_, record[SD_Latitude], hours, sun.table, slot, progress);
}

std::string_view OldHours::sunDataKind() const { return textsOf(kind_).sunData; }

void OldHours::stampDialRecord(SundialRecord& record) const {
    // The dial carries its hour system: its file never loads as another.
    record[SR_Program36] = hourKindCode(kind_);
}

std::string_view OldHours::dialHours(const SundialRecord& record) const {
    const std::optional<HourKind> kind = hourKindFromCode(record[SR_Program36]);
    return kind ? textsOf(*kind).sunData : std::string_view{};
}

void OldHours::DrawSundial() {
    // The drawing reads the hour system from the record.
    dial.record[SR_Program36] = hourKindCode(kind_);
    OldHoursDrawing drawing(drawingContext(*this, dial.record, dial.shadow, dial.sun), dial.centre != 0);
    drawing.run();
}

// The listings name the hour system in their headers.
SunDataPage OldHours::sunDataPage() const {
    SunDataPage page = PlaneDialProgram::sunDataPage();
    page.title = "SUNDIAL with " + std::string(textsOf(kind_).listing) + " Hours -  " + std::string(kCreditText) +
                 "  -  SUN'S DATA";
    return page;
}

void OldHours::SundialListingHeader() {
    Channel& ch = listing.out();
    ch.writeLine("SUNDIAL  with " + std::string(textsOf(kind_).listing) + " HOURS -  " + std::string(kCreditText));
    ch.writeLine("for  " + settings.UserName);
    ch.lineEnd();
    ch.lineEnd();
    PlaceLine(dial.place);
}

DialTableSpec OldHours::dialTableSpec() const {
    DialTableSpec spec = PlaneDialProgram::dialTableSpec();
    spec.head.title = "SUNDIAL with " + std::string(textsOf(kind_).listing) + " HOURS    " + std::string(kCreditText);
    return spec;
}

void OldHours::HelpPages() { ShowHelpPages(*this, oldHoursHelp()); }

int oldhours_main(Platform& p) { return OldHours(p).run(); }

}  // namespace sundial
