#include "vcyl_help.h"

namespace sundial {

const HelpBook& vcylHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        b.fileName = "helpvcyl.hin";
        b.prompt = "    ENT    /    ESC ";
        b.hardCopy = HelpHardCopy::None;  // every key but ESC turns the page
        b.textPages({17, 20, 15, 16, 19}, 67);
        return b;
    }();
    return book;
}

}  // namespace sundial
