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
using O = MonofilarOutcome;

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

constexpr char kDelta = '\xEB';

bool slopeType(int type) { return type == 1 || type == 5 || type == 6; }
// The sizes a type may take as typed.
float sizeLow(int type) { return slopeType(type) ? -99999.0f : 0.1f; }

// One key among '1'..'0' + hi (ENTER counts as `enter`); -1 for ESC.
int choiceKey(DesignProgram& d, int lo, int hi, int enter) {
    while (true) {
        int code = GetKey(d.p).code;
        if (code == keycode::Esc) return -1;
        if (code == keycode::Enter) code = '0' + enter;
        if (code >= '0' + lo && code <= '0' + hi) return code - '0';
    }
}

// The dialogue over the program's sun data and the remembered answers.
class Dialogue {
public:
    Dialogue(DesignProgram& d, MonofilarAnswers& a, CurveSizeTable& sizes) : d_(d), a_(a), sizes_(sizes) {}

    bool run() {
        screen();
        MonofilarStep step = kSteps[0].step;
        while (step != S::Done) {
            if (step == S::Leave) return false;
            step = nextStep(kMonofilarSteps, step, ask(step));
        }
        return true;
    }

private:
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
    static O escaped(bool ok) { return ok ? O::Next : O::Escaped; }

    void screen() {
        d_.TitleFrameInput();
        const std::string rows[] = {
            " Coordinates System  O'x'y'z'",
            std::string(kHorizontalPlaneNote),
            " Declining Plane   : x' -> Leftward  y' -> Downward (Max.Slope)  z' -> Normal",
            " Time is marked by the shadow of a Straight Line",
        };
        for (int i = 0; i < 4; ++i) {
            d_.colour(FrameKey, Background);
            at(3 + i, 1, "\xBA");
            at(3 + i, 79, "\xBA");
            d_.colour(NoteText, NoteBackground);
            at(3 + i, 2, rows[i]);
        }
        d_.colour(FrameKey, Background);
        at(7, 1, "\xCC" + std::string(77, '\xCD') + "\xB9");
        text();
    }

    O inclination() {
        if (!askAnswer(d_, "Plane's Inclination  BETA (Horiz.pl.= 0)  Deg.dec  (ENT =", 69, -90, 90, a_.beta))
            return O::Escaped;
        text();
        at(8, 3, "Plane's Inclinat. BETA   ");
        at(8, 50, Using("     ####.##  Deg", {a_.beta}));
        return O::Next;
    }

    // A plane within 0.01 degrees of the horizontal faces South: no azimuth.
    O azimuth() {
        if (!monofilarAzimuthAsked(a_.beta)) return O::Next;
        if (!askAnswer(d_, "Plane's Azimuth  ALFA   0=S. |90=W. |-90=E. |180=N. (ENT =", 67, -180, 180, a_.alfa))
            return O::Escaped;
        text();
        at(9, 3, "Plane's Azimuth   ALFA ");
        at(9, 50, Using("     ####.##  Deg", {a_.alfa}));
        return O::Next;
    }

    O form() {
        text();
        at(10, 3, "Coordinates  System  :  O'x'y'z'");
        if (!askAnswer(d_, "Coordinates : 0 = Rectangular    1 = Polar   (ENT =", 60, 0, 1, a_.form)) return O::Escaped;
        text();
        at(10, 39, a_.form == 1 ? "Polar " : "Rectangular ");
        return O::Next;
    }

    O polarCentre() {
        if (a_.form != 1) return O::Next;
        d_.PromptLine(22);
        d_.p.print("Polar Coord. Centre ");
        if (!askAnswer(d_, "0=Origin of Coord. x'y'  1=Projection of G on plane (ENT =", 60, 0, 1, a_.centre, false))
            return O::Escaped;
        text();
        at(11, 3, "Polar Coord. Centre  :  ");
        d_.p.print(a_.centre == 0 ? "Origin Coord. System  x'y'" : "Projection of G on plane        ");
        return O::Next;
    }

    O points() {
        text();
        at(12, 3, "Points through which passes the Straight Line (Coord. System O'x'y'z' )");
        d_.ClearPromptRows(19, 23);
        Vec3* pts[2] = {&a_.p1, &a_.p2};
        for (int n = 1; n <= 2; ++n) {
            const std::string digit = std::to_string(n);
            d_.PromptLine(22);
            d_.p.print("P'-" + digit + " : Coordinates");
            text();
            at(12 + n, 16, "P" + digit + std::string(40, ' '));
            float* coords[3] = {&pts[n - 1]->x, &pts[n - 1]->y, &pts[n - 1]->z};
            const char* names[3] = {"X'", "Y'", "Z'"};
            for (int j = 0; j < 3; ++j) {
                text();
                at(22, 42, std::string(30, ' '));
                at(22, 42, std::string(names[j]) + "-" + digit + "  (ENT =" + plainNumber(*coords[j]) + ") ");
                if (!askField(d_, 22, 65, -99999, 99999, *coords[j])) return O::Escaped;
                text();
                at(12 + n, 10 + 12 * (j + 1), Using("#####.##", {*coords[j]}));
            }
        }
        if (lineDefined(a_.p1, a_.p2)) return O::Next;
        d_.MessageLine(21);
        d_.PromptLine();
        d_.Beep();
        d_.p.print("The Straight Line is NOT defined - Press a key - REPEAT Input");
        GetKey(d_.p);
        return O::Refused;
    }

