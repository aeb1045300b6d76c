// NEW Values: the user's name, the place, the days and the hours, then the
// sun's position for every day and hour.  Also the change of place (F3),
// which asks the place questions alone.  The order of the questions is the
// program's table of steps (values_steps.h); each step is asked here.
#include <cmath>

#include "angles.h"
#include "day_list.h"
#include "format.h"
#include "program.h"

namespace sundial {
namespace {

// A question in the prompt box whose text shows what it offers.
NumberQuestion shown(std::string_view text, int fieldCol, float lo, float hi) {
    // The offer is set to none because each caller fills the current value into the prompt text
    // itself, through Using or by appending it.
    return {.prompt = text, .fieldCol = fieldCol, .lo = lo, .hi = hi, .offer = Offer::None};
}

}  // namespace

// The prompt is the question, then at most `shown` characters of the current value, then ") ". For
// example, "Place   (ENT =" with the value "Garden" becomes "Place   (ENT =Garden) ". ENTER keeps
// the value unchanged; ESC returns Escape and also leaves it unchanged.
StepOutcome ProgramBase::askName(std::string& value, std::string_view question, int shown, int fieldCol, int maxlen) {
    const FieldAnswer a =
        askText(std::string(question) + value.substr(0, static_cast<size_t>(shown)) + ") ", fieldCol, maxlen);
    if (a.escaped()) return StepOutcome::Escape;
    if (!a.kept()) value = a.text;
    return StepOutcome::Next;
}

StepOutcome ProgramBase::askUserName(const ValuesTexts& texts) {
    // The name is shown in up to 25 characters, typed at column 50 and limited to 25 characters.
    return askName(settings.UserName, texts.name, 25, 50, 25);
}

StepOutcome ProgramBase::askPlace(const ValuesTexts& texts) {
    // On ESC the echo below is skipped, so rows 3 and 4 show a place only after it has been typed
    // or kept.
    if (askName(settings.PlaceName, texts.place, 25, 50, 25) == StepOutcome::Escape) return StepOutcome::Escape;
    echoHead(3, "Place");
    echoValue(4, 3, settings.PlaceName);
    return StepOutcome::Next;
}

StepOutcome ProgramBase::askLatitude(const ValuesTexts& texts, float limitDeg) {
    // Every degree figure shown or read in this step goes through this factor: multiply a radian
    // value by it for degrees, and divide by it to get back.
    const double degPerRad = placeDegPerRad();
    // North only, up to the program's limit; a latitude that is no number
    // (a settings file's 1E+39 is infinite in single precision) is no place.
    auto beyondLimit = [&](float rad) {
        const double deg = static_cast<double>(rad) * degPerRad;
        // The test is written as the negation of an in-range check, so a NaN latitude fails both
        // comparisons and counts as beyond the limit. The 1e-4 allows for rounding in the
        // radian-to-degree round trip.
        return !(deg >= 0 && deg <= limitDeg + 1e-4);
    };
    // A latitude kept with ENTER (from the settings or an earlier place)
    // holds to the limits as a typed one does.
    auto kept = [&] { return beyondLimit(LatitudeRad) ? StepOutcome::Again : StepOutcome::Next; };
    // Mode 1 writes the packed degrees-and-minutes form from radians, so the offered value is the
    // latitude actually in use. Mode 0, further down, goes the other way.
    AngleConv(LatitudeRad, settings.LatitudeDegMin, 1);
    float deg, min;
    SplitDegMin(settings.LatitudeDegMin, deg, min);
    // The field accepts 0..999 so that the 999 escape to decimal degrees gets past the field's own
    // range check.
    const FieldAnswer packed = askField(shown(Using(texts.latitude, {deg, min}), 66, 0, 999));
    if (packed.escaped()) return StepOutcome::Escape;
    if (packed.kept()) return kept();
    const float v = packed.value;
    // Packed values above the limit are refused before conversion. With a limit of 90, both 95 and
    // 90.30 ask again.
    if (v > limitDeg && v < 999) return StepOutcome::Again;
    // 999 switches to a decimal-degree question, whose range is capped at the limit directly.
    if (v == 999) {
        const FieldAnswer decimal =
            askField(shown(Using(texts.latitudeDecimal, {LatitudeRad * degPerRad}), 66, 0, limitDeg));
        if (decimal.escaped()) return StepOutcome::Escape;
        if (decimal.kept()) return kept();
        // The packed settings value is rebuilt from the new radians, so the next time this step
        // runs it offers the same latitude.
        LatitudeRad = static_cast<float>(decimal.value / degPerRad);
        AngleConv(LatitudeRad, settings.LatitudeDegMin, 1);
        return StepOutcome::Next;
    }
    // Minutes of 60 or more are taken at face value; the result may still
    // not pass the limit.
    float rad;
    // The packed degrees-and-minutes entry is turned into radians. Neither the settings nor
    // LatitudeRad changes unless the result passes the limit.
    AngleConv(v, rad, 0);
    if (beyondLimit(rad)) return StepOutcome::Again;
    settings.LatitudeDegMin = v;
    LatitudeRad = rad;
    return StepOutcome::Next;
}

StepOutcome ProgramBase::askLongitude(const ValuesTexts& texts, bool asked) {
    const double degPerRad = placeDegPerRad();
    const std::string degree(1, kDegreeSign);
    // The latitude is echoed on row 5 in decimal degrees before the longitude. This happens for
    // LongitudeShown too, which asks nothing.
    at(5, 3, Using("Lat.        ###.## " + degree, {LatitudeRad * degPerRad}));
    if (asked) {
        AngleConv(LongitudeRad, settings.LongitudeDegMin, 1);
        float deg, min;
        SplitDegMin(settings.LongitudeDegMin, deg, min);
        // Negative entries, down to -360, are accepted; the sign is only turned into West or East
        // when the value is echoed below.
        const FieldAnswer packed = askField(shown(Using(texts.longitude, {deg, min}), 68, -360, 999));
        if (packed.escaped()) return StepOutcome::Escape;
        if (!packed.kept()) {
            const float v = packed.value;
            // 360 up to just below 999 is refused; 999 alone switches to decimal degrees, as for
            // the latitude.
            if (v >= 360 && v < 999) return StepOutcome::Again;
            if (v == 999) {
                const FieldAnswer decimal =
                    askField(shown(Using(texts.longitudeDecimal, {LongitudeRad * degPerRad}), 68, -360, 360));
                if (decimal.escaped()) return StepOutcome::Escape;
                // ENTER in the decimal question keeps the longitude in radians as it was.
                if (!decimal.kept()) {
                    LongitudeRad = static_cast<float>(decimal.value / degPerRad);
                    AngleConv(LongitudeRad, settings.LongitudeDegMin, 1);
                }
            } else {
                settings.LongitudeDegMin = v;
                AngleConv(v, LongitudeRad, 0);
            }
        }
    }
    // Positive is West and negative is East. The degrees are printed with fabs, so the sign
    // survives only in this word. For example, -0.2 rad shows as about 11.46 East.
    std::string_view word = LongitudeRad == 0 ? " " : (LongitudeRad > 0 ? "West" : "East");
    at(5, 40, Using("Long.     ####.## " + degree + " \\   \\", {std::fabs(LongitudeRad * degPerRad), word}));
    return StepOutcome::Next;
}

StepOutcome ProgramBase::askTimeZone(const ValuesTexts& texts) {
    const FieldAnswer a = askField(
        shown(Using(texts.timeZone, {static_cast<double>(settings.TimeZoneHours)}), 60, kTimeZoneMin, kTimeZoneMax));
    if (a.escaped()) return StepOutcome::Escape;
    // Only whole hours are kept, rounded down: 1.5 becomes 1, while -1.5 becomes -2.
    if (!a.kept()) settings.TimeZoneHours = static_cast<int16_t>(std::floor(a.value));
    at(6, 3, Using("Time-Zone   ### h ", {static_cast<double>(settings.TimeZoneHours)}));
    return StepOutcome::Next;
}

// NEW Values and the change of place (F3) both dispatch place questions here. Any step that is not
// a place step returns Next and asks nothing.
StepOutcome ProgramBase::askPlaceStep(ValuesStep step, const ValuesDialogue& dialogue) {
    const ValuesTexts& texts = dialogue.texts;
    switch (step) {
        case ValuesStep::UserName: return askUserName(texts);
        case ValuesStep::Place: return askPlace(texts);
        case ValuesStep::Latitude: return askLatitude(texts, dialogue.latitudeLimitDeg);
        case ValuesStep::Longitude: return askLongitude(texts, true);
        case ValuesStep::LongitudeShown: return askLongitude(texts, false);
        case ValuesStep::TimeZone: return askTimeZone(texts);
        default: return StepOutcome::Next;
    }
}

StepOutcome ProgramBase::askMMDD(float& answer, std::string_view question, std::string_view close, float maxMMDD,
                                 int lastMonth, MonthDay& md) {
    // 101 is the smallest MMDD value the field accepts. The current answer is offered, so ENTER
    // takes it again.
    const FieldAnswer a = askField({question, 50, 101, maxMMDD, close}, answer);
    if (a.escaped()) return StepOutcome::Escape;
    const float entry = a.valueOr(answer);
    md = splitMMDD(entry);
    // Only the month is checked against lastMonth; the day is bounded only by the field's maximum.
    // A refused entry leaves `answer` as it was.
    if (md.month < 1 || md.month > lastMonth) return StepOutcome::Again;
    answer = entry;
    return StepOutcome::Next;
}

// The echo of an answer in the body of the values screen: a section head in
// Highlight, the values in white; the prompt colours are set back after.
void ProgramBase::echoHead(int row, std::string_view head) {
    p.color(C(Highlight), C(Background));
    at(row, 3, head);
}

void ProgramBase::echoValue(int row, int col, std::string_view text) {
    p.color(pc::White);
    // The prompt colours are restored after every echo, so the next question is drawn in Text on
    // Background.
    at(row, col, text);
    colour(Text, Background);
}

StepOutcome ProgramBase::askFirstDay(float& firstDay, float maxMMDD) {
    MonthDay md;
    // The first day is limited to month 12; the last day allows month 13, meaning January of the
    // next year.
    const StepOutcome o = askMMDD(firstDay, "First Day   MMDD  (ENT =", ") ", maxMMDD, 12, md);
    if (o != StepOutcome::Next) return o;
    echoHead(8, "Days in Year");
    echoValue(9, 3, Using("First        ##   ##", {md.month, md.day}));
    return StepOutcome::Next;
}

StepOutcome ProgramBase::askLastDay(float& lastDay, float firstDay, float maxMMDD, DayNumbers& days) {
    MonthDay md;
    const StepOutcome o = askMMDD(lastDay, "Last Day   MMDD  (ENT =", ")", maxMMDD, 13, md);
    if (o != StepOutcome::Next) return o;
    echoValue(10, 3, Using("Last         ##   ##", {md.month, md.day}));
    // The day numbers are computed only here, from both entries. That is why the step table sends
    // ESC from LastDay back to FirstDay rather than recomputing on FirstDay alone.
    days = dayNumbers(firstDay, lastDay);
    return StepOutcome::Next;
}

StepOutcome ProgramBase::askDayInterval(const ValuesTexts& texts, float& intervalDays, const DayNumbers& days,
                                        int maxDays, int& count) {
    // ESC returns Escape, which the clock-hour step table routes to FixedDays, as the prompt's
    // "ESC=Fixed Days" says.
    const FieldAnswer a = askField({texts.dayInterval, 66, 0, 365, "   ESC=Fixed Days)  "}, intervalDays);
    if (a.escaped()) return StepOutcome::Escape;
    const int interval = dayIntervalFromEntry(a.valueOr(intervalDays));
    count = intervalDayCount(days, interval);
    // More days than the program's maxDays would overrun the sun table's day slots. The interval
    // is refused, and `intervalDays` keeps the last accepted value for ENTER.
    if (count > maxDays) {
        MessageLine();
        p.print("TOO LITTLE - Press a Key  ");
        GetKey(p);
        return StepOutcome::Again;
    }
    intervalDays = static_cast<float>(interval);
    echoValue(11, 3, Using(texts.intervalEcho, {interval, count}));
    return StepOutcome::Next;
}

StepOutcome ProgramBase::askFixedDays(FixedDaysChoice& choice) {
    const std::string bar(1, kDoubleBar);
    // Keys 1 to 4 match the four choices in the prompt and are cast straight to FixedDaysChoice.
    // If no key is returned, that is treated as ESC.
    const std::optional<int> key = askChoice({.prompt = "Days in Month  :  1)  1st " + bar + " 2) 1-16 " + bar +
                                                        " 3) 1-11-21 " + bar + " 4) Start Zod.Signs",
                                              .lo = 1,
                                              .hi = 4,
                                              .enter = -1});
    if (!key) return StepOutcome::Escape;
    choice = static_cast<FixedDaysChoice>(*key);
    return StepOutcome::Next;
}

StepOutcome DesignProgram::runValuesStep(ValuesStep step, ValuesWork& w) {
    const ValuesTexts& texts = w.dialogue.texts;
    switch (step) {
        case ValuesStep::UserName:
        case ValuesStep::Place:
        case ValuesStep::Latitude:
        case ValuesStep::Longitude:
        case ValuesStep::LongitudeShown:
        case ValuesStep::TimeZone: return askPlaceStep(step, w.dialogue);
        case ValuesStep::TimeEquation: {
            // Any non-zero entry is stored as 1, so the calculation, this
            // screen and the dial listing always agree.
            const FieldAnswer a = askField(shown(texts.timeEquation, 50, 0, 1));
            if (a.escaped()) return StepOutcome::Escape;
            // ENTER counts as 0, which means without the equation of time.
            const float flag = a.valueOr(0) == 0 ? 0.0f : 1.0f;
            // The flag goes into the working record only; the sun data are replaced only after the
            // calculation in NewValues.
            w.record[SD_TimeEquationFlag] = flag;
            at(6, 40, flag == 0 ? texts.withoutEquation : texts.withEquation);
            return StepOutcome::Next;
        }
        case ValuesStep::FirstDay: return askFirstDay(values.firstDay, texts.firstDayMax);
        case ValuesStep::LastDay: {
            const StepOutcome o = askLastDay(values.lastDay, values.firstDay, texts.lastDayMax, w.days);
            if (o != StepOutcome::Next) return o;
            // The record holds day numbers, not the MMDD entries; the entries stay in `values` and
            // are offered again next time.
            w.record[SD_FirstDay] = w.days.first;
            w.record[SD_LastDay] = w.days.last;
            return StepOutcome::Next;
        }
        case ValuesStep::DayInterval: {
            // Interval is set as soon as this step is reached; FixedDays replaces it only when a
            // choice is accepted. So an interval refused with "TOO LITTLE" keeps the interval
            // mode.
            values.daysBy = DaysBy::Interval;
            int count = 0;
            const StepOutcome o = askDayInterval(texts, values.dayInterval, w.days, traits.maxDays, count);
            if (o != StepOutcome::Next) return o;
            w.record[SD_DayCount] = static_cast<float>(count);
            w.record[SD_DayInterval] = values.dayInterval;
            return StepOutcome::Next;
        }
        case ValuesStep::FixedDays: {
            const StepOutcome o = askFixedDays(values.fixedChoice);
            // Escape or Again leaves daysBy as it was.
            if (o == StepOutcome::Next) values.daysBy = DaysBy::FixedDays;
            return o;
        }
        case ValuesStep::FirstHour: {
            const FieldAnswer a = askField({"First Hour    HH.minuts (ENT =", 60, 0, 24}, values.firstHour);
            if (a.escaped()) return StepOutcome::Escape;
            values.firstHour = a.valueOr(values.firstHour);
            const HourMinute hm = splitHHmm(values.firstHour);
            echoHead(13, "Hours in Day");
            echoValue(14, 3, Using("First        ## h ## min.", {hm.hours, hm.minutes}));
            return StepOutcome::Next;
        }
        case ValuesStep::LastHour: {
            const FieldAnswer a = askField({"Last   Hour    HH.minuts  (ENT =", 60, 0, 24}, values.lastHour);
            if (a.escaped()) return StepOutcome::Escape;
            values.lastHour = a.valueOr(values.lastHour);
            // A last hour of 0 is echoed as 24 h, but the stored answer stays 0.
            const HourMinute hm = splitHHmm(values.lastHour == 0 ? 24.0f : values.lastHour);
            echoValue(15, 3, Using("Last         ##   ##", {hm.hours, hm.minutes}));
            return StepOutcome::Next;
        }
        case ValuesStep::HourInterval: return askHourInterval(w);
        case ValuesStep::Leave:
        case ValuesStep::Done: break;
    }
    return StepOutcome::Next;
}

StepOutcome DesignProgram::askHourInterval(ValuesWork& w) {
    const FieldAnswer a = askField({"Interval-Hour  HH.minuts  (ENT =", 60, 0, 24, ")"}, values.hourInterval);
    if (a.escaped()) return StepOutcome::Escape;
    // A refused interval is not kept: ENTER offers the last one taken.
    w.hours = hourRange(values.firstHour, values.lastHour, a.valueOr(values.hourInterval));
    // No more than 24 hour rows fit in the sun table. A larger count asks again and keeps the
    // previous interval.
    if (w.hours.count > kMaxHours) {
        MessageLine();
        p.print("TOO  LITTLE - Press a Key ");
        GetKey(p);
        return StepOutcome::Again;
    }
    // The answers keep the interval as typed, while the record, further down, receives the range's
    // own interval.
    values.hourInterval = w.hours.typedInterval;
    const HourMinute hm = splitHHmm(w.hours.typedInterval);
    echoValue(
        16, 3,
        Using("Interval     ##   ##                 Num. of Hours =  ## ", {hm.hours, hm.minutes, w.hours.count}));
    w.record[SD_HourCount] = static_cast<float>(w.hours.count);
    w.record[SD_FirstHour] = w.hours.first;
    w.record[SD_LastHour] = w.hours.last;
    w.record[SD_HourInterval] = w.hours.interval;
    return StepOutcome::Next;
}

bool DesignProgram::runValuesSteps(ValuesWork& w) {
    // A false result means the dialogue was left without completing; NewValues then returns
    // without calculating.
    return runSteps(w.dialogue.steps, [&](ValuesStep step) { return runValuesStep(step, w); });
}

void DesignProgram::NewValues() {
    TitleFrame();
    // The answers build a new record; the sun data keep theirs until the
    // calculation has run, so an ESC part-way leaves them whole.
    ValuesWork w{valuesDialogue(), sun.record};
    if (!runValuesSteps(w)) return;
    // A dialogue that does not ask for the equation of time leaves it out.
    if (!w.dialogue.asks(ValuesStep::TimeEquation)) w.record[SD_TimeEquationFlag] = 0;

    p.color(pc::LightRed);
    at(19, 3, "CALCULATION");
    p.color(pc::White);
    p.print("   Day  num.              Hour  ");

    int n = 0;
    // With fixed days, the day count and interval come from the choice and overwrite whatever the
    // DayInterval step stored. The row 11 echo is replaced to match.
    if (values.daysBy == DaysBy::FixedDays) {
        n = fillFixedDays(sun.table, w.days, values.fixedChoice);
        w.record[SD_DayCount] = static_cast<float>(n);
        w.record[SD_DayInterval] = fixedDaysInterval(values.fixedChoice);
        at(11, 3, Using("Fixed Days                           Num. of Days  =  ## ", {n}));
    } else {
        // The interval path reuses the count already checked against maxDays in the DayInterval
        // step.
        n = static_cast<int>(w.record[SD_DayCount]);
        fillIntervalDays(sun.table, w.days, static_cast<int>(w.record[SD_DayInterval]), n, model.EquinoxDay);
    }
    // Slots n+1 to n+3 receive the equinox and the two solstices, as the progress labels below
    // show. The sun table has maxDays+4 slots, so they fit whenever n is at most maxDays.
    fillSpecialDays(sun.table, n, model.EquinoxDay);

    // The place of the record is the one the table is computed for.
    w.record[SD_Latitude] = LatitudeRad;
    // The current place is written into the record right before the loop, so even a place kept
    // with ENTER is the one the table is computed for.
    w.record[SD_Longitude] = LongitudeRad;
    w.record[SD_TimeZone] = settings.TimeZoneHours;
    const int hourCol = w.dialogue.hourProgressCol;
    auto showHour = [&](int h) { at(19, hourCol, plainNumber(static_cast<float>(h))); };
    // Slot 0 is never filled; each of slots 1 to n+3 is computed and its progress is shown on row
    // 19.
    for (int i = 1; i <= n + 3; ++i) {
        if (i <= n)
            at(19, w.dialogue.dayProgressCol, plainNumber(static_cast<float>(i)));
        else
            at(19, 17, i == n + 1 ? "Equinox      " : (i == n + 2 ? "Summer Solst." : "Winter Solst."));
        SunPositionForSlot(w.record, w.hours, i, showHour);
    }
    // The record, place and answers are replaced together, only after every slot has been
    // computed.
    sun.record = w.record;
    sun.place = currentPlace();
    sun.answers = values;
    EndSunCalc();
}

void DesignProgram::SunPositionForSlot(const SunDataRecord& record, const HourRange& hours, int slot,
                                       const std::function<void(int hour)>& progress) {
    // The place is rebuilt from the record, not from the current settings, so each slot uses the
    // place stored with the table.
    const SunPlace place{record[SD_Latitude], record[SD_Longitude], static_cast<int>(record[SD_TimeZone]),
                         record[SD_TimeEquationFlag]};
    SunPositionForDay(model, place, hours, sun.table, slot, progress);
}

void DesignProgram::EndSunCalc() {
    EndCalculation();
    // The sun data are marked present and new only after the whole calculation has finished.
    sun.present = true;
    sun.mark = DataMark::New;
}

void ProgramBase::ChangePlace() {
    TitleFrame();
    const ValuesDialogue& dialogue = placeDialogue();
    // ESC anywhere in the place dialogue returns without the key pause. The place and latitude
    // already changed by earlier steps stay changed.
    if (!runSteps(dialogue.steps, [&](ValuesStep step) { return askPlaceStep(step, dialogue); })) return;
    PressAKey();
}

}  // namespace sundial
