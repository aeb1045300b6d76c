// SOLOWIRE's NEW Calculation dialogue.
#include "solo_dialog.h"

#include <cmath>

#include "day_list.h"
#include "format.h"
#include "plane_dialog.h"
#include "solo_names.h"

namespace sundial {
namespace {

using S = MonofilarStep;
using O = StepOutcome;

// Each row names a step, then the step after Next, after Escape and after Back. ESC before the
// curve type leaves the dialogue. From the curve parameters to the law ends it goes back to the
// curve type, and from the reference day on it goes back to the law.
constexpr MonofilarStepRow kSteps[] = {
    {S::Inclination, S::Azimuth, S::Leave, S::Leave},
    {S::Azimuth, S::Form, S::Leave, S::Leave},
    {S::Form, S::PolarCentre, S::Leave, S::Leave},
    {S::PolarCentre, S::Points, S::Leave, S::Leave},
    {S::Points, S::CurveType, S::Leave, S::Points},
    {S::CurveType, S::CurveParameters, S::Leave, S::Leave},
    {S::CurveParameters, S::Sizes, S::CurveType, S::CurveType},
    {S::Sizes, S::SizeLaw, S::CurveType, S::CurveType},  // Max below Min: the curves again
    {S::SizeLaw, S::LawEnds, S::CurveType, S::CurveType},
    {S::LawEnds, S::ReferenceDay, S::CurveType, S::CurveType},  // "IMPOSSIBLE": the curves again
    {S::ReferenceDay, S::FunctionType, S::SizeLaw, S::SizeLaw},
    {S::FunctionType, S::EndChoice, S::SizeLaw, S::SizeLaw},
    {S::EndChoice, S::InputSizes, S::SizeLaw, S::SizeLaw},
    {S::InputSizes, S::Done, S::SizeLaw, S::SizeLaw},  // too many days: the law again
};

// Types 1, 5 and 6 take a slope as their first parameter. Their sizes may be negative, from -99999
// upwards, while every other type's size is at least 0.1.
bool slopeType(int type) { return type == 1 || type == 5 || type == 6; }
// The sizes a type may take as typed.
float sizeLow(int type) { return slopeType(type) ? -99999.0f : 0.1f; }

// The dialogue over the program's sun data and the remembered answers.
class Dialogue {
public:
    // The answers and the typed sizes are held by reference and changed in place, so every value
    // answered is offered again on the next run.
    Dialogue(DesignProgram& d, MonofilarAnswers& a, CurveSizeTable& sizes) : d_(d), a_(a), sizes_(sizes) {}

    bool run() {
        screen();
        // The notes are drawn once, then the steps run in the order and jumps of kMonofilarSteps.
        return runSteps(kMonofilarSteps, [this](MonofilarStep step) { return ask(step); });
    }

private:
    // Steps with no question, Done and Leave among them, give Next.
    O ask(MonofilarStep step) {
        switch (step) {
            case S::Inclination: return inclination();
            case S::Azimuth: return azimuth();
            case S::Form: return form();
            case S::PolarCentre: return polarCentre();
            case S::Points: return points();
            case S::CurveType: return curveType();
            case S::CurveParameters: return curveParameters();
            case S::Sizes: return sizes();
            case S::SizeLaw: return sizeLaw();
            case S::LawEnds: return lawEnds();
            case S::ReferenceDay: return referenceDay();
            case S::FunctionType: return functionType();
            case S::EndChoice: return endChoice();
            case S::InputSizes: return inputSizes();
            case S::Done:
            case S::Leave: break;
        }
        return O::Next;
    }

    void text() { d_.colour(Text, Background); }
    void at(int row, int col, std::string_view s) { d_.at(row, col, s); }
    // An answer that was not given, i.e. ESC, maps to Escape; any other answer maps to Next.
    static O escaped(bool ok) { return ok ? O::Next : O::Escape; }

    void screen() {
        d_.TitleFrameInput();
        d_.NoteBox(3, {" Coordinates System  O'x'y'z'", kHorizontalPlaneNote,
                       " Declining Plane   : x' -> Leftward  y' -> Downward (Max.Slope)  z' -> Normal",
                       " Time is marked by the shadow of a Straight Line"});
    }

    // The inclination is kept as typed; the 0 and near-0 adjustments are applied only when the
    // frame is built.
    O inclination() { return escaped(askBeta(d_, a_.beta)); }

    // A plane within 0.01 degrees of the horizontal faces South: no azimuth.
    O azimuth() {
        // This is the same test that monofilarFrame applies, so a skipped azimuth is also ignored
        // in the computation.
        if (!monofilarAzimuthAsked(a_.beta)) return O::Next;
        return escaped(askAlfa(d_, a_.alfa));
    }

