// Start-up and the main menu of the design programs.
#include "program.h"

#include "angles.h"

namespace sundial {

DesignProgram::DesignProgram(Platform& platform, const ProgramTraits& t)
    : p(platform), traits(t), model(makeSunModel()), sunTable(t.maxDays) {}

int DesignProgram::run() {
    StartUp();
    ResetDefaults();
    menuLoop();
    return 0;
}

void DesignProgram::StartUp() {
    // The built-in tables are the SunModel's and the constant tables; then
    // the colour file, then the settings file.
    colours = readColourTable(p.folder(), traits.paletteCount);
    settings = readSetup(p.folder());
    SoundOn = soundOn(traits.soundRule, settings.SoundSwitch);
    AngleConv(settings.LatitudeDegMin, LatitudeRad, 0);
    AngleConv(settings.LongitudeDegMin, LongitudeRad, 0);
}

Place DesignProgram::currentPlace() const {
    return {settings.PlaceName, settings.LatitudeDegMin, settings.LongitudeDegMin,
            LatitudeRad,        LongitudeRad,            settings.TimeZoneHours};
}

void DesignProgram::ResetDefaults() {
    sunData[SD_DayOffset] = 0.5f;
    SunDataPresent = 0;
    SundialPresent = 0;
    SunDataMark = -1;
    SundialMark = -1;
    values = ValuesAnswers{};
    nameSlot.clear();
}

void DesignProgram::drawMenu() {
    TitleFrame();
    auto head = [&](int row, std::string_view s) {
        colour(Highlight, TitleText);
        at(row, 3, s);
    };
    auto entry = [&](int row, std::string_view key, std::string_view text) {
        colour(FrameKey, Background);
        at(row, 22, key);
        colour(Text, Background);
        p.print(text);
    };
    head(4, "AZIMUTH-ALTITUDE");
    entry(4, "  1", " - LOAD  from Disk  /  DELETE  File");
    if (SunDataMark == 0) {
        colour(Background, MarkBackground);
        at(5, 3, "      New       ");
    }
    entry(5, "  2 - < ENTER >", " - NEW   Values ");
    entry(6, "  3", " - SAVE  on   Disk ");
    entry(7, "  4", " - PRINT            ");
    head(9, "    SUNDIAL     ");
    entry(9, "  5", " - LOAD  from Disk  /  DELETE  File");
    if (SundialMark == 0) {
        colour(Background, Text);
        at(10, 3, "      New       ");
    }
    entry(10, "  6", " - NEW   Calculation");
    entry(11, "  7", " - SAVE  on   Disk ");
    entry(12, "  8", " - PRINT            ");
    entry(13, "  9", " - DRAW          ");
    entry(14, " F1", " - HELP");
    entry(16, " F3", " - CHANGE Place - now : " + settings.PlaceName.substr(0, 25));
    entry(18, "  0", " - END ");
}

void DesignProgram::menuLoop() {
    while (true) {
        listing.close();  // the listing channel closes at the menu top
        drawMenu();
        while (true) {
            PromptLine();
            p.print("Select ");
            int code = GetKey(p).code;
            if (menuAction(code)) break;  // an action ran: redraw the menu
        }
    }
}

// Runs the action of a menu key; false when the key is refused.
bool DesignProgram::menuAction(int code) {
    if (code == keycode::Enter) code = '2';
    if (code == keycode::F1) {
        HelpPages();
        return true;
    }
    if (code == keycode::F3) {
        ChangePlace();
        return true;
    }
    if (code < '0' || code > '9') return false;
    const bool needsSun = code == '3' || code == '4' || code == '6';
    const bool needsDial = code == '7' || code == '8' || code == '9';
    if ((needsSun && SunDataPresent == 0) || (needsDial && SundialPresent == 0)) return false;
    try {
        switch (code) {
            case '0': p.startProgram("DIALMENU");
            case '1': loadOrDelete(false); break;
            case '2': NewValues(); break;
            case '3': saveDesign(false); break;
            case '4':
                if (ChooseOutput()) SunDataListing();
                break;
            case '5': loadOrDelete(true); break;
            case '6': NewCalculation(); break;
            case '7': saveDesign(true); break;
            case '8':
                if (ChooseOutput()) SundialListing();
                break;
            case '9':
                DrawOptions();
                if (drawingIsProjection()) ProjectionNote();
                DrawSundial();
                break;
        }
    } catch (const RunError& e) {
        // A printer that is not ready, or a design file that cannot be
        // written, stops the action, not the program: every value is kept.
        if (e.code() != ErrorCode::DeviceFault && e.code() != ErrorCode::DiskFull &&
            e.code() != ErrorCode::PathAccess)
            throw;
        listing.close();
        p.video().mode = ScreenMode::Text;
        PromptLine();
        colour(Text, Background);
        p.print(std::string(e.what()) + " - Press a Key ");
        Beep();
        GetKey(p);
    }
    return true;
}

}  // namespace sundial
