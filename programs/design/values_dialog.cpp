// NEW Values: the user's name, the place, the days and the hours, then the
// sun's position for every day and hour.  Also the change of place (F3),
// which asks the place questions alone.
#include <cmath>

#include "angles.h"
#include "day_list.h"
#include "format.h"
#include "program.h"

namespace sundial {
namespace {

bool isEsc(float v, const std::string& t) { return t == "C" && v == kEscValue; }
bool keepsAnswer(const std::string& t) { return t == "C"; }

// "(ENT =" followed by an answer in the plain number form.
std::string offered(std::string_view question, float v, std::string_view close) {
    return std::string(question) + plainNumber(v) + std::string(close);
}

}  // namespace

bool DesignProgram::askUserName() {
    float v;
    std::string t;
    ask("Name    (ENT =" + settings.UserName.substr(0, 25) + ") ", 50, 0, 0, v, t, 25);
    if (isEsc(v, t)) return false;
    if (!t.empty() && !keepsAnswer(t)) settings.UserName = t;
    return true;
}

bool DesignProgram::askPlace() {
    float v;
    std::string t;
    ask("Place   (ENT =" + settings.PlaceName.substr(0, 25) + ") ", 50, 0, 0, v, t, 25);
    if (isEsc(v, t)) return false;
    if (!t.empty() && !keepsAnswer(t)) settings.PlaceName = t;
    p.color(C(Highlight), C(Background));
    at(3, 3, "Place");
    p.color(15);
    at(4, 3, settings.PlaceName);
    colour(Text, Background);
    return true;
}

bool DesignProgram::askLatitude() {
    const double degPerRad = model.DegPerRad;
    while (true) {
        AngleConv(LatitudeRad, settings.LatitudeDegMin, 1);
        float deg, min;
        SplitDegMin(settings.LatitudeDegMin, deg, min);
        float v;
        std::string t;
        ask(Using("LATITUDE   Deg.mm   (999 for Deg.dec )  (ENT =###\xF8 ##' ) ", {deg, min}), 66, 0, 999, v, t);
        if (isEsc(v, t)) return false;
        if (keepsAnswer(t)) return true;
        if (v > 90 && v < 999) continue;
        if (v == 999) {
            ask(Using("LATITUDE   Deg.decimals  (ENT =##.##) ", {LatitudeRad * degPerRad}), 66, 0, 90, v, t);
            if (isEsc(v, t)) return false;
            if (keepsAnswer(t)) return true;
            LatitudeRad = static_cast<float>(v / degPerRad);
            AngleConv(LatitudeRad, settings.LatitudeDegMin, 1);
            return true;
        }
        // Minutes of 60 or more are taken at face value; the result may
        // still not pass the pole.
        float rad;
        AngleConv(v, rad, 0);
        if (static_cast<double>(rad) * degPerRad > 90.0 + 1e-4) continue;
        settings.LatitudeDegMin = v;
        LatitudeRad = rad;
        return true;
    }
}

bool DesignProgram::askLongitude() {
    const double degPerRad = model.DegPerRad;
    while (true) {
        at(5, 3, Using("Lat.        ###.## \xF8", {LatitudeRad * degPerRad}));
        AngleConv(LongitudeRad, settings.LongitudeDegMin, 1);
        float deg, min;
        SplitDegMin(settings.LongitudeDegMin, deg, min);
        float v;
        std::string t;
        ask(Using("LONGITUDE - WEST   Deg.mm  (999 for Deg.dec)  (ENT =####\xF8 ##') ", {deg, min}), 68, -360, 999, v, t);
        if (isEsc(v, t)) return false;
        if (keepsAnswer(t)) break;
        if (v >= 360 && v < 999) continue;
        if (v == 999) {
            ask(Using("LONGITUDE-WEST   Deg.decimals  (ENT =####.##) ", {LongitudeRad * degPerRad}), 68, -360, 360, v, t);
            if (isEsc(v, t)) return false;
            if (keepsAnswer(t)) break;
            LongitudeRad = static_cast<float>(v / degPerRad);
            AngleConv(LongitudeRad, settings.LongitudeDegMin, 1);
            break;
        }
        settings.LongitudeDegMin = v;
        AngleConv(v, LongitudeRad, 0);
        break;
    }
    std::string_view word = LongitudeRad == 0 ? " " : (LongitudeRad > 0 ? "West" : "East");
    at(5, 40, Using("Long.     ####.## \xF8 \\   \\", {std::fabs(LongitudeRad * degPerRad), word}));
    return true;
}

bool DesignProgram::askTimeZone() {
    float v;
    std::string t;
    ask(Using("Time-Zone  / East (-) / West (+) / (ENT =### h ) ", {static_cast<double>(settings.TimeZoneHours)}), 60,
        -23, 23, v, t);
    if (isEsc(v, t)) return false;
    if (!keepsAnswer(t)) settings.TimeZoneHours = static_cast<int16_t>(std::floor(v));
    at(6, 3, Using("Time-Zone   ### h ", {static_cast<double>(settings.TimeZoneHours)}));
    return true;
}

void DesignProgram::NewValues() {
    PromptRow = 23;
    TitleFrame();
    if (!askUserName() || !askPlace() || !askLatitude() || !askLongitude() || !askTimeZone()) return;
    // The answers build a new record; the sun data keep theirs until the
    // calculation has run, so an ESC part-way leaves them whole.
    SunDataRecord rec = sunData;

    float v;
    std::string t;
    // Equation of time: any non-zero entry is stored as 1, so the
    // calculation, this screen and the dial listing always agree.
    ask("TIME EQUATION       0 = Without   1 = With ", 50, 0, 1, v, t);
    if (isEsc(v, t)) return;
    float flag = (t == "C" || v == 0) ? 0.0f : 1.0f;
    rec[SD_TimeEquationFlag] = flag;
    at(6, 40, flag == 0 ? "Without Time Equation " : "With Time Equation ");

    // Days and hours, with the ESC steps back of the dialogue.
    enum Step { FirstDay, LastDay, Interval, Fixed, FirstHour, LastHour, HourInterval, Done } step = FirstDay;
    DayNumbers days{};
    HourRange hours{};
    while (step != Done) {
        switch (step) {
            case FirstDay: {
                ask(offered("First Day   MMDD  (ENT =", values.firstDay, ") "), 50, 101, 1231, v, t);
                if (isEsc(v, t)) return;
                float entry = keepsAnswer(t) ? values.firstDay : v;
                MonthDay md = splitMMDD(entry);
                if (md.month < 1 || md.month > 12) break;
                values.firstDay = entry;
                p.color(C(Highlight), C(Background));
                at(8, 3, "Days in Year");
                p.color(15);
                at(9, 3, Using("First        ##   ##", {md.month, md.day}));
                colour(Text, Background);
                step = LastDay;
                break;
            }
            case LastDay: {
                ask(offered("Last Day   MMDD  (ENT =", values.lastDay, ")"), 50, 101, 1331, v, t);
                if (isEsc(v, t)) {
                    step = FirstDay;
                    break;
                }
                float entry = keepsAnswer(t) ? values.lastDay : v;
                MonthDay md = splitMMDD(entry);
                if (md.month < 1 || md.month > 13) break;
                values.lastDay = entry;
                p.color(15);
                at(10, 3, Using("Last         ##   ##", {md.month, md.day}));
                colour(Text, Background);
                days = dayNumbers(values.firstDay, values.lastDay);
                rec[SD_FirstDay] = days.first;
                rec[SD_LastDay] = days.last;
                step = Interval;
                break;
            }
            case Interval: {
                values.fixedDays = 0;
                ask(offered("Interval-Days  (integ.) (ENT =", values.dayInterval, "   ESC=Fixed Days)  "), 66, 0, 365, v, t);
                if (isEsc(v, t)) {
                    step = Fixed;
                    break;
                }
                float entry = keepsAnswer(t) ? values.dayInterval : v;
                int interval = std::max(1, static_cast<int>(std::floor(entry)));
                int count = intervalDayCount(days, interval);
                if (count > traits.maxDays) {
                    MessageLine();
                    p.print("TOO LITTLE - Press a Key  ");
                    GetKey(p);
                    break;
                }
                values.dayInterval = static_cast<float>(interval);
                p.color(15);
                at(11, 3, Using("Interval     ##   d                  Num. of Days  =  ## ", {interval, count}));
                colour(Text, Background);
                rec[SD_DayCount] = static_cast<float>(count);
                rec[SD_DayInterval] = static_cast<float>(interval);
                step = FirstHour;
                break;
            }
            case Fixed: {
                PromptLine();
                p.print("Days in Month  :  1)  1st \xBA 2) 1-16 \xBA 3) 1-11-21 \xBA 4) Start Zod.Signs");
                int code = GetKey(p).code;
                if (code == keycode::Esc) return;
                if (code < '1' || code > '4') break;
                values.fixedChoice = code - '0';
                values.fixedDays = 1;
                step = FirstHour;
                break;
            }
            case FirstHour: {
                ask(offered("First Hour    HH.minuts (ENT =", values.firstHour, ") "), 60, 0, 24, v, t);
                if (isEsc(v, t)) {
                    step = FirstDay;
                    break;
                }
                if (!keepsAnswer(t)) values.firstHour = v;
                HourMinute hm = splitHHmm(values.firstHour);
                p.color(C(Highlight), C(Background));
                at(13, 3, "Hours in Day");
                p.color(15);
                at(14, 3, Using("First        ## h ## min.", {hm.hours, hm.minutes}));
                colour(Text, Background);
                step = LastHour;
                break;
            }
            case LastHour: {
                ask(offered("Last   Hour    HH.minuts  (ENT =", values.lastHour, ") "), 60, 0, 24, v, t);
                if (isEsc(v, t)) {
                    step = FirstHour;
                    break;
                }
                if (!keepsAnswer(t)) values.lastHour = v;
                HourMinute hm = splitHHmm(values.lastHour == 0 ? 24.0f : values.lastHour);
                p.color(15);
                at(15, 3, Using("Last         ##   ##", {hm.hours, hm.minutes}));
                colour(Text, Background);
                step = HourInterval;
                break;
            }
            case HourInterval: {
                ask(offered("Interval-Hour  HH.minuts  (ENT =", values.hourInterval, ")"), 60, 0, 24, v, t);
                if (isEsc(v, t)) {
                    step = FirstHour;
                    break;
                }
                // A refused interval is not kept: ENTER offers the last one taken.
                const float entry = keepsAnswer(t) ? values.hourInterval : v;
                hours = hourRange(values.firstHour, values.lastHour, entry);
                if (hours.count > kMaxHours) {
                    MessageLine();
                    p.print("TOO  LITTLE - Press a Key ");
                    GetKey(p);
                    break;
                }
                values.hourInterval = hours.typedInterval;
                HourMinute hm = splitHHmm(hours.typedInterval);
                p.color(15);
                at(16, 3, Using("Interval     ##   ##                 Num. of Hours =  ## ", {hm.hours, hm.minutes, hours.count}));
                colour(Text, Background);
                rec[SD_HourCount] = static_cast<float>(hours.count);
                rec[SD_FirstHour] = hours.first;
                rec[SD_LastHour] = hours.last;
                rec[SD_HourInterval] = hours.interval;
                step = Done;
                break;
            }
            case Done: break;
        }
    }

    p.color(12);
    at(19, 3, "CALCULATION");
    p.color(15);
    p.print("   Day  num.              Hour  ");

    int n = 0;
    if (values.fixedDays) {
        n = fillFixedDays(sunTable, days, values.fixedChoice);
        rec[SD_DayCount] = static_cast<float>(n);
        rec[SD_DayInterval] = fixedDaysInterval(values.fixedChoice);
        at(11, 3, Using("Fixed Days                           Num. of Days  =  ## ", {n}));
    } else {
        n = static_cast<int>(rec[SD_DayCount]);
        fillIntervalDays(sunTable, days, static_cast<int>(rec[SD_DayInterval]), n, model.EquinoxDay);
    }
    fillSpecialDays(sunTable, n, model.EquinoxDay);

    // The place of the record is the one the table is computed for.
    rec[SD_Latitude] = LatitudeRad;
    rec[SD_Longitude] = LongitudeRad;
    rec[SD_TimeZone] = settings.TimeZoneHours;
    const SunPlace place{LatitudeRad, LongitudeRad, settings.TimeZoneHours, rec[SD_TimeEquationFlag]};
    auto showHour = [&](int h) { at(19, 46, plainNumber(static_cast<float>(h))); };
    for (int i = 1; i <= n + 3; ++i) {
        if (i <= n) at(19, 26, plainNumber(static_cast<float>(i)));
        else at(19, 17, i == n + 1 ? "Equinox      " : (i == n + 2 ? "Summer Solst." : "Winter Solst."));
        SunPositionForDay(model, place, hours, sunTable, i, showHour);
    }
    sunData = rec;
    sunPlace = currentPlace();
    sunAnswers = values;
    EndSunCalc();
}

void DesignProgram::EndSunCalc() {
    for (int k = 0; k < 10 && p.inkey(); ++k) {
    }
    PressAKey();
    SunDataPresent = 1;
    SunDataMark = 0;
}

void DesignProgram::ChangePlace() {
    PromptRow = 23;
    TitleFrame();
    if (!askPlace() || !askLatitude() || !askLongitude() || !askTimeZone()) return;
    PressAKey();
}

}  // namespace sundial
