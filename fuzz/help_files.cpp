// The help-file reader and pager, over any help file: FLATDIAL's pages are
// turned and left.  What must hold: the file's lines hold no line
// end; a file with too few lines is reported with its count and leaves the
// screen as it was; any other file shows its pages and leaves in text mode.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "flat_help.h"
#include "fuzz_check.h"
#include "headless.h"
#include "keyfield.h"

using namespace sundial;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct World {
    HeadlessMachine m;
    ColourTable colours{};
    World() {
        m.folder.write("palette.std", readFile(std::string(SOURCE_DIR) + "/data/palette.std"));
        colours = readColourTable(m.platform.folder(), 16);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = splitHelpLines(bytes);
    std::string joined;
    size_t chars = 0;
    for (const std::string& l : lines) {
        FUZZ_CHECK(l.find_first_of("\r\n\x1a") == std::string::npos, "a line holds a line end");
        joined += l + "\r\n";
        chars += l.size();
    }
    FUZZ_CHECK(chars <= size, "lines hold more than the file");
    // A line that is empty at the very end is no line: written back, the
    // lines read the same.
    FUZZ_CHECK(splitHelpLines(joined) == lines, "lines written back read differently");

    const HelpBook& book = flatDialHelp();
    HeadlessMachine& m = w.m;
    m.folder.write(std::string(book.fileName), bytes);
    m.platform.setScreenMode(ScreenMode::Text);
    m.platform.color(7, 1);
    m.platform.cls();
    m.platform.printAt(12, 30, "the menu");
    const std::string screen = m.screen();

    // Every page (now and then a hard copy: it prints the screen, whatever
    // the file), ESC.
    KeyScript keys;
    keys.enter();
    if (size && data[0] % 16 == 1) keys.type("H").pause();  // typed once the copy is done
    keys.esc();
    m.frontend.keys.clear();
    m.frontend.feed(keys);
    int16_t printer = static_cast<int16_t>(size && (data[0] & 32) ? 2 : 1);
    HelpPager pager(m.platform, book, w.colours, printer);
    HelpOutcome out;
    try {
        out = pager.run();
    } catch (const ScriptEnded&) {
        FUZZ_CHECK(false, "the pages asked for more keys than they take");
    }
    FUZZ_CHECK(m.platform.screenMode() == ScreenMode::Text, "left in a graphics mode");
    if (static_cast<int>(lines.size()) < book.lineCount()) {
        FUZZ_CHECK(out.kind == HelpOutcome::FileShort, "a short file was not reported");
        FUZZ_CHECK(out.linesFound == static_cast<int>(lines.size()) && out.linesNeeded == book.lineCount(),
                   "the counts reported");
        FUZZ_CHECK(!out.pagesShown && m.screen() == screen, "a short file changed the screen");
    } else {
        FUZZ_CHECK(out.kind == HelpOutcome::Left && out.pagesShown, "the pages were not shown");
    }
    m.platform.folder().remove("lpt1-*.prn");
    return 0;
}
