// The plane dial's dialogue, listing and dial files.
#include "plane_dial_program.h"

#include <cmath>

#include "angles.h"
#include "dial_table_listing.h"
#include "design_file.h"
#include "plane_data_sheet.h"
#include "plane_drawing.h"
#include "format.h"

namespace sundial {

// The kept dial's shadow table is sized from the traits' maxDays. The layout and the question
// texts carry the columns and wording that differ between the plane dial programs.
PlaneDialProgram::PlaneDialProgram(Platform& platform, const ProgramTraits& t, const PlaneDialLayout& l,
                                   const PlaneQuestionTexts& q)
    : DesignProgram(platform, t), dial(t.maxDays), layout(l), texts(q) {}

// The framework defaults are reset first, then the dialogue answers go back to this program's
// defaultAnswers. The kept dial is left as it is.
void PlaneDialProgram::ResetDefaults() {
    DesignProgram::ResetDefaults();
    dialAnswers = defaultAnswers;
}

// This uses the same condition under which dialTableSpec adds the z row: results in Oxyz (element
// 14 = 1) on a plane that is not horizontal.
bool PlaneDialProgram::drawingIsProjection() const { return dial.record[PD_System] == 1 && dial.record[PD_Beta] != 0; }

// ---------------------------------------------------------------------------
// The dialogue.  Each answer is kept as soon as it is accepted; ESC returns
// to the menu with the dial as it was.

namespace {

// Coordinates are asked between -99999 and 99999, each echoed at once at
// echoCol of echoRow: with the print template `echo`, or (plain) as `echo`
// followed by the answer in the plain number form.
NumberQuestion coordinate(std::string_view prompt, int fieldCol, int echoRow, int echoCol, std::string_view echo,
                          bool plain = false) {
    // The range matches the one answersValid checks when a dial file is read, so any accepted
    // coordinate can be saved and read back.
    return {.prompt = prompt,
            .fieldCol = fieldCol,
            .lo = -99999,
            .hi = 99999,
            .echo = {.row = echoRow, .col = echoCol, .text = echo, .plain = plain}};
}

// A question paired with the answer it fills.
struct Asked {
    NumberQuestion question;
    float* answer;
};

// Asks the questions in order; false on ESC (the answers given so far kept).
bool askAll(DesignProgram& d, std::initializer_list<Asked> questions) {
    // The loop stops at the first outcome other than Next, so the questions after it keep their
    // earlier answers.
    for (const Asked& q : questions)
        if (d.ask(q.question, *q.answer) != StepOutcome::Next) return false;
    return true;
}

// A choice of the option box's last line, asked in its field on row 23.
bool askOption(DesignProgram& d, int fieldCol, int top, int& answer) {
    // The answer must be a number from 0 to top, typed in the field at fieldCol with no prompt of
    // its own.
    return d.ask({.prompt = {}, .fieldCol = fieldCol, .lo = 0, .hi = static_cast<float>(top), .where = AskedIn::Field},
                 answer) == StepOutcome::Next;
}

}  // namespace

// The order is plane, result form, polar centre (polar results only), how G is given, then G's
// coordinates. Every step returns false on ESC, and answers already accepted stay in a.
bool PlaneDialProgram::askDialogue(PlaneDialAnswers& a) {
    const float lat = sun.record[SD_Latitude];
    planeDialogScreen(*this, texts.markedBy);
    PlaneSetting plane;
    // The plane setting holds the effective system and whether the plane is horizontal. Both are
    // used below in place of the raw answers.
    if (!askPlaneQuestions(*this, texts, lat, a.beta, a.alfa, a.system, plane)) return false;
    if (!askResultForm(*this, a.form, layout.formCol)) return false;
    // This stays 0 for rectangular results, so askPointGMode still offers the polar line even when
    // a.centre holds 1.
    int centre = 0;
    if (a.form == 1) {
        if (!askPolarCentre(*this, {}, plane.system, a.centre)) return false;
        centre = a.centre;
    }
    if (!askPointGMode(a, centre)) return false;
    const int gc = layout.gCol;
    // G on the normal needs only z'G. Its x' and y' are shown as 0 on the row above the echo.
    if (a.gMode == 0) {
        if (!askAll(*this, {{coordinate(layout.zGPrompt, 40, 13, gc, "zG' =       #####.## "), &a.zGPlane}}))
            return false;
        at(12, gc, "xG' = yG' =     0");
        return true;
    }
    if (a.gMode == 1)
        return askAll(*this, {{coordinate("xG   (ENT =", 40, 12, gc, "xG = #####.## "), &a.xG},
                              {coordinate("yG  (ENT =", 40, 13, gc, "yG = #####.## "), &a.yG},
                              {coordinate("zG  (ENT =", 40, 14, gc, "zG = #####.## "), &a.zG}});
    // The effective system decides whether P' may be given in the plane system, and a horizontal
    // plane skips the choice of height reference.
    return askPolarLinePoint(a, plane.system) && askGOnPolarLine(a, plane.horizontal, lat);
}

// The option box of the ways to give G. With polar results centred on G's projection, only 0 and 1
// are offered.
bool PlaneDialProgram::askPointGMode(PlaneDialAnswers& a, int centre) {
    ClearPromptRows(21, 22, 0);
    int top = 2;
    const std::string pointG = "Point G  : ";
    const std::string onNormal = "    0 = with x'G = y'G = 0   and   z'G = dist. from Sundial's plane";
    if (!(a.form == 1 && centre == 1)) {
        OptionBox(20, {pointG, onNormal, "    1 = xG, yG, zG  given  (Horz. plane)",
                       "    2 = on Polar Straight Line             (ENT =" + plainNumber(static_cast<float>(a.gMode)) +
                           ") "});
    } else {
        // Around the projection of G the polar line is not offered.
        if (a.gMode == 2) a.gMode = 0;
        top = 1;
        OptionBox(
            20,
            {pointG, onNormal,
             "    1 = xG, yG, zG  given  (Horz. plane) (ENT = " + plainNumber(static_cast<float>(a.gMode)) + ")", ""});
    }
    if (!askOption(*this, 60, top, a.gMode)) return false;
    colour(Text, Background);
    at(12, 3, "Point G              :  ");
    // Only the polar line is named here. Modes 0 and 1 show G through the echoes of their
    // coordinate questions.
    if (a.gMode == 2) p.print("on Polar Straight Line  ");
    ClearPromptRows(19, 23, 0);
    return true;
}

// With results in Oxyz no option is asked and P is taken in Oxyz. The kept a.pointMode is not
// changed.
bool PlaneDialProgram::askPolarLinePoint(PlaneDialAnswers& a, int system) {
    // G on the polar line, through a point P given in Oxyz or P' in the plane system.
    int pointMode = 0;
    if (system == 1) {
        colour(Text, Background);
        at(15, 3, "Polar Straight Line trough point P with  :");
    } else {
        OptionBox(21, {"Polar Line trough point :", " 0 -  P (xP ,yP ,zP )",
                       " 1 -  P'(x'P,y'P,z'P)          (ENT =" + plainNumber(static_cast<float>(a.pointMode)) + ") "});
        if (!askOption(*this, 60, 1, a.pointMode)) return false;
        colour(Text, Background);
        at(15, 3, "Polar Straight Line trough point P with  :");
        ClearPromptRows(20, 23, 0);
        pointMode = a.pointMode;
    }
    // These are plain echoes: the label followed by the answer in plain number form. The P' labels
    // come from the layout.
    if (pointMode == 0)
        return askAll(*this, {{coordinate("xP     (ENT =", 40, 15, 50, "xP  = ", true), &a.xP},
                              {coordinate("yP     (ENT =", 40, 16, 50, "yP  = ", true), &a.yP},
                              {coordinate("zP     (ENT =", 40, 17, 50, "zP  = ", true), &a.zP}});
    return askAll(*this, {{coordinate("x'P    (ENT =", 40, 15, 50, layout.pPlaneLabels[0], true), &a.xPPlane},
                          {coordinate("y'P    (ENT =", 40, 16, 50, layout.pPlaneLabels[1], true), &a.yPPlane},
                          {coordinate("z'P    (ENT =", 40, 17, 50, layout.pPlaneLabels[2], true), &a.zPPlane}});
}

// The loop repeats only when a height above the horizontal plane is refused at latitude 0. Every
// other path returns.
bool PlaneDialProgram::askGOnPolarLine(PlaneDialAnswers& a, bool horizontal, float lat) {
    // Where G lies on the line.
    while (true) {
        OptionBox(21, {"G on Polar Straight Line is  :", "     0 - At a given Distance from P on the  Line",
                       "     1 - At a given Height   from Sundial's plane   (ENT =" +
                           plainNumber(static_cast<float>(a.placing)) + ") "});
        if (!askOption(*this, 70, 1, a.placing)) return false;
        ClearPromptRows(20, 23, 0);
        colour(Text, Background);
        // Row 18 is blanked over 77 columns first, so a longer text from an earlier pass does not
        // remain.
        at(18, 2, std::string(77, ' '));
        at(18, 3, std::string("G  is") + (a.placing == 0 ? " at the distance from  P =" : " at the Height from "));
        if (a.placing == 0)
            return askAll(*this,
                          {{coordinate("G - Distance  from point P    (ENT =", 60, 18, layout.distanceCol, "#####.##"),
                            &a.distance}});
        int ref = 0;
        // On a horizontal plane ref stays 0, matching planeDialChoices, which measures heights
        // from the horizontal plane there whatever a.heightRef holds.
        if (!horizontal) {
            OptionBox(22, {"0 = Dist. from Horz. plane   ", "1 = Dist.from Sundial's plane  (ENT =" +
                                                                plainNumber(static_cast<float>(a.heightRef)) + ") "});
            if (!askOption(*this, 65, 1, a.heightRef)) return false;
            ClearPromptRows(21, 23, 0);
            ref = a.heightRef;
        }
        colour(Text, Background);
        at(18, 28, ref == 0 ? " Horizontal Plane  " : " Sundial's Plane ");
        // The check runs after the reference is chosen, since it depends on placing, heightRef and
        // latitude. For example, placing 1, reference 0 and latitude 0 make sin(0) == 0, so the
        // box of placings is shown again.
        if (heightOverHorizontalRefused(a, lat)) {
            // At latitude 0 the polar line is horizontal: no height places G on it.
            PromptLine();
            Beep();
            p.print("Latitude 0 : no Height from Horizontal plane - Press a Key ");
            GetKey(p);
            continue;
        }
        return askAll(
            *this, {{coordinate("Distance from plane     (ENT =", 60, 18, layout.heightCol, "=#####.##"), &a.height}});
    }
}

void PlaneDialProgram::NewCalculation() {
    // The dialogue writes straight into dialAnswers, so answers accepted before an ESC stay
    // offered next time while the kept dial is unchanged.
    if (!askDialogue(dialAnswers)) return;
    PlaneDialResult r = computePlaneDial(dialAnswers, sun.record, sun.table, StartDialCalculation());
    // A refused result returns before anything of the kept dial is replaced.
    if (r.status != PlaneDialStatus::Computed) return;
    // The record is stamped before keepDial, so the kept dial carries this program's marks. The
    // centre and answers are set first as well.
    stampDialRecord(r.record);
    dial.centre = r.centre;
    dial.answers = dialAnswers;
    keepDial(dial, r.record, r.shadow);
    EndCalculation();
}

// ---------------------------------------------------------------------------
// The sundial listing: the plane dial's data sheet, and the rows and header
// of its tables (the tables themselves are the framework's).

DialTableSpec PlaneDialProgram::dialTableSpec() const {
    const SundialRecord& r = dial.record;
    const bool polar = r[PD_Form] == 1;
    DialTableSpec spec;
    spec.head.title = std::string(traits.listingTitle) + "   " + std::string(kCreditText);
    spec.head.placeLine = placeLineText(dial.place, model.DegPerRad) + "\n";
    // x and y, or the radius and the angle in degrees; z for results in
    // Oxyz on an inclined plane.
    spec.rows.push_back(componentRow(polar ? "r = " : "x = ", dial.shadow, 1));
    spec.rows.push_back(
        componentRow(polar ? "       ang= " : "        y = ", dial.shadow, 2, polar ? model.DegPerRad : 1));
    if (r[PD_System] == 1 && r[PD_Beta] != 0) spec.rows.push_back(componentRow("        z = ", dial.shadow, 3));
    return spec;
}

void PlaneDialProgram::SundialListingHeader() { DialSheetHead(dial.place, true); }

void PlaneDialProgram::DialDataSheet() {
    Channel& ch = listing.out();
    const SundialRecord& r = dial.record;
    listing.clearScreen();
    SundialListingHeader();
    // The equation of time line appears only in layouts that ask for it.
    if (layout.equationLine) DialSheetTimeEquation(r);
    SheetPlane(ch, r, model.DegPerRad);
    ch.lineEnd();
    SheetCoordinates(ch, r);
    ch.lineEnd();
    // The record keeps GnomonMode + 1. So 1 is G on the normal, 2 is G given in Oxyz, and the else
    // branch (3) is the polar line. For example, an answer of 0 is stored and read back as 1.
    const int gMode = static_cast<int>(r[PD_GMode]);
    if (gMode == 1) {
        ch.writeLine("Projecting Point G with a given distance from Sundial's Plane");
    } else if (gMode == 2) {
        ch.writeLine("Projecting Point G  given");
    } else {
        ch.writeLine("Projecting Point G  on Polar straight Line");
        ch.writeLine("Polar Line passing trough the point A with :");
        // A point mode of 2 means P' was given in the plane system. Any other value lists P in
        // Oxyz.
        if (r[PD_PointMode] != 2)
            ch.writeLine(
                Using("x   = #####.##   y   = #####.##   z   = #####.##", {r[PD_PX], r[PD_PX + 1], r[PD_PX + 2]}));
        else
            ch.writeLine(Using("x'  = #####.##   y'  = #####.##   z'  = #####.##",
                               {r[PD_PPlaneX], r[PD_PPlaneX + 1], r[PD_PPlaneX + 2]}));
        ch.lineEnd();
        // The G-Plane distance is z'G, element 23.
        ch.writeLine(
            Using("A-G distance = #####.##      G-Plane distance = #####.#", {r[PD_Distance], r[PD_GPlaneX + 2]}));
    }
    ch.writeLine(Using("xG  = #####.##   yG  = #####.##   zG  = #####.##", {r[PD_GX], r[PD_GX + 1], r[PD_GX + 2]}));
    ch.writeLine(Using("x'G = #####.##   y'G = #####.##   z'G = #####.##",
                       {r[PD_GPlaneX], r[PD_GPlaneX + 1], r[PD_GPlaneX + 2]}));
    ch.write("\n");
    ch.writeLine("Intersection of Polar Line with Sundial's Plane  ( Sundial's Centre C ) :");
    ch.writeLine(Using("x'C = #####.##   y'C = #####.##  ", {r[PD_CentreX], r[PD_CentreY]}));
    // C lies in the dial plane (z' = 0), so the z difference is z'G alone. For example, C at (0,
    // 0) and G at (3, 4, 12) in O'x'y'z' give a length of 13.
    const float dx = r[PD_CentreX] - r[PD_GPlaneX], dy = r[PD_CentreY] - r[PD_GPlaneX + 1], dz = r[PD_GPlaneX + 2];
    ch.writeLine(Using("Lenght    C - G     =######.##  ", {std::sqrt(dx * dx + dy * dy + dz * dz)}));
    ch.lineEnd();
    DialSheetRanges(r, false);
    listing.finish(true);
}

// ---------------------------------------------------------------------------
// The dial's part of a dial file.

namespace {

// The bounds follow the dialogue: coordinates within ±99999, BETA within ±90, ALFA within ±180.
// Each choice is checked against its highest option, 1, or 2 for gMode.
bool answersValid(const PlaneDialAnswers& a) {
    const float coords[] = {a.xG, a.yG,      a.zG,      a.zGPlane, a.xP,       a.yP,
                            a.zP, a.xPPlane, a.yPPlane, a.zPPlane, a.distance, a.height};
    for (float c : coords)
        if (!finiteWithin(c, -99999, 99999)) return false;
    return finiteWithin(a.beta, -90, 90) && finiteWithin(a.alfa, -180, 180) && isChoice(a.system, 1) &&
           isChoice(a.form, 1) && isChoice(a.centre, 1) && isChoice(a.gMode, 2) && isChoice(a.pointMode, 1) &&
           isChoice(a.placing, 1) && isChoice(a.heightRef, 1);
}

}  // namespace

// The answers are written first, then the polar centre as a 32-bit integer. readDialAnswers reads
// them back in the same order.
void PlaneDialProgram::putDialAnswers(RecordWriter& w) const {
    putField(w, dial.answers);
    w.put(int32_t{dial.centre});
}

// Everything is checked before anything changes, and an empty FileRead refuses the file. The dial
// and dialAnswers are replaced only when the callback given to taking runs.
FileRead PlaneDialProgram::readDialAnswers(RecordReader& own, DialCopy common) {
    PlaneDialCopy c(std::move(common));
    getField(own, c.answers);
    c.centre = own.getInt();
    const SundialRecord& r = c.record;
    // Besides the answers, the record's own system, form and stored G mode (1..3) must hold values
    // this program writes.
    if (!answersValid(c.answers) || !(r[PD_System] == 0 || r[PD_System] == 1) ||
        !(r[PD_Form] == 0 || r[PD_Form] == 1) || !isWholeCount(r[PD_GMode], 3) || !isChoice(c.centre, 1))
        return {};
    return FileRead::taking([this, c = std::move(c)] {
        dial = c;
        dialAnswers = c.answers;
    });
}

// The 21 own words are the 21 fields of PlaneDialAnswers::savedFields. The single word after the
// sun data is the polar centre.
DialLayoutV1 PlaneDialProgram::firstDialLayout() const {
    // The answers, the tables, the polar centre, the place.
    static constexpr V1Segment layout[] = {{V1Piece::OwnWords, 21}, {V1Piece::Record},      {V1Piece::Shadow},
                                           {V1Piece::Sun},          {V1Piece::OwnWords, 1}, {V1Piece::Place}};
    return {layout};
}

// The drawing is made from the kept dial, not from the current dialogue answers, with the polar
// centre used when it was computed.
void DrawPlaneDial(PlaneDialProgram& prog) {
    PlaneDialDrawing drawing(drawingContext(prog, prog.dial.record, prog.dial.shadow, prog.dial.sun), prog.dial.centre);
    drawing.run();
}

}  // namespace sundial