    O form() {
        text();
        at(10, 3, "Coordinates  System  :  O'x'y'z'");
        return escaped(askResultForm(d_, a_.form, 39));
    }

    O polarCentre() {
        // The centre question belongs to the polar form only.
        if (a_.form != 1) return O::Next;
        // The results are in the plane's system: the origin's axes are x'y'.
        return escaped(askPolarCentre(d_, {.fieldCol = 60}, 0, a_.centre));
    }

    O points() {
        text();
        at(12, 3, "Points through which passes the Straight Line (Coord. System O'x'y'z' )");
        d_.ClearPromptRows(19, 23);
        Vec3* pts[2] = {&a_.p1, &a_.p2};
        // P1 and P2 are asked in turn, with their labels on rows 13 and 14.
        for (int n = 1; n <= 2; ++n) {
            const std::string digit = std::to_string(n);
            d_.PromptLine(22);
            d_.p.print("P'-" + digit + " : Coordinates");
            text();
            at(12 + n, 16, "P" + digit + std::string(40, ' '));
            if (!askPointCoordinates(d_, *pts[n - 1], {"X'-" + digit, "Y'-" + digit, "Z'-" + digit}, 12 + n, ") ",
                                     std::string(30, ' ')))
                return O::Escape;
        }
        // Equal points give Back, which the step table maps to Points, so both points are asked
        // again.
        if (lineDefined(a_.p1, a_.p2)) return O::Next;
        d_.MessageLine(21);
        d_.PromptLine();
        d_.Beep();
        d_.p.print("The Straight Line is NOT defined - Press a key - REPEAT Input");
        GetKey(d_.p);
        return O::Back;
    }

    O curveType() {
        d_.ClearPromptRows(15, 23, 19);
        d_.p.print("Daily Curves :");
        for (int i = 1; i <= 8; ++i) {
            // The grid has three rows per column. For example, i = 5 gives row 21, col 28, and i =
            // 7 gives row 20, col 53.
            const int row = 19 + (i % 3 == 0 ? 3 : i % 3), col = i <= 3 ? 3 : (i <= 6 ? 28 : 53);
            at(row, col, Using("# ) \\                   \\", {i, curveTypeName(i)}));
        }
        at(23, 3, "Select  (ENT = " + plainNumber(static_cast<float>(a_.curve.type)) + " ) ");
        const std::optional<int> key = d_.askChoice({.hi = 8});
        if (!key) return O::Escape;
        // A key of 0 keeps the current type, but chooseCurveType still runs, so the display factor
        // and the unused parameters are set again for that type.
        chooseCurveType(a_.curve, *key == 0 ? a_.curve.type : *key);
        text();
        at(15, 3, "Daily Lines : " + curveTypeName(a_.curve.type));
        d_.ClearPromptRows(21, 23);
        return O::Next;
    }

    // One parameter on row 20 (the rows 19 and 20 cleared first): the text,
    // the answer offered after it, the field at col.
    bool askParameter(const NumberQuestion& q, float& value) {
        d_.ClearPromptRows(19, 20, 19);
        return d_.ask(q, value) == O::Next;
    }
    // Every curve parameter and size end is asked on row 20 of the body, with the offer written in
    // the prompt text.
    static NumberQuestion parameter(std::string_view prompt, int col, float lo, float hi, Offer offer = Offer::Plain) {
        return {.prompt = prompt,
                .fieldCol = col,
                .lo = lo,
                .hi = hi,
                .close = ")   ",
                .where = AskedIn::Body,
                .row = 20,
                .offer = offer};
    }

    O curveParameters() {
        DailyCurveRecord& c = a_.curve;
        struct Parameters {
            std::string_view first;
            float lo, hi;
            std::string_view second, third;
            float secondLo, secondHi;
        };
        static constexpr std::string_view kRatio = "Axis Ratio: Axis // X " PC_DIVISION " Axis // Y";
        static constexpr std::string_view kShift = "Slope of the Line on which the Center is shifted  " PC_DEGREE;
        // The array is indexed by type - 1. The empty entries for types 2 and 7 are never read,
        // because those types return before the lookup.
        static constexpr Parameters kByType[] = {
            {"Slope  in " PC_DEGREE, -89.9f, 90, {}, {}, 0, 0},
            {},
            {kRatio, 0.1f, 20, {}, {}, 0, 0},
            {"Sides Ratio: Side // X " PC_DIVISION " Side // Y", 0.1f, 20, {}, {}, 0, 0},
            {kShift, -90, 90, "Radius", {}, 1, 99990},
            {kShift, -90, 90, kRatio, "Axis // X  Length", 0.1f, 20},
            {},
            {kRatio, 0.1f, 20, {}, {}, 0, 0},
        };
        if (c.type == 2 || c.type == 7) return O::Next;
        const Parameters& q = kByType[c.type - 1];
        // Multiplying by the display factor gives the value in the unit it was typed in: degrees
        // for slope types and the plain ratio otherwise.
        float entry = c.first * c.displayFactor;
        const std::string first = std::string(q.first) + " (ENT =" + Using("###.##)  ", {entry});
        // Offer::None is used because the offer is already printed with ###.## in the prompt;
        // setFirstParameter converts the entry back.
        if (!askParameter(parameter(first, 69, q.lo, q.hi, Offer::None), entry)) return O::Escape;
        setFirstParameter(c, entry);
        auto more = [&](std::string_view name, float lo, float hi, float& value) {
            const std::string prompt = std::string(name) + " " + "  (ENT =";
            return askParameter(parameter(prompt, 63, lo, hi), value);
        };
        // A second or third parameter is asked only when it holds more than kNoParameter, which
        // depends on what chooseCurveType left for the type. The third parameter always ranges
        // from 1 to 99990.
        if (c.second > kNoParameter && !more(q.second, q.secondLo, q.secondHi, c.second)) return O::Escape;
        if (c.third > kNoParameter && !more(q.third, 1, 99990, c.third)) return O::Escape;
        return O::Next;
    }

