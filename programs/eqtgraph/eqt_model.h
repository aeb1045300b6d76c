// The equation-of-time program's model: its constants, the sun's declination
// and equation of time in single precision, the day table of a calculation
// and the month marks its graphs carry.  Pure functions over plain data; the
// calculation dialogue asks for the days and calls calculateDayTable.
//
// Precision: every value is single precision and every assignment rounds to
// single, unlike the design programs' double-precision day series beside it
// (sun_model.h), whose series tables this model loads with its own Pi.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "day_list.h"
#include "sun_model.h"
#include "tables.h"

namespace sundial {

// Capacity of requested day rows in the day table.
inline constexpr int MaxRows = 420;
// The range of the equation of time (minutes of time) that every graph
// reserves: EqtMin at the lower or left edge, EqtMax at the other.
inline constexpr float EqtMin = -16.4f;
inline constexpr float EqtMax = 14.28f;
inline constexpr float EqtSpan = EqtMax - EqtMin;  // 30.68
// The lemniscate's declination range, degrees.
inline constexpr float Obliquity = 23.45f;
// Days of the summer and the winter solstice (the March equinox is the
// model's EquinoxDay).
inline constexpr float SummerSolsticeDay = 172.0f;
inline constexpr float WinterSolsticeDay = 355.5f;

// The constants and series of the model, all single precision.
struct EqtModel {
    float Pi = PiSingle;
    float DegPerRad = 0;               // 180 / Pi: degrees = radians × DegPerRad
    float MeanMotion = 0.0172027927f;  // radians per day
    float DayOffset = 0.5f;
    float EquinoxDay = 0;              // 79.7 − DayOffset: origin of the day count
    float TanObliquity = 0;            // tan(Obliquity / DegPerRad)
    float LemniscateHeightFactor = 0;  // 4 tan ε / (1 − tan² ε): height of a lemniscate of K = 1
    float LemniscateRatio = 0;         // (1 − tan ε) / (1 + tan ε)
    SunSeries raCorrection;            // loaded, not used
    SunSeries declination;             // radians
    SunSeries equationOfTime;          // radians
};

EqtModel makeEqtModel();

// Loads a series in single precision: amplitudes × Pi / amplitudeDivisor
// (180 for degrees, 720 for minutes of time), phases × Pi / 180; the constant
// × Pi / amplitudeDivisor in double precision, stored in single.
SunSeries loadEqtSeries(const SunSeriesData& data, float Pi, float amplitudeDivisor);

// The sun on one day.
struct EqtDay {
    float declination = 0;     // radians
    float equationOfTime = 0;  // radians (mean minus apparent time)
};

// Declination and equation of time of day number D (day 1 is 1 January;
// fractions and days past 365 allowed), every step in single precision.
EqtDay DeclinationAndEqtForDay(const EqtModel& model, float D);

// Radians of the equation of time to minutes of time: × DegPerRad × 4.
float eqtMinutes(const EqtModel& model, float equationOfTimeRad);
// Radians to degrees: × DegPerRad.
float degrees(const EqtModel& model, float radians);

// The rows of one calculation, single precision, indexed (row, sub-row,
// component) as the design programs' sun table with one hour row: row r
// holds its day number at (r, 2, 1), its declination at (r, 3, 2) and its
// equation of time at (r, 3, 3), both radians.  Rows 1..n are the requested
// days, n+1..n+3 the March equinox and the two solstices; row 0 is unused.
struct DayTable : Table3 {
    static constexpr int kDaySubRow = 2;
    static constexpr int kSunSubRow = 3;
    DayTable() : Table3(MaxRows + 4, 4, 4) {}
    float day(int row) const { return (*this)(row, kDaySubRow, 1); }
    float declination(int row) const { return (*this)(row, kSunSubRow, SunDeclination); }
    float equationOfTime(int row) const { return (*this)(row, kSunSubRow, SunEquationOfTime); }
};

// A month mark of the graphs: the 1st, 11th or 21st of a month in the range.
struct MonthMark {
    int month = 0;   // 1..12: its numeral
    int tenDay = 0;  // 0 the 1st (a month start), 1 the 11th, 2 the 21st
    float day = 0;   // day number
    EqtDay sun;
    bool monthStart() const { return tenDay == 0; }
};

// The marks of one calculation, in order of the day, kept apart from the
// requested rows so that neither can overwrite the other.
struct MonthMarks {
    static constexpr int kCapacity = 36;
    std::array<MonthMark, kCapacity> mark{};
    int count = 0;
};

// The mark days of a range: for each month 1..12 of the year (days 1..365),
// the 1st, then the 11th and the 21st, each while it lies in first..last;
// the first outside the range ends the month.  The sun values are left 0.
MonthMarks monthMarkDays(const DayNumbers& days);

// The mark of month `month` (1..12) and its tenDay (0..2), when the range
// has it.
std::optional<MonthMark> findMonthMark(const MonthMarks& marks, int month, int tenDay);

// The requested days of an interval: first + (i − 1) × interval as a running
// sum, (first − EquinoxDay) − interval with the interval added once per row,
// plus EquinoxDay, each step in single precision; i = 1..count.
std::vector<float> eqtIntervalDayNumbers(const DayNumbers& days, int interval, int count, float EquinoxDay);

// How the requested days are chosen.
struct DayChoice {
    int interval = 7;                               // whole days, used without fixed days
    FixedDaysChoice fixed = FixedDaysChoice::None;  // fixed days of each month (FixedDays), or None
};

// The requested days of a range, in order: the interval days (their count
// from the interval) or the fixed days of the choice.
std::vector<float> requestedDayNumbers(const EqtModel& model, const DayNumbers& days, const DayChoice& choice);

// One calculation: clears the table and the marks, writes the requested days
// into rows 1..n and the equinox and the solstices into rows n+1..n+3,
// computes the sun for each row (progress(row) is called before it) and
// then for the month marks of the range.  Returns n.  More than MaxRows
// requested days throw std::length_error (the dialogue refuses them first).
int calculateDayTable(const EqtModel& model, const DayNumbers& days, const std::vector<float>& requestedDays,
                      DayTable& table, MonthMarks& marks, const std::function<void(int row)>& progress = {});

// The parameters of the chosen graph that the listings and the drawing read
// (elements 0..40; those not named stay 0).
enum GraphElement : int {
    GR_FirstDay = 3,
    GR_LastDay = 4,
    GR_Width = 18,   // polar: outer radius R
    GR_Height = 19,  // polar: inner radius r0
    GR_ThirtyDayLength = 20,
    GR_MinuteLength = 21,
    GR_DegreeLength = 22,
    GR_XOffset = 23,
    GR_YBase = 24,  // polar: radius of the circle where the equation of time is 0
    GR_LemniscateMode = 25,
    GR_LemniscateK = 26,
    GR_LemniscateRatio = 27,
    GR_DayCount = 35,
    GR_GraphType = 36,
};
using GraphRecord = std::array<float, 41>;

// The record at start-up: all 0 but the lemniscate ratio.
GraphRecord makeGraphRecord(const EqtModel& model);
// Elements 3, 4 and 35 after a calculation.
void recordDays(GraphRecord& record, const DayNumbers& days, int dayCount);

}  // namespace sundial
