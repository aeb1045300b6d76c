/*
 * Reads keys as codes and runs the typed input field that AskNumber and AskText wrap. InputField
 * echoes accepted characters at the cursor, erases with Backspace, Left or Del, and answers
 * through value and text. The wrappers sort that pair into a FieldAnswer kind. The text "C" marks
 * every early exit, so only the value tells ESC, an empty ENTER and an end key apart.
 */
#include "keyfield.h"

#include <algorithm>
#include <cmath>

#include "items.h"

namespace sundial {

int keyCode(KeyEvent k) {
    if (k.extended()) return 1000 + k.scan;
    // Only a..z (97..122) are folded: 'q' (113) and 'Q' both give 81.
    if (k.ch > 96 && k.ch < 123) return k.ch - 32;
    return k.ch;
}

Key GetKey(Platform& p) {
    KeyEvent k = p.waitKey();
    Key key;
    key.code = keyCode(k);
    if (k.extended())
        key.text = std::string{'\0', static_cast<char>(k.scan)};
    else
        key.text = std::string(1, static_cast<char>(key.code));
    return key;
}

void InputField(Platform& p, int row, int col, float lo, float hi, float& value, std::string& text, int maxlen,
                std::span<const int> endKeys) {
    if (row < 1 || row > kTextRows) row = p.cursorRow();
    if (col < 1 || col > kTextCols) col = p.cursorCol();
    const bool numeric = maxlen <= 0;
    const char blank = numeric ? ' ' : '_';

    p.showCursor(true);
    // A refused number comes back here, so the field is blanked and typed again from empty.
    while (true) {  // one pass per (re)start of the field
        text.clear();
        p.locate(row, col);
        p.print(std::string(numeric ? 10 : static_cast<size_t>(maxlen), blank));
        p.locate(row, col);
        while (true) {
            KeyEvent k = p.waitKey();
            bool erase = false;
            if (k.extended()) {
                // Lookup uses 1000 plus the scan code, and it comes before the erase check, so
                // naming Left or Del in endKeys makes them end the field instead.
                if (std::ranges::find(endKeys, keyCode(k)) != endKeys.end()) {
                    text = 'C';
                    value = static_cast<float>(keyCode(k));
                    p.showCursor(false);
                    return;
                }
                if (k.scan != scan::Left && k.scan != scan::Del) continue;
                erase = true;
            } else if (k.ch == kEsc) {
                text = 'C';
                value = kEscValue;
                p.showCursor(false);
                return;
            } else if (k.ch == kBackspace) {
                erase = true;
            }
            if (erase) {
                if (!text.empty()) {
                    // On an empty text nothing moves, so erasing never takes the cursor before the
                    // field's start.
                    int c = p.cursorCol() - 1;
                    p.locate(p.cursorRow(), c);
                    p.print(std::string(1, blank));
                    p.locate(p.cursorRow(), c);
                    text.pop_back();
                }
                continue;
            }
            if (k.ch == kEnter) {
                if (!numeric) {
                    value = static_cast<float>(text.size());
                    p.showCursor(false);
                    return;
                }
                if (text.empty()) {
                    text = 'C';
                    value = 0;
                    p.showCursor(false);
                    return;
                }
                break;  // read the number below
            }
            // Numeric fields take codes 43..57 (+ , - . / and the digits); the number is read from
            // the text afterwards.
            const bool accepted = numeric ? (k.ch >= 43 && k.ch <= 57 && !p.text().wrapPending() && p.cursorCol() <= 79)
                                          : (k.ch >= 32 && k.ch <= 122);
            if (!accepted) continue;
            text += static_cast<char>(k.ch);
            p.print(std::string(1, static_cast<char>(k.ch)));
            if (!numeric && static_cast<int>(text.size()) >= maxlen) {
                value = static_cast<float>(text.size());
                p.showCursor(false);
                return;
            }
        }
        // The result is narrowed to float before the checks, so a number too large for single
        // precision becomes infinite and is refused.
        const float v = static_cast<float>(leadingNumber(text));
        if (!std::isfinite(v)) continue;
        if ((lo != 0 || hi != 0) && (v < lo || v > hi)) continue;
        value = v;
        text.clear();
        p.showCursor(false);
        return;
    }
}

FieldAnswer AskNumber(Platform& p, int row, int col, float lo, float hi, std::span<const int> endKeys) {
    FieldAnswer a;
    std::string text;
    InputField(p, row, col, lo, hi, a.value, text, 0, endKeys);
    if (text != "C") return a;
    // After "C", a value of 0 means an empty ENTER, kEscValue means ESC, and any other value is an
    // end key's code.
    if (a.value == 0) {
        a.kind = FieldAnswer::Kind::Kept;
    } else if (a.value == kEscValue) {
        a.kind = FieldAnswer::Kind::Escaped;
    } else {
        a.kind = FieldAnswer::Kind::Key;
        a.key = static_cast<int>(a.value);
        a.value = 0;  // nothing typed is taken
    }
    return a;
}

FieldAnswer AskText(Platform& p, int row, int col, int maxlen) {
    FieldAnswer a;
    InputField(p, row, col, 0, 0, a.value, a.text, maxlen);
    // A typed text of just "C" comes back with value 1, not kEscValue, so it counts as kept, like
    // an empty text.
    if (a.text == "C" && a.value == kEscValue)
        a.kind = FieldAnswer::Kind::Escaped;
    else if (a.text.empty() || a.text == "C")
        a.kind = FieldAnswer::Kind::Kept;
    return a;
}

}  // namespace sundial
