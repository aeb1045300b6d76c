// Key events as the PC keyboard delivered them: a character, or a zero
// character and a scan code for keys that produce no character.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sundial {

struct KeyEvent {
    uint8_t ch = 0;    // character code; 0 for an extended key
    uint8_t scan = 0;  // scan code of an extended key

    bool extended() const { return ch == 0; }
    bool operator==(const KeyEvent&) const = default;
};

// Scan codes of the extended keys the suite reads.
namespace scan {
inline constexpr uint8_t F1 = 59, F2 = 60, F3 = 61;
inline constexpr uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77;
inline constexpr uint8_t End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;
}  // namespace scan

inline constexpr uint8_t kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9;

inline KeyEvent charKey(uint8_t c) { return {c, 0}; }
inline KeyEvent extKey(uint8_t s) { return {0, s}; }

// A script of keys for tests and tools: text, with named keys added by the
// builder calls.  Script("12").enter().esc().ext(scan::F1)
class KeyScript {
public:
    KeyScript() = default;
    explicit KeyScript(std::string_view text) { type(text); }
    KeyScript& type(std::string_view text) {
        for (unsigned char c : text) keys_.push_back(charKey(c));
        return *this;
    }
    KeyScript& enter() { return key(charKey(kEnter)); }
    KeyScript& esc() { return key(charKey(kEsc)); }
    KeyScript& backspace() { return key(charKey(kBackspace)); }
    KeyScript& ext(uint8_t s) { return key(extKey(s)); }
    KeyScript& key(KeyEvent k) {
        keys_.push_back(k);
        return *this;
    }
    // A moment with no key waiting: the keys after it are typed once the
    // program has waited for a key (typeahead checks see nothing here).
    KeyScript& pause() { return key(KeyEvent{0, 0}); }
    KeyScript& repeat(KeyEvent k, int n) {
        while (n-- > 0) keys_.push_back(k);
        return *this;
    }
    const std::vector<KeyEvent>& keys() const { return keys_; }

private:
    std::vector<KeyEvent> keys_;
};

// One script, then another.
inline KeyScript operator+(KeyScript a, const KeyScript& b) {
    for (const KeyEvent& e : b.keys()) a.key(e);
    return a;
}

}  // namespace sundial
