// CONEDIAL's dialogue: the kind of cone and its measures, then the point G,
// as a table of steps; a measure that leaves no cone starts it again.
#include "conedial.h"
#include "format.h"

namespace sundial {
namespace {

// A length echoed at column 47: whole units from 100 on.
std::string lengthEcho(float v) { return Using(v >= 100 ? "    #####      " : "    ###.#      ", {v}); }

// Indexed by the ConeKind value 0..2, and padded to one width, so each echo fully overwrites the
// previous one at row 9.
constexpr std::string_view kKindEcho[3] = {"CONE - Vertex Up           ", "CONE - Vertex Down         ",
                                           "CONE Truncated             "};

// A measure of the cone asked at column 3 of `row`, its field at column 69.
NumberQuestion measure(int row, std::string_view text, float lo = 0, float hi = 10000) {
    // Measures default to 0..10000; askWholeCone narrows the width to 1..89 and askPointG raises
    // lower bounds.
    return {.prompt = text, .fieldCol = 69, .lo = lo, .hi = hi, .where = AskedIn::Body, .row = row};
}

using S = ConeDial::DialogueStep;
// The Measures row has a fourth entry, Kind, which gets a Back outcome; Escape from any step leads
// to Leave.
constexpr StepRow<S> kConeSteps[] = {
    {S::Kind, S::Measures, S::Leave},
    {S::Measures, S::PointG, S::Leave, S::Kind},  // a measure of 0, or no cone: the kind again
    {S::PointG, S::Done, S::Leave},
};

}  // namespace

StepOutcome ConeDial::askKind(ConeAnswers& a) {
    TitleFrame();
    NoteBox(3, {" OXY Coordinates on the Cone.  ", " Y axis in the intersection of the surface with the Meridian Plane",
                " X-Axis in the intersection of the Cone's surface with the Horizontal Plane ",
                " X positive Rightward .     Y positive Upward"});
    // Enter keeps the current kind; an empty result is ESC.
    const std::optional<int> kind =
        askChoice({.prompt = "0) CONE-Vrtx Up  1) CONE-Vrtx Down  2) CONE Truncated (ENT =" +
                             plainNumber(static_cast<float>(a.kind)) + ") ",
                   .hi = 2,
                   .enter = static_cast<int>(a.kind)});
    if (!kind) return StepOutcome::Escape;
    // The choice, bounded to 0..2, maps straight onto ConeKind and indexes kKindEcho.
    a.kind = static_cast<ConeKind>(*kind);
    colour(Text, Background);
    at(9, 3, kKindEcho[static_cast<size_t>(a.kind)]);
    colour(NoteText, NoteBackground);
    at(6, 3,
       a.kind == ConeKind::VertexDown ? "Origin : Cone's Vertex"
                                      : "Origin : Intersection of the Base Circumference with the Meridian");
    ClearPromptRows(21, 23, 20);
    return StepOutcome::Next;
}

StepOutcome ConeDial::askWholeCone(ConeAnswers& a) {
    colour(Text, Background);
    at(21, 3, "Given : 0) Height-Base's Radius             1) Base's Radius- Width in " PC_DEGREE " ");
    at(22, 3, "        2) Height-Width in " PC_DEGREE "  (ENT =" + plainNumber(static_cast<float>(a.given)) + ") ");
    // The choice has no prompt of its own, since rows 21 and 22 were written just above.
    const std::optional<int> given = askChoice({.hi = 2, .enter = static_cast<int>(a.given)});
    if (!given) return StepOutcome::Escape;
    a.given = static_cast<ConeGiven>(*given);
    ClearPromptRows(21, 23, 20);
    // HeightRadius and HeightWidth ask the height first, while RadiusWidth asks the base radius
    // first.
    const bool heightFirst = a.given != ConeGiven::RadiusWidth;
    float& first = heightFirst ? a.height : a.baseRadius;
    // A measure of 0 is kept, and offered again as the dialogue starts anew.
    if (ask(measure(20, heightFirst ? "Cone's Height              (ENT =" : "Base's Radius              (ENT ="),
            first) != StepOutcome::Next)
        return StepOutcome::Escape;
    // A zero measure returns Back, which the step table turns into the kind question again.
    if (first == 0) return StepOutcome::Back;
    if (a.given == ConeGiven::HeightRadius) {
        if (ask(measure(22, "Base's Radius              (ENT ="), a.baseRadius) != StepOutcome::Next)
            return StepOutcome::Escape;
        if (a.baseRadius == 0) return StepOutcome::Back;
    } else if (ask(measure(22, "Cone's Width in " PC_DEGREE "         (ENT =", 1, 89), a.width) != StepOutcome::Next) {
        return StepOutcome::Escape;
    }
    // coneFrame gives nothing when the measures make no cone, and that also goes back to the kind.
    const std::optional<ConeFrame> f = coneFrame(a);
    if (!f) return StepOutcome::Back;
    // The measure that follows from the two given becomes its default too.
    switch (a.given) {
        // The measure not asked is derived from the frame, so HeightRadius fills the width in
        // degrees.
        case ConeGiven::HeightRadius: a.width = coneDegrees(f->width); break;
        case ConeGiven::RadiusWidth: a.height = f->H; break;
        case ConeGiven::HeightWidth: a.baseRadius = f->R; break;
    }
    colour(Text, Background);
    at(10, 3,
       Using("Height = #####    Base's R.= #####   Width = ##.# " PC_DEGREE, {f->H, f->R, coneDegrees(f->width)}));
    return StepOutcome::Next;
}

StepOutcome ConeDial::askTruncatedCone(ConeAnswers& a) {
    struct Q {
        int row;
        std::string_view text;
        float* answer;
    };
    for (const Q& q : {Q{20, "Truncated Cone's Height    (ENT =", &a.truncHeight},
                       Q{21, "Lower Base's Radius        (ENT =", &a.lowerRadius},
                       Q{22, "Upper Base's Radius         (ENT =", &a.upperRadius}}) {
        // Measures are asked in order on rows 20..22, and a zero returns Back before the rest are
        // asked.
        if (ask(measure(q.row, q.text), *q.answer) != StepOutcome::Next) return StepOutcome::Escape;
        if (*q.answer == 0) return StepOutcome::Back;
    }
    colour(Text, Background);
    at(10, 3,
       Using("Height = #####    Low.Base's R.= #####   Up.Base's R. = #####",
             {a.truncHeight, a.lowerRadius, a.upperRadius}));
    // The echo is drawn before coneFrame decides whether the three measures form a cone.
    return coneFrame(a) ? StepOutcome::Next : StepOutcome::Back;
}

StepOutcome ConeDial::askPointG(ConeAnswers& a) {
    // Measures returns Next only after coneFrame has produced a frame, so the dereference holds.
    const ConeFrame f = *coneFrame(a);  // the measures step has made a cone of the answers
    // A Shepherd rod on a truncated cone is not asked the height, and gHeight stays as it was.
    if (!(a.rod == ConeRod::Shepherd && f.truncated)) {
        ClearPromptRows(19, 23, 21);
        if (ask(measure(22, "Projecting Point's Height from Base's Plane  (ENT =", 1), a.gHeight) != StepOutcome::Next)
            return StepOutcome::Escape;
    }
    const ConePoint g = conePoint(f, a);
    colour(Text, Background);
    at(12, 3, "Point G's Height from Base's plane");
    at(12, 47, lengthEcho(g.height));

    ClearPromptRows(19, 23, 21);
    // G beyond the surface it shades: the smallest distance is offered.
    if (a.gDistance < g.dMin) a.gDistance = g.dMin;
    // The lower bound is dMin, so a distance that would put G inside the cone is refused.
    NumberQuestion distance = measure(22, "Distance from the point G to the Cone's axis (ENT =", g.dMin);
    distance.echo = {.row = 13, .label = "Distance from  G to the Cone's axis ", .col = 47, .format = lengthEcho};
    if (ask(distance, a.gDistance) != StepOutcome::Next) return StepOutcome::Escape;

    if (a.rod == ConeRod::Fixed) {
        ClearPromptRows(19, 23, 21);
        at(22, 3, "Angle between the Vertical plane passing through G and Cone's Axis");
        // Only a Fixed rod is asked the angle, in -180..180; its field sits one column left at 68.
        NumberQuestion angle = measure(23, "and the Meridian plane (positive Eastward) (ENT=", -180, 180);
        angle.fieldCol = 68;
        angle.close = ")  ";
        angle.echo = {.row = 14, .label = "Angle betw. G. and Meridian", .col = 47, .text = "   ####.#   gr."};
        if (ask(angle, a.gAngle) != StepOutcome::Next) return StepOutcome::Escape;
    }
    colour(Text, Background);
    // With a non-negative rG the gap to the surface is gDistance minus rG; otherwise a message is
    // shown instead of a number.
    if (g.rG >= 0) {
        at(15, 3, "Distance of the Point G from Cone's Surface  ");
        at(15, 47, lengthEcho(a.gDistance - g.rG));
    } else {
        at(15, 3, "Projecting Point G over the Cone");
    }
    return StepOutcome::Next;
}

bool ConeDial::CalculateDial(int type) {
    // Each answer is kept as it is accepted: ESC part-way leaves the dial in
    // force whole and offers the answers given so far again.
    ConeAnswers& a = answers_.offered;
    // The answers are edited in place in answers_.offered; computed() marks them only after a
    // successful calculation.
    a.surface = surface();
    // type is cast to ConeRod, and the same type is passed to keepDialOfType.
    a.rod = static_cast<ConeRod>(type);
    const bool asked = runSteps(std::span<const StepRow<S>>(kConeSteps), [&](S step) {
        switch (step) {
            case S::Kind: return askKind(a);
            case S::Measures: return a.kind == ConeKind::Truncated ? askTruncatedCone(a) : askWholeCone(a);
            case S::PointG: return askPointG(a);
            default: return StepOutcome::Next;
        }
    });
    // An Escape on any step ends here, with no dial computed or kept.
    if (!asked) return false;
    ClearPromptRows(19, 23);
    const ConeResult r = computeConeDial(a, sun.record, sun.table, dial.record, StartDialCalculation());
    // Any status but Computed leaves the dial in force and the answers offered but not marked
    // computed.
    if (r.status != ConeStatus::Computed) return false;
    answers_.computed();
    keepDialOfType(type, r.record, r.shadow);
    return true;
}

}  // namespace sundial
