#include "term_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "cp437.h"

namespace sundial {
namespace {

GraphicsScreen screen(ScreenMode m) {
    GraphicsScreen g;
    g.setMode(m);
    return g;
}

std::string rowText(const TermPicture& p, int r) {
    std::string s;
    for (int c = 0; c < p.cols; ++c) cp437::appendUtf8(s, p.at(r, c).ch);
    return s;
}

TEST(TermPicture, AreaIsTheTextGridTimesAWholeFactor) {
    struct Case {
        ScreenMode mode;
        int termRows, termCols, rows, cols;
    } cases[] = {
        {ScreenMode::Ega640x350, 25, 80, 25, 80},
        {ScreenMode::Ega640x350, 40, 100, 25, 80},
        {ScreenMode::Ega640x350, 60, 200, 50, 160},
        {ScreenMode::Vga640x480, 30, 80, 30, 80},
        {ScreenMode::Vga640x480, 62, 170, 60, 160},
        {ScreenMode::Vga640x480, 25, 80, 25, 80},  // fewer rows than the mode: squeezed
        {ScreenMode::Vga640x480, 27, 120, 27, 80},
    };
    for (const auto& c : cases) {
        TermPicture p = graphicsToCells(screen(c.mode), c.termRows, c.termCols);
        EXPECT_EQ(p.rows, c.rows) << c.termRows << "x" << c.termCols;
        EXPECT_EQ(p.cols, c.cols) << c.termRows << "x" << c.termCols;
        EXPECT_EQ(p.cells.size(), static_cast<size_t>(c.rows * c.cols));
    }
    EXPECT_EQ(graphicsToCells(screen(ScreenMode::Text), 25, 80).cells.size(), 0u);
}

TEST(TermPicture, DotsSitWhereThePixelsAre) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);  // 80 x 30: cells of 8 x 16 pixels
    g.psetPixel(0, 0, 4);                               // top left dot of the first cell
    g.psetPixel(7, 15, 4);                              // bottom right dot of the same cell
    g.psetPixel(639, 479, 2);                           // bottom right dot of the last cell
    g.psetPixel(4, 20, 9);                              // right column, second row of dots of cell (1, 0)
    TermPicture p = graphicsToCells(g, 30, 80);
    EXPECT_EQ(p.at(0, 0).ch, U'\u2881');
    EXPECT_EQ(p.at(0, 0).fg, 4);
    EXPECT_EQ(p.at(29, 79).ch, U'\u2880');
    EXPECT_EQ(p.at(29, 79).fg, 2);
    EXPECT_EQ(p.at(1, 0).ch, U'\u2810');
    EXPECT_EQ(p.at(1, 1).ch, U' ');
}

TEST(TermPicture, CellTakesTheColourMostOfItsPixelsHave) {
    GraphicsScreen g = screen(ScreenMode::Ega640x350);
    g.linePixels(0, 0, 7, 0, 12);
    g.linePixels(0, 1, 2, 1, 10);
    TermPicture p = graphicsToCells(g, 25, 80);
    EXPECT_EQ(p.at(0, 0).fg, 12);
    EXPECT_EQ(p.at(0, 0).ch, U'\u2809');  // top dots of both columns
}

TEST(TermPicture, FullScreenIsEveryDot) {
    for (ScreenMode m : {ScreenMode::Ega640x350, ScreenMode::Vga640x480}) {
        GraphicsScreen g = screen(m);
        for (int y = 0; y < g.height(); ++y) g.linePixels(0, y, 639, y, 15);
        for (auto [rows, cols] : {std::pair{25, 80}, std::pair{60, 200}, std::pair{100, 700}}) {
            TermPicture p = graphicsToCells(g, rows, cols);
            for (const auto& cell : p.cells) {
                ASSERT_EQ(cell.ch, U'\u28FF');
                ASSERT_EQ(cell.fg, 15);
            }
        }
    }
}

TEST(TermPicture, TextRunsKeepTheirCharactersAtTheirCells) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.setColour(12);
    g.locate(29, 2);
    g.print("1 cm = 100.0 ");  // the trailing blank is padding
    g.setColour(14);
    g.locate(30, 40);
    g.print("  KEYS");
    g.locate(5, 70);
    g.print("\xF8N");
    g.linePixels(0, 29 * 16 + 1, 639, 29 * 16 + 1, 3);  // a line through row 30, over the text
    for (int k : {1, 2}) {
        TermPicture p = graphicsToCells(g, 30 * k, 80 * k);
        const int r29 = 28 * k, r30 = 29 * k;
        EXPECT_EQ(rowText(p, r29).substr(0, 3 * k + 12), std::string(k, ' ') + "1 cm = 100.0" + std::string(2 * k, ' '))
            << k;
        EXPECT_EQ(p.at(r29, k).fg, 12);
        EXPECT_EQ(p.at(r29, k).bg, 0);
        // Leading blanks of a run leave the picture (the line) visible.
        EXPECT_NE(p.at(r30, 39 * k).ch, U' ');
        EXPECT_EQ(p.at(r30, 41 * k).ch, U'K');
        EXPECT_EQ(p.at(r30, 41 * k + 3).ch, U'S');
        EXPECT_NE(p.at(r30, 0).ch, U' ');
        EXPECT_EQ(p.at(r30, 45 * k).ch, p.at(r30, 0).ch);  // the line again after the run
        // The cells under the characters hold no braille of their glyphs.
        for (int c = 41 * k + 4; c < 45 * k; ++c) EXPECT_EQ(p.at(r30, c).ch, U' ') << k << " " << c;
        EXPECT_EQ(p.at(4 * k, 69 * k).ch, U'°');
        EXPECT_EQ(p.at(4 * k, 69 * k + 1).ch, U'N');
    }
}

TEST(TermPicture, SqueezedRowsStillShowTheBottomRows) {
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    g.locate(30, 2);
    g.print("KEYS");
    TermPicture p = graphicsToCells(g, 25, 80);
    EXPECT_EQ(rowText(p, 24).substr(1, 4), "KEYS");
}

TEST(TermPicture, SqueezedHeaderAndLegendRowsStayApart) {
    // A drawing's header (rows 1..4) and its shadow, label and legend rows
    // (26..30) each keep a terminal row of their own on 25 rows.
    GraphicsScreen g = screen(ScreenMode::Vga640x480);
    const int rows[] = {1, 2, 3, 4, 26, 27, 28, 29, 30};
    for (int r : rows) {
        g.locate(r, 1);
        g.print(std::string(1, 'R').append(std::to_string(r)));
    }
    TermPicture p = graphicsToCells(g, 25, 80);
    const int expected[] = {0, 1, 2, 3, 20, 21, 22, 23, 24};
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rowText(p, expected[i]).substr(0, 3),
                  std::string(1, 'R').append(std::to_string(rows[i])).append("  ").substr(0, 3))
            << rows[i];
}

}  // namespace
}  // namespace sundial
