// The print menu as data: its entries (key, row, text, which listings offer
// it, what it selects) and the texts and fields of the steps that follow a
// choice.  A program whose print menu differs (other rows or texts, an entry
// of its own) gives its own table; the loop over it is the framework's.
#pragma once
#include <span>
#include <string_view>

#include "listing.h"
#include "tables.h"

namespace sundial {

// The listing a print menu serves.
enum class ListingKind { SunData, Dial };

// Which listings offer an entry.
enum class PrintOffer { Every, DialOnly };

struct PrintMenuEntry {
    char key;               // '1'; the label "  1 - " is made of it
    int row;                // at column 2
    std::string_view text;  // after the label
    PrintSelect select;
    PrintOffer offer = PrintOffer::Every;
};

struct PrintMenuScreen {
    std::span<const PrintMenuEntry> entries;
    int titleRow = 4;  // "DISPLAY DATA" / "PRINT DATA" at column 4
    // The keys of a running listing, at column 2 in a fixed colour of the
    // PC (12, light red) rather than a colour file's role.
    int stopRow = 20;
    std::string_view stopLine = " ESC  Stop Printing    -    SPACE  Interrupt Scrolling";
    int stopColour = 12;
    std::string_view selectPrompt = "Select";
    // OneHour: the hours of day slot 1 listed on their own screen, then the field.
    std::string_view hourTitle = "PRINT  DATA - At a given Hour - ALL Days (Hour-Line)";
    std::string_view hourPrompt = "Select HOUR   (ENT =Menu) ";
    int hourCol = 45;
    // OneDay: a date MMDD; ENTER takes the March equinox.
    std::string_view dayPrompt = "Select DAY :  MMDD  (0321=Equin. - 0621,1221=Solst.) (ENT =0321) ";
    int dayCol = 69;
};

inline constexpr PrintMenuEntry kPrintMenuEntries[] = {
    {'1', 7, "At a given Hour               in ALL Days    (Hour-Line)", PrintSelect::OneHour},
    {'2', 9, "At a given Day                in ALL Hours   (Daily-Line)", PrintSelect::OneDay},
    {'3', 11, "At SOLSTICES and EQUINOCE     in ALL Hours", PrintSelect::SpecialDays},
    {'4', 13, "At ALL Days                   in ALL Hours", PrintSelect::AllDays},
    {'5', 15, "SUNDIAL'S  DATA", PrintSelect::ChoiceOnly, PrintOffer::DialOnly},
    {'0', 17, "Main Menu  ", PrintSelect::Leave},
};
inline constexpr PrintMenuScreen kPrintMenu{kPrintMenuEntries};

// The entry of a key that this listing offers, or nullptr.
const PrintMenuEntry* printMenuEntry(const PrintMenuScreen& menu, ListingKind kind, int keyCode);

// The selection of an entry over dayCount requested days and hourCount hour
// rows: the special slots follow the requested ones.  `hour` and `slot` are
// the answers of the hour and day steps.
ListingSelection printSelection(const PrintMenuEntry& entry, int dayCount, int hourCount, int hour = 1, int slot = 1);

// The slot listed for a typed date MMDD: 0321, 0621 and 1221 are the special
// slots; another date the requested day nearest to it (a tie keeps the
// earlier day).  0 when the month is not 1..12.
int slotOfDate(const SunTable& table, int dayCount, float mmdd);

}  // namespace sundial
