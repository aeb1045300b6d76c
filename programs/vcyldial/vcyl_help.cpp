#include "vcyl_help.h"

namespace sundial {

const HelpBook& vcylHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        b.fileName = "helpvcyl.hin";
        b.prompt = "    ENT    /    ESC ";
        b.hardCopy = HelpHardCopy::None;  // every key but ESC turns the page
        // Each page: its title on row 1, then its lines from row 3 one after
        // another (a line longer than the row pushes the next ones down).
        for (int lines : {17, 20, 15, 16, 19}) {
            HelpPage page;
            page.creditCol = 67;
            page.flow(3, 1, lines, inkOf(Text));
            b.pages.push_back(page);
        }
        return b;
    }();
    return book;
}

}  // namespace sundial
