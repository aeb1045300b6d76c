// The entry fields, fed any keys: InputField (every number and text of the
// design programs) and DIALPREF's PromptField.  Whatever is typed, a field
// leaves with one of its documented results, a number only when finite and
// in range, and it writes on its own row alone.
//
// Input: byte 0 picks the field, byte 1 the range, byte 2 the place, byte 3
// the length of a text field (of a number: odd names PgUp and PgDn to end
// it, as LOAD's list asks); then one key a byte (0xF0 and up: extended keys).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_check.h"
#include "headless.h"
#include "keyfield.h"
#include "prompt_field.h"

using namespace sundial;

namespace {

struct Range {
    float lo, hi;
};
// Ranges the programs ask with, and none (0, 0).
constexpr Range kRanges[] = {{0, 0},    {1, 8},   {0, 90}, {-360, 999}, {-360, 360}, {101, 1231},   {101, 1331},
                             {-23, 23}, {0, 365}, {0, 1},  {1, 1},      {0, 999},    {-1e6f, 1e6f}, {1, 60}};
constexpr uint8_t kScans[] = {scan::F1,   scan::F2,    scan::F3,  scan::Home, scan::Up,   scan::PgUp,
                              scan::Left, scan::Right, scan::End, scan::Down, scan::PgDn, scan::Ins,
                              scan::Del,  0x3B + 3,    0x47 + 1,  1};

KeyScript keysOf(const uint8_t* data, size_t size) {
    KeyScript k;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b >= 0xF0)
            k.ext(kScans[b - 0xF0]);
        else if (b != 0)
            k.key(charKey(b));  // a zero byte would be a pause
    }
    return k;
}

constexpr int kPageKeys[] = {keycode::PgUp, keycode::PgDn};

bool inRange(float v, Range r) { return (r.lo == 0 && r.hi == 0) || (v >= r.lo && v <= r.hi); }

bool isTextChar(char c) { return static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 122; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HeadlessMachine m;
    if (size < 4) return 0;
    const int kind = data[0] % 5;
    const Range range = kRanges[data[1] % std::size(kRanges)];
    const int row = 2 + data[2] % 23;  // rows 2..24: a text field's line end never scrolls
    int maxlen = 1 + data[3] % 60;
    const std::span<const int> endKeys = data[3] % 2 == 1 ? std::span<const int>(kPageKeys) : std::span<const int>();
    Platform& p = m.platform;

    p.color(7, 0);
    p.cls();
    p.locate(1, 1);
    p.print("above");
    p.locate(25, 1);
    p.print("below");
    std::string rows[kTextRows + 1];
    for (int r = 1; r <= kTextRows; ++r) rows[r] = p.text().rowBytes(r);

    m.frontend.keys.clear();
    m.frontend.feed(keysOf(data + 4, size - 4));
    float value = -1;
    std::string text = "untouched";
    int length = 0;
    try {
        switch (kind) {
            case 0: {  // a number, as the design programs ask it
                const int col = 1 + data[2] % 70;
                InputField(p, row, col, range.lo, range.hi, value, text, 0, endKeys);
                break;
            }
            case 1: {  // a text
                const int col = 1 + data[2] % (81 - maxlen);
                InputField(p, row, col, 0, 0, value, text, maxlen);
                break;
            }
            default: {  // DIALPREF: a number, a text, a number that ends by itself
                // A text field is cut to the room left; a field that ends by
                // itself is placed where it fits, as DIALPREF places it.
                length = kind == 2 ? 0 : (kind == 3 ? maxlen : -maxlen);
                const int col = 1 + data[2] % (kind == 4 ? 72 - maxlen : 40);
                dialpref::PromptField(p, row, col, "Entry :", range.lo, range.hi, value, text, length);
                break;
            }
        }
    } catch (const ScriptEnded&) {
        return 0;  // the keys ran out before the field was left
    }

    for (int r = 1; r <= kTextRows; ++r)
        if (r != row) FUZZ_CHECK(p.text().rowBytes(r) == rows[r], "wrote outside its row");

    const bool esc = text == "C" && value == kEscValue;
    if (kind == 0) {
        const bool emptyEnter = text == "C" && value == 0;
        const bool number = text.empty() && std::isfinite(value) && inRange(value, range);
        const bool endKey = text == "C" && std::ranges::find(endKeys, static_cast<int>(value)) != endKeys.end();
        FUZZ_CHECK(esc || emptyEnter || number || endKey, "numeric field result");
    } else if (kind == 1) {
        bool ok = true;
        for (char c : text) ok = ok && isTextChar(c);
        FUZZ_CHECK(esc || (ok && static_cast<int>(text.size()) <= maxlen && value == static_cast<float>(text.size())),
                   "text field result");
    } else {
        const bool arrow =
            text == "C" && (value == 1000 + scan::Right || value == 1000 + scan::Down || value == 1000 + scan::Up);
        if (kind == 3) {
            bool ok = text.empty() || text.front() != '"';
            for (char c : text) ok = ok && isTextChar(c) && c != ',';
            FUZZ_CHECK(length <= maxlen, "text length grew");
            FUZZ_CHECK(esc || arrow ||
                           (ok && static_cast<int>(text.size()) <= length && value == static_cast<float>(text.size())),
                       "prompt text result");
        } else {
            const bool nothing = text == "R" && value == 0 && inRange(0, range);
            const bool number = text.empty() && std::isfinite(value) && inRange(value, range);
            FUZZ_CHECK(esc || arrow || nothing || number, "prompt number result");
        }
    }
    return 0;
}
