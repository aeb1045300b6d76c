// The plane questions of the plane dial programs.
#include "plane_dialog.h"

#include <cmath>

#include "format.h"

namespace sundial {

// Draws the title frame, then the explanation box from row 3: three fixed lines naming the axes of
// Oxyz and O'x'y'z', and the program's own line about what marks the time.
void planeDialogScreen(DesignProgram& d, std::string_view markedBy) {
    d.TitleFrameInput();
    d.NoteBox(3, {"Coordinates System  Oxyz          x  -> North ,  y -> West  , z -> Zenith",
                  "Coordinates System  O'x'y'z'      y' -> Downward (Max. Slope)",
                  "                                  z' -> Normal to the plane ", markedBy});
}

namespace {
// Only StepOutcome::Next counts as an accepted answer; any other outcome makes the question that
// asked it return false.
bool taken(StepOutcome o) { return o == StepOutcome::Next; }
}  // namespace

bool askBeta(DesignProgram& d, float& beta) {
    return taken(
        d.ask({.prompt = "Plane's Inclination  BETA (Horiz.pl.= 0)  Deg.dec  (ENT =",
               .fieldCol = 69,
               .lo = -90,
               .hi = 90,
               .echo = {.row = 8, .label = "Plane's Inclinat. BETA   ", .col = 50, .text = "     ####.##  Deg"}},
              beta));
}

bool askAlfa(DesignProgram& d, float& alfa, int alfaField) {
    return taken(d.ask({.prompt = "Plane's Azimuth  ALFA   0=S. |90=W. |-90=E. |180=N. (ENT =",
                        .fieldCol = alfaField,
                        .lo = -180,
                        .hi = 180,
                        .echo = {.row = 9, .label = "Plane's Azimuth   ALFA ", .col = 50, .text = "     ####.##  Deg"}},
                       alfa));
}

bool askResultForm(DesignProgram& d, int& form, int echoCol) {
    if (!taken(d.ask({"Coordinates : 0 = Rectangular    1 = Polar   (ENT =", 60, 0, 1}, form))) return false;
    d.colour(Text, Background);
    d.at(10, echoCol, form == 1 ? "Polar " : "Rectangular ");
    return true;
}

bool askPolarCentre(DesignProgram& d, const PolarCentreTexts& texts, int system, int& centre) {
    if (!taken(d.ask({.prompt = texts.prompt,
                      .fieldCol = texts.fieldCol,
                      .lo = 0,
                      .hi = 1,
                      .where = AskedIn::MessageRow,
                      .above = "Polar Coord. Centre "},
                     centre)))
        return false;
    d.colour(Text, Background);
    d.at(11, 3, "Polar Coord. Centre  :  ");
    if (centre == 0)
        d.p.print(std::string("Origin Coord. System  ") + (system == 1 ? "x y" : "x'y'"));
    else
        d.p.print(texts.other);
    return true;
}

bool askPointCoordinates(DesignProgram& d, Vec3& point, const std::array<std::string, 3>& names, int echoRow,
                         std::string_view close, std::string_view blank) {
    // Pointers into the point let one loop ask x, y and z in turn, each answer going straight into
    // `point`, so an ESC at y leaves the new x in place.
    float* coords[3] = {&point.x, &point.y, &point.z};
    for (int k = 0; k < 3; ++k) {
        d.MessageLine();
        // The name is followed by "(ENT =" so that the offered answer shows after it.
        const std::string prompt = names[static_cast<size_t>(k)] + "  (ENT =";
        if (!taken(d.ask({.prompt = prompt,
                          .fieldCol = 65,
                          .lo = -99999,
                          .hi = 99999,
                          .close = close,
                          .where = AskedIn::Body,
                          .row = 22,
                          .col = 42,
                          .echo = {.row = echoRow, .col = 22 + 12 * k, .text = "#####.##"},
                          .blank = blank},
                         *coords[k])))
            return false;
    }
    return true;
}

bool askPlaneQuestions(DesignProgram& d, const PlaneQuestionTexts& texts, float latitude, float& beta, float& alfa,
                       int& system, PlaneSetting& setting) {
    // BETA is asked first; the latitude matters only for the equator tilt below.
    if (!askBeta(d, beta)) return false;
    // At the equator a horizontal plane is tilted by 0.01 degrees, and the
    // answer offered again is the one computed.
    if (beta == 0 && latitude == 0) beta = 0.01f;
    setting.betaDeg = beta;
    setting.horizontal = setting.betaDeg == 0;
    if (setting.horizontal) {
        // A horizontal plane always gets Oxyz results; ALFA and the system question are skipped,
        // and the caller's alfa and system keep their old values.
        setting.system = 1;
    } else {
        if (!askAlfa(d, alfa, texts.alfaField)) return false;
        if (!taken(d.ask({.prompt = texts.systemPrompt, .fieldCol = 69, .lo = 0, .hi = 1, .where = AskedIn::MessageRow},
                         system)))
            return false;
        // The setting takes the system only once that answer is accepted.
        setting.system = system;
    }
    d.colour(Text, Background);
    d.at(10, 3, std::string("Coordinates  System  :  ") + (setting.system == 1 ? "Oxyz" : "O'x'y'z'"));
    return true;
}

}  // namespace sundial
