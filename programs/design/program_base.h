// What every program of the suite after the launcher and the setup holds,
// dial or not: the settings and colour files read at start-up, the sound
// rule, the text-screen kit (title frame, prompt box, key waits, the beep,
// typed field answers), the listing channel, the change of place and the
// menu loop.  DesignProgram adds what only the dial programs hold (the sun
// table, the dial, the design files); EQTGRAPH builds on this alone.
#pragma once
#include <functional>
#include <optional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "day_list.h"
#include "dialogue.h"
#include "keyfield.h"
#include "listing.h"
#include "menu_table.h"
#include "pc_names.h"
#include "platform.h"
#include "print_menu.h"
#include "saved_files.h"
#include "setup_files.h"
#include "values_steps.h"

namespace sundial {

// The kinds of sun data the suite's programs compute, as their sun-data
// files name them: clock hours, and OLDHOURS' three hour systems.
namespace sunkind {
inline constexpr std::string_view Clock = "CLOCK", Italian = "ITALIAN", Babylonian = "BABYLON", Temporary = "TEMPORAL";
inline constexpr std::string_view All[] = {Clock, Italian, Babylonian, Temporary};
}  // namespace sunkind

// What one design program is, as data: its table names only where it
// differs from the defaults, which are FLATDIAL's.
struct ProgramTraits {
    std::string_view name;          // executable name, "FLATDIAL"; also written in its design files
    std::string_view title;         // title bar, "  PLANE SUNDIALS - "
    std::string_view listingTitle;  // listing headers, "PLANE SUNDIAL - "
    int paletteCount = 16;          // numbers read from palette.std
    SoundRule soundRule = SoundRule::OnlyWhenSI;
    int maxDays = 75;                                      // capacity of the requested day slots
    std::string_view sunFilePrefix = fileprefix::SunData;  // sun data files: azim<name>.gnm, shared by the suite
    // The kind of sun data the program computes, written in its sun-data
    // files: every program of the same kind loads them.
    std::string_view sunDataKind = sunkind::Clock;
    std::string_view dialFilePrefix = fileprefix::FlatDial;
    bool nameInTitle = true;  // a loaded design's name shown in the title bar
    std::span<const MenuEntry> menu = kDesignMenu;
    const ValuesDialogue* values = &kClockHourValues;  // NEW Values
    const ValuesDialogue* place = &kClockHourPlace;    // F3
    std::string_view pressAKey = "Press a Key ";       // the key wait's text
    bool markNewDial = true;                           // the menu marks a calculated (or loaded) dial "New"
    bool storedMarks = false;                          // "Saved" after a save, the design's number after a load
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

class ProgramBase {
public:
    ProgramBase(Platform& p, const ProgramTraits& traits);
    virtual ~ProgramBase() = default;
    ProgramBase(const ProgramBase&) = delete;
    ProgramBase& operator=(const ProgramBase&) = delete;

    // StartUp, ResetDefaults, then the main menu until END.
    int run();

    // --- state ------------------------------------------------------------
    Platform& p;
    const ProgramTraits& traits;
    ColourTable colours{};
    SetupSettings settings;  // PlaceName, UserName, ... as read and as changed in the run
    float LatitudeRad = 0, LongitudeRad = 0;
    bool SoundOn = false;
    std::string nameSlot;  // name of a loaded design, shown in the title bar

    // The place of the settings as the dialogues have left it.
    Place currentPlace() const;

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
    // The explanation box of a dialogue: its rows from firstRow, text in
    // NoteText on NoteBackground between the frame's borders, and the
    // separator on the row after them.
    void NoteBox(int firstRow, std::initializer_list<std::string_view> rows);
    // The prompt box, the beep, the key wait's text (the traits' or `text`)
    // and one key.
    void PressAKey();
    void PressAKey(std::string_view text);
    // The end of a calculation: up to 10 waiting keys dropped, then the key
    // wait (the traits' text or `text`).
    void EndCalculation();
    void EndCalculation(std::string_view text);
    void Beep();
    void PrintCredit();
    // Prints at row, col in the colours in force.
    void at(int row, int col, std::string_view s) { p.printAt(row, col, s); }
    // --- the dialogue kit (dialogue.h) -------------------------------------
    // A digit chosen by one key: none on ESC.
    std::optional<int> askChoice(const KeyChoice& q);
    // A number asked as the question says, the answer in force offered:
    // Next with the answer kept and echoed, Escape on ESC, Back for an answer
    // refused with refusalBack.
    StepOutcome ask(const NumberQuestion& q, float& answer);
    StepOutcome ask(const NumberQuestion& q, int& answer);
    // The question and its field alone, `offered` filled in: the field's
    // answer as typed, for a step that reads more than the number.
    FieldAnswer askField(const NumberQuestion& q, float offered = 0);
    // A text asked in the prompt box: the question at column 3 of row 23,
    // the field at fieldCol.
    FieldAnswer askText(std::string_view question, int fieldCol, int maxlen);

