/*
 * Builds the single-precision equation-of-time model and fills one calculation's day table from
 * it. makeEqtModel derives the obliquity and lemniscate constants and loads the three series
 * through loadEqtSeries. DeclinationAndEqtForDay then evaluates the declination and
 * equation-of-time series, each as a constant plus six cosine terms. requestedDayNumbers picks the
 * days to tabulate. calculateDayTable writes those days, then the equinox and both solstices, into
 * a DayTable and evaluates the sun for every row and for the month marks from monthMarkDays. The
 * record helpers copy the lemniscate ratio and the day range into the float array the graphs read.
 */
#include "eqt_model.h"

#include <cmath>
#include <stdexcept>

#include "format.h"

namespace sundial {
namespace {

// The series' day count starts 0.2 days before the equinox day's origin.
constexpr float kSeriesDayShift = 0.2f;
// The equinox day before DayOffset is taken off; with DayOffset 0.5, EquinoxDay becomes 79.2.
constexpr float kEquinoxBeforeOffset = 79.7f;

// Adds term k of a series to a running sum as amplitude × cos(phase + a); k is 1-based, so it
// reads slot k − 1.
float seriesSum(const SunSeries& s, float a, int k, float sum) {
    return sum + s.amplitude[static_cast<size_t>(k - 1)] * std::cos(s.phase[static_cast<size_t>(k - 1)] + a);
}

}  // namespace

SunSeries loadEqtSeries(const SunSeriesData& data, float Pi, float amplitudeDivisor) {
    SunSeries s;
    for (size_t k = 0; k < 6; ++k) {
        s.amplitude[k] = data.amplitudes[k] * Pi / amplitudeDivisor;
        s.phase[k] = data.phases[k] * Pi / 180.0f;
    }
    // The constant is scaled in double and rounded to single once, while the amplitudes and phases
    // round at each float step.
    s.constant = static_cast<float>(data.constant * static_cast<double>(Pi) / static_cast<double>(amplitudeDivisor));
    return s;
}

EqtModel makeEqtModel() {
    EqtModel m;
    m.DegPerRad = DegPerRadSingle;
    m.EquinoxDay = kEquinoxBeforeOffset - m.DayOffset;
    m.TanObliquity = std::tan(Obliquity / m.DegPerRad);
    // Worked values: tan 23.45° ≈ 0.4338, so the height factor is about 1.735 / 0.812 ≈ 2.14 and
    // the ratio is about 0.566 / 1.434 ≈ 0.395.
    m.LemniscateHeightFactor = 4.0f * m.TanObliquity / (1.0f - m.TanObliquity * m.TanObliquity);
    m.LemniscateRatio = (1.0f - m.TanObliquity) / (1.0f + m.TanObliquity);
    m.raCorrection = loadEqtSeries(RaCorrectionSeries, m.Pi, 180.0f);
    m.declination = loadEqtSeries(DeclinationSeries, m.Pi, 180.0f);
    // Only the equation of time divides by 720, which turns its minute amplitudes into radians;
    // the others divide by 180.
    m.equationOfTime = loadEqtSeries(EquationOfTimeSeries, m.Pi, 720.0f);
    return m;
}

EqtDay DeclinationAndEqtForDay(const EqtModel& m, float D) {
    // x and start rebuild D − 0.2 in two float steps, each rounded separately, so the angle can
    // differ from D − 0.2 in its last bit.
    const float x = D - m.EquinoxDay;
    const float start = m.EquinoxDay - kSeriesDayShift;
    EqtDay r;
    r.declination = m.declination.constant;
    r.equationOfTime = m.equationOfTime.constant;
    for (int k = 1; k <= 6; ++k) {
        // Term k turns at k times the mean motion; for example D = 80.2 and k = 2 give a ≈ 80.0 ×
        // 2 × 0.0172028 ≈ 2.752 rad.
        const float a = (start + x) * static_cast<float>(k) * m.MeanMotion;
        r.declination = seriesSum(m.declination, a, k, r.declination);
        r.equationOfTime = seriesSum(m.equationOfTime, a, k, r.equationOfTime);
    }
    return r;
}

// Example: 0.01 rad × 57.2958 ≈ 0.573°, and × 4 gives ≈ 2.29 minutes of time.
float eqtMinutes(const EqtModel& m, float equationOfTimeRad) { return equationOfTimeRad * m.DegPerRad * 4.0f; }

float degrees(const EqtModel& m, float radians) { return radians * m.DegPerRad; }

MonthMarks monthMarkDays(const DayNumbers& days) {
    MonthMarks marks;
    for (int month = 1; month <= 12; ++month) {
        float d = static_cast<float>(MonthStart[static_cast<size_t>(month)] + 1);
        // The first mark outside first..last ends that month. With first = 5, 1 January fails, so
        // the 11th and 21st are skipped too. Twelve months of at most three marks fill the 36
        // slots exactly.
        for (int tenDay = 0; tenDay < 3 && d >= days.first && d <= days.last; ++tenDay) {
            MonthMark& k = marks.mark[static_cast<size_t>(marks.count++)];
            k.month = month;
            k.tenDay = tenDay;
            k.day = d;
            d = d + 10.0f;
        }
    }
    return marks;
}

std::optional<MonthMark> findMonthMark(const MonthMarks& marks, int month, int tenDay) {
    for (int i = 0; i < marks.count; ++i) {
        const MonthMark& k = marks.mark[static_cast<size_t>(i)];
        if (k.month == month && k.tenDay == tenDay) return k;
    }
    return std::nullopt;
}

std::vector<float> eqtIntervalDayNumbers(const DayNumbers& days, int interval, int count, float EquinoxDay) {
    std::vector<float> out;
    out.reserve(static_cast<size_t>(count > 0 ? count : 0));
    const float step = static_cast<float>(interval);
    // Starts one interval early so the first addition lands on first: first 1, interval 7 and
    // EquinoxDay 79.2 give −85.2, then −78.2 + 79.2 = 1, then 8.
    float fromEquinox = (days.first - EquinoxDay) - step;
    for (int i = 1; i <= count; ++i) {
        fromEquinox = fromEquinox + step;
        out.push_back(fromEquinox + EquinoxDay);
    }
    return out;
}

std::vector<float> requestedDayNumbers(const EqtModel& m, const DayNumbers& days, const DayChoice& choice) {
    // Fixed days win; the interval is used only when no fixed choice is set.
    if (choice.fixed != FixedDaysChoice::None) return FixedDays(days, choice.fixed);
    const int interval = dayIntervalFromEntry(static_cast<float>(choice.interval));
    return eqtIntervalDayNumbers(days, interval, intervalDayCount(days, interval), m.EquinoxDay);
}

int calculateDayTable(const EqtModel& m, const DayNumbers& days, const std::vector<float>& requestedDays,
                      DayTable& table, MonthMarks& marks, const std::function<void(int row)>& progress) {
    // The check runs before table.clear, so a refused list leaves the previous table and marks
    // untouched.
    if (requestedDays.size() > static_cast<size_t>(MaxRows)) throw std::length_error("more requested days than rows");
    const int n = static_cast<int>(requestedDays.size());
    table.clear();
    for (int r = 1; r <= n; ++r) table(r, DayTable::kDaySubRow, 1) = requestedDays[static_cast<size_t>(r - 1)];
    // The three reference rows always follow the n requested rows; MaxRows + 4 rows leave room for
    // them after row 0.
    table(n + 1, DayTable::kDaySubRow, 1) = m.EquinoxDay;
    table(n + 2, DayTable::kDaySubRow, 1) = SummerSolsticeDay;
    table(n + 3, DayTable::kDaySubRow, 1) = WinterSolsticeDay;
    for (int r = 1; r <= n + 3; ++r) {
        if (progress) progress(r);
        const EqtDay sun = DeclinationAndEqtForDay(m, table.day(r));
        table(r, DayTable::kSunSubRow, SunDeclination) = sun.declination;
        table(r, DayTable::kSunSubRow, SunEquationOfTime) = sun.equationOfTime;
    }
    // The marks are replaced wholesale, and their sun values are computed only after every table
    // row.
    marks = monthMarkDays(days);
    for (int i = 0; i < marks.count; ++i) {
        MonthMark& k = marks.mark[static_cast<size_t>(i)];
        k.sun = DeclinationAndEqtForDay(m, k.day);
    }
    return n;
}

GraphRecord makeGraphRecord(const EqtModel& m) {
    // Value-initialised, so every element not set below is 0.
    GraphRecord g{};
    g[GR_LemniscateRatio] = m.LemniscateRatio;
    return g;
}

void recordDays(GraphRecord& g, const DayNumbers& days, int dayCount) {
    g[GR_FirstDay] = days.first;
    g[GR_LastDay] = days.last;
    g[GR_DayCount] = static_cast<float>(dayCount);
}

}  // namespace sundial
