#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design_programs.h"
#include "flatdial.h"
#include "machine.h"

namespace sundial {
namespace {
using namespace testing;

// Runs FLATDIAL on a script and keeps the program for inspection.
struct FlatRun {
    explicit FlatRun(const KeyScript& keys, const char* setup = kSetup45) : m(setup), program(m.platform) {
        m.frontend.feed(keys);
        try {
            program.run();
        } catch (const ScriptEnded&) {
        }
    }
    DesignMachine m;
    FlatDial program;
};

TEST(ValuesDialogue, OffersTheDefaultsAfterEnt) {
    struct Step {
        int enters;
        const char* prompt;
    } steps[] = {
        {0, "Name    (ENT =Tester) "},
        {1, "Place   (ENT =Test Place) "},
        {2, "LATITUDE   Deg.mm   (999 for Deg.dec )  (ENT = 45\xF8  0' ) "},
        {3, "LONGITUDE - WEST   Deg.mm  (999 for Deg.dec)  (ENT =   0\xF8  0') "},
        {4, "Time-Zone  / East (-) / West (+) / (ENT =  0 h ) "},
        {5, "TIME EQUATION       0 = Without   1 = With "},
        {6, "First Day   MMDD  (ENT = 101 ) "},
        {7, "Last Day   MMDD  (ENT = 1231 )"},
        {8, "Interval-Days  (integ.) (ENT = 30    ESC=Fixed Days)  "},
        {9, "First Hour    HH.minuts (ENT = 6 ) "},
        {10, "Last   Hour    HH.minuts  (ENT = 18 ) "},
        {11, "Interval-Hour  HH.minuts  (ENT = 1 )"},
    };
    for (const auto& s : steps) {
        KeyScript k("2");
        for (int i = 0; i < s.enters; ++i) k.enter();
        FlatRun r(k);
        std::string expected = cp437::toUtf8(s.prompt);
        EXPECT_EQ(r.m.textAt(23, 3, static_cast<int>(std::string(s.prompt).size())), expected) << s.prompt;
    }
}

TEST(ValuesDialogue, DefaultsComputeThirteenDaysAndThirteenHours) {
    FlatRun r(defaultValues());
    FlatRun done(defaultValues().type(" "));
    EXPECT_EQ(done.program.sun.present, true);
    EXPECT_EQ(done.program.sun.mark, DataMark::New);
    const DesignProgram& p = r.program;
    EXPECT_EQ(p.dayCount(), 13);
    EXPECT_EQ(p.hourCount(), 13);
    EXPECT_EQ(p.sun.table(1, kDayRow, 1), 1);
    EXPECT_EQ(p.sun.table(13, kDayRow, 1), 361);
    EXPECT_FLOAT_EQ(p.sun.table(14, kDayRow, 1), 79.2f);
    EXPECT_EQ(p.sun.table(15, kDayRow, 1), 172);
    EXPECT_EQ(p.sun.table(16, kDayRow, 1), 355.5f);
    EXPECT_ROW(r.m, 11, 3, "Interval     30   d                  Num. of Days  =  13 ");
    EXPECT_ROW(r.m, 16, 3, "Interval      1    0                 Num. of Hours =  13 ");
    EXPECT_ROW(r.m, 19, 3, "CALCULATION");
    EXPECT_ROW(r.m, 23, 3, "Press a Key ");
    // Summer solstice at noon, latitude 45: altitude 68.4388 degrees, due South.
    EXPECT_NEAR(p.sun.table(15, 7, SunAltitude) * p.model.DegPerRad, 68.4388, 1e-3);
    EXPECT_NEAR(p.sun.table(15, 7, SunAzimuth), 0, 1e-6);
    EXPECT_EQ(p.sun.present, false) << "set once the key after the calculation is pressed";
}

TEST(ValuesDialogue, RefusesALatitudeBeyondThePole) {
    // 90.30 converts to 90.5 degrees: asked again; 45.70 is 46 degrees 10 minutes.
    FlatRun r(KeyScript("2").enter().enter().type("90.30").enter().type("45.70").enter());
    EXPECT_FLOAT_EQ(r.program.settings.LatitudeDegMin, 45.70f);
    EXPECT_NEAR(r.program.LatitudeRad * r.program.model.DegPerRad, 46.1667, 1e-3);
    EXPECT_EQ(r.m.textAt(5, 3, 20), cp437::toUtf8("Lat.         46.17 \xF8"));
}

TEST(ValuesDialogue, DecimalDegreesWith999) {
    FlatRun r(KeyScript("2").enter().enter().type("999").enter().type("45").enter());
    EXPECT_FLOAT_EQ(r.program.LatitudeRad, static_cast<float>(45 / (180 / 3.1415926)));
    EXPECT_FLOAT_EQ(r.program.settings.LatitudeDegMin, 45.0f);
}

TEST(ValuesDialogue, EquationOfTimeFlagIsZeroOrOne) {
    KeyScript k("2");
    for (int i = 0; i < 5; ++i) k.enter();
    k.type(".5").enter();
    for (int i = 0; i < 6; ++i) k.enter();
    FlatRun r(k.pause());
    EXPECT_EQ(r.program.sun.record[SD_TimeEquationFlag], 1);
    EXPECT_ROW(r.m, 6, 40, "With Time Equation ");
}

TEST(ValuesDialogue, TooManyDaysAsksTheIntervalAgain) {
    KeyScript k("2");
    for (int i = 0; i < 8; ++i) k.enter();
    k.type("1").enter();
    FlatRun r(k);
    EXPECT_ROW(r.m, 23, 3, "TOO LITTLE - Press a Key  ");
    FlatRun again(KeyScript(k).type(" "));
    EXPECT_ROW(again.m, 23, 3, "Interval-Days  (integ.) (ENT =");
}

// The whole number after `after` in text (-1 when there is none).
int numberAfter(const std::string& text, const std::string& after) {
    const size_t at = text.find(after);
    if (at == std::string::npos) return -1;
    return std::atoi(text.c_str() + at + after.size());
}

struct DayIntervalCase {
    const char* what;
    const char *first, *last, *entry;  // as typed
    int interval, count;
};

// The day interval as the dialogue takes it, in every design program: the
// fraction of the entry cut, 0 taken as 1, the days counted from the first
// to the last day; more days than the program holds: "TOO LITTLE".
TEST(ValuesDialogue, DayIntervalAsEachProgramTakesIt) {
    const DayIntervalCase cases[] = {
        {"year every 30 days", "101", "1231", "30", 30, 13},
        {"fraction cut", "101", "1231", "30.9", 30, 13},
        {"7.9 is 7 days", "101", "1231", "7.9", 7, 53},
        {"7.3 is 7 days", "101", "1231", "7.3", 7, 53},
        {"8 days", "101", "1231", "8", 8, 46},
        {"December into January", "1201", "131", "30", 30, 3},
        {"into next year with month 13", "1215", "1315", "5", 5, 7},
        {"interval 0 taken as 1", "101", "115", "0", 1, 15},
        {"one day", "621", "621", "7", 7, 1},
        {"50 days", "101", "219", "1", 1, 50},
        {"51 days", "101", "220", "1", 1, 51},
        {"75 days", "101", "316", "1", 1, 75},
        {"76 days", "101", "317", "1", 1, 76},
        {"every day of the year", "101", "1231", "1", 1, 365},
    };
    for (size_t i = 0; i < kDesignProgramCount; ++i) {
        const DesignProgramCase& p = kDesignPrograms[i];
        const int limit = p.dayLimit ? p.dayLimit : p.traits.maxDays;
        const int enters = entersToFirstDay(p);
        ASSERT_GE(enters, 0) << p.name;
        for (const DayIntervalCase& c : cases) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.what);
            if (std::atof(c.last) > p.traits.values->texts.lastDayMax) continue;  // its last day question refuses it
            KeyScript k = newValuesKey(p);
            for (int e = 0; e < enters; ++e) k.enter();
            k.type(c.first).enter().type(c.last).enter().type(c.entry).enter();
            DesignMachine m;
            m.run(p.entry, k);
            if (c.count > limit) {
                EXPECT_ROW(m, 23, 3, "TOO LITTLE - Press a Key  ");
            } else {
                const std::string echo = m.textAt(11, 3, 70);
                EXPECT_EQ(numberAfter(echo, "Interval"), c.interval) << echo;
                EXPECT_EQ(numberAfter(echo, "Num. of Days  ="), c.count) << echo;
            }
        }
    }
}

