// The terminal front-end.  The 80 x 25 text screen is drawn at the top left
// of the terminal with ANSI sequences, CP437 shown as UTF-8; the graphics
// screens in braille characters scaled to the terminal, with the text printed
// on them as real characters (term_picture.h); keys are read in
// raw mode and decoded to what the PC keyboard delivered.  The terminal is
// put back as it was on every way out: destructor, exit(), program start,
// std::terminate and fatal signals.
#include "terminal_frontend.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "cp437.h"
#include "term_picture.h"

namespace sundial {
namespace {

// --- the terminal's state, reachable from signal handlers ---------------------

// Written by the handlers, so plain globals of async-signal-safe types.
volatile sig_atomic_t gRaw = 0;      // raw mode and alternate screen are on
volatile sig_atomic_t gResized = 0;  // SIGWINCH arrived since last look
termios gSaved{};                    // attributes to put back

constexpr std::string_view kEnterScreen = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
// Leave in the reverse order: attributes, autowrap, cursor, then the screen.
constexpr std::string_view kLeaveScreen = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

void writeAll(std::string_view s) {
    while (!s.empty()) {
        ssize_t n = ::write(STDOUT_FILENO, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {  // someone set the terminal non-blocking
            pollfd p{STDOUT_FILENO, POLLOUT, 0};
            if (::poll(&p, 1, 1000) > 0) continue;
        }
        if (n <= 0) return;  // terminal gone: nothing sensible left to do
        s.remove_prefix(static_cast<size_t>(n));
    }
}

// Async-signal-safe; does nothing the second time.
void restoreTerminal() {
    if (!gRaw) return;
    gRaw = 0;
    writeAll(kLeaveScreen);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &gSaved);
}

// Signals that end the program: put the terminal back, then die of the
// signal as if we had never caught it, so the parent sees the real cause.
constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void onFatalSignal(int sig) {
    int savedErrno = errno;
    restoreTerminal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);  // blocked until this handler returns
    errno = savedErrno;
}

void onResize(int) { gResized = 1; }

std::terminate_handler gPreviousTerminate = nullptr;

// An escaping exception prints its message after this; the user should see
// it on the normal screen, not in the alternate one that is about to vanish.
void onTerminate() {
    restoreTerminal();
    if (gPreviousTerminate) gPreviousTerminate();
    std::abort();
}

void installHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = onFatalSignal;
    for (int sig : kFatalSignals) {
        struct sigaction old {};
        sigaction(sig, &sa, &old);
        // A signal ignored by whoever started us (nohup) stays ignored.
        if (old.sa_handler == SIG_IGN) sigaction(sig, &old, nullptr);
    }
    // No SA_RESTART: a resize should wake poll() at once.
    sa.sa_handler = onResize;
    sigaction(SIGWINCH, &sa, nullptr);
    std::atexit(restoreTerminal);
    gPreviousTerminate = std::set_terminate(onTerminate);
}

// --- colours ----------------------------------------------------------------

// The PC numbers colours blue=1, green=2, red=4; ANSI red=1, green=2,
// blue=4.  Swap bits 0 and 2, keep green and intensity.
int ansiColour(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2) | (pc & 8); }

void appendSgr(std::string& out, const Cell& c) {
    out += "\x1b[0";
    if (c.fg & 16) out += ";5";
    out += ";38;5;" + std::to_string(ansiColour(c.fg & 15));
    out += ";48;5;" + std::to_string(ansiColour(c.bg & 15));
    out += 'm';
}

void appendMove(std::string& out, int row, int col) {
    out += "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H';
}

// --- keys -------------------------------------------------------------------

