// A small PNG writer for looking at screens and for tests: no compression
// (stored deflate blocks), so it needs no library.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace sundial::png {

// One byte per pixel, each an index into palette (0xRRGGBB, at most 256).
std::string encodeIndexed(int width, int height, std::span<const uint8_t> pixels, std::span<const uint32_t> palette);
// 0xRRGGBB per pixel.
std::string encodeRgb(int width, int height, std::span<const uint32_t> pixels);
// Writes bytes to a file; false when it cannot.
bool writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace sundial::png
