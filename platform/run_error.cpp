/*
 * Maps each ErrorCode to the message RunError carries as its what() text; a value outside the
 * enumeration gets a generic text.
 */
#include "run_error.h"

namespace sundial {

const char* errorMessage(ErrorCode code) {
    switch (code) {
        case ErrorCode::FileNotFound: return "File not found";
        case ErrorCode::InputPastEnd: return "Input past end of file";
        case ErrorCode::Overflow: return "Overflow";
        case ErrorCode::DeviceFault: return "Device fault";
        case ErrorCode::BadFileName: return "Bad file name";
        case ErrorCode::PathAccess: return "Path/File access error";
        case ErrorCode::DiskFull: return "Disk full";
    }
    return "Unknown error";
}

}  // namespace sundial
