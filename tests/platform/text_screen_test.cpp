#include "text_screen.h"

#include <gtest/gtest.h>

#include "cp437.h"

namespace sundial {
namespace {

TEST(TextScreen, PrintAdvancesWrapsAndScrolls) {
    TextScreen s;
    s.locate(1, 79);
    s.print("ab");  // fills columns 79 and 80
    EXPECT_TRUE(s.wrapPending());
    s.newLine();  // the line end after a full row adds no empty row
    EXPECT_EQ(s.row(), 2);
    EXPECT_EQ(s.col(), 1);
    s.locate(3, 80);
    s.print("xy");  // y wraps to the next row
    EXPECT_EQ(s.at(4, 1).ch, 'y');
    s.locate(25, 1);
    s.print("last");
    s.newLine();  // a line end on row 25 scrolls
    EXPECT_EQ(s.rowText(24).substr(0, 4), "last");
    EXPECT_EQ(s.row(), 25);
}

TEST(TextScreen, ClearUsesColoursInForceAndMasksThem) {
    TextScreen s;
    s.setColour(14 + 32, 1 + 16);  // out of range: masked
    EXPECT_EQ(s.foreground(), 14);
    EXPECT_EQ(s.background(), 1);
    s.clear();
    EXPECT_EQ(s.at(25, 80), (Cell{' ', 14, 1}));
    s.setColour(17, 1);  // 16 + blue: blinking blue
    s.print("L");
    EXPECT_EQ(s.at(1, 1).fg, 17);
}

TEST(TextScreen, ShowsCp437AsUnicode) {
    TextScreen s;
    s.print("\xC9\xCD\xBB\xBA\xCC\xB9\xF8");
    EXPECT_EQ(cp437::toUtf8(s.rowBytes(1).substr(0, 7)), "╔═╗║╠╣°");
    EXPECT_EQ(cp437::fromUtf8("╔═╗║°"), "\xC9\xCD\xBB\xBA\xF8");
    for (int b = 1; b < 256; ++b)
        EXPECT_EQ(cp437::fromUnicode(cp437::toUnicode(static_cast<uint8_t>(b))), b == 255 ? 255 : b) << b;
}

}  // namespace
}  // namespace sundial
