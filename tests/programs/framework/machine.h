// A headless machine with the shipped palette.std and a known SETUP.GNM, for
// runs of whole design programs.
#pragma once
#include <cstdint>
#include <fstream>
#include <sstream>

#include "headless.h"

namespace sundial::testing {

inline std::string readSource(const std::string& path) {
    std::ifstream in(std::string(SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Latitude 45, longitude 0, time zone 0: the sun model's reference place.
inline constexpr const char* kSetup45 = "Test Place\r\n 45 \r\n 0 \r\nTester\r\n 0 \r\n 2 \r\n 1 \r\nSI\r\n";

struct DesignMachine : HeadlessMachine {
    explicit DesignMachine(const char* setup = kSetup45) {
        folder.write("palette.std", readSource("data/palette.std"));
        folder.write("SETUP.GNM", setup);
        installProgram("DIALMENU");
    }
    bool screenHas(const std::string& s) const { return screen().find(s) != std::string::npos; }
    // The row from col, as long as the expected text, for comparing with it.
    std::string rowFrom(int row, int col, const std::string& expected) const {
        return textAt(row, col, static_cast<int>(cp437::fromUtf8(expected).size()));
    }
};

// Keys of NEW Values that accept every default.
inline KeyScript defaultValues() {
    KeyScript k("2");
    for (int i = 0; i < 12; ++i) k.enter();
    return k.pause();
}

// The characters printed on a graphics screen from row, col, len cells, as
// CP437 bytes; a cell without a character is a blank.
inline std::string graphicsCells(const GraphicsScreen& g, int row, int col, int len) {
    std::string s;
    for (int c = col; c < col + len; ++c) s += static_cast<char>(g.textCell(row, c).used ? g.textCell(row, c).ch : ' ');
    return s;
}

// A hash of a graphics screen's pixels and height, for pictures that were
// looked at when their hash was taken.
inline uint64_t pictureHash(const GraphicsScreen& g) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    for (uint8_t b : g.pixels()) mix(b);
    mix(static_cast<uint8_t>(g.height() >> 8));
    mix(static_cast<uint8_t>(g.height()));
    return h;
}

}  // namespace sundial::testing

// The screen from row, col reads text (as long as text is).
#define EXPECT_ROW(m, row, col, text) EXPECT_EQ((m).rowFrom(row, col, text), std::string(text))
