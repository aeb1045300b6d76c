// VCYLDIAL: the surface programs' frame with the vertical cylinder's texts,
// its questions, its computation and mapping, its data sheet and files.
#include "vcyldial.h"

#include "design_file.h"
#include "format.h"
#include "vcyl_drawing.h"
#include "vcyl_mapping.h"
#include "vcyl_help.h"

namespace sundial {

// The program title is the fixed rod's, the same text as the first type's title.
const ProgramTraits kVcylDialTraits = {
    .name = "VCYLDIAL",
    .title = "  CYLINDRICAL S. with FIXED ROD - ",
    .listingTitle = "CYLINDRICAL SUNDIAL   ",
    .paletteCount = 18,
    .dialFilePrefix = fileprefix::VcylDial,
    .nameInTitle = false,
    .menu = kSurfaceMenu,
    .values = &kSurfaceValues,
    .pressAKey = "Press a Key",
};

// The type texts are indexed by rod value 0..2. In typesOffered and viewTypes bit n stands for rod
// n: the inner surface clears bit 2 (the shepherd's sundial), as vcylRodAllowed does, and only the
// fixed rod offers a view choice, as vcylMapping requires.
const SurfaceProgramTexts kVcylTexts = {
    .types = {{
        {"  CYLINDRICAL S. with FIXED ROD - ", "CYLINDRICAL SUNDIAL  -  FIXED ROD - ",
         "CYLINDRICAL SUNDIAL  -  FIXED ROD "},
        {"  CYLINDRICAL S. - MOVABLE ROD - ", "CYLINDRICAL SUNDIAL  -  MOVABLE ROD - ",
         "CYLINDRICAL SUNDIAL  -  MOVABLE ROD "},
        {"  SHEPHERD'S  SUNDIAL - ", "SHEPHERD'S  SUNDIAL - ", "SHEPHERD'S  SUNDIAL "},
    }},
    .titleSurface = {" -  OUTER SURFACE", " -  INNER SURFACE"},
    .listingSurface = {" -  OUTER SURFACE ", " -  INNER SURFACE "},
    .typePrompt = {"0) Fixed Rod    1) Movable Rod   2) Shepherd's  (ENT =",
                   "0) Fixed Rod    1) Movable Rod                 (ENT ="},
    // The shepherd's sundial only on the outer surface.
    .typesOffered = {0b111, 0b011},
    .viewTypes = 0b001,
    .observer = {"Angle between   Observer's Vertical Plane  and  Meridian Plane ",
                 "(positive toward East ) (ENT=", 60},
    .sunDataLead = "CYLINDRICAL SUNDIAL   ",
    .sunDataTail = "  -  SUN'S DATA",
};

VcylDial::VcylDial(Platform& p) : SurfaceDialProgram(p, kVcylDialTraits, kVcylTexts) {}

void VcylDial::ResetDefaults() {
    SurfaceDialProgram::ResetDefaults();
    // The cylinder's answers go back to their defaults along with the frame's.
    answers_.reset();
}

// The radius is asked first because the distance is checked against it. Only the fixed rod goes on
// to G's angle, in -180..180 degrees; any step left without Next ends the dialogue with false.
bool VcylDial::askCylinder(VcylAnswers& a) {
    if (!askCylinderRadius(a.radius) ||
        !askCylinderDistance(a.radius, a.distance, 11, "Distance from the point G to the Cylinder's axis "))
        return false;
    if (a.rod != VcylRod::Fixed) return true;
    return ask({.prompt = "and the Meridian Pl. (positive Eastward) (ENTER=",
                .fieldCol = 68,
                .lo = -180,
                .hi = 180,
                .close = ")  ",
                .where = AskedIn::MessageRow,
                .echo = {.row = 13, .label = "Angle between G and the Meridian", .col = 47, .text = "   ####.#   gr."},
                .above = "Angle between the Vertical plane through G and the Cylinder's axis"},
               a.angle) == StepOutcome::Next;
}

bool VcylDial::CalculateDial(int type) {
    // Each answer is kept as it is accepted: ESC part-way leaves the dial in
    // force whole and offers the answers given so far again.
    VcylAnswers& a = answers_.offered;
    // The surface and the rod are set before the questions, so an answer set kept after ESC names
    // them too.
    a.surface = surface();
    a.rod = static_cast<VcylRod>(type);
    TitleFrame();
    if (a.rod == VcylRod::Fixed)
        NoteBox(3, {" OXY Coordinates on the Cylinder.  Y axis  in the intersection",
                    " of the surface with the Vertical plane passing through the projecting point ",
                    " G and through the Cylinder's axis.  Origin in the point where Y axis crosses",
                    " the Horizontal plane through G.  X positive rightward on the surface.       "});
    else
        NoteBox(3, {" OXY Coordinates on the Cylinder.  Y axis  in the intersection",
                    " of its surface with the Meridian plane ", " X Coordinate positive rightward on the surface",
                    " Y Coordinate positive downward"});
    // On ESC the dial in force, its record and its shadow are left untouched.
    if (!askCylinder(a)) return false;
    MessageLine(21);
    // The record in force is passed as the starting record, so elements this computation does not
    // write carry over to the new dial.
    const VcylResult r = computeVcylDial(a, sun.record, sun.table, dial.record, StartDialCalculation());
    answers_.computed();
    // The record and the shadow cells are committed together, only after the computation has
    // finished.
    keepDialOfType(type, r.record, r.shadow);
    return true;
}

// The listing maps through the dial's own record rather than the offered answers, which may differ
// after an ESC.
std::optional<SurfacePoint> VcylDial::listedPoint(int slot, int hour) const {
    return vcylListedPoint(vcylMapping(dial.record), dial.shadow(slot, hour, 1), dial.shadow(slot, hour, 2));
}

void VcylDial::DataSheetBody(Channel& ch) {
    const SundialRecord& r = dial.record;
    // Whether the rod is fixed is read from the record, so the sheet always describes the dial in
    // force.
    const bool fixed = recordChoice(r[VC_RodType], 0, 2) == static_cast<int>(VcylRod::Fixed);
    // The line names the diameter: twice the radius the dial was computed with.
    ch.writeLine(Using("Vertical Cylinder - Diameter   #####.#  cm", {2 * r[VC_Radius]}));
    ch.writeLine("Projecting Point G :");
    ch.writeLine(Using("              at the distance  #####.#  cm from Cylinder's Center", {r[VC_Distance]}));
    if (fixed) {
        ch.writeLine("              on Vertical Plane though Cylinder's Axis ");
        // G's angle is stored in radians and printed in degrees.
        ch.writeLine(Using("              Angle between Vert. Pl. and Meridian Pl.  ####.# deg. ",
                           {r[VC_GAngle] * model.DegPerRad}));
    }
    ch.lineEnd();
    ch.writeLine("Coordinates System  OXY  on  Cylinder.  Y Axis in the ");
    if (fixed) {
        ch.writeLine("Intersection of Cyl.'s Surface with  the Vertical Plane through");
        ch.writeLine("Projecting Point G and Cylinder's Axis. ");
    } else {
        ch.writeLine("Intersection of Cyl.'s Surface with  the Meridian Plane");
    }
    ch.lineEnd();
    ch.writeLine("Origin :  crossing point between Y Axis and Horizontal Pl. through G.  ");
    ch.writeLine("X Coordinate  positive rightward on the surface.");
    ch.writeLine("Y Coordinate  positive downward.");
    ch.lineEnd();
}

// The dial's answers are written, not the offered ones, so a file matches the dial it stores.
void VcylDial::putSurfaceAnswers(RecordWriter& w) const { putField(w, answers_.ofDial); }

std::function<void()> VcylDial::readSurfaceAnswers(RecordReader& rd, const SundialRecord& r) {
    VcylAnswers a;
    getField(rd, a);
    a.surface = surfaceFromRecord(r[SR_Surface]);
    a.rod = static_cast<VcylRod>(recordChoice(r[VC_RodType], 0, 2));
    // The answers are the ones the dialogue would take, and the record's.
    if (!(a.radius > 0 && a.radius <= 10000) || !cylinderDistanceAccepted(a.surface, a.radius, a.distance) ||
        !(a.angle >= -180 && a.angle <= 180) || r[VC_Radius] != a.radius || r[VC_Distance] != a.distance ||
        (a.rod == VcylRod::Fixed && r[VC_GAngle] != answerRadians(a.angle)))
        return {};
    // An empty function means refusal; otherwise the answers are committed only when the frame
    // calls this closure, which holds a copy.
    return [this, a] { answers_.loaded(a); };
}

void VcylDial::DrawSundial() {
    // The drawing is built from the dial in force: its record, its shadow cells and its sun data.
    VcylDrawing drawing(drawingContext(*this, dial.record, dial.shadow, dial.sun));
    drawing.run();
}

void VcylDial::HelpPages() { ShowHelpPages(*this, vcylHelp()); }

int vcyldial_main(Platform& p) { return VcylDial(p).run(); }

}  // namespace sundial
