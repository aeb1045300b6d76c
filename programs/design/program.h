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
#include "design_file.h"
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
    DaysBy daysBy = DaysBy::Interval;
    FixedDaysChoice fixedChoice = FixedDaysChoice::None;  // kept when an interval is chosen
};

// What LOAD found in a design file: whether this program takes it, why
// not, and the change that takes it.  Reading changes nothing; `take`
// replaces what the program holds by what the file holds, whole, and is
// made only once every part of the file is good.
struct FileRead {
    enum class Fit { Fits, OtherHours, TooManyDays, Damaged } fit = Fit::Damaged;
    std::string kind;            // OtherHours: the hours the file counts
    int days = 0;                // TooManyDays: the requested days it holds
    std::function<void()> take;  // Fits

    static FileRead taking(std::function<void()> take) { return {Fit::Fits, {}, 0, std::move(take)}; }
    static FileRead otherHours(std::string kind) { return {Fit::OtherHours, std::move(kind), 0, {}}; }
    bool fits() const { return fit == Fit::Fits; }
};

// The mark of a block of the main menu: "New" after a calculation (or a
// load); in SOLOWIRE "Saved" after a save and the design's number after a
// load (ProgramTraits::storedMarks).
struct DataMark {
    enum class Kind { None, New, Saved, Number } kind = Kind::None;
    int number = 0;  // Number: the design's number in LOAD's list
    static const DataMark None, New, Saved;
    static DataMark numbered(int n) { return {Kind::Number, n}; }
    bool operator==(const DataMark&) const = default;
};
inline constexpr DataMark DataMark::None{DataMark::Kind::None, 0};
inline constexpr DataMark DataMark::New{DataMark::Kind::New, 0};
inline constexpr DataMark DataMark::Saved{DataMark::Kind::Saved, 0};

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
// A program's dial derives from this and adds what only it keeps (its
// answers, and tables of its own).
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
    // The dial part of the kept dial's file, and a dial part taken: false,
    // with nothing changed, for one the program could never have written.
    std::string dialPayload() const;
    bool loadDialPayload(std::string_view dialPart);

protected:
    // --- what each program adds ------------------------------------------------
    // Menu 6: NEW Calculation.
    virtual void NewCalculation() {}
    // Menu 8: the print menu over the dial's own days and hours until it is
    // left, the data sheet for choice 5, the tables its DialTableSpec gives
    // for the others, a program's own listing for its own entries.
    virtual void SundialListing();
    // The dial listing's data sheet and the rows and header of its tables.
    virtual void DialDataSheet() {}
    virtual DialTableSpec dialTableSpec() const { return {}; }
    // The sun-data listing's title, page label and clock-hour rule, and the
    // print menu's table.
    virtual SunDataPage sunDataPage() const;
    virtual const PrintMenuScreen& printMenuScreen() const { return kPrintMenu; }
    // A dial listing of the program's own, chosen by a print-menu entry of
    // PrintSelect::OwnListing, told by the entry's key.
    virtual void OwnListing(char /*key*/) {}
    // Menu 9, after DrawOptions.
    virtual void DrawSundial() {}
    // --- the dial ---------------------------------------------------------------
    // The dial of the last computation or load, of the program's own kind:
    // what its listing, drawing and file read.
    virtual const DialCopy& keptDial() const = 0;
    // Keeps a computed dial: `kept` takes the record and cells with the sun
    // data they were computed over; the dial is present and marked as the
    // program marks a calculation.
    void keepDial(DialCopy& kept, const SundialRecord& record, const ShadowTable& cells);
    // The dial is present and marked as the program marks a calculation.
    void dialKept();
    // The program's own part of its dial file: the answers the kept dial was
    // computed from and what the program keeps beside the tables.
    virtual void putDialAnswers(RecordWriter& w) const = 0;
    // Reads the own part of a dial file whose record, tables and place make
    // `common` (already read and checked): whether the program could have
    // written it, and the change that takes the dial and offers its answers
    // again.
    virtual FileRead readDialAnswers(RecordReader& own, DialCopy common) = 0;
    // How the first version of the program's dial files laid them out.
    virtual DialLayoutV1 firstDialLayout() const = 0;
    // The hours a dial's record counts (OLDHOURS: its hour system's); a
    // file of other hours is refused as such.
    virtual std::string_view dialHours(const SundialRecord&) const { return sunDataKind(); }
    // Whether menu 9 shows the projection note first.
    virtual bool drawingIsProjection() const { return false; }

    // Pieces of a dial program's own NEW Calculation and listing.
    // The calculation's prompt ("SUNDIAL'S CALCULATION", the day slot and
    // hour as they run); returns the progress(slot, hour) to call.
    std::function<void(int slot, int hour)> StartDialCalculation();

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
    // The hours' interval: "TOO  LITTLE" and again when it gives too many hours.
    StepOutcome askHourInterval(ValuesWork& w);

    // Disk functions of the menu (menu 1 and 5: LOAD or DELETE; 3 and 7: SAVE).
    void loadOrDelete(bool dial);
    void saveDesign(bool dial);
    enum class FileAction { Load, Delete };
    std::optional<FileAction> askLoadOrDelete();
    // DELETE: every file of the pattern, once confirmed, then the defaults
    // when any went.  RunError PathAccess when any could not be deleted.
    void deleteFiles(const std::string& pattern, size_t count);
    // The files of LOAD's list, read as their page is shown, and how the
    // list lays them out (disk.cpp).
    struct FileList;
    // LOAD's list of the files, the sun-data files this program cannot take
    // marked, in pages numbered on from one to the next; the index of the
    // file chosen (on any page), none on ENTER or ESC.
    std::optional<size_t> chooseFile(const FileList& list);
    // One page of LOAD's list, with the legend of its marks.
    void drawFileListPage(const FileList& list, int page);
    // Takes the file chosen, or says why not; then the key wait.
    void loadFile(bool dial, const std::string& file, int number, const FileRead& read);
    // The number of a design file in LOAD's list.
    int designNumber(std::string_view prefix, const std::string& file) const;
    // The kind of sun data this program computes (OLDHOURS: its hour system).
    virtual std::string_view sunDataKind() const { return traits.sunDataKind; }
    // What a sun-data file holds, as this program reads it; what the dial
    // part of a dial file holds.
    std::string sunPayload() const;
    FileRead readSunFile(std::string_view fileBytes);
    FileRead readSunPayload(std::string_view payload);
    FileRead readDialFile(std::string_view fileBytes);
    FileRead readDialPayload(std::string_view dialPart);
    bool loadSunPayload(std::string_view payload);

    bool gateOpen(MenuGate gate) const override;
    void runMenuEntry(const MenuEntry& e, int code) override;
};

}  // namespace sundial
