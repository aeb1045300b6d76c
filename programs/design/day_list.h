// The days and hours of the values dialogue as numbers: MMDD and HH.mm
// entries, the day list (an interval in days or fixed days of each month)
// with the March equinox and the two solstices appended, and the hour rows.
// Pure functions; the dialogue asks, shows and refuses.
#pragma once
#include <vector>

#include "sun_model.h"
#include "tables.h"

namespace sundial {

// MMDD split: month = INT(v / 100), day = v - 100 × month.  The day part is
// not checked against the length of the month.
struct MonthDay {
    int month = 0;
    float day = 0;
};
MonthDay splitMMDD(float mmdd);

// Day number of an MMDD entry: MonthStart(month) + day.  Month 13 is January
// of the next year.  The month must lie in 1..13 (std::out_of_range else).
float dayNumber(float mmdd);

// First and last day numbers of a range; a last day before the first is
// taken 365 days later.
struct DayNumbers {
    float first = 0;
    float last = 0;
};
DayNumbers dayNumbers(float firstMMDD, float lastMMDD);

// HH.mm split: h = INT(v), m = INT((v - h) × 100 + 0.5).
struct HourMinute {
    int hours = 0;
    int minutes = 0;
};
HourMinute splitHHmm(float v);
// h + m / 60.
float hourHHmmToDecimal(float v);

// The day interval as entered: whole days, 0 or less taken as 1.
int dayIntervalFromEntry(float entry);
// INT((last - first) / interval) + 1.
int intervalDayCount(const DayNumbers& days, int interval);

// Day numbers of the interval list: (first - EquinoxDay) + (i - 1) × interval
// + EquinoxDay in single precision, i = 1..count.
std::vector<float> intervalDayNumbers(const DayNumbers& days, int interval, int count, float EquinoxDay);

// How the days of a calculation are chosen: by an interval of days or as
// fixed days of each month (a sun-data file stores 0 and 1).
enum class DaysBy : int { Interval = 0, FixedDays = 1 };
// Which fixed days of each month, by the key that chose them (a sun-data
// file stores the number; None before any was chosen).
enum class FixedDaysChoice : int {
    None = 0,
    FirstDay = 1,           // the 1st
    FirstAndSixteenth = 2,  // the 1st and the 16th
    EveryTenDays = 3,       // the 1st, 11th and 21st
    ZodiacSigns = 4,        // the day the sun enters the month's zodiac sign
};
// Whether days so chosen are the beginnings of the zodiac signs.
constexpr bool zodiacDays(DaysBy by, FixedDaysChoice choice) {
    return by == DaysBy::FixedDays && choice == FixedDaysChoice::ZodiacSigns;
}

// Fixed days of each month within first..last (a month of the 1st, 11th and
// 21st stops at its first day outside the range).
std::vector<float> FixedDays(const DayNumbers& days, FixedDaysChoice choice);
// The day interval recorded for a fixed-days choice: 30, 15, 10, 30.
float fixedDaysInterval(FixedDaysChoice choice);

// Writes the days into row 25, component 1, of slots 1..n.
void fillIntervalDays(SunTable& table, const DayNumbers& days, int interval, int n, float EquinoxDay);
// Writes the fixed days into slots 1..; returns their count.
int fillFixedDays(SunTable& table, const DayNumbers& days, FixedDaysChoice choice);
// Slots n+1, n+2, n+3: the March equinox, the summer and the winter solstice.
void fillSpecialDays(SunTable& table, int n, float EquinoxDay);

// The hour rows from the HH.mm entries: a last hour of 0 means 24; first and
// last exchanged when the last is earlier; an interval below 0.02 (as typed,
// and again after conversion) is 1; count = INT((last - first) / interval) + 1,
// tooMany when above maxHours.
HourRange hourRange(float firstTyped, float lastTyped, float intervalTyped, int maxHours = kMaxHours);

}  // namespace sundial
