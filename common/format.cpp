#include "format.h"

#include <cmath>
#include <cstdio>

namespace sundial {

std::string padded(std::string_view s, size_t width) {
    std::string out(s);
    if (out.size() < width) out.resize(width, ' ');
    return out;
}

std::string roundedDecimal(double v, int decimals) {
    if (std::isnan(v)) return "0";
    const bool negative = v < 0;
    double a = std::fabs(v);
    if (std::isinf(a)) return negative ? "-1E+38" : "1E+38";
    // The exact decimal expansion of the binary value, then rounding by hand:
    // printf would round halves to even.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.60f", a);
    std::string s = buf;
    size_t point = s.find('.');
    std::string intPart = s.substr(0, point);
    std::string frac = s.substr(point + 1);
    std::string digits = intPart + frac.substr(0, static_cast<size_t>(decimals));
    if (frac[static_cast<size_t>(decimals)] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<size_t>(i)];
    }
    std::string ip = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    std::string fp = digits.substr(digits.size() - static_cast<size_t>(decimals));
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    std::string out = decimals > 0 ? ip + "." + fp : ip;
    return negative ? "-" + out : out;
}

namespace {

// A number field of `width` positions with `decimals` after the point.
std::string numberField(double v, int width, int decimals, bool hasPoint) {
    std::string s = roundedDecimal(v, decimals);
    if (!hasPoint && s.find('.') != std::string::npos) s = s.substr(0, s.find('.'));
    if (static_cast<int>(s.size()) > width) {
        // Without room, a lone 0 before the point is dropped first.
        std::string shorter = s;
        size_t zero = shorter[0] == '-' ? 1 : 0;
        if (hasPoint && shorter.compare(zero, 2, "0.") == 0) shorter.erase(zero, 1);
        if (static_cast<int>(shorter.size()) <= width)
            return std::string(static_cast<size_t>(width) - shorter.size(), ' ') + shorter;
        return "%" + s;
    }
    return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

}  // namespace

std::string Using(std::string_view t, std::initializer_list<UsingValue> values) {
    return Using(t, std::span<const UsingValue>(values.begin(), values.size()));
}

std::string Using(std::string_view t, std::span<const UsingValue> values) {
    std::string out;
    auto next = values.begin();
    bool anyField = false;
    for (size_t i = 0;;) {
        if (i >= t.size()) {
            if (next == values.end() || !anyField) break;
            i = 0;  // more values: the template starts again
        }
        char c = t[i];
        const bool numberStart = c == '#' || (c == '.' && i + 1 < t.size() && t[i + 1] == '#');
        if (numberStart) {
            size_t j = i;
            int width = 0, decimals = 0;
            bool point = false;
            while (j < t.size() && (t[j] == '#' || (t[j] == '.' && !point))) {
                if (t[j] == '.') {
                    // A point not followed by '#' ends the field ("##." prints the point).
                    if (j + 1 >= t.size() || t[j + 1] != '#') break;
                    point = true;
                } else if (point) {
                    ++decimals;
                }
                ++width;
                ++j;
            }
            anyField = true;
            if (next == values.end()) break;
            const auto* num = std::get_if<double>(&next->v);
            double v = num ? *num : 0.0;
            ++next;
            out += numberField(v, width, decimals, point);
            i = j;
        } else if (c == '!' || (c == '\\' && t.find('\\', i + 1) != std::string_view::npos &&
                                t.find_first_not_of(' ', i + 1) == t.find('\\', i + 1))) {
            size_t width = 1, j = i + 1;
            if (c == '\\') {
                j = t.find('\\', i + 1) + 1;
                width = j - i;
            }
            anyField = true;
            if (next == values.end()) break;
            const auto* str = std::get_if<std::string_view>(&next->v);
            std::string_view s = str ? *str : std::string_view{};
            ++next;
            out += padded(s.substr(0, width), width);
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

Date DayToDate(float d) {
    // Whole years off at once: a day number read from a damaged file may be
    // so large that taking 365 away leaves it unchanged.  The results are
    // those of taking 365 away (or adding it) until within 0..365.
    if (d > 365) {
        d = std::fmod(d, 365.0f);
        if (d == 0) d = 365;
    } else if (d < 0) {
        d = std::fmod(d, 365.0f);
        if (d < 0) d += 365;
        d += 0.0f;  // no negative zero
    }
    for (int m = 1; m <= 13; ++m) {
        if (MonthStart[static_cast<size_t>(m)] >= d) {
            if (m == 1) break;  // day 0 lies before every month
            Date date;
            date.month = m - 1;
            date.day = d - static_cast<float>(MonthStart[static_cast<size_t>(m - 1)]);
            date.abbr = std::string(MonthNames.substr(static_cast<size_t>(3 * (m - 2)), 3));
            return date;
        }
    }
    return Date{"   ", 0, 0};
}

}  // namespace sundial
