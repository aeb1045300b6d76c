// The menu's disk functions as a user meets them: LOAD's list opened over
// many saved sun-data files (the files of the page shown read, to mark
// those this program cannot take) and a page turned; a save, flushed to
// the disk, after the sweep of the suite's leftover temporary files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "flatdial.h"
#include "headless.h"

namespace sundial {
namespace {

constexpr const char* kPalette = "0,3,14,15,1,7,0,10,11,7,8,8,12,15,10,5,13,9";
constexpr const char* kSetup = "P\r\n 45 \r\n 0 \r\nU\r\n 0 \r\n 2 \r\n 1 \r\nNO\r\n";

// FLATDIAL with its disk functions in reach, the sun data of NEW Values with
// every default computed.
struct DiskDial : FlatDial {
    explicit DiskDial(HeadlessMachine& m) : FlatDial(m.platform), m_(m) {
        m.folder.write("palette.std", kPalette);
        m.folder.write("SETUP.GNM", kSetup);
        KeyScript values("2");
        for (int i = 0; i < 12; ++i) values.enter();
        until(values.pause().type(" "), [&] { run(); });
    }
    template <class Step>
    void until(const KeyScript& keys, Step step) {
        m_.frontend.feed(keys);
        try {
            step();
        } catch (const ScriptEnded&) {
        }
    }
    void load(const KeyScript& keys) {
        until(keys, [&] { loadOrDelete(false); });
    }
    void save(const KeyScript& keys) {
        until(keys, [&] { saveDesign(false); });
    }
    HeadlessMachine& m_;
};

// LOAD with this many sun-data files: the list opened, its next page shown
// (where there is one), then back to the menu.
void BM_LoadListOpenAndTurn(benchmark::State& state) {
    HeadlessMachine m;
    DiskDial program(m);
    if (!program.sun.present) state.SkipWithError("no sun data");
    program.save(KeyScript("a").enter().type(" "));
    const std::string file = m.folder.read("azima.gnm");
    for (int i = 1; i < state.range(0); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "azim%04d.gnm", i);
        m.folder.write(name, file);
    }
    for (auto _ : state) program.load(KeyScript("0").ext(scan::PgDn).esc());
    state.counters["files"] = static_cast<double>(state.range(0));
    state.counters["bytes_each"] = static_cast<double>(file.size());
}
BENCHMARK(BM_LoadListOpenAndTurn)->Arg(45)->Arg(82)->Arg(500)->Unit(benchmark::kMillisecond);

// SAVE of the sun data over the file of the same name in a folder of this
// many other files (each save looks through them for leftovers): written,
// flushed, renamed, the folder flushed.
void BM_SaveSunData(benchmark::State& state) {
    HeadlessMachine m;
    DiskDial program(m);
    if (!program.sun.present) state.SkipWithError("no sun data");
    for (int i = 1; i <= state.range(0); ++i) m.folder.write("azim" + std::to_string(i) + ".gnm", "x");
    program.save(KeyScript("b").enter().type(" "));
    for (auto _ : state) program.save(KeyScript("b").enter().type("1").type(" "));
    state.counters["files"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SaveSunData)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sundial
