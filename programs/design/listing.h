// A listing on its channel: the screen ("scrn:") or a printer job
// ("lpt1:"), the days and hours the print menu selected, and the pages.
// One paging rule serves every listing; what differs between listings (how
// many lines a page holds, whether the screen beeps at its end) is data.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "channel.h"
#include "platform.h"
#include "tables.h"

namespace sundial {

struct Place;

// What an entry of the print menu selects.
enum class PrintSelect {
    Leave,        // back to the main menu
    OneHour,      // one hour of every day, picked on the hour screen
    OneDay,       // every hour of one day, picked by its date
    SpecialDays,  // every hour of the equinox and the two solstices
    AllDays,      // every hour of every day, the special days last
    ChoiceOnly,   // the choice alone: the dial's data sheet, a program's own listing
    OwnListing,   // the choice alone, listed by the program (DesignProgram::OwnListing)
    // EQTGRAPH's: the equation of time in minutes and seconds, or in minutes
    // and decimals; the values to draw the graph.
    MinutesAndSeconds,
    MinutesAndDecimals,
    GraphValues,
};

// What the print menu selected: the entry's listing, the day slots and hour
// rows, and the entry's key (a program tells its own entries by it).
struct ListingSelection {
    PrintSelect select = PrintSelect::Leave;
    int firstSlot = 1, lastSlot = 1;
    int firstHour = 1, lastHour = 1;
    char key = 0;

    // The hour line and all days set the special days apart by a rule.
    bool ruleBeforeSpecialDays() const { return select == PrintSelect::OneHour || select == PrintSelect::AllDays; }
    // Days that began the zodiac signs say so above every listing but the
    // special days'.
    bool zodiacNote(bool zodiacDays) const { return zodiacDays && select != PrintSelect::SpecialDays; }
};

// When a page is full: its line counter has passed `screenLines` on the
// screen or `paperLines` on the printer.  A page that ends when the counter
// reaches N lines passes N - 1.  A listing whose first page holds a block
// above its table (EQTGRAPH's graph values) gives that page its own counts.
struct PageRule {
    int screenLines = 14;
    int paperLines = 48;
    bool beepOnScreen = false;  // the key wait at the end of a screen page beeps
    int firstScreenLines = 0;   // the first page's, when not 0
    int firstPaperLines = 0;
};
inline constexpr PageRule kSunDataPages{14, 48};
inline constexpr PageRule kDialTablePages{16, 48};

// How a listing shows a clock hour T (decimal hours) as hours and minutes.
enum class ClockRule {
    TemplateRounds,  // INT(T) and the unrounded minutes: the template rounds, 59.7 shows as 60
    CutMinutes,      // INT(T) and INT of the minutes
    RoundedMinutes,  // INT(T + 0.00001) and INT(minutes + 0.5)
};
struct ClockParts {
    float hours = 0, minutes = 0;
};
ClockParts clockParts(float clockHour, ClockRule rule);

// The note above the place line when the days were the beginnings of the
// zodiac signs.
inline constexpr std::string_view kZodiacNote = "Calculated at the beginning of Zoodiacal Signs";

// What a program's sun-data listing shows in its own way.
struct SunDataPage {
    std::string title;  // the header's first line, before the page number
    std::string_view pageLabel = " pg. ";
    ClockRule hours = ClockRule::TemplateRounds;
    PageRule pages = kSunDataPages;
    // The table's angles turned into degrees in single precision (with the
    // factor held as a single), not in double.
    bool singlePrecision = false;
};

// The place line's text: the place name (its first 20 characters), latitude
// and longitude in degrees and minutes, West or East, the time zone.
std::string placeLineText(const Place& place, double degPerRad);

// Lines of a dial's data sheet that every dial program prints alike, from
// the dial's record: "Calculated With Time Equation " (With only when the
// flag is exactly 1), the days with their interval, the hours with theirs.
std::string timeEquationText(const SundialRecord& record);
std::string dialDaysText(const SundialRecord& record);
std::string dialHoursText(const SundialRecord& record);

class Listing {
public:
    // beep: the program's beep, which follows its sound setting.
    Listing(Platform& p, std::function<void()> beep) : p_(p), beep_(std::move(beep)) {}

    // --- the channel -------------------------------------------------------
    // Opens the channel on a device, "scrn:" or "lpt1:".
    void open(std::string_view device) { open(p_.openChannel(device)); }
    void open(std::unique_ptr<Channel> channel) { channel_ = std::move(channel); }
    // At the menu top, and when a printer fault stopped the listing.
    void close() { channel_.reset(); }
    bool isOpen() const { return channel_ != nullptr; }
    bool onScreen() const { return channel_ && channel_->isScreen(); }
    Channel& out() { return *channel_; }

    // --- the selection and the page number -----------------------------------
    // A print-menu choice: its selection, from page 1.
    void select(const ListingSelection& s) {
        selection_ = s;
        page_ = 1;
        firstPage_ = true;
    }
    const ListingSelection& selection() const { return selection_; }
    int page() const { return page_; }

    // --- writing ---------------------------------------------------------------
    // tab(col), then label and the page number in the plain number form.
    void pageNumber(std::string_view label, int col = 70);
    // The place line's text, a line feed and the line end.
    void placeLine(std::string_view text);
    // A form feed to the channel (on the screen it clears it).
    void formFeed() { channel_->write("\f"); }
    // A form feed and the next page number.
    void nextPage() {
        formFeed();
        ++page_;
    }
    // Clears the screen when the listing is on it.
    void clearScreen() {
        if (onScreen()) p_.cls();
    }

    // --- lines and pages ---------------------------------------------------------
    // A page header was written: its lines count from 0.
    void headerWritten() { lines_ = 0; }
    void count(int lines = 1) { lines_ += lines; }
    int lines() const { return lines_; }
    bool pageFull(const PageRule& rule) const;
    // The paging rule: when the page is full, the next page (turnPage).
    void pageIfFull(const PageRule& rule, const std::function<void()>& header);
    // The next page, full or not: on the screen a key wait (after the beep
    // when asked) and a cleared screen, on paper a form feed and the next
    // page number; then the next page's header.
    void turnPage(bool beepOnScreen, const std::function<void()>& header);

    // --- keys ----------------------------------------------------------------------
    // The check between days, without waiting: true when ESC stops the
    // listing; SPACE on the screen pauses it until the next key.
    bool stopRequested();
    // On the screen, a key wait (after the beep when asked); on paper nothing.
    void screenWait(bool beep);
    // The end of a listing: on the screen a key wait, on paper a form feed.
    void finish(bool beepOnScreen);

private:
    Platform& p_;
    std::function<void()> beep_;
    std::unique_ptr<Channel> channel_;
    ListingSelection selection_;
    int page_ = 1;
    bool firstPage_ = true;  // no page turned since the selection (the screen keeps its page number)
    int lines_ = 0;
};

}  // namespace sundial
