// SOLOWIRE's name tables.
#include "solo_names.h"

#include <array>

#include "pc_names.h"
#include "format.h"

namespace sundial {
namespace {

// Shared lookup behind every name function. n counts from 1, so n = 3 reads names[2]. Any n
// outside 1..N, zero and negatives included, gives a cell of width blanks, so callers may pass an
// unchecked type or law.
template <size_t N>
std::string pick(const std::array<std::string_view, N>& names, int n, size_t width) {
    if (n < 1 || n > static_cast<int>(N)) return std::string(width, ' ');
    return padded(names[static_cast<size_t>(n - 1)], width);
}

// Indexed by curve type minus one. The runs of blanks inside the two shifted entries are part of
// the text and stay in the padded cell.
constexpr std::array<std::string_view, 8> kCurveTypeNames = {
    "Parallel Lines",     "Concentric Circles",  "Concentric Ellipses", "Conc. Rectangles",
    "Shifted    Circles", "Shifted    Ellipses", "Conc. Rhombi",        "Hyperbolas"};
// delta, squared: the PC's characters 235 and 253.
constexpr std::array<std::string_view, 9> kSizeLawNames = {"Days",
                                                           PC_DELTA,
                                                           "Tg(" PC_DELTA ")",
                                                           PC_DELTA "^3",
                                                           "e^" PC_DELTA,
                                                           "1/" PC_DELTA,
                                                           "Cos(" PC_DELTA ")",
                                                           PC_DELTA PC_SQUARED,
                                                           "Values from Input"};
// Types 5 and 6 share "Center Dist." and types 3 and 8 share "Axis // X", so two types can give
// the same cell.
constexpr std::array<std::string_view, 8> kCurveSizeNames = {"Y0",           "Radius",       "Axis // X", "Side X",
                                                             "Center Dist.", "Center Dist.", "Diagonal",  "Axis // X"};
constexpr std::array<std::string_view, 8> kCurveSizeMinNames = {
    "Y0-Min", "Radius-Min", "Axis X-Min", "Side X-Min", "C Dist.-Min", "C Dist.-Min", "Diag.-Min", "Axis X-Min"};
constexpr std::array<std::string_view, 8> kCurveSizeMaxNames = {
    "Y0-Max", "Radius-Max", "Axis X Max", "Side X-Max", "C Dist.-Max", "C Dist.-Max", "Diag.-Max", "Axis X-Max"};

}  // namespace

std::string curveTypeName(int type) { return pick(kCurveTypeNames, type, kCurveNameCell); }
std::string sizeLawName(int law) { return pick(kSizeLawNames, law, kCurveNameCell); }
std::string curveSizeName(int type) { return pick(kCurveSizeNames, type, kSizeNameCell); }
std::string curveSizeMinName(int type) { return pick(kCurveSizeMinNames, type, kSizeNameCell); }
std::string curveSizeMaxName(int type) { return pick(kCurveSizeMaxNames, type, kSizeNameCell); }

// A slope of 90 degrees overrides the type's own name. Otherwise the type picks it: type 2 gives
// "Radius-Min" padded to 12 characters.
std::string sizeMinName(const DailyCurveRecord& curve) {
    return curve.slopeNinety() ? padded("X0-Min", kSizeNameCell) : curveSizeMinName(curve.type);
}
std::string sizeMaxName(const DailyCurveRecord& curve) {
    return curve.slopeNinety() ? padded("X0-Max", kSizeNameCell) : curveSizeMaxName(curve.type);
}

// Only types 7 and 8 differ from the dialogue's names. Every other type, out-of-range ones too,
// goes through curveTypeName and its blank cell.
std::string drawingCurveName(int type) {
    if (type == 7) return padded("Conc. Rhombs", kCurveNameCell);
    if (type == 8) return padded("Hiperbola", kCurveNameCell);
    return curveTypeName(type);
}

// find_last_not_of gives npos for an empty or all-blank cell, which yields an empty string.
// Otherwise the text is cut after its last non-blank: "Days    " gives "Days". Leading blanks
// stay.
std::string trimmed(std::string_view s) {
    const size_t end = s.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1));
}

}  // namespace sundial