    // --- listings ------------------------------------------------------------
    // Channel 3 with the print menu's selection and the pages: open from
    // ChooseOutput to the menu top.
    Listing listing{p, [this] { Beep(); }};
    // "Display / Printer": opens the listing on the screen or the printer;
    // false when the user pressed ESC.
    bool ChooseOutput(std::string_view prompt = "Display / Printer  0/1  ");
    // The print menu's screen from its table: the title, the entries this
    // listing offers and the stop line.
    void drawPrintMenu(const PrintMenuScreen& menu, ListingKind kind);
    // Its key: the entry chosen, or nullptr when ESC, ENTER or 0 left it.
    const PrintMenuEntry* askPrintMenuKey(const PrintMenuScreen& menu, ListingKind kind);
    // A block of the program's own under the print menu's entries, and a
    // key of that block: true when the key was taken (the menu is then
    // shown again).
    virtual void PrintMenuOptions(ListingKind) {}
    virtual bool printMenuOptionKey(ListingKind, int /*code*/) { return false; }

protected:
    // --- the parts a program gives ---------------------------------------------
    virtual void StartUp();
    virtual void ResetDefaults() {}
    // The menu at its top.
    virtual void drawMenu() = 0;
    // The entries of the menu's table at column 22: the label in FrameKey,
    // the ENTER mark of the entry ENTER stands for, the text and its tail.
    void drawMenuEntries();
    // The menu's entries (OLDHOURS' rows follow its hour system).
    virtual std::span<const MenuEntry> menuEntries() const { return traits.menu; }
    // What an entry shows after its text: the place name after F3's.
    virtual void menuEntryTail(const MenuEntry& e);
    // The key ENTER stands for.
    virtual int enterKey() const { return '2'; }
    // Whether the data an entry's gate asks for are there.
    virtual bool gateOpen(MenuGate gate) const = 0;
    // The action of an entry whose gate is open: END, F1 and F3 here, the
    // others by the program.
    virtual void runMenuEntry(const MenuEntry& e, int code);
    // A key of the menu, through the table: false when the key is refused
    // (the prompt is drawn again without a redraw).
    bool menuAction(int code);
    // F1.
    virtual void HelpPages() {}
    // Runs a menu action.  A printer that is not ready, or a design file that
    // cannot be written, stops the action, not the program: every value is
    // kept and a message waits for a key.
    void runGuarded(const std::function<void()>& action);
    // Row 1 of the dial dialogue's screen: the title padded to 79 columns.
    virtual void inputTitleBar();
    // Degrees per radian of the place questions' conversions.
    virtual double placeDegPerRad() const = 0;

    // --- the values dialogues' steps -----------------------------------------
    // The questions of the place: name, place, latitude, longitude (asked or
    // only shown) and time zone.  Other steps pass.
    StepOutcome askPlaceStep(ValuesStep step, const ValuesDialogue& dialogue);
    // A text answer that replaces `value` unless the field was left empty:
    // the question, the first `shown` characters of value and ") ".
    StepOutcome askName(std::string& value, std::string_view question, int shown, int fieldCol, int maxlen);
    StepOutcome askUserName(const ValuesTexts& texts);
    StepOutcome askPlace(const ValuesTexts& texts);
    StepOutcome askLatitude(const ValuesTexts& texts, float limitDeg);
    StepOutcome askLongitude(const ValuesTexts& texts, bool asked);
    StepOutcome askTimeZone(const ValuesTexts& texts);
    // The day questions every dialogue asks alike.  The first day (MMDD)
    // echoed on rows 8 and 9; the last day on row 10, with the day numbers
    // of the range.
    StepOutcome askFirstDay(float& firstDayMMDD, float maxMMDD);
    StepOutcome askLastDay(float& lastDayMMDD, float firstDayMMDD, float maxMMDD, DayNumbers& days);
    // The day interval: "TOO LITTLE" and again when more than maxDays days
    // follow; the interval kept and the count echoed on row 11.
    StepOutcome askDayInterval(const ValuesTexts& texts, float& intervalDays, const DayNumbers& days, int maxDays,
                               int& count);
    // Fixed days of each month: the choice by its key.
    StepOutcome askFixedDays(FixedDaysChoice& choice);
    // The echo of an answer in the body of the values screen: a section
    // head at column 3 in Highlight; a value in white, the prompt colours
    // set back after.
    void echoHead(int row, std::string_view head);
    void echoValue(int row, int col, std::string_view text);

    // F3: the place questions alone, for the rest of the run.
    void ChangePlace();
    // The dialogue's table (OLDHOURS' follows its hour system).
    virtual const ValuesDialogue& placeDialogue() const { return *traits.place; }

private:
    void menuLoop();
    // An MMDD answer in 101..maxMMDD whose month is 1..lastMonth: the
    // question, the answer offered and `close`.
    StepOutcome askMMDD(float& answer, std::string_view question, std::string_view close, float maxMMDD, int lastMonth,
                        MonthDay& md);
};

}  // namespace sundial
