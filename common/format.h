// Number and text formatting of every listing and screen line: print
// templates, the plain number form and dates of the 365-day year.
#pragma once
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "items.h"  // plainNumber, numberDigits

namespace sundial {

// One value for a template field: a number or a text.
struct UsingValue {
    template <class T>
    requires std::is_arithmetic_v<T> UsingValue(T x) : v(static_cast<double>(x)) {}
    UsingValue(std::string_view s) : v(s) {}
    UsingValue(const char* s) : v(std::string_view(s)) {}
    UsingValue(const std::string& s) : v(std::string_view(s)) {}
    std::variant<double, std::string_view> v;
};

// Fills a print template.  Fields: a run of '#' with at most one '.' (a
// number, rounded half away from zero, right-aligned, '%' and the full
// number when it does not fit); "!" (first character of a text);
// "\" n blanks "\" (a text of n + 2 characters).  Every other character is
// printed as it stands.  Output stops at the first field without a value;
// more values than fields start the template again.
std::string Using(std::string_view tmpl, std::initializer_list<UsingValue> values);
// The same with values gathered at run time (a line of several columns).
std::string Using(std::string_view tmpl, std::span<const UsingValue> values);

// s with blanks added up to `width` characters; a longer s stays whole.
std::string padded(std::string_view s, size_t width);

// A number rounded half away from zero to the given decimals, as digits
// with a sign when negative ("-3.14", "0.50", "12").
std::string roundedDecimal(double v, int decimals);

// Days before each month of a 365-day year; index 13 is January of the
// following year.  Index 0 is not used.
inline constexpr std::array<int, 14> MonthStart = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
inline constexpr std::string_view MonthNames = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

struct Date {
    std::string abbr;  // "MAR", or three blanks when there is no month
    int month = 0;
    float day = 0;  // day of the month, may carry a fraction
};

// Date of a day number: reduced into 0..365, then the month and the day.
// Day 0 has no month: month 0, day 0 and three blanks.
Date DayToDate(float dayNumber);

}  // namespace sundial
