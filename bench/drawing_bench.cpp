// A redraw of a whole plane dial drawing, as every key of the drawing asks
// for: 75 days of 24 hours (the largest dial), in the plan view and in the
// perspective, with the shadow of a day and hour.
#include <benchmark/benchmark.h>

#include "../tests/programs/design/dial_fixture.h"
#include "plane_drawing.h"

namespace {

using namespace sundial;
using namespace sundial::testing;

struct BenchDrawing : PlaneDialDrawing {
    using PlaneDialDrawing::PlaneDialDrawing;
    void view(bool perspective, bool shadow) {
        perspective_ = perspective;
        shadowMode_ = shadow;
    }
};

void redraw(benchmark::State& state, int video, bool perspective, bool shadow, const PlaneDialAnswers& a) {
    DialFixture f;
    f.videoCard = video;
    // Days every 5 from 1 January (73), hours 0:30 to 23:30 (24).
    f.computeDial(a, 45, 0.30f, 23.30f, 1, 5);
    BenchDrawing d(f.ctx(), f.centre);
    d.drawOnce();  // the plan view places C for the perspective
    d.view(perspective, shadow);
    for (auto _ : state) {
        d.drawOnce();
        benchmark::DoNotOptimize(f.screen().pixels().data());
    }
    state.counters["days"] = f.record[SR_DayCount];
    state.counters["hours"] = f.record[SR_HourCount];
}

PlaneDialAnswers horizontal() { return {}; }
PlaneDialAnswers southWall() {
    PlaneDialAnswers a;
    a.beta = 90;
    return a;
}

void BM_RedrawPlan(benchmark::State& s) { redraw(s, 2, false, false, horizontal()); }
void BM_RedrawPlanShadow(benchmark::State& s) { redraw(s, 2, false, true, southWall()); }
void BM_RedrawPerspectiveShadow(benchmark::State& s) { redraw(s, 2, true, true, southWall()); }
void BM_RedrawPlanEga(benchmark::State& s) { redraw(s, 1, false, true, horizontal()); }
BENCHMARK(BM_RedrawPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPlanShadow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPerspectiveShadow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPlanEga)->Unit(benchmark::kMillisecond);

}  // namespace
