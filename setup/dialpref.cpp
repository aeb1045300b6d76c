/*
 * Shows and edits the eight setup items: place, longitude, latitude, time zone, user, printer,
 * video card and sound. run reads the colour table and the settings first, then loops drawing the
 * screen, taking a selection and acting on it until ESC. The settings are then written back and
 * DIALMENU is started. Every edit works on the one SetupSettings held by SetupProgram, and
 * builtInUsed only adds the warning line to later screens. Name entries and numeric entries share
 * one entry box under the prompt box.
 */
#include "dialpref.h"

#include <cmath>
#include <functional>

#include "angles.h"
#include "format.h"
#include "items.h"
#include "keyfield.h"
#include "prompt_field.h"
#include "text_frame.h"

namespace sundial {
namespace dialpref {

// The coordinates are in the deg.min form the screen shows, and the sound switch uses the same
// "SI" and "NO" values that item 8 toggles.
SetupSettings builtInSettings() {
    SetupSettings s;
    s.PlaceName = "Roma";
    s.LatitudeDegMin = 41.54f;
    s.LongitudeDegMin = -12.29f;
    s.UserName = "Sundial User";
    s.TimeZoneHours = -1;
    s.VideoCard = 2;
    s.PrinterKind = 1;
    s.SoundSwitch = "SI";
    return s;
}

namespace {

constexpr int kPromptRow = 23;
constexpr int kValueCol = 40;
constexpr int kWarningColour = 12;
constexpr int kEntryColour = 14;
constexpr int kNameLength = static_cast<int>(kSetupTextLength);

// A text item survives being written and read back only when it holds
// something besides blanks, no comma, and does not open with a quote.
bool writableText(std::string_view t) {
    // The blank check comes first and short-circuits, so front() is never reached on an empty
    // text: find_first_not_of returns npos for it.
    return t.find_first_not_of(' ') != std::string_view::npos && t.find(',') == std::string_view::npos &&
           t.front() != '"';
}

// ESC is recognised only when the text is "C" and the value is kEscValue together; a "C" without
// that value counts as a refusal in askName.
bool isEsc(float v, const std::string& t) { return t == "C" && v == kEscValue; }

class SetupProgram {
public:
    explicit SetupProgram(Platform& p) : p(p) {}

    int run() {
        colours = readColourTable(p.folder(), 16, ColourNumbers::Integer16);
        readSettings();
        while (true) {
            drawScreen();
            float v = 0;
            std::string t;
            int length = -1;
            PromptField(p, kPromptRow, 3, "Select :   ", 1, 8, v, t, length);
            // A bare "C" leaves the loop as well as ESC.
            if (v == kEscValue || t == "C") break;
            Beep(p, s.SoundSwitch);
            // The selection is rounded to the nearest item number; any number outside 1..8 falls
            // to the default case and changes nothing.
            act(static_cast<int>(std::nearbyint(v)));
        }
        // The settings are written on every exit, changed or not, so built-in values shown after a
        // failed read end up in the file.
        writeSetup(p.folder(), s);
        p.startProgram("DIALMENU");
    }

private:
    // Unlike the design programs, a missing or broken file does not stop
    // DIALPREF: the items it could not read take the built-in values.
    void readSettings() {
        const SetupSettings builtIn = builtInSettings();
        // Reading into a copy of the built-in values lets every item the file lacks keep its
        // built-in value.
        s = builtIn;
        try {
            readSetupInto(p.folder(), s);
        } catch (const RunError&) {
            builtInUsed = true;
        }
        for (auto [text, fallback] :
             {std::pair{&s.PlaceName, &builtIn.PlaceName}, std::pair{&s.UserName, &builtIn.UserName},
              std::pair{&s.SoundSwitch, &builtIn.SoundSwitch}}) {
            // A text item that could not be written back whole is replaced by its built-in value
            // and raises the warning.
            if (!writableText(*text)) {
                *text = *fallback;
                builtInUsed = true;
            }
        }
    }

    int c(int role) const { return colourOf(colours, role); }
    void colour(int fg, int bg) { p.color(c(fg), c(bg)); }

    void drawScreen() {
        p.cls();
        colour(TitleText, Highlight);
        std::string title = "  SUNDIALS";
        // The title is padded to 41 characters, so "SETUP" always starts at the same column.
        title.resize(41, ' ');
        TitleBar(p, title + "SETUP");
        FrameBody(p, c(FrameKey), c(Background));
        colour(Text, Background);

        // Only the stored value 2 shows VGA or LASER; any other value shows EGA or EPSON. Sound
        // reads NO only for "NO".
        const std::string video = s.VideoCard == 2 ? "VGA" : "EGA";
        const std::string printer = s.PrinterKind == 2 ? "LASER" : "EPSON - Dot Matrix";
        const std::string sound = s.SoundSwitch == "NO" ? "NO" : "YES";
        item(4, "1 )", " - Place                 :  ", s.PlaceName);
        item(6, "2 )", " - Longitude  (deg.min)  :  ", degMin(s.LongitudeDegMin));
        item(8, "3 )", " - Latitude   (deg.min)  :  ", degMin(s.LatitudeDegMin));
        item(10, "4 )", " - Time-Zone  ( h )      : ", plainNumber(s.TimeZoneHours));
        item(12, "5 )", " - User                  : ", s.UserName);
        item(14, "6 )", " - Printer               : ", printer);
        item(16, "7 )", " - Video Card            : ", video);
        item(18, "8 )", " - Sound (Beep)          : ", sound);

        colour(FrameKey, Background);
        p.printAt(21, 3, "ESC");
        colour(DrawLegend, Background);
        p.print(" - Quit               ");

        if (builtInUsed) {
            p.color(kWarningColour, c(Background));
            p.printAt(24, 3, "SETUP.GNM missing or incomplete: built-in values shown, ESC writes them");
        }
        PromptBox(p, kPromptRow, c(FrameKey), c(Background));
        colour(Text, Background);
    }

