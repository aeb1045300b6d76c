// Checksums of byte strings: CRC-32 (PNG, design files) and Adler-32 (the
// zlib stream of a PNG).
#pragma once
#include <cstdint>
#include <string_view>

namespace sundial {

// CRC-32 of the bytes, continuing from crc (0 to start).
uint32_t crc32(std::string_view bytes, uint32_t crc = 0);
// Adler-32 of the bytes, continuing from adler (1 to start).
uint32_t adler32(std::string_view bytes, uint32_t adler = 1);

}  // namespace sundial
