// The design-program framework: what the dial programs hold for their whole
// run over the screen kit of ProgramBase: the sun data, the dial flags, the
// main menu of the dial programs, the values dialogue, the sun-data listing
// and the design files.  A program is this class with its differences given
// as data (ProgramTraits) and its dial as overrides.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "channel.h"
#include "day_list.h"
#include "dial_table_listing.h"
#include "keyfield.h"
#include "listing.h"
#include "menu_table.h"
#include "pc_names.h"
#include "platform.h"
#include "print_menu.h"
#include "program_base.h"
#include "setup_files.h"
#include "sun_model.h"
#include "tables.h"
#include "values_steps.h"

namespace sundial {

// The answers of the values dialogue, offered again after "(ENT =".
struct ValuesAnswers {
    float firstDay = 101;    // MMDD
    float lastDay = 1231;    // MMDD
    float dayInterval = 30;  // days
    float firstHour = 6;     // HH.mm as typed
    float lastHour = 18;
    float hourInterval = 1;
    int fixedDays = 0;       // 1 when the fixed days of each month were chosen
    int fixedChoice = 0;     // 1..4
};

// A sun-data file as LOAD sees it: whether this program can take it.
struct SunFileCheck {
    enum class Fit { Fits, OtherHours, TooManyDays, Damaged } fit = Fit::Damaged;
    std::string kind;     // the kind of sun data the file holds
    int days = 0;         // the requested days it holds
    std::string payload;  // when it fits
};

// The end of every dial file: the name of the dial's place, its time zone
// and whether its days were the zodiac's.
class RecordWriter;
class RecordReader;
void putDialPlace(RecordWriter& w, const Place& place, bool zodiacDays);
struct SavedDialPlace {
    std::string name;
    int32_t timeZone = 0;
    int32_t zodiac = 0;
    // The place as saved, its coordinates those of the dial's record, and
    // the zodiac flag; false (nothing taken) for a zone outside -23..23 or
    // a flag other than 0 and 1.
    bool take(const SundialRecord& record, Place& place, bool& zodiacDays) const;
};
SavedDialPlace getDialPlace(RecordReader& r);

// The "New" mark of a block of the main menu.
enum class DataMark { None, New };

// What a values calculation produced, or a sun-data file held: the record
// and the table with the place and the answers they were computed from.
// Their listing, the dials computed from them and their file show this
// place and these answers, whatever F3 or an unfinished NEW Values change
// afterwards.  A calculation or a load replaces it whole.
struct SunData {
    SunDataRecord record{};
    SunTable table;
    Place place;
    ValuesAnswers answers;
    bool present = false;  // the table holds computed values
    DataMark mark = DataMark::None;

    explicit SunData(int maxDays) : table(maxDays) {}
    int dayCount() const { return static_cast<int>(record[SD_DayCount]); }
    int hourCount() const { return static_cast<int>(record[SD_HourCount]); }
};

// A computed dial and everything its listing and drawing read, kept until
// the next dial computation or load: new values leave it as it was computed.
// A program's dial adds what only it keeps.
struct DialCopy {
    SundialRecord record{};
    ShadowTable shadow;
    SunTable sun;             // day numbers, clock hours and sun positions of the dial
    Place place;              // the place it was computed for
    bool zodiacDays = false;  // the days were the beginnings of the zodiac signs

    explicit DialCopy(int maxDays) : shadow(maxDays), sun(maxDays) {}
    int dayCount() const { return static_cast<int>(record[SR_DayCount]); }
    int hourCount() const { return static_cast<int>(record[SR_HourCount]); }
    // The dial computed over `from`: its record and cells with the sun data's
    // table, place and days.
    void take(const SundialRecord& computed, const ShadowTable& cells, const SunData& from);
};

class DesignProgram : public ProgramBase {
public:
    DesignProgram(Platform& p, const ProgramTraits& traits);

    // --- state ------------------------------------------------------------
    SunModel model;
    SunData sun;
    // Each program keeps its dial (SundialRecord, ShadowTable and what it
    // was computed from) in its own copy, so new values never change it;
    // these say whether there is one and whether it is new.
    bool SundialPresent = false;
    DataMark SundialMark = DataMark::None;
    bool DeclLinesFlag = false;  // the day lines are drawn
    ValuesAnswers values;        // offered again by the next NEW Values

    int dayCount() const { return sun.dayCount(); }
    int hourCount() const { return sun.hourCount(); }

    // --- screen kit of the dial programs -------------------------------------
    void ProjectionNote();
    // Before menu 9's drawing: with or without the day lines.  True when the
    // drawing follows (a program's options may send the user back instead).
    virtual bool DrawOptions();

