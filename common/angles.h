// Angle conversions between packed degrees.minutes (45.30 = 45 degrees 30
// minutes), decimal degrees and radians, in single precision with the
// old constants, so shown values match to the last digit.
#pragma once

namespace sundial {

enum class AngleMode {
    DegMinToRadians = 0,
    RadiansToDegMin = 1,
    DegMinToDegrees = 2,
    DegreesToDegMin = 3,
};

// Converts value by mode; any other mode number leaves result unchanged.
void AngleConv(float value, float& result, int mode);
inline float AngleConv(float value, AngleMode mode) {
    float r = 0;
    AngleConv(value, r, static_cast<int>(mode));
    return r;
}

// Whether a packed degrees.minutes value and an angle in radians are one
// angle: each is converted from the other, and both conversions keep whole
// minutes only, so they agree within a minute of arc.
bool degMinAgreesWithRadians(float degMin, float radians);

// Splits packed degrees.minutes into whole degrees (carrying the sign) and
// minutes (never signed); 60 minutes carry into the degrees.
void SplitDegMin(float value, float& degrees, float& minutes);

}  // namespace sundial
