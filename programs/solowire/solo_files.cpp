// SOLOWIRE's part of its dial files ("gnmim<name>.gnm"): the answers of the
// dialogue (the plane, the line, the curve and the law), the computed tables
// and the sun data they came from, laid out as the other dial files are.
#include <cmath>

#include "angles.h"
#include "design_file.h"
#include "solowire.h"

namespace sundial {
namespace {

void putAnswers(RecordWriter& w, const MonofilarAnswers& a) {
    w.put(a.beta).put(a.alfa).put(int32_t{a.form}).put(int32_t{a.centre});
    for (const Vec3& v : {a.p1, a.p2}) w.put(v.x).put(v.y).put(v.z);
    const DailyCurveRecord& c = a.curve;
    w.put(c.first).put(c.second).put(c.third).put(c.displayFactor).put(int32_t{c.type}).put(int32_t{c.law});
    const SizeLawAnswers& s = a.sizes;
    w.put(s.min).put(s.max).put(s.referenceDay).put(int32_t{s.functionType}).put(int32_t{s.endChoice});
}

MonofilarAnswers getAnswers(RecordReader& r) {
    MonofilarAnswers a;
    a.beta = r.getFloat();
    a.alfa = r.getFloat();
    a.form = r.getInt();
    a.centre = r.getInt();
    for (Vec3* v : {&a.p1, &a.p2}) {
        v->x = r.getFloat();
        v->y = r.getFloat();
        v->z = r.getFloat();
    }
    DailyCurveRecord& c = a.curve;
    c.first = r.getFloat();
    c.second = r.getFloat();
    c.third = r.getFloat();
    c.displayFactor = r.getFloat();
    c.type = r.getInt();
    c.law = r.getInt();
    SizeLawAnswers& s = a.sizes;
    s.min = r.getFloat();
    s.max = r.getFloat();
    s.referenceDay = r.getFloat();
    s.functionType = r.getInt();
    s.endChoice = r.getInt();
    return a;
}

bool inRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }
bool isChoice(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool isCount(float v, int hi) { return v >= 1 && v <= static_cast<float>(hi) && v == std::floor(v); }

// A curve's parameters as its dialogue takes them (a slope in radians
// within its range, a ratio 0.1..20, a radius or length 1..99990, or the
// defaults it offers), or kNoParameter where the type has none.
bool curveParametersValid(const DailyCurveRecord& c) {
    const float deg = static_cast<float>(plane::DegPerRad);
    auto slope = [&](float lo) { return inRange(c.first * deg, lo - 1e-3f, 90 + 1e-3f); };
    auto ratio = [](float v) { return inRange(v, 0.1f, 20) || v == 100; };
    auto length = [](float v) { return inRange(v, 1, 99990) || v == 20 || v == 100; };
    const bool none2 = c.second == kNoParameter, none3 = c.third == kNoParameter;
    switch (static_cast<CurveType>(c.type)) {
        case CurveType::ParallelLines: return slope(-89.9f) && none2 && none3;
        case CurveType::ConcentricEllipses:
        case CurveType::ConcentricRectangles:
        case CurveType::Hyperbolas: return ratio(c.first) && c.first != 100 && none2 && none3;
        case CurveType::ShiftedCircles: return slope(-90) && length(c.second) && none3;
        case CurveType::ShiftedEllipses: return slope(-90) && ratio(c.second) && length(c.third);
        default: return true;  // circles and rhombi keep what they had
    }
}

// What the dialogue itself could have left: a file that holds anything else
// is refused.
bool answersValid(const MonofilarAnswers& a, int dayCount) {
    for (const Vec3& v : {a.p1, a.p2})
        if (!inRange(v.x, -99999, 99999) || !inRange(v.y, -99999, 99999) || !inRange(v.z, -99999, 99999)) return false;
    const DailyCurveRecord& c = a.curve;
    const SizeLawAnswers& s = a.sizes;
    return inRange(a.beta, -90, 90) && inRange(a.alfa, -180, 180) && isChoice(a.form, 0, 1) &&
           isChoice(a.centre, 0, 1) && isChoice(c.type, 1, 8) && isChoice(c.law, 1, 9) && curveParametersValid(c) &&
           inRange(c.first, -1e5f, 1e5f) && inRange(c.second, kNoParameter, 99990) &&
           inRange(c.third, kNoParameter, 99990) && inRange(c.displayFactor, 1, 90) && inRange(s.min, -99999, 99999) &&
           inRange(s.max, -99999, 99999) && inRange(s.referenceDay, 0, 1e4f) && isChoice(s.functionType, 1, 2) &&
           isChoice(s.endChoice, 1, 2) && checkMonofilarAnswers(a, dayCount) == MonofilarStatus::Computed;
}

bool allFinite(const std::vector<float>& v) {
    for (float x : v)
        if (std::isnan(x) || std::isinf(x)) return false;
    return true;
}

void putSizes(RecordWriter& w, const CurveSizeTable& sizes) {
    w.put(int32_t{sizes.slots()});
    for (int i = 0; i < sizes.slots(); ++i) w.put(sizes(i));
}

}  // namespace

std::string SoloWire::dialPayload() const {
    RecordWriter w;
    putAnswers(w, dial.answers);
    const MonofilarResult& r = dial.result;
    w.put(r.record).put(r.shadow).put(r.p1Shadow).put(r.p2Shadow).put(dial.sun);
    putSizes(w, r.sizes);
    putDialPlace(w, dial.place, dial.zodiacDays);
    return w.bytes();
}

bool SoloWire::loadDialPayload(std::string_view payload) {
    RecordReader rd(payload);
    MonofilarDialCopy c(traits.maxDays);
    c.answers = getAnswers(rd);
    MonofilarResult& r = c.result;
    rd.get(r.record);
    rd.get(r.shadow);
    rd.get(r.p1Shadow);
    rd.get(r.p2Shadow);
    rd.get(c.sun);
    if (rd.getInt() != r.sizes.slots()) return false;
    for (int i = 0; i < r.sizes.slots(); ++i) r.sizes(i) = rd.getFloat();
    const SavedDialPlace saved = getDialPlace(rd);
    if (rd.failed() || !rd.atEnd()) return false;
    const SundialRecord& rec = r.record;
    for (float v : rec)
        if (!std::isfinite(v)) return false;
    // Nothing that is not a number reaches a listing or the drawing.
    if (!allFinite(r.shadow.values()) || !allFinite(r.p1Shadow.values()) || !allFinite(r.p2Shadow.values()) ||
        !allFinite(c.sun.values()))
        return false;
    for (int i = 0; i < r.sizes.slots(); ++i)
        if (!std::isfinite(r.sizes(i))) return false;
    if (!isCount(rec[SR_DayCount], traits.maxDays) || !isCount(rec[SR_HourCount], kMaxHours) ||
        !answersValid(c.answers, static_cast<int>(rec[SR_DayCount])) || rec[MD_Form] != static_cast<float>(c.answers.form) ||
        !(rec[MD_PolarCentre] == 0 || rec[MD_PolarCentre] == 1) || !saved.take(rec, c.place, c.zodiacDays))
        return false;
    // The line follows from the answers as the computation found it.
    r.line = monofilarLine(monofilarFrame(c.answers), c.answers.p1, c.answers.p2);
    dial = c;
    answers = c.answers;
    typedSizes = r.sizes;
    return true;
}

}  // namespace sundial
