#include "hcyl_help.h"

namespace sundial {

const HelpBook& hcylHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        b.fileName = "helphcyl.hin";
        b.prompt = "    Key   /   ESC   ";
        b.hardCopy = HelpHardCopy::None;  // every key but ESC turns the page
        b.textPages({17, 17, 18, 12}, 66);
        // Page 5 prints its first line on row 3, then starts over it.
        HelpPage last;
        last.creditCol = 66;
        last.flow(3, 1, 1, inkOf(Text)).flow(3, 1, 19, inkOf(Text));
        b.pages.push_back(last);
        return b;
    }();
    return book;
}

}  // namespace sundial
