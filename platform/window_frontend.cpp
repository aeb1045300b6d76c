// The window front-end: the screen in a desktop window through SDL2, drawn
// in software into the window's own surface (no GPU), 4:3 as a PC monitor
// showed every mode, scaled by a whole factor; keys mapped to the PC's
// codes; the speaker as square waves on the sound device, if there is one.
#include "window_frontend.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <thread>
#include <vector>

#include "cp437.h"
#include "render.h"
#include "run_error.h"
#include "window_geometry.h"

namespace sundial {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The PC's text blink: the cursor turns every 8 frames, blinking characters
// every 16, at 70 frames a second.
constexpr milliseconds kCursorHalf{114};
constexpr milliseconds kBlinkHalf{229};
constexpr size_t kMaxKeys = 64;  // typed ahead; the PC held 15
constexpr int kAudioRate = 44100;

bool named(const char* var) {
    const char* v = std::getenv(var);
    return v && *v;
}

// The key of a keyboard event that does not come as text, or nothing.
std::optional<KeyEvent> mapKey(const SDL_Keysym& ks) {
    const bool numLock = (ks.mod & KMOD_NUM) != 0;
    switch (ks.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return charKey(kEnter);
        case SDLK_BACKSPACE: return charKey(kBackspace);
        case SDLK_ESCAPE: return charKey(kEsc);
        case SDLK_TAB: return (ks.mod & KMOD_SHIFT) ? extKey(15) : charKey(kTab);
        case SDLK_F1: return extKey(scan::F1);
        case SDLK_F2: return extKey(scan::F2);
        case SDLK_F3: return extKey(scan::F3);
        case SDLK_F4: return extKey(62);
        case SDLK_F5: return extKey(63);
        case SDLK_F6: return extKey(64);
        case SDLK_F7: return extKey(65);
        case SDLK_F8: return extKey(66);
        case SDLK_F9: return extKey(67);
        case SDLK_F10: return extKey(68);
        case SDLK_F11: return extKey(133);
        case SDLK_F12: return extKey(134);
        case SDLK_UP: return extKey(scan::Up);
        case SDLK_DOWN: return extKey(scan::Down);
        case SDLK_LEFT: return extKey(scan::Left);
        case SDLK_RIGHT: return extKey(scan::Right);
        case SDLK_HOME: return extKey(scan::Home);
        case SDLK_END: return extKey(scan::End);
        case SDLK_PAGEUP: return extKey(scan::PgUp);
        case SDLK_PAGEDOWN: return extKey(scan::PgDn);
        case SDLK_INSERT: return extKey(scan::Ins);
        case SDLK_DELETE: return extKey(scan::Del);
        default: break;
    }
    if (!numLock) {
        // The keypad without Num Lock moves the cursor, as on the PC; with
        // it the digits come as text.
        switch (ks.sym) {
            case SDLK_KP_8: return extKey(scan::Up);
            case SDLK_KP_2: return extKey(scan::Down);
            case SDLK_KP_4: return extKey(scan::Left);
            case SDLK_KP_6: return extKey(scan::Right);
            case SDLK_KP_7: return extKey(scan::Home);
            case SDLK_KP_1: return extKey(scan::End);
            case SDLK_KP_9: return extKey(scan::PgUp);
            case SDLK_KP_3: return extKey(scan::PgDn);
            case SDLK_KP_0: return extKey(scan::Ins);
            case SDLK_KP_PERIOD: return extKey(scan::Del);
            default: break;
        }
    }
    // Ctrl with a letter gives the control character, as in the terminal.
    if ((ks.mod & KMOD_CTRL) && !(ks.mod & KMOD_ALT) && ks.sym >= SDLK_a && ks.sym <= SDLK_z)
        return charKey(static_cast<uint8_t>(ks.sym - SDLK_a + 1));
    return std::nullopt;
}

// Whether sound can be played at all: a sound server's socket or an ALSA
// playback device, or an audio driver the user named for SDL.  Without one
// the speaker stays silent and SDL is not asked: its drivers would print a
// page of errors to the terminal while they look for a device.
bool soundOutputExists() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (named("SDL_AUDIODRIVER") || named("PULSE_SERVER")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (fs::exists(fs::path(run) / socket, ec)) return true;
    }
    if (fs::exists("/run/pulse/native", ec)) return true;
    for (const auto& e : fs::directory_iterator("/dev/snd", ec)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("pcmC", 0) == 0 && n.back() == 'p') return true;
    }
    return false;
}

// The next event, waiting up to ms for it.  Polled in steps of 10 ms at
// most rather than with SDL_WaitEventTimeout: SDL 2.26 may aim that call's
// wake-up message at a window already destroyed, and the X error that
// follows ends the process (seen at program switches).
bool waitEvent(SDL_Event& e, int ms) {
    const auto until = Clock::now() + milliseconds(ms);
    while (!SDL_PollEvent(&e)) {
        const auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        SDL_Delay(static_cast<Uint32>(std::min<long long>(left, 10)));
    }
    return true;
}

class WindowFrontend final : public Frontend {
public:
    explicit WindowFrontend(SDL_Window* w) : window_(w), start_(Clock::now()) {}
    ~WindowFrontend() override { close(); }

