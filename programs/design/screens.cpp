// The screen kit of the design programs: title bar and frame, the prompt box
// on the bottom rows where every question is asked, key waits and the beep.
#include <cmath>

#include "beep.h"
#include "format.h"
#include "program.h"
#include "text_frame.h"

namespace sundial {
void ProgramBase::PrintCredit() { p.printLine(kCreditText); }

// Clears the whole screen black, as the launcher's is: the frame covers
// columns 1..79 and rows 1..23, so column 80 and rows 24-25 stay black.
void ProgramBase::ClearScreen() {
    // Light grey on black, so the cleared cells outside the frame stay black.
    p.color(pc::LightGrey, pc::Black);
    p.cls();
}

void ProgramBase::TitleFrame() {
    ClearScreen();
    colour(TitleText, Highlight);
    // The plain title bar is used when there is no name, or when the program's traits keep the
    // name out of the title.
    if (nameSlot.empty() || !traits.nameInTitle) {
        TitleBar(p, title());
    } else {
        std::string head(title());
        // Centres the name in 34 columns after the title: a 10-character name gives (34-10)/2 = 12
        // spaces. Names longer than 34 give a negative gap, which is clamped to 0.
        double gap = std::nearbyint((34.0 - static_cast<double>(nameSlot.size())) / 2.0);
        head += std::string(static_cast<size_t>(std::max(0.0, gap)), ' ');
        p.print(head);
        p.color(pc::Blue);
        std::string name = std::string(1, kRightGuillemet) + " " + nameSlot + " " + kLeftGuillemet;
        p.print(name);
        p.color(C(TitleText));
        size_t used = head.size() + name.size();
        // Pads the bar to 66 columns before the credit text; once title and name reach 66, nothing
        // is added.
        if (used < 66) p.print(std::string(66 - used, ' '));
        PrintCredit();
    }
    FrameBody(p, C(FrameKey), C(Background));
    colour(Text, Background);
}

void ProgramBase::TitleFrameInput() {
    ClearScreen();
    colour(TitleText, Highlight);
    inputTitleBar();
    FrameBody(p, C(FrameKey), C(Background), 4);
    colour(Text, Background);
}

void ProgramBase::inputTitleBar() { p.printLine(padded(title(), 79)); }

void ProgramBase::PromptLine(int row) {
    PromptBox(p, row, C(FrameKey), C(Background));
    colour(Text, Background);
}

void ProgramBase::MessageLine(int row) {
    MessageRow(p, row, C(FrameKey), C(Background));
    colour(Text, Background);
}

void ProgramBase::ClearPromptRows(int first, int last, int reopen) {
    // Every row from first to last is cleared as a message row; reopen 0 opens no prompt box
    // afterwards.
    for (int r = first; r <= last; ++r) MessageLine(r);
    if (reopen != 0) PromptLine(reopen);
}

void ProgramBase::OptionBox(int firstRow, std::initializer_list<std::string> lines) {
    int row = firstRow;
    for (const std::string& line : lines) {
        // Only the first option line gets the prompt box; the following lines are message rows
        // below it.
        if (row == firstRow)
            PromptLine(row);
        else
            MessageLine(row);
        p.print(line);
        ++row;
    }
}

void ProgramBase::NoteBox(int firstRow, std::initializer_list<std::string_view> rows) {
    int row = firstRow;
    for (std::string_view text : rows) {
        colour(FrameKey, Background);
        at(row, 1, std::string(1, kDoubleBar));
        at(row, 79, std::string(1, kDoubleBar));
        colour(NoteText, NoteBackground);
        at(row, 2, text);
        ++row;
    }
    colour(FrameKey, Background);
    // The frame join goes on the row after the last note, closing the note box.
    at(row, 1, kFrameJoin);
    colour(Text, Background);
}

void ProgramBase::Beep() { sundial::Beep(p, SoundOn); }

void ProgramBase::PressAKey() { PressAKey(traits.pressAKey); }

void ProgramBase::PressAKey(std::string_view text) {
    PromptLine();
    Beep();
    p.print(text);
    GetKey(p);
}

void ProgramBase::EndCalculation() { EndCalculation(traits.pressAKey); }

void ProgramBase::EndCalculation(std::string_view text) {
    // Reads and discards at most 10 pending keys, so a key pressed during the calculation does not
    // end the wait at once.
    for (int k = 0; k < 10 && p.inkey(); ++k) {
    }
    PressAKey(text);
}

void DesignProgram::ProjectionNote() {
    PromptLine();
    p.print("Drawing is the projection of the Sundial on x-y plane - Press a key");
    Beep();
    GetKey(p);
}

bool DesignProgram::DrawOptions() {
    const std::optional<int> lines = askChoice({.prompt = "0 = Without   1 = With Decl. Lines   "});
    // Only a given choice changes DeclLinesFlag, and any number but 1 turns the lines off; ESC
    // keeps the flag. The function returns true in every case.
    if (lines) DeclLinesFlag = *lines == 1;
    return true;
}

FieldAnswer ProgramBase::askText(std::string_view question, int fieldCol, int maxlen) {
    PromptLine();
    p.print(question);
    return AskText(p, kPromptRow, fieldCol, maxlen);
}

}  // namespace sundial
