// The sun-data listing of a full-size calculation (75 days and the three
// special days, 24 hours) to a channel that keeps nothing.
#include <benchmark/benchmark.h>

#include "flatdial.h"
#include "headless.h"

namespace sundial {
namespace {

// Counts the bytes it is given, adding two for each line end and one for each tab; nothing is
// kept.
class NullChannel : public Channel {
public:
    void write(std::string_view b) override { bytes += b.size(); }
    void lineEnd() override { bytes += 2; }
    void tab(int) override { ++bytes; }
    bool isScreen() const override { return false; }
    size_t bytes = 0;
};

void BM_SunDataListingToNull(benchmark::State& state) {
    HeadlessMachine m;
    m.folder.write("palette.std", "0,3,14,15,1,7,0,10,11,7,8,8,12,15,10,5,13,9");
    m.folder.write("SETUP.GNM", "P\r\n 45 \r\n 0 \r\nU\r\n 0 \r\n 2 \r\n 1 \r\nNO\r\n");
    FlatDial program(m.platform);
    // NEW Values: days 0101..0316 every day (75 days), hours 0.00 to 23.00.
    KeyScript values("2");
    for (int i = 0; i < 6; ++i) values.enter();
    // Enter alone keeps the first seven answers; the typed ones then give last day 316, interval
    // 1, hours 0 to 23 and step 1.
    values.enter()
        .type("316")
        .enter()
        .type("1")
        .enter()
        .type("0")
        .enter()
        .type("23")
        .enter()
        .type("1")
        .enter()
        .pause()
        .type(" ");
    m.frontend.feed(values);
    // The key script raises ScriptEnded once its keys run out. The run stops there with its values
    // kept.
    try {
        program.run();
    } catch (const ScriptEnded&) {
    }
    // Hours 0 to 23 at step 1 give the 24 rows.
    if (program.dayCount() != 75 || program.hourCount() != 24) state.SkipWithError("values not computed");
    size_t bytes = 0;
    for (auto _ : state) {
        // Each iteration builds a fresh channel because the listing takes it over; sink still
        // reads its count afterwards.
        auto channel = std::make_unique<NullChannel>();
        NullChannel* sink = channel.get();
        program.listing.open(std::move(channel));
        m.frontend.feed(KeyScript("4").pause().type("0"));
        program.SunDataListing();
        bytes = sink->bytes;
    }
    // Only the last iteration's count is reported.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SunDataListingToNull)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sundial
