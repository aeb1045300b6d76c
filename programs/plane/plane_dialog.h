// The questions that open the dialogue of every plane dial program: the
// explanation box, the plane's inclination and azimuth and the system of the
// results, with their echoes in the body of the screen.
#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "program.h"
#include "questions.h"

namespace sundial {

// What differs between the programs.
struct PlaneQuestionTexts {
    std::string_view markedBy = "The Time is marked by the shadow of the Point G";  // row 6
    int alfaField = 67;
    std::string_view systemPrompt = "Coord.Syst.: 0=O'x'y'z'(on plane)  1=Oxyz (Horz.-Vert.) (ENT =";
};

// The title, the frame and the explanation box (rows 3..7).
void planeDialogScreen(DesignProgram& d, std::string_view markedBy);

// What the plane questions settle.
struct PlaneSetting {
    float betaDeg = 0;      // the inclination computed with (0.01 for a typed 0 at latitude 0)
    bool horizontal = true; // results in Oxyz, no azimuth
    int system = 1;         // the system of the results
};

// Asks BETA, ALFA and the system of the results (the last two not for a
// horizontal plane) and echoes them in rows 8..10.  The answers are kept as
// soon as each is accepted.  False on ESC.
bool askPlaneQuestions(DesignProgram& d, const PlaneQuestionTexts& texts, float latitude, float& beta, float& alfa,
                       int& system, PlaneSetting& setting);

}  // namespace sundial