    O curveType() {
        d_.ClearPromptRows(15, 23, 19);
        d_.p.print("Daily Curves :");
        for (int i = 1; i <= 8; ++i) {
            const int row = 19 + (i % 3 == 0 ? 3 : i % 3), col = i <= 3 ? 3 : (i <= 6 ? 28 : 53);
            at(row, col, Using("# ) \\                   \\", {i, curveTypeName(i)}));
        }
        at(23, 3, "Select  (ENT = " + plainNumber(static_cast<float>(a_.curve.type)) + " ) ");
        const int key = choiceKey(d_, 0, 8, 0);
        if (key < 0) return O::Escaped;
        chooseCurveType(a_.curve, key == 0 ? a_.curve.type : key);
        text();
        at(15, 3, "Daily Lines : " + curveTypeName(a_.curve.type));
        d_.ClearPromptRows(21, 23);
        return O::Next;
    }

    // One parameter on row 20: the text, the answer offered, the field.
    bool askParameter(std::string_view prompt, int col, float lo, float hi, float& value) {
        d_.ClearPromptRows(19, 20, 19);
        text();
        at(20, 3, prompt);
        return askField(d_, 20, col, lo, hi, value);
    }

    O curveParameters() {
        DailyCurveRecord& c = a_.curve;
        struct Parameters {
            std::string_view first;
            float lo, hi;
            std::string_view second, third;
            float secondLo, secondHi;
        };
        static constexpr std::string_view kRatio = "Axis Ratio: Axis // X \xF6 Axis // Y";
        static constexpr std::string_view kShift = "Slope of the Line on which the Center is shifted  \xF8";
        static constexpr Parameters kByType[] = {
            {"Slope  in \xF8", -89.9f, 90, {}, {}, 0, 0},
            {},
            {kRatio, 0.1f, 20, {}, {}, 0, 0},
            {"Sides Ratio: Side // X \xF6 Side // Y", 0.1f, 20, {}, {}, 0, 0},
            {kShift, -90, 90, "Radius", {}, 1, 99990},
            {kShift, -90, 90, kRatio, "Axis // X  Length", 0.1f, 20},
            {},
            {kRatio, 0.1f, 20, {}, {}, 0, 0},
        };
        if (c.type == 2 || c.type == 7) return O::Next;
        const Parameters& q = kByType[c.type - 1];
        float entry = c.first * c.displayFactor;
        if (!askParameter(std::string(q.first) + " (ENT =" + Using("###.##)  ", {entry}), 69, q.lo, q.hi, entry))
            return O::Escaped;
        setFirstParameter(c, entry);
        auto more = [&](std::string_view name, float lo, float hi, float& value) {
            return askParameter(std::string(name) + " " + "  (ENT =" + plainNumber(value) + ")   ", 63, lo, hi, value);
        };
        if (c.second > kNoParameter && !more(q.second, q.secondLo, q.secondHi, c.second)) return O::Escaped;
        if (c.third > kNoParameter && !more(q.third, 1, 99990, c.third)) return O::Escaped;
        return O::Next;
    }

    O sizes() {
        const float lo = sizeLow(a_.curve.type);
        const std::string names[2] = {sizeMinName(a_.curve), sizeMaxName(a_.curve)};
        float* ends[2] = {&a_.sizes.min, &a_.sizes.max};
        for (int k = 0; k < 2; ++k) {
            if (!askParameter(names[k] + " " + "  (ENT =" + plainNumber(*ends[k]) + ")   ", 35, lo, 99999, *ends[k]))
                return O::Escaped;
            text();
            at(16, k == 0 ? 3 : 23, Using("\\          \\=#####", {names[k], *ends[k]}));
        }
        if (!sizeRangeRefused(a_.sizes.min, a_.sizes.max)) return O::Next;
        d_.Beep();
        d_.MessageLine(15);
        return O::Refused;
    }

    O sizeLaw() {
        d_.ClearPromptRows(17, 23, 19);
        at(19, 3, curveSizeName(a_.curve.type) + " proporzionale a :");
        for (int i = 1; i <= 9; ++i) {
            const int row = 19 + (i % 3 == 0 ? 3 : i % 3), col = i <= 3 ? 3 : (i <= 6 ? 28 : 53);
            at(row, col, Using("# ) \\                   \\", {i, sizeLawName(i)}));
        }
        at(23, 3, "Select  (ENT =" + plainNumber(static_cast<float>(a_.curve.law)) + " )");
        const int key = choiceKey(d_, 0, 9, 0);
        if (key < 0) return O::Escaped;
        if (key != 0) a_.curve.law = key;
        return O::Next;
    }

