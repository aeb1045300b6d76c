// The daily curves of the monofilar dial and the laws that size them.  Each
// day has its own curve on the dial plane, of one of eight forms drawn about
// the origin O' of O'x'y'z'; its size s follows one of nine laws of the date
// between the two ends Min and Max.  The time point of an hour is where the
// shadow of the dial's straight line crosses the day's curve.  Pure
// functions; lengths in the user's length unit, angles in radians.
#pragma once
#include <optional>
#include <stdexcept>
#include <vector>

#include "tables.h"

namespace sundial {

// The forms, on the plane z' = 0, for a day of size s (k, theta, R, q6 and
// A6 are the curve's parameters, see DailyCurveRecord):
//   1 y' = x' tan(theta) + s, or the line x' = s for a slope of 90 degrees
//   2 x'^2 + y'^2 = s^2
//   3 x'^2 + k^2 y'^2 = s^2
//   4 the rectangle |x'| <= s/2, |y'| <= s/(2k), sides parallel to the axes
//   5 the circle of radius R about (s cos theta, s sin theta)
//   6 (x' - s cos theta)^2 + q6^2 (y' - s sin theta)^2 = A6^2
//   7 |x'| + |y'| = s/2
//   8 k^2 y'^2 - x'^2 = s^2 (both branches)
enum class CurveType : int {
    ParallelLines = 1,
    ConcentricCircles = 2,
    ConcentricEllipses = 3,
    ConcentricRectangles = 4,
    ShiftedCircles = 5,
    ShiftedEllipses = 6,
    ConcentricRhombi = 7,
    Hyperbolas = 8,
};

// The size laws: the size as a function of the day number (1) or of the
// declination delta (2..8), or typed for each day (9).
enum class SizeLaw : int {
    Days = 1,
    Declination = 2,
    TanDeclination = 3,
    DeclinationCubed = 4,
    ExpDeclination = 5,
    InverseDeclination = 6,
    CosDeclination = 7,
    DeclinationSquared = 8,
    ValuesFromInput = 9,
};

// The parameters "none" of a curve type are held as this value.
inline constexpr float kNoParameter = 0.001f;

// The daily curve of the dialogue (elements 1..6 of its record).
struct DailyCurveRecord {
    float first = 1;          // slope (radians) for types 1, 5, 6; ratio k for 3, 4, 8
    float second = 1;         // radius R (type 5), axis ratio q6 (type 6); kNoParameter else
    float third = 20;         // axis length A6 along x' (type 6); kNoParameter else
    float displayFactor = 1;  // first as shown: 180/pi for the slope types, 1 else; 90 marks type 1 at 90 degrees
    int type = 2;             // CurveType
    int law = 1;              // SizeLaw

    bool slopeNinety() const { return type == 1 && displayFactor == 90; }
    template <class Visit>
    void savedFields(Visit&& v) {
        v(first), v(second), v(third), v(displayFactor), v(type), v(law);
    }

    bool operator==(const DailyCurveRecord&) const = default;
};

// Whether `first` is a first parameter of the type as its dialogue takes it
// or carries it over: a slope (radians) within the type's range, a ratio
// above 0 and at most 20; any value for a type without one.
bool curveFirstParameterValid(int type, float first);
// A newly chosen curve type: its display factor and the parameters it does
// not use set to kNoParameter; a shifted circle's radius that was none is
// offered as 100, a shifted ellipse's axis ratio and length as 100 and 20; a
// first parameter carried over that is no value of the type is offered as
// the start value.  Types 2 and 7 keep the parameters as they were.
void chooseCurveType(DailyCurveRecord& r, int type);

// The first parameter as typed (degrees for the slope types, a ratio else).
// A slope of 90 degrees, typed or kept with ENTER (within 1e-4 degrees),
// marks the line x' = s.
void setFirstParameter(DailyCurveRecord& r, float entry);

// The answers that give the law its ends and its shape.
struct SizeLawAnswers {
    float min = 30;          // size at the law's first end
    float max = 100;         // size at its other end
    float referenceDay = 1;  // law 1: day number on which the size is Min
    int functionType = 1;    // laws 4, 5, 6: 1 or 2
    int endChoice = 1;       // laws 2..6: 1 Min at delta = -eps; laws 7, 8: 1 Min at delta = 0

