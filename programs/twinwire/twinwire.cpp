// TWINWIRE's frame and its NEW Calculation: FLATDIAL's program with its own
// titles, menu texts and values texts, and the bifilar dialogue (the plane,
// the form of the results, the two wires) followed by the computation.
#include "twinwire.h"

#include "format.h"
#include "plane_dialog.h"
#include "text_frame.h"
#include "twin_drawing.h"
#include "twin_help.h"

namespace sundial {
namespace {

// The main menu: FLATDIAL's, with three texts of its own.
constexpr auto kTwinWireMenu =
    dialMenu({{'9', 13, "  9", " - DRAW             ", MenuGate::Dial, MenuAction::Draw},
              menu::Help,
              {keycode::F3, 16, " F3", " - CHANGE  Place - now : ", MenuGate::None, MenuAction::ChangePlace},
              menu::End},
             {'2', 5, "  2 - <ENTER>", " - NEW   Values ", MenuGate::None, MenuAction::NewValues});

// The values dialogue's questions in TWINWIRE's words; the last day cannot
// be typed as month 13.
constexpr ValuesTexts kTwinWireTexts{
    .name = "Name    (ENT = ",
    .place = "Place   (ENT = ",
    .latitude = "LATITUDE   Deg.mm   (999 for Deg.dec )  (ENT = ###" PC_DEGREE " ##' ) ",
    .latitudeDecimal = "LATITUDE   Deg.decimals  (ENT = ##.##) ",
    .longitude = "LONGITUDE - WEST   Deg.mm  (999 for Deg.dec)  (ENT = ####" PC_DEGREE " ##') ",
    .longitudeDecimal = "LONGITUDE-WEST   Deg.decimals  (ENT = ####.##) ",
    .timeZone = "Time-Zone  / West (+) / East (-) / (ENT = ### h ) ",
    .timeEquation = "EQUATION of TIME    0 = Without   1 = With ",
    .withEquation = "With Equation of Time",
    .withoutEquation = "Without Equation of Time ",
    .dayInterval = "Interval-Days  (integ.) (ENT=",
    .firstDayMax = 1231,
    .lastDayMax = 1231,
};
constexpr ValuesDialogue kTwinWireValues{kClockHourSteps, 90, 26, 44, kTwinWireTexts};
constexpr ValuesDialogue kTwinWirePlace{kPlaceSteps, 90, 26, 44, kTwinWireTexts};

// The plane questions: FLATDIAL's, with the azimuth's field and the system
// prompt where TWINWIRE has them.
constexpr PlaneQuestionTexts kTwinWireQuestions{
    .markedBy = "The Time is marked by the intersection of the shadows of two Straight Lines",
    .alfaField = 69,
    .systemPrompt = "Coord.Syst.: 0=O'x'y'z'(on plane)  1=Oxyz (Horz.-Vert.) (ENT=",
};

// A wire's number in the plain number form: " 1 ", " 2 ".
std::string wireNumber(int w) { return plainNumber(static_cast<float>(w)); }

}  // namespace

const ProgramTraits kTwinWireTraits = {
    .name = "TWINWIRE",
    .title = "  BIFILAR SUNDIALS - ",
    .listingTitle = "BIFILAR SUNDIAL - ",
    .paletteCount = 18,
    .dialFilePrefix = fileprefix::TwinWire,
    .menu = kTwinWireMenu,
    .values = &kTwinWireValues,
    .place = &kTwinWirePlace,
};

PlanePoint BifilarDialCopy::centre() const {
    const int first = resultSystem() == 1 ? BD_CentreX : BD_CentrePlaneX;
    return {record[first], record[first + 1]};
}

TwinWire::TwinWire(Platform& p) : DesignProgram(p, kTwinWireTraits), dial(kTwinWireTraits.maxDays) {}

// The dialogue's title bar is the menu's, credit text included.
void TwinWire::inputTitleBar() { TitleBar(p, title()); }

void TwinWire::ResetDefaults() {
    DesignProgram::ResetDefaults();
    // The wire points offered are kept: only start-up sets them.
    BifilarAnswers fresh;
    fresh.wires = answers.wires;
    answers = fresh;
}

bool TwinWire::drawingIsProjection() const { return dial.record[BD_ResultSystem] == 1 && dial.record[BD_Beta] != 0; }

void TwinWire::DrawSundial() { DrawBifilarDial(*this); }

void TwinWire::HelpPages() { ShowHelpPages(*this, twinWireHelp()); }

// ---------------------------------------------------------------------------
// NEW Calculation.

void TwinWire::refuse(std::string_view message) {
    MessageLine(21);
    PromptLine();
    Beep();
    p.print(message);
    GetKey(p);
}

bool TwinWire::askWires(BifilarAnswers& a, int pointSystem) {
    const std::string_view names = pointSystem == 1 ? "X Y Z " : "X'Y'Z'";
    for (int w = 1; w <= 2; ++w) {
        Wire& wire = a.wires[static_cast<size_t>(w - 1)];
        while (true) {
            for (int pt = 1; pt <= 2; ++pt) {
                const std::string label = std::to_string(pt) + std::to_string(w);
                const int row = 3 * w + 10 + pt;
                PromptLine(22);
                p.print("Str.Line n." + wireNumber(w) + "  >>  " + (pointSystem == 1 ? "P-" : "P'-") + label +
                        "  :   ");
                at(3 * w + 11, 3, "Str.Line n." + wireNumber(w));
                at(row, 19, "P" + label + std::string(40, ' '));
                Vec3& point = pt == 1 ? wire.p1 : wire.p2;
                std::array<std::string, 3> coordinates;
                for (size_t k = 0; k < 3; ++k) coordinates[k] = std::string(names.substr(2 * k, 2)) + "-" + label;
                // Blanks up to the field, so a shorter offer leaves nothing of the last.
                if (!askPointCoordinates(*this, point, coordinates, row, ") = ", std::string(23, ' '))) return false;
            }
            if (wireDefined(wire)) break;
            refuse("Straight Line " + wireNumber(w) + " is NOT  defined -  REPEAT Input");
        }
    }
    return true;
}

bool TwinWire::askDialogue(BifilarAnswers& a) {
    const float lat = sun.record[SD_Latitude];
    planeDialogScreen(*this, kTwinWireQuestions.markedBy);
    PlaneSetting plane;
    if (!askPlaneQuestions(*this, kTwinWireQuestions, lat, a.beta, a.alfa, a.resultSystem, plane)) return false;

    if (!askResultForm(*this, a.polarForm, 58)) return false;
    if (a.polarForm == 1 &&
        !askPolarCentre(*this,
                        {"0=Origin of Coord. x'y'  1=Sundial's centre (ENT =", 60, "Sundial's Centre                "},
                        plane.system, a.polarCentre))
        return false;

    // The system of the wire points (Oxyz with results in Oxyz), then the
    // points; parallel wires are refused and both asked again.
    while (true) {
        int pointSystem = 1;
        if (plane.system == 0) {
            OptionBox(20, {"The Coordinates of Points of the 2 Straight Lines",
                           "   are  : ", "    0 = in O'x'y'z' System (Sundial's plane)",
                           "    1 = in O x y z  System (Horiz. plane)      (ENT =" +
                               plainNumber(static_cast<float>(a.pointSystem)) + ") "});
            if (ask({.prompt = {}, .fieldCol = 60, .lo = 0, .hi = 1, .where = AskedIn::Field}, a.pointSystem) !=
                StepOutcome::Next)
                return false;
            pointSystem = a.pointSystem;
        }
        colour(Text, Background);
        at(12, 3,
           std::string("The Coordinates of Points of the 2 Straight Lines are in ") +
               (pointSystem == 1 ? "O x y z  Syst." : "O'x'y'z' Syst."));
        ClearPromptRows(19, 23);
        if (!askWires(a, pointSystem)) return false;
        // Opposite directions are parallel too: their shadows never cross.
        if (checkWires(a.wires) != WireFault::Parallel) return true;
        refuse("The 2 Str. Lines are  PARALLEL -  REPEAT Input");
    }
}

void TwinWire::NewCalculation() {
    if (!askDialogue(answers)) return;
    MessageLine(21);
    const BifilarResult r = computeBifilarDial(answers, sun.record, sun.table, StartDialCalculation());
    if (r.status != BifilarStatus::Computed) return;
    dial.answers = answers;
    dial.wires = {r.wiresHoriz, r.wiresPlane, r.directions};
    keepDial(dial, r.record, r.shadow);
    const PlanePoint c = dial.centre();
    colour(Text, Background);
    at(20, 3, Using("Sundial's Centre   #####.##    #####.##    #####.##", {c.x, c.y, 0}));
    EndCalculation();
}

int twinwire_main(Platform& p) { return TwinWire(p).run(); }

}  // namespace sundial
