// Start-up and the main menu of the design programs.
#include "program.h"

#include "format.h"

namespace sundial {

// zodiacDays is worked out from the answers the sun data was computed with, not from the current
// `values`. A later NEW Values therefore leaves the kept dial's day kind unchanged.
void DialCopy::take(const SundialRecord& computed, const ShadowTable& cells, const SunData& from) {
    record = computed;
    shadow = cells;
    sun = from.table;
    place = from.place;
    zodiacDays = sundial::zodiacDays(from.answers.daysBy, from.answers.fixedChoice);
}

DesignProgram::DesignProgram(Platform& platform, const ProgramTraits& t)
    : ProgramBase(platform, t), model(makeSunModel()), sun(t.maxDays) {}

// Clearing both presence flags closes the SunData and Dial gates in gateOpen. Menu entries that
// need data are then refused until a calculation or load runs.
void DesignProgram::ResetDefaults() {
    sun.record[SD_DayOffset] = 0.5f;
    sun.present = false;
    SundialPresent = false;
    sun.mark = DataMark::None;
    SundialMark = DataMark::None;
    values = ValuesAnswers{};
    nameSlot.clear();
}

namespace {

// The text of a block's mark.
std::string markText(const DataMark& mark, bool dial) {
    // An empty text tells drawMenu to draw no mark row. A Number mark is laid out differently for
    // a dial block than for a sun-data block.
    switch (mark.kind) {
        case DataMark::Kind::None: return {};
        case DataMark::Kind::New: return "      New       ";
        case DataMark::Kind::Saved: return "      Saved     ";
        case DataMark::Kind::Number: return Using(dial ? "    Num.  ###   " : "   Num.   ###   ", {mark.number});
    }
    return {};
}

}  // namespace

void DesignProgram::drawMenu() {
    TitleFrame();
    for (const MenuSection& section : kDesignMenuSections) {
        colour(Highlight, TitleText);
        at(section.row, 3, section.head);
        // Dial sections show SundialMark and every other section shows the sun data's mark. The
        // colours differ the same way.
        const std::string mark = markText(section.dial ? SundialMark : sun.mark, section.dial);
        if (!mark.empty()) {
            colour(Background, section.dial ? Text : MarkBackground);
            at(section.row + 1, 3, mark);
        }
    }
    drawMenuEntries();
}

bool DesignProgram::gateOpen(MenuGate gate) const {
    switch (gate) {
        case MenuGate::None: return true;
        case MenuGate::SunData: return sun.present;
        case MenuGate::Dial: return SundialPresent;
        case MenuGate::GraphSized: return false;  // no graph here
    }
    return false;
}

// Each print action opens the listing channel through ChooseOutput first, and ESC there skips the
// listing. Any action this class does not handle goes to ProgramBase, which handles END, F1 and
// F3.
void DesignProgram::runMenuEntry(const MenuEntry& e, int code) {
    switch (e.action) {
        case MenuAction::LoadSunData: loadOrDelete(false); break;
        case MenuAction::NewValues: NewValues(); break;
        case MenuAction::SaveSunData: saveDesign(false); break;
        case MenuAction::PrintSunData:
            if (ChooseOutput()) SunDataListing();
            break;
        case MenuAction::LoadDial: loadOrDelete(true); break;
        case MenuAction::NewCalculation: NewCalculation(); break;
        case MenuAction::SaveDial: saveDesign(true); break;
        case MenuAction::PrintDial:
            if (ChooseOutput()) SundialListing();
            break;
        // A false DrawOptions sends the user back with nothing drawn. The projection note comes
        // before the drawing, never after it.
        case MenuAction::Draw:
            if (!DrawOptions()) break;
            if (drawingIsProjection()) ProjectionNote();
            DrawSundial();
            break;
        case MenuAction::ProgramKey: programKey(code); break;
        default: ProgramBase::runMenuEntry(e, code); break;
    }
}

std::function<void(int, int)> DesignProgram::StartDialCalculation() {
    PromptLine();
    p.print("SUNDIAL'S CALCULATION");
    at(23, 50, "Day Num.          Hour  ");
    // The slot is rewritten only when it changes, but the hour is rewritten on every call. For the
    // calls (1,6), (1,7), (2,6), the slot is printed on the first and third calls only.
    return [this, shownSlot = 0](int slot, int hour) mutable {
        if (slot != shownSlot) {
            at(23, 60, Using("##", {slot}));
            shownSlot = slot;
        }
        at(23, 75, Using("##", {hour}));
    };
}

// take must run before dialKept, so the dial counts as present only once its copy holds the new
// record.
void DesignProgram::keepDial(DialCopy& kept, const SundialRecord& record, const ShadowTable& cells) {
    kept.take(record, cells, sun);
    dialKept();
}

void DesignProgram::dialKept() {
    SundialPresent = true;
    SundialMark = traits.markNewDial ? DataMark::New : DataMark::None;
}

void DesignProgram::SundialListing() {
    const DialCopy& dial = keptDial();
    const DialTableDays days{dial.sun, dial.dayCount(), dial.zodiacDays};
    // The table days are built once from the kept dial. Each pass re-reads the selection the print
    // menu just set, and the loop ends when the menu is left.
    while (PrintMenu(ListingKind::Dial, dial.sun, dial.dayCount(), dial.hourCount())) {
        const ListingSelection& s = listing.selection();
        if (s.select == PrintSelect::ChoiceOnly)
            DialDataSheet();
        else if (s.select == PrintSelect::OwnListing)
            OwnListing(s.key);
        else
            ListDialTables(listing, dialTableSpec(), days);
    }
}

}  // namespace sundial
