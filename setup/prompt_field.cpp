#include "prompt_field.h"

#include <cmath>

#include "beep.h"
#include "items.h"
#include "keyfield.h"
#include "setup_files.h"

namespace sundial::dialpref {

namespace {

// Where the field lies and what it takes.
struct Field {
    int row, col;  // its first cell
    int room;      // columns up to column 79
    int length;    // the caller's, cut to the room
    bool isText() const { return length > 0; }
    int limit() const { return std::abs(length); }
};

// Draws the field empty and puts the cursor at its start: blanks for a
// numeric field without a limit, else one underscore per character and the
// line ended.
void drawEmptyField(Platform& p, const Field& f) {
    p.locate(f.row, f.col);
    if (f.length == 0) {
        p.print(std::string(static_cast<size_t>(std::min(8, f.room)), ' '));
    } else {
        p.print(std::string(static_cast<size_t>(f.limit()), '_'));
        p.text().newLine();
    }
    p.locate(f.row, f.col);
}

// Backspace, Left and Del: the last character goes and its cell shows the
// field empty again.
void eraseLast(Platform& p, const Field& f, std::string& text) {
    if (text.empty()) return;
    const int c = p.cursorCol() - 1;
    p.locate(f.row, c);
    p.print(f.isText() ? "_" : " ");
    p.locate(f.row, c);
    text.pop_back();
}

bool accepts(Platform& p, const Field& f, const std::string& text, int ch) {
    bool accepted = f.isText() ? (ch >= 32 && ch <= 122) : (ch >= 43 && ch <= 57);
    if (f.isText() && (ch == ',' || (ch == '"' && text.empty()))) accepted = false;
    // Past the last column an echo would wrap onto the next row.
    if (p.text().wrapPending() || p.cursorCol() >= kTextCols) accepted = false;
    return accepted;
}

// Takes keys into text until the entry ends: true on ENTER or when the
// field's length is reached, false when ESC or an arrow key left the field
// (value and text are then its answer).
bool typeEntry(Platform& p, const Field& f, float& value, std::string& text) {
    while (true) {
        if (text.empty()) {
            p.print("_");
            p.locate(f.row, f.col);
        }
        const KeyEvent k = p.waitKey();
        if (k.extended()) {
            if (k.scan == scan::Right || k.scan == scan::Down || k.scan == scan::Up) {
                value = 1000.0f + k.scan;
                text = 'C';
                return false;
            }
            if (k.scan != scan::Left && k.scan != scan::Del) continue;
        } else if (k.ch == kEsc) {
            value = kEscValue;
            text = 'C';
            return false;
        } else if (k.ch == kEnter) {
            return true;
        }
        if (k.extended() || k.ch == kBackspace) {
            eraseLast(p, f, text);
            continue;
        }
        if (!accepts(p, f, text, k.ch)) continue;
        text += static_cast<char>(k.ch);
        p.print(std::string(1, static_cast<char>(k.ch)));
        // A text field is full, or a short numeric field ends by itself.
        if (f.length != 0 && static_cast<int>(text.size()) >= f.limit()) return true;
    }
}

// The answer of an ended entry: a text field's count, a numeric field's
// number (0 and "R" when nothing was typed).  False when the number is not
// one to keep and the field starts over.
bool finishEntry(const Field& f, float lo, float hi, float& value, std::string& text) {
    if (f.isText()) {
        value = static_cast<float>(text.size());
        return true;
    }
    if (text.empty()) {
        value = 0;
        text = 'R';
    } else {
        value = static_cast<float>(leadingNumber(text));
        text.clear();
        if (!std::isfinite(value)) return false;
    }
    const bool limited = lo != 0 || hi != 0;
    return !(limited && (value < lo || value > hi));
}

}  // namespace

void PromptField(Platform& p, int row, int col, std::string_view prompt, float lo, float hi, float& value,
                 std::string& text, int& length) {
    if (row < 1 || row > kTextRows) row = p.cursorRow();
    if (col < 1 || col > kTextCols) col = p.cursorCol();
    p.printAt(row, col, prompt);
    const int fieldCol = std::min(col + static_cast<int>(prompt.size()) + 1, kTextCols);
    const int room = std::max(79 - fieldCol, 0);
    if (length > room) length = room;
    const Field f{row, fieldCol, room, length};

    p.showCursor(true);
    while (true) {  // one pass per (re)start of the field
        drawEmptyField(p, f);
        text.clear();
        if (!typeEntry(p, f, value, text) || finishEntry(f, lo, hi, value, text)) break;
    }
    p.showCursor(false);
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

void Beep(Platform& p, std::string_view soundSwitch) { sundial::Beep(p, soundOn(SoundRule::UnlessNO, soundSwitch)); }

}  // namespace sundial::dialpref