// The extended key of a CSI sequence ESC [ params final, or 0 for none.
uint8_t csiKey(int param, char final) {
    switch (final) {
        case 'A':
        case 'a': return scan::Up;  // lower case: rxvt with shift
        case 'B':
        case 'b': return scan::Down;
        case 'C':
        case 'c': return scan::Right;
        case 'D':
        case 'd': return scan::Left;
        case 'H': return scan::Home;
        case 'F': return scan::End;
        case 'P': return scan::F1;  // xterm F1..F4 with a modifier: ESC [1;2P
        case 'Q': return scan::F2;
        case 'R': return scan::F3;
        case 'S': return 62;
        case 'Z': return 15;  // shift-tab
        case '~':
        case '^':
        case '$':
        case '@':  // rxvt marks modifiers in the final
            switch (param) {
                case 1:
                case 7: return scan::Home;
                case 2: return scan::Ins;
                case 3: return scan::Del;
                case 4:
                case 8: return scan::End;
                case 5: return scan::PgUp;
                case 6: return scan::PgDn;
                case 11: return scan::F1;
                case 12: return scan::F2;
                case 13: return scan::F3;
                case 14: return 62;  // F4..F10 as the PC numbered them
                case 15: return 63;
                case 17: return 64;
                case 18: return 65;
                case 19: return 66;
                case 20: return 67;
                case 21: return 68;
            }
            return 0;
    }
    return 0;
}

// The extended key of an SS3 sequence ESC O final (xterm in application
// cursor mode, which tmux and many others use).
uint8_t ss3Key(char final) {
    switch (final) {
        case 'A':
        case 'a': return scan::Up;
        case 'B':
        case 'b': return scan::Down;
        case 'C':
        case 'c': return scan::Right;
        case 'D':
        case 'd': return scan::Left;
        case 'H': return scan::Home;
        case 'F': return scan::End;
        case 'P': return scan::F1;
        case 'Q': return scan::F2;
        case 'R': return scan::F3;
        case 'S': return 62;
    }
    return 0;
}

// Result of decoding the front of the input buffer.
struct Decoded {
    size_t used = 0;              // bytes consumed; 0 = need more input
    std::optional<KeyEvent> key;  // nothing for swallowed input
};

// Decodes one key from the front of in.  complete: no more bytes will come
// soon, so a lone ESC is the Escape key and a cut-off sequence is dropped.
Decoded decodeKey(std::string_view in, bool complete) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(in[i]); };
    unsigned char c = b(0);

    if (c == 0x1b) {
        if (in.size() == 1) return complete ? Decoded{1, charKey(kEsc)} : Decoded{};
        if (in[1] == '[') {
            // The linux console's F1..F5: ESC [ [ A..E.
            if (in.size() >= 3 && in[2] == '[') {
                if (in.size() < 4) return {complete ? in.size() : 0, {}};
                uint8_t s = in[3] >= 'A' && in[3] <= 'E' ? static_cast<uint8_t>(scan::F1 + (in[3] - 'A')) : 0;
                return {4, s ? std::optional(extKey(s)) : std::nullopt};
            }
            // ESC [ params final; only the first parameter counts, so the
            // modifier in ESC [1;5A is ignored.
            int first = -1;
            bool inFirst = true;
            for (size_t i = 2; i < in.size(); ++i) {
                unsigned char d = b(i);
                if (d >= '0' && d <= '9') {
                    if (inFirst) first = (first < 0 ? 0 : first * 10) + (d - '0');
                    if (first > 1000) first = 1000;
                } else if (d == ';' || d == ':' || (d >= 0x3c && d <= 0x3f)) {
                    inFirst = false;
                } else if (d == '$' || (d >= 0x40 && d <= 0x7e)) {
                    uint8_t s = csiKey(first < 0 ? 1 : first, static_cast<char>(d));
                    return {i + 1, s ? std::optional(extKey(s)) : std::nullopt};
                } else if (d >= 0x20 && d <= 0x2f) {
                    // intermediate byte: part of a sequence we do not know
                } else {
                    return {i, {}};  // malformed: drop up to the odd byte
                }
            }
            return {complete ? in.size() : 0, {}};
        }
        if (in[1] == 'O') {
            // ESC O final, possibly with a modifier digit in between.
            for (size_t i = 2; i < in.size(); ++i) {
                unsigned char d = b(i);
                if ((d >= '0' && d <= '9') || d == ';') continue;
                uint8_t s = ss3Key(static_cast<char>(d));
                return {i + 1, s ? std::optional(extKey(s)) : std::nullopt};
            }
            return {complete ? in.size() : 0, {}};
        }
        // ESC then another key (Alt held, or typed quickly): Escape first.
        return {1, charKey(kEsc)};
    }

    if (c == '\r' || c == '\n') return {1, charKey(13)};
    if (c == 0x7f || c == 0x08) return {1, charKey(kBackspace)};
    if (c == 0) return {1, {}};  // would look like an extended key
    if (c < 0x80) return {1, charKey(c)};

    // UTF-8: the PC knew only the characters of its code page.
    size_t len = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
    if (len == 0 || c >= 0xf8) return {1, {}};
    if (in.size() < len) return {complete ? in.size() : 0, {}};
    char32_t cp = c & (0x3f >> (len - 1));
    for (size_t i = 1; i < len; ++i) {
        if ((b(i) & 0xc0) != 0x80) return {i, {}};
        cp = (cp << 6) | (b(i) & 0x3f);
    }
    uint8_t pc = cp437::fromUnicode(cp);
    if (pc == '?' && cp != U'?') return {len, {}};
    return {len, charKey(pc)};
}

