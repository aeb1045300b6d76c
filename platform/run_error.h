// The run-time errors a program of the suite can meet, with the messages the
// user sees.  Programs catch RunError only; the other two types below unwind
// a program to its runner and must pass through untouched.
#pragma once
#include <stdexcept>
#include <string>

namespace sundial {

enum class ErrorCode {
    FileNotFound,
    InputPastEnd,
    Overflow,
    DeviceFault,
    BadFileName,
    PathAccess,
    DiskFull,
};

const char* errorMessage(ErrorCode code);

class RunError : public std::runtime_error {
public:
    // file: the file the error is about, where one is known; detail: what
    // in it, for the line on standard error ("the time zone 99999 lies
    // outside -23..23"), where the message alone would not tell.
    explicit RunError(ErrorCode code, std::string file = {}, std::string detail = {})
        : std::runtime_error(errorMessage(code)), code_(code), file_(std::move(file)), detail_(std::move(detail)) {}
    ErrorCode code() const { return code_; }
    const std::string& file() const { return file_; }
    const std::string& detail() const { return detail_; }

private:
    ErrorCode code_;
    std::string file_;
    std::string detail_;
};

// Thrown by Platform::startProgram: the running program ends and the named
// program takes its place.
struct ProgramSwitch {
    std::string name;
    std::string path;
};

// Thrown by the headless front-end when a program waits for a key and the
// script has none left: the run ends cleanly instead of hanging.
struct ScriptEnded {};

}  // namespace sundial
