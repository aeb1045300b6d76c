/*
 * Tests PromptField, the entry routine of the setup program, by feeding scripted keys to a
 * HeadlessMachine and checking what it hands back through its value, text and length references
 * and what it draws. The length argument chooses the kind of field: 0 for a number ended by Enter,
 * a positive count for text ending by itself when full, a negative count for a number ending after
 * that many keystrokes. lo and hi both zero mean no range; otherwise a value outside it starts the
 * field over. It also covers DegMinParts, which splits a deg.min number, and Beep, which plays
 * unless the switch is exactly NO.
 */
#include "prompt_field.h"

#include <gtest/gtest.h>

#include "headless.h"

namespace sundial::dialpref {
namespace {

struct FieldCase {
    const char* name;
    KeyScript keys;
    float lo, hi;
    int length;
    std::string text;
    float value;
};

TEST(PromptField, ResultsOfEachWayToLeave) {
    // ESC and the Up, Down and Right arrows each give text "C" with a value of their own; an empty
    // Enter on a number gives "R" and 0. For text, the value is the number of characters kept.
    // Characters above z, commas and a leading double quote are dropped while a later quote is
    // kept; in a number, letters are dropped and a comma stops it.
    const FieldCase cases[] = {
        {"esc", KeyScript("12").esc(), 0, 0, 0, "C", 1027},
        {"esc on text", KeyScript("ab").esc(), 0, 0, 20, "C", 1027},
        {"right arrow", KeyScript("1").ext(scan::Right), 0, 0, 0, "C", 1077},
        {"down arrow", KeyScript().ext(scan::Down), 0, 0, 20, "C", 1080},
        {"up arrow", KeyScript().ext(scan::Up), 0, 0, -1, "C", 1072},
        {"other extended keys ignored", KeyScript("4").ext(scan::F1).ext(scan::Home).enter(), 0, 0, 0, "", 4},
        {"empty numeric", KeyScript().enter(), 0, 0, 0, "R", 0},
        {"empty numeric in range", KeyScript().enter(), -5, 5, 0, "R", 0},
        {"number", KeyScript("-7.30").enter(), -360, 360, 0, "", -7.3f},
        {"comma stops the number", KeyScript("12,5").enter(), 0, 0, 0, "", 12},
        {"letters refused", KeyScript("1x2").enter(), 0, 0, 0, "", 12},
        {"out of range starts over", KeyScript("99").enter().type("7").enter(), 1, 8, 0, "", 7},
        {"empty outside the range starts over", KeyScript().enter().type("3").enter(), 1, 8, 0, "", 3},
        {"one keystroke ends a length -1 field", KeyScript("5"), 1, 8, -1, "", 5},
        {"a refused keystroke starts it over", KeyScript("90").type("2"), 1, 8, -1, "", 2},
        {"length -2 takes two", KeyScript("12"), 0, 0, -2, "", 12},
        {"backspace", KeyScript("123").backspace().type("4").enter(), 0, 0, 0, "", 124},
        {"left and del erase", KeyScript("123").ext(scan::Left).ext(scan::Del).type("9").enter(), 0, 0, 0, "", 19},
        {"backspace on empty does nothing", KeyScript().backspace().type("6").enter(), 0, 0, 0, "", 6},
        {"text", KeyScript("Roma x").enter(), 0, 0, 20, "Roma x", 6},
        {"text may be empty", KeyScript().enter(), 0, 0, 20, "", 0},
        {"full text ends by itself", KeyScript("abcde"), 0, 0, 5, "abcde", 5},
        {"text above z refused", KeyScript("a{b~").enter(), 0, 0, 20, "ab", 2},
        {"comma refused in text", KeyScript("Roma, Italy").enter(), 0, 0, 20, "Roma Italy", 10},
        {"opening quote refused", KeyScript("\"Roma\"").enter(), 0, 0, 20, "Roma\"", 5},
        {"text erase", KeyScript("abc").backspace().type("d").enter(), 0, 0, 20, "abd", 3},
    };
    for (const auto& c : cases) {
        HeadlessMachine m;
        m.frontend.feed(c.keys);
        // Starting values that no case expects show that every way out sets both results.
        float value = -1;
        std::string text = "unset";
        int length = c.length;
        // Row 23 with an empty prompt at column 3, as the setup screen uses it.
        PromptField(m.platform, 23, 3, "", c.lo, c.hi, value, text, length);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
        EXPECT_TRUE(m.frontend.keys.empty()) << c.name;
    }
}

TEST(PromptField, LengthIsCutToTheRoomAndWrittenBack) {
    HeadlessMachine m;
    m.frontend.feed(KeyScript().enter());
    float v;
    std::string t;
    int length = 100;
    PromptField(m.platform, 10, 5, "Name:", 0, 0, v, t, length);
    // "Name:" fills columns 5 to 9 and a gap column 10, so the field runs from 11 to 78: 68 cells,
    // written back into length.
    EXPECT_EQ(length, 79 - 11);  // field from column 11 up to column 78
    EXPECT_EQ(m.textAt(10, 5, 6), "Name: ");
    EXPECT_EQ(m.textAt(10, 11, 68), std::string(68, '_'));
    // Column 79 is kept blank, clear of a frame there.
    EXPECT_EQ(m.textAt(10, 79, 1), " ");

    // A length that fits is left as given.
    int kept = 20;
    m.frontend.feed(KeyScript().enter());
    PromptField(m.platform, 10, 5, "Name:", 0, 0, v, t, kept);
    EXPECT_EQ(kept, 20);
}

TEST(PromptField, DrawsTheFieldAndEchoes) {
    HeadlessMachine m;
    // The x's show which cells the field draws over and which it leaves alone.
    m.platform.printAt(23, 1, std::string(79, 'x'));
    m.frontend.feed(KeyScript("1"));
    float v;
    std::string t;
    int length = 0;
    // The keys run out while PromptField waits, so the run ends with ScriptEnded and the screen is
    // checked mid-entry.
    EXPECT_THROW(PromptField(m.platform, 23, 3, "Lat :", 0, 0, v, t, length), ScriptEnded);
    // Prompt, one column gap, 8 blanks with the first one an underscore.
    EXPECT_EQ(m.textAt(23, 3, 16), "Lat :x1       xx");
    EXPECT_EQ(m.platform.cursorCol(), 10);
    EXPECT_TRUE(m.platform.text().cursorVisible());

    // Erasing back to nothing shows the underscore again.
    m.frontend.feed(KeyScript().backspace());
    // A new call starts empty, so backspace finds nothing to erase and the field's first cell
    // shows the underscore with the cursor on it.
    EXPECT_THROW(PromptField(m.platform, 23, 3, "Lat :", 0, 0, v, t, length), ScriptEnded);
    EXPECT_EQ(m.textAt(23, 9, 2), "_ ");
    EXPECT_EQ(m.platform.cursorCol(), 9);
}

TEST(PromptField, NumericEchoStaysOnItsRow) {
    HeadlessMachine m;
    // 92 characters typed; the float keeps about eight significant digits.
    m.frontend.feed(KeyScript("0." + std::string(90, '1')).enter());
    float v;
    std::string t;
    int length = 0;
    PromptField(m.platform, 23, 3, "", 0, 0, v, t, length);
    EXPECT_FLOAT_EQ(v, 0.11111111f);
    // The field starts at column 4, one gap after the empty prompt, and the echo stops at column
    // 79 instead of wrapping onto row 24.
    EXPECT_EQ(m.textAt(23, 4, 76), "0." + std::string(74, '1'));  // columns 4 to 79
    EXPECT_EQ(m.row(24), std::string(80, ' '));
}

TEST(DegMinParts, SplitsWithoutCarry) {
    const struct {
        float value;
        int degrees, minutes;
    } cases[] = {
        {45.30f, 45, 30}, {-7.30f, -7, 30}, {-0.30f, 0, 30},    {45.75f, 45, 75}, {41.54f, 41, 54}, {-12.29f, -12, 29},
        {0, 0, 0},        {90, 90, 0},      {359.59f, 359, 59}, {-360, -360, 0},  {45.60f, 45, 60},
    };
    for (const auto& c : cases) {
        DegMin d = DegMinParts(c.value);
        EXPECT_EQ(d.degrees, c.degrees) << c.value;
        EXPECT_EQ(d.minutes, c.minutes) << c.value;
    }
}

TEST(Beep, UnlessTheSwitchIsExactlyNo) {
    const struct {
        const char* sw;
        size_t tones;
    } cases[] = {{"SI", 4}, {"NO", 0}, {"si", 4}, {"no", 4}, {"", 4}};
    for (const auto& c : cases) {
        HeadlessMachine m;
        Beep(m.platform, c.sw);
        EXPECT_EQ(m.frontend.tones.size(), c.tones) << c.sw;
    }
}

}  // namespace
}  // namespace sundial::dialpref
