/*
 * Checks the day and hour lists behind the values dialogue: MMDD entries become day numbers, where
 * month 13 continues the year (1301 is day 366), and a pair of them bounds either an interval list
 * or a fixed-day choice. The interval and fixed fillers write days into a SunTable's kDayRow at
 * slots 1 to n, fillSpecialDays then writes three slots after them, and slots neither fill touches
 * read 0. HH.mm entries, whose two decimals are minutes, become decimal hours and a range with its
 * row count and a too-many flag.
 */
#include "day_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace sundial {
namespace {

// Handed to the fillers as the equinox day; slot n + 1 receives it unchanged, and the
// fractional-day case shows the single-precision rounding its round trip causes.
const float kEquinox = 79.7f - 0.5f;

struct MMDDCase {
    float entry;
    int month;
    float day;
    float dayNumber;
};

TEST(DayList, MMDDSplitAndDayNumber) {
    // Day numbers count a 365-day year: 621 gives 31 + 28 + 31 + 30 + 31 + 21 = 172, and month 13
    // adds a January after day 365, so 1331 is 365 + 31 = 396.
    const MMDDCase cases[] = {
        {101, 1, 1, 1},      {1231, 12, 31, 365}, {301, 3, 1, 60},  {621, 6, 21, 172},
        {1301, 13, 1, 366},  {131, 1, 31, 31},    {230, 2, 30, 61},  // the day is not checked
        {1331, 13, 31, 396},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const MonthDay md = splitMMDD(c.entry);
        EXPECT_EQ(md.month, c.month);
        EXPECT_EQ(md.day, c.day);
        EXPECT_EQ(dayNumber(c.entry), c.dayNumber);
    }
    // Months outside 1 to 13 throw: 1401 is month 14 and 31 is month 0.
    EXPECT_THROW(dayNumber(1401), std::out_of_range);
    EXPECT_THROW(dayNumber(31), std::out_of_range);
}

// The days counted from the first to the last day at a whole interval, as
// NEW Values counts them (how it takes the typed interval and refuses too
// many days: ValuesDialogue.DayIntervalAsEachProgramTakesIt).
struct IntervalCase {
    const char* what;
    float firstMMDD, lastMMDD;
    float first, last;
    int interval, count;
};

TEST(DayList, IntervalCounts) {
    // Every expected count here equals floor((last − first) / interval) + 1: the whole year every
    // 30 days gives floor(364 / 30) + 1 = 13, every 8 days floor(364 / 8) + 1 = 46, and 349 to 380
    // every 5 days floor(31 / 5) + 1 = 7.
    const IntervalCase cases[] = {
        {"year every 30 days", 101, 1231, 1, 365, 30, 13},
        {"December into January", 1201, 131, 335, 396, 30, 3},
        {"every day of the year", 101, 1231, 1, 365, 1, 365},
        {"fifteen days", 101, 115, 1, 15, 1, 15},
        {"every 7 days", 101, 1231, 1, 365, 7, 53},
        {"every 8 days", 101, 1231, 1, 365, 8, 46},
        {"75 days", 101, 316, 1, 75, 1, 75},
        {"76 days", 101, 317, 1, 76, 1, 76},
        {"one day", 621, 621, 172, 172, 7, 1},
        {"into next year with month 13", 1215, 1315, 349, 380, 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DayNumbers d = dayNumbers(c.firstMMDD, c.lastMMDD);
        EXPECT_EQ(d.first, c.first);
        EXPECT_EQ(d.last, c.last);
        EXPECT_EQ(intervalDayCount(d, c.interval), c.count);
    }
}

TEST(DayList, IntervalDaysAndSpecialSlots) {
    SunTable t;
    const DayNumbers d = dayNumbers(101, 1231);
    const int n = intervalDayCount(d, 30);
    // The thirteen days at slots 1 to 13 are 1, 31, up to 361; the special days follow at 14 to
    // 16, just after the last interval day.
    fillIntervalDays(t, d, 30, n, kEquinox);
    fillSpecialDays(t, n, kEquinox);
    ASSERT_EQ(n, 13);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(t(i, kDayRow, 1), 1.0f + 30.0f * static_cast<float>(i - 1)) << i;
    EXPECT_EQ(t(14, kDayRow, 1), kEquinox);
    EXPECT_EQ(t(15, kDayRow, 1), 172.0f);
    EXPECT_EQ(t(16, kDayRow, 1), 355.5f);
    // Both fills leave slot 17 and slot 0 at 0.
    EXPECT_EQ(t(17, kDayRow, 1), 0.0f);
    EXPECT_EQ(t(0, kDayRow, 1), 0.0f);
}

TEST(DayList, IntervalDaysRunIntoTheNextYear) {
    const DayNumbers d = dayNumbers(1201, 131);
    const int n = intervalDayCount(d, 10);
    const std::vector<float> days = intervalDayNumbers(d, 10, n, kEquinox);
    // Days past December are not wrapped: 375, 385 and 395 are January days of the next year,
    // numbered as month 13 numbers them.
    const std::vector<float> expected = {335, 345, 355, 365, 375, 385, 395};
    EXPECT_EQ(days, expected);
}

TEST(DayList, IntervalDaysCountedFromTheEquinox) {
    // A fractional first day is carried through (first - EquinoxDay) in
    // single precision: day 1.3 comes back as 1.30000305.
    const DayNumbers d{1.3f, 300.0f};
    const std::vector<float> days = intervalDayNumbers(d, 100, 3, kEquinox);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0], (1.3f - kEquinox) + kEquinox);
    EXPECT_NE(days[0], 1.3f);
    EXPECT_NEAR(days[0], 1.30000305, 1e-7);
    // The third day is two intervals on, added to the offset from the equinox before the equinox
    // is added back.
    EXPECT_EQ(days[2], ((1.3f - kEquinox) + 200.0f) + kEquinox);
}

