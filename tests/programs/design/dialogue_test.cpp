// The dialogue kit: a key chosen among digits, a numeric question as data
// and the step-table runner, each asked of a small program headless.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "flatdial.h"
#include "machine.h"
#include "program_base.h"

namespace sundial {
namespace {
using namespace testing;

// A program with nothing of its own: the trial asks what it tests.
class KitProgram : public ProgramBase {
public:
    // Built on the FLATDIAL traits so the base class has a complete set of traits; the dialogue
    // under test is whatever the trial asks, not a menu.
    explicit KitProgram(Platform& p) : ProgramBase(p, kFlatDialTraits) {}

protected:
    // No menu is drawn, so the screen holds only what the trial's question writes, and the tests
    // can read the prompt row and the echo rows alone.
    void drawMenu() override {}
    // Every gate is open, so no gate the base checks can refuse a step the kit is asked to take.
    bool gateOpen(MenuGate) const override { return true; }
    // 180/π rounded to 57.29578.
    double placeDegPerRad() const override { return 57.29578; }
};

// kitMain has to fit the plain program entry that DesignMachine::run takes, so the test body
// reaches it through this global; runTrial sets it before each run.
std::function<void(KitProgram&)> trial;

// Acts as the program's entry: builds the kit program on the machine's platform, asks the trial,
// and returns 0 once the trial returns.
int kitMain(Platform& p) {
    KitProgram k(p);
    trial(k);
    return 0;
}

// Runs the trial with the keys typed; the keys run out after it.
void runTrial(DesignMachine& m, const KeyScript& keys, std::function<void(KitProgram&)> t) {
    // Must be set before run, because run calls kitMain and kitMain reads the trial.
    trial = std::move(t);
    m.run(kitMain, keys);
}

struct ChoiceCase {
    const char* what;
    KeyScript keys;
    KeyChoice question;
    // nullopt where ESC answers, the digit taken otherwise.
    std::optional<int> expected;
};

TEST(DialogueKit, AskChoiceTakesADigitOfTheRangeEnterAsOfferedAndEscAsNone) {
    const ChoiceCase cases[] = {
        {"a digit of the range", KeyScript("1"), {.hi = 2}, 1},
        {"keys out of the range, letters too, are asked again", KeyScript("7A2"), {.hi = 2}, 2},
        {"ENTER stands for the digit offered", KeyScript().enter(), {.hi = 2, .enter = 2}, 2},
        {"ESC", KeyScript("9").esc(), {.hi = 2}, std::nullopt},
        {"a digit below lo", KeyScript("03"), {.lo = 1, .hi = 4, .enter = -1}, 3},
        {"ENTER refused where nothing is offered", KeyScript().enter().type("4"), {.lo = 1, .hi = 4, .enter = -1}, 4},
        {"a digit refused by the state, through ENTER too",
         KeyScript("2").enter().type("1"),
         {.hi = 2, .enter = 2, .refused = [](int d) { return d == 2; }},
         1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        // Starts at -1, a value no case expects, so a trial that never assigned fails instead of
        // passing by chance.
        std::optional<int> got = -1;
        runTrial(m, c.keys, [&](KitProgram& k) { got = k.askChoice(c.question); });
        EXPECT_EQ(got, c.expected);
    }
}

TEST(DialogueKit, AskChoiceShowsItsPromptInThePromptBox) {
    DesignMachine m;
    runTrial(m, KeyScript("1"), [](KitProgram& k) { k.askChoice({.prompt = "Display / Printer  0/1  "}); });
    EXPECT_ROW(m, 23, 3, "Display / Printer  0/1  ");
}

TEST(DialogueKit, AskOffersTheAnswerInForceAndEchoesTheOneTaken) {
    DesignMachine m;
    float answer = 5;
    // Starts at Escape, so only a real Next from ask passes.
    StepOutcome o = StepOutcome::Escape;
    const NumberQuestion q{.prompt = "Radius  (ENT =",
                           .fieldCol = 40,
                           .lo = 0,
                           .hi = 100,
                           .echo = {.row = 9, .label = "Radius", .col = 30, .text = "###.#"}};
    // With 5 in force the prompt offers "(ENT = 5 )". The typed 12.5 is taken and echoed on row 9
    // at column 30 in the five-character ###.# picture, so it reads " 12.5" with a leading blank.
    runTrial(m, KeyScript("12.5").enter(), [&](KitProgram& k) { o = k.ask(q, answer); });
    EXPECT_EQ(o, StepOutcome::Next);
    EXPECT_EQ(answer, 12.5f);
    EXPECT_ROW(m, 23, 3, "Radius  (ENT = 5 ) ");
    EXPECT_ROW(m, 9, 3, "Radius");
    EXPECT_ROW(m, 9, 30, " 12.5");
}

TEST(DialogueKit, AskKeepsTheAnswerOnEnterAndLeavesItOnEsc) {
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "ESC" : "ENTER");
        DesignMachine m;
        float answer = 7;
        StepOutcome o = StepOutcome::Again;
        // ENTER with nothing typed keeps 7. ESC after typing 3 drops the 3. Either way the answer
        // stays 7 and only the outcome differs.
        runTrial(m, esc ? KeyScript("3").esc() : KeyScript().enter(), [&](KitProgram& k) {
            // The question given positionally: prompt, field column, lo and hi.
            o = k.ask({"Size  (ENT =", 40, 0, 100}, answer);
        });
        EXPECT_EQ(o, esc ? StepOutcome::Escape : StepOutcome::Next);
        EXPECT_EQ(answer, 7.0f);
    }
}

TEST(DialogueKit, AskRefusesWhatItsRuleRefusesSilentlyOrBack) {
    // Radius not 0: asked again, the answer in force offered again.
    DesignMachine m;
    float radius = 4;
    StepOutcome o = StepOutcome::Escape;
    const NumberQuestion notZero{
        .prompt = "Radius  (ENT =", .fieldCol = 40, .lo = 0, .hi = 100, .accept = [](float r) { return r != 0; }};
    // 0 is refused by accept and asked again silently; 6 then passes and becomes the answer.
    runTrial(m, KeyScript("0").enter().type("6").enter(), [&](KitProgram& k) { o = k.ask(notZero, radius); });
    EXPECT_EQ(o, StepOutcome::Next);
    EXPECT_EQ(radius, 6.0f);

    // The same refusal going back: Back, the answer kept as it was.
    DesignMachine m2;
    float size = 4;
    NumberQuestion back = notZero;
    // The same rule, but a refusal now ends the question with Back instead of asking again, and
    // size stays at 4.
    back.refusalBack = true;
    runTrial(m2, KeyScript("0").enter(), [&](KitProgram& k) { o = k.ask(back, size); });
    EXPECT_EQ(o, StepOutcome::Back);
    EXPECT_EQ(size, 4.0f);
}

TEST(DialogueKit, AskTakesIntegerAnswers) {
    DesignMachine m;
    int choice = 0;
    // The int overload of ask: the offered 0 shows without decimals in the prompt, and the typed 1
    // lands in the int.
    runTrial(m, KeyScript("1").enter(), [&](KitProgram& k) { k.ask({"Form  (ENT =", 40, 0, 1}, choice); });
    EXPECT_EQ(choice, 1);
    EXPECT_ROW(m, 23, 3, "Form  (ENT = 0 ) ");
}

TEST(DialogueKit, AskFieldEndsOnTheKeysTheQuestionNames) {
    const int next[] = {keycode::PgDn};
    // endKeys lists the keys besides ENTER that end the field; here that is only PgDn.
    const NumberQuestion paged{.prompt = "Number  ", .fieldCol = 40, .lo = 1, .hi = 99, .endKeys = next};
    const NumberQuestion plain{.prompt = "Number  ", .fieldCol = 40, .lo = 1, .hi = 99};
    const struct {
        const char* what;
        const NumberQuestion& question;
        FieldAnswer::Kind kind;
        int key;
        float value;
    } cases[] = {
        {"the key named", paged, FieldAnswer::Kind::Key, keycode::PgDn, 0},
        {"a question naming none: the key ignored", plain, FieldAnswer::Kind::Typed, 0, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignMachine m;
        FieldAnswer a;
        // Keys are 2, PgDn, 3, ENTER. The paged question ends at PgDn and reports Key with PgDn's
        // code and value 0, not returning the typed 2. The plain question skips PgDn and returns
        // the typed 23.
        runTrial(m, KeyScript("2").ext(scan::PgDn).type("3").enter(),
                 [&](KitProgram& k) { a = k.askField(c.question); });
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.key, c.key);
        EXPECT_EQ(a.value, c.value);
        // Either way the prompt stays on the prompt row.
        EXPECT_ROW(m, 23, 3, "Number  ");
    }
}

// The runner, over a table whose steps answer as scripted.
enum class T { A, B, C, Done, Leave };
// Each row reads: the step, where Next goes, where ESC goes, then where Back goes. A Back left out
// leaves the run, as in row A. Done ends the run finished, Leave ends it unfinished.
constexpr StepRow<T> kTable[] = {
    {T::A, T::B, T::Leave},
    {T::B, T::C, T::A, T::A},  // ESC and a refusal back to A
    {T::C, T::Done, T::B},
};

struct RunCase {
    const char* what;
    std::vector<StepOutcome> outcomes;  // in the order the steps are asked
    std::vector<T> asked;
    bool done;
};

TEST(DialogueKit, RunStepsFollowsTheTableForEachOutcome) {
    using O = StepOutcome;
    const RunCase cases[] = {
        {"every answer taken", {O::Next, O::Next, O::Next}, {T::A, T::B, T::C}, true},
        {"again asks the same step", {O::Next, O::Again, O::Next, O::Next}, {T::A, T::B, T::B, T::C}, true},
        {"back goes where the row says",
         {O::Next, O::Back, O::Next, O::Next, O::Next},
         {T::A, T::B, T::A, T::B, T::C},
         true},
        {"ESC goes where the row says",
         {O::Next, O::Next, O::Escape, O::Next, O::Next},
         {T::A, T::B, T::C, T::B, T::C},
         true},
        {"ESC at the start leaves", {O::Escape}, {T::A}, false},
        {"back without a row's target leaves", {O::Back}, {T::A}, false},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<T> asked;
        size_t n = 0;
        // runSteps starts at the first row's step and asks the callback at each step. It returns
        // true on reaching Done and false on leaving.
        const bool done = runSteps(std::span<const StepRow<T>>(kTable), [&](T s) {
            asked.push_back(s);
            // Once the script is used up, every further step answers Escape. The ESC targets carry
            // that back from C to B to A and out, so a runner asking too many steps still ends,
            // and the extra step shows in asked.
            return n < c.outcomes.size() ? c.outcomes[n++] : StepOutcome::Escape;
        });
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(asked, c.asked);
    }
}

}  // namespace
}  // namespace sundial
