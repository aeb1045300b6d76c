/*
 * Checks the single-precision equation-of-time model behind EQTGRAPH. Its constants are tested
 * against stated figures and against their own definitions, and its six-term series against the
 * double-precision design-program series. The day results are tested against an independent Meeus
 * solar computation for 1990 and against published extremes. The day-table tests chain dayNumbers,
 * requestedDayNumbers and calculateDayTable, as NEW Calculation does, and check the requested
 * rows, the three fixed rows after them and the month marks, which live in a separate structure
 * that each calculation clears. Worst measured errors are printed and recorded as test properties,
 * so drift can be seen in passing runs.
 */
#include "eqt_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "format.h"

namespace sundial {
namespace {

// Built once for the whole file; every test only reads it.
const EqtModel kModel = makeEqtModel();

// The model works in radians and single-precision days, so callers looping in double narrow the
// day before the call; eqtMinutes turns the radians into minutes (a full turn of 2π is 1440
// minutes).
double minutesOn(float D) { return eqtMinutes(kModel, DeclinationAndEqtForDay(kModel, D).equationOfTime); }
double declinationDegOn(float D) { return degrees(kModel, DeclinationAndEqtForDay(kModel, D).declination); }

// Prints a measured figure with the test's output.
void report(const std::string& what, double value) {
    // The figure goes both to standard output and, through RecordProperty, into the test's report
    // under the name `what`.
    std::printf("[ measured ] %s: %.3g\n", what.c_str(), value);
    ::testing::Test::RecordProperty(what, std::to_string(value));
}

struct ConstantCase {
    const char* name;
    double value;
    double expected;
};

// Relative error lets one tolerance of 1e-6 serve values from 0.5 to 57.3; no expected value here
// is zero, which would divide by zero.
TEST(EqtModelConstants, AsStatedWithinOneMillionth) {
    const ConstantCase cases[] = {
        {"Pi", kModel.Pi, 3.1415925},
        {"DegPerRad", kModel.DegPerRad, 57.295784},
        {"MeanMotion", kModel.MeanMotion, 0.0172027927},
        {"DayOffset", kModel.DayOffset, 0.5},
        {"EquinoxDay", kModel.EquinoxDay, 79.1999969},
        {"Obliquity", Obliquity, 23.45},
        {"TanObliquity", kModel.TanObliquity, 0.43377510},
        {"LemniscateHeightFactor", kModel.LemniscateHeightFactor, 2.1372464},
        {"LemniscateRatio", kModel.LemniscateRatio, 0.39491892},
        {"EqtMin", EqtMin, -16.4},
        {"EqtMax", EqtMax, 14.28},
        {"EqtSpan", EqtSpan, 30.68},
    };
    double worst = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double relative = std::fabs(c.value - c.expected) / std::fabs(c.expected);
        EXPECT_LE(relative, 1e-6) << c.value;
        worst = std::max(worst, relative);
    }
    report("constants, largest relative error", worst);
    // MaxRows is the capacity that calculateDayTable enforces (see
    // MoreRowsThanTheCapacityAreRefused).
    EXPECT_EQ(MaxRows, 420);
    // Single precision, not the design programs' double Pi 3.1415926.
    EXPECT_EQ(kModel.Pi, 3.1415925f);
    // Widened to double, the single-precision Pi must differ from SunModel's, which is why the
    // series below are compared within a tolerance and not exactly.
    EXPECT_NE(static_cast<double>(kModel.Pi), makeSunModel().Pi);
}

TEST(EqtModelConstants, LemniscateFactorsFromTheirDefinitions) {
    // Independent of the program's order of operations, in double.
    const double t = std::tan(23.45 * M_PI / 180.0);
    // With t = tan 23.45° ≈ 0.43378, t² ≈ 0.18816 and 4t / (1 − t²) ≈ 1.73510 / 0.81184 ≈ 2.1372,
    // the stated height factor; the ratio is tan 21.55° ≈ 0.3949.
    EXPECT_NEAR(kModel.LemniscateHeightFactor, 4 * t / (1 - t * t), 1e-6);
    EXPECT_NEAR(kModel.LemniscateRatio, std::tan((45.0 - 23.45) * M_PI / 180.0), 1e-6);
}

// The three series of EqtModel must carry SunModel's amplitudes, phases and constants, up to a
// relative 1e-6 from the different Pi.
TEST(EqtModelConstants, SeriesAreTheDesignProgramsTablesWithThisPi) {
    const SunModel d = makeSunModel();
    const SunSeries* ours[] = {&kModel.declination, &kModel.equationOfTime, &kModel.raCorrection};
    const SunSeries* theirs[] = {&d.declination, &d.equationOfTime, &d.raCorrection};
    for (int s = 0; s < 3; ++s) {
        for (size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << "series " << s << " term " << k + 1);
            // The added 1e-12 keeps a zero term from demanding bit-exact equality.
            EXPECT_NEAR(ours[s]->amplitude[k], theirs[s]->amplitude[k],
                        1e-6 * std::fabs(theirs[s]->amplitude[k]) + 1e-12);
            EXPECT_NEAR(ours[s]->phase[k], theirs[s]->phase[k], 1e-6 * std::fabs(theirs[s]->phase[k]) + 1e-12);
        }
        EXPECT_NEAR(ours[s]->constant, theirs[s]->constant, 1e-6 * std::fabs(theirs[s]->constant));
    }
}

