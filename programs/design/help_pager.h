// The help pages of the design programs (F1): graphics pages of text read
// line by line from the program's help file, with figures drawn beside the
// text, a page label and a key prompt in two boxes on row 24.  Every program
// describes its pages as data (a HelpBook) and draws its figures in hooks;
// the pager does the rest: the page frame, the keys, the hard copy, the
// return to page 1 after the last page, and the checks on the help file.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform.h"
#include "setup_files.h"

namespace sundial {

class ProgramBase;

// A colour of the help pages: an entry of the colour table, or a fixed
// colour number.
struct HelpInk {
    int role = Text;  // ColourTable index, used when fixed is negative
    int fixed = -1;   // fixed colour 0..15
    int value(const ColourTable& colours) const { return fixed >= 0 ? fixed : colourOf(colours, role); }
};
constexpr HelpInk inkOf(int role) { return HelpInk{role, -1}; }
constexpr HelpInk fixedInk(int colour) { return HelpInk{Text, colour}; }

// Where one line of the file goes.  A line with a row is printed at that
// row and column; a line with row 0 follows the previous one (the cursor at
// the start of the next row).  Every line ends its row; a line longer than
// the screen is wide goes on at the next row.
struct HelpLine {
    int row = 0;
    int col = 1;
    HelpInk ink;
};

// Draws a page's figure and its labels (on the graphics screen, in the
// window of the page frame unless the hook sets its own).
using HelpFigure = std::function<void(Platform&, const ColourTable&)>;

struct HelpPage {
    std::string_view label = "Help pg. #";  // at row 24, column 67; '#' is the page number
    bool titled = true;                     // the page's first file line is its title (row 1)
    int creditCol = 31;                     // the credit text on row 1; 0 for none
    std::vector<HelpLine> lines;            // the body lines, in file order
    HelpFigure figure;

    // One line on each row first..last, at column 1.
    HelpPage& rows(int first, int last, HelpInk ink = {});
    // count lines one after another, the first at row, col.
    HelpPage& flow(int row, int col, int count, HelpInk ink = {});
    // Lines of the file this page takes.
    int lineCount() const { return (titled ? 1 : 0) + static_cast<int>(lines.size()); }
};

// What "h" or "H" does at a page's key prompt.
enum class HelpHardCopy {
    PrintAndStay,  // prints the page; the same page waits for a key again
    PrintAndTurn,  // prints the page, then turns it like any other key
    None,          // turns the page like any other key
};

struct HelpBook {
    std::string_view fileName;  // in the current folder, e.g. "helpflat.hin"
    std::vector<HelpPage> pages;
    std::string_view prompt = "  ENT  /  ESC  /  Hc  ";  // at row 24, column 27
    HelpHardCopy hardCopy = HelpHardCopy::PrintAndStay;
    bool figureBeforeHead = false;  // the figure is drawn before the label, title and credit text
    int textBackground = 0;         // the colour every text cell of a page is opaque on

    // Pages of text alone, one for each count: the title on row 1, the
    // credit text at creditCol, and count lines one after another from row 3
    // (a line longer than the row pushes the next ones down).
    HelpBook& textPages(std::initializer_list<int> lineCounts, int creditCol);
    // Lines of the file the pages take, in all.
    int lineCount() const;
};

// Lines of a help file as read: each ends at CR LF (or a lone CR or LF);
// a last line without an end counts; a Ctrl-Z ends the file.
std::vector<std::string> splitHelpLines(std::string_view bytes);

// How the pages ended: left with ESC, or not shown for want of the file.
struct HelpOutcome {
    enum Kind { Left, FileMissing, FileShort } kind = Left;
    int linesFound = 0;       // FileShort: lines in the file
    int linesNeeded = 0;      // FileShort: lines the pages take
    bool pagesShown = false;  // pages were shown before the failure (the screen was cleared)
};

class HelpPager {
public:
    HelpPager(Platform& p, const HelpBook& book, const ColourTable& colours, int16_t& printerKind);

    // Shows the pages from page 1 until ESC and returns with the screen in
    // text mode.  The file is read whole at the start and again each time
    // page 1 comes back; a file that is missing or holds fewer lines than
    // the pages take shows nothing and is reported instead (the screen
    // stays as it was).
    HelpOutcome run();

private:
    // Draws page n (1-based) from the lines of the file.
    void drawPage(int n, const std::vector<std::string>& file, size_t& next);
    // The key prompt, then one key (its GetKey code).
    int promptAndWait();

    Platform& p_;
    const HelpBook& book_;
    const ColourTable& colours_;
    int16_t& printerKind_;
};

// The message of a help failure, naming the file.
std::string helpFailureText(const HelpBook& book, const HelpOutcome& outcome);

// F1 of a design program: the pages, or, when the help file is missing or
// short, a message naming it in the prompt box and one key; then back to the
// menu with every value as it was.
void ShowHelpPages(ProgramBase& program, const HelpBook& book);

}  // namespace sundial