// --- the front-end ------------------------------------------------------------

class TerminalFrontend final : public Frontend {
public:
    TerminalFrontend() {
        tcgetattr(STDIN_FILENO, &gSaved);
        installHandlers();
        enter();
    }

    ~TerminalFrontend() override { restoreTerminal(); }

    void present(const Video& video) override {
        video_ = &video;
        if (video.mode != ScreenMode::Text && video.graphics.height() > 0) {
            fitOrWait();
            drawGraphics();
            return;
        }
        if (graphicsShown_) {
            // Back from a graphics screen: the text screen anew, all of it.
            graphicsShown_ = false;
            repaintAll_ = true;
        }
        const TextScreen& t = video.text;
        if (t.version() != version_) {
            for (int r = 1; r <= kTextRows; ++r)
                for (int c = 1; c <= kTextCols; ++c) want_[index(r, c)] = t.at(r, c);
            version_ = t.version();
            changed_ = true;
        }
        cursorVisible_ = t.cursorVisible();
        cursorRow_ = t.row();
        cursorCol_ = t.col();
        fitOrWait();
        draw();
    }

    std::optional<KeyEvent> readKey(bool wait) override {
        for (;;) {
            if (gResized) {
                fitOrWait();
                if (graphicsShown_)
                    drawGraphics();
                else
                    draw();
            }
            if (!input_.empty()) {
                Decoded d = decodeKey(input_, false);
                if (d.used == 0) {
                    // A sequence or character cut short: the rest comes at
                    // once if it comes at all.
                    if (!fill(kEscapeWaitMs))
                        d = decodeKey(input_, true);
                    else
                        continue;
                }
                input_.erase(0, d.used);
                if (d.key) return d.key;
                continue;
            }
            if (!fill(wait ? kIdleWaitMs : 0) && !wait) return std::nullopt;
        }
    }

    void tone(double hz, double seconds) override {
        using Clock = std::chrono::steady_clock;
        auto now = Clock::now();
        if (hz >= 37 && hz < 20000 && seconds > 0 && now - lastBell_ >= std::chrono::milliseconds(200)) {
            writeAll("\a");
            lastBell_ = now;
        }
        // Keep some of the rhythm of a melody without stalling the program.
        double pause = std::min(std::max(seconds, 0.0), 1.0 / 18.2);
        std::this_thread::sleep_for(std::chrono::duration<double>(pause));
    }

    int startProgram(const std::string& path, const std::string& name) override {
        restoreTerminal();
        char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
        ::execv(path.c_str(), argv);
        std::fprintf(stderr, "%s: cannot start %s: %s\n", name.c_str(), path.c_str(), std::strerror(errno));
        return 1;
    }

private:
    static constexpr int kEscapeWaitMs = 50;
    // Waiting for a key wakes now and then, so a resize signal that came
    // just before poll() began is not left until the next key.
    static constexpr int kIdleWaitMs = 500;

    static int index(int row, int col) { return (row - 1) * kTextCols + (col - 1); }

    void enter() {
        termios raw = gSaved;
        // No echo, no line editing, no signals from keys (Ctrl-C arrives as
        // byte 3), no flow control (Ctrl-S/Ctrl-Q arrive too), CR as CR.
        raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
        raw.c_lflag &= ~(ECHO | ICANON | ISIG | IEXTEN);
        raw.c_cflag |= CS8;
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
        gRaw = 1;
        // Autowrap off: writing column 80 of row 25 must not scroll.
        writeAll(kEnterScreen);
        repaintAll_ = true;
        gResized = 1;
    }

