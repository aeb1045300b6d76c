// The design-program framework: the state every design program holds for
// its whole run, the screen kit, the main menu, the values dialogue, the
// listing channel and the design files.  A program is this class with its
// differences given as data (ProgramTraits) and its dial as overrides.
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
#include "setup_files.h"
#include "sun_model.h"
#include "tables.h"
#include "values_steps.h"

namespace sundial {

// What one design program is, as data.
struct ProgramTraits {
    std::string_view name;          // executable name, "FLATDIAL"; also written in its design files
    std::string_view title;         // title bar, "  PLANE SUNDIALS - "
    std::string_view listingTitle;  // listing headers, "PLANE SUNDIAL - "
    int paletteCount = 16;          // numbers read from palette.std
    SoundRule soundRule = SoundRule::OnlyWhenSI;
    int maxDays = 75;               // capacity of the requested day slots
    std::string_view sunFilePrefix = "azim";  // sun data files: azim<name>.gnm, shared by the suite
    // The kind of sun data the program computes, written in its sun-data
    // files: every program of the same kind loads them.
    std::string_view sunDataKind = "CLOCK";
    std::string_view dialFilePrefix = "gnmip";
    std::string_view helpFile;      // "helpflat.hin"
    bool nameInTitle = true;        // a loaded design's name shown in the title bar
    std::span<const MenuEntry> menu = kDesignMenu;
    const ValuesDialogue* values = &kClockHourValues;  // NEW Values
    const ValuesDialogue* place = &kClockHourPlace;    // F3
    std::string_view pressAKey = "Press a Key ";        // the key wait's text
};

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

// A place as the values dialogue takes it.  What was computed keeps the
// place it was computed for: the sun data and the dial hold their own copy,
// whatever F3 or an unfinished NEW Values change afterwards.
struct Place {
    std::string name;
    float latitudeDegMin = 0, longitudeDegMin = 0;  // packed degrees.minutes, as typed
    float latitudeRad = 0, longitudeRad = 0;        // North and West positive
    int16_t timeZone = 0;                           // whole hours, West positive
};

// A sun-data file as LOAD sees it: whether this program can take it.
struct SunFileCheck {
    enum class Fit { Fits, OtherHours, TooManyDays, Damaged } fit = Fit::Damaged;
    std::string kind;     // the kind of sun data the file holds
    int days = 0;         // the requested days it holds
    std::string payload;  // when it fits
};

// The place of a dial read back from its file: the name and the time zone
// as saved (nothing for a zone outside -23..23), the coordinates those of
// its record.
std::optional<Place> savedDialPlace(std::string name, int32_t timeZone, const SundialRecord& record);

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

class DesignProgram {
public:
    DesignProgram(Platform& p, const ProgramTraits& traits);
    virtual ~DesignProgram() = default;

    // StartUp, ResetDefaults, then the main menu until END.
    int run();

    // --- state ------------------------------------------------------------
    Platform& p;
    const ProgramTraits& traits;
    SunModel model;
    ColourTable colours{};
    SetupSettings settings;  // PlaceName, UserName, ... as read and as changed in the run
    float LatitudeRad = 0, LongitudeRad = 0;
    bool SoundOn = false;
    SunData sun;
    // Each program keeps its dial (SundialRecord, ShadowTable and what it
    // was computed from) in its own copy, so new values never change it;
    // these say whether there is one and whether it is new.
    bool SundialPresent = false;
    DataMark SundialMark = DataMark::None;
    bool DeclLinesFlag = false;  // the day lines are drawn
    std::string nameSlot;        // name of a loaded design, shown in the title bar
    ValuesAnswers values;        // offered again by the next NEW Values

    // The place of the settings as the dialogues have left it.
    Place currentPlace() const;

    int dayCount() const { return sun.dayCount(); }
    int hourCount() const { return sun.hourCount(); }

    // --- screen kit --------------------------------------------------------
    int C(int role) const { return colourOf(colours, role); }
    void colour(int fgRole, int bgRole) { p.color(C(fgRole), C(bgRole)); }
    void ClearScreen();
    // The title bar's title (OLDHOURS' follows its hour system).
    virtual std::string_view title() const { return traits.title; }
    void TitleFrame();
    void TitleFrameInput();
    // The prompt box: separator on row - 1, the bordered row, cursor at
    // column 3.  Every question ends on row 23; option lines stand above it.
    static constexpr int kPromptRow = 23;
    void PromptLine(int row = kPromptRow);
    // The bordered row alone, cursor at column 3.
    void MessageLine(int row = kPromptRow);
    // Blanks the framed rows first..last; reopens the prompt box at `reopen`
    // when it is not 0.
    void ClearPromptRows(int first, int last, int reopen = 0);
    // Lines of choices in the prompt box: the first at firstRow under its
    // separator, one line a row below it, the last on row 23.
    void OptionBox(int firstRow, std::initializer_list<std::string> lines);
    // The explanation box of a dial dialogue: its rows from firstRow, text in
    // NoteText on NoteBackground between the frame's borders, and the
    // separator on the row after them.
    void NoteBox(int firstRow, std::initializer_list<std::string_view> rows);
    void PressAKey();
    void ProjectionNote();
    void Beep();
    // Before menu 9's drawing: with or without the day lines.  True when the
    // drawing follows (a program's options may send the user back instead).
    virtual bool DrawOptions();
    void PrintCredit();
    // Prints at row, col in the colours in force.
    void at(int row, int col, std::string_view s) { p.printAt(row, col, s); }
    // Asks a number or a text in the prompt box: the question at column 3 of
    // row 23, the field at fieldCol.
    FieldAnswer askNumber(std::string_view question, int fieldCol, float lo, float hi);
    FieldAnswer askText(std::string_view question, int fieldCol, int maxlen);