    void present(const Video& video) override {
        if (!window_) return;
        video_ = &video;
        if (!shown_) show();
        redrawIfNeeded();
    }

    std::optional<KeyEvent> readKey(bool wait) override {
        if (!window_) throw ScriptEnded{};  // closed: no key will come
        for (;;) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            redrawIfNeeded();
            if (!keys_.empty()) {
                KeyEvent k = keys_.front();
                keys_.pop_front();
                return k;
            }
            if (!wait) return std::nullopt;
            if (waitEvent(e, timeToNextPhase())) handle(e);
        }
    }

    void tone(double hz, double seconds) override {
        if (!std::isfinite(seconds) || seconds <= 0) return;
        seconds = std::min(seconds, 1.0);  // a runaway duration must not freeze the window
        if (std::isfinite(hz) && hz >= 37 && hz <= 20000 && openAudio()) {
            const int n = static_cast<int>(seconds * kAudioRate);
            std::vector<int16_t> wave(static_cast<size_t>(n));
            const double period = kAudioRate / hz;
            for (int i = 0; i < n; ++i) wave[static_cast<size_t>(i)] = std::fmod(i, period) < period / 2 ? 3000 : -3000;
            SDL_QueueAudio(audio_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(int16_t)));
            SDL_PauseAudioDevice(audio_, 0);
        }
        // The PC waited for the tone to end; so does the program here.
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    int startProgram(const std::string& path, const std::string& name) override {
        if (window_) {
            // The next program's window opens where this one is, as large.
            WindowGeometry g;
            SDL_GetWindowPosition(window_, &g.x, &g.y);
            SDL_GetWindowSize(window_, &g.width, &g.height);
            ::setenv(kWindowGeometryVar, formatGeometry(g).c_str(), 1);
        }
        close();  // the window goes before the next program opens its own
        char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
        ::execv(path.c_str(), argv);
        std::fprintf(stderr, "%s: cannot start %s: %s\n", name.c_str(), path.c_str(), std::strerror(errno));
        return 1;
    }

private:
    void close() {
        if (audio_) SDL_CloseAudioDevice(audio_);
        audio_ = 0;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
    }

    // The first frame: the window appears when there is something to show,
    // and is drawn once it is mapped, so the frame is not lost.
    void show() {
        shown_ = true;
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        auto until = Clock::now() + milliseconds(500);
        while (Clock::now() < until) {
            SDL_Event e;
            if (!waitEvent(e, 20)) continue;
            bool mapped = e.type == SDL_WINDOWEVENT &&
                          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN);
            handle(e);
            if (mapped) break;
        }
        forceRedraw_ = true;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                // Closing the window ends the program as if no key would
                // ever come again; the runner unwinds it cleanly.
                close();
                throw ScriptEnded{};
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN)
                    forceRedraw_ = true;
                break;
            case SDL_KEYDOWN:
                if (auto k = mapKey(e.key.keysym)) push(*k);
                break;
            case SDL_TEXTINPUT: pushText(e.text.text); break;
            default: break;
        }
    }

    void push(KeyEvent k) {
        if (keys_.size() < kMaxKeys) keys_.push_back(k);
    }

    // UTF-8 text of a text-input event, as CP437 keys; characters the code
    // page lacks are dropped.
    void pushText(const char* s) {
        const auto* p = reinterpret_cast<const unsigned char*>(s);
        while (*p) {
            char32_t cp;
            int len = *p < 0x80 ? 1 : *p >= 0xf0 ? 4 : *p >= 0xe0 ? 3 : *p >= 0xc0 ? 2 : 0;
            if (len == 0) {
                ++p;
                continue;
            }
            cp = len == 1 ? *p : (*p & (0x3f >> (len - 1)));
            int i = 1;
            for (; i < len && (p[i] & 0xc0) == 0x80; ++i) cp = (cp << 6) | (p[i] & 0x3f);
            if (i < len) {
                p += i;
                continue;
            }
            p += len;
            if (cp < 0x20 || cp == 0x7f) continue;
            uint8_t c = cp437::fromUnicode(cp);
            if (c == '?' && cp != U'?') continue;
            push(charKey(c));
        }
    }

    bool blinking() const {
        if (!video_ || video_->mode != ScreenMode::Text) return false;
        if (video_->text.cursorVisible()) return true;
        if (blinkCacheVersion_ != video_->text.version()) {
            blinkCacheVersion_ = video_->text.version();
            blinkCells_ = false;
            for (int r = 1; r <= kTextRows && !blinkCells_; ++r)
                for (int c = 1; c <= kTextCols; ++c)
                    if (video_->text.at(r, c).fg & 16) {
                        blinkCells_ = true;
                        break;
                    }
        }
        return blinkCells_;
    }

    int timeToNextPhase() const {
        if (!blinking()) return 500;
        auto ms = std::chrono::duration_cast<milliseconds>(Clock::now() - start_).count();
        return static_cast<int>(kCursorHalf.count() - ms % kCursorHalf.count()) + 1;
    }

    void redrawIfNeeded() {
        if (!video_ || !shown_ || !window_) return;
        auto ms = std::chrono::duration_cast<milliseconds>(Clock::now() - start_).count();
        bool blinkOn = (ms / kBlinkHalf.count()) % 2 == 0;
        bool cursorOn = (ms / kCursorHalf.count()) % 2 == 0;
        const Video& v = *video_;
        bool phases = blinking() && (blinkOn != shownBlink_ || cursorOn != shownCursor_);
        if (!forceRedraw_ && !phases && v.mode == shownMode_ && v.text.version() == shownText_ &&
            v.graphics.version() == shownGraphics_)
            return;
        forceRedraw_ = false;
        shownMode_ = v.mode;
        shownText_ = v.text.version();
        shownGraphics_ = v.graphics.version();
        shownBlink_ = blinkOn;
        shownCursor_ = cursorOn;
        draw(blinkOn, cursorOn);
    }

    void draw(bool blinkOn, bool cursorOn) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        const int w = surface->w, h = surface->h;
        int scale = std::min(w / kFrameWidth, h / kFrameHeight);
        composeFrame(*video_, std::max(scale, 1), blinkOn, cursorOn, frame_);
        const int fw = kFrameWidth * std::max(scale, 1), fh = kFrameHeight * std::max(scale, 1);
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), fw, fh, 32, fw * 4, SDL_PIXELFORMAT_RGB888);
        if (!src) return;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        if (scale >= 1) {
            SDL_Rect dst{(w - fw) / 2, (h - fh) / 2, fw, fh};
            SDL_BlitSurface(src, nullptr, surface, &dst);
        } else {
            // Smaller than 640 x 480: the largest 4:3 picture that fits.
            int dw = std::min(w, h * 4 / 3), dh = std::min(h, w * 3 / 4);
            SDL_Rect dst{(w - dw) / 2, (h - dh) / 2, dw, dh};
            SDL_BlitScaled(src, nullptr, surface, &dst);
        }
        SDL_FreeSurface(src);
        SDL_UpdateWindowSurface(window_);
    }

    bool openAudio() {
        if (audioTried_) return audio_ != 0;
        audioTried_ = true;
        if (!soundOutputExists()) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{}, have{};
        want.freq = kAudioRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        return audio_ != 0;
    }

    SDL_Window* window_;
    Clock::time_point start_;
    const Video* video_ = nullptr;
    bool shown_ = false;
    bool forceRedraw_ = true;
    ScreenMode shownMode_ = ScreenMode::Text;
    uint64_t shownText_ = 0, shownGraphics_ = 0;
    bool shownBlink_ = true, shownCursor_ = true;
    mutable uint64_t blinkCacheVersion_ = ~uint64_t{0};
    mutable bool blinkCells_ = false;
    std::vector<uint32_t> frame_;
    std::deque<KeyEvent> keys_;
    SDL_AudioDeviceID audio_ = 0;
    bool audioTried_ = false;
};

}  // namespace
}  // namespace sundial

