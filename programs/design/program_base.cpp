// Start-up and the menu loop of every program built on the screen kit.
#include "program_base.h"

#include "angles.h"

namespace sundial {

ProgramBase::ProgramBase(Platform& platform, const ProgramTraits& t) : p(platform), traits(t) {}

int ProgramBase::run() {
    StartUp();
    ResetDefaults();
    menuLoop();
    return 0;
}

// The colour table and settings are read before the place check and the angle conversions, because
// both of those read the settings.
void ProgramBase::StartUp() {
    // The built-in tables are the program's constant tables; then the colour
    // file, then the settings file.
    colours = readColourTable(p.folder(), traits.paletteCount);
    settings = readSetup(p.folder());
    checkPlaceSettings(settings);
    SoundOn = soundOn(traits.soundRule, settings.SoundSwitch);
    AngleConv(settings.LatitudeDegMin, LatitudeRad, 0);
    AngleConv(settings.LongitudeDegMin, LongitudeRad, 0);
}

Place ProgramBase::currentPlace() const {
    return {settings.PlaceName, settings.LatitudeDegMin, settings.LongitudeDegMin, LatitudeRad,
            LongitudeRad,       settings.TimeZoneHours};
}

void ProgramBase::menuLoop() {
    while (true) {
        // Closing the channel at the top means a listing opened by ChooseOutput never outlives the
        // action that opened it.
        listing.close();  // the listing channel closes at the menu top
        drawMenu();
        while (true) {
            PromptLine();
            p.print("Select ");
            int code = GetKey(p).code;
            // A refused key only draws the prompt again, without redrawing the menu.
            if (menuAction(code)) break;  // an action ran: redraw the menu
        }
    }
}

void ProgramBase::drawMenuEntries() {
    for (const MenuEntry& e : menuEntries()) {
        colour(FrameKey, Background);
        at(e.row, 22, e.label);
        if (e.key == enterKey() && !e.enterMark.empty()) p.print(e.enterMark);
        colour(Text, Background);
        p.print(e.text);
        menuEntryTail(e);
    }
}

void ProgramBase::menuEntryTail(const MenuEntry& e) {
    if (e.action == MenuAction::ChangePlace) p.print(settings.PlaceName.substr(0, 25));
}

bool ProgramBase::menuAction(int code) {
    // ENTER is mapped to the program's enterKey before the table search, so it chooses that entry,
    // '2' by default.
    if (code == keycode::Enter) code = enterKey();
    const MenuEntry* entry = nullptr;
    // The loop does not stop at the first match, so when two entries share a key, the later one in
    // the table is taken.
    for (const MenuEntry& e : menuEntries())
        if (e.key == code) entry = &e;
    // A key with no entry, or an entry whose gate is closed, returns false and runs nothing.
    if (!entry || !gateOpen(entry->gate)) return false;
    runGuarded([&] { runMenuEntry(*entry, code); });
    return true;
}

void ProgramBase::runMenuEntry(const MenuEntry& e, int) {
    switch (e.action) {
        case MenuAction::End: p.startProgram("DIALMENU");
        case MenuAction::Help: HelpPages(); break;
        case MenuAction::ChangePlace: ChangePlace(); break;
        default: break;  // the program's
    }
}

void ProgramBase::runGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const RunError& e) {
        // Only device, disk-full and path-access errors are handled here. Any other RunError
        // propagates out of the menu loop.
        if (e.code() != ErrorCode::DeviceFault && e.code() != ErrorCode::DiskFull && e.code() != ErrorCode::PathAccess)
            throw;
        listing.close();
        // The channel is closed and the screen set back to text mode, so the message shows even if
        // the failed action was drawing or printing.
        p.video().mode = ScreenMode::Text;
        PromptLine();
        colour(Text, Background);
        p.print(std::string(e.what()) + " - Press a Key ");
        Beep();
        GetKey(p);
    }
}

}  // namespace sundial
