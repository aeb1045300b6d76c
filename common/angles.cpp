#include "angles.h"

#include <cmath>

namespace sundial {
namespace {

// pi as the conversions hold it: the single-precision 3.1415925.
constexpr float kPiSingle = 3.1415925f;
// Small single-precision constants that absorb the error of a decimal
// fraction held in binary (45.30 is 45.2999992...).
constexpr float kHalfMinute = 0.005f;
constexpr float kThousandth = 0.001f;

double sign(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

}  // namespace

void AngleConv(float value, float& result, int mode) {
    const double k = 180.0 / static_cast<double>(kPiSingle);
    double x = value;
    switch (mode) {
        case 0:
        case 2: {
            double s = sign(x), a = std::fabs(x), d = std::trunc(a);
            double m = std::trunc((a - d) * 100.0 + static_cast<double>(kHalfMinute));
            double r = s * (d + m / 60.0);
            if (mode == 0) r /= k;
            result = static_cast<float>(r);
            return;
        }
        case 1:
        case 3: {
            if (mode == 1) x *= k;
            double s = sign(x);
            double a = static_cast<float>(std::fabs(x));
            double d = std::trunc(a);
            double m = std::trunc((a - d) * 60.0 + static_cast<double>(kThousandth));
            result = static_cast<float>(s * (d + m / 100.0));
            return;
        }
        default:
            return;
    }
}

void SplitDegMin(float value, float& degrees, float& minutes) {
    double a = std::fabs(static_cast<double>(value));
    double s = sign(value);
    double d = std::trunc(a);
    double m = std::trunc((a - d) * 100.0 + static_cast<double>(kThousandth));
    if (m >= 60) {
        m -= 60;
        d += 1;
    }
    minutes = static_cast<float>(m);
    degrees = static_cast<float>(d * s);
}

}  // namespace sundial
