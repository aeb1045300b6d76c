// The elements of SundialRecord that every design program fills alike and
// that every drawing and dial listing reads: 1..8 are copies of
// SunDataRecord 1..8, made when the dial is calculated; 32..35
// (SR_TimeEquationFlag, SR_TimeZone, SR_HourCount, SR_DayCount) are named
// with the record in tables.h.  A program's own elements (9..31, 36) are
// named in its own folder.
#pragma once
#include "tables.h"

namespace sundial {

enum SundialSunElement : int {
    SR_Latitude = SD_Latitude,          // radians, North positive
    SR_Longitude = SD_Longitude,        // radians, West positive
    SR_FirstDay = SD_FirstDay,          // day number
    SR_LastDay = SD_LastDay,            // day number, +365 when before the first
    SR_DayInterval = SD_DayInterval,    // days
    SR_FirstHour = SD_FirstHour,        // decimal hours
    SR_LastHour = SD_LastHour,          // decimal hours
    SR_HourInterval = SD_HourInterval,  // decimal hours
};

// A computed dial's record takes the sun data it was computed over: 1..8
// and 32..35.
inline void stampSunData(SundialRecord& record, const SunDataRecord& sun) {
    for (int e = 1; e <= 8; ++e) record[e] = sun[e];
    record[SR_TimeEquationFlag] = sun[SD_TimeEquationFlag];
    record[SR_TimeZone] = sun[SD_TimeZone];
    record[SR_HourCount] = sun[SD_HourCount];
    record[SR_DayCount] = sun[SD_DayCount];
}

}  // namespace sundial
