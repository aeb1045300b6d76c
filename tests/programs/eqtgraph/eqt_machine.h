// EQTGRAPH on a headless machine, with the program object kept for a look
// at its state after the keys, and the key scripts of its dialogues.
#pragma once
#include <memory>
#include <string>

#include "../design/machine.h"
#include "eqtgraph.h"

namespace sundial::testing {

struct EqtMachine : DesignMachine {
    using DesignMachine::DesignMachine;
    std::unique_ptr<EqtGraph> program;

    // Runs EQTGRAPH until the keys run out (or END); the program is kept.
    EqtGraph& run(const KeyScript& keys) {
        frontend.feed(keys);
        program = std::make_unique<EqtGraph>(platform);
        try {
            program->run();
        } catch (const ScriptEnded&) {
        } catch (const ProgramSwitch&) {
        }
        return *program;
    }
    const GraphicsScreen& graphics() const { return const_cast<Platform&>(platform).graphics(); }
    // The characters of the graphics screen's text cells, as UTF-8.
    std::string cells(int row, int col, int len) const {
        return cp437::toUtf8(graphicsCells(graphics(), row, col, len));
    }
};

// The keys of `more` after those of k.
inline KeyScript& append(KeyScript& k, const KeyScript& more) {
    for (const KeyEvent& e : more.keys()) k.key(e);
    return k;
}

// NEW Calculation with the days given (empty: the answer offered), up to
// its last key wait.
inline KeyScript calculationTyped(std::string_view first = "", std::string_view last = "",
                                  std::string_view interval = "") {
    KeyScript k("1");
    k.enter().enter();
    k.type(first).enter().type(last).enter().type(interval).enter();
    return k.pause();
}
// The same, back at the menu.
inline KeyScript calculation(std::string_view first = "", std::string_view last = "", std::string_view interval = "") {
    return calculationTyped(first, last, interval).enter();
}

// F2 pressed until the graph type (1 cartesian, 2 lemniscate, 3 polar).
inline KeyScript graphType(int type) {
    KeyScript k;
    for (int i = 0; i < type; ++i) k.ext(scan::F2);
    return k;
}

// The size dialogue with every answer taken (back at the menu).
inline KeyScript defaultSizes(int type) {
    KeyScript k("2");
    const int answers = type == 1 ? 4 : (type == 2 ? 5 : 3);
    for (int i = 0; i < answers; ++i) k.enter();
    return k.pause().enter();
}

// A calculation, a graph type and its default sizes.
inline KeyScript sizedGraph(int type) {
    KeyScript k = calculation();
    append(k, graphType(type));
    return append(k, defaultSizes(type));
}

}  // namespace sundial::testing
