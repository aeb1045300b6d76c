// The random-key storm: each program of the suite under thousands of random
// keys from a fixed seed, restarted whenever it ends or starts another.
// What must hold: no crash, no unhandled run-time error, no hang (every key
// is read within a time limit), no file written outside the current folder,
// and every file written one the program may write.
//
// A failure prints the seed, the number of keys and the keys themselves:
//   STORM_SEED=<seed> STORM_KEYS=<n> storm_tests --gtest_filter=<test>
// replays the same run (STORM_KEYS alone changes the length of every storm;
// STORM_TRACE=1 shows the title and prompt rows every 50 keys).
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "dialmenu.h"
#include "dialpref.h"
#include "eqtgraph.h"
#include "flatdial.h"
#include "hcyldial.h"
#include "oldhours.h"
#include "solowire.h"
#include "twinwire.h"
#include "vcyldial.h"
#include "conedial.h"
#include "headless.h"
#include "keyfield.h"
#include "saved_files.h"

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>) && (defined(__SANITIZE_ADDRESS__) || defined(SUNDIAL_STORM_SANITIZED))
#include <sanitizer/common_interface_defs.h>
#define STORM_HAS_DEATH_CALLBACK 1
#endif
#endif

#ifndef STORM_KEYS
#define STORM_KEYS 4000
#endif

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace sundial {
namespace {

// --- the programs ---------------------------------------------------------

constexpr const char* kSetup45 = "Test Place\r\n 45 \r\n 0 \r\nTester\r\n 0 \r\n 2 \r\n 1 \r\nSI\r\n";
constexpr const char* kSetupPole = "North Pole\r\n 90 \r\n-179.59 \r\nTester\r\n-12 \r\n 1 \r\n 2 \r\nNO\r\n";
constexpr const char* kSetupEquator = "Quito\r\n 0 \r\n 78.3 \r\nTester\r\n 23 \r\n 2 \r\n 2 \r\nSI\r\n";
// Read without a fault, yet nothing DIALPREF would write: DIALPREF takes
// it as it stands.
constexpr const char* kSetupOdd = "\"\"\r\n 1E+30 \r\n-3.4E+38 \r\n\"\"\r\n 32767 \r\n-32768 \r\n 99 \r\n\"\"\r\n";
// The same where the programs hold it to DIALPREF's ranges: the longitude
// and the time zone at their ends; the latitude is asked again.
constexpr const char* kSetupOddInRange = "\"\"\r\n 1E+30 \r\n-360 \r\n\"\"\r\n 23 \r\n-32768 \r\n 99 \r\n\"\"\r\n";

struct StormProgram {
    const char* name;  // the test's name
    ProgramEntry entry;
    std::vector<std::string> mayWrite;  // file name patterns
    const char* setup = kSetup45;       // SETUP.GNM at the start
    unsigned seed = 1;
    bool printer = true;  // the printer on line
};

// On a failure the case is named, not dumped as bytes.
void PrintTo(const StormProgram& p, std::ostream* os) { *os << p.name << " (seed " << p.seed << ")"; }

// A design program writes its sun-data and dial files and printer jobs.
std::vector<std::string> designFiles(const ProgramTraits& t) {
    return {std::string(t.sunFilePrefix) + "*.gnm", std::string(t.dialFilePrefix) + "*.gnm", "lpt1-*.prn"};
}

// One line a program: later programs add theirs.
const StormProgram kPrograms[] = {
    {"DIALMENU", dialmenu_main, {}, kSetup45, 11},
    {"DIALPREF", dialpref_main, {"SETUP.GNM"}, kSetup45, 12},
    {"FLATDIAL", flatdial_main, designFiles(kFlatDialTraits), kSetup45, 13},
    {"FLATDIAL_pole", flatdial_main, designFiles(kFlatDialTraits), kSetupPole, 14},
    {"FLATDIAL_equator", flatdial_main, designFiles(kFlatDialTraits), kSetupEquator, 15},
    {"FLATDIAL_no_printer", flatdial_main, designFiles(kFlatDialTraits), kSetup45, 16, false},
    {"FLATDIAL_odd_setup", flatdial_main, designFiles(kFlatDialTraits), kSetupOddInRange, 17},
    {"DIALPREF_odd_setup", dialpref_main, {"SETUP.GNM"}, kSetupOdd, 18},
    {"OLDHOURS", oldhours_main, designFiles(kOldHoursTraits), kSetup45, 19},
    {"OLDHOURS_pole", oldhours_main, designFiles(kOldHoursTraits), kSetupPole, 20},
    {"SOLOWIRE", solowire_main, designFiles(kSoloWireTraits), kSetup45, 21},
    {"SOLOWIRE_equator", solowire_main, designFiles(kSoloWireTraits), kSetupEquator, 22},
    {"TWINWIRE", twinwire_main, designFiles(kTwinWireTraits), kSetup45, 23},
    {"TWINWIRE_equator", twinwire_main, designFiles(kTwinWireTraits), kSetupEquator, 24},
    {"TWINWIRE_pole", twinwire_main, designFiles(kTwinWireTraits), kSetupPole, 25},
    {"VCYLDIAL", vcyldial_main, designFiles(kVcylDialTraits), kSetup45, 26},
    {"VCYLDIAL_pole", vcyldial_main, designFiles(kVcylDialTraits), kSetupPole, 27},
    {"VCYLDIAL_equator", vcyldial_main, designFiles(kVcylDialTraits), kSetupEquator, 28},
    {"VCYLDIAL_odd_setup", vcyldial_main, designFiles(kVcylDialTraits), kSetupOddInRange, 29, false},
    {"HCYLDIAL", hcyldial_main, designFiles(kHcylDialTraits), kSetup45, 30},
    {"HCYLDIAL_equator", hcyldial_main, designFiles(kHcylDialTraits), kSetupEquator, 31},
    {"HCYLDIAL_pole", hcyldial_main, designFiles(kHcylDialTraits), kSetupPole, 32, false},
    {"CONEDIAL", conedial_main, designFiles(kConeDialTraits), kSetup45, 33},
    {"CONEDIAL_pole", conedial_main, designFiles(kConeDialTraits), kSetupPole, 34},
    {"CONEDIAL_equator", conedial_main, designFiles(kConeDialTraits), kSetupEquator, 35},
    {"CONEDIAL_odd_setup", conedial_main, designFiles(kConeDialTraits), kSetupOddInRange, 36, false},
    // EQTGRAPH writes no design files: printer jobs only.
    {"EQTGRAPH", eqtgraph_main, {"lpt1-*.prn"}, kSetup45, 37},
    {"EQTGRAPH_ega_odd_setup", eqtgraph_main, {"lpt1-*.prn"}, kSetupOddInRange, 38},
    {"EQTGRAPH_no_printer", eqtgraph_main, {"lpt1-*.prn"}, kSetupPole, 39, false},
};

// The programs DIALMENU may start: present in the program folder.
const char* kInstalled[] = {"DIALMENU", "DIALPREF", "FLATDIAL", "OLDHOURS", "SOLOWIRE",
                            "TWINWIRE", "VCYLDIAL", "HCYLDIAL", "CONEDIAL", "EQTGRAPH"};

// --- keys -------------------------------------------------------------------

struct WeightedKey {
    KeyEvent key;
    int weight;
};

std::vector<WeightedKey> keyTable() {
    std::vector<WeightedKey> t;
    for (char c = '0'; c <= '9'; ++c) t.push_back({charKey(static_cast<uint8_t>(c)), 4});
    for (char c = 'a'; c <= 'z'; ++c) t.push_back({charKey(static_cast<uint8_t>(c)), 1});
    for (char c : std::string("ASHNYC")) t.push_back({charKey(static_cast<uint8_t>(c)), 1});
    for (char c : std::string(".-+")) t.push_back({charKey(static_cast<uint8_t>(c)), 2});
    t.push_back({charKey(kEnter), 22});
    t.push_back({charKey(kEsc), 5});
    t.push_back({charKey(' '), 5});
    t.push_back({charKey(kBackspace), 3});
    for (uint8_t s : {scan::F1, scan::F2, scan::F3}) t.push_back({extKey(s), 2});
    for (uint8_t s : {scan::Up, scan::Down, scan::Left, scan::Right}) t.push_back({extKey(s), 2});
    for (uint8_t s : {scan::Home, scan::End, scan::PgUp, scan::PgDn, scan::Del}) t.push_back({extKey(s), 1});
    return t;
}

std::vector<KeyEvent> stormKeys(unsigned seed, size_t count) {
    static const std::vector<WeightedKey> table = keyTable();
    std::vector<int> weights;
    for (const auto& k : table) weights.push_back(k.weight);
    std::mt19937 rng(seed);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    std::vector<KeyEvent> keys;
    for (size_t i = 0; i < count; ++i) keys.push_back(table[pick(rng)].key);
    return keys;
}

std::string keyName(KeyEvent k) {
    if (k.extended()) {
        switch (k.scan) {
            case scan::F1: return "<F1>";
            case scan::F2: return "<F2>";
            case scan::F3: return "<F3>";
            case scan::Up: return "<UP>";
            case scan::Down: return "<DOWN>";
            case scan::Left: return "<LEFT>";
            case scan::Right: return "<RIGHT>";
            case scan::Home: return "<HOME>";
            case scan::End: return "<END>";
            case scan::PgUp: return "<PGUP>";
            case scan::PgDn: return "<PGDN>";
            case scan::Del: return "<DEL>";
        }
        return "<SCAN" + std::to_string(k.scan) + ">";
    }
    switch (k.ch) {
        case kEnter: return "<ENTER>";
        case kEsc: return "<ESC>";
        case kBackspace: return "<BS>";
        case ' ': return "<SPACE>";
    }
    return std::string(1, static_cast<char>(k.ch));
}

// --- the front-end ------------------------------------------------------------

// Keys from the storm, one at a time.  A program that only polls sees a key
// now and then (typed while it works), as on the real keyboard.
class StormFrontend : public Frontend {
public:
    StormFrontend(const std::vector<KeyEvent>& keys, unsigned seed) : keys_(keys), polls_(seed ^ 0x5bd1e995u) {}
    void present(const Video& v) override {
        if (trace_ && next_ % 50 == 0 && next_ != tracedAt_) {
            tracedAt_ = next_;
            std::fprintf(stderr, "[%zu] mode %d | %s | %s\n", next_, static_cast<int>(v.mode),
                         v.text.rowText(1).c_str(), v.text.rowText(23).c_str());
        }
    }
    bool trace_ = std::getenv("STORM_TRACE") != nullptr;
    size_t tracedAt_ = 1;
    std::optional<KeyEvent> readKey(bool wait) override {
        if (next_ >= keys_.size()) {
            if (wait) throw ScriptEnded{};
            return std::nullopt;
        }
        if (!wait && polls_() % 8 != 0) return std::nullopt;
        const auto now = Clock::now();
        const auto gap = now - lastRead_;
        if (next_ > 0 && gap > slowest_) {
            slowest_ = gap;
            slowestKey_ = next_ - 1;
        }
        lastRead_ = now;
        consumed.store(next_ + 1);
        return keys_[next_++];
    }
    void tone(double, double) override {}
    bool printerOnline() override { return printerOn; }
    int startProgram(const std::string&, const std::string&) override { return 0; }

    std::atomic<size_t> consumed{0};
    bool printerOn = true;
    Clock::duration slowest() const { return slowest_; }
    size_t slowestKey() const { return slowestKey_; }

private:
    const std::vector<KeyEvent>& keys_;
    std::minstd_rand polls_;
    size_t next_ = 0;
    Clock::time_point lastRead_ = Clock::now();
    Clock::duration slowest_{};
    size_t slowestKey_ = 0;
};

// --- what the program writes ---------------------------------------------------

// Watches the current folder and the folders around it.
class WriteWatch {
public:
    WriteWatch(const fs::path& current, const std::vector<fs::path>& elsewhere) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0) return;
        const uint32_t mask = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;
        current_ = ::inotify_add_watch(fd_, current.c_str(), mask);
        for (const auto& d : elsewhere) ::inotify_add_watch(fd_, d.c_str(), mask);
    }
    ~WriteWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool active() const { return fd_ >= 0; }

    struct Event {
        bool inCurrent;
        bool removed;
        std::string name;
    };
    // Events since the last call; overflowed is set when some were lost.
    std::vector<Event> take(bool& overflowed) {
        std::vector<Event> out;
        overflowed = false;
        if (fd_ < 0) return out;
        alignas(inotify_event) char buf[64 * 1024];
        while (true) {
            ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0) break;
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if (e->mask & IN_Q_OVERFLOW)
                    overflowed = true;
                else if (e->len > 0)
                    out.push_back({e->wd == current_, (e->mask & (IN_MOVED_FROM | IN_DELETE)) != 0, e->name});
                p += sizeof(inotify_event) + e->len;
            }
        }
        return out;
    }

