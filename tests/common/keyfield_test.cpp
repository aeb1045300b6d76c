/*
 * Drives the key reader and the input field through a HeadlessMachine: before each call its
 * frontend is fed a KeyScript, and its platform is passed to the code under test. GetKey is
 * checked key by key for its code and text. InputField and AskNumber are checked for what each way
 * of leaving a field writes to their outputs, for the field they draw on a screen row and for
 * where the cursor stops. Each case builds a fresh machine so no keys carry over.
 */
#include "keyfield.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless.h"

namespace sundial {
namespace {

// Letters fold to upper case ('a' gives 65 "A") but bytes above 127 pass unchanged (130). An
// extended key reads as a NUL then its scan byte, and its code is 1000 plus that byte: F1's 59
// gives 1059 and PgDn's 81 gives 1081.
TEST(GetKey, FoldsLettersAndCodesExtendedKeys) {
    HeadlessMachine m;
    m.frontend.feed(KeyScript("a").ext(scan::F1).type("Z\x82").enter().esc().backspace().ext(scan::PgDn));
    struct Expect {
        int code;
        std::string text;
    } expected[] = {{65, "A"}, {1059, std::string{'\0', 59}}, {90, "Z"}, {130, "\x82"}, {13, "\r"}, {27, "\x1b"},
                    {8, "\b"}, {1081, std::string{'\0', 81}}};
    for (const auto& e : expected) {
        // Keys come back one per call, in the order they were fed.
        Key k = GetKey(m.platform);
        EXPECT_EQ(k.code, e.code);
        EXPECT_EQ(k.text, e.text);
    }
}

// A maxlen of 0 makes a numeric field and lo = hi = 0 sets no range; text and value are what the
// field must leave behind.
struct FieldCase {
    const char* name;
    KeyScript keys;
    float lo, hi;
    int maxlen;
    std::string text;
    float value;
    std::vector<int> endKeys = {};  // the extended keys named to end the field
};

TEST(InputField, ResultsOfEachWayToLeave) {
    // Esc and a named end key leave text "C" and value 1000 plus the key's code (Esc's 27 gives
    // 1027). An empty Enter leaves "C" in a numeric field but "" in a text field. A number leaves
    // "" and its value, and a text field leaves its text with the text's length as the value.
    const FieldCase cases[] = {
        {"esc discards typing", KeyScript("12").esc(), 0, 0, 0, "C", 1027},
        {"esc on text", KeyScript("ab").esc(), 0, 0, 25, "C", 1027},
        {"empty enter numeric", KeyScript().enter(), 5, 10, 0, "C", 0},
        {"empty enter text", KeyScript().enter(), 0, 0, 25, "", 0},
        {"number", KeyScript("45.30").enter(), 0, 90, 0, "", 45.3f},
        {"comma stops the number", KeyScript("12,5").enter(), 0, 0, 0, "", 12},
        {"slash stops the number", KeyScript("1/2").enter(), 0, 0, 0, "", 1},
        {"minus alone is 0", KeyScript("-").enter(), 0, 0, 0, "", 0},
        {"no range takes negatives", KeyScript("-7.5").enter(), 0, 0, 0, "", -7.5f},
        {"out of range asked again", KeyScript("99").enter().type("7").enter(), 1, 10, 0, "", 7},
        {"minus alone refused by range", KeyScript("-").enter().type("3").enter(), 1, 5, 0, "", 3},
        {"letters refused in numbers", KeyScript("1a2").enter(), 0, 0, 0, "", 12},
        {"backspace erases", KeyScript("123").backspace().type("4").enter(), 0, 0, 0, "", 124},
        {"left erases", KeyScript("123").ext(scan::Left).type("5").enter(), 0, 0, 0, "", 125},
        {"del erases", KeyScript("12").ext(scan::Del).ext(scan::Del).ext(scan::Del).type("9").enter(), 0, 0, 0, "", 9},
        {"right up down ignored", KeyScript("1").ext(scan::Right).ext(scan::Up).ext(scan::Down).type("2").enter(), 0, 0,
         0, "", 12},
        {"text keeps case", KeyScript("Roma x").enter(), 0, 0, 25, "Roma x", 6},
        {"full text returns by itself", KeyScript(std::string(25, 'q')), 0, 0, 25, std::string(25, 'q'), 25},
        {"text refuses above z", KeyScript("a{b").enter(), 0, 0, 25, "ab", 2},
        {"not finite refused", KeyScript("1" + std::string(45, '0')).enter().type("5").enter(), 0, 0, 0, "", 5},
        {"page keys ignored unless named", KeyScript("1").ext(scan::PgUp).ext(scan::PgDn).type("2").enter(), 0, 0, 0,
         "", 12},
        {"a named key ends it, the typing dropped",
         KeyScript("12").ext(scan::PgDn),
         1,
         10,
         0,
         "C",
         1081,
         {keycode::PgUp, keycode::PgDn}},
        {"a named key ends a text field", KeyScript("ab").ext(scan::PgUp), 0, 0, 25, "C", 1073, {keycode::PgUp}},
        {"a key not named still ignored",
         KeyScript("1").ext(scan::PgUp).type("2").enter(),
         0,
         0,
         0,
         "",
         12,
         {keycode::PgDn}},
        {"left still erases with keys named",
         KeyScript("12").ext(scan::Left).type("5").enter(),
         0,
         0,
         0,
         "",
         15,
         {keycode::PgDn}},
        {"esc and enter as ever with keys named", KeyScript().enter(), 5, 10, 0, "C", 0, {keycode::PgDn}},
    };
    for (const auto& c : cases) {
        HeadlessMachine m;
        m.frontend.feed(c.keys);
        // No case expects these values, so each case shows that InputField wrote both outputs.
        float value = -1;
        std::string text = "unset";
        InputField(m.platform, 23, 40, c.lo, c.hi, value, text, c.maxlen, c.endKeys);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
    }
}

TEST(AskNumber, EachWayToLeaveIsItsOwnKind) {
    using Kind = FieldAnswer::Kind;
    const int pageKeys[] = {keycode::PgUp, keycode::PgDn};
    const struct {
        const char* name;
        KeyScript keys;
        Kind kind;
        float value;
        int key;
    } cases[] = {
        {"typed", KeyScript("7").enter(), Kind::Typed, 7, 0},
        {"empty enter keeps", KeyScript().enter(), Kind::Kept, 0, 0},
        {"esc", KeyScript("3").esc(), Kind::Escaped, kEscValue, 0},
        {"PgDn named", KeyScript("3").ext(scan::PgDn), Kind::Key, 0, keycode::PgDn},
        {"PgUp named", KeyScript().ext(scan::PgUp), Kind::Key, 0, keycode::PgUp},
        {"F1 not named", KeyScript().ext(scan::F1).type("4").enter(), Kind::Typed, 4, 0},
    };
    for (const auto& c : cases) {
        HeadlessMachine m;
        m.frontend.feed(c.keys);
        // The field takes 1..82 and treats only PgUp and PgDn as end keys, so F1 is passed over
        // and the typing after it counts.
        const FieldAnswer a = AskNumber(m.platform, 23, 40, 1, 82, pageKeys);
        EXPECT_EQ(a.kind, c.kind) << c.name;
        EXPECT_EQ(a.key, c.key) << c.name;
        EXPECT_FLOAT_EQ(a.value, c.value) << c.name;
    }
}

TEST(InputField, DrawsFieldAndEchoes) {
    HeadlessMachine m;
    m.frontend.feed(KeyScript("Ab").backspace());
    float v;
    std::string t;
    // The script runs out before any Enter, so InputField throws ScriptEnded and the screen is
    // checked mid-edit. Index 9 is column 10, where six underscores are drawn; the b is erased,
    // leaving the A and the cursor one past it.
    EXPECT_THROW(InputField(m.platform, 5, 10, 0, 0, v, t, 6), ScriptEnded);
    EXPECT_EQ(m.row(5).substr(9, 6), "A_____");
    EXPECT_EQ(m.platform.cursorCol(), 11);
}

TEST(InputField, NumericEchoStopsAtColumn79) {
    HeadlessMachine m;
    m.frontend.feed(KeyScript(std::string(20, '1')).enter());
    float v = 0;
    std::string t;
    // From column 70 only ten digits fit up to column 79, so the last ten ones are dropped and the
    // value is 1111111111.
    InputField(m.platform, 23, 70, 0, 0, v, t, 0);
    EXPECT_FLOAT_EQ(v, 1111111111.0f);  // ten digits: columns 70..79
    // substr(69) covers columns 70 to 80, and column 80 stays blank.
    EXPECT_EQ(m.row(23).substr(69), "1111111111 ");
    EXPECT_EQ(m.row(24), std::string(80, ' ')) << "the field never wraps";
}

}  // namespace
}  // namespace sundial
