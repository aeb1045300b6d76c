#include "prompt_field.h"

#include <cmath>

#include "beep.h"
#include "items.h"
#include "keyfield.h"
#include "setup_files.h"

namespace sundial::dialpref {

void PromptField(Platform& p, int row, int col, std::string_view prompt, float lo, float hi, float& value,
                 std::string& text, int& length) {
    if (row < 1 || row > kTextRows) row = p.cursorRow();
    if (col < 1 || col > kTextCols) col = p.cursorCol();
    p.printAt(row, col, prompt);
    const int fieldCol = std::min(col + static_cast<int>(prompt.size()) + 1, kTextCols);
    const int room = std::max(79 - fieldCol, 0);
    if (length > room) length = room;
    const bool isText = length > 0;
    const int limit = std::abs(length);

    p.showCursor(true);
    while (true) {  // one pass per (re)start of the field
        p.locate(row, fieldCol);
        if (length == 0) {
            p.print(std::string(static_cast<size_t>(std::min(8, room)), ' '));
        } else {
            p.print(std::string(static_cast<size_t>(limit), '_'));
            p.text().newLine();
        }
        text.clear();
        p.locate(row, fieldCol);

        bool ended = false;
        while (!ended) {
            if (text.empty()) {
                p.print("_");
                p.locate(row, fieldCol);
            }
            const KeyEvent k = p.waitKey();
            if (k.extended()) {
                if (k.scan == scan::Right || k.scan == scan::Down || k.scan == scan::Up) {
                    value = 1000.0f + k.scan;
                    text = 'C';
                    p.showCursor(false);
                    return;
                }
                if (k.scan != scan::Left && k.scan != scan::Del) continue;
            } else if (k.ch == kEsc) {
                value = kEscValue;
                text = 'C';
                p.showCursor(false);
                return;
            } else if (k.ch == kEnter) {
                break;
            }
            if (k.extended() || k.ch == kBackspace) {
                if (!text.empty()) {
                    const int c = p.cursorCol() - 1;
                    p.locate(row, c);
                    p.print(isText ? "_" : " ");
                    p.locate(row, c);
                    text.pop_back();
                }
                continue;
            }
            bool accepted = isText ? (k.ch >= 32 && k.ch <= 122) : (k.ch >= 43 && k.ch <= 57);
            if (isText && (k.ch == ',' || (k.ch == '"' && text.empty()))) accepted = false;
            // Past the last column an echo would wrap onto the next row.
            if (p.text().wrapPending() || p.cursorCol() >= kTextCols) accepted = false;
            if (!accepted) continue;
            text += static_cast<char>(k.ch);
            p.print(std::string(1, static_cast<char>(k.ch)));
            const int count = static_cast<int>(text.size());
            if (isText && count >= limit) break;
            if (length < 0 && count >= limit) ended = true;
        }

        if (isText) {
            value = static_cast<float>(text.size());
            p.showCursor(false);
            return;
        }
        if (text.empty()) {
            value = 0;
            text = 'R';
        } else {
            value = static_cast<float>(leadingNumber(text));
            text.clear();
            if (!std::isfinite(value)) continue;
        }
        if ((lo != 0 || hi != 0) && (value < lo || value > hi)) continue;
        p.showCursor(false);
        return;
    }
}

DegMin DegMinParts(float value) {
    DegMin r;
    if (!std::isfinite(value)) return r;
    const double v = value;
    const double a = std::fabs(v);
    const double s = v > 0 ? 1 : (v < 0 ? -1 : 0);
    // Past any angle the settings can hold; keeps the conversion defined.
    const double d = std::min(std::floor(a), 1e9);
    r.minutes = static_cast<int>(std::min(std::floor((a - d) * 100 + static_cast<double>(0.001f)), 1e9));
    r.degrees = static_cast<int>(d * s);
    return r;
}

void Beep(Platform& p, std::string_view soundSwitch) {
    sundial::Beep(p, soundOn(SoundRule::UnlessNO, soundSwitch));
}

}  // namespace sundial::dialpref
