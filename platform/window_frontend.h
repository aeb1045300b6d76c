// The window front-end (SDL2).  It is built as a module of its own,
// window-frontend.so beside the executables, and loaded only when a display
// is named: a program started in a terminal loads neither it nor the window
// libraries behind it.
#pragma once
#include <filesystem>
#include <memory>

#include "frontend.h"

namespace sundial {

// The module's file name, in the folder of the running executable.
inline constexpr const char* kWindowModuleName = "window-frontend.so";
// Changes whenever Frontend, Video or what they hold change shape, so a
// module of another build is refused rather than misread.
inline constexpr int kWindowModuleVersion = 1;

// The window of a program titled title, or nothing: no display named, the
// display cannot be opened, or the module is missing (a line on standard
// error says why).  programDir: the running executable's folder.
std::unique_ptr<Frontend> makeWindowFrontend(const char* title, const std::filesystem::path& programDir);

}  // namespace sundial

// The module's one entry: a new window front-end, or null.
extern "C" sundial::Frontend* sundial_window_frontend(const char* title, int version);
