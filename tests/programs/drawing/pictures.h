// What the drawing tests of every program share: keys of a drawing from a
// short text, settings with another video card and printer, the text of the
// graphics screen and a hash of its pixels for pictures that were looked at.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "../framework/machine.h"

namespace sundial::testing {

// Drawing keys from a short text: '<' '>' '^' 'v' the arrows, '+' '-' PgUp
// and PgDn, '{' '}' Home and End, '!' ESC; the rest as typed.
inline KeyScript drawKeys(std::string_view s) {
    KeyScript k;
    for (char c : s) {
        switch (c) {
            case '<': k.ext(scan::Left); break;
            case '>': k.ext(scan::Right); break;
            case '^': k.ext(scan::Up); break;
            case 'v': k.ext(scan::Down); break;
            case '+': k.ext(scan::PgUp); break;
            case '-': k.ext(scan::PgDn); break;
            case '{': k.ext(scan::Home); break;
            case '}': k.ext(scan::End); break;
            case '!': k.esc(); break;
            default: k.type(std::string(1, c));
        }
    }
    return k;
}

// The test settings with another video card (1 EGA, 2 VGA) and printer.
inline std::string setupWith(int video, int printer) {
    std::string s = kSetup45;
    const std::string from = " 2 \r\n 1 \r\nSI";
    s.replace(s.find(from), from.size(), " " + std::to_string(video) + " \r\n " + std::to_string(printer) + " \r\nSI");
    return s;
}

inline std::string graphicsRow(const HeadlessMachine& m, int row, int col, int len) {
    const GraphicsScreen& g = const_cast<HeadlessMachine&>(m).platform.graphics();
    std::string s;
    for (int c = col; c < col + len; ++c) s += g.textCell(row, c).used ? static_cast<char>(g.textCell(row, c).ch) : ' ';
    return cp437::toUtf8(s);
}

// A hash of every pixel and the screen's height: a picture as it was looked at.
inline uint64_t pictureHash(const GraphicsScreen& g) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    for (uint8_t b : g.pixels()) mix(b);
    mix(static_cast<uint8_t>(g.height() >> 8));
    mix(static_cast<uint8_t>(g.height()));
    return h;
}

// The picture of a drawing as it was looked at: when its hash differs, the
// picture is written to the build folder with its new hash for a person to
// look at (taking a new hash is their decision), and the test fails.
inline void expectPicture(HeadlessMachine& m, const std::string& name, uint64_t hash) {
    const uint64_t got = pictureHash(m.platform.graphics());
    if (got == hash) return;
    const std::string file = std::string(SNAPSHOT_OUT) + "/" + name + ".png";
    m.saveGraphicsPng(file);
    ADD_FAILURE() << name << ": picture " << std::hex << "0x" << got << " written to " << file;
}

}  // namespace sundial::testing