extern "C" __attribute__((visibility("default"))) sundial::Frontend* sundial_window_frontend(const char* title,
                                                                                             int version) {
    using namespace sundial;
    if (version != kWindowModuleVersion) {
        std::fprintf(stderr, "%s: %s is of another build\n", title, kWindowModuleName);
        return nullptr;
    }
    const bool x11 = named("DISPLAY"), wayland = named("WAYLAND_DISPLAY");
    if (!x11 && !wayland) return nullptr;
    // Software drawing into the window's surface; signals keep their usual
    // effect (Ctrl-C in the starting terminal ends the program).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: no window: %s\n", title, SDL_GetError());
        return nullptr;
    }
    // A display that cannot be reached makes SDL fall back to drivers that
    // show nothing (offscreen): then the terminal it is.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0)) {
        SDL_Quit();
        return nullptr;
    }
    // The first window: the largest whole multiple of 640 x 480 that fits
    // the desktop, with room for the window's frame, in the middle.  After a
    // program switch: where the last program's window was, as large.
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::max(1, std::min(usable.w / kFrameWidth, (usable.h - 64) / kFrameHeight));
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrameWidth * scale, kFrameHeight * scale};
    if (const char* handed = std::getenv(kWindowGeometryVar)) {
        SDL_Rect desktop{0, 0, 0, 0};
        for (int d = 0, n = SDL_GetNumVideoDisplays(); d < n; ++d) {
            SDL_Rect b;
            if (SDL_GetDisplayBounds(d, &b) == 0) SDL_UnionRect(&desktop, &b, &desktop);
        }
        if (auto g =
                parseGeometry(handed, {desktop.x, desktop.y, desktop.w, desktop.h}, kFrameWidth / 2, kFrameHeight / 2))
            place = {g->x, g->y, g->width, g->height};
        ::unsetenv(kWindowGeometryVar);
    }
    SDL_Window* w =
        SDL_CreateWindow(title, place.x, place.y, place.w, place.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!w) {
        std::fprintf(stderr, "%s: no window: %s\n", title, SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, kFrameWidth / 2, kFrameHeight / 2);
    SDL_StartTextInput();
    return new WindowFrontend(w);
}
