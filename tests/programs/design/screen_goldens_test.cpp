// Whole screens of every design program, compared as one text each: the main
// menu after start-up and the values screen after the default values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "design_programs.h"
#include "machine.h"

namespace sundial {
namespace {
using namespace testing;

class DesignScreens : public ::testing::TestWithParam<DesignProgramCase> {};

// Empty when the screen is the golden one; else the rows that differ, both
// ways, as text.  With SCREEN_GOLDEN_DUMP=<folder> a differing screen is also
// written there whole, for a person to look at before it becomes a golden.
std::string screenDiff(const std::string& screen, std::string_view golden) {
    auto rows = [](std::string_view s) {
        std::vector<std::string> r;
        size_t at = 0;
        while (at <= s.size()) {
            const size_t end = s.find('\n', at);
            r.emplace_back(s.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            if (end == std::string_view::npos) break;
            at = end + 1;
        }
        return r;
    };
    const auto got = rows(screen), want = rows(golden);
    std::string out;
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(none)", w = i < want.size() ? want[i] : "(none)";
        if (g != w) out += "row " + std::to_string(i + 1) + "\n  is:        " + g + "\n  should be: " + w + "\n";
    }
    if (const char* dump = std::getenv("SCREEN_GOLDEN_DUMP"); dump && !out.empty()) {
        std::ofstream(std::string(dump) + "/" + std::to_string(std::hash<std::string>{}(screen)) + ".txt") << screen;
    }
    return out;
}

TEST_P(DesignScreens, MenuAfterStartUp) {
    DesignMachine m;
    m.run(GetParam().entry);
    EXPECT_EQ(screenDiff(m.screen(), GetParam().menuScreen), "");
}

TEST_P(DesignScreens, ValuesScreenAfterTheDefaults) {
    DesignMachine m;
    m.run(GetParam().entry, GetParam().valuesKeys());
    EXPECT_EQ(screenDiff(m.screen(), GetParam().valuesScreen), "");
}

TEST_P(DesignScreens, KeysAreGatedByWhatIsComputed) {
    const ProgramEntry entry = GetParam().entry;
    // After start-up the keys that need sun data or a dial do nothing.
    DesignMachine m;
    m.run(entry, KeyScript(GetParam().refusedAtStart));
    EXPECT_EQ(screenDiff(m.screen(), GetParam().menuScreen), "");
    // After NEW Values, 4 opens the output choice; 8 and 9 are still refused.
    DesignMachine m2;
    m2.run(entry, GetParam().valuesKeys().type(GetParam().refusedAfterValues));
    EXPECT_ROW(m2, 23, 3, "Select ");
    DesignMachine m3;
    m3.run(entry, GetParam().printKeys());
    EXPECT_ROW(m3, 23, 3, std::string(GetParam().printPrompt));
    // END starts the launcher.
    DesignMachine m4;
    EXPECT_EQ(m4.run(entry, KeyScript("0")).started, "DIALMENU");
}

INSTANTIATE_TEST_SUITE_P(Programs, DesignScreens,
                         ::testing::ValuesIn(kDesignPrograms, kDesignPrograms + kDesignProgramCount),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sundial
