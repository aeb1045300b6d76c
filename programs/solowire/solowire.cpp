// SOLOWIRE: the framework's program with the monofilar dial.
#include "solowire.h"

#include <cmath>

#include "format.h"
#include "solo_dialog.h"
#include "solo_drawing.h"
#include "solo_help.h"
#include "text_frame.h"

namespace sundial {
namespace {

// The main menu: F3 without the place name behind it.
constexpr auto kSoloWireMenu = dialMenu({
    menu::Draw,
    menu::Help,
    {keycode::F3, 16, " F3", " - CHANGE Place ", MenuGate::None, MenuAction::ChangePlace},
    menu::End,
});

// NEW Values: the clock-hour questions; any day part of the first and last
// day is taken, and the hour runs at column 44 during the calculation.
constexpr ValuesDialogue kSoloWireValues{kClockHourSteps, 90, 26, 44,
                                         ValuesTexts{.firstDayMax = 3112, .lastDayMax = 3113}};

}  // namespace

const ProgramTraits kSoloWireTraits = {
    .name = "SOLOWIRE",
    .title = "  MONOFILAR SUNDIALS - ",
    .listingTitle = "MONOFILAR SUNDIAL - ",
    .paletteCount = 18,
    .maxDays = 50,
    .dialFilePrefix = fileprefix::SoloWire,
    .menu = kSoloWireMenu,
    .values = &kSoloWireValues,
    .storedMarks = true,  // a stored design is marked by its number, a saved dial "Saved"
};

SoloWire::SoloWire(Platform& p)
    : DesignProgram(p, kSoloWireTraits), typedSizes(kSoloWireTraits.maxDays), dial(kSoloWireTraits.maxDays) {}

void SoloWire::inputTitleBar() { TitleBar(p, "  MONOFILAR SUNDIALS"); }

void SoloWire::menuEntryTail(const MenuEntry&) {}

SunDataPage SoloWire::sunDataPage() const {
    SunDataPage page{std::string(traits.listingTitle) + "  " + std::string(kCreditText) + "  -  SUN'S DATA "};
    page.pageLabel = " pag. ";
    page.hours = ClockRule::RoundedMinutes;
    page.singlePrecision = true;
    return page;
}

void SoloWire::NewCalculation() {
    if (!askMonofilarDialogue(*this, answers, typedSizes)) return;
    MessageLine(21);
    const MonofilarResult r = computeMonofilarDial(answers, sun.record, sun.table, typedSizes, StartDialCalculation());
    // The dialogue refuses every answer the computation would.
    if (r.status != MonofilarStatus::Computed) return;
    dial.answers = answers;
    dial.p1Shadow = r.p1Shadow;
    dial.p2Shadow = r.p2Shadow;
    dial.sizes = r.sizes;
    dial.line = r.line;
    keepDial(dial, r.record, r.shadow);
    // The sizes of this dial are the ones law 9 offers next.
    typedSizes = r.sizes;
    colour(Text, Background);
    at(19, 3, Using("Sundial Center     #####.##    #####.##    #####.##", {r.line.xC, r.line.yC, 0}));
    EndCalculation();
}

void SoloWire::DrawSundial() { DrawMonofilarDial(*this); }

void SoloWire::HelpPages() { ShowHelpPages(*this, soloWireHelp()); }

int solowire_main(Platform& p) { return SoloWire(p).run(); }

}  // namespace sundial
