// The print menu: drawn from its table of entries, a key taken when the
// listing offers it, then the step of the entry (the hour screen, the date).
#include "print_menu.h"

#include <cmath>

#include "format.h"
#include "program.h"

namespace sundial {
namespace {

// Entries offered to Every listing appear in all kinds; the others only in a Dial listing.
bool offers(const PrintMenuEntry& e, ListingKind kind) {
    return e.offer == PrintOffer::Every || kind == ListingKind::Dial;
}

// The requested slot nearest to day d; a tie keeps the earlier day.
int nearestSlot(const SunTable& table, int dayCount, float d) {
    // Holds the last slot whose day lies below d; the loop takes the slots' days as ascending. For
    // days 10, 20, 30 and d = 24, slot 3 is 6 away and slot 2 is 4 away, so slot 2 is chosen.
    int candidate = 1;
    for (int s = 1; s <= dayCount; ++s) {
        float ds = table(s, kDayRow, 1);
        if (ds == d) return s;
        if (ds < d) {
            candidate = s;
            continue;
        }
        // When the first slot is already past d there is no earlier day to compare, so that slot
        // is taken.
        if (s == candidate) return s;
        return (ds - d) < (d - table(candidate, kDayRow, 1)) ? s : candidate;
    }
    // A d beyond every day gives the last slot.
    return candidate;
}

}  // namespace

// The first entry in table order with this key that the listing kind offers; nullptr when there is
// none.
const PrintMenuEntry* printMenuEntry(const PrintMenuScreen& menu, ListingKind kind, int keyCode) {
    for (const PrintMenuEntry& e : menu.entries)
        if (e.key == keyCode && offers(e, kind)) return &e;
    return nullptr;
}

ListingSelection printSelection(const PrintMenuEntry& entry, int dayCount, int hourCount, int hour, int slot) {
    ListingSelection s;
    s.select = entry.select;
    s.key = entry.key;
    s.firstHour = 1;
    s.lastHour = hourCount;
    s.firstSlot = 1;
    // The three special days follow the dayCount requested days as slots dayCount+1 to dayCount+3,
    // so by default every slot is listed. The hour and slot arguments count only for OneHour and
    // OneDay.
    s.lastSlot = dayCount + 3;
    switch (entry.select) {
        case PrintSelect::SpecialDays: s.firstSlot = dayCount + 1; break;
        case PrintSelect::OneHour: s.firstHour = s.lastHour = hour; break;
        case PrintSelect::OneDay: s.firstSlot = s.lastSlot = slot; break;
        case PrintSelect::AllDays:
        case PrintSelect::ChoiceOnly:
        case PrintSelect::OwnListing:
        case PrintSelect::MinutesAndSeconds:
        case PrintSelect::MinutesAndDecimals:
        case PrintSelect::GraphValues:
        case PrintSelect::Leave: break;
    }
    return s;
}

// v is read as month * 100 + day, so 415 gives month 4, day 15 and d = MonthStart[4] + 15. Only
// the month is checked, and a bad month returns 0. The day is not checked against the month's
// length.
int slotOfDate(const SunTable& table, int days, float v) {
    if (v == 321) return days + 1;
    if (v == 621) return days + 2;
    if (v == 1221) return days + 3;
    const int month = static_cast<int>(std::floor(v / 100));
    const float day = v - 100.0f * static_cast<float>(month);
    if (month < 1 || month > 12) return 0;
    float d = static_cast<float>(MonthStart[static_cast<size_t>(month)]) + day;
    // Days that run across the new year hold January as days above 365: a
    // date before the first day is next year's.
    if (days > 1 && table(days, kDayRow, 1) > 365 && d < table(1, kDayRow, 1)) d += 365;
    // A single requested day always gives slot 1, whatever the date.
    return days == 1 ? 1 : nearestSlot(table, days, d);
}

void ProgramBase::drawPrintMenu(const PrintMenuScreen& menu, ListingKind kind) {
    TitleFrame();
    colour(Highlight, TitleText);
    // The title follows the channel already opened for the listing.
    at(menu.titleRow, 4, listing.onScreen() ? "DISPLAY DATA" : "PRINT DATA");
    for (const PrintMenuEntry& e : menu.entries) {
        if (!offers(e, kind)) continue;
        colour(FrameKey, Background);
        at(e.row, 2, std::string("  ") + e.key + " - ");
        colour(Text, Background);
        p.print(e.text);
    }
    PrintMenuOptions(kind);
    p.color(menu.stopColour);
    at(menu.stopRow, 2, menu.stopLine);
    colour(Text, Background);
}

const PrintMenuEntry* ProgramBase::askPrintMenuKey(const PrintMenuScreen& menu, ListingKind kind) {
    const PrintMenuEntry* entry = nullptr;
    while (entry == nullptr) {
        PromptLine();
        p.print(menu.selectPrompt);
        int code = GetKey(p).code;
        // ENTER is taken as the '0' key.
        if (code == keycode::Enter) code = '0';
        if (code == keycode::Esc) return nullptr;
        // An option key changes the menu's options and redraws it; the prompt then asks again.
        if (printMenuOptionKey(kind, code)) {
            drawPrintMenu(menu, kind);  // the menu again, with the option taken
            continue;
        }
        // A key with no offered entry leaves entry null, so the prompt repeats.
        entry = printMenuEntry(menu, kind, code);
    }
    // The Leave entry ends the menu like ESC.
    return entry->select == PrintSelect::Leave ? nullptr : entry;
}

bool DesignProgram::PrintMenu(ListingKind kind, const SunTable& table, int days, int hours) {
    const PrintMenuScreen& menu = printMenuScreen();
    drawPrintMenu(menu, kind);
    const PrintMenuEntry* entry = askPrintMenuKey(menu, kind);
    if (entry == nullptr) return false;

    switch (entry->select) {
        case PrintSelect::OneHour: {
            TitleFrame();
            at(menu.titleRow, 4, menu.hourTitle);
            for (int h = 1; h <= hours; ++h) {
                // Hours fill columns of twelve rows from row 7, each column 30 wide: hour 13 goes
                // to row 7, column 34.
                const int column = (h - 1) / 12, k = (h - 1) % 12 + 1;
                at(6 + k, 4 + 30 * column, Using("## ) ##.##", {h, table(1, h, SunClockHour)}));
            }
            const FieldAnswer hour = askField({.prompt = menu.hourPrompt,
                                               .fieldCol = menu.hourCol,
                                               .lo = 1,
                                               .hi = static_cast<float>(hours),
                                               .offer = Offer::None});
            // An escaped or kept answer ends the menu without a selection.
            if (hour.escaped() || hour.kept()) return false;
            listing.select(printSelection(*entry, days, hours, static_cast<int>(hour.value)));
            return true;
        }
        case PrintSelect::OneDay:
            while (true) {
                const FieldAnswer date = askField(
                    {.prompt = menu.dayPrompt, .fieldCol = menu.dayCol, .lo = 101, .hi = 1231, .offer = Offer::None});
                if (date.escaped()) return false;
                // An answer without a value is taken as 321, the first special day's slot.
                const int slot = slotOfDate(table, days, date.valueOr(321));
                // A bad month asks for the date again.
                if (slot == 0) continue;
                listing.select(printSelection(*entry, days, hours, 1, slot));
                return true;
            }
        case PrintSelect::SpecialDays:
        case PrintSelect::AllDays:
        case PrintSelect::ChoiceOnly:
        case PrintSelect::Leave:
        case PrintSelect::OwnListing:
        case PrintSelect::MinutesAndSeconds:
        case PrintSelect::MinutesAndDecimals:
        case PrintSelect::GraphValues: break;
    }
    // The other selections need no further step: all hours, with the slot range from
    // printSelection.
    listing.select(printSelection(*entry, days, hours));
    return true;
}

}  // namespace sundial
