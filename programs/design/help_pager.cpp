// The help pager shared by the design programs.
#include "help_pager.h"

#include "hardcopy.h"
#include "keyfield.h"
#include "program_base.h"

namespace sundial {
namespace {

// The page frame's world window: text row 24 lies between y -22.3 and -24.2.
constexpr double kWindowLeft = -21.73, kWindowTop = 13.1, kWindowRight = 11.94, kWindowBottom = -25.58;

// Replaces only the first '#' with the page number, so "Help pg. #" on page 3 becomes "Help pg.
// 3"; a label without '#' is returned unchanged.
std::string pageLabel(std::string_view label, int page) {
    std::string s(label);
    if (auto at = s.find('#'); at != std::string::npos) s.replace(at, 1, std::to_string(page));
    return s;
}

}  // namespace

// Adds one line per row from first to last inclusive, so rows(5, 7) adds three lines and first >
// last adds none.
HelpPage& HelpPage::rows(int first, int last, HelpInk ink) {
    for (int r = first; r <= last; ++r) lines.push_back(HelpLine{r, 1, ink});
    return *this;
}

// Only the first line gets a position; the rest get row 0, which drawPage reads as "continue at
// the cursor". A count of 0 adds nothing.
HelpPage& HelpPage::flow(int row, int col, int count, HelpInk ink) {
    for (int i = 0; i < count; ++i) lines.push_back(i == 0 ? HelpLine{row, col, ink} : HelpLine{0, 1, ink});
    return *this;
}

// Each page keeps the default titled = true, so a count of n takes n + 1 file lines: the title
// plus n body lines flowing from row 3.
HelpBook& HelpBook::textPages(std::initializer_list<int> lineCounts, int creditCol) {
    for (int count : lineCounts) {
        HelpPage page;
        page.creditCol = creditCol;
        page.flow(3, 1, count, inkOf(Text));
        pages.push_back(page);
    }
    return *this;
}

// run compares the file's line count against this sum before drawing anything, so the pages never
// index past the end of the file.
int HelpBook::lineCount() const {
    int n = 0;
    for (const HelpPage& page : pages) n += page.lineCount();
    return n;
}

// Everything from the first Ctrl-Z on is dropped. A line end at the very end adds no empty line,
// and empty input gives no lines. For example, "a\r\n\r\nb" gives "a", "", "b".
std::vector<std::string> splitHelpLines(std::string_view bytes) {
    if (auto eof = bytes.find('\x1A'); eof != std::string_view::npos) bytes = bytes.substr(0, eof);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        // Only CR followed by LF is taken as one line end; LF followed by CR counts as two, with
        // an empty line between them.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

// Only references are kept, so the platform, book, colours and printer setting must outlive the
// pager.
HelpPager::HelpPager(Platform& p, const HelpBook& book, const ColourTable& colours, int16_t& printerKind)
    : p_(p), book_(book), colours_(colours), printerKind_(printerKind) {}

HelpOutcome HelpPager::run() {
    // Tells the caller whether the screen has already been switched to graphics, even when a later
    // reread of the file fails.
    bool shown = false;
    while (true) {
        // The file is read afresh each time page 1 comes.
        std::vector<std::string> file;
        try {
            // A read that throws RunError ends the pager with FileMissing; on a later pass that
            // outcome comes with shown set to true.
            file = splitHelpLines(p_.folder().read(book_.fileName));
        } catch (const RunError&) {
            return HelpOutcome{HelpOutcome::FileMissing, 0, 0, shown};
        }
        // Extra lines beyond what the pages take are ignored; too few stops before any page is
        // drawn.
        const int needed = book_.lineCount();
        if (static_cast<int>(file.size()) < needed)
            return HelpOutcome{HelpOutcome::FileShort, static_cast<int>(file.size()), needed, shown};

        // Reset on every pass, because drawPage advances it by exactly each page's lineCount.
        size_t next = 0;
        for (int n = 1; n <= static_cast<int>(book_.pages.size()); ++n) {
            drawPage(n, file, next);
            shown = true;
            int code = 0;
            // Any key but 'H' ends the wait. With None, 'H' turns the page like any other key;
            // with PrintAndStay it prints and waits again; with PrintAndTurn it prints, then
            // turns.
            while (true) {
                code = promptAndWait();
                const bool hardCopyKey = code == 'H';
                if (!hardCopyKey || book_.hardCopy == HelpHardCopy::None) break;
                if (p_.printerReady()) {
                    HardCopyScreen(p_, printerKind_);
                } else {
                    p_.locate(25, 1);  // the message stays on the page; nothing scrolls
                    p_.print("no printer");
                }
                if (book_.hardCopy == HelpHardCopy::PrintAndTurn) break;
            }
            // Text mode comes back after each key, before the Esc check, so run always returns in
            // text mode; drawPage switches to graphics again for the next page.
            p_.setScreenMode(ScreenMode::Text);
            // Any other key goes on to the next page; after the last page the outer loop rereads
            // the file and starts again at page 1.
            if (code == keycode::Esc) return HelpOutcome{HelpOutcome::Left, 0, 0, shown};
        }
    }
}

void HelpPager::drawPage(int n, const std::vector<std::string>& file, size_t& next) {
    const HelpPage& page = book_.pages[static_cast<size_t>(n - 1)];
    p_.setScreenMode(ScreenMode::Ega640x350);  // whatever the video card
    GraphicsScreen& g = p_.graphics();
    g.setWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, true);
    g.setTextBackground(book_.textBackground);
    // Both boxes span the row 24 band of the window set above.
    g.box(-11.2, -22.3, -1.15, -24.2, 1);  // around the key prompt
    g.box(5.4, -22.3, 11, -24.2, 1);       // around the page label

    // A page without a figure hook simply draws none.
    auto figure = [&] {
        if (page.figure) page.figure(p_, colours_);
    };
    // When figureBeforeHead is false, the figure is drawn after the head, with the Text colour
    // already set.
    if (book_.figureBeforeHead) figure();

    p_.color(colourOf(colours_, FrameKey));
    p_.printAt(24, 67, pageLabel(page.label, n));
    if (page.titled) {
        p_.locate(1, 1);
        // The title takes one file line before the body lines, matching HelpPage::lineCount.
        p_.printLine(file[next++]);
    }
    if (page.creditCol > 0) {
        p_.locate(1, page.creditCol);
        p_.printLine(kCreditText);
    }
    p_.color(colourOf(colours_, Text));

    if (!book_.figureBeforeHead) figure();

    for (const HelpLine& line : page.lines) {
        p_.color(line.ink.value(colours_));
        // A row-0 line is printed wherever the previous line left the cursor.
        if (line.row > 0) p_.locate(line.row, line.col);
        p_.printLine(file[next++]);
    }
}

int HelpPager::promptAndWait() {
    p_.color(colourOf(colours_, FrameKey));
    p_.printAt(24, 27, book_.prompt);
    // The cursor is parked at row 25, column 1 while waiting for the key.
    p_.locate(25, 1);
    return GetKey(p_).code;
}

std::string helpFailureText(const HelpBook& book, const HelpOutcome& outcome) {
    std::string name(book.fileName);
    if (outcome.kind == HelpOutcome::FileMissing) return "Help file " + name + " not found";
    if (outcome.kind == HelpOutcome::FileShort)
        return "Help file " + name + " is short: " + std::to_string(outcome.linesFound) + " of " +
               std::to_string(outcome.linesNeeded) + " lines";
    // Left has no message.
    return {};
}

void ShowHelpPages(ProgramBase& d, const HelpBook& book) {
    HelpPager pager(d.p, book, d.colours, d.settings.PrinterKind);
    HelpOutcome outcome = pager.run();
    // After Esc there is nothing to report; the caller's screen is not redrawn here.
    if (outcome.kind == HelpOutcome::Left) return;
    // The pager left the screen in text mode.  The message waits on the
    // menu screen (or on a new frame when pages were shown and the screen
    // is blank); the menu is then drawn again.
    if (outcome.pagesShown) d.TitleFrame();
    d.PromptLine();
    // The failure text goes on the prompt line, then one key is waited for.
    d.p.print(helpFailureText(book, outcome) + " - Press a Key ");
    d.Beep();
    GetKey(d.p);
}

}  // namespace sundial
