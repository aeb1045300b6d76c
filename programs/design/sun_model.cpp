/*
 * Computes the sun's place for the design programs. makeSunModel loads the three cosine series
 * into radians once, and SunPositionForDay then uses that model for one day slot at a time. For
 * the slot, sunSeriesForDay gives right ascension, declination and equation of time. For each
 * clock hour, hourAngleFlat turns the time into an hour angle and sunAltAz turns it into altitude
 * and azimuth. The day values go into the sun row of the table, and each hour's clock time,
 * azimuth and altitude go into hour rows 1..count.
 */
#include "sun_model.h"

#include <cmath>

namespace sundial {
namespace {

// Single-precision constants of the model, used in double arithmetic.
constexpr double kMeridianSnap = static_cast<double>(0.001f);
// Thresholds for sunAltAz: an x below 0.0009 or a y above 0.9999995 puts the sun on the meridian.
constexpr double kAzimuthSnapX = static_cast<double>(0.0009f);
constexpr double kAzimuthSnapY = static_cast<double>(0.9999995f);
// Applied last to the hour angle: 1.00273791 × 0.99727 is about 1.0000004, so it nearly undoes the
// sidereal scaling.
constexpr double kHourAngleFactor = static_cast<double>(0.99727f);
// Taken off the day number of the declination and equation-of-time terms only, not the right
// ascension terms.
constexpr double kSeriesDayShift = static_cast<double>(0.2f);

}  // namespace

SunSeries loadSunSeries(const SunSeriesData& data, double Pi, double amplitudeDivisor) {
    SunSeries s;
    for (int k = 0; k < 6; ++k) {
        // Amplitudes become radians: degrees × Pi/180, minutes of time × Pi/720, since 720 minutes
        // of time are 180 degrees.
        s.amplitude[k] = static_cast<float>(static_cast<double>(data.amplitudes[k]) * Pi / amplitudeDivisor);
        s.phase[k] = static_cast<float>(static_cast<double>(data.phases[k]) * Pi / 180.0);
    }
    s.constant = static_cast<float>(data.constant * Pi / amplitudeDivisor);
    return s;
}

SunModel makeSunModel() {
    SunModel m;
    m.Pi = PiDouble;
    m.DegPerRad = DegPerRadDouble;
    m.TwoPi = 2.0 * m.Pi;
    m.MeanMotion = 0.017202792;
    m.SiderealFactor = 1.00273791;
    m.DayOffset = 0.5f;
    m.EquinoxDay = 79.7f - m.DayOffset;
    m.raCorrection = loadSunSeries(RaCorrectionSeries, m.Pi, 180.0);
    m.declination = loadSunSeries(DeclinationSeries, m.Pi, 180.0);
    m.equationOfTime = loadSunSeries(EquationOfTimeSeries, m.Pi, 720.0);
    return m;
}

DaySun sunSeriesForDay(const SunModel& m, float D) {
    // d counts days from the equinox, so day 79.2 gives M = 0, and days before it give a negative
    // M.
    const float d = D - m.EquinoxDay;
    const double M = static_cast<double>(d) * m.MeanMotion;

    DaySun r;
    double delta = m.declination.constant;
    double E = m.equationOfTime.constant;
    // base comes back to about D - 0.2; each term angle is computed in double and narrowed to
    // float before its cosine.
    const double base = static_cast<double>(m.EquinoxDay) - kSeriesDayShift + static_cast<double>(d);
    for (int k = 1; k <= 6; ++k) {
        const float a = static_cast<float>(base * k * m.MeanMotion);
        delta += static_cast<double>(m.declination.amplitude[k - 1]) *
                 std::cos(static_cast<double>(m.declination.phase[k - 1]) + static_cast<double>(a));
        E += static_cast<double>(m.equationOfTime.amplitude[k - 1]) *
             std::cos(static_cast<double>(m.equationOfTime.phase[k - 1]) + static_cast<double>(a));
    }

    double alpha = M + static_cast<double>(m.raCorrection.constant);
    for (int k = 1; k <= 6; ++k) {
        // k·M is reduced below 2π by whole turns; a negative value is left as it is.
        double b = k * M;
        while (b >= m.TwoPi) b -= m.TwoPi;
        alpha += static_cast<double>(m.raCorrection.amplitude[k - 1]) *
                 std::cos(static_cast<double>(m.raCorrection.phase[k - 1]) + b);
    }

    r.rightAscension = alpha;
    r.declination = delta;
    r.equationOfTime = E;
    return r;
}

double hourAngleFlat(const SunModel& m, float T, int timeZone, float longitude, float timeEquationFlag, double E) {
    // The longitude is scaled like the clock time, so that the final factor
    // 0.99727 undoes both alike: H is 0 whenever T - 12 + time zone equals
    // the longitude in hours.
    double H = (static_cast<double>(T) - 12.0 + timeZone) * m.SiderealFactor * 15.0 / m.DegPerRad -
               static_cast<double>(longitude) * m.SiderealFactor;
    // Hour angles within 0.001 radian of the meridian become exactly 0, both before and after the
    // equation of time is taken off.
    if (std::fabs(H) < kMeridianSnap) H = 0;
    if (timeEquationFlag != 0) {
        H = H - E * m.SiderealFactor;
        if (std::fabs(H) < kMeridianSnap) H = 0;
    }
    return H * kHourAngleFactor;
}

AltAz sunAltAz(const SunModel& m, double H, float latitude, double declination) {
    const double phi = latitude;
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinD = std::sin(declination), cosD = std::cos(declination);
    const double cosH = std::cos(H);

    const double s = sinPhi * sinD + cosPhi * cosD * cosH;
    AltAz r;
    // s is the sine of the altitude, and atan(s/sqrt(1-s²)) is its arcsine; at or past ±1 the
    // altitude is set to ±π/2 instead.
    if (std::fabs(s) >= 1.0)
        r.altitude = sgn(s) * m.Pi / 2.0;
    else
        r.altitude = std::atan(s / std::sqrt(1.0 - s * s));

    const double cosA = std::cos(r.altitude);
    // y and x are the cosine and sine parts of the azimuth, each divided by the cosine of the
    // altitude.
    double y = (cosH * sinPhi * cosD - cosPhi * sinD) / cosA;
    double x = std::sin(H) / cosA * cosD;

    // A y of exactly zero puts the sun due West or East: -π/2 for a negative x, π/2 otherwise.
    if (y == 0) {
        r.azimuth = x < 0 ? -m.Pi / 2.0 : m.Pi / 2.0;
        return r;
    }
    if (std::fabs(x) < kAzimuthSnapX || std::fabs(y) > kAzimuthSnapY) {
        x = 0;
        y = y > 0 ? 1.0 : -1.0;
    }
    double A = std::atan(x / y);
    // atan covers only (-π/2, π/2); for y ≤ 0 the angle moves by π into the right half, so the
    // snapped x = 0, y = -1 gives π.
    if (y <= 0) A = x < 0 ? A - m.Pi : A + m.Pi;
    r.azimuth = A;
    return r;
}

void SunPositionForDay(const SunModel& m, const SunPlace& place, const HourRange& hours, SunTable& table, int slot,
                       const std::function<void(int hour)>& progress) {
    // The day row of the slot must already hold its day number.
    const float D = table(slot, kDayRow, 1);
    const DaySun day = sunSeriesForDay(m, D);
    table(slot, kSunRow, SunEquationOfTime) = static_cast<float>(day.equationOfTime);
    table(slot, kSunRow, SunDeclination) = static_cast<float>(day.declination);
    table(slot, kSunRow, SunRightAscension) = static_cast<float>(day.rightAscension);

    float T = hours.first;
    for (int h = 1; h <= hours.count; ++h) {
        // The clock time grows by repeated float additions rather than first + (h-1)·interval, so
        // rounding builds up from row to row.
        if (h > 1) T = T + hours.interval;
        if (progress) progress(h);
        table(slot, h, SunClockHour) = T;
        const double H =
            hourAngleFlat(m, T, place.timeZone, place.longitude, place.timeEquationFlag, day.equationOfTime);
        const AltAz p = sunAltAz(m, H, place.latitude, day.declination);
        table(slot, h, SunAzimuth) = static_cast<float>(p.azimuth);
        table(slot, h, SunAltitude) = static_cast<float>(p.altitude);
    }
}

}  // namespace sundial