    void item(int row, std::string_view number, std::string_view label, std::string value) {
        colour(FrameKey, Background);
        p.printAt(row, 3, number);
        colour(Text, Background);
        p.print(label);
        colour(Highlight, Background);
        // A long name stays inside the frame instead of wrapping over it.
        if (value.size() > 78 - kValueCol + 1) value.resize(78 - kValueCol + 1);
        p.printAt(row, kValueCol, value);
    }

    static std::string degMin(float v) {
        const DegMin d = DegMinParts(v);
        return Using("###\xF8 ##' ", {d.degrees, d.minutes});
    }

    void act(int itemNumber) {
        switch (itemNumber) {
            case 1: askName("New Place - ESC = ok  ", s.PlaceName); break;
            case 2: askLongitude(); break;
            case 3: askLatitude(); break;
            case 4: askTimeZone(); break;
            case 5: askName("New User  - ESC = ok ", s.UserName); break;
            // Any printer value other than 2 becomes 2; likewise any sound switch other than "SI"
            // becomes "SI".
            case 6: s.PrinterKind = s.PrinterKind == 2 ? 1 : 2; break;
            case 7: s.VideoCard = s.VideoCard == 2 ? 1 : 2; break;
            case 8: s.SoundSwitch = s.SoundSwitch == "SI" ? "NO" : "SI"; break;
            default: break;
        }
    }

    // The entry box one row higher than the prompt box, its line in the
    // warning colour, the field below it in the entry colour.
    void entryBox(std::string_view line) {
        PromptBox(p, kPromptRow - 1, c(FrameKey), c(Background));
        // The prompt row is blanked over 75 columns so the entry field starts empty.
        p.printAt(kPromptRow, 3, std::string(75, ' '));
        p.locate(kPromptRow - 1, 3);
        p.color(kWarningColour);
        p.printLine(line);
        p.color(kEntryColour);
    }

    void askName(std::string_view line, std::string& target) {
        entryBox(line);
        while (true) {
            float v = 0;
            std::string t;
            int length = kNameLength;
            PromptField(p, kPromptRow, 3, "", 0, 0, v, t, length);
            if (isEsc(v, t)) return;
            // A blank entry, or a "C" that is not ESC, beeps and asks again; the target is changed
            // only by a non-blank entry.
            if (t == "C" || t.find_first_not_of(' ') == std::string::npos) {
                Beep(p, s.SoundSwitch);
                continue;
            }
            target = t;
            return;
        }
    }

    // A numeric entry: ESC, an arrow key or ENTER alone keep the value in
    // force; a number that `valid` refuses is asked again.
    void askNumber(std::string_view line, float lo, float hi, const std::function<bool(float)>& valid,
                   const std::function<void(float)>& take) {
        entryBox(line);
        while (true) {
            float v = 0;
            std::string t;
            int length = 0;
            PromptField(p, kPromptRow, 3, "", lo, hi, v, t, length);
            // "C" covers ESC and ENTER alone, "R" an arrow key, and both keep the value in force.
            // A number that valid refuses is asked again silently, with no beep.
            if (t == "C" || t == "R") return;
            if (!valid(v)) continue;
            take(v);
            return;
        }
    }

    static float degrees(float degMin) { return AngleConv(degMin, AngleMode::DegMinToDegrees); }

    void askLongitude() {
        askNumber("New Longitude  deg.min  (West +, East -) - ESC = ok  ", kLongitudeMin, kLongitudeEnd, longitudeTaken,
                  [this](float v) { s.LongitudeDegMin = v; });
    }

    void askLatitude() {
        askNumber(
            "New Latitude  deg.min  (North, 0 - 90) - ESC = ok  ", kLatitudeMin, kLatitudeMax,
            [](float v) { return degrees(v) <= kLatitudeMax; }, [this](float v) { s.LatitudeDegMin = v; });
    }

    void askTimeZone() {
        askNumber(
            "New Time-Zone  h  (West +, East -) - ESC = ok  ", kTimeZoneMin, kTimeZoneMax, [](float) { return true; },
            [this](float v) { s.TimeZoneHours = static_cast<int16_t>(std::floor(v)); });
    }

    Platform& p;
    ColourTable colours{};
    SetupSettings s;
    bool builtInUsed = false;
};

}  // namespace
}  // namespace dialpref

int dialpref_main(Platform& p) { return dialpref::SetupProgram(p).run(); }

}  // namespace sundial
