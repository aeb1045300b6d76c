// A small program for the terminal front-end test: a framed screen in
// colour, then the code of every key read, until '0'.
//   r  starts this program again (program start through the front-end)
//   e  stops with a run-time error
//   t  throws what nobody catches (std::terminate)
#include <stdexcept>
#include <string>
#include <vector>

#include "demo_frame.h"
#include "platform.h"

namespace sundial {

int termdemo_main(Platform& p) {
    drawDemoFrame(p, "TERMDEMO");
    p.color(15, 1);
    p.printAt(4, 3, "Press keys, 0 ends: ");
    p.showCursor(true);

    std::vector<std::string> log;
    for (;;) {
        p.locate(4, 23);
        KeyEvent k = p.waitKey();
        if (k.ch == '0') break;
        if (k.ch == 'r') p.startProgram("termdemo");
        if (k.ch == 'e') throw RunError(ErrorCode::DeviceFault);
        if (k.ch == 't') throw std::logic_error("termdemo gave up");
        std::string code = k.extended() ? "0:" + std::to_string(k.scan) : std::to_string(k.ch);
        p.printAt(6, 3, "key " + code + "      ");
        log.push_back(code);
        // Every key so far, so the test sees each one even when they come
        // faster than it looks.
        std::string all;
        for (const auto& c : log) all += c + ' ';
        for (int r = 8; r <= 23 && !all.empty(); ++r) {
            p.printAt(r, 3, all.substr(0, 76));
            all.erase(0, std::min<size_t>(76, all.size()));
        }
    }
    return 0;
}

}  // namespace sundial
