// VCYLDIAL: the surface programs' frame with the vertical cylinder's texts,
// its questions, its computation and mapping, its data sheet and files.
#include "vcyldial.h"

#include "design_file.h"
#include "format.h"
#include "questions.h"
#include "vcyl_drawing.h"
#include "vcyl_mapping.h"
#include "vcylinfo.h"

namespace sundial {

const ProgramTraits kVcylDialTraits = {
    .name = "VCYLDIAL",
    .title = "  CYLINDRICAL S. with FIXED ROD - ",
    .listingTitle = "CYLINDRICAL SUNDIAL   ",
    .paletteCount = 18,
    .soundRule = SoundRule::OnlyWhenSI,
    .maxDays = 75,
    .dialFilePrefix = "GnmCol",
    .nameInTitle = false,
    .menu = kSurfaceMenu,
    .values = &kSurfaceValues,
    .pressAKey = "Press a Key",
};

const SurfaceProgramTexts kVcylTexts = {
    .types = {{
        {"  CYLINDRICAL S. with FIXED ROD - ", "CYLINDRICAL SUNDIAL  -  FIXED ROD - ", "CYLINDRICAL SUNDIAL  -  FIXED ROD "},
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
    .observer = {"Angle between   Observer's Vertical Plane  and  Meridian Plane ", "(positive toward East ) (ENT=", 60},
    .sunDataLead = "CYLINDRICAL SUNDIAL   ",
    .sunDataTail = "  -  SUN'S DATA",
};

VcylDial::VcylDial(Platform& p) : SurfaceDialProgram(p, kVcylDialTraits, kVcylTexts) {}

void VcylDial::ResetDefaults() {
    SurfaceDialProgram::ResetDefaults();
    answers_ = dialAnswers_ = VcylAnswers{};
}

namespace {

// A length echoed at column 47: whole centimetres from 100 on.
std::string lengthEcho(float cm) { return Using(cm >= 100 ? "    #####   cm." : "    ###.#   cm.", {cm}); }

}  // namespace

bool VcylDial::askCylinder(VcylAnswers& a) {
    // The radius: 0 is refused.
    while (true) {
        float radius = a.radius;
        if (!askAnswer(*this, "Cylinder's Radius - cm          (ENT =", 69, 0, 10000, radius)) return false;
        if (radius == 0) continue;
        a.radius = radius;
        break;
    }
    colour(Text, Background);
    at(9, 3, "Cylinder's Radius       ");
    at(9, 47, lengthEcho(a.radius));

    // G beyond the surface it shades: outside the cylinder for the outer
    // surface, anywhere beyond -R for the inner one.
    while (true) {
        float distance = a.distance;
        if (!askAnswer(*this, "Distance from the point G to the Cylinder's axis (ENT =", 69, -a.radius, 10000, distance))
            return false;
        if (!cylinderDistanceAccepted(a.surface, a.radius, distance)) continue;
        a.distance = distance;
        break;
    }
    colour(Text, Background);
    at(11, 3, "Distance from the point G to the Cylinder's axis ");
    at(11, 47, lengthEcho(a.distance));

    if (a.rod != VcylRod::Fixed) return true;
    PromptLine(22);
    p.print("Angle between the Vertical plane through G and the Cylinder's axis");
    if (!askAnswer(*this, "and the Meridian Pl. (positive Eastward) (ENTER=", 68, -180, 180, a.angle, false, ")  "))
        return false;
    colour(Text, Background);
    at(13, 3, "Angle between G and the Meridian");
    at(13, 47, Using("   ####.#   gr.", {a.angle}));
    return true;
}

bool VcylDial::CalculateDial(int type) {
    // Each answer is kept as it is accepted: ESC part-way leaves the dial in
    // force whole and offers the answers given so far again.
    VcylAnswers& a = answers_;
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
    if (!askCylinder(a)) return false;
    MessageLine(21);
    const VcylResult r = computeVcylDial(a, sun.record, sun.table, dial.record, StartDialCalculation());
    dialAnswers_ = a;
    KeepDialOfType(type, r.record, r.shadow);
    return true;
}

std::optional<SurfacePoint> VcylDial::listedPoint(int slot, int hour) const {
    return vcylListedPoint(vcylMapping(dial.record), dial.shadow(slot, hour, 1), dial.shadow(slot, hour, 2));
}

void VcylDial::DataSheetBody(Channel& ch) {
    const SundialRecord& r = dial.record;
    const bool fixed = recordChoice(r[VC_RodType], 0, 2) == static_cast<int>(VcylRod::Fixed);
    // The line names the diameter: twice the radius the dial was computed with.
    ch.writeLine(Using("Vertical Cylinder - Diameter   #####.#  cm", {2 * r[VC_Radius]}));
    ch.writeLine("Projecting Point G :");
    ch.writeLine(Using("              at the distance  #####.#  cm from Cylinder's Center", {r[VC_Distance]}));
    if (fixed) {
        ch.writeLine("              on Vertical Plane though Cylinder's Axis ");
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

void VcylDial::putSurfaceAnswers(RecordWriter& w) const {
    w.put(dialAnswers_.radius).put(dialAnswers_.distance).put(dialAnswers_.angle);
}

std::function<void()> VcylDial::readSurfaceAnswers(RecordReader& rd, const SundialRecord& r) {
    VcylAnswers a;
    a.radius = rd.getFloat();
    a.distance = rd.getFloat();
    a.angle = rd.getFloat();
    a.surface = surfaceFromRecord(r[SR_Surface]);
    a.rod = static_cast<VcylRod>(recordChoice(r[VC_RodType], 0, 2));
    // The answers are the ones the dialogue would take, and the record's.
    if (!(a.radius > 0 && a.radius <= 10000) || !cylinderDistanceAccepted(a.surface, a.radius, a.distance) ||
        !(a.angle >= -180 && a.angle <= 180) || r[VC_Radius] != a.radius || r[VC_Distance] != a.distance ||
        (a.rod == VcylRod::Fixed && r[VC_GAngle] != answerRadians(a.angle)))
        return {};
    return [this, a] { answers_ = dialAnswers_ = a; };
}

void VcylDial::DrawSundial() {
    VcylDrawing drawing(drawingContext(*this, dial.record, dial.shadow, dial.sun));
    drawing.run();
}

void VcylDial::HelpPages() { ShowHelpPages(*this, vcylHelp()); }

int vcyldial_main(Platform& p) {
    VcylDial program(p);
    return program.run();
}

}  // namespace sundial