private:
    int fd_ = -1;
    int current_ = -1;
};

bool mayWrite(const StormProgram& prog, const std::string& name) {
    for (const auto& pattern : prog.mayWrite) {
        if (wildcardMatch(pattern, name)) return true;
        // The temporary file of an atomic write, renamed or removed at once.
        if (wildcardMatch(pattern + ".tmp*", name)) return true;
    }
    return false;
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// --- a failing storm tells how to replay it ------------------------------------

struct Replay {
    const char* program = nullptr;
    unsigned seed = 0;
    const std::vector<KeyEvent>* keys = nullptr;
    const std::atomic<size_t>* consumed = nullptr;
};
Replay gReplay;

std::string replayText(const Replay& r) {
    std::ostringstream s;
    const size_t n = r.consumed ? r.consumed->load() : 0;
    s << "storm " << r.program << ": seed " << r.seed << ", " << n << " keys read\n"
      << "replay: STORM_SEED=" << r.seed << " STORM_KEYS=" << n << " storm_tests --gtest_filter='*" << r.program
      << "'\n"
      << "keys:   ";
    for (size_t i = 0; r.keys && i < n && i < r.keys->size(); ++i) s << keyName((*r.keys)[i]);
    s << "\n";
    return s.str();
}

void printReplay() {
    if (!gReplay.program) return;
    const std::string t = replayText(gReplay);
    ssize_t ignored = ::write(2, t.data(), t.size());
    (void)ignored;
}

extern "C" void onFatalSignal(int sig) {
    printReplay();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installCrashReport() {
#ifdef STORM_HAS_DEATH_CALLBACK
    __sanitizer_set_death_callback([] { printReplay(); });
#endif
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, onFatalSignal);
}

unsigned envNumber(const char* name, unsigned fallback) {
    const char* v = std::getenv(name);
    return v && *v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : fallback;
}

struct StormResult {
    std::vector<std::string> faults;
    size_t keysRead = 0;
    int runs = 0;
    double slowestKeySeconds = 0;
    size_t slowestKey = 0;
    std::set<std::string> written;
};

// Runs the program under the keys, starting it again whenever it ends or
// starts another, until every key is read.  A program that reads no key for
// hangSeconds ends the whole process (exit status 3): its thread cannot be
// stopped.
StormResult runStorm(const StormProgram& prog, unsigned seed, const std::vector<KeyEvent>& keys, int hangSeconds) {
    // outside/ is the process's folder and its temporary folder; the program
    // gets outside/cur as its current folder and outside/bin for programs.
    TempFolder outside;
    const fs::path cur = outside.path() / "cur", bin = outside.path() / "bin";
    fs::create_directories(cur);
    fs::create_directories(bin);
    {
        std::ifstream in(std::string(SOURCE_DIR) + "/data/palette.std", std::ios::binary);
        std::ostringstream palette;
        palette << in.rdbuf();
        std::ofstream(cur / "palette.std", std::ios::binary) << palette.str();
        std::ofstream(cur / "SETUP.GNM", std::ios::binary) << prog.setup;
    }
    for (const char* name : kInstalled) std::ofstream(bin / name) << "#!/bin/true\n";
    const std::vector<std::string> binBefore = entries(bin);

    const fs::path oldDir = fs::current_path();
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string savedTmp = oldTmp ? oldTmp : "";
    fs::current_path(outside.path());
    ::setenv("TMPDIR", outside.path().c_str(), 1);

    StormFrontend frontend(keys, seed);
    frontend.printerOn = prog.printer;
    gReplay = {prog.name, seed, &keys, &frontend.consumed};
    installCrashReport();
    WriteWatch watch(cur, {outside.path(), bin});

    StormResult result;
    std::vector<std::string>& faults = result.faults;
    auto checkFiles = [&] {
        bool overflowed = false;
        for (const auto& e : watch.take(overflowed)) {
            if (!e.inCurrent)
                faults.push_back("a file written outside the current folder: " + e.name);
            else if (!mayWrite(prog, e.name))
                faults.push_back(std::string(e.removed ? "removed " : "wrote ") + e.name + ", not its own file");
            else if (!e.removed)
                result.written.insert(e.name);
        }
        if (entries(outside.path()) != std::vector<std::string>{"bin", "cur"})
            faults.push_back("a file written outside the current folder");
        if (entries(bin) != binBefore) faults.push_back("the program folder changed");
        // Without events (or with some lost) the folder itself tells.
        if (!watch.active() || overflowed)
            for (const auto& name : entries(cur))
                if (name != "palette.std" && name != "SETUP.GNM" && !mayWrite(prog, name))
                    faults.push_back("wrote " + name + ", not its own file");
    };

    std::atomic<bool> done{false};
    std::thread worker([&] {
        int idleRuns = 0;
        while (faults.empty()) {
            Platform platform(frontend, cur, bin);
            const size_t before = frontend.consumed.load();
            RunResult r;
            try {
                r = runProgram(platform, prog.entry);
            } catch (const std::exception& e) {
                faults.push_back(std::string("an exception left the program: ") + e.what());
                break;
            }
            ++result.runs;
            checkFiles();
            if (!r.error.empty()) faults.push_back("run-time error: " + r.error);
            if (r.scriptEnded) break;
            // Ended or started another: it starts again.  A program that
            // ends again and again without reading a key would never stop.
            idleRuns = frontend.consumed.load() == before ? idleRuns + 1 : 0;
            if (idleRuns > 100) faults.push_back("the program ends without reading a key");
        }
        done = true;
    });

    // The watchdog: the program must keep reading keys.
    size_t lastCount = 0;
    auto lastProgress = Clock::now();
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const size_t n = frontend.consumed.load();
        if (n != lastCount) {
            lastCount = n;
            lastProgress = Clock::now();
        } else if (Clock::now() - lastProgress > std::chrono::seconds(hangSeconds)) {
            std::fprintf(stderr, "HANG: no key read for %d s\n", hangSeconds);
            printReplay();
            std::_Exit(3);
        }
    }
    worker.join();

    fs::current_path(oldDir);
    if (oldTmp)
        ::setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");

    result.keysRead = frontend.consumed.load();
    result.slowestKeySeconds = std::chrono::duration<double>(frontend.slowest()).count();
    result.slowestKey = frontend.slowestKey();
    if (!faults.empty()) faults.push_back(replayText(gReplay));
    gReplay = {};
    return result;
}

