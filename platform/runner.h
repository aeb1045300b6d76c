// Running one program of the suite: the entry function over a Platform, the
// stop on a run-time error, and the start of the program that replaces it.
#pragma once
#include <string>

#include "platform.h"

namespace sundial {

using ProgramEntry = int (*)(Platform&);

struct RunResult {
    int status = 0;       // exit status of the program
    std::string started;  // program started in its place, if any
    std::string startedPath;
    bool scriptEnded = false;  // headless: the key script ran out
    std::string error;         // run-time error that stopped it, if any
};

// Runs the entry.  A run-time error that the program does not handle itself
// is shown on the text screen; after a key the program ends with status 1.
RunResult runProgram(Platform& platform, ProgramEntry entry);

// The line for standard error when the program ended for want of a file,
// "NAME: file F not found in folder D", or for what a file holds, "NAME: F
// in folder D: <detail>".  Empty otherwise.
std::string endErrorLine(const char* name, const Platform& platform);

// main() of every executable: picks the front-end (window when a display is
// there, else the terminal), runs the program in the current folder, then
// starts the program that replaces it.
int runMain(int argc, char** argv, const char* name, ProgramEntry entry);

}  // namespace sundial