// ---------------------------------------------------------------------------
// The series against what nobody here wrote.

TEST(DeclinationAndEqtForDay, SinglePrecisionFollowsTheDoubleSeries) {
    // Quarter-day steps from 0 to 400 cover the year and the following January, out to day 396;
    // 0.25 is exact in binary, so the float day does not drift.
    const SunModel d = makeSunModel();
    double worstDeg = 0, worstMin = 0;
    for (float D = 0; D <= 400; D += 0.25f) {
        SCOPED_TRACE(D);
        const EqtDay s = DeclinationAndEqtForDay(kModel, D);
        const DaySun w = sunSeriesForDay(d, D);
        // Radians to degrees by 180/π and to minutes by 720/π.
        const double dDeg = std::fabs(s.declination - w.declination) * 180.0 / M_PI;
        const double dMin = std::fabs(s.equationOfTime - w.equationOfTime) * 720.0 / M_PI;
        EXPECT_LT(dDeg, 1e-4);
        EXPECT_LT(dMin, 1e-4);
        worstDeg = std::max(worstDeg, dDeg);
        worstMin = std::max(worstMin, dMin);
    }
    report("single vs double series, declination (degrees)", worstDeg);
    report("single vs double series, equation of time (minutes)", worstMin);
}

// The equation of time (minutes, apparent minus mean: the almanac's sign)
// and the declination (degrees) from the low-precision solar coordinates of
// Meeus, Astronomical Algorithms, ch. 25 and 28, at Julian day jd.
struct Almanac {
    double eotMinutes;
    double declinationDeg;
};
// T counts Julian centuries from 2451545.0. The mean longitude L0, the mean anomaly M and the
// equation of centre C give the longitude lambda, with an aberration and Ω term. eps is the
// obliquity with a cos Ω term, and alpha the right ascension. E is L0 less the constant, less
// alpha, plus dpsi (arcseconds / 3600) times cos eps. The declination is asin(sin eps · sin
// lambda).
Almanac meeusSun(double jd) {
    auto rad = [](double deg) { return deg * M_PI / 180.0; };
    const double T = (jd - 2451545.0) / 36525.0;
    const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
    const double M = 357.52911 + 35999.05029 * T - 0.0001537 * T * T;
    const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(rad(M)) +
                     (0.019993 - 0.000101 * T) * std::sin(rad(2 * M)) + 0.000289 * std::sin(rad(3 * M));
    const double omega = 125.04 - 1934.136 * T;
    const double lambda = L0 + C - 0.00569 - 0.00478 * std::sin(rad(omega));
    const double eps = 23.0 + 26.0 / 60 + (21.448 - 46.815 * T) / 3600 + 0.00256 * std::cos(rad(omega));
    const double alpha = std::atan2(std::cos(rad(eps)) * std::sin(rad(lambda)), std::cos(rad(lambda))) * 180 / M_PI;
    const double moon = 218.3165 + 481267.8813 * T;
    const double dpsi = (-17.20 * std::sin(rad(omega)) - 1.32 * std::sin(rad(2 * L0)) - 0.23 * std::sin(rad(2 * moon)) +
                         0.21 * std::sin(rad(2 * omega))) /
                        3600;
    // L0 grows by about 36000° a century while alpha from atan2 lies within ±180°, so the raw
    // difference is off by whole turns; fmod keeps the dividend's sign, and the two steps fold it
    // into ±180°. 4 × E then turns degrees into minutes.
    double E = std::fmod(L0 - 0.0057183 - alpha + dpsi * std::cos(rad(eps)), 360.0);
    if (E > 180) E -= 360;
    if (E < -180) E += 360;
    return {4 * E, std::asin(std::sin(rad(eps)) * std::sin(rad(lambda))) * 180 / M_PI};
}
// Julian day of noon UT on day D (1 = 1 January) of 1990.
double noon1990(double D) { return 2447892.5 + (D - 1) + 0.5; }

