// EQTGRAPH's start-up, main menu and NEW Calculation.
#include "eqtgraph.h"

#include "eqt_drawing.h"
#include "eqt_help.h"
#include "format.h"

namespace sundial {
namespace {

// The main menu: a calculation opens 2, the graph's sizes 3 and 4; ENTER
// stands for 1 or 2, marked after its label.
constexpr std::string_view kEnterMark = " - <ENTER>";
// The gates link each entry to gateOpen: Graph's Size needs a calculation, while Printing and
// Drawing also need sizes set since the last F2. enterKey chooses which of the two ENTER-marked
// entries ENTER runs.
constexpr MenuEntry kMenu[] = {
    {'1', 4, "  1", " - NEW Calculation", MenuGate::None, MenuAction::NewCalculation, kEnterMark},
    {'2', 6, "  2", " - Graph's Size", MenuGate::SunData, MenuAction::GraphSize, kEnterMark},
    {'3', 8, "  3", " - Printing         ", MenuGate::GraphSized, MenuAction::Printing},
    {'4', 10, "  4", " - Drawing  ", MenuGate::GraphSized, MenuAction::Draw},
    {keycode::F1, 13, " F1", " - Help", MenuGate::None, MenuAction::Help},
    {keycode::F2, 15, " F2", " - Type of Graph : ", MenuGate::None, MenuAction::NextGraphType},
    {keycode::F3, 17, " F3", " - Change Place:  ", MenuGate::None, MenuAction::ChangePlace},
    {'0', 19, "  0", " - END", MenuGate::None, MenuAction::End},
};

// NEW Calculation: the name, the place (only shown), the days.
constexpr ValuesStepRow kCalculationSteps[] = {
    {ValuesStep::UserName, ValuesStep::Place, ValuesStep::Leave},
    {ValuesStep::Place, ValuesStep::FirstDay, ValuesStep::Leave},
    {ValuesStep::FirstDay, ValuesStep::LastDay, ValuesStep::Leave},
    {ValuesStep::LastDay, ValuesStep::DayInterval, ValuesStep::FirstDay},
    {ValuesStep::DayInterval, ValuesStep::Done, ValuesStep::FixedDays},  // ESC chooses fixed days
    {ValuesStep::FixedDays, ValuesStep::Done, ValuesStep::Leave},
};
// Each step row names a step, the step that follows it and the one ESC leads to. ESC on the last
// day goes back to the first day, and ESC on the interval switches to fixed days. ESC on any other
// step leaves the dialogue.
constexpr ValuesDialogue kCalculation{
    .steps = kCalculationSteps,
    .texts = {.name = "User's name   (ENT = ",
              .place = "Place   (ENT = ",
              .dayInterval = "Interval-Days  (integer) (ENT =",
              .intervalEcho = "Interval     ##   d                  Num. of Days  = ### "},
};

constexpr int kProgressCol = 21;  // the running row on row 19

}  // namespace

// The menu table reaches ProgramBase through these traits; title() falls back to .title only while
// no graph type has been chosen.
const ProgramTraits kEqtGraphTraits = {
    .name = "EQTGRAPH",
    .title = " TIME EQUATION - ",
    .listingTitle = "TIME EQUATION - ",
    .paletteCount = 18,
    .soundRule = SoundRule::UnlessNO,
    .nameInTitle = false,
    .menu = kMenu,
};

// model is built in the initialiser list, before the body runs, so makeGraphRecord can read it.
EqtGraph::EqtGraph(Platform& p) : ProgramBase(p, kEqtGraphTraits), model(makeEqtModel()) {
    record = makeGraphRecord(model);
}

std::string_view EqtGraph::title() const {
    switch (graphType) {
        case GraphType::Cartesian: return " TIME EQUATION  -  XY GRAPH - ";
        case GraphType::Lemniscate: return " TIME EQUATION  -  LEMNISCATA - ";
        case GraphType::Polar: return " TIME EQUATION  -  POLAR GRAPH - ";
        case GraphType::None: break;
    }
    return traits.title;
}

// ENTER runs 2 only after both a calculation and an F2 press. NewCalculation clears
// GraphTypeChosen, so ENTER returns to 1 each time a new calculation is started.
int EqtGraph::enterKey() const { return SunDataPresent && GraphTypeChosen ? '2' : '1'; }

void EqtGraph::drawMenu() {
    TitleFrame();
    drawMenuEntries();
}

void EqtGraph::menuEntryTail(const MenuEntry& e) {
    if (e.action == MenuAction::NextGraphType) {
        colour(Highlight, Background);
        p.print("      ");
        // Indexed by the GraphType value: None (0) prints nothing and 1..3 name the type, so this
        // order must follow the enum.
        static constexpr std::string_view names[] = {"", "XY GRAPH ", "LEMNISCATA ", "POLAR GRAPH"};
        p.print(names[static_cast<int>(graphType)]);
        colour(Text, Background);
    }
    ProgramBase::menuEntryTail(e);
}

bool EqtGraph::gateOpen(MenuGate gate) const {
    switch (gate) {
        case MenuGate::None: return true;
        case MenuGate::SunData: return SunDataPresent;
        case MenuGate::GraphSized: return SunDataPresent && GraphSizesSet;
        case MenuGate::Dial: return false;  // no dial here
    }
    return false;
}

void EqtGraph::runMenuEntry(const MenuEntry& e, int code) {
    switch (e.action) {
        case MenuAction::NewCalculation:
            // Cleared before the dialogue runs, so even an ESC out of it leaves ENTER on 1 until
            // F2 is pressed again.
            GraphTypeChosen = false;
            NewCalculation();
            break;
        case MenuAction::GraphSize: GraphSize(); break;
        case MenuAction::Printing: Printing(); break;
        case MenuAction::Draw: Drawing(); break;
        case MenuAction::NextGraphType:
            GraphTypeChosen = true;
            // F2 cycles Cartesian, Lemniscate, Polar, then back to Cartesian; from None (0) the
            // first press gives Cartesian (1).
            graphType = graphType == GraphType::Polar ? GraphType::Cartesian
                                                      : static_cast<GraphType>(static_cast<int>(graphType) + 1);
            // The record carries the type to the listings and the drawing. Sizes computed for the
            // old type no longer apply, so Printing and Drawing stay gated until menu 2 is
            // completed again.
            record[GR_GraphType] = static_cast<float>(static_cast<int>(graphType));
            GraphSizesSet = false;
            break;
        default: ProgramBase::runMenuEntry(e, code); break;
    }
}

// --- NEW Calculation ----------------------------------------------------------------

StepOutcome EqtGraph::askCalculationStep(ValuesStep step, DayNumbers& range, int& count) {
    const ValuesTexts& texts = kCalculation.texts;
    switch (step) {
        case ValuesStep::UserName: return askName(settings.UserName, texts.name, 20, 56, 20);
        case ValuesStep::Place: {
            // Only ESC stops here. Otherwise the name is echoed on row 3 and the heading of the
            // day questions is drawn on row 6 before the first day is asked.
            if (askName(settings.PlaceName, texts.place, 20, 56, 20) == StepOutcome::Escape) return StepOutcome::Escape;
            colour(Highlight, Background);
            at(3, 3, "Place   ");
            p.color(pc::White);
            p.print(settings.PlaceName);
            PromptLine();
            p.color(pc::LightRed);
            at(6, 3, "Days in Year ");
            colour(Text, Background);
            return StepOutcome::Next;
        }
        case ValuesStep::FirstDay: return askFirstDay(days.firstDay, texts.firstDayMax);
        case ValuesStep::LastDay: return askLastDay(days.lastDay, days.firstDay, texts.lastDayMax, range);
        case ValuesStep::DayInterval:
            // Interval mode is set as soon as this step is reached; FixedDays replaces it only
            // when its own step completes.
            days.daysBy = DaysBy::Interval;
            return askDayInterval(texts, days.dayInterval, range, MaxRows, count);
        case ValuesStep::FixedDays: {
            const StepOutcome o = askFixedDays(days.fixedChoice);
            if (o == StepOutcome::Next) days.daysBy = DaysBy::FixedDays;
            return o;
        }
        default: return StepOutcome::Next;
    }
}

void EqtGraph::NewCalculation() {
    TitleFrame();
    PromptLine();
    // range starts from the previous answers so the steps can offer them again; it and count reach
    // every step by reference through the lambda.
    DayNumbers range = dayNumbers(days.firstDay, days.lastDay);
    int count = 0;
    // A false result means the dialogue was left: nothing is recalculated and SunDataPresent keeps
    // its old value.
    if (!runSteps(kCalculation.steps, [&](ValuesStep step) { return askCalculationStep(step, range, count); })) return;
    CalculateRows(range);
    EndCalculation("Press a key  ");
    // Set only after the table is complete; this is what opens menu 2.
    SunDataPresent = true;
}

void EqtGraph::CalculateRows(const DayNumbers& range) {
    p.color(pc::LightRed);
    at(19, 3, "CALCULATION");
    p.color(pc::White);
    p.print("giorno n.                  ");
    p.color(pc::LightRed);

    // The interval is truncated to whole days. The fixed choice is passed only in fixed mode, but
    // the stored choice is kept for the next dialogue.
    const DayChoice choice{static_cast<int>(days.dayInterval),
                           days.daysBy == DaysBy::FixedDays ? days.fixedChoice : FixedDaysChoice::None};
    const std::vector<float> requested = requestedDayNumbers(model, range, choice);
    const int n = static_cast<int>(requested.size());
    if (days.daysBy == DaysBy::FixedDays) {
        p.color(pc::White);
        at(11, 3, Using("Fixed Days                           Num. of Days  =  ## ", {n}));
        p.color(pc::LightRed);
    }
    // Rows beyond the n requested are the three extra rows and are labelled instead of numbered: n
    // + 1 is the equinox, n + 2 and n + 3 the solstices.
    auto progress = [&](int row) {
        if (row <= n)
            at(19, kProgressCol, plainNumber(static_cast<float>(row)));
        else
            at(19, kProgressCol, row == n + 1 ? "Equinox" : (row == n + 2 ? "Summer Solst." : "Winter Solst."));
    };
    // Its return value becomes dayCount, which listedRows later extends by the three extra rows.
    results.dayCount = calculateDayTable(model, range, requested, results.table, results.marks, progress);
    results.zodiacDays = zodiacDays(days.daysBy, days.fixedChoice);
    // The record takes the days only now: an ESC in the dialogue leaves the
    // record and the table of the last calculation together.
    recordDays(record, range, results.dayCount);

    // Thirteen blanks clear the longest progress label, "Summer Solst." or "Winter Solst.", left
    // at column 21.
    at(19, kProgressCol, std::string(13, ' '));
    p.color(pc::LightRed);
    at(19, 14, "   Completed                         ");
    colour(Text, Background);
}

// --- drawing and help -------------------------------------------------------------------

void EqtGraph::Drawing() {
    // The drawing gets the record, the day table and the month marks of the last completed
    // calculation.
    EqtDrawing drawing(screenContext(*this), model, record, results.table, results.marks);
    drawing.run();
}

void EqtGraph::HelpPages() { ShowHelpPages(*this, eqtGraphHelp()); }

int eqtgraph_main(Platform& p) { return EqtGraph(p).run(); }

}  // namespace sundial