TEST(ValuesDialogue, TooManyHoursOffersTheLastIntervalTaken) {
    // An interval of 10 minutes from 6 to 18 is 73 rows: refused, and ENTER
    // then takes the interval of 1 hour offered before, not the refused one.
    KeyScript k("2");
    for (int i = 0; i < 11; ++i) k.enter();
    k.type(".10").enter();
    FlatRun r(k);
    EXPECT_ROW(r.m, 23, 3, "TOO  LITTLE - Press a Key ");
    FlatRun again(KeyScript(k).type(" "));
    EXPECT_ROW(again.m, 23, 3, "Interval-Hour  HH.minuts  (ENT = 1 )");
    FlatRun done(KeyScript(k).type(" ").enter().pause());
    EXPECT_EQ(done.program.hourCount(), 13);
}

TEST(ValuesDialogue, HoursFromHalfPast) {
    KeyScript k("2");
    for (int i = 0; i < 9; ++i) k.enter();
    k.type("6.30").enter().type("18.30").enter().enter();
    FlatRun r(k);
    EXPECT_EQ(r.program.hourCount(), 13);
    EXPECT_FLOAT_EQ(r.program.sun.table(1, 1, SunClockHour), 6.5f);
    EXPECT_ROW(r.m, 14, 3, "First         6 h 30 min.");
}