// The extreme of f nearest `day` within ±window days.
struct Extreme {
    double day, value;
};
template <class F>
Extreme extremeNear(F f, double day, double window, bool maximum) {
    // A brute-force scan in 0.01-day steps; ±10 days is about 2000 calls. The strict comparison
    // keeps the first of equal values, starting from `day` itself.
    Extreme best{day, f(day)};
    for (double D = day - window; D <= day + window; D += 0.01) {
        const double v = f(D);
        if (maximum ? v > best.value : v < best.value) best = {D, v};
    }
    return best;
}

struct ExtremeCase {
    double day;             // near which the extreme lies
    bool maximum;           // in the program's sign (mean minus apparent)
    double programMinutes;  // the graphs' stated extremes
    double almanacMinutes;  // published, apparent minus mean
};

TEST(DeclinationAndEqtForDay, ExtremesOfTheEquationOfTime) {
    // Almanac figures of the 2020s: -14m10s, +3m41s, -6m34s, +16m27s.
    const ExtremeCase cases[] = {
        {42, true, 14.28, -(14 + 10 / 60.0)},
        {134, false, -3.68, 3 + 41 / 60.0},
        {207, true, 6.51, -(6 + 34 / 60.0)},
        {307, false, -16.40, 16 + 27 / 60.0},
    };
    double worstAlmanac = 0, worstMeeus = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "extreme near day " << c.day);
        // The extreme must lie within half a day of the listed day and within 0.005 minutes (0.3
        // s) of the graphs' stated value.
        const Extreme e = extremeNear([](double D) { return minutesOn(static_cast<float>(D)); }, c.day, 10, c.maximum);
        EXPECT_NEAR(e.day, c.day, 0.5);
        EXPECT_NEAR(e.value, c.programMinutes, 0.005);
        // Independent: the same extreme of the Meeus equation of time of 1990,
        // near the epoch of the series, within 5 seconds.
        const Extreme m = extremeNear([](double D) { return meeusSun(noon1990(D)).eotMinutes; }, c.day, 10, !c.maximum);
        EXPECT_NEAR(e.value, -m.value, 5.0 / 60.0);
        // With the signs aligned, e.value + m.value is the difference; ×60 gives seconds.
        worstMeeus = std::max(worstMeeus, std::fabs(e.value + m.value) * 60.0);
        // The published figures of today: the extremes move by up to 0.25 s a
        // year (February's and July's the most), so the 1990 series lies up to
        // 7 s from them.
        EXPECT_NEAR(e.value, -c.almanacMinutes, 7.0 / 60.0);
        worstAlmanac = std::max(worstAlmanac, std::fabs(e.value + c.almanacMinutes) * 60.0);
    }
    report("extremes vs Meeus 1990 (seconds)", worstMeeus);
    report("extremes vs almanac of the 2020s (seconds)", worstAlmanac);
}

// Over every day the table can hold (1 to 396), the lowest and highest minutes must meet EqtMin
// and EqtMax within 0.01, so the range kept for the curve is neither exceeded nor loose.
TEST(DeclinationAndEqtForDay, TheCurveStaysWithinTheReservedRange) {
    double lo = 1e9, hi = -1e9;
    for (float D = 1; D <= 396; D += 0.05f) {
        lo = std::min(lo, minutesOn(D));
        hi = std::max(hi, minutesOn(D));
    }
    EXPECT_NEAR(lo, EqtMin, 0.01);
    EXPECT_NEAR(hi, EqtMax, 0.01);
}

// A sign change between D and D + 0.01 records D; exactly four crossings must fall in days 1 to
// 365, each within half a day of its date.
TEST(DeclinationAndEqtForDay, ZeroCrossingsOfTheCartesianCurve) {
    const double expected[] = {105, 164, 244, 359};  // 15 April, 13 June, 1 September, 25 December
    std::vector<double> found;
    for (double D = 1; D < 365; D += 0.01) {
        const double a = minutesOn(static_cast<float>(D)), b = minutesOn(static_cast<float>(D + 0.01));
        if ((a < 0) != (b < 0)) found.push_back(D);
    }
    ASSERT_EQ(found.size(), 4u);
    double worst = 0;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_NEAR(found[i], expected[i], 0.5);
        worst = std::max(worst, std::fabs(found[i] - expected[i]));
        // The Meeus curve of 1990 crosses within a day too.
        const double m0 = meeusSun(noon1990(expected[i] - 1)).eotMinutes;
        const double m1 = meeusSun(noon1990(expected[i] + 1)).eotMinutes;
        EXPECT_NE(m0 < 0, m1 < 0);
    }
    report("zero crossings, largest distance (days)", worst);
}