    template <class Visit>
    void savedFields(Visit&& v) {
        v(min), v(max), v(referenceDay), v(functionType), v(endChoice);
    }

    bool operator==(const SizeLawAnswers&) const = default;
};

// The declination range of the laws: 23.4393 degrees, in radians.
float lawDeclinationRange();

// Max below Min is refused (the curve questions start again).
bool sizeRangeRefused(float min, float max);
// The ends a law cannot take: law 5 (a logarithm of Max / Min) needs both
// above 0; law 6 (a hyperbola in delta) needs both of one sign.  The
// dialogue refuses them with "IMPOSSIBLE".
bool sizeLawImpossible(int law, float min, float max);

// Law 9 asks the sizes of at most this many requested days.
inline constexpr int kMaxInputSizeDays = 24;
bool inputSizesAllowed(int dayCount);

// Law 1's reference day from its MMDD entry: MonthStart(month) + day, or
// nothing when the month lies outside 1..12 (the entry is asked again).
std::optional<float> referenceDayFromMMDD(float mmdd);

// The size of a day with day number D and declination delta (radians) under
// law 1..8, in single precision.  Law 6 holds delta within the law's
// declination range and gives Min for Max = Min.  The ends must not be
// refused by sizeRangeRefused or sizeLawImpossible.
float lawSize(int law, const SizeLawAnswers& a, float dayNumber, float declinationRad);

// One size per day slot 0..maxDays + 3 (slot 0 unused); every index checked.
class CurveSizeTable {
public:
    explicit CurveSizeTable(int maxDays) : v_(static_cast<size_t>(maxDays + 4), 0.0f) {}
    float& operator()(int slot) { return v_.at(static_cast<size_t>(slot)); }
    float operator()(int slot) const { return v_.at(static_cast<size_t>(slot)); }
    int slots() const { return static_cast<int>(v_.size()); }
    bool operator==(const CurveSizeTable&) const = default;

private:
    std::vector<float> v_;
};

// The sizes of day slots 1..dayCount + 3 from the sun table's day numbers
// and declinations.  Law 9 keeps the typed sizes of the requested days and
// gives the equinox and solstice slots the size of slot 1.
void fillCurveSizes(int law, const SizeLawAnswers& a, const SunTable& sun, int dayCount, CurveSizeTable& sizes);

// The shadow of the straight line for one hour on the dial plane, followed
// from its base point as X(t) = x0 + t b / L, Y(t) = y0 - t a / L, where
// a x' + b y' = c is the shadow line and L = sqrt(a^2 + b^2) > 0.
struct ShadowTrack {
    float x0 = 0, y0 = 0;
    float a = 0, b = 0, L = 1;
};

// Which crossing is the time point where the track crosses a curve twice.
enum class CrossingRule {
    // The line crosses the plane and the track starts at its crossing C:
    // the farther crossing; none from a curve of two crossings that both
    // lie behind C (the part of the line below the plane casts no shadow).
    FartherFromCentre,
    // A line parallel to the plane: the track starts at an arbitrary point
    // of the shadow line, so where the crossings lie from it says nothing.
    // The farther crossing along the line with the sun in the East, the
    // nearer one with the sun in the West.
    Farther,
    Nearer,
};

// The parameter t at which the track crosses the curve of size s, or nothing
// when it does not; where it crosses twice, the crossing of the rule.  Any
// division by zero gives nothing.
std::optional<float> crossDailyCurve(const DailyCurveRecord& curve, float size, const ShadowTrack& track,
                                     CrossingRule rule);

}  // namespace sundial