TEST(ValuesDialogue, FixedDaysOfEachMonth) {
    // ESC at the interval: the fixed days; choice 3 from 0105 leaves January out.
    KeyScript k("2");
    for (int i = 0; i < 6; ++i) k.enter();
    k.type("105").enter().enter().esc().type("3").enter().enter().enter();
    FlatRun r(k);
    EXPECT_EQ(r.program.dayCount(), 33);
    EXPECT_EQ(r.program.sun.table(1, kDayRow, 1), 32);
    EXPECT_EQ(r.program.sun.record[SD_DayInterval], 10);
    EXPECT_ROW(r.m, 11, 3, "Fixed Days                           Num. of Days  =  33 ");
}

TEST(ValuesDialogue, EscReturnsToTheMenu) {
    FlatRun r(KeyScript("2").enter().esc());
    EXPECT_ROW(r.m, 4, 3, "AZIMUTH-ALTITUDE");
    EXPECT_EQ(r.program.sun.present, false);
}

// ---------------------------------------------------------------------------
// The questions every design program asks alike, with its own texts and limits.

class ValuesDialogueOf : public ::testing::TestWithParam<DesignProgramCase> {};

// The dialogue of the program's NEW Values.
const ValuesDialogue& valuesOf(const DesignProgramCase& p) { return *p.traits.values; }

// NEW Values up to the question of `step`, every answer before it taken.
KeyScript valuesUpTo(const DesignProgramCase& p, ValuesStep step) {
    KeyScript k = newValuesKey(p);
    const int enters = entersTo(valuesOf(p), step);
    EXPECT_GE(enters, 0) << "the dialogue asks no such step";
    for (int i = 0; i < enters; ++i) k.enter();
    return k;
}

// A text up to its first template field: what the prompt shows before the
// answer offered.
std::string beforeTemplate(std::string_view text) { return std::string(text.substr(0, text.find('#'))); }

// The start of the prompt of each step, from the program's texts where it
// has its own.
std::string promptOf(ValuesStep step, const ValuesTexts& t) {
    switch (step) {
        case ValuesStep::UserName: return std::string(t.name);
        case ValuesStep::Place: return std::string(t.place);
        case ValuesStep::Latitude: return beforeTemplate(t.latitude);
        case ValuesStep::Longitude: return beforeTemplate(t.longitude);
        case ValuesStep::TimeZone: return beforeTemplate(t.timeZone);
        case ValuesStep::TimeEquation: return std::string(t.timeEquation);
        case ValuesStep::FirstDay: return "First Day   MMDD  (ENT =";
        case ValuesStep::LastDay: return "Last Day   MMDD  (ENT =";
        case ValuesStep::DayInterval: return std::string(t.dayInterval);
        case ValuesStep::FixedDays: return "Days in Month  :  1)  1st";
        case ValuesStep::FirstHour: return "First Hour    HH.minuts (ENT =";
        case ValuesStep::LastHour: return "Last   Hour    HH.minuts  (ENT =";
        case ValuesStep::HourInterval: return "Interval-Hour  HH.minuts  (ENT =";
        default: return {};
    }
}

// The prompt row from column 3, as long as `start`.
std::string promptStart(const DesignMachine& m, const std::string& start) {
    return m.textAt(23, 3, static_cast<int>(start.size()));
}

TEST_P(ValuesDialogueOf, AsksItsQuestionsInOrder) {
    const ValuesDialogue& d = valuesOf(GetParam());
    int asked = 0;
    for (ValuesStep s = d.steps.front().step; s != ValuesStep::Done;
         s = std::find_if(d.steps.begin(), d.steps.end(), [&](const ValuesStepRow& r) { return r.step == s; })->next) {
        if (s == ValuesStep::LongitudeShown) continue;
        const std::string prompt = promptOf(s, d.texts);
        SCOPED_TRACE(prompt);
        DesignMachine m;
        m.run(GetParam().entry, valuesUpTo(GetParam(), s));
        EXPECT_EQ(promptStart(m, prompt), cp437::toUtf8(prompt));
        ASSERT_LT(++asked, 20);
    }
    EXPECT_GE(asked, 9) << "the place, the days and the hours";
}

