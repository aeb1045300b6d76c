// The main menu as data: each entry binds a key, its row, its label and text,
// the data it needs (its gate) and its action.  The framework draws the menu
// from the table, dispatches the keys through it and gates them in one place;
// a program with more keys (OLDHOURS' F2) gives its own table.
#pragma once
#include <span>
#include <string_view>

#include "keyfield.h"

namespace sundial {

enum class MenuAction {
    LoadSunData,
    NewValues,
    SaveSunData,
    PrintSunData,
    LoadDial,
    NewCalculation,
    SaveDial,
    PrintDial,
    Draw,
    Help,
    ChangePlace,
    ProgramKey,  // a key of the program's own, see DesignProgram::programKey
    End,
};

// What an entry needs before its key is taken; a key whose data are not
// there is refused without a word.
enum class MenuGate { None, SunData, Dial };

struct MenuEntry {
    int key;                 // GetKey code
    int row;                 // the label at column 22 of this row
    std::string_view label;  // in FrameKey
    std::string_view text;   // in Text, right after the label
    MenuGate gate;
    MenuAction action;
};

// A section head at column 3, with the row of its "New" mark below it.
struct MenuSection {
    int row;
    std::string_view head;  // in Highlight on TitleText
    bool dial;              // the mark follows SundialMark, else the sun data's mark
};

inline constexpr MenuSection kDesignMenuSections[] = {
    {4, "AZIMUTH-ALTITUDE", false},
    {9, "    SUNDIAL     ", true},
};

// The menu of the dial programs.  ENTER is taken as 2.
inline constexpr MenuEntry kDesignMenu[] = {
    {'1', 4, "  1", " - LOAD  from Disk  /  DELETE  File", MenuGate::None, MenuAction::LoadSunData},
    {'2', 5, "  2 - < ENTER >", " - NEW   Values ", MenuGate::None, MenuAction::NewValues},
    {'3', 6, "  3", " - SAVE  on   Disk ", MenuGate::SunData, MenuAction::SaveSunData},
    {'4', 7, "  4", " - PRINT            ", MenuGate::SunData, MenuAction::PrintSunData},
    {'5', 9, "  5", " - LOAD  from Disk  /  DELETE  File", MenuGate::None, MenuAction::LoadDial},
    {'6', 10, "  6", " - NEW   Calculation", MenuGate::SunData, MenuAction::NewCalculation},
    {'7', 11, "  7", " - SAVE  on   Disk ", MenuGate::Dial, MenuAction::SaveDial},
    {'8', 12, "  8", " - PRINT            ", MenuGate::Dial, MenuAction::PrintDial},
    {'9', 13, "  9", " - DRAW          ", MenuGate::Dial, MenuAction::Draw},
    {keycode::F1, 14, " F1", " - HELP", MenuGate::None, MenuAction::Help},
    {keycode::F3, 16, " F3", " - CHANGE Place - now : ", MenuGate::None, MenuAction::ChangePlace},
    {'0', 18, "  0", " - END ", MenuGate::None, MenuAction::End},
};

}  // namespace sundial
