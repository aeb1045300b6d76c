// The size laws and the crossings of a shadow line with the daily curves.
#include "daily_curves.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "day_list.h"
#include "plane_frame.h"

namespace sundial {
namespace {

// Rounded to single precision once, so that displayed slopes and stored radians use one and the
// same factor.
float degPerRadSingle() { return static_cast<float>(DegPerRadDouble); }

// Types 1, 5 and 6 get the degrees-per-radian display factor; all other types show their first
// parameter as stored.
bool slopeType(int type) { return type == 1 || type == 5 || type == 6; }

std::optional<float> finiteOrNothing(float t) {
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

// t^2 - 2 p t + q = 0: the root of the rule; nothing when there is no real
// root, or when both lie behind C.
std::optional<float> quadraticRoot(float p, float q, CrossingRule rule) {
    // The roots are p ± sqrt(p^2 - q), and the negated test also refuses a NaN. With p = 3 and q =
    // 5 the roots are 1 and 5: Nearer takes 1, any other rule takes 5.
    const float disc = p * p - q;
    if (!(disc >= 0)) return std::nullopt;
    // p < 0 with q > 0 means both roots are negative, since their sum is 2p and their product is
    // q.
    if (rule == CrossingRule::FartherFromCentre && p < 0 && q > 0) return std::nullopt;
    const float sigma = rule == CrossingRule::Nearer ? -1.0f : 1.0f;
    return finiteOrNothing(p + sigma * std::sqrt(disc));
}

constexpr float kNoSide = -1000000.0f;

// The farthest side crossing, or the nearest one; nothing without any.
std::optional<float> sideCrossing(const std::array<float, 4>& t, CrossingRule rule) {
    // Empty slots hold kNoSide, so a maximum of kNoSide means no side was crossed. The minimum
    // skips the empty slots.
    const float tmax = *std::max_element(t.begin(), t.end());
    if (tmax == kNoSide) return std::nullopt;
    float tmin = tmax;
    for (float v : t)
        if (v > kNoSide) tmin = std::min(tmin, v);
    return finiteOrNothing(rule == CrossingRule::Nearer ? tmin : tmax);
}

std::optional<float> crossRectangle(float s, float k, const ShadowTrack& tr, CrossingRule rule) {
    const float X0 = tr.x0, Y0 = tr.y0, a = tr.a, b = tr.b, L = tr.L;
    // k is width over height: s = 10 and k = 2 give half-sides of 5 along x' and 2.5 along y'.
    const float hx = s / 2, hy = hx / k;
    std::array<float, 4> t{kNoSide, kNoSide, kNoSide, kNoSide};
    // A crossing exactly at a corner counts on the sides along y' (<=), not
    // on those along x' (<).
    if (a != 0) {
        // The track is (X0 + t b/L, Y0 - t a/L). t[0] and t[1] meet y' = hy and y' = -hy; t[2] and
        // t[3] meet x' = hx and x' = -hx.
        if (std::fabs(X0 + (Y0 - hy) * b / a) < hx) t[0] = (Y0 - hy) * L / a;
        if (std::fabs(X0 + (Y0 + hy) * b / a) < hx) t[1] = (Y0 + hy) * L / a;
    }
    if (b != 0) {
        if (std::fabs(Y0 + (X0 - hx) * a / b) <= hy) t[2] = -(X0 - hx) * L / b;
        if (std::fabs(Y0 + (X0 + hx) * a / b) <= hy) t[3] = -(X0 + hx) * L / b;
    }
    return sideCrossing(t, rule);
}

std::optional<float> crossRhombus(float s, const ShadowTrack& tr, CrossingRule rule) {
    const float X0 = tr.x0, Y0 = tr.y0, a = tr.a, b = tr.b, L = tr.L;
    const float h = s / 2;
    auto X = [&](float t) { return X0 + t * b / L; };
    std::array<float, 4> t{kNoSide, kNoSide, kNoSide, kNoSide};
    if (a != b) {
        // The vertices are (±h, 0) and (0, ±h). Each side lies on a line x' ± y' = ±h and counts
        // only where x' lies in that side's quadrant. With a = b or a = -b the track runs parallel
        // to a pair of sides.
        const float t1 = (X0 + Y0 - h) * L / (a - b);  // x' + y' = h
        if (X(t1) >= 0 && X(t1) <= h) t[0] = t1;
        const float t2 = (X0 + Y0 + h) * L / (a - b);  // x' + y' = -h
        if (X(t2) >= -h && X(t2) <= 0) t[1] = t2;
    }
    if (a != -b) {
        const float t3 = (Y0 - X0 - h) * L / (a + b);  // y' - x' = h
        if (X(t3) >= -h && X(t3) <= 0) t[2] = t3;
        const float t4 = (Y0 - X0 + h) * L / (a + b);  // y' - x' = -h
        if (X(t4) >= 0 && X(t4) <= h) t[3] = t4;
    }
    return sideCrossing(t, rule);
}

}  // namespace

bool curveFirstParameterValid(int type, float first) {
    switch (static_cast<CurveType>(type)) {
        case CurveType::ParallelLines:
        case CurveType::ShiftedCircles:
        case CurveType::ShiftedEllipses: {
            // A slope in radians, within the type's own range (to the
            // rounding of the degrees shown).
            const float lo = type == static_cast<int>(CurveType::ParallelLines) ? -89.9f : -90.0f;
            const float deg = first * degPerRadSingle();
            // A first parameter of pi/2 gives about 90 degrees, which is inside the 1e-3
            // tolerance. For parallel lines the lower end is -89.9.
            return std::isfinite(deg) && deg >= lo - 1e-3f && deg <= 90 + 1e-3f;
        }
        case CurveType::ConcentricEllipses:
        case CurveType::ConcentricRectangles:
        // Ratios must lie in (0, 20]; the remaining types accept any value.
        case CurveType::Hyperbolas: return std::isfinite(first) && first > 0 && first <= 20;
        default: return true;
    }
}

void chooseCurveType(DailyCurveRecord& r, int type) {
    r.type = type;
    r.displayFactor = slopeType(type) ? degPerRadSingle() : 1.0f;
    // Slopes and ratios share the first parameter: one carried over from
    // another type that is no value of this one gives way to the start value.
    if (!curveFirstParameterValid(type, r.first)) r.first = DailyCurveRecord{}.first;
    switch (static_cast<CurveType>(type)) {
        case CurveType::ParallelLines:
        case CurveType::ConcentricEllipses:
        case CurveType::ConcentricRectangles:
        // Parameters a type does not use become kNoParameter. The shifted types fill any unset one
        // (at or below kNoParameter) with 100 or 20.
        case CurveType::Hyperbolas: r.second = r.third = kNoParameter; break;
        case CurveType::ShiftedCircles:
            if (r.second <= kNoParameter) r.second = 100;
            r.third = kNoParameter;
            break;
        case CurveType::ShiftedEllipses:
            if (r.second <= kNoParameter) r.second = 100;
            if (r.third <= kNoParameter) r.third = 20;
            break;
        default: break;
    }
}

void setFirstParameter(DailyCurveRecord& r, float entry) {
    r.displayFactor = slopeType(r.type) ? degPerRadSingle() : 1.0f;
    // entry is in displayed units, so 45 degrees on a slope type stores about 0.785 radians.
    r.first = entry / r.displayFactor;
    // The slope kept with ENTER comes back as its radians times 180/pi.
    if (r.type == 1 && std::fabs(entry - 90.0f) <= 1e-4f) r.displayFactor = 90;
}

// eps is the solstice declination in radians. The laws below reach min and max at delta = ±eps or
// at 0.
float lawDeclinationRange() { return 23.4393f / degPerRadSingle(); }

bool sizeRangeRefused(float min, float max) { return max < min; }

bool sizeLawImpossible(int law, float min, float max) {
    switch (static_cast<SizeLaw>(law)) {
        // The exponential law takes the log of max/min and the square root of their product, so
        // both must be positive. The inverse law needs a product that is greater than 0. The
        // negated tests also refuse NaN.
        case SizeLaw::ExpDeclination: return !(min > 0 && max > 0);
        case SizeLaw::InverseDeclination: return !(min * max > 0);
        default: return false;
    }
}

bool inputSizesAllowed(int dayCount) { return dayCount <= kMaxInputSizeDays; }

std::optional<float> referenceDayFromMMDD(float mmdd) {
    const MonthDay md = splitMMDD(mmdd);
    if (md.month < 1 || md.month > 12) return std::nullopt;
    // Only the month is checked here.
    return dayNumber(mmdd);
}

float lawSize(int law, const SizeLawAnswers& a, float dayNumber, float declinationRad) {
    const float mn = a.min, mx = a.max, eps = lawDeclinationRange();
    const float delta = declinationRad;
    const bool second = a.endChoice == 2;
    const bool typeTwo = a.functionType == 2;
    const float mid = (mx + mn) / 2;
    switch (static_cast<SizeLaw>(law)) {
        case SizeLaw::Days: {
            // Counts days after the reference day, wrapped round the year. Reference 100 and day
            // 50 give 315, so the size is min + (max - min)·315/365.
            float d = dayNumber - a.referenceDay;
            if (d < 0) d += 365;
            return (mx - mn) / 365 * d + mn;
        }
        case SizeLaw::Declination: {
            const float k = (mx - mn) / (2 * eps);
            // The law is linear through the mean at delta = 0. endChoice 1 reaches max at eps and
            // min at -eps; endChoice 2 does the reverse.
            return (second ? -k : k) * delta + mid;
        }
        case SizeLaw::TanDeclination: {
            const float k = (mx - mn) / (2 * std::tan(eps));
            return (second ? -k : k) * std::tan(delta) + mid;
        }
        case SizeLaw::DeclinationCubed: {
            if (!typeTwo) {
                const float k = (mx - mn) / (2 * eps * eps * eps);
                return (second ? -k : k) * delta * delta * delta + mid;
            }
            // The cubic that is flat at both solstices.
            const float k = (mx - mn) / 4, x = delta / eps;
            // x runs from -1 to 1, so 3x - x^3 runs from -2 to 2 with zero slope at both ends. k =
            // (max - min)/4 therefore spans min to max.
            return (second ? -k : k) * (3 * x - x * x * x) + mid;
        }
        case SizeLaw::ExpDeclination: {
            const float offset = typeTwo ? mx + mn : 0.0f, sigma = typeTwo ? -1.0f : 1.0f;
            const float k = std::sqrt(mx * mn);
            float w = sigma * std::log(mx / mn) / (2 * eps);
            if (second) w = -w;
            // With k = sqrt(max·min) and w = ln(max/min)/(2 eps), k e^(w eps) = max and k e^(-w
            // eps) = min. Type 2 uses -k e^(-w delta) + max + min, which has the same two ends.
            return sigma * k * std::exp(w * delta) + offset;
        }
        case SizeLaw::InverseDeclination: {
            if (mx == mn) return mn;
            // Held within the law's range, where delta + w cannot vanish.
            const float d = std::clamp(delta, -eps, eps);
            const float offset = typeTwo ? mx + mn : 0.0f, sigma = typeTwo ? -1.0f : 1.0f;
            float k = (-2 / (mx - mn)) * sigma * mx * mn * eps;
            float w = (-sigma * (mx + mn) / (mx - mn)) * eps;
            if (second) {
                k = -k;
                w = -w;
            }
            // For type 1, k/(eps + w) = max and k/(-eps + w) = min.
            return sigma / (d + w) * k + offset;
        }
        case SizeLaw::CosDeclination: {
            const float c = std::cos(eps);
            const float k = second ? (mx - mn) / (1 - c) : -(mx - mn) / (1 - c);
            const float base = second ? (mn - c * mx) / (1 - c) : (mx - c * mn) / (1 - c);
            // endChoice 1 gives min at delta 0 and max at both solstices; endChoice 2 swaps them.
            return k * std::cos(delta) + base;
        }
        case SizeLaw::DeclinationSquared: {
            const float k = (mx - mn) / (eps * eps);
            return second ? -k * delta * delta + mx : k * delta * delta + mn;
        }
        case SizeLaw::ValuesFromInput: break;
    }
    // ValuesFromInput and unknown laws throw here; fillCurveSizes handles ValuesFromInput before
    // calling.
    throw std::invalid_argument("size law");
}

void fillCurveSizes(int law, const SizeLawAnswers& a, const SunTable& sun, int dayCount, CurveSizeTable& sizes) {
    if (law == static_cast<int>(SizeLaw::ValuesFromInput)) {
        // The entered sizes are kept, and slots dayCount+1 to dayCount+3 copy slot 1.
        for (int i = dayCount + 1; i <= dayCount + 3; ++i) sizes(i) = sizes(1);
        return;
    }
    for (int i = 1; i <= dayCount + 3; ++i)
        sizes(i) = lawSize(law, a, sun(i, kDayRow, 1), sun(i, kSunRow, SunDeclination));
}

std::optional<float> crossDailyCurve(const DailyCurveRecord& curve, float s, const ShadowTrack& tr, CrossingRule rule) {
    const float X0 = tr.x0, Y0 = tr.y0, a = tr.a, b = tr.b, L = tr.L;
    // t is the parameter along the track (X0 + t b/L, Y0 - t a/L). L = 0 gives no direction and so
    // no point.
    if (L == 0) return std::nullopt;
    switch (static_cast<CurveType>(curve.type)) {
        case CurveType::ParallelLines: {
            if (curve.slopeNinety()) {  // the line x' = s
                if (b == 0) return std::nullopt;
                return finiteOrNothing((s - X0) * L / b);
            }
            const float m = std::tan(curve.first);
            const float den = b * m + a;
            if (den == 0) return std::nullopt;
            // Solves y' = m x' + s with m = tan(first). den = 0 means the track runs parallel to
            // the lines.
            return finiteOrNothing(-(m * X0 - Y0 + s) * L / den);
        }
        // x'^2 + y'^2 = s^2 becomes t^2 - 2pt + q = 0 once the leading coefficient (a^2 + b^2)/L^2
        // is taken as 1.
        case CurveType::ConcentricCircles: return quadraticRoot((Y0 * a - X0 * b) / L, X0 * X0 + Y0 * Y0 - s * s, rule);
        case CurveType::ConcentricEllipses: {
            const float k2 = curve.first * curve.first;
            const float D = k2 * a * a + b * b;
            if (D == 0) return std::nullopt;
            // The ellipse is x'^2 + k^2 y'^2 = s^2, with semi-axes s and s/k. Dividing by D/L^2
            // makes the quadratic monic, and D = 0 needs both b = 0 and k a = 0.
            return quadraticRoot((k2 * Y0 * a - X0 * b) * L / D, (X0 * X0 + k2 * Y0 * Y0 - s * s) * L * L / D, rule);
        }
        case CurveType::ConcentricRectangles: return crossRectangle(s, curve.first, tr, rule);
        case CurveType::ShiftedCircles: {
            // The centre moves by s along the direction at angle first from x', while the radius
            // second stays fixed. The shifted ellipse uses second as its ratio and third as its
            // size.
            const float dx = X0 - s * std::cos(curve.first), dy = Y0 - s * std::sin(curve.first);
            const float R = curve.second;
            return quadraticRoot((dy * a - dx * b) / L, dx * dx + dy * dy - R * R, rule);
        }
        case CurveType::ShiftedEllipses: {
            const float dx = X0 - s * std::cos(curve.first), dy = Y0 - s * std::sin(curve.first);
            const float q2 = curve.second * curve.second, A6 = curve.third;
            const float D = q2 * a * a + b * b;
            if (D == 0) return std::nullopt;
            return quadraticRoot((q2 * dy * a - dx * b) * L / D, (dx * dx + q2 * dy * dy - A6 * A6) * L * L / D, rule);
        }
        case CurveType::ConcentricRhombi: return crossRhombus(s, tr, rule);
        case CurveType::Hyperbolas: {
            const float k2 = curve.first * curve.first;
            // A track parallel to an asymptote crosses a branch once at most,
            // where the quadratic has lost its leading term: no point.
            const float D = b * b - k2 * a * a;
            if (D == 0) return std::nullopt;
            // The hyperbola is k^2 y'^2 - x'^2 = s^2, so its branches cross the y' axis at ±s/k.
            return quadraticRoot(-(k2 * Y0 * a + X0 * b) * L / D, (X0 * X0 - k2 * Y0 * Y0 + s * s) * L * L / D, rule);
        }
    }
    // Any other type value yields no point.
    return std::nullopt;
}

}  // namespace sundial
