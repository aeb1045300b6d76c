/*
 * Turns the values dialogue's MMDD and HH.mm entries into day numbers and decimal hours, and
 * builds the hour rows and the list of calculation days, either every `interval` days or as fixed
 * days of each month. The days go into row kDayRow, component 1, of a sun table's slots 1..n. A
 * fill then runs first: fillIntervalDays with the n it was given, or fillFixedDays, which returns
 * its own n. fillSpecialDays(n) follows and puts the equinox and the two solstices in slots
 * n+1..n+3.
 */
#include "day_list.h"

#include <cmath>
#include <utility>

#include "format.h"

namespace sundial {
namespace {

constexpr float kSummerSolstice = 172.0f;
constexpr float kWinterSolstice = 355.5f;
constexpr float kSmallestInterval = 0.02f;

// Floor rather than truncation, so INT(-0.5) is -1, not 0.
int INT(float v) { return static_cast<int>(std::floor(v)); }

}  // namespace

MonthDay splitMMDD(float mmdd) {
    MonthDay md;
    md.month = INT(mmdd / 100.0f);
    // The day keeps any fraction: 1215.5 gives month 12 and day 15.5.
    md.day = mmdd - 100.0f * static_cast<float>(md.month);
    return md;
}

float dayNumber(float mmdd) {
    const MonthDay md = splitMMDD(mmdd);
    // Checked before MonthStart is indexed.
    if (md.month < 1 || md.month > 13) throw std::out_of_range("month of a day entry");
    return static_cast<float>(MonthStart[md.month]) + md.day;
}

DayNumbers dayNumbers(float firstMMDD, float lastMMDD) {
    DayNumbers d;
    d.first = dayNumber(firstMMDD);
    d.last = dayNumber(lastMMDD);
    // A range 1201..0131 crosses the year end: January 31 is moved 365 days on, past December 1.
    if (d.last < d.first) d.last = d.last + 365.0f;
    return d;
}

HourMinute splitHHmm(float v) {
    HourMinute hm;
    const float h = std::floor(v);
    hm.hours = static_cast<int>(h);
    // The + 0.5 rounds away float error: 8.30 gives (v - 8) × 100 ≈ 29.9999, which rounds to 30
    // minutes.
    hm.minutes = INT((v - h) * 100.0f + 0.5f);
    return hm;
}

float hourHHmmToDecimal(float v) {
    const HourMinute hm = splitHHmm(v);
    return static_cast<float>(hm.hours) + static_cast<float>(hm.minutes) / 60.0f;
}

int dayIntervalFromEntry(float entry) {
    const int i = INT(entry);
    return i <= 0 ? 1 : i;
}

int intervalDayCount(const DayNumbers& days, int interval) {
    // The last day is included when the steps land on it exactly. For first 10, last 40 and
    // interval 7, INT(30 / 7) + 1 = 5 days: 10, 17, 24, 31 and 38.
    return INT((days.last - days.first) / static_cast<float>(interval)) + 1;
}

std::vector<float> intervalDayNumbers(const DayNumbers& days, int interval, int count, float EquinoxDay) {
    std::vector<float> out;
    out.reserve(static_cast<size_t>(count > 0 ? count : 0));
    const float fromEquinox = days.first - EquinoxDay;
    for (int i = 1; i <= count; ++i) {
        const float step = static_cast<float>((i - 1) * interval);
        out.push_back((fromEquinox + step) + EquinoxDay);
    }
    return out;
}

std::vector<float> FixedDays(const DayNumbers& days, FixedDaysChoice choice) {
    std::vector<float> out;
    auto inRange = [&](float d) { return d >= days.first && d <= days.last; };
    for (int m = 1; m <= 12; ++m) {
        if (choice == FixedDaysChoice::ZodiacSigns) {
            const float d = static_cast<float>(MonthStart[m]) + ZodiacStart[m];
            if (inRange(d)) out.push_back(d);
            continue;
        }
        // MonthStart[m] + 1 is the 1st of month m, the same number dayNumber gives for an entry of
        // m01.
        const float d = static_cast<float>(MonthStart[m] + 1);
        if (!inRange(d)) continue;
        out.push_back(d);
        if (choice == FixedDaysChoice::FirstAndSixteenth) {
            if (inRange(d + 15)) out.push_back(d + 15);
        } else if (choice == FixedDaysChoice::EveryTenDays) {
            if (!inRange(d + 10)) continue;
            out.push_back(d + 10);
            if (inRange(d + 20)) out.push_back(d + 20);
        }
    }
    return out;
}

float fixedDaysInterval(FixedDaysChoice choice) {
    switch (choice) {
        case FixedDaysChoice::FirstAndSixteenth: return 15;
        case FixedDaysChoice::EveryTenDays: return 10;
        default: return 30;
    }
}

void fillIntervalDays(SunTable& table, const DayNumbers& days, int interval, int n, float EquinoxDay) {
    const std::vector<float> list = intervalDayNumbers(days, interval, n, EquinoxDay);
    // Exactly n values come back, one for each slot 1..n.
    for (int i = 1; i <= n; ++i) table(i, kDayRow, 1) = list[static_cast<size_t>(i - 1)];
}

int fillFixedDays(SunTable& table, const DayNumbers& days, FixedDaysChoice choice) {
    const std::vector<float> list = FixedDays(days, choice);
    const int n = static_cast<int>(list.size());
    for (int i = 1; i <= n; ++i) table(i, kDayRow, 1) = list[static_cast<size_t>(i - 1)];
    return n;
}

void fillSpecialDays(SunTable& table, int n, float EquinoxDay) {
    // These slots follow right after the last chosen day, so n must be the count the fill used.
    table(n + 1, kDayRow, 1) = EquinoxDay;
    table(n + 2, kDayRow, 1) = kSummerSolstice;
    table(n + 3, kDayRow, 1) = kWinterSolstice;
}

HourRange hourRange(float firstTyped, float lastTyped, float intervalTyped, int maxHours) {
    HourRange r;
    r.first = hourHHmmToDecimal(firstTyped);
    r.last = hourHHmmToDecimal(lastTyped == 0 ? 24.0f : lastTyped);
    if (r.last < r.first) std::swap(r.first, r.last);
    // Example: an interval entry of 0.30 is 30 minutes, 0.5 hours. From 8 to 12 that gives INT(4 /
    // 0.5) + 1 = 9 rows.
    r.typedInterval = intervalTyped < kSmallestInterval ? 1.0f : intervalTyped;
    r.interval = hourHHmmToDecimal(r.typedInterval);
    if (r.interval < kSmallestInterval) {
        // Both fields are reset together, so the typed and decimal intervals still agree.
        r.interval = 1.0f;
        r.typedInterval = 1.0f;
    }
    r.count = INT((r.last - r.first) / r.interval) + 1;
    // Only a flag: count itself is not capped at maxHours.
    r.tooMany = r.count > maxHours;
    return r;
}

}  // namespace sundial
