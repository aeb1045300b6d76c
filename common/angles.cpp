/*
 * Converts angles between packed degrees.minutes, decimal degrees and radians, splits packed
 * values into parts, and compares packed values with radians. Each conversion truncates to whole
 * minutes after adding a small bias, so a binary fraction just under a minute boundary still
 * reaches it.
 */
#include "angles.h"

#include <cmath>

#include "numbers.h"

namespace sundial {
namespace {

// Small single-precision constants that absorb the error of a decimal
// fraction held in binary (45.30 is 45.2999992...).
constexpr float kHalfMinute = 0.005f;
constexpr float kThousandth = 0.001f;

}  // namespace

void AngleConv(float value, float& result, int mode) {
    const double k = 180.0 / static_cast<double>(PiSingle);
    double x = value;
    switch (mode) {
        case 0:
        case 2: {
            double s = sgn(x), a = std::fabs(x), d = std::trunc(a);
            // Example: 45.30 is held as 45.2999992, so the fraction times 100 is 29.99992; adding
            // 0.005 makes it truncate to 30, giving 45.5 degrees.
            double m = std::trunc((a - d) * 100.0 + static_cast<double>(kHalfMinute));
            double r = s * (d + m / 60.0);
            if (mode == 0) r /= k;
            result = static_cast<float>(r);
            return;
        }
        case 1:
        case 3: {
            if (mode == 1) x *= k;
            double s = sgn(x);
            double a = static_cast<float>(std::fabs(x));
            double d = std::trunc(a);
            // Narrowing to float first keeps the degrees as single precision holds them, so 45.5
            // degrees gives 45 + trunc(30.001)/100 = 45.30.
            double m = std::trunc((a - d) * 60.0 + static_cast<double>(kThousandth));
            result = static_cast<float>(s * (d + m / 100.0));
            return;
        }
        default: return;
    }
}

bool degMinAgreesWithRadians(float degMin, float radians) {
    // A minute of arc, and a hair for the single-precision radians.
    const double minute = static_cast<double>(PiSingle) / (180 * 60), hair = 1e-6;
    const double fromDegMin = AngleConv(degMin, AngleMode::DegMinToRadians);
    return std::fabs(fromDegMin - static_cast<double>(radians)) < minute + hair;
}

void SplitDegMin(float value, float& degrees, float& minutes) {
    double a = std::fabs(static_cast<double>(value));
    double s = sgn(value);
    double d = std::trunc(a);
    double m = std::trunc((a - d) * 100.0 + static_cast<double>(kThousandth));
    // Example: 45.60 reads as 60 minutes, so it becomes 46 degrees and 0 minutes.
    if (m >= 60) {
        m -= 60;
        d += 1;
    }
    minutes = static_cast<float>(m);
    degrees = static_cast<float>(d * s);
}

}  // namespace sundial
