// The window front-end on a virtual X display (Xvfb): the demo program is
// started as a user would start it, keys go in through the X server as a
// keyboard sends them (xdotool), and the window's pixels must equal the
// headless rendering of the same screen after the same keys.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "headless.h"
#include "png.h"
#ifdef SUITE_WITH_LAUNCHER
#include "dialmenu.h"
#include "dialpref.h"
#endif
#include "render.h"
#include "window_geometry.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace sundial {
int gfxdemo_main(Platform&);
}

namespace sundial {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string findInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// A child process, ended (and waited for) when the object goes.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }

    // Runs argv[0] (a path) in dir with the environment changes given
    // ("NAME=value", or "NAME" to remove it).  keepFd stays open in the child.
    bool start(const std::vector<std::string>& argv, const fs::path& dir, const std::vector<std::string>& env,
               const fs::path& log, int keepFd = -1) {
        pid_ = ::fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            if (!dir.empty() && ::chdir(dir.c_str()) != 0) ::_exit(126);
            for (const auto& e : env) {
                auto eq = e.find('=');
                if (eq == std::string::npos)
                    ::unsetenv(e.c_str());
                else
                    ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
            }
            int in = ::open("/dev/null", O_RDONLY);
            int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            for (int fd = 3; fd < 256; ++fd)
                if (fd != keepFd) ::close(fd);
            std::vector<char*> args;
            for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        return true;
    }

