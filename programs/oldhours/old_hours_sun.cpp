/*
 * Finds the sun's azimuth and altitude at each hour of an old hour system on one day and writes
 * them into a sun-table slot. SunPositionForDay takes the day's declination and derives the sunset
 * hour angle through sunsetArgument, sunsetHourAngle and ArcCos. It then lets oldHoursDay fix the
 * start angle and step, and turns every row's label into an hour angle and a sun position. The
 * other functions convert, cycle and check hour kinds and latitudes.
 */
#include "old_hours_sun.h"

#include <cmath>

#include "angles.h"

namespace sundial {
namespace {

// Single-precision constant of the model, used in double arithmetic.
constexpr double kMeridianSnap = static_cast<double>(0.001f);
// Rounding allowed on a converted latitude (degrees).
constexpr double kLatitudeSlackDeg = 1e-4;

}  // namespace

float hourKindCode(HourKind kind) { return static_cast<float>(static_cast<int>(kind)); }

std::optional<HourKind> hourKindFromCode(float code) {
    // Exact comparisons: a code such as 0.5 or 3 names no kind and gives nullopt.
    if (code == 0.0f) return HourKind::Italian;
    if (code == 1.0f) return HourKind::Babylonian;
    if (code == 2.0f) return HourKind::Temporary;
    return std::nullopt;
}

HourKind nextHourKind(HourKind kind) {
    switch (kind) {
        case HourKind::Italian: return HourKind::Babylonian;
        case HourKind::Babylonian: return HourKind::Temporary;
        case HourKind::Temporary: break;
    }
    return HourKind::Italian;
}

OldHoursDefaultHours oldHoursDefaultHours(HourKind kind) {
    if (kind == HourKind::Italian) return {12.0f, 24.0f};
    return {0.0f, 12.0f};
}

bool oldHoursLatitudeAllowed(float latitudeRad, double DegPerRad) {
    const double deg = static_cast<double>(latitudeRad) * DegPerRad;
    // With the slack, 66.00005 degrees passes while 66.01 fails.
    return deg >= -kLatitudeSlackDeg && deg <= kOldHoursMaxLatitudeDeg + kLatitudeSlackDeg;
}

bool oldHoursLatitudeEntryAllowed(float latitudeDegMin, double DegPerRad) {
    return oldHoursLatitudeAllowed(AngleConv(latitudeDegMin, AngleMode::DegMinToRadians), DegPerRad);
}

float ArcCos(float x, double Pi) {
    // For x = 0.5, sqrt(0.75) / 0.5 = 1.732 and atan gives 1.0472 (Pi/3); for x = -0.5 the result
    // is Pi - 1.0472 = 2.0944. x = 0 would divide by zero, so sunsetHourAngle answers that case
    // before calling here.
    const double a = std::atan(std::sqrt(1.0 - static_cast<double>(x) * x) / std::fabs(static_cast<double>(x)));
    const float r = static_cast<float>(a);
    return x < 0 ? static_cast<float>(Pi - static_cast<double>(r)) : r;
}

float sunsetArgument(float latitudeRad, double declinationRad) {
    // At latitude 45 and declination +23.44 degrees, x = -1 × 0.4335 = -0.4335, giving H0 near
    // 115.7 degrees: more than half the day in daylight.
    return static_cast<float>(-std::tan(static_cast<double>(latitudeRad)) * std::tan(declinationRad));
}

float sunsetHourAngle(float x, double Pi) {
    if (x == 0) return static_cast<float>(Pi / 2.0);
    // Beyond -1..1 the sun does not cross the horizon that day: it stays up
    // all day (the whole turn of 2 Pi is daylight) or stays down.
    if (x < -1) return static_cast<float>(Pi);
    if (x > 1) return 0.0f;
    // H0 lies in 0..Pi here, so reducing it into 0..2 Pi leaves it unchanged.
    return ArcCos(x, Pi);
}

OldHoursDay oldHoursDay(HourKind kind, float sunsetHourAngleRad, float intervalHours, double Pi) {
    OldHoursDay d;
    d.sunsetHourAngle = sunsetHourAngleRad;
    // Italian hours start at sunset (+H0), the others at sunrise (-H0). For temporary hours Q = I
    // × 2H0 / Pi: at H0 = Pi/2 it equals I, and at H0 = 2Pi/3 it is 4I/3, so each hour stretches
    // with the daylight.
    d.start = kind == HourKind::Italian ? sunsetHourAngleRad : -sunsetHourAngleRad;
    d.step = kind == HourKind::Temporary ? static_cast<float>(static_cast<double>(intervalHours) * 2.0 *
                                                              static_cast<double>(sunsetHourAngleRad) / Pi)
                                         : intervalHours;
    return d;
}

double oldHoursHourAngle(const SunModel& model, const OldHoursDay& day, float label, float intervalHours) {
    // Babylonian, H0 = Pi/2, I = 1, label 6: H = -1.5708 + 6 × 15 / 57.2958 = 0, which is noon. A
    // single-precision H0 can leave a tiny residue there, and the next line clears it.
    double H = static_cast<double>(day.start) +
               static_cast<double>(label) * (static_cast<double>(day.step) / intervalHours) * 15.0 / model.DegPerRad;
    if (std::fabs(H) < kMeridianSnap) H = 0;
    return H;
}

void SunPositionForDay(const SunModel& model, HourKind kind, float latitudeRad, const HourRange& hours, SunTable& table,
                       int slot, const std::function<void(int row)>& progress) {
    const DaySun sun = sunSeriesForDay(model, table(slot, kDayRow, 1));
    table(slot, kSunRow, SunRightAscension) = static_cast<float>(sun.rightAscension);
    table(slot, kSunRow, SunDeclination) = static_cast<float>(sun.declination);
    table(slot, kSunRow, SunEquationOfTime) = static_cast<float>(sun.equationOfTime);

    // H0 and the day's start and step are found once and shared by every row of the slot.
    const float H0 = sunsetHourAngle(sunsetArgument(latitudeRad, sun.declination), model.Pi);
    const OldHoursDay day = oldHoursDay(kind, H0, hours.interval, model.Pi);

    // Starting one interval low lets the loop's first addition give hours.first in row 1; later
    // labels collect the float rounding of the repeated additions.
    float label = hours.first - hours.interval;
    for (int row = 1; row <= hours.count; ++row) {
        if (progress) progress(row);
        label = label + hours.interval;
        table(slot, row, SunClockHour) = label;
        const AltAz p =
            sunAltAz(model, oldHoursHourAngle(model, day, label, hours.interval), latitudeRad, sun.declination);
        table(slot, row, SunAzimuth) = static_cast<float>(p.azimuth);
        table(slot, row, SunAltitude) = static_cast<float>(p.altitude);
    }
}

}  // namespace sundial
