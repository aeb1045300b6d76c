/*
 * Draws the suite's main menu and starts the program picked by a key. Launcher::run reads the
 * colour table, draws the title frame, the menu rows and the notes, then loops in selectLoop. Each
 * pass redraws the prompt box, waits for a key, maps it through menuProgram and starts that
 * program. The key '0' clears the screen and returns 0. Any RunError that reaches run, other than
 * a program that is not installed, prints a message, waits for a key and returns 1.
 */
#include "dialmenu.h"

#include <string>

#include "keyfield.h"
#include "setup_files.h"
#include "text_frame.h"

namespace sundial {
namespace {

struct MenuRow {
    int row;
    std::string_view key;
    std::string_view title;
};

struct MenuNote {
    int row, col;
    std::string_view text;
};

// Each row is printed at column 3, its key in FrameKey colour and its title in Highlight. The keys
// shown must match menuProgram's cases, or a listed choice does nothing.
constexpr MenuRow kRows[] = {
    {3, "  1 - ", "PLANE SUNDIALS  "},
    {4, "  2 - ", "BIFILAR SUNDIALS"},
    {6, "  3 - ", "SUNDIALS with old hours : ITALIAN, BABYLONIAN, TEMPORARY"},
    {7, "  4 - ", "MONOFILAR SUNDIALS"},
    {10, "  5 - ", "SUNDIALS ON VERTICAL CYLINDER  -  EXTERNAL - INTERNAL SURFACE"},
    {13, "  6 - ", "SUNDIALS ON HORIZONTAL CYLINDER - EXTERNAL - INTERNAL SURFACE"},
    {15, "  7 - ", "SUNDIALS ON VERTICAL CONE      -  EXTERNAL - INTERNAL SURFACE"},
    {17, "  9 - ", "TIME EQUATION"},
    {18, "  S - ", "SETUP"},
    {19, "  0 - ", "QUIT"},
};

// Notes are printed after all the rows, in Text colour. A note on a title's row (3, 17, 18) starts
// to the right of that title and carries the row on.
constexpr MenuNote kNotes[] = {
    {3, 25, "      Plane Whatever , projecting point whatever"},
    {5, 3, "      Shadow-Point is the intersection of the shadows of two Straight Lines"},
    {8, 3, "      Shadow-Point is the intersection of the shadow of a Straight Line"},
    {9, 3, "      with daily Lines of peculiar forms"},
    {11, 3, "      Fixed Cylinder-Fixed Rod , Fixed Cylinder-Movable Rod, Hat S.,"},
    {12, 3, "      Shepherd's S."},
    {14, 3, "      Fixed Cylinder-Fixed Rod, Ring with fixed and movable hole"},
    {16, 3, "      Fixed Cone-Fixed Rod , Fixed Cone-Movable Rod, Hat S., Shepherd's S."},
    {17, 33, "Graphs"},
    {18, 27, "      Latitude, Longitude, Video Card, Printer, etc."},
};

constexpr int kPromptRow = 23;
constexpr int kLoadingColour = 17;  // blinking blue

class Launcher {
public:
    explicit Launcher(Platform& p) : p(p) {}

    int run() {
        try {
            // A missing palette.std is passed over at the open, but then
            // nothing can be read from it: that read error ends the launcher.
            colours = readColourTable(p.folder(), 16);
            titleFrame();
            // This is set only after titleFrame, so the frame's closing colour comes from the
            // table's own Text entry, while the menu and later prompts draw Text as colour 15.
            colours[Text] = 15;
            menu();
            return selectLoop();
        } catch (const RunError& e) {
            p.endsWith(e);
            p.printLine("Manca un file");
            GetKey(p);
            return 1;
        }
    }

private:
    // Role numbers become colour numbers through the table read in run, so every drawing call goes
    // through colourOf.
    int c(int role) const { return colourOf(colours, role); }
    void colour(int fg, int bg) { p.color(c(fg), c(bg)); }

    void titleFrame() {
        p.cls();
        colour(TitleText, Highlight);
        TitleBar(p, "  SUNDIALS");
        FrameBody(p, c(FrameKey), c(Background));
        colour(Text, Background);
    }

    void menu() {
        for (const MenuRow& m : kRows) {
            colour(FrameKey, Background);
            p.printAt(m.row, 3, m.key);
            colour(Highlight, Background);
            p.print(m.title);
        }
        colour(Text, Background);
        for (const MenuNote& n : kNotes) p.printAt(n.row, n.col, n.text);
    }

    void promptBox() {
        PromptBox(p, kPromptRow, c(FrameKey), c(Background));
        colour(Text, Background);
    }

    int selectLoop() {
        while (true) {
            promptBox();
            p.print("Select     ");
            const int code = GetKey(p).code;
            if (code == '0') {
                p.cls();
                return 0;
            }
            const std::string_view name = menuProgram(code);
            // A key with no program, such as '8' or a lower-case 's', just redraws the prompt and
            // waits again.
            if (name.empty()) continue;
            promptBox();
            p.color(kLoadingColour);
            p.printAt(kPromptRow, 3, "Loading program");
            // present puts the loading notice on screen before startProgram takes over.
            p.present();
            try {
                p.startProgram(name);
            } catch (const RunError& e) {
                // A program not installed: back to the selection.
                if (e.code() != ErrorCode::FileNotFound) throw;
            }
        }
    }

    Platform& p;
    ColourTable colours{};
};

}  // namespace

// Keys are matched exactly, case included. The empty view means the key has no program.
std::string_view menuProgram(int keyCode) {
    switch (keyCode) {
        case '1': return "FLATDIAL";
        case '2': return "TWINWIRE";
        case '3': return "OLDHOURS";
        case '4': return "SOLOWIRE";
        case '5': return "VCYLDIAL";
        case '6': return "HCYLDIAL";
        case '7': return "CONEDIAL";
        case '9': return "EQTGRAPH";
        case 'S': return "DIALPREF";
        default: return {};
    }
}

int dialmenu_main(Platform& p) { return Launcher(p).run(); }

}  // namespace sundial