    // The exit status once it ended, within the time given; -1 if still running.
    int wait(std::chrono::milliseconds timeout) {
        if (pid_ <= 0) return status_;
        auto until = Clock::now() + timeout;
        do {
            int st = 0;
            if (::waitpid(pid_, &st, WNOHANG) == pid_) {
                pid_ = -1;
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
                return status_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (Clock::now() < until);
        return -1;
    }

    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        if (wait(std::chrono::milliseconds(2000)) < 0) {
            ::kill(pid_, SIGKILL);
            wait(std::chrono::milliseconds(2000));
        }
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

struct Grab {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB
};

class XvfbWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string xvfb = findInPath("Xvfb");
        xdotool_ = findInPath("xdotool");
        if (xvfb.empty() || xdotool_.empty()) {
            skipWhy_ = "Xvfb or xdotool not installed";
            return;
        }
        work_ = new fs::path(fs::temp_directory_path() / ("sundial-xvfb-" + std::to_string(::getpid())));
        fs::create_directories(*work_);
        // Xvfb picks a free display and writes its number to the pipe.
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = new Child;
        // A desktop of 1400 x 1050: room for the window at twice 640 x 480.
        server_->start({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1400x1050x24", "-nolisten", "tcp"},
                       {}, {}, *work_ / "xvfb.log", fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        auto until = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < until && number.find('\n') == std::string::npos) {
            if (::poll(&p, 1, 100) > 0) {
                char buf[16];
                ssize_t n = ::read(fds[0], buf, sizeof buf);
                if (n <= 0) break;
                number.append(buf, static_cast<size_t>(n));
            }
        }
        ::close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            skipWhy_ = "Xvfb did not start";
            return;
        }
        display_ = ":" + number.substr(0, number.find('\n'));
        dpy_ = XOpenDisplay(display_.c_str());
        if (!dpy_) {
            skipWhy_ = "cannot open the Xvfb display";
            return;
        }
        XSetErrorHandler(ignoreXErrors);
        keyOfItsOwn(XK_eacute);
    }

    // A free key gets the symbol, so xdotool types it as it is.  Otherwise
    // xdotool maps a key to it for a moment only, and a program that reads
    // the key after the mapping is undone sees another symbol.
    static void keyOfItsOwn(KeySym sym) {
        int lo = 0, hi = 0, per = 0;
        XDisplayKeycodes(dpy_, &lo, &hi);
        KeySym* map = XGetKeyboardMapping(dpy_, static_cast<KeyCode>(lo), hi - lo + 1, &per);
        if (!map) return;
        for (int k = hi; k >= lo; --k) {
            bool free = true;
            for (int i = 0; i < per; ++i) free = free && map[(k - lo) * per + i] == NoSymbol;
            if (free) {
                XChangeKeyboardMapping(dpy_, k, 1, &sym, 1);
                XSync(dpy_, False);
                break;
            }
        }
        XFree(map);
    }

    static void TearDownTestSuite() {
        if (dpy_) XCloseDisplay(dpy_);
        dpy_ = nullptr;
        delete server_;
        server_ = nullptr;
        if (work_ && !keepWork_) {
            std::error_code ec;
            fs::remove_all(*work_, ec);
        }
        delete work_;
        work_ = nullptr;
    }

    void SetUp() override {
        if (!skipWhy_.empty()) GTEST_SKIP() << skipWhy_;
    }

    // The demo's window, once it is shown.
    static Window findWindow(const char* title = "GFXDEMO") {
        Window root = DefaultRootWindow(dpy_), parent, *children = nullptr;
        unsigned n = 0;
        Window found = 0;
        if (XQueryTree(dpy_, root, &root, &parent, &children, &n)) {
            for (unsigned i = 0; i < n && !found; ++i) {
                char* name = nullptr;
                XWindowAttributes a;
                if (XFetchName(dpy_, children[i], &name) && name) {
                    if (std::strcmp(name, title) == 0 && XGetWindowAttributes(dpy_, children[i], &a) &&
                        a.map_state == IsViewable)
                        found = children[i];
                    XFree(name);
                }
            }
            if (children) XFree(children);
        }
        return found;
    }

    static Grab grab(Window w) {
        Grab g;
        XWindowAttributes a;
        if (!w || !XGetWindowAttributes(dpy_, w, &a)) return g;
        XImage* img = XGetImage(dpy_, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                                AllPlanes, ZPixmap);
        if (!img) return g;
        g.width = a.width;
        g.height = a.height;
        g.pixels.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.pixels[static_cast<size_t>(y * g.width + x)] = static_cast<uint32_t>(XGetPixel(img, x, y)) & 0xFFFFFF;
        XDestroyImage(img);
        return g;
    }

    // What the window must show for the video state: the frame at the
    // largest whole scale, centred on black, in any blink phase.
    static bool shows(const Grab& g, const Video& v) {
        if (g.width < kFrameWidth || g.height < kFrameHeight) return false;
        const int scale = std::min(g.width / kFrameWidth, g.height / kFrameHeight);
        const int fw = kFrameWidth * scale, fh = kFrameHeight * scale;
        const int ox = (g.width - fw) / 2, oy = (g.height - fh) / 2;
        std::vector<uint32_t> frame;
        for (bool blink : {true, false}) {
            for (bool cursor : {true, false}) {
                composeFrame(v, scale, blink, cursor, frame);
                bool same = true;
                for (int y = 0; y < g.height && same; ++y)
                    for (int x = 0; x < g.width; ++x) {
                        bool inside = x >= ox && x < ox + fw && y >= oy && y < oy + fh;
                        uint32_t want = inside ? frame[static_cast<size_t>((y - oy) * fw + (x - ox))] : 0;
                        if (g.pixels[static_cast<size_t>(y * g.width + x)] != want) {
                            same = false;
                            break;
                        }
                    }
                if (same) return true;
            }
        }
        return false;
    }

    // The screen the demo shows after keys, run headless.
    static Video expected(const KeyScript& keys) {
        HeadlessMachine m;
        m.installProgram("gfxdemo");
        m.run(gfxdemo_main, keys);
        return m.platform.video();
    }

    // Waits until the window shows the expected screen; on failure both
    // pictures are left as PNG files for a look.
    static bool waitFor(const Video& v, const std::string& what, const char* title = "GFXDEMO",
                        std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        auto until = Clock::now() + timeout;
        Grab last;
        do {
            last = grab(findWindow(title));
            if (shows(last, v)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (Clock::now() < until);
        if (last.width > 0) {
            png::writeFile(*work_ / (what + "-window.png"), png::encodeRgb(last.width, last.height, last.pixels));
            std::vector<uint32_t> f;
            composeFrame(v, 1, true, true, f);
            png::writeFile(*work_ / (what + "-expected.png"), png::encodeRgb(kFrameWidth, kFrameHeight, f));
            std::cerr << "window and expected pictures left in " << work_->string() << "\n";
            keepWork_ = true;
        }
        return false;
    }

    static void keys(const std::vector<std::string>& args, const char* title = "GFXDEMO") {
        Window w = findWindow(title);
        ASSERT_NE(w, 0u);
        std::vector<std::string> argv = {xdotool_, "windowfocus", "--sync", std::to_string(w)};
        argv.insert(argv.end(), args.begin(), args.end());
        Child c;
        ASSERT_TRUE(c.start(argv, {}, {"DISPLAY=" + display_}, *work_ / "xdotool.log"));
        ASSERT_EQ(c.wait(std::chrono::seconds(60)), 0);
    }

    // xdotool with the arguments, to its end.
    static void xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {xdotool_};
        argv.insert(argv.end(), args.begin(), args.end());
        Child c;
        ASSERT_TRUE(c.start(argv, {}, {"DISPLAY=" + display_}, *work_ / "xdotool.log"));
        ASSERT_EQ(c.wait(std::chrono::seconds(60)), 0);
    }

    // Where the window is on the desktop, and its size.
    static WindowGeometry geometryOf(Window w) {
        XWindowAttributes a;
        Window child;
        WindowGeometry g;
        if (w && XGetWindowAttributes(dpy_, w, &a) &&
            XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &g.x, &g.y, &child))
            g = {g.x, g.y, a.width, a.height};
        return g;
    }

    // What a program started by the test wrote on its standard output and error.
    static std::string logOf(const char* name) {
        std::ifstream in(*work_ / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static Child* startDemo(const std::vector<std::string>& env) {
        auto* c = new Child;
        c->start({GFXDEMO_PATH}, *work_, env, *work_ / "demo.log");
        return c;
    }

    static inline std::string skipWhy_;
    static inline std::string xdotool_;
    static inline std::string display_;
    static inline Display* dpy_ = nullptr;
    static inline Child* server_ = nullptr;
    static inline fs::path* work_ = nullptr;
    static inline bool keepWork_ = false;
};

TEST_F(XvfbWindowTest, ProgramRunsInAWindowThatShowsWhatTheHeadlessScreenHolds) {
    auto t0 = Clock::now();
    std::unique_ptr<Child> demo(startDemo({"DISPLAY=" + display_, "WAYLAND_DISPLAY"}));
    ASSERT_TRUE(waitFor(expected({}), "start"));
    auto firstFrame = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::cout << "start to first frame: " << firstFrame << " ms\n";
    RecordProperty("start_to_first_frame_ms", std::to_string(firstFrame));

    // On a 1400 x 1050 desktop the window is twice 640 x 480.
    Grab g = grab(findWindow());
    EXPECT_EQ(g.width, 1280);
    EXPECT_EQ(g.height, 960);

    // Keys by name as the keyboard sends them, and text typed.
    keys({"key",    "--delay",   "20",     "a",     "Z",        "Return", "F1",    "F2",   "F3",
          "Up",     "Down",      "Left",   "Right", "Home",     "End",    "Prior", "Next", "Insert",
          "Delete", "BackSpace", "Escape", "Tab",   "KP_Enter", "ctrl+c", "type",  "é1"});
    KeyScript typed = KeyScript("aZ").enter().ext(scan::F1).ext(scan::F2).ext(scan::F3);
    typed.ext(scan::Up).ext(scan::Down).ext(scan::Left).ext(scan::Right).ext(scan::Home).ext(scan::End);
    typed.ext(scan::PgUp).ext(scan::PgDn).ext(scan::Ins).ext(scan::Del).backspace().esc().key(charKey(kTab)).enter();
    typed.key(charKey(3)).key(charKey(130)).type("1");
    ASSERT_TRUE(waitFor(expected(typed), "keys"));

    // Both graphics screens, stretched to 4:3, and back to text.
    keys({"key", "g"});
    ASSERT_TRUE(waitFor(expected(KeyScript(typed).type("g")), "ega"));
    keys({"key", "v"});
    ASSERT_TRUE(waitFor(expected(KeyScript(typed).type("gv")), "vga"));

    // Resized: the largest whole scale that fits, centred.
    Window w = findWindow();
    Child resize;
    ASSERT_TRUE(resize.start({xdotool_, "windowsize", "--sync", std::to_string(w), "700", "520"}, {},
                             {"DISPLAY=" + display_}, *work_ / "xdotool.log"));
    EXPECT_EQ(resize.wait(std::chrono::seconds(60)), 0);
    ASSERT_TRUE(waitFor(expected(KeyScript(typed).type("gv")), "resized"));
    g = grab(findWindow());
    EXPECT_EQ(g.width, 700);

    keys({"key", "t", "b"});  // the beep: no sound device here, nothing fails
    ASSERT_TRUE(waitFor(expected(KeyScript(typed).type("gvtb")), "text again"));

    // A program started in place of this one: a new process image, a new
    // window with the program's first screen.
    pid_t pid = demo->pid();
    auto t1 = Clock::now();
    keys({"key", "r"});
    ASSERT_TRUE(waitFor(expected({}), "restarted")) << logOf("demo.log");
    auto restart = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
    std::cout << "program start to its first frame: " << restart << " ms\n";
    RecordProperty("program_switch_ms", std::to_string(restart));
    EXPECT_EQ(demo->pid(), pid);

    keys({"key", "0"});
    EXPECT_EQ(demo->wait(std::chrono::seconds(60)), 0) << logOf("demo.log");
    EXPECT_EQ(findWindow(), 0u);
    // Nothing on the terminal: no sound device here, and the speaker's
    // library is not even asked then.
    EXPECT_EQ(logOf("demo.log"), "");
}

// A window the user moved and resized: the program started in its place
// opens its window there, as large, the picture at the largest whole scale
// that fits, in the middle of the window.
TEST_F(XvfbWindowTest, PlaceAndSizeStayAcrossAProgramSwitch) {
    std::unique_ptr<Child> demo(startDemo({"DISPLAY=" + display_, "WAYLAND_DISPLAY"}));
    ASSERT_TRUE(waitFor(expected({}), "first"));
    const WindowGeometry moved{40, 30, 1300, 1000};  // scale 2 with bands of 10 and 20 pixels
    const std::string id = std::to_string(findWindow());
    xdotool({"windowsize", "--sync", id, std::to_string(moved.width), std::to_string(moved.height)});
    xdotool({"windowmove", "--sync", id, std::to_string(moved.x), std::to_string(moved.y)});
    // A key first, so the started program's screen differs from this one's.
    keys({"key", "a"});
    ASSERT_TRUE(waitFor(expected(KeyScript("a")), "moved"));
    ASSERT_EQ(geometryOf(findWindow()), moved);

    keys({"key", "r"});
    ASSERT_TRUE(waitFor(expected({}), "switched")) << logOf("demo.log");
    EXPECT_EQ(geometryOf(findWindow()), moved);
    keys({"key", "0"});
    EXPECT_EQ(demo->wait(std::chrono::seconds(60)), 0) << logOf("demo.log");
}

TEST_F(XvfbWindowTest, ClosingTheWindowEndsTheProgram) {
    std::unique_ptr<Child> demo(startDemo({"DISPLAY=" + display_}));
    ASSERT_TRUE(waitFor(expected({}), "close"));
    // What a window manager sends when the user closes the window.
    Window w = findWindow();
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy_, w, False, NoEventMask, &ev);
    XFlush(dpy_);
    EXPECT_EQ(demo->wait(std::chrono::seconds(60)), 0);
}

#ifdef SUITE_WITH_LAUNCHER
// The suite's own first programs: DIALMENU in a window, S starts DIALPREF
// in its place, ESC there writes the settings and brings DIALMENU back.  The
// settings are the shipped ones (the suite folder's are the user's).
TEST_F(XvfbWindowTest, LauncherAndSetupRunInWindows) {
    const fs::path suite = SUITE_DIR, shipped = fs::path(SOURCE_DIR) / "data";
    for (const char* f : {"palette.std", "SETUP.GNM"})
        fs::copy_file(shipped / f, *work_ / f, fs::copy_options::overwrite_existing);
    auto headless = [&shipped](ProgramEntry entry, const KeyScript& keys) {
        HeadlessMachine m;
        for (const char* f : {"palette.std", "SETUP.GNM"}) fs::copy_file(shipped / f, m.folder.path() / f);
        m.installProgram("DIALPREF");
        m.installProgram("DIALMENU");
        m.run(entry, keys);
        return m.platform.video();
    };
    auto* menu = new Child;
    std::unique_ptr<Child> owner(menu);
    ASSERT_TRUE(menu->start({(suite / "DIALMENU").string()}, *work_, {"DISPLAY=" + display_, "WAYLAND_DISPLAY"},
                            *work_ / "dialmenu.log"));
    ASSERT_TRUE(waitFor(headless(dialmenu_main, {}), "dialmenu", "DIALMENU"));
    keys({"key", "S"}, "DIALMENU");
    ASSERT_TRUE(waitFor(headless(dialpref_main, {}), "dialpref", "DIALPREF"));
    EXPECT_EQ(findWindow("DIALMENU"), 0u);
    keys({"key", "Escape"}, "DIALPREF");
    ASSERT_TRUE(waitFor(headless(dialmenu_main, {}), "dialmenu-again", "DIALMENU"));
    keys({"key", "0"}, "DIALMENU");
    EXPECT_EQ(menu->wait(std::chrono::seconds(60)), 0);
}
#endif

TEST_F(XvfbWindowTest, UnreachableDisplayFallsBackWithoutHanging) {
    // A display that is named but not there: no window, and without a
    // terminal either the program says so and ends.
    std::unique_ptr<Child> demo(startDemo({"DISPLAY=:9999", "WAYLAND_DISPLAY"}));
    EXPECT_EQ(demo->wait(std::chrono::seconds(60)), 2);
}

}  // namespace
}  // namespace sundial
