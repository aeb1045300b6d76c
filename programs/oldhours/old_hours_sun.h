// The sun's position at the hours of the three old hour systems: Italian
// hours (counted from sunset), Babylonian hours (from sunrise) and temporary
// hours (the daylight in twelve equal parts).  The day part of the sun model
// and the altitude/azimuth step are the shared ones (sun_model.h); only the
// hour angle differs: it follows from the sunset hour angle of the day, and
// no time zone, longitude, equation of time or sidereal factor enters it.
// Pure functions over plain data.
//
// Precision: the sunset argument, the sunset hour angle, the start angle and
// the step are single precision; the hour angle of a row is double; every
// result is rounded to single precision when stored in the sun table.
#pragma once
#include <functional>
#include <optional>

#include "sun_model.h"
#include "tables.h"

namespace sundial {

// The hour system.  The numbers are the codes kept in SundialRecord element
// 36 and saved with the sun data.
enum class HourKind : int {
    Italian = 0,
    Babylonian = 1,
    Temporary = 2,
};

// The code as stored (single precision).
float hourKindCode(HourKind kind);
// The kind of a stored code: only exactly 0, 1 or 2 name a kind, so a damaged
// or foreign record is never read as some hour system.
std::optional<HourKind> hourKindFromCode(float code);
// The next system on the F2 key: Italian, Babylonian, temporary, Italian.
HourKind nextHourKind(HourKind kind);

// The first and last hour (HH.mm) offered by the values dialogue for a
// system: 12 and 24 for Italian hours, 0 and 12 for the others.
struct OldHoursDefaultHours {
    float first = 0;
    float last = 0;
};
OldHoursDefaultHours oldHoursDefaultHours(HourKind kind);

// The highest latitude of an old-hours dial (degrees).  Above it the sun
// comes near to never setting, and the hours from sunset or sunrise lose
// their meaning.
inline constexpr double kOldHoursMaxLatitudeDeg = 66.0;

// True when a latitude (radians, as converted and stored) lies in 0..66
// degrees.  A ten-thousandth of a degree is allowed for the rounding of the
// conversions, far less than the minute that 66.01 adds.
bool oldHoursLatitudeAllowed(float latitudeRad, double DegPerRad);
// The same for a typed degrees.minutes entry, judged after its conversion:
// 65.95 means 66 degrees 35 minutes and is refused like 66.01.
bool oldHoursLatitudeEntryAllowed(float latitudeDegMin, double DegPerRad);

// atan(sqrt(1 - x²) / |x|), and Pi minus that for x < 0; for 0 < |x| ≤ 1
// (radians).
float ArcCos(float x, double Pi);

// x = -tan(latitude) × tan(declination), the cosine of the sunset hour
// angle; single precision.  latitudeRad and declinationRad in radians.
float sunsetArgument(float latitudeRad, double declinationRad);

// The sunset hour angle H0 (radians, 0..Pi) from its cosine x: Pi / 2 for
// x = 0; Pi when x < -1 (the sun never sets that day); 0 when x > 1 (the
// sun never rises); ArcCos(x) otherwise.
float sunsetHourAngle(float x, double Pi);

// The hour angle of a system on one day: H = start + label × rate, with the
// start angle S and the step Q (in hours of 15 degrees per label interval).
struct OldHoursDay {
    float sunsetHourAngle = 0;  // H0, radians
    float start = 0;            // S, radians: +H0 Italian, -H0 otherwise
    float step = 0;             // Q, hours: the interval, × 2 H0 / Pi for temporary hours
};
// intervalHours is the label interval I (decimal hours, above 0).
OldHoursDay oldHoursDay(HourKind kind, float sunsetHourAngleRad, float intervalHours, double Pi);

// The hour angle (radians, negative before noon, not reduced into a range)
// at which hour `label` of the system begins: S + label × (Q / I) × 15 /
// DegPerRad in double precision, put on the meridian when within 0.001.
double oldHoursHourAngle(const SunModel& model, const OldHoursDay& day, float label, float intervalHours);

// Fills slot `slot` of the sun table for the old hours: row 26 (right
// ascension, declination, equation of time) from the day number in row 25,
// and rows 1..hours.count with the sun's azimuth, altitude and the hour's
// label in the chosen system.  The labels start at hours.first and grow by
// hours.interval (above 0), kept as a running single-precision sum that
// starts at first - interval.  progress(row) is called before each row.
void SunPositionForDay(const SunModel& model, HourKind kind, float latitudeRad, const HourRange& hours, SunTable& table,
                       int slot, const std::function<void(int row)>& progress = {});

}  // namespace sundial
