// The two files every program shares: the settings file SETUP.GNM and the
// colour file palette.std.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "folder.h"

namespace sundial {

inline constexpr std::string_view kSetupFile = "SETUP.GNM";
inline constexpr std::string_view kPaletteFile = "palette.std";

// The fixed credit text at the end of every title bar and listing header.
inline constexpr std::string_view kCreditText = "SUNDIAL DESIGN";

struct SetupSettings {
    std::string PlaceName;
    float LatitudeDegMin = 0;   // packed degrees.minutes, North positive
    float LongitudeDegMin = 0;  // packed degrees.minutes, West positive
    std::string UserName;
    int16_t TimeZoneHours = 0;  // whole hours, West positive
    int16_t VideoCard = 2;      // 1 EGA (640 x 350), 2 VGA (640 x 480)
    int16_t PrinterKind = 1;    // 1 Epson dot matrix, 2 laser
    std::string SoundSwitch = "SI";
};

// What DIALPREF takes, and so what every program holds SETUP.GNM to: names
// of at most 60 characters (a longer one, edited by hand, is read as its
// first 60, so that every design file it goes into loads back), a latitude
// of 0..90 degrees, a longitude of -360 degrees up to 360 (360 itself not
// taken), a time zone of -23..23 whole hours.  Each range is written here
// once: the questions, the checks and the lines that name a setting beyond
// it take it from here.
inline constexpr size_t kSetupTextLength = 60;
inline constexpr float kLatitudeMin = 0, kLatitudeMax = 90;        // degrees
inline constexpr float kLongitudeMin = -360, kLongitudeEnd = 360;  // degrees, the end not taken
inline constexpr int kTimeZoneMin = -23, kTimeZoneMax = 23;        // whole hours
bool longitudeTaken(float degMin);
bool timeZoneTaken(int hours);

// Reads the eight items in file order.  RunError FileNotFound, InputPastEnd
// or Overflow as the file gives cause; the last two name the file, the line
// and what it should hold (RunError::detail).
SetupSettings readSetup(const Folder& folder);
// Stops the program, as a number too large for its item does (RunError
// Overflow naming SETUP.GNM, the item and its range), when the longitude or
// the time zone lies outside what DIALPREF takes: nothing is computed from
// them.  The latitude is the values dialogue's to check.
void checkPlaceSettings(const SetupSettings& s);
// The same into s, item by item: the items before a failing one are kept.
void readSetupInto(const Folder& folder, SetupSettings& s);
// The file's bytes: one item per line, CR LF, numbers in the plain form.
std::string setupFileBytes(const SetupSettings& s);
// Writes SETUP.GNM whole (temporary file, then renamed over the old one).
void writeSetup(const Folder& folder, const SetupSettings& s);

// Colour numbers of palette.std, index 1..18 (index 0 unused).
using ColourTable = std::array<float, 19>;
// How a program reads them: in single precision, or as DIALPREF does, as
// 16-bit integers (a fraction rounded, RunError Overflow beyond them).
enum class ColourNumbers { Single, Integer16 };
// Reads the first `count` numbers (16 or 18).  RunError FileNotFound,
// InputPastEnd or Overflow; the last two name the file, the line and what it
// should hold.
ColourTable readColourTable(const Folder& folder, int count, ColourNumbers form = ColourNumbers::Single);

// What each index of the colour table is for.
enum PaletteRole : int {
    TitleText = 1,
    Highlight = 2,
    FrameKey = 3,
    Text = 4,
    Background = 5,
    NoteBackground = 6,
    NoteText = 7,
    MarkBackground = 8,
    DrawLegend = 9,
    DrawFrame = 10,
    DrawConstruction = 12,
    SolsticeLine = 13,
    HourLine = 14,
    DayLine = 15,
    GnomonLine = 17,
};

// A colour number of the table, rounded to the nearest integer as used.
int colourOf(const ColourTable& table, int index);

// When a program beeps, by its sound switch.
enum class SoundRule {
    OnlyWhenSI,  // beeps only when the switch is exactly "SI"
    UnlessNO,    // beeps unless it is exactly "NO"
    Never,
};
bool soundOn(SoundRule rule, std::string_view soundSwitch);

}  // namespace sundial
