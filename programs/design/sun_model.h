// The sun's position: right ascension, declination and equation of time of
// a day from three six-term cosine series, and the sun's altitude and
// azimuth at each clock hour of that day.  Pure functions over plain data;
// the values dialogue fills the day list and calls SunPositionForDay once
// per day slot.
//
// Precision: amplitudes, phases and series constants are single precision;
// the computations run in double precision and every result is rounded to
// single precision when it is stored in the sun table.
#pragma once
#include <array>
#include <functional>

#include "numbers.h"
#include "tables.h"

namespace sundial {

// One series as written in the program's tables: six amplitudes, six phases
// (degrees) and a constant, in degrees or, for the equation of time, in
// minutes of time.
struct SunSeriesData {
    std::array<float, 6> amplitudes;
    std::array<float, 6> phases;  // degrees
    double constant;
};

inline constexpr SunSeriesData RaCorrectionSeries = {
    {1.840838f, 2.481402f, 0.0794528f, 0.0548458f, 0.0035186f, 0.001684f},
    {-15.7319f, 86.077f, 160.421f, -98.471f, -27.566f, 77.494f},
    -1.8619646};
inline constexpr SunSeriesData DeclinationSeries = {
    {23.2646265f, 0.382224f, 0.17133487f, 0.009028844f, 0.00338625f, 0.0f},
    {-169.723f, -172.881f, -150.213f, -156.5811f, -129.3645f, 0.0f},
    0.37919837};
inline constexpr SunSeriesData EquationOfTimeSeries = {
    {7.363319f, 9.925052f, 0.3179387f, 0.219575f, 0.01470317f, 0.0066149789f},
    {-93.629f, -69.6486f, -73.1938f, -49.9376f, -55.1026f, -30.545f},
    0.018218462};

// A series loaded for computation: everything in radians, single precision.
struct SunSeries {
    std::array<float, 6> amplitude{};  // index 0 is term 1
    std::array<float, 6> phase{};
    float constant = 0;
};

// Loads a series: amplitudes × Pi / amplitudeDivisor (180 for degrees, 720
// for minutes of time), phases × Pi / 180, the constant the same way as the
// amplitudes; each computed in double and stored in single precision.
SunSeries loadSunSeries(const SunSeriesData& data, double Pi, double amplitudeDivisor);

// The constants and series of the design programs' sun model.
struct SunModel {
    double Pi = PiDouble;
    double DegPerRad = DegPerRadDouble;
    double TwoPi = 2.0 * PiDouble;
    double MeanMotion = 0.017202792;  // radians per day
    double SiderealFactor = 1.00273791;
    float DayOffset = 0.5f;
    float EquinoxDay = 79.7f - 0.5f;  // 79.1999969: day of the March equinox
    SunSeries raCorrection;
    SunSeries declination;
    SunSeries equationOfTime;
};

// The model as every design program but the equation-of-time graphs holds it.
SunModel makeSunModel();

// Where and how the hours are counted.
struct SunPlace {
    float latitude = 0;          // radians, North positive
    float longitude = 0;         // radians, West positive
    int timeZone = 0;            // whole hours, West positive
    float timeEquationFlag = 0;  // any value but 0 applies the equation of time
};

// The hour rows of a day: the first hour, the interval (decimal hours) and
// the number of rows.  The hour answers of the values dialogue also keep the
// last hour and the interval in its typed HH.mm form (see day_list.h).
struct HourRange {
    float first = 0;
    float last = 0;
    float interval = 1;
    int count = 0;
    float typedInterval = 1;  // HH.mm, after the "below 0.02 is 1" rule
    bool tooMany = false;     // count above the capacity of hour rows
};

// The day's part of the model, unrounded.
struct DaySun {
    double rightAscension = 0;  // radians
    double declination = 0;     // radians
    double equationOfTime = 0;  // radians
};

// Right ascension, declination and equation of time for day number D (day 1
// is 1 January; fractions and days beyond 365 allowed).
DaySun sunSeriesForDay(const SunModel& model, float D);

// Hour angle (radians, negative before noon) of the plane-dial programs for
// clock hour T: time zone and longitude (both scaled by the sidereal factor,
// so the sun is on the meridian when T - 12 + time zone equals the longitude
// in hours), optionally the equation of time E, the 0.001 snaps to the
// meridian and the factor 0.99727.  OLDHOURS counts
// its hours differently and replaces only this step.
double hourAngleFlat(const SunModel& model, float T, int timeZone, float longitude, float timeEquationFlag, double E);

struct AltAz {
    double azimuth = 0;   // radians from the South, West positive, in (-pi, pi]
    double altitude = 0;  // radians
};

// Altitude and azimuth for hour angle H at latitude phi with declination
// delta.  Within 0.0009 of the meridian (sine of the azimuth) the sun is put
// on it.
AltAz sunAltAz(const SunModel& model, double H, float latitude, double declination);

// Fills slot `slot` of the sun table: row 26 (right ascension, declination,
// equation of time) from the day number in row 25, and rows 1..count with
// azimuth, altitude and clock hour.  The clock hour starts at the first hour
// and grows by adding the interval in single precision.  progress(h) is
// called before each hour row.
void SunPositionForDay(const SunModel& model, const SunPlace& place, const HourRange& hours, SunTable& table, int slot,
                       const std::function<void(int hour)>& progress = {});

}  // namespace sundial
