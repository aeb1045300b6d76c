// What the design-file fuzz targets share: comparing what a program holds
// before and after a load, reading a file of the source tree, and the keys
// of the file dialogue.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "keys.h"
#include "program.h"

namespace sundial::fuzzing {

inline bool same(const SetupSettings& a, const SetupSettings& b) {
    return a.PlaceName == b.PlaceName && a.LatitudeDegMin == b.LatitudeDegMin &&
           a.LongitudeDegMin == b.LongitudeDegMin && a.UserName == b.UserName && a.TimeZoneHours == b.TimeZoneHours &&
           a.VideoCard == b.VideoCard && a.PrinterKind == b.PrinterKind && a.SoundSwitch == b.SoundSwitch;
}

inline bool same(const ValuesAnswers& a, const ValuesAnswers& b) {
    return a.firstDay == b.firstDay && a.lastDay == b.lastDay && a.dayInterval == b.dayInterval &&
           a.firstHour == b.firstHour && a.lastHour == b.lastHour && a.hourInterval == b.hourInterval &&
           a.daysBy == b.daysBy && a.fixedChoice == b.fixedChoice;
}

inline bool same(const SunData& a, const SunData& b) {
    return a.record == b.record && a.table == b.table && same(a.answers, b.answers) && a.place.name == b.place.name &&
           a.place.latitudeRad == b.place.latitudeRad && a.place.timeZone == b.place.timeZone &&
           a.present == b.present && a.mark == b.mark;
}

inline bool same(const DialCopy& a, const DialCopy& b) {
    return a.record == b.record && a.shadow == b.shadow && a.sun == b.sun && a.place.name == b.place.name &&
           a.place.timeZone == b.place.timeZone && a.zodiacDays == b.zodiacDays;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keys of the file dialogue: LOAD, the file of that number, the key after.
inline KeyScript loadKeys(int number) { return KeyScript("0").type(std::to_string(number)).enter().type(" "); }

inline KeyScript xs(KeyScript k, int n) { return k.repeat(charKey('x'), n); }

}  // namespace sundial::fuzzing
