/*
 * Implements the Platform object and the two listing channels. Keys come from the front-end, with
 * one key of lookahead: keyWaiting stores a peeked key in pending_, and the next waitKey or inkey
 * returns it before asking the front-end again. openChannel picks a ScreenChannel or a
 * PrinterChannel by device name. Both channels can tab to a column: the screen channel uses the
 * text cursor, while the printer channel counts its own column.
 */
#include "platform.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace sundial {

Platform::Platform(Frontend& frontend, fs::path currentDir, fs::path programDir, FileCalls& calls)
    : frontend_(frontend), folder_(std::move(currentDir), calls), programDir_(std::move(programDir)) {}

// Text mode clears the text screen here; the graphics screen is handed every mode, text included.
void Platform::setScreenMode(ScreenMode mode) {
    video_.mode = mode;
    video_.graphics.setMode(mode);
    if (mode == ScreenMode::Text) video_.text.clear();
}

// A key peeked by keyWaiting comes first; the screen is presented only when the front-end is
// actually asked, so the user sees the latest drawing before the wait.
KeyEvent Platform::waitKey() {
    if (pending_) {
        KeyEvent k = *pending_;
        pending_.reset();
        return k;
    }
    frontend_.present(video_);
    return *frontend_.readKey(true);
}

std::optional<KeyEvent> Platform::inkey() {
    if (pending_) {
        auto k = pending_;
        pending_.reset();
        return k;
    }
    frontend_.present(video_);
    return frontend_.readKey(false);
}

// Peeking takes a key from the front-end, so it must be kept in pending_ or the next read would
// lose it.
bool Platform::keyWaiting() {
    if (!pending_) pending_ = inkey();
    return pending_.has_value();
}

// Drops the peeked key as well as everything the front-end still holds.
void Platform::flushKeys() {
    pending_.reset();
    while (frontend_.readKey(false)) {
    }
}

// Device names compare without case, so "SCRN:" gives the screen too; any other name is
// BadFileName.
std::unique_ptr<Channel> Platform::openChannel(std::string_view device) {
    std::string d;
    for (char c : device) d += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (d == "scrn:") return std::make_unique<ScreenChannel>(*this);
    if (d == "lpt1:" || d == "lpt1") return std::make_unique<PrinterChannel>(*this);
    throw RunError(ErrorCode::BadFileName);
}

std::string Platform::nextPrinterFile() const {
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "lpt1-%04d.prn", n);
        if (!folder_.exists(name)) return name;
    }
}

// Only a plain name is accepted, looked up in programDir_ rather than the current folder; success
// is the ProgramSwitch throw, so the call never returns.
void Platform::startProgram(std::string_view name) {
    std::string n(name);
    if (!isPlainName(n)) throw RunError(ErrorCode::FileNotFound);
    fs::path exe = programDir_ / n;
    std::error_code ec;
    if (!fs::is_regular_file(exe, ec)) throw RunError(ErrorCode::FileNotFound);
    throw ProgramSwitch{n, exe.string()};
}

// --- channels ------------------------------------------------------------

void ScreenChannel::write(std::string_view bytes) {
    // Runs of ordinary bytes are printed together; a form feed clears the screen, and each CR or
    // LF starts a new line.
    std::string run;
    auto flush = [&] {
        p_.print(run);
        run.clear();
    };
    for (char c : bytes) {
        if (c == '\f') {
            flush();
            p_.cls();
        } else if (c == '\n' || c == '\r') {
            flush();
            p_.text().newLine();
        } else {
            run += c;
        }
    }
    flush();
}

void ScreenChannel::lineEnd() { p_.text().newLine(); }

void ScreenChannel::tab(int col) {
    // An out-of-range column becomes 1. A pending wrap or a cursor past col starts a new line,
    // then blanks fill up to col: cursor at column 5 with tab(12) prints 7 blanks.
    if (col < 1 || col > kTextCols) col = 1;
    TextScreen& t = p_.text();
    if (t.wrapPending() || t.col() > col) t.newLine();
    if (t.col() < col) p_.print(std::string(static_cast<size_t>(col - t.col()), ' '));
}

// An offline printer or an unwritable folder fails with DeviceFault before a name is chosen; the
// job is a new file in the current folder.
PrinterChannel::PrinterChannel(Platform& p) : p_(p) {
    if (!p_.printerReady()) throw RunError(ErrorCode::DeviceFault);
    name_ = p_.nextPrinterFile();
    out_.open(p_.folder().root() / name_, std::ios::binary);
    if (!out_) throw RunError(ErrorCode::DeviceFault);
}

PrinterChannel::~PrinterChannel() = default;

// Each write is flushed at once so a failure surfaces here; column_ restarts at 1 after CR, LF or
// form feed and otherwise counts bytes.
void PrinterChannel::write(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out_.flush();
    if (!out_) throw RunError(ErrorCode::DeviceFault);
    for (char c : bytes) {
        if (c == '\r' || c == '\n' || c == '\f')
            column_ = 1;
        else
            ++column_;
    }
}

void PrinterChannel::lineEnd() { write("\r\n"); }

// Same rule as the screen's tab on the channel's own count: column_ 3 with tab(10) writes 7
// blanks.
void PrinterChannel::tab(int col) {
    if (col < 1) col = 1;
    if (column_ > col) lineEnd();
    if (column_ < col) write(std::string(static_cast<size_t>(col - column_), ' '));
}

}  // namespace sundial