TEST_P(ValuesDialogueOf, LatitudeBeyondItsLimitIsAskedAgain) {
    // A minute beyond the limit (in degrees.minutes) is asked again; 45.70
    // is taken as 46 degrees 10 minutes.
    const ValuesDialogue& d = valuesOf(GetParam());
    const std::string beyond = std::to_string(static_cast<int>(d.latitudeLimitDeg)) + ".01";
    const KeyScript k = valuesUpTo(GetParam(), ValuesStep::Latitude).type(beyond).enter();
    DesignMachine m;
    m.run(GetParam().entry, k);
    EXPECT_EQ(promptStart(m, promptOf(ValuesStep::Latitude, d.texts)),
              cp437::toUtf8(promptOf(ValuesStep::Latitude, d.texts)));
    DesignMachine then;
    then.run(GetParam().entry, KeyScript(k).type("45.70").enter());
    EXPECT_EQ(then.textAt(5, 3, 20), cp437::toUtf8("Lat.         46.17 \xF8"));
}

TEST_P(ValuesDialogueOf, KeptLatitudeIsCheckedBothWays) {
    // The latitude of SETUP.GNM kept with ENTER holds to the field's limits
    // at both ends, as a typed one does: in NEW Values (the packed and the
    // decimal field) and at F3 it is asked again below 0 and beyond the
    // program's limit, or when it is no number at all (1E+39 is beyond the
    // single precision).
    const ValuesDialogue& d = valuesOf(GetParam());
    const std::string limit = std::to_string(static_cast<int>(d.latitudeLimitDeg));
    const std::string prompt = promptOf(ValuesStep::Latitude, d.texts);
    const struct {
        std::string latitude;  // in SETUP.GNM
        bool taken;
    } latitudes[] = {{"-30", false}, {"-.01", false},        {"0", true},      {"45", true},
                     {limit, true},  {limit + ".01", false}, {"1E+39", false}, {"-1E+39", false}};
    const struct {
        const char* what;
        KeyScript keys;
    } ways[] = {
        {"NEW Values", KeyScript(valuesUpTo(GetParam(), ValuesStep::Latitude)).enter()},
        {"NEW Values, decimal", KeyScript(valuesUpTo(GetParam(), ValuesStep::Latitude)).type("999").enter().enter()},
        {"F3", KeyScript().ext(scan::F3).enter().enter()}};
    for (const auto& way : ways)
        for (const auto& c : latitudes) {
            SCOPED_TRACE(::testing::Message() << way.what << " at " << c.latitude);
            std::string setup = kSetup45;
            setup.replace(setup.find(" 45 "), 4, (c.latitude[0] == '-' ? "" : " ") + c.latitude + " ");
            DesignMachine m(setup.c_str());
            m.run(GetParam().entry, way.keys);
            EXPECT_EQ(promptStart(m, prompt) == cp437::toUtf8(prompt), !c.taken) << m.textAt(23, 3, 70);
        }
}

TEST_P(ValuesDialogueOf, LatitudeInDecimalDegreesWith999) {
    const ValuesTexts& t = valuesOf(GetParam()).texts;
    const KeyScript k = valuesUpTo(GetParam(), ValuesStep::Latitude).type("999").enter();
    DesignMachine m;
    m.run(GetParam().entry, k);
    EXPECT_EQ(promptStart(m, beforeTemplate(t.latitudeDecimal)), beforeTemplate(t.latitudeDecimal));
    DesignMachine then;
    then.run(GetParam().entry, KeyScript(k).type("45.5").enter());
    EXPECT_EQ(then.textAt(5, 3, 20), cp437::toUtf8("Lat.         45.50 \xF8"));
}

TEST_P(ValuesDialogueOf, EquationOfTimeFlagIsZeroOrOne) {
    // 0.5 is taken, and shown as with the equation of time.
    const ValuesDialogue& d = valuesOf(GetParam());
    if (!d.asks(ValuesStep::TimeEquation)) GTEST_SKIP() << "no equation of time asked";
    DesignMachine m;
    m.run(GetParam().entry, valuesUpTo(GetParam(), ValuesStep::TimeEquation).type(".5").enter());
    EXPECT_ROW(m, 6, 40, std::string(d.texts.withEquation));
}

