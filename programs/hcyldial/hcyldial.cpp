// HCYLDIAL: the surface programs' frame with the horizontal cylinder's and
// the rings' texts, questions, computation and mapping, data sheet, hole
// listing and files.
#include "hcyldial.h"

#include <cmath>

#include "design_file.h"
#include "format.h"
#include "hcyl_drawing.h"
#include "hcyl_mapping.h"
#include "hcyl_help.h"

namespace sundial {

// Settings for the surface-program framework: names and titles, the dial-file prefix, the shared
// surface menu and values, and the sound rule.
const ProgramTraits kHcylDialTraits = {
    .name = "HCYLDIAL",
    .title = "  HORIZONTAL CYLINDER -    ",
    .listingTitle = "HORIZONTAL CYLINDRICAL SUNDIAL - ",
    .paletteCount = 18,
    .soundRule = SoundRule::UnlessNO,
    .dialFilePrefix = fileprefix::HcylDial,
    .nameInTitle = false,
    .menu = kSurfaceMenu,
    .values = &kSurfaceValues,
    .pressAKey = "Press a Key",
    .markNewDial = false,  // a calculated dial shows no mark
};

// The type texts are indexed by HcylDialType. The per-surface pairs run outer then inner, matching
// titleSurface. The outer mask 0b001 offers only the cylinder, and the inner 0b111 offers all
// three. viewTypes 0b001 asks for the observer's view only for the cylinder, which matches
// hcylMapping always drawing rings whole.
const SurfaceProgramTexts kHcylTexts = {
    // The listing titles are followed by the surface's text and three blanks
    // (listingSurface).
    .types = {{
        {"  HORIZONTAL CYLINDER -    ", "HORIZONTAL CYLINDRICAL SUNDIAL - ", "HORIZONTAL CYLINDRICAL SUNDIAL - "},
        {"  VERTICAL RING - FIXED HOLE -   ", "VERTICAL RING SUNDIAL - FIXED HOLE",
         "VERTICAL RING SUNDIAL - FIXED HOLE"},
        {"  VERTICAL RING - MOVABLE HOLE - ", "VERTICAL RING SUNDIAL - MOVABLE HOLE",
         "VERTICAL RING SUNDIAL - MOVABLE HOLE"},
    }},
    .titleSurface = {"    OUTER SURFACE", "    INNER SURFACE"},
    .listingSurface = {" -  OUTER SURFACE    ", " -  INNER SURFACE    "},
    .typePrompt = {"", " 0) Horz. Cylinder  1) Ring-Fixed Hole  2) Ring-Movable Hole (ENT ="},
    // The rings exist only on the inner surface: the outer one takes the
    // cylinder without a question.
    .typesOffered = {0b001, 0b111},
    .viewTypes = 0b001,
    .observer = {"Angle from the direction 'Observer-Cylinder's axis' to the Horizontal Plane", "(ENT=", 20},
    .sunDataLead = "HORIZONTAL CYLINDRICAL SUNDIAL -   ",
    .sunDataTail = " - SUN'S DATA",
};

namespace {

// The print menu: choice 6 (the movable hole's places) on row 17 when the
// dial offers it, "0" on row 19 and the running keys on row 21.
constexpr PrintMenuEntry kHolesEntry{'6', 17, "Hole's position in different months", PrintSelect::OwnListing,
                                     PrintOffer::DialOnly};
constexpr PrintMenuEntry kLeaveEntry{'0', 19, "Main Menu  ", PrintSelect::Leave};
// Two menus that differ only by the hole listing; printMenuScreen chooses between them.
constexpr PrintMenuEntry kHcylEntries[] = {kPrintMenuEntries[0], kPrintMenuEntries[1], kPrintMenuEntries[2],
                                           kPrintMenuEntries[3], kPrintMenuEntries[4], kLeaveEntry};
constexpr PrintMenuEntry kHcylHoleEntries[] = {kPrintMenuEntries[0], kPrintMenuEntries[1], kPrintMenuEntries[2],
                                               kPrintMenuEntries[3], kPrintMenuEntries[4], kHolesEntry,
                                               kLeaveEntry};
constexpr PrintMenuScreen kHcylPrintMenu{.entries = kHcylEntries, .stopRow = 21};
constexpr PrintMenuScreen kHcylHolePrintMenu{.entries = kHcylHoleEntries, .stopRow = 21};

// An angle asked with its value in force in a template: the line on row 22
// above, the lead with the value on row 23 and the field at column 68; the
// answer echoed at column 47 of echoRow after `label`.
NumberQuestion angleQuestion(std::string_view line, std::string_view lead, int echoRow, std::string_view label) {
    // Answers are limited to -180..180 degrees. They are kept in degrees, and computeHcylDial
    // converts them with answerRadians.
    return {.prompt = lead,
            .fieldCol = 68,
            .lo = -180,
            .hi = 180,
            .where = AskedIn::MessageRow,
            .offer = Offer::Template,
            .echo = {.row = echoRow, .label = label, .col = 47, .text = "   ####.#   deg."},
            .above = line};
}

// Indexed by HcylDialType: rod, fixed hole, then noon mark.
constexpr std::string_view kAngleLines[3] = {
    "Angle between Rod's direction  ",
    "Angle between the straight line 'Hole-Ring's Center'  ",
    "Angle between the direction 'Noon Mark - Ring's Center' ",
};

}  // namespace

// Sized maxDays + 4 and indexed by day slot, like HcylResult's holes. putSurfaceAnswers writes
// this length, and readSurfaceAnswers demands it back.
HcylDial::HcylDial(Platform& p)
    : SurfaceDialProgram(p, kHcylDialTraits, kHcylTexts), holes_(static_cast<size_t>(kHcylDialTraits.maxDays + 4)) {}

// Zeroes every hole angle but keeps the table's length.
void HcylDial::ResetDefaults() {
    SurfaceDialProgram::ResetDefaults();
    answers_.reset();
    holes_.assign(holes_.size(), 0.0f);
}

// The radius is always asked first. Rotation and distance are asked only for the cylinder, since
// the rings take r = 0 and d = R. Any outcome other than Next stops the dialogue with false.
bool HcylDial::askDial(HcylAnswers& a) {
    if (!askCylinderRadius(a.radius)) return false;
    if (a.dial == HcylDialType::Cylinder) {
        if (ask(angleQuestion("Rotation of the Cylinder on the Vertical straight Line (Counterclockwise)",
                              "( = 0  for  Axis on E-W direction )  (ENT= ###.##)  ", 11,
                              "Cylinder's Rotation              "),
                a.rotation) != StepOutcome::Next)
            return false;
        MessageLine(21);
        if (!askCylinderDistance(a.radius, a.distance, 13, "Distance from  G to the Cylinder's axis ")) return false;
    }
    return ask(angleQuestion(kAngleLines[static_cast<int>(a.dial)], "and the Horizontal Plane  (ENT=###.##) ", 15,
                             a.dial == HcylDialType::MovableHole ? "Angle of the Noon-Mark            "
                                                                 : "Angle between Rod and Horizontal pl."),
               a.angle) == StepOutcome::Next;
}

// The chosen type passes through hcylDialFor, so an outer surface is always computed as the
// cylinder. The computation starts from the record and hole table in force. Only then are the
// answers marked computed and the new holes and record committed, under the type actually used.
bool HcylDial::CalculateDial(int type) {
    // Each answer is kept as it is accepted: ESC part-way leaves the dial in
    // force whole and offers the answers given so far again.
    HcylAnswers& a = answers_.offered;
    a.surface = surface();
    a.dial = hcylDialFor(a.surface, static_cast<HcylDialType>(type));
    TitleFrame();
    NoteBox(3, {" OXY Coordinates on the Cylinder.  Y axis in the intersection of its surface",
                " with the Vertical Plane passing through the projecting point G.",
                " X-Axis in the intersection of the Cylinder with the Horizontal Plane through",
                " Cylinder's axis.        X positive Rightward .     Y positive Upward"});
    if (!askDial(a)) return false;
    MessageLine(21);
    const HcylResult r = computeHcylDial(a, sun.record, sun.table, dial.record, holes_, StartDialCalculation());
    answers_.computed();
    holes_ = r.holes;
    keepDialOfType(static_cast<int>(a.dial), r.record, r.shadow);
    return true;
}

// Uses the record's own mapping, not the observer-turned one, so the listing always prints
// whole-surface coordinates.
std::optional<SurfacePoint> HcylDial::listedPoint(int slot, int hour) const {
    return hcylListedPoint(hcylMapping(dial.record), dial.shadow(slot, hour, 1), dial.shadow(slot, hour, 2));
}

// --- listings ---------------------------------------------------------------------------

void HcylDial::SundialListingHeader() {
    Channel& ch = listing.out();
    ch.write(std::string(dialTexts().listingTitle) + std::string(dialSurfaceText()));
    ch.writeLine(kCreditText);
    ch.writeLine("for  " + settings.UserName);
    PlaceLine(dial.place);
}

DialTableSpec HcylDial::dialTableSpec() const {
    DialTableSpec spec = SurfaceDialProgram::dialTableSpec();
    spec.head.rule = '-';
    return spec;
}

const PrintMenuScreen& HcylDial::printMenuScreen() const {
    // Choice 6 is offered only when a dial is present and its record holds type 2, the movable
    // hole.
    const bool holes = SundialPresent && recordChoice(dial.record[HC_DialType], 0, 2) == 2;
    return holes ? kHcylHolePrintMenu : kHcylPrintMenu;
}

void HcylDial::OwnListing(char key) {
    // Only the hole entry's key leads to a listing of this program's own.
    if (key == kHolesEntry.key) ListHolePositions();
}

// Reads holes_, which CalculateDial and readSurfaceAnswers commit together with the dial. Each
// slot's date comes from its sun-table day. A slot without a position gets eight blanks in place
// of the figures.
void HcylDial::ListHolePositions() {
    Channel& ch = listing.out();
    listing.clearScreen();
    SundialListingHeader();
    ch.writeLine("Hole's positions in the different days.");
    ch.lineEnd();
    ch.writeLine("Distance measured on the Outer Surface - Angle from Horizontal Plane.");
    ch.writeLine("Origin in the intersection of the Horizontal Pl. with the Surface.");
    ch.lineEnd();
    const float radius = dial.record[HC_Radius];
    for (int slot = 1; slot <= dial.dayCount(); ++slot) {
        const Date date = DayToDate(dial.sun(slot, kDayRow, 1));
        std::string line = Using("\\ \\ ## ", {date.abbr, date.day}) + "y = ";
        const std::optional<HolePosition> hole = hcylHolePosition(radius, holes_[static_cast<size_t>(slot)]);
        line += hole ? Using("#####.#     ####.#" PC_DEGREE " ", {hole->distance, hole->degrees}) : std::string(8, ' ');
        ch.writeLine(line);
    }
    listing.finish(true);
}

// Type 0 prints rotation, distance and angle. Type 1 prints only the hole's angle, and any other
// type prints the noon mark's angle. Radians are converted with model.DegPerRad.
void HcylDial::DataSheetBody(Channel& ch) {
    const SundialRecord& r = dial.record;
    const int type = recordChoice(r[HC_DialType], 0, 2);
    const float deg = static_cast<float>(model.DegPerRad);
    ch.lineEnd();
    // The line names the diameter: twice the radius the dial was computed with.
    ch.writeLine(Using("Horizontal Cylinder - Diameter   #####.# cm", {2 * r[HC_Radius]}));
    if (type == 0) {
        ch.writeLine(Using("                      Rotation   #####.# deg", {r[HC_Rotation] * deg}));
        ch.writeLine("Projecting Point G :");
        ch.writeLine(Using("                at the distance  #####.# cm  from Cylinder's Axis", {r[HC_Distance]}));
        ch.writeLine("                lying on a plane ");
        ch.writeLine(Using("                with an angle of  ####.# deg from Horizontal Plane", {r[HC_Angle] * deg}));
    } else if (type == 1) {
        ch.writeLine("Projecting Hole    G :");
        ch.writeLine(Using("                   at an angle of ####.# deg from Horizontal Plane", {r[HC_Angle] * deg}));
    } else {
        ch.writeLine("Angle between the direction 'Noon Mark - Ring's Center': ");
        ch.writeLine(Using("                                  ####.# deg from Horizontal Plane", {r[HC_Angle] * deg}));
    }
    ch.lineEnd();
    ch.writeLine("Coordinates System  OXY  on the Cylinder.  Y Axis in the ");
    ch.writeLine("intersection of Cyl.'s Surface with  the Vertical Plane through");
    ch.writeLine("projecting Point G.");
    ch.writeLine("X Coordinate  positive rightward on the surface.");
    ch.writeLine("Y Coordinate  positive upward.");
    ch.lineEnd();
}

// --- dial files ---------------------------------------------------------------------------

void HcylDial::putSurfaceAnswers(RecordWriter& w) const {
    // Order in the file: the dial's answers (radius, rotation, distance, angle), then the hole
    // count, then every hole angle.
    putField(w, answers_.ofDial);
    w.put(static_cast<int32_t>(holes_.size()));
    for (float h : holes_) w.put(h);
}

// On any mismatch it returns an empty function. Otherwise the returned closure commits the answers
// and holes only when the caller runs it. The record checks compare exactly against the same
// conversions that computeHcylDial applied when storing them; for example, a ring needs
// HC_Distance equal to the radius and HC_Rotation equal to 0.
std::function<void()> HcylDial::readSurfaceAnswers(RecordReader& rd, const SundialRecord& r) {
    HcylAnswers a;
    getField(rd, a);
    // A count that differs from this program's table length rejects the file before any hole is
    // read.
    if (rd.getInt() != static_cast<int32_t>(holes_.size())) return {};
    std::vector<float> holes(holes_.size());
    for (float& h : holes) h = rd.getFloat();
    a.surface = surfaceFromRecord(r[SR_Surface]);
    a.dial = static_cast<HcylDialType>(recordChoice(r[HC_DialType], 0, 2));
    const bool cylinder = a.dial == HcylDialType::Cylinder;
    // The answers are the ones the dialogue would take, and the record's: the
    // cylinder's d and r are its own, a ring keeps them for the next cylinder.
    const bool distanceKept = cylinder ? cylinderDistanceAccepted(a.surface, a.radius, a.distance)
                                       : (a.distance >= -10000 && a.distance <= 10000);
    if (rd.failed() || !(a.radius > 0 && a.radius <= 10000) || !distanceKept ||
        !(a.rotation >= -180 && a.rotation <= 180) || !(a.angle >= -180 && a.angle <= 180) ||
        r[HC_Radius] != a.radius || r[HC_Angle] != answerRadians(a.angle) ||
        r[HC_Distance] != (cylinder ? a.distance : a.radius) ||
        r[HC_Rotation] != (cylinder ? answerRadians(a.rotation) : 0.0f))
        return {};
    // Captures the answers by value and moves the holes in, so the closure stands alone after the
    // reader is gone.
    return [this, a, holes = std::move(holes)] {
        answers_.loaded(a);
        holes_ = holes;
    };
}

void HcylDial::DrawSundial() {
    // The drawing holds a reference to holes_, and it lives only within this call.
    HcylDrawing drawing(drawingContext(*this, dial.record, dial.shadow, dial.sun), holes_);
    drawing.run();
}

void HcylDial::HelpPages() { ShowHelpPages(*this, hcylHelp()); }

int hcyldial_main(Platform& p) { return HcylDial(p).run(); }

}  // namespace sundial
