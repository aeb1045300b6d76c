// Keyboard input of the text screens: one key as a code, and the input field
// in which every number and text of the dialogues is typed.
#pragma once
#include <span>
#include <string>

#include "platform.h"

namespace sundial {

// Key codes: a character key gives its code with a..z folded to A..Z; an
// extended key 1000 plus its scan code.
namespace keycode {
inline constexpr int Enter = 13, Esc = 27, Backspace = 8, Space = 32;
inline constexpr int F1 = 1059, F2 = 1060, F3 = 1061, Home = 1071, Up = 1072, PgUp = 1073;
inline constexpr int Left = 1075, Right = 1077, End = 1079, Down = 1080, PgDn = 1081, Del = 1083;
}  // namespace keycode

// What a field returns for ESC (text "C", value 1027).
inline constexpr float kEscValue = 1027;

struct Key {
    int code = 0;
    std::string text;  // one character, or a zero character and the scan code
};

// Waits for one key.
Key GetKey(Platform& p);
// Code of a key event as GetKey reports it.
int keyCode(KeyEvent k);

// Asks one number (maxlen 0) or one text (maxlen > 0) at row, col (an
// out-of-range row or column means the cursor's).  Results:
//   ESC: text "C", value 1027.  ENTER on an empty numeric field: "C", 0.
//   numeric ENTER: "" and the number (refused and asked again when outside
//   lo..hi, unless both are 0, or not finite in single precision).
//   text field: the text and its length, on ENTER or when it is full.
//   an extended key named in endKeys (key codes): "C" and the key's code,
//   whatever was typed.  Every other extended key but Left and Del (which
//   erase) is ignored.
// A numeric field accepts characters while its echo stays within column 79.
void InputField(Platform& p, int row, int col, float lo, float hi, float& value, std::string& text, int maxlen,
                std::span<const int> endKeys = {});

// An input field's answer, typed: what was typed, ENTER on an empty field
// (keep the answer offered), ESC (back to where the dialogue came from), or
// one of the extended keys the question named to end it.
struct FieldAnswer {
    enum class Kind { Typed, Kept, Escaped, Key };
    Kind kind = Kind::Typed;
    float value = 0;   // the number typed (numeric fields)
    std::string text;  // the text typed (text fields)
    int key = 0;       // the key that ended the field (Kind::Key), as keycode names it

    bool escaped() const { return kind == Kind::Escaped; }
    bool kept() const { return kind == Kind::Kept; }
    bool endedByKey() const { return kind == Kind::Key; }
    // The number typed, or the one offered when the field was left empty.
    float valueOr(float offered) const { return kind == Kind::Typed ? value : offered; }
};

// A number in lo..hi (any number when both are 0) at row, col; the extended
// keys named in endKeys end the field as answers of their own.
FieldAnswer AskNumber(Platform& p, int row, int col, float lo, float hi, std::span<const int> endKeys = {});
// A text of at most maxlen characters at row, col.  The field's keep answer
// (an empty text, or the field's own "C") counts as kept.
FieldAnswer AskText(Platform& p, int row, int col, int maxlen);

}  // namespace sundial