    static bool terminalFits(int& rows, int& cols) {
        winsize ws{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return true;
        rows = ws.ws_row;
        cols = ws.ws_col;
        return rows >= kTextRows && cols >= kTextCols;
    }

    // Returns when the terminal holds 80 x 25; until then it shows why the
    // program waits.  Keys typed meanwhile are dropped, the user cannot see
    // what they would do, but Ctrl-C ends the program: a terminal that
    // cannot grow must not trap the user.
    void fitOrWait() {
        if (!gResized) return;
        gResized = 0;
        int rows = 0, cols = 0;
        if (terminalFits(rows, cols)) {
            repaintAll_ = true;  // a resize may have cleared or reflowed it
            return;
        }
        int shownRows = -1, shownCols = -1;
        while (!terminalFits(rows, cols)) {
            gResized = 0;
            if (rows != shownRows || cols != shownCols) {
                auto cut = [&](std::string s) { return s.substr(0, static_cast<size_t>(cols)); };
                writeAll("\x1b[0m\x1b[?25l\x1b[2J\x1b[H" +
                         cut("Please enlarge the terminal to 80 x 25 (now " + std::to_string(cols) + " x " +
                             std::to_string(rows) + ").") +
                         (rows > 1 ? "\x1b[2;1H" + cut("Ctrl-C quits.") : ""));
                termCursorShown_ = 0;
                shownRows = rows;
                shownCols = cols;
            }
            input_.clear();
            if (fill(kIdleWaitMs) && input_.find('\x03') != std::string::npos) {
                restoreTerminal();
                std::signal(SIGINT, SIG_DFL);
                std::raise(SIGINT);
            }
            input_.clear();
        }
        gResized = 0;
        repaintAll_ = true;
    }

    // The graphics screen in braille with its text, from the top left.
    // Only the cells that differ from what the terminal shows are written.
    void drawGraphics() {
        const GraphicsScreen& g = video_->graphics;
        int rows = kTextRows, cols = kTextCols;
        terminalFits(rows, cols);
        bool fresh = !graphicsShown_ || repaintAll_;
        if (fresh || g.version() != graphicsVersion_ || rows != graphicsTermRows_ || cols != graphicsTermCols_) {
            TermPicture pic = graphicsToCells(g, rows, cols);
            if (pic.rows != picture_.rows || pic.cols != picture_.cols) fresh = true;
            picture_ = std::move(pic);
            graphicsVersion_ = g.version();
            graphicsTermRows_ = rows;
            graphicsTermCols_ = cols;
        } else {
            return;
        }
        std::string out;
        if (termCursorShown_ != 0) out += "\x1b[?25l";
        termCursorShown_ = 0;
        termCursorRow_ = -1;
        if (fresh) {
            out += "\x1b[0m\x1b[2J";
            pictureShown_.assign(picture_.cells.size(), TermCell{U'\0', 255, 255});
        }
        int atRow = -1, atCol = -1;
        bool sgrKnown = false;
        TermCell sgr{};
        for (int r = 0; r < picture_.rows; ++r) {
            for (int c = 0; c < picture_.cols; ++c) {
                const TermCell& cell = picture_.at(r, c);
                TermCell& was = pictureShown_[static_cast<size_t>(r * picture_.cols + c)];
                if (cell == was) continue;
                if (r != atRow || c != atCol) appendMove(out, r + 1, c + 1);
                if (!sgrKnown || cell.fg != sgr.fg || cell.bg != sgr.bg) {
                    out += "\x1b[0;38;5;" + std::to_string(ansiColour(cell.fg & 15)) + ";48;5;" +
                           std::to_string(ansiColour(cell.bg & 15)) + "m";
                    sgr = cell;
                    sgrKnown = true;
                }
                cp437::appendUtf8(out, cell.ch);
                was = cell;
                atRow = r;
                atCol = c + 1;
                if (cell.ch >= 0x80 && wcwidth(static_cast<wchar_t>(cell.ch)) != 1) atRow = -1;
            }
        }
        if (sgrKnown) out += "\x1b[0m";
        graphicsShown_ = true;
        repaintAll_ = false;
        if (!out.empty()) writeAll(out);
    }

    // Brings the terminal in line with want_ and the cursor state.
    void draw() {
        std::string cells;
        if (repaintAll_ || changed_) cells = cellUpdates();
        std::string out;
        if (!cells.empty()) {
            // Hidden while it runs over the screen, so it does not flicker.
            if (termCursorShown_ != 0) out += "\x1b[?25l";
            out += cells;
            termCursorShown_ = 0;
            termCursorRow_ = -1;
        }
        if (cursorVisible_) {
            if (cursorRow_ != termCursorRow_ || cursorCol_ != termCursorCol_) {
                appendMove(out, cursorRow_, cursorCol_);
                termCursorRow_ = cursorRow_;
                termCursorCol_ = cursorCol_;
            }
            if (termCursorShown_ != 1) out += "\x1b[?25h";
            termCursorShown_ = 1;
        } else if (termCursorShown_ != 0) {
            out += "\x1b[?25l";
            termCursorShown_ = 0;
        }
        if (!out.empty()) writeAll(out);
    }

    // The output that turns shown_ into want_ (all of it after a repaint).
    std::string cellUpdates() {
        std::string out;
        if (repaintAll_) out += "\x1b[0m\x1b[2J";
        int atRow = -1, atCol = -1;  // where the terminal's cursor is, if known
        bool sgrKnown = false;
        Cell sgr{};
        for (int r = 1; r <= kTextRows; ++r) {
            for (int c = 1; c <= kTextCols; ++c) {
                const Cell& cell = want_[index(r, c)];
                Cell& was = shown_[index(r, c)];
                if (!repaintAll_ && cell == was) continue;
                if (r != atRow || c != atCol) appendMove(out, r, c);
                if (!sgrKnown || cell.fg != sgr.fg || cell.bg != sgr.bg) {
                    appendSgr(out, cell);
                    sgr = cell;
                    sgrKnown = true;
                }
                char32_t cp = cp437::toUnicode(cell.ch);
                cp437::appendUtf8(out, cp);
                was = cell;
                atRow = r;
                atCol = c + 1;
                // A glyph the terminal draws narrower or wider than one cell
                // would shift the rest of the row: place the next one anew.
                if (cp >= 0x80 && wcwidth(static_cast<wchar_t>(cp)) != 1) atRow = -1;
            }
        }
        if (sgrKnown) out += "\x1b[0m";
        repaintAll_ = false;
        changed_ = false;
        return out;
    }

    // Reads what is waiting on the terminal into input_, waiting up to
    // timeoutMs (-1: forever) for the first byte.  False when nothing came.
    bool fill(int timeoutMs) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        int n = ::poll(&p, 1, timeoutMs);
        if (n <= 0) return false;  // timeout, or a signal (resize) woke us
        char buf[256];
        ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
        if (got > 0) {
            input_.append(buf, static_cast<size_t>(got));
            return true;
        }
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return false;
        // End of input on a terminal means it hung up: end as the hangup
        // signal would, with the terminal put back as far as it still exists.
        restoreTerminal();
        std::signal(SIGHUP, SIG_DFL);
        std::raise(SIGHUP);
        return false;
    }

