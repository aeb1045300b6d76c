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

// "(ENT =" followed by an answer in the plain number form.
std::string offered(std::string_view question, float v, std::string_view close) {
    return std::string(question) + plainNumber(v) + std::string(close);
}

}  // namespace

// The echo of an answer in the body of the values screen: a section head in
// Highlight, the values in white; the prompt colours are set back after.
void DesignProgram::echoHead(int row, std::string_view head) {
    p.color(C(Highlight), C(Background));
    at(row, 3, head);
}

void DesignProgram::echoValue(int row, int col, std::string_view text) {
    p.color(pc::White);
    at(row, col, text);
    colour(Text, Background);
}

DesignProgram::StepOutcome DesignProgram::askUserName(const ValuesTexts& texts) {
    const FieldAnswer a = askText(std::string(texts.name) + settings.UserName.substr(0, 25) + ") ", 50, 25);
    if (a.escaped()) return StepOutcome::Back;
    if (!a.kept()) settings.UserName = a.text;
    return StepOutcome::Next;
}

DesignProgram::StepOutcome DesignProgram::askPlace(const ValuesTexts& texts) {
    const FieldAnswer a = askText(std::string(texts.place) + settings.PlaceName.substr(0, 25) + ") ", 50, 25);
    if (a.escaped()) return StepOutcome::Back;
    if (!a.kept()) settings.PlaceName = a.text;
    echoHead(3, "Place");
    echoValue(4, 3, settings.PlaceName);
    return StepOutcome::Next;
}

DesignProgram::StepOutcome DesignProgram::askLatitude(const ValuesTexts& texts, float limitDeg) {
    const double degPerRad = model.DegPerRad;
    AngleConv(LatitudeRad, settings.LatitudeDegMin, 1);
    float deg, min;
    SplitDegMin(settings.LatitudeDegMin, deg, min);
    const FieldAnswer packed = askNumber(Using(texts.latitude, {deg, min}), 66, 0, 999);
    if (packed.escaped()) return StepOutcome::Back;
    if (packed.kept()) return StepOutcome::Next;
    const float v = packed.value;
    if (v > limitDeg && v < 999) return StepOutcome::Again;
    if (v == 999) {
        const FieldAnswer decimal =
            askNumber(Using(texts.latitudeDecimal, {LatitudeRad * degPerRad}), 66, 0, limitDeg);
        if (decimal.escaped()) return StepOutcome::Back;
        if (decimal.kept()) return StepOutcome::Next;
        LatitudeRad = static_cast<float>(decimal.value / degPerRad);
        AngleConv(LatitudeRad, settings.LatitudeDegMin, 1);
        return StepOutcome::Next;
    }
    // Minutes of 60 or more are taken at face value; the result may still
    // not pass the limit.
    float rad;
    AngleConv(v, rad, 0);
    if (static_cast<double>(rad) * degPerRad > limitDeg + 1e-4) return StepOutcome::Again;
    settings.LatitudeDegMin = v;
    LatitudeRad = rad;
    return StepOutcome::Next;
}

