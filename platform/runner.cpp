/*
 * Runs one program entry and turns each way it can end into a RunResult: a normal return gives its
 * status, a program switch the name and path to start, an exhausted key script a flag. A run-time
 * error is recorded first, then shown on the text screen until a key. endErrorLine builds the
 * standard-error line from the platform's recorded end error.
 */
#include "runner.h"

namespace sundial {

RunResult runProgram(Platform& p, ProgramEntry entry) {
    RunResult r;
    try {
        r.status = entry(p);
    } catch (const ProgramSwitch& s) {
        r.started = s.name;
        r.startedPath = s.path;
    } catch (const ScriptEnded&) {
        r.scriptEnded = true;
    } catch (const RunError& e) {
        p.endsWith(e);
        r.error = e.what();
        r.status = 1;
        // Showing the error waits for a key, and headless the key script can run out here too.
        try {
            p.video().mode = ScreenMode::Text;
            p.showCursor(false);
            p.text().setColour(7, 0);
            // The message starts on a line of its own, unless the cursor is already at column 1
            // with no wrap pending.
            if (p.cursorCol() > 1 || p.text().wrapPending()) p.text().newLine();
            p.printLine(e.what());
            p.waitKey();
        } catch (const ScriptEnded&) {
            r.scriptEnded = true;
        }
    }
    return r;
}

std::string endErrorLine(const char* name, const Platform& p) {
    const auto& e = p.endError();
    if (!e || e->file().empty()) return {};
    const std::string folder = p.folder().root().string();
    if (!e->detail().empty()) return std::string(name) + ": " + e->file() + " in folder " + folder + ": " + e->detail();
    // Without a detail, only a file that was not found gives a line.
    if (e->code() != ErrorCode::FileNotFound) return {};
    return std::string(name) + ": file " + e->file() + " not found in folder " + folder;
}

}  // namespace sundial