TEST(DeclinationAndEqtForDay, DeclinationAtTheSolstices) {
    struct Case {
        float day;
        double degrees;
    };
    // The fixed solstice days are the ones the day table appends (172 and 355.5, see
    // RequestedRows).
    const Case cases[] = {{SummerSolsticeDay, 23.44}, {WinterSolsticeDay, -23.44}};
    double worst = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_NEAR(declinationDegOn(c.day), c.degrees, 0.01);
        worst = std::max(worst, std::fabs(declinationDegOn(c.day) - c.degrees));
        // Meeus: the obliquity of 1990 bounds the declination.
        const Extreme m =
            extremeNear([](double D) { return meeusSun(noon1990(D)).declinationDeg; }, c.day, 5, c.degrees > 0);
        EXPECT_NEAR(declinationDegOn(c.day), m.value, 0.01);
    }
    report("solstice declination vs 23.44 (degrees)", worst);
    // At the model's equinox day, 79.2, the declination is near zero, within 0.3°.
    EXPECT_NEAR(declinationDegOn(kModel.EquinoxDay), 0, 0.3);
}

// ---------------------------------------------------------------------------
// The day table.

struct DayTableCase {
    const char* what;
    // MMDD as month × 100 + day: 101 is 1 January; a month of 13, or a last date earlier than the
    // first, reaches into January of the next year, e.g. 1201 to 131 ends on day 365 + 31 = 396.
    float firstMMDD, lastMMDD;
    DayChoice choice;
    float lastDay;
    int rows;
    std::vector<float> someDays;  // rows 1, 2, ... as far as given
    float lastRowDay;
};

// With interval 7 over 1 to 365 the rows are 1, 8, …, 365: (365 − 1) / 7 + 1 = 53. From December,
// 335 to 396 gives 8 whole steps of 7 and 9 rows, the last 335 + 56 = 391. Fixed every-ten-days
// from 5 January starts at day 32: January's 11th and 21st are left out although they lie in the
// range.
TEST(DayTable, RequestedRows) {
    const DayTableCase cases[] = {
        {"defaults", 101, 1231, {7}, 365, 53, {1, 8, 15}, 365},
        {"every day of the year", 101, 1231, {1}, 365, 365, {1, 2, 3}, 365},
        {"into January of the next year", 101, 1331, {1}, 396, 396, {1, 2}, 396},
        {"December into January", 1201, 131, {7}, 396, 9, {335, 342}, 391},
        {"interval 0 is 1", 101, 110, {0}, 10, 10, {1, 2}, 10},
        {"one interval over the year", 101, 1231, {365}, 365, 1, {1}, 1},
        {"fixed 1st, 11th, 21st from 5 January",
         105,
         1231,
         {7, FixedDaysChoice::EveryTenDays},
         365,
         33,
         {32, 42, 52},
         355},
        {"fixed zodiac days",
         101,
         1231,
         {7, FixedDaysChoice::ZodiacSigns},
         365,
         12,
         {19.9052f, 49.5f, 79.20575f},
         355.5f},
    };
    // Reused across cases, so each case also relies on calculateDayTable clearing what the
    // previous one left (see ClearedAtEveryCalculation).
    DayTable table;
    MonthMarks marks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DayNumbers days = dayNumbers(c.firstMMDD, c.lastMMDD);
        EXPECT_EQ(days.last, c.lastDay);
        if (c.choice.fixed == FixedDaysChoice::None) {
            // As NEW Calculation counts the days (it refuses more than MaxRows).
            const int count = intervalDayCount(days, std::max(1, c.choice.interval));
            EXPECT_LE(count, MaxRows);
            EXPECT_EQ(count, c.rows);
        }
        const std::vector<float> requested = requestedDayNumbers(kModel, days, c.choice);
        const int n = calculateDayTable(kModel, days, requested, table, marks);
        ASSERT_EQ(n, c.rows);
        // Within the running sum's rounding (see IntervalDaysAreARunningSum).
        for (size_t i = 0; i < c.someDays.size(); ++i)
            EXPECT_NEAR(table.day(static_cast<int>(i) + 1), c.someDays[i], 1e-4);
        EXPECT_NEAR(table.day(n), c.lastRowDay, 1e-4);
        // The three fixed rows follow the last requested row in this order: equinox, summer
        // solstice, winter solstice; the row after them must be zero.
        EXPECT_EQ(table.day(n + 1), kModel.EquinoxDay);
        EXPECT_EQ(table.day(n + 2), 172.0f);
        EXPECT_EQ(table.day(n + 3), 355.5f);
        EXPECT_EQ(table.day(n + 4), 0.0f);
        for (int r = 1; r <= n + 3; ++r) {
            // Each stored row must equal a fresh computation bit for bit, fixed rows included.
            const EqtDay sun = DeclinationAndEqtForDay(kModel, table.day(r));
            ASSERT_EQ(table.declination(r), sun.declination) << r;
            ASSERT_EQ(table.equationOfTime(r), sun.equationOfTime) << r;
        }
    }
}

