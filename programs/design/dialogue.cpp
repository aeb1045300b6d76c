// The dialogue kit: the key choice and the numeric question of every
// program's dialogues.
#include "dialogue.h"

#include "format.h"
#include "program_base.h"

namespace sundial {
namespace {

// Builds the question text from the offer kind. Plain puts the answer in the plain number form
// between prompt and close, and Template fills the prompt as a print template. None, or any value
// the switch does not name, gives the prompt alone.
std::string offerText(const NumberQuestion& q, float offered) {
    switch (q.offer) {
        case Offer::Plain: return std::string(q.prompt) + plainNumber(offered) + std::string(q.close);
        case Offer::Template: return Using(q.prompt, {offered});
        case Offer::None: break;
    }
    return std::string(q.prompt);
}

}  // namespace

// Loops until a key is taken, drawing the prompt again before each key. ESC gives nothing. ENTER
// becomes the digit `enter`, or is skipped when `enter` is negative. Any key is taken only when
// its digit lies in lo..hi and `refused` (when set) does not refuse it.
std::optional<int> ProgramBase::askChoice(const KeyChoice& q) {
    while (true) {
        if (!q.prompt.empty()) {
            PromptLine();
            p.print(q.prompt);
        }
        int code = GetKey(p).code;
        if (code == keycode::Esc) return std::nullopt;
        if (code == keycode::Enter) {
            if (q.enter < 0) continue;
            code = '0' + q.enter;
        }
        const int digit = code - '0';
        if (digit >= q.lo && digit <= q.hi && !(q.refused && q.refused(digit))) return digit;
    }
}

// The `above` line goes into the prompt box opened one row above the question. The question is
// then drawn where `where` says, and the field is read on fieldRow, or on the question's row when
// fieldRow is 0.
FieldAnswer ProgramBase::askField(const NumberQuestion& q, float offered) {
    const std::string text = offerText(q, offered);
    if (!q.above.empty()) {
        PromptLine(q.row - 1);
        p.print(q.above);
    }
    switch (q.where) {
        case AskedIn::PromptBox:
            PromptLine(q.row);
            p.print(text);
            break;
        case AskedIn::MessageRow:
            MessageLine(q.row);
            p.print(text);
            break;
        case AskedIn::Body:
            if (q.textColour >= 0)
                p.color(q.textColour);
            else
                colour(Text, Background);
            if (!q.blank.empty()) at(q.row, q.col, q.blank);
            at(q.row, q.col, text);
            break;
        case AskedIn::Field: break;
    }
    return AskNumber(p, q.fieldRow != 0 ? q.fieldRow : q.row, q.fieldCol, q.lo, q.hi, q.endKeys);
}

// Offers the answer in force each round, so a refused answer is never kept. With refusalBack the
// refusal returns Back instead of asking again. The answer is written only once accepted, then
// echoed when echo.row is nonzero: format wins over plain, and plain wins over the template.
StepOutcome ProgramBase::ask(const NumberQuestion& q, float& answer) {
    while (true) {
        const FieldAnswer a = askField(q, answer);
        if (a.escaped()) return StepOutcome::Escape;
        const float v = a.valueOr(answer);  // ENTER on an empty field keeps the answer
        if (q.accept && !q.accept(v)) {
            if (q.refusalBack) return StepOutcome::Back;
            continue;
        }
        answer = v;
        const NumberEcho& e = q.echo;
        if (e.row != 0) {
            colour(Text, Background);
            if (!e.label.empty()) at(e.row, 3, e.label);
            at(e.row, e.col,
               e.format ? e.format(v) : (e.plain ? std::string(e.text) + plainNumber(v) : Using(e.text, {v})));
        }
        return StepOutcome::Next;
    }
}

// Asks through the float form and truncates toward zero only on Next (7.9 gives 7). On Escape or
// Back the int is left as it was.
StepOutcome ProgramBase::ask(const NumberQuestion& q, int& answer) {
    float v = static_cast<float>(answer);
    const StepOutcome o = ask(q, v);
    if (o == StepOutcome::Next) answer = static_cast<int>(v);
    return o;
}

}  // namespace sundial