struct FixedCase {
    const char* what;
    float firstMMDD, lastMMDD;
    int choice;  // the key typed
    std::vector<float> days;
    // The step fixedDaysInterval reports for the choice: 30, 15, 10 and 30 for keys 1 to 4 in
    // these cases.
    float interval;
};

TEST(DayList, FixedDays) {
    // Only the choice's days inside the range are listed: from 0301 to 0515 the 1st and 16th give
    // 60, 75, 91, 106 and 121, since 16 May (136) lies past 135.
    const std::vector<FixedCase> cases = {
        {"1st of each month", 101, 1231, 1, {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}, 30},
        {"1st and 16th, spring", 301, 515, 2, {60, 75, 91, 106, 121}, 15},
        {"1st, 11th, 21st in Feb and Mar", 201, 331, 3, {32, 42, 52, 60, 70, 80}, 10},
        {"choice 3 from 0105: January adds nothing", 105, 228, 3, {32, 42, 52}, 10},
        {"choice 3 ending on the 15th", 101, 115, 3, {1, 11}, 10},
        {"choice 2 ending on the 10th", 101, 110, 2, {1}, 15},
        {"zodiac signs, first half",
         101,
         630,
         4,
         {19.9052f, 31 + 18.5f, 59 + 20.20575f, 90 + 19.667f, 120 + 20.633f, 151 + 20.966f},
         30},
        {"zodiac from the 20th of January", 120, 331, 4, {31 + 18.5f, 59 + 20.20575f}, 30},
        // A range into the next year reaches no further than December.
        {"December into January", 1201, 131, 1, {335}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DayNumbers d = dayNumbers(c.firstMMDD, c.lastMMDD);
        const auto choice = static_cast<FixedDaysChoice>(c.choice);
        EXPECT_EQ(FixedDays(d, choice), c.days);
        EXPECT_EQ(fixedDaysInterval(choice), c.interval);

        SunTable t;
        // fillFixedDays returns the count and writes the same days to slots 1 to n; slot n + 1
        // stays 0.
        const int n = fillFixedDays(t, d, choice);
        ASSERT_EQ(n, static_cast<int>(c.days.size()));
        for (int i = 1; i <= n; ++i) EXPECT_EQ(t(i, kDayRow, 1), c.days[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(t(n + 1, kDayRow, 1), 0.0f);
    }
}

// Only fixed days of the zodiac choice are the signs' beginnings; the choice
// kept from an earlier dialogue does not count once an interval is chosen.
TEST(DayList, ZodiacDaysAreFixedDaysOfTheSigns) {
    struct Case {
        DaysBy by;
        int key;
        bool zodiac;
    } cases[] = {{DaysBy::FixedDays, 4, true},  {DaysBy::Interval, 4, false},  {DaysBy::FixedDays, 1, false},
                 {DaysBy::FixedDays, 3, false}, {DaysBy::FixedDays, 0, false}, {DaysBy::Interval, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "by " << static_cast<int>(c.by) << " key " << c.key);
        // Only FixedDays with key 4 counts as zodiac; key 4 under Interval, kept from an earlier
        // dialogue, does not.
        EXPECT_EQ(zodiacDays(c.by, static_cast<FixedDaysChoice>(c.key)), c.zodiac);
    }
}

TEST(DayList, FixedDaysWholeYearCounts) {
    const DayNumbers year = dayNumbers(101, 1231);
    // A whole year gives 12 firsts, 24 for the 1st and 16th, 36 for every ten days and one
    // beginning for each of the 12 signs.
    EXPECT_EQ(FixedDays(year, FixedDaysChoice::FirstDay).size(), 12u);
    EXPECT_EQ(FixedDays(year, FixedDaysChoice::FirstAndSixteenth).size(), 24u);
    EXPECT_EQ(FixedDays(year, FixedDaysChoice::EveryTenDays).size(), 36u);
    EXPECT_EQ(FixedDays(year, FixedDaysChoice::ZodiacSigns).size(), 12u);
}

struct HHmmCase {
    float entry;
    int hours, minutes;
    float decimal;
};

TEST(HourList, HHmmConversion) {
    // The two decimals are minutes, not a fraction: 6.30 is 6 h 30 min = 6.5, and 6.75 is 6 h 75
    // min = 7.25 since minutes above 59 are not refused.
    const HHmmCase cases[] = {
        {6.30f, 6, 30, 6.5f},  {18.45f, 18, 45, 18.75f},      {0.01f, 0, 1, 1.0f / 60.0f},
        {12.0f, 12, 0, 12},    {0.20f, 0, 20, 20.0f / 60.0f}, {23.59f, 23, 59, 23 + 59.0f / 60.0f},
        {6.75f, 6, 75, 7.25f},  // minutes are not checked
        {24.0f, 24, 0, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const HourMinute hm = splitHHmm(c.entry);
        EXPECT_EQ(hm.hours, c.hours);
        EXPECT_EQ(hm.minutes, c.minutes);
        EXPECT_EQ(hourHHmmToDecimal(c.entry), c.decimal);
    }
}

struct HourRangeCase {
    const char* what;
    float first, last, interval;  // as typed, HH.mm
    // typedStep is the interval as typed in HH.mm, step the same interval in decimal hours;
    // tooMany flags a range with too many rows.
    float firstHour, lastHour, step, typedStep;
    int count;
    bool tooMany;
};

TEST(HourList, Ranges) {
    // Counts are floor((last − first) / step) + 1: 8 to 12 at 20 minutes is 4 / (1/3) + 1 = 13; 0
    // to 24 hourly is 25 rows and sets tooMany, while 0.30 to 23.30 is 24 rows and does not.
    const HourRangeCase cases[] = {
        {"defaults", 6, 18, 1, 6, 18, 1, 1, 13, false},
        {"half hours", 6.30f, 18.30f, 1, 6.5f, 18.5f, 1, 1, 13, false},
        {"last 0 means 24", 12, 0, 2, 12, 24, 2, 2, 7, false},
        {"exchanged", 18, 6, 1, 6, 18, 1, 1, 13, false},
        {"interval 0.01 taken as 1", 6, 18, 0.01f, 6, 18, 1, 1, 13, false},
        {"interval 0 taken as 1", 6, 18, 0, 6, 18, 1, 1, 13, false},
        {"20 minutes", 8, 12, 0.20f, 8, 12, 20.0f / 60.0f, 0.20f, 13, false},
        {"whole day hourly: 25 rows", 0, 24, 1, 0, 24, 1, 1, 25, true},
        {"whole day hourly from 0.30", 0.30f, 23.30f, 1, 0.5f, 23.5f, 1, 1, 24, false},
        {"one hour", 12, 12, 1, 12, 12, 1, 1, 1, false},
        {"interval longer than the range", 10, 11, 3, 10, 11, 3, 3, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HourRange r = hourRange(c.first, c.last, c.interval);
        EXPECT_EQ(r.first, c.firstHour);
        EXPECT_EQ(r.last, c.lastHour);
        EXPECT_EQ(r.interval, c.step);
        EXPECT_EQ(r.typedInterval, c.typedStep);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.tooMany, c.tooMany);
    }
}

}  // namespace
}  // namespace sundial