// Seconds a program may take for one key before it counts as hung.
constexpr int kHangSeconds = 20;

class Storm : public ::testing::TestWithParam<StormProgram> {};

TEST_P(Storm, RandomKeys) {
    const StormProgram& prog = GetParam();
    const unsigned seed = envNumber("STORM_SEED", prog.seed);
    const std::vector<KeyEvent> keys = stormKeys(seed, envNumber("STORM_KEYS", STORM_KEYS));
    const StormResult r = runStorm(prog, seed, keys, kHangSeconds);
    std::printf("%s: %zu keys in %d runs, slowest key %zu: %.3f s; files written: %zu\n", prog.name, r.keysRead, r.runs,
                r.slowestKey, r.slowestKeySeconds, r.written.size());
    for (const auto& f : r.faults) ADD_FAILURE() << f;
    EXPECT_EQ(r.keysRead, keys.size()) << "the storm ended early";
}

// --- the storm itself catches what it is for -------------------------------------

int writesBesideTheFolder(Platform& p) {
    GetKey(p);
    std::ofstream("stray.txt") << "x";  // relative to the process's folder
    GetKey(p);
    return 0;
}
int writesAnotherFile(Platform& p) {
    GetKey(p);
    p.folder().writeAtomic("palette.std", "1\r\n", isSuiteSavedFile);
    return 0;
}
int stopsWithAnError(Platform& p) {
    GetKey(p);
    throw RunError(ErrorCode::Overflow);
}
int endsAtOnce(Platform&) { return 0; }
int stopsReadingKeys(Platform& p) {
    for (int i = 0; i < 5; ++i) GetKey(p);
    while (true) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool mentions(const StormResult& r, const std::string& what) {
    for (const auto& f : r.faults)
        if (f.find(what) != std::string::npos) return true;
    return false;
}

TEST(StormHarness, CatchesWhatItIsFor) {
    const std::vector<KeyEvent> keys = stormKeys(1, 50);
    struct Case {
        StormProgram prog;
        const char* fault;
    } cases[] = {
        {{"beside", writesBesideTheFolder, {"*"}}, "outside the current folder: stray.txt"},
        {{"another", writesAnotherFile, {"SETUP.GNM"}}, "wrote palette.std, not its own file"},
        {{"error", stopsWithAnError, {}}, "run-time error: Overflow"},
        {{"ends", endsAtOnce, {}}, "ends without reading a key"},
    };
    for (const auto& c : cases) {
        const StormResult r = runStorm(c.prog, 1, keys, kHangSeconds);
        EXPECT_TRUE(mentions(r, c.fault)) << c.prog.name;
        EXPECT_TRUE(mentions(r, "replay: STORM_SEED=1 STORM_KEYS=")) << c.prog.name;
    }
}

TEST(StormHarnessDeathTest, CatchesAProgramThatStopsReadingKeys) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<KeyEvent> keys = stormKeys(1, 50);
    const StormProgram hung{"hung", stopsReadingKeys, {}};
    EXPECT_EXIT(runStorm(hung, 1, keys, 1), ::testing::ExitedWithCode(3), "HANG: no key read for 1 s");
}

INSTANTIATE_TEST_SUITE_P(Programs, Storm, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<StormProgram>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace sundial
