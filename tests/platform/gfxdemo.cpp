// A small program for the front-end tests: a text screen with a frame,
// colours, a blinking word and the cursor, the code of every key read, and
// a drawing on either graphics screen.
//   g / v  the drawing on the 640 x 350 / 640 x 480 screen
//   t      back to the text screen
//   r      starts this program again (program start through the front-end)
//   b      beeps (718 Hz and 604 Hz), then goes on as for any key
//   0      ends
#include <string>
#include <vector>

#include "demo_frame.h"
#include "platform.h"

namespace sundial {

namespace {

void textScreen(Platform& p, const std::vector<std::string>& log) {
    p.setScreenMode(ScreenMode::Text);
    drawDemoFrame(p, "GFXDEMO");
    p.color(10, 1);
    p.printAt(3, 3, "\xDA\xC4\xBF \xB0\xB1\xB2\xDB \xF8\xE1\xE0 \x80\x82\x85");
    p.color(15, 1);
    std::string all;
    for (const auto& c : log) all += c + ' ';
    for (int r = 8; r <= 23 && !all.empty(); ++r) {
        p.printAt(r, 3, all.substr(0, 76));
        all.erase(0, std::min<size_t>(76, all.size()));
    }
    p.printAt(4, 3, "Press keys, 0 ends: ");
    p.showCursor(true);
}

void drawing(Platform& p, ScreenMode mode, const std::vector<std::string>& log) {
    p.setScreenMode(mode);
    GraphicsScreen& g = p.graphics();
    const int bottom = g.height() - 1;
    const int rows = g.textRows();
    p.color(9);
    p.printAt(1, 2,
              "Days=JAN  1\xF6"
              "DEC 31 Dd= 10 \xBA Hours= 6.0\xF6"
              "18.0 Dh=1.0 \xBA Incl=  0.0\xF8 Azmt=   0.0\xF8");
    g.boxPixels(0, 0, 639, bottom, 10);
    g.linePixels(0, g.cellHeight(), 639, g.cellHeight(), 10);
    g.setWindow(-1000, -750, 1000, 750, false);
    g.line(-900, -600, 900, 600, 14);
    g.line(-900, 600, 900, -600, 12, 0x9249);
    g.line(-900, 0, 900, 0, 13, 0xAAAA);
    g.circle(0, 0, 300, 11);
    g.arc(400, 300, 200, 0.5, 2.5, 10);
    g.circle(-500, 300, 150, 6, 0.25);
    g.circlePixels(g.toPixelX(600), g.toPixelY(-400), 12, 15);
    p.color(12);
    p.printAt(rows - 1, 2, "1 cm = 100.0");
    p.color(14);
    p.printAt(rows, 2, "KEYS   : Esc  Arrows  Zoom");
    if (!log.empty()) {
        p.color(15);
        p.printAt(rows - 2, 40, "key " + log.back());
    }
}

}  // namespace

int gfxdemo_main(Platform& p) {
    std::vector<std::string> log;
    ScreenMode shown = ScreenMode::Text;
    textScreen(p, log);
    for (;;) {
        if (shown == ScreenMode::Text) p.locate(4, 23);
        KeyEvent k = p.waitKey();
        if (k.ch == '0') break;
        if (k.ch == 'r') p.startProgram("gfxdemo");
        if (k.ch == 'b') {
            p.tone(718, 1 / 18.2);
            p.tone(604, 1 / 18.2);
        }
        if (k.ch == 'g')
            shown = ScreenMode::Ega640x350;
        else if (k.ch == 'v')
            shown = ScreenMode::Vga640x480;
        else if (k.ch == 't')
            shown = ScreenMode::Text;
        else
            log.push_back(k.extended() ? "0:" + std::to_string(k.scan) : std::to_string(k.ch));
        if (shown == ScreenMode::Text)
            textScreen(p, log);
        else
            drawing(p, shown, log);
    }
    return 0;
}

}  // namespace sundial
