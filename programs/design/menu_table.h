// The main menu as data: each entry binds a key, its row, its label and text,
// the data it needs (its gate) and its action.  The framework draws the menu
// from the table, dispatches the keys through it and gates them in one place
// (ProgramBase); a program with more keys (OLDHOURS' F2, EQTGRAPH's menu)
// gives its own table, made of the named entries where they are the same.
#pragma once
#include <array>
#include <cstddef>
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
    // EQTGRAPH's: the size of the graph, its listings, the next graph type.
    GraphSize,
    Printing,
    NextGraphType,
};

// What an entry needs before its key is taken; a key whose data are not
// there is refused without a word.
enum class MenuGate {
    None,
    SunData,
    Dial,
    GraphSized,  // EQTGRAPH: its days calculated and its graph's sizes given
};

struct MenuEntry {
    int key;                 // GetKey code
    int row;                 // the label at column 22 of this row
    std::string_view label;  // in FrameKey
    std::string_view text;   // in Text, right after the label
    MenuGate gate;
    MenuAction action;
    // Printed after the label, in FrameKey, while ENTER stands for this key
    // (EQTGRAPH's " - <ENTER>"); the dial programs carry their mark in the label.
    std::string_view enterMark = {};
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

// The entries of the dial programs' menu, by name: a program whose menu
// differs builds its table from these and its own.
namespace menu {
inline constexpr MenuEntry LoadSunData{
    '1', 4, "  1", " - LOAD  from Disk  /  DELETE  File", MenuGate::None, MenuAction::LoadSunData};
inline constexpr MenuEntry NewValues{
    '2', 5, "  2 - < ENTER >", " - NEW   Values ", MenuGate::None, MenuAction::NewValues};
inline constexpr MenuEntry SaveSunData{
    '3', 6, "  3", " - SAVE  on   Disk ", MenuGate::SunData, MenuAction::SaveSunData};
inline constexpr MenuEntry PrintSunData{
    '4', 7, "  4", " - PRINT            ", MenuGate::SunData, MenuAction::PrintSunData};
inline constexpr MenuEntry LoadDial{
    '5', 9, "  5", " - LOAD  from Disk  /  DELETE  File", MenuGate::None, MenuAction::LoadDial};
inline constexpr MenuEntry NewCalculation{
    '6', 10, "  6", " - NEW   Calculation", MenuGate::SunData, MenuAction::NewCalculation};
inline constexpr MenuEntry SaveDial{'7', 11, "  7", " - SAVE  on   Disk ", MenuGate::Dial, MenuAction::SaveDial};
inline constexpr MenuEntry PrintDial{'8', 12, "  8", " - PRINT            ", MenuGate::Dial, MenuAction::PrintDial};
inline constexpr MenuEntry Draw{'9', 13, "  9", " - DRAW          ", MenuGate::Dial, MenuAction::Draw};
inline constexpr MenuEntry Help{keycode::F1, 14, " F1", " - HELP", MenuGate::None, MenuAction::Help};
inline constexpr MenuEntry ChangePlace{
    keycode::F3, 16, " F3", " - CHANGE Place - now : ", MenuGate::None, MenuAction::ChangePlace};
inline constexpr MenuEntry End{'0', 18, "  0", " - END ", MenuGate::None, MenuAction::End};
// Below an F2 entry on row 16 (OLDHOURS, the surface programs), F3 and END
// stand two rows lower.
inline constexpr MenuEntry ChangePlaceBelowF2{
    keycode::F3, 18, " F3", " - CHANGE Place - now : ", MenuGate::None, MenuAction::ChangePlace};
inline constexpr MenuEntry EndBelowF2{'0', 20, "  0", " - END ", MenuGate::None, MenuAction::End};
}  // namespace menu

// A dial program's menu: items 1 to 8 as every dial program has them (item
// 2 as `newValues` where its label differs), then the program's own entries
// from item 9 on.
template <size_t N>
constexpr std::array<MenuEntry, 8 + N> dialMenu(const MenuEntry (&rest)[N],
                                                const MenuEntry& newValues = menu::NewValues) {
    std::array<MenuEntry, 8 + N> m{menu::LoadSunData,  newValues,      menu::SaveSunData,
                                   menu::PrintSunData, menu::LoadDial, menu::NewCalculation,
                                   menu::SaveDial,     menu::PrintDial};
    for (size_t i = 0; i < N; ++i) m[8 + i] = rest[i];
    return m;
}

// The menu of the dial programs.  ENTER is taken as 2.
inline constexpr auto kDesignMenu = dialMenu({menu::Draw, menu::Help, menu::ChangePlace, menu::End});

}  // namespace sundial
