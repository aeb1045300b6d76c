// The graphics screen's costs: a drawing's redraw, the window's frame, the
// terminal's braille picture and the hard copy of a whole screen.
#include <benchmark/benchmark.h>

#include <cmath>

#include "hardcopy.h"
#include "headless.h"
#include "render.h"
#include "term_picture.h"

namespace {

using namespace sundial;

ScreenMode modeOf(int64_t m) { return m == 350 ? ScreenMode::Ega640x350 : ScreenMode::Vga640x480; }

// What a dial drawing puts on the screen at every key: header, frame, 24
// hour lines over 75 days, three patterned date lines, numerals' circles.
void drawDial(GraphicsScreen& g) {
    g.clear();
    g.resetWindow();
    g.setColour(9);
    for (int r = 1; r <= 4; ++r) {
        g.locate(r, 2);
        g.print(
            "Days=JAN  1\xF6"
            "DEC 31 Dd= 10 \xBA Hours= 6.0\xF6"
            "18.0 Dh=1.0 \xBA Incl=  0.0\xF8");
    }
    g.boxPixels(0, 0, 639, g.height() - 1, 10);
    g.setWindow(-1000, -750, 1000, 750, false);
    for (int h = 0; h < 24; ++h) {
        double a = (h - 12) * 0.25;
        double px = 0, py = -400;
        for (int d = 0; d < 75; ++d) {
            double r = 300 + d * 6;
            double x = r * std::sin(a), y = -400 + r * std::cos(a);
            g.line(px, py, x, y, 14);
            px = x;
            py = y;
        }
        g.circle(px, py, 2000.0 / 200, 14);
    }
    for (uint16_t pattern : {0xAAAA, 0x9249, 0x8420}) g.line(-900, 600, 900, -600, 13, pattern);
}

void BM_DrawingRedraw(benchmark::State& state) {
    GraphicsScreen g;
    g.setMode(modeOf(state.range(0)));
    for (auto _ : state) {
        drawDial(g);
        benchmark::DoNotOptimize(g.pixels().data());
    }
}
BENCHMARK(BM_DrawingRedraw)->Arg(350)->Arg(480)->Unit(benchmark::kMicrosecond);

void BM_HugeArcThroughTheScreen(benchmark::State& state) {
    GraphicsScreen g;
    g.setMode(ScreenMode::Vga640x480);
    for (auto _ : state) {
        g.circlePixels(320, 500240, 500000, 12);  // centre far below, the arc through the screen
        benchmark::DoNotOptimize(g.pixels().data());
    }
}
BENCHMARK(BM_HugeArcThroughTheScreen)->Unit(benchmark::kMicrosecond);

// The window's frame: text mode (arg 0) or a graphics mode, at a scale.
void BM_ComposeFrame(benchmark::State& state) {
    Video v;
    if (state.range(0) != 0) {
        v.mode = modeOf(state.range(0));
        v.graphics.setMode(v.mode);
        drawDial(v.graphics);
    } else {
        for (int r = 1; r <= 25; ++r) v.text.print(std::string(80, static_cast<char>('A' + r)));
    }
    std::vector<uint32_t> frame;
    for (auto _ : state) {
        composeFrame(v, static_cast<int>(state.range(1)), true, true, frame);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_ComposeFrame)->Args({0, 1})->Args({350, 1})->Args({480, 1})->Args({480, 2})->Unit(benchmark::kMicrosecond);

void BM_TerminalPicture(benchmark::State& state) {
    GraphicsScreen g;
    g.setMode(ScreenMode::Vga640x480);
    drawDial(g);
    for (auto _ : state) {
        TermPicture p = graphicsToCells(g, static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(p.cells.data());
    }
}
BENCHMARK(BM_TerminalPicture)->Args({80, 30})->Args({170, 62})->Unit(benchmark::kMicrosecond);

class NullChannel : public Channel {
public:
    void write(std::string_view bytes) override { n += bytes.size(); }
    void lineEnd() override {}
    void tab(int) override {}
    bool isScreen() const override { return false; }
    size_t n = 0;
};

// The whole 640 x 480 screen: dot matrix (1) or laser (2).
void BM_HardCopy(benchmark::State& state) {
    HeadlessMachine m;
    m.platform.setScreenMode(ScreenMode::Vga640x480);
    drawDial(m.platform.graphics());
    NullChannel ch;
    for (auto _ : state) {
        int16_t kind = static_cast<int16_t>(state.range(0)), left = 10, top = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0,
                rot = 0;
        HardCopy(m.platform, ch, kind, left, top, x1, x2, y1, y2, rot);
    }
    benchmark::DoNotOptimize(ch.n);
}
BENCHMARK(BM_HardCopy)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
