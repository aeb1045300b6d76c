// The names of SOLOWIRE's daily curves, size laws and sizes, as the
// dialogue, the listings and the drawing show them: texts in cells of a
// fixed width (the text padded with blanks), one cell per curve type or
// size law, in code page 437.
#pragma once
#include <string>
#include <string_view>

#include "daily_curves.h"

namespace sundial {

inline constexpr size_t kCurveNameCell = 20, kSizeNameCell = 12;

// Cell of a curve type 1..8 (or a size law 1..9).
std::string curveTypeName(int type);
std::string sizeLawName(int law);
// The size of a type's curve, and its names at the law's two ends.
std::string curveSizeName(int type);
std::string curveSizeMinName(int type);
std::string curveSizeMaxName(int type);
// The names of Min and Max of a curve as asked and listed: the line x' = s
// of a slope of 90 degrees has "X0-Min" and "X0-Max".
std::string sizeMinName(const DailyCurveRecord& curve);
std::string sizeMaxName(const DailyCurveRecord& curve);

// The drawing's own names: "Conc. Rhombs" and "Hiperbola" for types 7, 8.
std::string drawingCurveName(int type);

// A cell without its trailing blanks.
std::string trimmed(std::string_view cell);

}  // namespace sundial
