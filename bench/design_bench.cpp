// The full values calculation of a design program: 75 requested days plus
// the equinox and the two solstices, 24 hours each.
#include <benchmark/benchmark.h>

#include "day_list.h"
#include "sun_model.h"

namespace {

using namespace sundial;

void BM_ValuesCalculation(benchmark::State& state) {
    const SunModel model = makeSunModel();
    const SunPlace place{static_cast<float>(45.0 / model.DegPerRad), static_cast<float>(-7.5 / model.DegPerRad), -1, 1};
    const HourRange hours = hourRange(0.30f, 23.30f, 1);  // 24 rows
    const DayNumbers days = dayNumbers(101, 1231);
    const int n = 75;
    SunTable table;
    for (auto _ : state) {
        // Slots 1 to n take the requested days at interval 4; the equinox and the two solstices
        // follow them, which is why the loop below runs to n + 3.
        fillIntervalDays(table, days, 4, n, model.EquinoxDay);
        fillSpecialDays(table, n, model.EquinoxDay);
        for (int i = 1; i <= n + 3; ++i) SunPositionForDay(model, place, hours, table, i);
        benchmark::DoNotOptimize(table.values().data());
        benchmark::ClobberMemory();
    }
    // 78 is n + 3 slots. With 24 hours that makes 1872 positions per iteration, and kIsRate turns
    // the total into positions per second.
    state.counters["positions"] =
        benchmark::Counter(static_cast<double>(78 * hours.count) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ValuesCalculation)->Unit(benchmark::kMicrosecond);

void BM_DaySeries(benchmark::State& state) {
    const SunModel model = makeSunModel();
    float D = 1.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sunSeriesForDay(model, D));
        // Steps through days 1 to 365 and then wraps, so each call sees a different day.
        D = D < 365.0f ? D + 1.0f : 1.0f;
    }
}
BENCHMARK(BM_DaySeries);

}  // namespace