    std::array<Cell, kTextRows * kTextCols> want_{};   // the screen to show
    std::array<Cell, kTextRows * kTextCols> shown_{};  // what the terminal shows
    uint64_t version_ = 0;
    bool repaintAll_ = true;
    bool changed_ = false;  // want_ differs from shown_ somewhere
    bool cursorVisible_ = false;
    int cursorRow_ = 1, cursorCol_ = 1;
    int termCursorShown_ = -1;  // -1 unknown
    int termCursorRow_ = -1, termCursorCol_ = -1;
    std::string input_;
    std::chrono::steady_clock::time_point lastBell_{};
    // The graphics screen: the last video presented and the picture shown.
    const Video* video_ = nullptr;
    bool graphicsShown_ = false;
    uint64_t graphicsVersion_ = 0;
    int graphicsTermRows_ = 0, graphicsTermCols_ = 0;
    TermPicture picture_;
    std::vector<TermCell> pictureShown_;
};

// wcwidth() needs a UTF-8 character type.  Only LC_CTYPE is taken from the
// environment: a decimal comma from LC_NUMERIC would change every number
// the programs print and read.
void useUtf8Ctype() {
    const char* loc = std::setlocale(LC_CTYPE, "");
    if (!loc || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

std::unique_ptr<Frontend> makeTerminalFrontend() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
    useUtf8Ctype();
    return std::make_unique<TerminalFrontend>();
}

}  // namespace sundial