    O sizes() {
        const float lo = sizeLow(a_.curve.type);
        const std::string names[2] = {sizeMinName(a_.curve), sizeMaxName(a_.curve)};
        float* ends[2] = {&a_.sizes.min, &a_.sizes.max};
        for (int k = 0; k < 2; ++k) {
            const std::string prompt = names[k] + " " + "  (ENT =";
            if (!askParameter(parameter(prompt, 35, lo, 99999), *ends[k])) return O::Escape;
            text();
            at(16, k == 0 ? 3 : 23, Using("\\          \\=#####", {names[k], *ends[k]}));
        }
        // Max below Min gives Back, which the step table maps to the curve type, so the curve
        // questions start over.
        if (!sizeRangeRefused(a_.sizes.min, a_.sizes.max)) return O::Next;
        d_.Beep();
        d_.MessageLine(15);
        return O::Back;
    }

    O sizeLaw() {
        d_.ClearPromptRows(17, 23, 19);
        at(19, 3, curveSizeName(a_.curve.type) + " proporzionale a :");
        // The nine laws use the same three-row grid as the curve types; law 9 lands on row 22, col
        // 53.
        for (int i = 1; i <= 9; ++i) {
            const int row = 19 + (i % 3 == 0 ? 3 : i % 3), col = i <= 3 ? 3 : (i <= 6 ? 28 : 53);
            at(row, col, Using("# ) \\                   \\", {i, sizeLawName(i)}));
        }
        at(23, 3, "Select  (ENT =" + plainNumber(static_cast<float>(a_.curve.law)) + " )");
        const std::optional<int> key = d_.askChoice({.hi = 9});
        if (!key) return O::Escape;
        // A key of 0 keeps the remembered law.
        if (*key != 0) a_.curve.law = *key;
        return O::Next;
    }

    // Law 5 takes a logarithm of Max / Min, law 6 a hyperbola in the
    // declination: ends they cannot take are refused.
    O lawEnds() {
        // The ends are typed before the law is chosen, so they can only be checked against it
        // here. Back returns to the curve type.
        if (sizeLawImpossible(a_.curve.law, a_.sizes.min, a_.sizes.max)) {
            d_.p.color(pc::Green);
            at(23, 3, "IMPOSSIBLE - Distances < 0                      ");
            d_.Beep();
            GetKey(d_.p);
            return O::Back;
        }
        text();
        at(17, 3, curveSizeName(a_.curve.type) + " prop. to: " + sizeLawName(a_.curve.law));
        d_.ClearPromptRows(18, 23, 22);
        return O::Next;
    }

    O referenceDay() {
        if (a_.curve.law != static_cast<int>(SizeLaw::Days)) return O::Next;
        const std::string minName = sizeMinName(a_.curve);
        text();
        at(22, 3, "Day in which you will " + minName);
        const float firstDay = d_.sun.answers.firstDay;
        const FieldAnswer entry = d_.askField(
            {.prompt = "     form : MMDD  (ENT =", .fieldCol = 50, .lo = 101, .hi = 1231, .where = AskedIn::MessageRow},
            firstDay);
        if (entry.escaped()) return O::Escape;
        // ENTER takes the first day of the sun data. An entry such as 1315 passes the 101..1231
        // range, but month 13 gives no day and the question is asked again.
        const float mmdd = entry.valueOr(firstDay);
        const std::optional<float> day = referenceDayFromMMDD(mmdd);
        if (!day) return O::Again;
        a_.sizes.referenceDay = *day;
        const MonthDay md = splitMMDD(mmdd);
        text();
        at(17, 43, Using("Day for    \\          \\ ## / ##", {minName, md.day, md.month}));
        return O::Next;
    }

