/*
 * Tests the text formatting helpers against expected strings: Using with numeric, text and literal
 * template parts, plainNumber's shortest form, DayToDate for day numbers inside and far outside
 * the year, and padded. Each table case puts its input into the failure message, so a failing row
 * names itself.
 */
#include "format.h"

#include <gtest/gtest.h>

namespace sundial {
namespace {

// In a numeric field each "#" holds a digit or the sign, and "." fixes the decimals. A number too
// wide for its field is printed whole after a "%", so "##" of 100 grows to four characters.
TEST(Using, NumberFields) {
    struct Case {
        const char* tmpl;
        double v;
        const char* out;
    } cases[] = {
        {"##.##", 0.5, " 0.50"},  // one 0 before the point when there is room
        {"##", 59.7, "60"},       // rounding can show 60
        {"##", 100, "%100"},      // too wide: % and the full number
        {"##", -5, "-5"},         // the sign takes a position
        {"##", -15, "%-15"},
        {".##", 0.5, ".50"},  // no room for the 0
        {"#.##", -0.5, "-.50"},
        {"####.##", -123.456, "-123.46"},
        {"##.##", 0.125, " 0.13"},  // halves away from zero, not to even
        {"##.##", -0.125, "-0.13"},
        {"##", 2.5, " 3"},
        {"##", 21.5, "22"},
        {"###", 0, "  0"},
        {"###.##", 1e9, "%1000000000.00"},
    };
    // Using fills the template's fields in order, one value per field.
    for (const auto& c : cases) EXPECT_EQ(Using(c.tmpl, {c.v}), c.out) << c.tmpl << " of " << c.v;
}

TEST(Using, TextFieldsAndLiterals) {
    // A field from one backslash to the next is as wide as both backslashes and the blanks between
    // them. Here that is three, so JANUARY is cut to JAN, and the five-wide field below pads AB
    // with blanks.
    EXPECT_EQ(Using("\\ \\", {std::string_view("JANUARY")}), "JAN");
    EXPECT_EQ(Using("\\   \\|", {std::string_view("AB")}), "AB   |");
    // "!" takes only the first character of its text. In the next case an empty text leaves one
    // blank before the number.
    EXPECT_EQ(Using("!", {std::string_view("-x")}), "-");
    EXPECT_EQ(Using("!##", {std::string_view(""), 5.0}), "  5");
    // The degree sign (CP437 248), quotes and letters stand as they are.
    EXPECT_EQ(Using("###\xF8 ##' ", {-7.0, 30.0}), " -7\xF8 30' ");
    // Letters and the "h" are literal and pass through, and the sign of -1 takes one of the three
    // "#" positions.
    EXPECT_EQ(Using("TZ ###h", {-1.0}), "TZ  -1h");
    // A template with no fields and no values comes back unchanged.
    EXPECT_EQ(Using("m.   d.", {}), "m.   d.");
}

TEST(Using, StopsAtFieldWithoutValueAndRepeats) {
    // Output stops just before the first field that has no value left, so the rest of the
    // template, " c", never appears.
    EXPECT_EQ(Using("a ## b ## c", {1.0}), "a  1 b ");
    // When values remain at the template's end, the template starts over, giving "##," twice.
    EXPECT_EQ(Using("##,", {1.0, 2.0}), " 1, 2,");
}

TEST(Using, SunDataLineTemplate) {
    const char* t = "\\ \\   ##     ##   ##      ##  ##    !##  ##     !##  ##    ####.##    ###.##";
    // The 14 values fill the fields in order. The 1.5 rounds to 2, "!" carries a sign as text, and
    // -88.123 shows two decimals.
    std::string line = Using(t, {std::string_view("MAR"), 20.2, 6.0, 0.0, 0.0, 1.5, std::string_view(" "), 0.0, 12.0,
                                 std::string_view("-"), 7.0, 30.0, -88.123, 0.5});
    EXPECT_EQ(line, "MAR   20      6    0       0   2      0  12     - 7  30     -88.12      0.50");
}

TEST(PlainNumber, ShortestFormWithSignPosition) {
    struct Case {
        float v;
        const char* out;
    } cases[] = {
        {0.3f, " .3 "},
        {12, " 12 "},
        {-7.4f, "-7.4 "},
        {1e7f, " 1E+07 "},
        {45.3f, " 45.3 "},
        {-1, "-1 "},
        {0, " 0 "},
        {1.0f / 3, " .3333333 "},
        {-0.5f, "-.5 "},
        {1234567.0f, " 1234567 "},
        {9999999.0f, " 9999999 "},
        {123456789.0f, " 1.234568E+08 "},
        {0.001f, " .001 "},
        {100, " 100 "},
        {41.54f, " 41.54 "},
    };
    // plainNumber gives a leading blank or "-", then the shortest digits with no 0 before the
    // point, then a trailing blank. Exponent form starts where seven significant digits no longer
    // hold the value: 9999999 stays whole, 1e7 does not.
    for (const auto& c : cases) EXPECT_EQ(plainNumber(c.v), c.out) << c.v;
}

TEST(DayToDate, DatesOfTheYear) {
    struct Case {
        float day;
        const char* abbr;
        int month;
        float dom;
    } cases[] = {
        {79.2f, "MAR", 3, 20.2f},                         // the March equinox slot
        {355.5f, "DEC", 12, 21.5f}, {396, "JAN", 1, 31},  // 31 January of the next year
        {0, "   ", 0, 0},                                 // before every month
        {1, "JAN", 1, 1},           {365, "DEC", 12, 31}, {59, "FEB", 2, 28}, {60, "MAR", 3, 1}, {-10, "DEC", 12, 21},
    };
    for (const auto& c : cases) {
        // The fraction of the day number is kept in the day of the month. For example, 396 is 365
        // + 31, so it gives 31 January, and -10 counts back to 21 December.
        Date d = DayToDate(c.day);
        EXPECT_EQ(d.abbr, c.abbr) << c.day;
        EXPECT_EQ(d.month, c.month) << c.day;
        EXPECT_NEAR(d.day, c.dom, 1e-4) << c.day;
    }
    // Day 355.5 is the 21.5th of December, which "##" rounds to 22.
    EXPECT_EQ(Using("##", {DayToDate(355.5f).day}), "22");
}

TEST(DayToDate, DayNumbersFarOutsideTheYearEnd) {
    // From a damaged file: taking a year away at a time would never end.
    struct Case {
        float day;
        int month;
    } cases[] = {{1e30f, -1}, {-1e30f, -1}, {730, 12}, {-365, 0}, {365 * 3 + 32, 2}, {3e38f, -1}, {-7e9f, -1}};
    for (const auto& c : cases) {
        Date d = DayToDate(c.day);
        // Even huge and negative inputs must return, with a month between 0 and 12.
        EXPECT_GE(d.month, 0) << c.day;
        EXPECT_LE(d.month, 12) << c.day;
        if (c.month >= 0) {
            EXPECT_EQ(d.month, c.month) << c.day;
        }
    }
}

TEST(Padded, BlanksUpToTheWidthAndALongerTextWhole) {
    struct Case {
        std::string_view text;
        size_t width;
        std::string_view want;
    } cases[] = {{"", 3, "   "}, {"ab", 5, "ab   "}, {"abc", 3, "abc"}, {"abcdef", 4, "abcdef"}, {"x", 0, "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << c.width);
        // padded adds blanks up to the width and never cuts a longer text.
        EXPECT_EQ(padded(c.text, c.width), c.want);
    }
}

}  // namespace
}  // namespace sundial
