// The numeric questions of the dialogues.
#include "questions.h"

#include "format.h"

namespace sundial {

// Asks within lo..hi at the given row and column; true unless the field was left with ESC.
bool askField(DesignProgram& d, int row, int col, float lo, float hi, float& answer) {
    const FieldAnswer a = AskNumber(d.p, row, col, lo, hi);
    answer = a.valueOr(answer);  // ENTER on an empty field keeps the answer
    return !a.escaped();
}

bool askField(DesignProgram& d, int row, int col, float lo, float hi, int& answer) {
    // The int answer goes through the float field and comes back truncated by the cast, so 3.7
    // typed becomes 3; on ESC the int is never written.
    float v = static_cast<float>(answer);
    if (!askField(d, row, col, lo, hi, v)) return false;
    answer = static_cast<int>(v);
    return true;
}

namespace {
void openQuestion(DesignProgram& d, bool boxed, std::string_view text) {
    if (boxed)
        d.PromptLine();
    else
        d.MessageLine();
    d.p.print(text);
}
}  // namespace

bool askAnswer(DesignProgram& d, std::string_view text, int col, float lo, float hi, float& answer, bool boxed,
               std::string_view close) {
    // The answer in force is printed inside the question, between text and close, before the field
    // is read.
    openQuestion(d, boxed, std::string(text) + plainNumber(answer) + std::string(close));
    return askField(d, DesignProgram::kPromptRow, col, lo, hi, answer);
}

// The int form always closes with ") "; it has no close parameter.
bool askAnswer(DesignProgram& d, std::string_view text, int col, float lo, float hi, int& answer, bool boxed) {
    openQuestion(d, boxed, std::string(text) + plainNumber(static_cast<float>(answer)) + ") ");
    return askField(d, DesignProgram::kPromptRow, col, lo, hi, answer);
}

bool askNumbers(DesignProgram& d, std::span<const NumberQuestion> questions) {
    for (const NumberQuestion& q : questions) {
        // Each answer is written through its pointer, so the answers given before an ESC stay in
        // the caller's variables.
        if (!askAnswer(d, q.prompt, q.fieldCol, q.lo, q.hi, *q.answer)) return false;
        d.colour(Text, Background);
        // The text colours are set again after the prompt box; plainEcho appends the plain number,
        // otherwise echo is a Using template filled with the answer.
        d.at(q.echoRow, q.echoCol, q.plainEcho ? std::string(q.echo) + plainNumber(*q.answer) : Using(q.echo, {*q.answer}));
    }
    return true;
}

}  // namespace sundial
