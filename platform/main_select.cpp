// main() of every program: choose the front-end and run.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "runner.h"
#include "terminal_frontend.h"
#include "window_frontend.h"

namespace fs = std::filesystem;

namespace sundial {

int runMain(int, char** argv, const char* name, ProgramEntry entry) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // The window module is loaded from the executable's real folder only.
    const fs::path moduleDir = ec ? fs::path() : self.parent_path();
    if (ec) self = fs::absolute(argv[0]);
    fs::path programDir = self.parent_path();

    std::unique_ptr<Frontend> frontend = makeWindowFrontend(name, moduleDir);
    if (!frontend) frontend = makeTerminalFrontend();
    if (!frontend) {
        std::fprintf(stderr, "%s: needs a terminal or a display\n", name);
        return 2;
    }
    Platform platform(*frontend, fs::current_path(), programDir);
    RunResult r = runProgram(platform, entry);
    if (!r.started.empty()) return frontend->startProgram(r.startedPath, r.started);
    // After the terminal is given back (or the window closed), so the line
    // stays on the user's screen.
    const std::string why = endErrorLine(name, platform);
    frontend.reset();
    if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
    return r.status;
}

}  // namespace sundial
