// The questions the plane dial programs share: the explanation box, the
// plane's inclination and azimuth, the system and form of the results, the
// polar centre and a point's three coordinates, with their echoes in the
// body of the screen.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "program.h"
#include "plane_frame.h"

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
    float betaDeg = 0;       // the inclination computed with (0.01 for a typed 0 at latitude 0)
    bool horizontal = true;  // results in Oxyz, no azimuth
    int system = 1;          // the system of the results
};

// Asks BETA, ALFA and the system of the results (the last two not for a
// horizontal plane) and echoes them in rows 8..10.  The answers are kept as
// soon as each is accepted.  False on ESC.
bool askPlaneQuestions(DesignProgram& d, const PlaneQuestionTexts& texts, float latitude, float& beta, float& alfa,
                       int& system, PlaneSetting& setting);

// The plane's inclination BETA (-90..90), echoed on row 8, and its azimuth
// ALFA (-180..180, the field at alfaField), echoed on row 9.  False on ESC.
bool askBeta(DesignProgram& d, float& beta);
bool askAlfa(DesignProgram& d, float& alfa, int alfaField = 67);

// The form of the results, 0 rectangular or 1 polar, echoed at echoCol of
// row 10.  False on ESC.
bool askResultForm(DesignProgram& d, int& form, int echoCol);

// The centre of polar results: 0 the origin of the coordinates, 1 the other
// centre the program names.  Asked under "Polar Coord. Centre " on row 22,
// echoed on row 11 (the origin's axes as the results' system names them).
struct PolarCentreTexts {
    std::string_view prompt = "0=Origin of Coord. x'y'  1=Projection of G on plane (ENT =";
    int fieldCol = 68;
    std::string_view other = "Projection of G on plane        ";
};
bool askPolarCentre(DesignProgram& d, const PolarCentreTexts& texts, int system, int& centre);

// A point's three coordinates (-99999..99999) asked on row 22: each name
// with the answer offered and `close` at column 42 over `blank`, the field
// at column 65; each echoed at once at columns 22, 34 and 46 of echoRow.
// False on ESC (the coordinates given so far kept).
bool askPointCoordinates(DesignProgram& d, Vec3& point, const std::array<std::string, 3>& names, int echoRow,
                         std::string_view close, std::string_view blank);

}  // namespace sundial