TEST(DayTable, IntervalDaysAreARunningSum) {
    // Whole days from a whole first day stay whole, up to the next year.
    const std::vector<float> days = eqtIntervalDayNumbers(dayNumbers(101, 1331), 1, 396, kModel.EquinoxDay);
    ASSERT_EQ(days.size(), 396u);
    for (size_t i = 0; i < days.size(); ++i) ASSERT_EQ(days[i], static_cast<float>(i + 1)) << i;
    // The sum is carried from the equinox: a first day with a fraction keeps
    // within a rounding of first + (i - 1) × interval.
    const DayNumbers half{10.5f, 400};
    const std::vector<float> h = eqtIntervalDayNumbers(half, 3, 130, kModel.EquinoxDay);
    for (size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i], 10.5 + 3.0 * static_cast<double>(i), 1e-4) << i;
    // A long first step from the equinox drops the last bits of its fraction:
    // (1 - 79.2) - 365 is rounded at a coarser step than 1 - 79.2.
    EXPECT_EQ(eqtIntervalDayNumbers(dayNumbers(101, 1231), 365, 1, kModel.EquinoxDay)[0], 0.99998474f);
}

// MaxRows + 1 requested days are refused, while exactly MaxRows fit with room for the three fixed
// rows; the last of these lands on MaxRows + 3.
TEST(DayTable, MoreRowsThanTheCapacityAreRefused) {
    DayTable table;
    MonthMarks marks;
    const std::vector<float> tooMany(MaxRows + 1, 5.0f);
    EXPECT_THROW(calculateDayTable(kModel, dayNumbers(101, 1231), tooMany, table, marks), std::length_error);
    const std::vector<float> full(MaxRows, 5.0f);
    EXPECT_EQ(calculateDayTable(kModel, dayNumbers(101, 1231), full, table, marks), MaxRows);
    EXPECT_EQ(table.day(MaxRows + 3), 355.5f);
}

// ---------------------------------------------------------------------------
// Month marks.

struct MarkCase {
    const char* what;
    float firstMMDD, lastMMDD;
    std::vector<int> months;  // the month of each mark in order
    float firstMarkDay;
};

// Each mark is MonthStart[month] + 1 + 10 × tenDay: March's third mark is 59 + 1 + 20 = 80. In
// these cases a month gives marks only when its 1st lies in the range, and no marks come from days
// past 365.
TEST(MonthMarks, OfTheRange) {
    const MarkCase cases[] = {
        {"whole year",
         101,
         1231,
         {1, 1, 1, 2, 2, 2, 3, 3, 3, 4,  4,  4,  5,  5,  5,  6,  6,  6,
          7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12},
         1},
        {"December into January: only December", 1201, 131, {12, 12, 12}, 335},
        {"from 5 January: no January", 105, 315, {2, 2, 2, 3, 3}, 32},
        {"a month from its 15th: the 1st is outside", 315, 415, {4, 4}, 91},
        {"one day, not a mark", 102, 102, {}, 0},
        {"one day, a 21st", 621, 621, {}, 0},  // the 1st of June lies outside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MonthMarks m = monthMarkDays(dayNumbers(c.firstMMDD, c.lastMMDD));
        ASSERT_EQ(m.count, static_cast<int>(c.months.size()));
        for (int i = 0; i < m.count; ++i) {
            const MonthMark& k = m.mark[static_cast<size_t>(i)];
            EXPECT_EQ(k.month, c.months[static_cast<size_t>(i)]) << i;
            // Each mark is the 1st, 11th or 21st of its own month.
            EXPECT_EQ(k.day, static_cast<float>(MonthStart[static_cast<size_t>(k.month)] + 1 + 10 * k.tenDay)) << i;
            EXPECT_EQ(DayToDate(k.day).month, k.month) << i;
            EXPECT_EQ(k.monthStart(), k.tenDay == 0) << i;
        }
        if (m.count > 0) {
            EXPECT_EQ(m.mark[0].day, c.firstMarkDay);
        }
    }
}

