// Numeric questions of the dialogues: a question asked in the prompt box
// with the answer in force offered after "(ENT =", the field on row 23, and
// the answer echoed in the body of the screen.  Every dial dialogue asks
// its numbers this way.
#pragma once
#include <span>
#include <string_view>

#include "program.h"

namespace sundial {

// A numeric answer asked in the prompt box: text + the answer in the plain
// number form + close (") ", or ")  " where a question has two blanks), the
// field at col.  The prompt row is opened with PromptLine (or, with boxed
// false, cleared with MessageLine).  ENTER on an empty field keeps the
// answer; false on ESC.
bool askAnswer(DesignProgram& d, std::string_view text, int col, float lo, float hi, float& answer, bool boxed = true,
               std::string_view close = ") ");
bool askAnswer(DesignProgram& d, std::string_view text, int col, float lo, float hi, int& answer, bool boxed = true);
// The same with the question already on the screen: only the field.
bool askField(DesignProgram& d, int row, int col, float lo, float hi, float& answer);
bool askField(DesignProgram& d, int row, int col, float lo, float hi, int& answer);

// A numeric question as data: asked in the prompt box (prompt, the answer
// offered, ") "), echoed in the body at echoRow, echoCol: with the print
// template `echo`, or, when plainEcho, as `echo` followed by the answer in the
// plain number form.
struct NumberQuestion {
    std::string_view prompt;
    int fieldCol;
    float lo, hi;
    int echoRow, echoCol;
    std::string_view echo;
    bool plainEcho;
    float* answer;
};
// Asks the questions in order; false on ESC (the answers given so far kept).
bool askNumbers(DesignProgram& d, std::span<const NumberQuestion> questions);

}  // namespace sundial
