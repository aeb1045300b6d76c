// Process start to first screen in a terminal: a program of the suite is
// started in a pseudo-terminal of 80 x 25 without a display, timed from the
// fork to its first screen's prompt on the terminal, beside a bare process
// that only writes the same text.  Each repetition is one start; the median
// is the figure to read.  SUITE_DIR in the environment measures another
// build's suite folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::string suiteDir() {
    const char* d = std::getenv("SUITE_DIR");
    return std::filesystem::absolute(d && *d ? d : SUITE_DIR).string();
}

// Seconds from fork until the terminal shows text; -1 when it never does.
double startToText(const std::string& program, const std::string& dir, const char* text) {
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return -1;
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    const std::string slave = ::ptsname(master);
    auto t0 = Clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        int fd = ::open(slave.c_str(), O_RDWR);
        if (fd < 0) ::_exit(126);
        ::ioctl(fd, TIOCSCTTY, 0);
        ::ioctl(fd, TIOCSWINSZ, &ws);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        if (fd > 2) ::close(fd);
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("TERM", "xterm-256color", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string seen;
    double seconds = -1;
    char buf[4096];
    while (true) {
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find(text) != std::string::npos) {
            seconds = std::chrono::duration<double>(Clock::now() - t0).count();
            break;
        }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(master);
    return seconds;
}

void measure(benchmark::State& state, const std::string& program, const std::string& dir) {
    for (auto _ : state) {
        double s = startToText(program, dir, "Select");
        if (s < 0) {
            state.SkipWithError(("no first screen from " + program).c_str());
            return;
        }
        state.SetIterationTime(s);
    }
}

void BM_BareProcess(benchmark::State& state) { measure(state, BARE_START_PATH, "/"); }
void BM_DialmenuInTerminal(benchmark::State& state) { measure(state, suiteDir() + "/DIALMENU", suiteDir()); }
void BM_DialprefInTerminal(benchmark::State& state) { measure(state, suiteDir() + "/DIALPREF", suiteDir()); }

#define START_BENCH(fn)                                                                               \
    BENCHMARK(fn)->UseManualTime()->Iterations(1)->Repetitions(60)->ReportAggregatesOnly(true)->Unit( \
        benchmark::kMillisecond)
START_BENCH(BM_BareProcess);
START_BENCH(BM_DialmenuInTerminal);
START_BENCH(BM_DialprefInTerminal);

}  // namespace