DesignProgram::StepOutcome DesignProgram::askLongitude(const ValuesTexts& texts, bool asked) {
    const double degPerRad = model.DegPerRad;
    const std::string degree(1, kDegreeSign);
    at(5, 3, Using("Lat.        ###.## " + degree, {LatitudeRad * degPerRad}));
    if (asked) {
        AngleConv(LongitudeRad, settings.LongitudeDegMin, 1);
        float deg, min;
        SplitDegMin(settings.LongitudeDegMin, deg, min);
        const FieldAnswer packed = askNumber(Using(texts.longitude, {deg, min}), 68, -360, 999);
        if (packed.escaped()) return StepOutcome::Back;
        if (!packed.kept()) {
            const float v = packed.value;
            if (v >= 360 && v < 999) return StepOutcome::Again;
            if (v == 999) {
                const FieldAnswer decimal =
                    askNumber(Using(texts.longitudeDecimal, {LongitudeRad * degPerRad}), 68, -360, 360);
                if (decimal.escaped()) return StepOutcome::Back;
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
    std::string_view word = LongitudeRad == 0 ? " " : (LongitudeRad > 0 ? "West" : "East");
    at(5, 40, Using("Long.     ####.## " + degree + " \\   \\", {std::fabs(LongitudeRad * degPerRad), word}));
    return StepOutcome::Next;
}

DesignProgram::StepOutcome DesignProgram::askTimeZone(const ValuesTexts& texts) {
    const FieldAnswer a = askNumber(Using(texts.timeZone, {static_cast<double>(settings.TimeZoneHours)}), 60, -23, 23);
    if (a.escaped()) return StepOutcome::Back;
    if (!a.kept()) settings.TimeZoneHours = static_cast<int16_t>(std::floor(a.value));
    at(6, 3, Using("Time-Zone   ### h ", {static_cast<double>(settings.TimeZoneHours)}));
    return StepOutcome::Next;
}

// A day typed as MMDD (the day part taken as typed): asked again when its
// month lies outside 1..lastMonth; kept in `answer` and echoed on `echoRow`,
// under `head` when there is one.
DesignProgram::StepOutcome DesignProgram::askDay(std::string_view prompt, std::string_view close, float max,
                                                 int lastMonth, float& answer, int echoRow, std::string_view echo,
                                                 std::string_view head) {
    const FieldAnswer a = askNumber(offered(prompt, answer, close), 50, 101, max);
    if (a.escaped()) return StepOutcome::Back;
    const float entry = a.valueOr(answer);
    const MonthDay md = splitMMDD(entry);
    if (md.month < 1 || md.month > lastMonth) return StepOutcome::Again;
    answer = entry;
    if (!head.empty()) echoHead(echoRow - 1, head);
    echoValue(echoRow, 3, Using(echo, {md.month, md.day}));
    return StepOutcome::Next;
}

DesignProgram::StepOutcome DesignProgram::runValuesStep(ValuesStep step, ValuesWork& w) {
    const ValuesTexts& texts = w.dialogue.texts;
    switch (step) {
        case ValuesStep::UserName: return askUserName(texts);
        case ValuesStep::Place: return askPlace(texts);
        case ValuesStep::Latitude: return askLatitude(texts, w.dialogue.latitudeLimitDeg);
        case ValuesStep::Longitude: return askLongitude(texts, true);
        case ValuesStep::LongitudeShown: return askLongitude(texts, false);
        case ValuesStep::TimeZone: return askTimeZone(texts);
        case ValuesStep::TimeEquation: {
            // Any non-zero entry is stored as 1, so the calculation, this
            // screen and the dial listing always agree.
            const FieldAnswer a = askNumber(texts.timeEquation, 50, 0, 1);
            if (a.escaped()) return StepOutcome::Back;
            const float flag = a.valueOr(0) == 0 ? 0.0f : 1.0f;
            w.record[SD_TimeEquationFlag] = flag;
            at(6, 40, flag == 0 ? texts.withoutEquation : texts.withEquation);
            return StepOutcome::Next;
        }
        case ValuesStep::FirstDay: {
            return askDay("First Day   MMDD  (ENT =", ") ", texts.firstDayMax, 12, values.firstDay, 9,
                          "First        ##   ##", "Days in Year");
        }
        case ValuesStep::LastDay: {
            const StepOutcome o =
                askDay("Last Day   MMDD  (ENT =", ")", texts.lastDayMax, 13, values.lastDay, 10, "Last         ##   ##");
            if (o != StepOutcome::Next) return o;
            w.days = dayNumbers(values.firstDay, values.lastDay);
            w.record[SD_FirstDay] = w.days.first;
            w.record[SD_LastDay] = w.days.last;
            return o;
        }
        case ValuesStep::DayInterval: {
            values.fixedDays = 0;
            const FieldAnswer a =
                askNumber(offered(texts.dayInterval, values.dayInterval, "   ESC=Fixed Days)  "), 66, 0, 365);
            if (a.escaped()) return StepOutcome::Back;
            const int interval = std::max(1, static_cast<int>(std::floor(a.valueOr(values.dayInterval))));
            const int count = intervalDayCount(w.days, interval);
            if (count > traits.maxDays) {
                MessageLine();
                p.print("TOO LITTLE - Press a Key  ");
                GetKey(p);
                return StepOutcome::Again;
            }
            values.dayInterval = static_cast<float>(interval);
            echoValue(11, 3, Using("Interval     ##   d                  Num. of Days  =  ## ", {interval, count}));
            w.record[SD_DayCount] = static_cast<float>(count);
            w.record[SD_DayInterval] = static_cast<float>(interval);
            return StepOutcome::Next;
        }
        case ValuesStep::FixedDays: {
            PromptLine();
            p.print("Days in Month  :  1)  1st " + std::string(1, kDoubleBar) + " 2) 1-16 " + std::string(1, kDoubleBar) +
                    " 3) 1-11-21 " + std::string(1, kDoubleBar) + " 4) Start Zod.Signs");
            const int code = GetKey(p).code;
            if (code == keycode::Esc) return StepOutcome::Back;
            if (code < '1' || code > '4') return StepOutcome::Again;
            values.fixedChoice = code - '0';
            values.fixedDays = 1;
            return StepOutcome::Next;
        }
        case ValuesStep::FirstHour: {
            const FieldAnswer a = askNumber(offered("First Hour    HH.minuts (ENT =", values.firstHour, ") "), 60, 0, 24);
            if (a.escaped()) return StepOutcome::Back;
            values.firstHour = a.valueOr(values.firstHour);
            const HourMinute hm = splitHHmm(values.firstHour);
            echoHead(13, "Hours in Day");
            echoValue(14, 3, Using("First        ## h ## min.", {hm.hours, hm.minutes}));
            return StepOutcome::Next;
        }
        case ValuesStep::LastHour: {
            const FieldAnswer a = askNumber(offered("Last   Hour    HH.minuts  (ENT =", values.lastHour, ") "), 60, 0, 24);
            if (a.escaped()) return StepOutcome::Back;
            values.lastHour = a.valueOr(values.lastHour);
            const HourMinute hm = splitHHmm(values.lastHour == 0 ? 24.0f : values.lastHour);
            echoValue(15, 3, Using("Last         ##   ##", {hm.hours, hm.minutes}));
            return StepOutcome::Next;
        }
        case ValuesStep::HourInterval: {
            const FieldAnswer a = askNumber(offered("Interval-Hour  HH.minuts  (ENT =", values.hourInterval, ")"), 60, 0, 24);
            if (a.escaped()) return StepOutcome::Back;
            // A refused interval is not kept: ENTER offers the last one taken.
            w.hours = hourRange(values.firstHour, values.lastHour, a.valueOr(values.hourInterval));
            if (w.hours.count > kMaxHours) {
                MessageLine();
                p.print("TOO  LITTLE - Press a Key ");
                GetKey(p);
                return StepOutcome::Again;
            }
            values.hourInterval = w.hours.typedInterval;
            const HourMinute hm = splitHHmm(w.hours.typedInterval);
            echoValue(16, 3, Using("Interval     ##   ##                 Num. of Hours =  ## ", {hm.hours, hm.minutes, w.hours.count}));
            w.record[SD_HourCount] = static_cast<float>(w.hours.count);
            w.record[SD_FirstHour] = w.hours.first;
            w.record[SD_LastHour] = w.hours.last;
            w.record[SD_HourInterval] = w.hours.interval;
            return StepOutcome::Next;
        }
        case ValuesStep::Leave:
        case ValuesStep::Done: break;
    }
    return StepOutcome::Next;
}

bool DesignProgram::runValuesSteps(ValuesWork& w) {
    auto rowOf = [&](ValuesStep s) -> const ValuesStepRow* {
        for (const ValuesStepRow& r : w.dialogue.steps)
            if (r.step == s) return &r;
        return nullptr;
    };
    ValuesStep step = w.dialogue.steps.front().step;
    while (step != ValuesStep::Done) {
        if (step == ValuesStep::Leave) return false;
        const ValuesStepRow* row = rowOf(step);
        switch (runValuesStep(step, w)) {
            case StepOutcome::Next: step = row->next; break;
            case StepOutcome::Back: step = row->onEsc; break;
            case StepOutcome::Again: break;
        }
    }
    return true;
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
    if (values.fixedDays) {
        n = fillFixedDays(sun.table, w.days, values.fixedChoice);
        w.record[SD_DayCount] = static_cast<float>(n);
        w.record[SD_DayInterval] = fixedDaysInterval(values.fixedChoice);
        at(11, 3, Using("Fixed Days                           Num. of Days  =  ## ", {n}));
    } else {
        n = static_cast<int>(w.record[SD_DayCount]);
        fillIntervalDays(sun.table, w.days, static_cast<int>(w.record[SD_DayInterval]), n, model.EquinoxDay);
    }
    fillSpecialDays(sun.table, n, model.EquinoxDay);

    // The place of the record is the one the table is computed for.
    w.record[SD_Latitude] = LatitudeRad;
    w.record[SD_Longitude] = LongitudeRad;
    w.record[SD_TimeZone] = settings.TimeZoneHours;
    const int hourCol = w.dialogue.hourProgressCol;
    auto showHour = [&](int h) { at(19, hourCol, plainNumber(static_cast<float>(h))); };
    for (int i = 1; i <= n + 3; ++i) {
        if (i <= n) at(19, w.dialogue.dayProgressCol, plainNumber(static_cast<float>(i)));
        else at(19, 17, i == n + 1 ? "Equinox      " : (i == n + 2 ? "Summer Solst." : "Winter Solst."));
        SunPositionForSlot(w.record, w.hours, i, showHour);
    }
    sun.record = w.record;
    sun.place = currentPlace();
    sun.answers = values;
    EndSunCalc();
}

void DesignProgram::SunPositionForSlot(const SunDataRecord& record, const HourRange& hours, int slot,
                                       const std::function<void(int hour)>& progress) {
    const SunPlace place{record[SD_Latitude], record[SD_Longitude], static_cast<int>(record[SD_TimeZone]),
                         record[SD_TimeEquationFlag]};
    SunPositionForDay(model, place, hours, sun.table, slot, progress);
}

void DesignProgram::EndSunCalc() {
    for (int k = 0; k < 10 && p.inkey(); ++k) {
    }
    PressAKey();
    sun.present = true;
    sun.mark = DataMark::New;
}

void DesignProgram::ChangePlace() {
    TitleFrame();
    ValuesWork w{placeDialogue(), sun.record};
    if (!runValuesSteps(w)) return;
    PressAKey();
}

}  // namespace sundial
