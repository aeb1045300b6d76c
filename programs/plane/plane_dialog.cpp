// The plane questions of the plane dial programs.
#include "plane_dialog.h"

#include <cmath>

#include "format.h"

namespace sundial {

bool askField(DesignProgram& d, int row, int col, float lo, float hi, float& answer) {
    const FieldAnswer a = AskNumber(d.p, row, col, lo, hi);
    answer = a.valueOr(answer);  // ENTER on an empty field keeps the answer
    return !a.escaped();
}

bool askField(DesignProgram& d, int row, int col, float lo, float hi, int& answer) {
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

bool askAnswer(DesignProgram& d, std::string_view text, int col, float lo, float hi, float& answer, bool boxed) {
    openQuestion(d, boxed, std::string(text) + plainNumber(answer) + ") ");
    return askField(d, DesignProgram::kPromptRow, col, lo, hi, answer);
}

bool askAnswer(DesignProgram& d, std::string_view text, int col, float lo, float hi, int& answer, bool boxed) {
    openQuestion(d, boxed, std::string(text) + plainNumber(static_cast<float>(answer)) + ") ");
    return askField(d, DesignProgram::kPromptRow, col, lo, hi, answer);
}

bool askNumbers(DesignProgram& d, std::span<const NumberQuestion> questions) {
    for (const NumberQuestion& q : questions) {
        if (!askAnswer(d, q.prompt, q.fieldCol, q.lo, q.hi, *q.answer)) return false;
        d.colour(Text, Background);
        d.at(q.echoRow, q.echoCol, q.plainEcho ? std::string(q.echo) + plainNumber(*q.answer) : Using(q.echo, {*q.answer}));
    }
    return true;
}

void planeDialogScreen(DesignProgram& d, std::string_view markedBy) {
    d.TitleFrameInput();
    const std::string rows[] = {
        std::string("Coordinates System  Oxyz    ") + "      x  -> North ,  y -> West  , z -> Zenith",
        std::string("Coordinates System  O'x'y'z'") + "      y' -> Downward (Max. Slope)",
        "                                  z' -> Normal to the plane ",
        std::string(markedBy),
    };
    d.NoteBox(rows);
}

bool askPlaneQuestions(DesignProgram& d, const PlaneQuestionTexts& texts, float latitude, float& beta, float& alfa,
                       int& system, PlaneSetting& setting) {
    if (!askAnswer(d, "Plane's Inclination  BETA (Horiz.pl.= 0)  Deg.dec  (ENT =", 69, -90, 90, beta)) return false;
    d.colour(Text, Background);
    d.at(8, 3, "Plane's Inclinat. BETA   ");
    d.at(8, 50, Using("     ####.##  Deg", {beta}));
    // At the equator a horizontal plane is tilted by 0.01 degrees, and the
    // answer offered again is the one computed.
    if (beta == 0 && latitude == 0) beta = 0.01f;
    setting.betaDeg = beta;
    setting.horizontal = setting.betaDeg == 0;
    if (setting.horizontal) {
        setting.system = 1;
    } else {
        if (!askAnswer(d, "Plane's Azimuth  ALFA   0=S. |90=W. |-90=E. |180=N. (ENT =", texts.alfaField, -180, 180,
                       alfa))
            return false;
        d.colour(Text, Background);
        d.at(9, 3, "Plane's Azimuth   ALFA ");
        d.at(9, 50, Using("     ####.##  Deg", {alfa}));
        if (!askAnswer(d, texts.systemPrompt, 69, 0, 1, system, false)) return false;
        setting.system = system;
    }
    d.colour(Text, Background);
    d.at(10, 3, std::string("Coordinates  System  :  ") + (setting.system == 1 ? "Oxyz" : "O'x'y'z'"));
    return true;
}

}  // namespace sundial
