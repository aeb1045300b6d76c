// The dialogue kit of every program: a key chosen among digits, a number
// asked with the answer in force offered, and a table of steps that runs a
// dialogue.  ProgramBase asks the questions (askChoice, ask); the tables and
// questions themselves are data.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace sundial {

// What a step of a dialogue (or one question) ends with.
enum class StepOutcome {
    Next,    // the answer taken: the step that follows
    Again,   // the answer refused: the same step again
    Back,    // the answer refused: the step the table names for it (the start, an earlier step)
    Escape,  // ESC: the step the table names for ESC (often out of the dialogue)
};

// One row of a dialogue's table.  A step enum names its end `Done` (every
// answer taken) and its way out `Leave` (back to the menu).
template <class Step>
struct StepRow {
    Step step;
    Step next;                  // after an accepted answer (or a step that does not apply)
    Step onEsc;                 // after ESC
    Step onBack = Step::Leave;  // after a refusal that goes back
};

// Runs a table of steps from its first row, each asked by `ask`: true when
// Done was reached, false when the dialogue left for the menu.
template <class Step, class Ask>
bool runSteps(std::span<const StepRow<Step>> rows, Ask&& ask) {
    Step step = rows.front().step;
    while (step != Step::Done) {
        if (step == Step::Leave) return false;
        const StepRow<Step>* row = nullptr;
        for (const StepRow<Step>& r : rows)
            if (r.step == step) row = &r;
        if (row == nullptr) return false;
        switch (ask(step)) {
            case StepOutcome::Next: step = row->next; break;
            case StepOutcome::Again: break;
            case StepOutcome::Back: step = row->onBack; break;
            case StepOutcome::Escape: step = row->onEsc; break;
        }
    }
    return true;
}

// A key chosen among the digits lo..hi.  The prompt, when there is one, is
// shown in the prompt box before every key; without one the question is on
// the screen already.  ENTER stands for `enter` (a negative one refuses it);
// a digit `refused` by the state is refused as a key out of the range is:
// the key is asked again.
struct KeyChoice {
    std::string_view prompt = {};
    int lo = 0, hi = 1;
    int enter = 0;
    std::function<bool(int digit)> refused = {};
};

// Where a number is asked.
enum class AskedIn {
    PromptBox,   // the prompt box opened on `row` (PromptLine), the text at column 3
    MessageRow,  // the bordered row alone (MessageLine), for a question whose first line stands above
    Body,        // the text at `col` of `row` (in the text colours or textColour), the box as it is
    Field,       // the text is on the screen already: only the field
};

// How the answer in force is offered.
enum class Offer {
    Plain,     // prompt, the answer in the plain number form, close
    Template,  // the prompt is a print template filled with the answer
    None,      // the prompt as it is (it shows what it offers)
};

// The echo of an accepted answer in the body of the screen.
struct NumberEcho {
    int row = 0;                  // 0: no echo
    std::string_view label = {};  // at column 3 of the row
    int col = 0;
    std::string_view text = {};              // a print template filled with the answer, or (plain) a label before it
    bool plain = false;                      // text then the answer in the plain number form
    std::string (*format)(float) = nullptr;  // the echo's text, where it depends on the answer
};

// A numeric question as data.  The answer in force is offered; ENTER on the
// empty field keeps it.  An answer that `accept` refuses is not kept: the
// question is asked again (or, with refusalBack, the step goes back).
struct NumberQuestion {
    std::string_view prompt;
    int fieldCol;
    float lo, hi;
    std::string_view close = ") ";
    AskedIn where = AskedIn::PromptBox;
    int row = 23;      // the question's row
    int col = 3;       // the question's column in the body
    int fieldRow = 0;  // the field's row, when not the question's
    Offer offer = Offer::Plain;
    NumberEcho echo = {};
    std::function<bool(float)> accept = {};
    bool refusalBack = false;
    std::string_view blank = {};  // written at the question's place before it (a shorter offer leaves nothing)
    std::string_view above = {};  // a first line, in the prompt box opened on the row above
    int textColour = -1;          // the question's colour in the body (a PC colour); -1: the text colours
    // Extended keys (key codes) that end the field as answers of their own
    // (FieldAnswer::Kind::Key), for askField's caller to act on.
    std::span<const int> endKeys = {};
};

}  // namespace sundial