    // --- listings ------------------------------------------------------------
    // The print menu over a sun table (the dial listing passes the dial's own
    // copy): sets the listing's selection; false on cancel.
    bool PrintMenu(ListingKind kind, const SunTable& table, int dayCount, int hourCount);
    void SunDataListing();
    void SunDataPageHeader(const SunDataPage& page);
    // The place line on the listing, then an empty line.
    void PlaceLine(const Place& place);
    // The head of a dial's data sheet: the listing title, "for" the user,
    // the credit text, an empty line and the place line, which an empty
    // line follows when `spaced`.
    void DialSheetHead(const Place& place, bool spaced);
    // The sheet's last lines: the days and the hours of the record, the
    // hours line ended or not.
    void DialSheetRanges(const SundialRecord& r, bool endHoursLine);
    // "Calculated With/Without Time Equation ", a line feed and the line end.
    void DialSheetTimeEquation(const SundialRecord& r);

    // --- design files ----------------------------------------------------------
    // The design file of a kind: "<prefix><name>.gnm".
    std::string designFileName(std::string_view prefix, std::string_view name) const;
    // A dial's record read back from its file: every element finite, the day
    // and hour counts whole and within this program's tables.
    bool dialRecordReadable(const SundialRecord& record) const;

protected:
    // --- what each program adds ------------------------------------------------
    // Menu 6: NEW Calculation.
    virtual void NewCalculation() {}
    // Menu 8, print-menu choices 1..5 on the open channel.
    virtual void SundialListing() {}
    // The sun-data listing's title, page label and clock-hour rule, and the
    // print menu's table.
    virtual SunDataPage sunDataPage() const;
    virtual const PrintMenuScreen& printMenuScreen() const { return kPrintMenu; }
    // A dial listing of the program's own, chosen by a print-menu entry of
    // PrintSelect::OwnListing (its choice is the entry's key).
    virtual void OwnListing(int /*choice*/) {}
    // Menu 9, after DrawOptions.
    virtual void DrawSundial() {}
    // The dial's part of a dial file; load returns false for a damaged one.
    virtual std::string dialPayload() const { return {}; }
    virtual bool loadDialPayload(std::string_view) { return false; }
    // Whether menu 9 shows the projection note first.
    virtual bool drawingIsProjection() const { return false; }

    // Pieces of a dial program's own NEW Calculation and listing.
    // The calculation's prompt ("SUNDIAL'S CALCULATION", the day slot and
    // hour as they run); returns the progress(slot, hour) to call.
    std::function<void(int slot, int hour)> StartDialCalculation();
    // Menu 8 over a computed dial: the print menu over the dial's own days
    // and hours until it is left, the data sheet for choice 5, the tables
    // its DialTableSpec gives for the others.
    void ListComputedDial(const DialTableDays& days, int hourCount, const std::function<void()>& dataSheet,
                          const std::function<DialTableSpec()>& tables);

    // Parts of the standard flow a program may replace.
    void ResetDefaults() override;
    void drawMenu() override;
    double placeDegPerRad() const override { return model.DegPerRad; }
    // The action of a MenuAction::ProgramKey entry.
    virtual void programKey(int /*code*/) {}
    virtual void NewValues();
    void EndSunCalc();
    // The dialogues' tables (OLDHOURS' follow its hour system).
    virtual const ValuesDialogue& valuesDialogue() const { return *traits.values; }
    // Fills day slot `slot` of the sun table (its day number already there)
    // for the place and answers of `record`: clock hours by default.
    virtual void SunPositionForSlot(const SunDataRecord& record, const HourRange& hours, int slot,
                                    const std::function<void(int hour)>& progress);

    // The steps of the values dialogue.
    struct ValuesWork {
        const ValuesDialogue& dialogue;
        SunDataRecord record;  // the new record, taken when the calculation has run
        DayNumbers days{};
        HourRange hours{};
    };
    // Runs the dialogue's steps; false when ESC left it.
    bool runValuesSteps(ValuesWork& w);
    StepOutcome runValuesStep(ValuesStep step, ValuesWork& w);

    // Disk functions of the menu.
    void loadOrDelete(bool dial);
    void saveDesign(bool dial);
    std::string sunPayload() const;
    bool loadSunPayload(std::string_view payload);
    // The kind of sun data this program computes (OLDHOURS: its hour system).
    virtual std::string_view sunDataKind() const { return traits.sunDataKind; }
    SunFileCheck checkSunFile(std::string_view bytes) const;

    bool gateOpen(MenuGate gate) const override;
    void runMenuEntry(const MenuEntry& e, int code) override;
};

}  // namespace sundial