// 396 rows plus 3 fixed rows run to row 399; the 36 marks must still hold their own days and sun
// values, equal to fresh computations.
TEST(MonthMarks, KeptApartFromTheRequestedRows) {
    // 396 requested rows reach past row 371: rows and marks keep their own.
    DayTable table;
    MonthMarks marks;
    const DayNumbers days = dayNumbers(101, 1331);
    const int n = calculateDayTable(kModel, days, requestedDayNumbers(kModel, days, {1}), table, marks);
    ASSERT_EQ(n, 396);
    for (int r = 1; r <= n; ++r) ASSERT_EQ(table.day(r), static_cast<float>(r)) << r;
    EXPECT_EQ(table.day(397), kModel.EquinoxDay);
    EXPECT_EQ(table.day(399), 355.5f);
    ASSERT_EQ(marks.count, 36);
    for (int i = 0; i < 36; ++i) {
        const MonthMark& k = marks.mark[static_cast<size_t>(i)];
        EXPECT_EQ(k.month, i / 3 + 1);
        EXPECT_EQ(k.tenDay, i % 3);
        EXPECT_EQ(k.sun.equationOfTime, DeclinationAndEqtForDay(kModel, k.day).equationOfTime);
        EXPECT_EQ(k.sun.declination, DeclinationAndEqtForDay(kModel, k.day).declination);
    }
}

// The first calculation fills 53 rows, with its winter row at 56; the second fills 9. Every mark
// past its 3 and row 56 must read zero again.
TEST(MonthMarks, ClearedAtEveryCalculation) {
    DayTable table;
    MonthMarks marks;
    const DayNumbers year = dayNumbers(101, 1231);
    calculateDayTable(kModel, year, requestedDayNumbers(kModel, year, {}), table, marks);
    ASSERT_EQ(marks.count, 36);
    const DayNumbers december = dayNumbers(1201, 131);
    const int n = calculateDayTable(kModel, december, requestedDayNumbers(kModel, december, {}), table, marks);
    ASSERT_EQ(marks.count, 3);
    for (size_t i = 3; i < marks.mark.size(); ++i) EXPECT_EQ(marks.mark[i].day, 0.0f) << i;
    EXPECT_EQ(marks.mark[0].month, 12);  // its own numeral, not January's
    // Rows of the earlier, longer table are gone too.
    EXPECT_EQ(table.day(n + 4), 0.0f);
    EXPECT_EQ(table.day(56), 0.0f);
}

// findMonthMark takes a month and a ten-day index (2 = the 21st); it is empty when the range lacks
// that mark or the month does not exist.
TEST(MonthMarks, FindTheMarkOfAMonth) {
    const MonthMarks year = monthMarkDays(dayNumbers(101, 1231));
    const auto march21 = findMonthMark(year, 3, 2);
    ASSERT_TRUE(march21.has_value());
    EXPECT_EQ(march21->day, 80.0f);
    // A range without it: the lemniscate's declination-0 line has no mark.
    EXPECT_FALSE(findMonthMark(monthMarkDays(dayNumbers(401, 1231)), 3, 2).has_value());
    EXPECT_FALSE(findMonthMark(year, 13, 0).has_value());
}

// The record starts with the model's lemniscate ratio; recordDays then writes first day, last day
// and row count, and leaves the width at zero.
TEST(GraphRecordDays, WrittenByTheCalculation) {
    GraphRecord g = makeGraphRecord(kModel);
    EXPECT_EQ(g[GR_LemniscateRatio], kModel.LemniscateRatio);
    recordDays(g, dayNumbers(1201, 131), 9);
    EXPECT_EQ(g[GR_FirstDay], 335.0f);
    EXPECT_EQ(g[GR_LastDay], 396.0f);
    EXPECT_EQ(g[GR_DayCount], 9.0f);
    EXPECT_EQ(g[GR_Width], 0.0f);
}

}  // namespace
}  // namespace sundial
