// Whole screens of every design program, compared as one text each: the main
// menu after start-up and the values screen after the default values.
#include <gtest/gtest.h>

#include "design_programs.h"
#include "machine.h"

namespace sundial {
namespace {
using namespace testing;

class DesignScreens : public ::testing::TestWithParam<DesignProgramCase> {};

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
