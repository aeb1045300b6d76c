// The values dialogue as data: the steps a program asks, in order, with
// where each goes next and where ESC takes it back to.  A program whose
// dialogue differs (fewer questions, another latitude limit, other progress
// columns) gives its own table; the steps themselves are the framework's.
#pragma once
#include <span>
#include <string_view>

#include "dialogue.h"
#include "pc_names.h"

namespace sundial {

enum class ValuesStep {
    UserName,
    Place,
    Latitude,
    Longitude,       // asked, then echoed on row 5
    LongitudeShown,  // not asked: the longitude of the settings, echoed on row 5
    TimeZone,
    TimeEquation,
    FirstDay,
    LastDay,
    DayInterval,
    FixedDays,
    FirstHour,
    LastHour,
    HourInterval,
    Leave,  // back to the menu
    Done,   // every answer taken
};

// A row: the step, where it goes after an accepted answer and after ESC.
using ValuesStepRow = StepRow<ValuesStep>;

// The questions' texts and the limits of the day fields, which differ from
// program to program (the rows, columns and rules do not).  A text that
// offers an answer is followed by it; the templates are filled with it.
struct ValuesTexts {
    std::string_view name = "Name    (ENT =";
    std::string_view place = "Place   (ENT =";
    std::string_view latitude = "LATITUDE   Deg.mm   (999 for Deg.dec )  (ENT =###" PC_DEGREE " ##' ) ";
    std::string_view latitudeDecimal = "LATITUDE   Deg.decimals  (ENT =##.##) ";
    std::string_view longitude = "LONGITUDE - WEST   Deg.mm  (999 for Deg.dec)  (ENT =####" PC_DEGREE " ##') ";
    std::string_view longitudeDecimal = "LONGITUDE-WEST   Deg.decimals  (ENT =####.##) ";
    std::string_view timeZone = "Time-Zone  / East (-) / West (+) / (ENT =### h ) ";
    std::string_view timeEquation = "TIME EQUATION       0 = Without   1 = With ";
    std::string_view withEquation = "With Time Equation ";
    std::string_view withoutEquation = "Without Time Equation ";
    std::string_view dayInterval = "Interval-Days  (integ.) (ENT =";
    std::string_view intervalEcho = "Interval     ##   d                  Num. of Days  =  ## ";  // row 11
    float firstDayMax = 1231;                                                                     // MMDD
    float lastDayMax = 1331;  // MMDD; month 13 is January of the next year
};

struct ValuesDialogue {
    std::span<const ValuesStepRow> steps;  // the first row is where it starts
    float latitudeLimitDeg = 90;           // North only, up to this
    int dayProgressCol = 26;               // the running day slot on row 19
    int hourProgressCol = 46;              // the running hour row on row 19
    ValuesTexts texts = {};

    constexpr bool asks(ValuesStep s) const {
        for (const ValuesStepRow& r : steps)
            if (r.step == s) return true;
        return false;
    }
};

// NEW Values of the clock-hour programs: name, place, latitude, longitude,
// time zone, equation of time, days and hours.
inline constexpr ValuesStepRow kClockHourSteps[] = {
    {ValuesStep::UserName, ValuesStep::Place, ValuesStep::Leave},
    {ValuesStep::Place, ValuesStep::Latitude, ValuesStep::Leave},
    {ValuesStep::Latitude, ValuesStep::Longitude, ValuesStep::Leave},
    {ValuesStep::Longitude, ValuesStep::TimeZone, ValuesStep::Leave},
    {ValuesStep::TimeZone, ValuesStep::TimeEquation, ValuesStep::Leave},
    {ValuesStep::TimeEquation, ValuesStep::FirstDay, ValuesStep::Leave},
    {ValuesStep::FirstDay, ValuesStep::LastDay, ValuesStep::Leave},
    {ValuesStep::LastDay, ValuesStep::DayInterval, ValuesStep::FirstDay},
    {ValuesStep::DayInterval, ValuesStep::FirstHour, ValuesStep::FixedDays},  // ESC chooses fixed days
    {ValuesStep::FixedDays, ValuesStep::FirstHour, ValuesStep::Leave},
    {ValuesStep::FirstHour, ValuesStep::LastHour, ValuesStep::FirstDay},
    {ValuesStep::LastHour, ValuesStep::HourInterval, ValuesStep::FirstHour},
    {ValuesStep::HourInterval, ValuesStep::Done, ValuesStep::FirstHour},
};
inline constexpr ValuesDialogue kClockHourValues{kClockHourSteps};

// F3, the change of place: the place questions alone, for the rest of the run.
inline constexpr ValuesStepRow kPlaceSteps[] = {
    {ValuesStep::Place, ValuesStep::Latitude, ValuesStep::Leave},
    {ValuesStep::Latitude, ValuesStep::Longitude, ValuesStep::Leave},
    {ValuesStep::Longitude, ValuesStep::TimeZone, ValuesStep::Leave},
    {ValuesStep::TimeZone, ValuesStep::Done, ValuesStep::Leave},
};
inline constexpr ValuesDialogue kClockHourPlace{kPlaceSteps};

}  // namespace sundial
