// DIALPREF's own entry routine, degrees-and-minutes splitter and beep.
#pragma once
#include <string>
#include <string_view>

#include "platform.h"

namespace sundial::dialpref {

// Asks one entry: the prompt at row, col (out of range: the cursor's), the
// field one column after it.
//   length > 0: a text field of that many characters (cut to the room left
//               before column 79; the cut length is written back);
//   length 0:   a numeric field without a length limit;
//   length < 0: a numeric field that ends by itself after |length|
//               characters.
// Results: ESC gives 1027 and "C"; Right, Down, Up give 1000 + scan code
// and "C"; a text field its text and length; a numeric field its number
// and "", or 0 and "R" when nothing was typed.  A number outside lo..hi
// (unless both are 0) starts the field over.
// A text field refuses a comma anywhere and a double quote as its first
// character: either would break the item when SETUP.GNM is read back.
void PromptField(Platform& p, int row, int col, std::string_view prompt, float lo, float hi, float& value,
                 std::string& text, int& length);

struct DegMin {
    int degrees = 0;  // carries the sign, except when it is 0
    int minutes = 0;  // never signed; 60 or more is not carried
};
// Splits packed degrees.minutes (45.30 = 45 degrees 30 minutes).
DegMin DegMinParts(float value);

// The two-tone beep, unless the sound switch is exactly "NO".
void Beep(Platform& p, std::string_view soundSwitch);

}  // namespace sundial::dialpref
