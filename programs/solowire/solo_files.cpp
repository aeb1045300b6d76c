// SOLOWIRE's part of its dial files ("gnmim<name>.gnm"): the answers of the
// dialogue (the plane, the line, the curve and the law), the computed tables
// and the sun data they came from, laid out as the other dial files are.
#include <cmath>

#include "design_file.h"
#include "solowire.h"

namespace sundial {
namespace {

// A curve's parameters as the dialogue leaves them: typed in the fields'
// ranges, offered as the type's defaults, or carried over by ENTER from the
// type before (chooseCurveType offers the start value where the carried one
// is no value of the new type); kNoParameter where the type has none.
bool curveParametersValid(const DailyCurveRecord& c) {
    const bool none2 = c.second == kNoParameter, none3 = c.third == kNoParameter;
    const bool firstTaken = curveFirstParameterValid(c.type, c.first);
    auto positive = [](float v) { return finiteWithin(v, 0, 99990) && v > 0; };
    switch (static_cast<CurveType>(c.type)) {
        case CurveType::ParallelLines:
        case CurveType::ConcentricEllipses:
        case CurveType::ConcentricRectangles:
        case CurveType::Hyperbolas: return firstTaken && none2 && none3;
        case CurveType::ShiftedCircles: return firstTaken && positive(c.second) && none3;
        case CurveType::ShiftedEllipses: return firstTaken && positive(c.second) && finiteWithin(c.third, 1, 99990);
        default: return true;  // circles and rhombi keep what they had
    }
}

// What the dialogue itself could have left: a file that holds anything else
// is refused.
bool answersValid(const MonofilarAnswers& a, int dayCount) {
    for (const Vec3& v : {a.p1, a.p2})
        if (!finiteWithin(v.x, -99999, 99999) || !finiteWithin(v.y, -99999, 99999) || !finiteWithin(v.z, -99999, 99999))
            return false;
    const DailyCurveRecord& c = a.curve;
    const SizeLawAnswers& s = a.sizes;
    return finiteWithin(a.beta, -90, 90) && finiteWithin(a.alfa, -180, 180) && isChoice(a.form, 1) &&
           isChoice(a.centre, 1) && c.type >= 1 && c.type <= 8 && c.law >= 1 && c.law <= 9 && curveParametersValid(c) &&
           finiteWithin(c.first, -1e5f, 1e5f) && finiteWithin(c.second, kNoParameter, 99990) &&
           finiteWithin(c.third, kNoParameter, 99990) && finiteWithin(c.displayFactor, 1, 90) &&
           finiteWithin(s.min, -99999, 99999) && finiteWithin(s.max, -99999, 99999) &&
           finiteWithin(s.referenceDay, 0, 1e4f) && s.functionType >= 1 && s.functionType <= 2 && s.endChoice >= 1 &&
           s.endChoice <= 2 && checkMonofilarAnswers(a, dayCount) == MonofilarStatus::Computed;
}

void putSizes(RecordWriter& w, const CurveSizeTable& sizes) {
    w.put(int32_t{sizes.slots()});
    for (int i = 0; i < sizes.slots(); ++i) w.put(sizes(i));
}

}  // namespace

void SoloWire::putDialAnswers(RecordWriter& w) const {
    putField(w, dial.answers);
    w.put(dial.p1Shadow).put(dial.p2Shadow);
    putSizes(w, dial.sizes);
}

FileRead SoloWire::readDialAnswers(RecordReader& own, DialCopy common) {
    MonofilarDialCopy c(std::move(common));
    getField(own, c.answers);
    own.get(c.p1Shadow);
    own.get(c.p2Shadow);
    if (own.getInt() != c.sizes.slots()) return {};
    for (int i = 0; i < c.sizes.slots(); ++i) c.sizes(i) = own.getFloat();
    const SundialRecord& rec = c.record;
    if (own.failed() || !answersValid(c.answers, c.dayCount()) || rec[MD_Form] != static_cast<float>(c.answers.form) ||
        !(rec[MD_PolarCentre] == 0 || rec[MD_PolarCentre] == 1))
        return {};
    // The line follows from the answers as the computation found it.
    c.line = monofilarLine(monofilarFrame(c.answers), c.answers.p1, c.answers.p2);
    return FileRead::taking([this, c = std::move(c)] {
        dial = c;
        answers = c.answers;
        typedSizes = c.sizes;
    });
}

DialLayoutV1 SoloWire::firstDialLayout() const {
    // The answers, the tables with the line's point shadows between the
    // dial's, the curve sizes, the place.
    static constexpr V1Segment layout[] = {{V1Piece::OwnWords, 21}, {V1Piece::Record},   {V1Piece::Shadow},
                                           {V1Piece::OwnTable},     {V1Piece::OwnTable}, {V1Piece::Sun},
                                           {V1Piece::OwnFloats},    {V1Piece::Place}};
    return {layout};
}

}  // namespace sundial
