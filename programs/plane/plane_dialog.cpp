// The plane questions of the plane dial programs.
#include "plane_dialog.h"

#include <cmath>

#include "format.h"

namespace sundial {

void planeDialogScreen(DesignProgram& d, std::string_view markedBy) {
    d.TitleFrameInput();
    d.NoteBox(3, {"Coordinates System  Oxyz          x  -> North ,  y -> West  , z -> Zenith",
                  "Coordinates System  O'x'y'z'      y' -> Downward (Max. Slope)",
                  "                                  z' -> Normal to the plane ", markedBy});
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