    // Law 5 takes a logarithm of Max / Min, law 6 a hyperbola in the
    // declination: ends they cannot take are refused.
    O lawEnds() {
        if (sizeLawImpossible(a_.curve.law, a_.sizes.min, a_.sizes.max)) {
            d_.p.color(pc::Green);
            at(23, 3, "IMPOSSIBLE - Distances < 0                      ");
            d_.Beep();
            GetKey(d_.p);
            return O::Refused;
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
        d_.MessageLine(23);
        const float firstDay = d_.sun.answers.firstDay;
        d_.p.print("     form : MMDD  (ENT =" + plainNumber(firstDay) + ") ");
        const FieldAnswer entry = AskNumber(d_.p, 23, 50, 101, 1231);
        if (entry.escaped()) return O::Escaped;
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
        if (law < 4 || law > 6) return O::Next;
        text();
        at(22, 3, "Function's type : 1 or 2");
        const int key = choiceKey(d_, 1, 2, 1);
        if (key < 0) return O::Escaped;
        a_.sizes.functionType = key;
        text();
        at(17, 43, "Type " + std::to_string(key));
        return O::Next;
    }

    O endChoice() {
        const int law = a_.curve.law;
        d_.ClearPromptRows(20, 23, 22);
        if (law < 2 || law > 8) return O::Next;
        const std::string minName = sizeMinName(a_.curve), maxName = sizeMaxName(a_.curve);
        const std::string lead = law <= 6 ? std::string(1, kDelta) + "-Min for " : std::string(1, kDelta) + "=0 for ";
        at(22, 3, "1) " + lead + minName);
        at(23, 3, "2) " + lead + maxName);
        const int key = choiceKey(d_, 1, 2, 1);
        if (key < 0) return O::Escaped;
        a_.sizes.endChoice = key;
        text();
        std::string echo = lead + (key == 1 ? minName : maxName);
        if (law >= 7 && key == 1) echo = std::string(1, kDelta) + "=0  for " + minName;
        at(18, 3, echo);
        return O::Next;
    }

    O inputSizes() {
        if (a_.curve.law != static_cast<int>(SizeLaw::ValuesFromInput)) return O::Next;
        const int days = d_.dayCount();
        if (!inputSizesAllowed(days)) {
            text();
            at(22, 3, "Too many Days : " + plainNumber(static_cast<float>(days)));
            d_.Beep();
            at(23, 3, "Maximum Num. of days : 24");
            GetKey(d_.p);
            return O::Refused;
        }
        const float lo = sizeLow(a_.curve.type);
        const std::string name = curveSizeName(a_.curve.type);
        for (int i = 1; i <= days; ++i) {
            const Date date = DayToDate(d_.sun.table(i, kDayRow, 1));
            text();
            at(22, 3, name + (i == 1 ? "  ( 999 for Previous Values)" : std::string(40, ' ')));
            d_.MessageLine(23);
            d_.p.print("Day : " + Using("##/##   : (ENT = ##### ) ", {date.month, date.day, sizes_(i)}));
            const FieldAnswer entry = AskNumber(d_.p, 23, 55, lo, 99999);
            if (entry.escaped()) return O::Escaped;
            if (i == 1 && entry.kind == FieldAnswer::Kind::Typed && entry.value == 999) return showSizes(days);
            sizes_(i) = entry.valueOr(sizes_(i));
        }
        return O::Next;
    }

    // The sizes as they are, eight to a row; any key but ESC keeps them all.
    O showSizes(int days) {
        d_.ClearPromptRows(20, 23, 20);
        for (int i = 1; i <= days; ++i) at(20 + (i - 1) / 8, 3 + 9 * ((i - 1) % 8), Using("##)##### ", {i, sizes_(i)}));
        at(23, 3, "Press a Key (ESC = to go back ) ");
        if (GetKey(d_.p).code == keycode::Esc) return O::Escaped;
        d_.ClearPromptRows(19, 23, 22);
        return O::Next;
    }

    DesignProgram& d_;
    MonofilarAnswers& a_;
    CurveSizeTable& sizes_;
};

}  // namespace

const std::span<const MonofilarStepRow> kMonofilarSteps = kSteps;

MonofilarStep nextStep(std::span<const MonofilarStepRow> steps, MonofilarStep step, MonofilarOutcome outcome) {
    for (const MonofilarStepRow& r : steps) {
        if (r.step != step) continue;
        switch (outcome) {
            case O::Next: return r.next;
            case O::Escaped: return r.onEsc;
            case O::Again: return r.step;
            case O::Refused: return r.onRefusal;
        }
    }
    return S::Leave;
}

bool askMonofilarDialogue(DesignProgram& d, MonofilarAnswers& answers, CurveSizeTable& typedSizes) {
    return Dialogue(d, answers, typedSizes).run();
}

}  // namespace sundial
