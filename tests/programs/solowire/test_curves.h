// Daily curves for the tests: a type with its parameters as the dialogue
// leaves them, and the size law.
#pragma once
#include "daily_curves.h"

namespace sundial::testcurves {

inline DailyCurveRecord curveOf(int type, float first, float second = kNoParameter, float third = kNoParameter,
                                int law = 2) {
    DailyCurveRecord r;
    chooseCurveType(r, type);
    r.first = first;
    r.second = second;
    r.third = third;
    r.law = law;
    return r;
}

// Parallel lines x' = s: the slope typed as 90 degrees.
inline DailyCurveRecord verticalLines() {
    DailyCurveRecord r = curveOf(1, 0);
    setFirstParameter(r, 90);
    return r;
}

}  // namespace sundial::testcurves
