// Code page 437: the PC character set of every text the suite shows or prints.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace sundial::cp437 {

// Unicode code point of a CP437 byte (0x00..0x1F as the PC showed them).
char32_t toUnicode(uint8_t byte);
// UTF-8 text of a CP437 byte string.
std::string toUtf8(std::string_view cp437);
// CP437 byte of a code point; '?' when the character set has none.
uint8_t fromUnicode(char32_t cp);
// CP437 bytes of a UTF-8 text (for writing expected screens in tests).
std::string fromUtf8(std::string_view utf8);
// UTF-8 encoding of one code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace sundial::cp437
