// What the whole-program drawing tests share: drawing keys from a short
// text, a row of text on the graphics screen, and a picture's hash.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "machine.h"
#include "headless.h"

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

// len cells of a graphics text row from col, as UTF-8 (blank where none).
inline std::string graphicsRow(const HeadlessMachine& m, int row, int col, int len) {
    return cp437::toUtf8(graphicsCells(const_cast<HeadlessMachine&>(m).platform.graphics(), row, col, len));
}

// FNV-1a over the pixels and the screen height.
inline uint64_t pictureHash(const GraphicsScreen& g) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    for (uint8_t b : g.pixels()) mix(b);
    mix(static_cast<uint8_t>(g.height() >> 8));
    mix(static_cast<uint8_t>(g.height()));
    return h;
}

// A picture that was looked at when its hash was taken.  One that no
// longer matches is written into outDir with its new hash, for a person to
// look at; taking a new hash is their decision.
inline void expectPicture(const HeadlessMachine& m, const std::string& name, uint64_t hash, const std::string& outDir) {
    const uint64_t got = pictureHash(const_cast<HeadlessMachine&>(m).platform.graphics());
    if (got == hash) return;
    const std::string file = outDir + "/" + name + ".png";
    m.saveGraphicsPng(file);
    ADD_FAILURE() << name << ": picture " << std::hex << "0x" << got << " written to " << file;
}

}  // namespace sundial::testing
