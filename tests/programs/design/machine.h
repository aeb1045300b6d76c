// A headless machine with the shipped palette.std and a known SETUP.GNM, for
// runs of whole design programs.
#pragma once
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless.h"

namespace sundial::testing {

inline std::string readSource(const std::string& path) {
    std::ifstream in(std::string(SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Latitude 45, longitude 0, time zone 0: the sun model's reference place.
inline constexpr const char* kSetup45 = "Test Place\r\n 45 \r\n 0 \r\nTester\r\n 0 \r\n 2 \r\n 1 \r\nSI\r\n";

struct DesignMachine : HeadlessMachine {
    explicit DesignMachine(const char* setup = kSetup45, FileCalls& calls = FileCalls::system())
        : HeadlessMachine(calls) {
        folder.write("palette.std", readSource("data/palette.std"));
        folder.write("SETUP.GNM", setup);
        installProgram("DIALMENU");
    }
    // A machine in another's folder, its files as they stand.
    explicit DesignMachine(const TempFolder& shared) : HeadlessMachine(shared) {}
    bool screenHas(const std::string& s) const { return screen().find(s) != std::string::npos; }
    // The row from col, as long as the expected text, for comparing with it.
    std::string rowFrom(int row, int col, const std::string& expected) const {
        return textAt(row, col, static_cast<int>(cp437::fromUtf8(expected).size()));
    }
    // The blanks printed on the text screen after a text that ends just
    // before (row, col): told from the row's fill by their colours, which
    // are those of the text's last character.
    int blanksPrintedAfter(int row, int col) {
        const TextScreen& t = platform.text();
        const Cell& last = t.at(row, col - 1);
        int n = 0;
        for (int c = col; c <= kTextCols; ++c, ++n) {
            const Cell& cell = t.at(row, c);
            if (cell.ch != ' ' || cell.fg != last.fg || cell.bg != last.bg) break;
        }
        return n;
    }
};

// A printer job as lines (CR LF taken away).
inline std::vector<std::string> jobLines(const std::string& job) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < job.size(); ++i) {
        if (job[i] == '\r' && i + 1 < job.size() && job[i + 1] == '\n') {
            lines.push_back(cur);
            cur.clear();
            ++i;
        } else {
            cur += job[i];
        }
    }
    lines.push_back(cur);
    return lines;
}

// The lines of every printer job of a run, in order, without their carriage
// returns, line feeds and form feeds (a job's last line when it holds text).
inline std::vector<std::string> printedLines(const HeadlessMachine& m) {
    std::vector<std::string> lines;
    for (const std::string& job : m.printerJobs()) {
        std::string line;
        for (char c : job) {
            if (c == '\r' || c == '\f') continue;
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
                continue;
            }
            line += c;
        }
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// A design file kept among the design-file fuzz seeds (fuzz/design_files),
// without the byte before it that picks the program.
inline std::string seedFile(const std::string& name) { return readSource("fuzz/design_files/" + name).substr(1); }

// Keys of NEW Values that accept every default.
inline KeyScript defaultValues() {
    KeyScript k("2");
    for (int i = 0; i < 12; ++i) k.enter();
    return k.pause();
}

// The characters printed on a graphics screen from row, col, len cells, as
// CP437 bytes; a cell without a character is a blank.
inline std::string graphicsCells(const GraphicsScreen& g, int row, int col, int len) {
    std::string s;
    for (int c = col; c < col + len; ++c) s += static_cast<char>(g.textCell(row, c).used ? g.textCell(row, c).ch : ' ');
    return s;
}

}  // namespace sundial::testing

// The screen from row, col reads text (as long as text is).
#define EXPECT_ROW(m, row, col, text) EXPECT_EQ((m).rowFrom(row, col, text), std::string(text))