    O functionType() {
        const int law = a_.curve.law;
        // Only laws 4, 5 and 6 have two function types.
        if (law < 4 || law > 6) return O::Next;
        text();
        at(22, 3, "Function's type : 1 or 2");
        const std::optional<int> key = d_.askChoice({.lo = 1, .hi = 2, .enter = 1});
        if (!key) return O::Escape;
        a_.sizes.functionType = *key;
        text();
        at(17, 43, "Type " + std::to_string(*key));
        return O::Next;
    }

    O endChoice() {
        const int law = a_.curve.law;
        d_.ClearPromptRows(20, 23, 22);
        // The prompt rows are cleared before the law test, so they are cleared for every law,
        // including 1 and 9.
        if (law < 2 || law > 8) return O::Next;
        const std::string minName = sizeMinName(a_.curve), maxName = sizeMaxName(a_.curve);
        // Laws 2 to 6 place an end at the lowest declination, and laws 7 and 8 place one at a
        // declination of 0.
        const std::string lead = law <= 6 ? PC_DELTA "-Min for " : PC_DELTA "=0 for ";
        at(22, 3, "1) " + lead + minName);
        at(23, 3, "2) " + lead + maxName);
        const std::optional<int> key = d_.askChoice({.lo = 1, .hi = 2, .enter = 1});
        if (!key) return O::Escape;
        a_.sizes.endChoice = *key;
        text();
        std::string echo = lead + (*key == 1 ? minName : maxName);
        if (law >= 7 && *key == 1) echo = PC_DELTA "=0  for " + minName;
        at(18, 3, echo);
        return O::Next;
    }

    O inputSizes() {
        if (a_.curve.law != static_cast<int>(SizeLaw::ValuesFromInput)) return O::Next;
        // More requested days than kMaxInputSizeDays gives Back, which the step table maps to the
        // law question.
        const int days = d_.dayCount();
        if (!inputSizesAllowed(days)) {
            text();
            at(22, 3, "Too many Days : " + plainNumber(static_cast<float>(days)));
            d_.Beep();
            at(23, 3, "Maximum Num. of days : 24");
            GetKey(d_.p);
            return O::Back;
        }
        const float lo = sizeLow(a_.curve.type);
        const std::string name = curveSizeName(a_.curve.type);
        for (int i = 1; i <= days; ++i) {
            // Each prompt shows the date of the requested day taken from slot i of the sun table's
            // day row.
            const Date date = DayToDate(d_.sun.table(i, kDayRow, 1));
            text();
            at(22, 3, name + (i == 1 ? "  ( 999 for Previous Values)" : std::string(40, ' ')));
            const std::string prompt = "Day : " + Using("##/##   : (ENT = ##### ) ", {date.month, date.day, sizes_(i)});
            const FieldAnswer entry = d_.askField({.prompt = prompt,
                                                   .fieldCol = 55,
                                                   .lo = lo,
                                                   .hi = 99999,
                                                   .where = AskedIn::MessageRow,
                                                   .offer = Offer::None});
            if (entry.escaped()) return O::Escape;
            // Only a typed 999 on the first day counts. It shows the current sizes, and none of
            // the days are asked.
            if (i == 1 && entry.kind == FieldAnswer::Kind::Typed && entry.value == 999) return showSizes(days);
            // ENTER keeps the size already held for that day.
            sizes_(i) = entry.valueOr(sizes_(i));
        }
        return O::Next;
    }

    // The sizes as they are, eight to a row; any key but ESC keeps them all.
    O showSizes(int days) {
        d_.ClearPromptRows(20, 23, 20);
        // Day i goes on row 20 + (i-1)/8 and col 3 + 9*((i-1)%8). For example, day 10 goes on row
        // 21, col 12, and 24 days fill rows 20 to 22.
        for (int i = 1; i <= days; ++i) at(20 + (i - 1) / 8, 3 + 9 * ((i - 1) % 8), Using("##)##### ", {i, sizes_(i)}));
        at(23, 3, "Press a Key (ESC = to go back ) ");
        // ESC gives Escape, which the step table maps back to the law question.
        if (GetKey(d_.p).code == keycode::Esc) return O::Escape;
        d_.ClearPromptRows(19, 23, 22);
        return O::Next;
    }

    DesignProgram& d_;
    MonofilarAnswers& a_;
    CurveSizeTable& sizes_;
};

}  // namespace

const std::span<const MonofilarStepRow> kMonofilarSteps = kSteps;

// A new Dialogue is built on each call over the caller's answers and sizes, so no state is kept in
// the dialogue itself between calls.
bool askMonofilarDialogue(DesignProgram& d, MonofilarAnswers& answers, CurveSizeTable& typedSizes) {
    return Dialogue(d, answers, typedSizes).run();
}

}  // namespace sundial