    // --- listings ------------------------------------------------------------
    // Channel 3 with the print menu's selection and the pages: open from
    // ChooseOutput to the menu top.
    Listing listing{p, [this] { Beep(); }};
    // "Display / Printer": opens the listing on the screen or the printer;
    // false when the user pressed ESC.
    bool ChooseOutput();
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
    // A block of the program's own under the print menu's entries, and a
    // key of that block: true when the key was taken (the menu is then
    // shown again).
    virtual void PrintMenuOptions(ListingKind) {}
    virtual bool printMenuOptionKey(ListingKind, int /*code*/) { return false; }
    // Menu 9, after DrawOptions.
    virtual void DrawSundial() {}
    // F1.
    virtual void HelpPages() {}
    // The dial's part of a dial file; load returns false for a damaged one.
    virtual std::string dialPayload() const { return {}; }
    virtual bool loadDialPayload(std::string_view) { return false; }
    // Whether menu 9 shows the projection note first.
    virtual bool drawingIsProjection() const { return false; }

    // Pieces of a dial program's own NEW Calculation and listing.
    // The calculation's prompt ("SUNDIAL'S CALCULATION", the day slot and
    // hour as they run); returns the progress(slot, hour) to call.
    std::function<void(int slot, int hour)> StartDialCalculation();
    // Up to 10 waiting keys dropped, then "Press a Key".
    void EndDialCalculation();
    // Menu 8 over a computed dial: the print menu over the dial's own days
    // and hours until it is left, the data sheet for choice 5, the tables
    // of the spec for the others.
    void ListComputedDial(const DialTableDays& days, int hourCount, const std::function<void()>& dataSheet,
                          const std::function<DialTableSpec()>& tables);

    // Parts of the standard flow a program may replace.
    virtual void StartUp();
    virtual void ResetDefaults();
    virtual void drawMenu();
    // Row 1 of the dial dialogue's screen: the title padded to 79 columns.
    virtual void inputTitleBar();
    // The menu's entries (OLDHOURS' rows follow its hour system).
    virtual std::span<const MenuEntry> menuEntries() const { return traits.menu; }
    // What an entry shows after its text: the place name after F3's.
    virtual void menuEntryTail(const MenuEntry& e);
    // The action of a MenuAction::ProgramKey entry.
    virtual void programKey(int /*code*/) {}
    virtual void NewValues();
    void ChangePlace();
    void EndSunCalc();
    // The dialogues' tables (OLDHOURS' follow its hour system).
    virtual const ValuesDialogue& valuesDialogue() const { return *traits.values; }
    virtual const ValuesDialogue& placeDialogue() const { return *traits.place; }
    // Fills day slot `slot` of the sun table (its day number already there)
    // for the place and answers of `record`: clock hours by default.
    virtual void SunPositionForSlot(const SunDataRecord& record, const HourRange& hours, int slot,
                                    const std::function<void(int hour)>& progress);

    // The steps of the values dialogue and of the change of place.
    enum class StepOutcome { Next, Again, Back };
    struct ValuesWork {
        const ValuesDialogue& dialogue;
        SunDataRecord record;  // the new record, taken when the calculation has run
        DayNumbers days{};
        HourRange hours{};
    };
    // Runs the dialogue's steps; false when ESC left it.
    bool runValuesSteps(ValuesWork& w);
    StepOutcome runValuesStep(ValuesStep step, ValuesWork& w);
    void echoHead(int row, std::string_view head);
    void echoValue(int row, int col, std::string_view text);
    StepOutcome askDay(std::string_view prompt, std::string_view close, float max, int lastMonth, float& answer,
                       int echoRow, std::string_view echo, std::string_view head = {});
    StepOutcome askUserName(const ValuesTexts& texts);
    StepOutcome askPlace(const ValuesTexts& texts);
    StepOutcome askLatitude(const ValuesTexts& texts, float limitDeg);
    StepOutcome askLongitude(const ValuesTexts& texts, bool asked);
    StepOutcome askTimeZone(const ValuesTexts& texts);

    // Disk functions of the menu.
    void loadOrDelete(bool dial);
    void saveDesign(bool dial);
    std::string sunPayload() const;
    bool loadSunPayload(std::string_view payload);
    // The kind of sun data this program computes (OLDHOURS: its hour system).
    virtual std::string_view sunDataKind() const { return traits.sunDataKind; }
    SunFileCheck checkSunFile(std::string_view bytes) const;

private:
    void menuLoop();
    bool menuAction(int code);
};

}  // namespace sundial