TEST_P(ValuesDialogueOf, TooManyHoursOffersTheLastIntervalTaken) {
    // An interval of 10 minutes over 12 hours is 73 rows: refused, and ENTER
    // then takes the interval of 1 hour offered before, not the refused one.
    const KeyScript k = valuesUpTo(GetParam(), ValuesStep::HourInterval).type(".10").enter();
    DesignMachine m;
    m.run(GetParam().entry, k);
    EXPECT_ROW(m, 23, 3, "TOO  LITTLE - Press a Key ");
    DesignMachine again;
    again.run(GetParam().entry, KeyScript(k).type(" "));
    EXPECT_ROW(again, 23, 3, "Interval-Hour  HH.minuts  (ENT = 1 )");
    DesignMachine done;
    done.run(GetParam().entry, KeyScript(k).type(" ").enter().pause());
    EXPECT_EQ(screenDiff(done.screen(), GetParam().valuesScreen), "");
}

TEST_P(ValuesDialogueOf, HoursFromHalfPast) {
    DesignMachine m;
    m.run(GetParam().entry,
          valuesUpTo(GetParam(), ValuesStep::FirstHour).type("6.30").enter().type("18.30").enter().enter());
    EXPECT_ROW(m, 14, 3, "First         6 h 30 min.");
    EXPECT_ROW(m, 15, 3, "Last         18   30");
    EXPECT_ROW(m, 16, 3, "Interval      1    0                 Num. of Hours =  13 ");
}

TEST_P(ValuesDialogueOf, LastHourBeforeTheFirstIsExchanged) {
    // 18 to 6 is 6 to 18; a last hour of 0 is 24.
    DesignMachine m;
    m.run(GetParam().entry, valuesUpTo(GetParam(), ValuesStep::FirstHour).type("18").enter().type("6").enter().enter());
    EXPECT_ROW(m, 16, 3, "Interval      1    0                 Num. of Hours =  13 ");
    DesignMachine midnight;
    midnight.run(GetParam().entry,
                 valuesUpTo(GetParam(), ValuesStep::FirstHour).type("12").enter().type("0").enter().enter());
    EXPECT_ROW(midnight, 16, 3, "Interval      1    0                 Num. of Hours =  13 ");
}

INSTANTIATE_TEST_SUITE_P(Programs, ValuesDialogueOf, ::testing::ValuesIn(designProgramsAskingTheirValues()),
                         programName);

// The day questions and the way out, in every design program, EQTGRAPH too.
class DaysDialogueOf : public ::testing::TestWithParam<DesignProgramCase> {};

TEST_P(DaysDialogueOf, FixedDaysOfEachMonth) {
    // ESC at the interval: the fixed days; choice 3 from 0105 leaves January out.
    KeyScript k = newValuesKey(GetParam());
    for (int i = entersToFirstDay(GetParam()); i > 0; --i) k.enter();
    k.type("105").enter().enter().esc().type("3");
    if (GetParam().asksTraitsValues) k.enter().enter().enter();
    DesignMachine m;
    m.run(GetParam().entry, k);
    EXPECT_ROW(m, 11, 3, "Fixed Days                           Num. of Days  =  33 ");
}

TEST_P(DaysDialogueOf, EscReturnsToTheMenu) {
    DesignMachine m;
    m.run(GetParam().entry, newValuesKey(GetParam()).enter().esc());
    EXPECT_EQ(screenDiff(m.screen(), GetParam().menuScreen), "");
    DesignMachine nothing;
    nothing.run(GetParam().entry, newValuesKey(GetParam()).enter().esc().type(GetParam().refusedAtStart));
    EXPECT_EQ(screenDiff(nothing.screen(), GetParam().menuScreen), "") << "nothing was computed";
}

INSTANTIATE_TEST_SUITE_P(Programs, DaysDialogueOf,
                         ::testing::ValuesIn(kDesignPrograms, kDesignPrograms + kDesignProgramCount), programName);

TEST(ChangePlace, KeepsTheNewPlaceForTheRun) {
    FlatRun r(KeyScript()
                  .ext(scan::F3)
                  .type("Roma")
                  .enter()
                  .type("41.54")
                  .enter()
                  .type("-12.29")
                  .enter()
                  .type("-1")
                  .enter()
                  .type(" "));
    EXPECT_EQ(r.program.settings.PlaceName, "Roma");
    EXPECT_FLOAT_EQ(r.program.settings.LatitudeDegMin, 41.54f);
    EXPECT_FLOAT_EQ(r.program.settings.LongitudeDegMin, -12.29f);
    EXPECT_EQ(r.program.settings.TimeZoneHours, -1);
    EXPECT_ROW(r.m, 16, 22, " F3 - CHANGE Place - now : Roma");
}

}  // namespace
}  // namespace sundial
