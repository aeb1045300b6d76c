// The tables of a dial's shadow points (print-menu choices 1..4): for each
// selected day its date and a row of values per hour, in blocks of eight
// hours, each block under its date/hour header, paged on the screen and on
// paper.  Every dial program lists its tables here; what it gives is data:
// the rows of a day (label, value, value window), the header's texts and the
// rule of its hour heads.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "listing.h"
#include "tables.h"

namespace sundial {

// The values a table cell prints: lo..hi inclusive; any other value (the
// 1e9 of an hour without a shadow point, a not-a-number) is eight blanks.
struct ValueWindow {
    double lo = -9999, hi = 99999;
    bool holds(double v) const { return v >= lo && v <= hi; }
};

// One row of a day: its label and, for a day slot and an hour row, the
// value listed (already in the listed unit) with the template "#####.# ".
struct DialTableRow {
    std::string label;  // "x = ", "        y = "; the first row follows the date
    std::function<double(int slot, int hour)> value;
    ValueWindow window;
};

// A row of one component of a shadow table, times a scale (degrees per
// radian for a polar angle).
DialTableRow componentRow(std::string label, const ShadowTable& shadow, int component, double scale = 1,
                          ValueWindow window = {});

// The date/hour header of the table pages.
struct DialTableHead {
    std::string title;       // the first line, before the page number: the title and the credit text
    std::string creditLine;  // a line of its own after the first; empty for none
    std::string_view pageLabel = " pg. ";
    std::string placeLine;  // the place line after an empty line, as written before its line end
    ClockRule hourHeads = ClockRule::CutMinutes;
    char rule = '_';                      // the line of 80 under the hour heads
    std::vector<std::string> underPlace;  // lines under the place line, each ending its line
};

// The tables of a dial, as its program gives them.
struct DialTableSpec {
    DialTableHead head;
    std::vector<DialTableRow> rows;
    int linesPerDay = 0;  // the lines a day counts toward its page; 0: its rows and the empty line
    PageRule pages = kDialTablePages;
};

// What the tables read of the computed dial besides its rows.
struct DialTableDays {
    const SunTable& sun;  // day numbers (row 25) and the clock hours of slot 1
    int dayCount = 0;     // requested slots; the equinox and the solstices follow
    bool zodiacDays = false;
};

// The day numbers by which the tables date the three special slots: the
// March equinox, the June and the December solstice.
inline constexpr float kSpecialDays[3] = {79, 172, 355};

// Lists the tables for the listing's selection on its open channel, and
// returns at their end or when ESC stopped them.
void ListDialTables(Listing& listing, const DialTableSpec& spec, const DialTableDays& days);

}  // namespace sundial
