/*
 * Builds EQTGRAPH's help book once, on the first call, and returns the same object afterwards. It
 * has five pages of rows from helpeqtg.hin in text, heading, body or note inks, and no hard copy.
 */
#include "eqt_help.h"

#include "pc_names.h"

namespace sundial {

const HelpBook& eqtGraphHelp() {
    static const HelpBook book = [] {
        const HelpInk plain = inkOf(Text);
        const HelpInk heading = fixedInk(pc::LightCyan), body = fixedInk(pc::White), note = fixedInk(pc::LightRed);
        HelpBook b;
        b.fileName = "helpeqtg.hin";
        b.prompt = "    Key   /   ESC    ";
        b.hardCopy = HelpHardCopy::None;

        HelpPage page;
        page.creditCol = 66;
        // Each page copies the credit column before its own rows are set.
        HelpPage one = page, two = page, three = page, four = page, five = page;
        one.rows(3, 21, plain);
        two.rows(3, 14, plain).rows(15, 15, heading).rows(16, 20, body);
        three.rows(3, 22, plain);
        four.rows(3, 3, heading).rows(4, 21, body);
        five.rows(3, 3, heading).rows(4, 4, body).rows(5, 5, note).rows(6, 21, body).rows(22, 23, note);

        b.pages = {one, two, three, four, five};
        return b;
    }();
    return book;
}

}  // namespace sundial
