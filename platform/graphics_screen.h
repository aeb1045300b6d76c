// The graphics screen: 640 x 350 or 640 x 480 pixels in 16 colours, one byte
// per pixel, with a world window over the whole screen or a view port,
// lines with 16-bit patterns, boxes, circles, arcs and ellipses, pixel
// reads, and text in character cells.
//
// Coordinates.  "Pixel" coordinates are whole-screen columns and rows, 0 at
// the top left.  "World" coordinates are those of the window set with
// setWindow (mapped onto the view port); with no window they are pixels
// counted from the view port's top left corner.  Every drawing is clipped to
// the view port; text cells are not.
//
// Robustness.  Every coordinate is checked in double precision before it
// becomes a pixel: a value that is not finite, a world value of magnitude
// 1e9 or more (the mark of "no point"), or a pixel value beyond 1e6 after
// the window transform is not drawn and never converted to an integer.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sundial {

enum class ScreenMode { Text, Ega640x350, Vga640x480 };

inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsCols = 80;

class GraphicsScreen {
public:
    // A character printed on the graphics screen, kept so that front-ends
    // that cannot show pixels well can show the text as text.
    struct TextCell {
        uint8_t ch = ' ';
        uint8_t colour = 0;
        bool used = false;
        bool operator==(const TextCell&) const = default;
    };

    GraphicsScreen() { setMode(ScreenMode::Text); }

    // Switches mode: clears the screen, drops the window and the view port,
    // colour 15, cursor at 1,1.  In text mode there are no pixels at all and
    // nothing is drawn.
    void setMode(ScreenMode mode);
    ScreenMode mode() const { return mode_; }
    int width() const { return height_ ? kGraphicsWidth : 0; }
    int height() const { return height_; }
    // Text rows (25 on 640 x 350, 30 on 640 x 480) and their cell height.
    int textRows() const { return cellHeight_ ? height_ / cellHeight_ : 0; }
    int cellHeight() const { return cellHeight_; }
    // Vertical over horizontal radius, in pixels, of a circle that looks
    // round on a 4:3 monitor.
    double aspect() const { return mode_ == ScreenMode::Ega640x350 ? 4.0 / 3.0 * 350.0 / 640.0 : 1.0; }

    // Every pixel to colour 0, the text cells dropped, cursor to 1,1.
    void clear();

    // Drawing colour, 0..15 (other numbers are masked).
    void setColour(int colour) { colour_ = static_cast<uint8_t>(colour & 15); }
    int colour() const { return colour_; }
    // The colour the text cells are opaque on, 0 after every mode switch.
    void setTextBackground(int colour) { textBackground_ = static_cast<uint8_t>(colour & 15); }
    int textBackground() const { return textBackground_; }

    // --- view port and world window ---------------------------------------
    // The view port, whole-screen pixels, corners in any order, cut to the
    // screen.  Corners that are not finite leave the view port unchanged.
    void setView(double x1, double y1, double x2, double y2);
    void resetView();
    // The world window mapped onto the view port: x1 at its left edge, x2 at
    // its right; y1 at its top and y2 at its bottom when yUp is false, the
    // smaller y at the bottom when yUp is true.  A window without width or
    // height, or with corners that are not finite, draws nothing.
    void setWindow(double x1, double y1, double x2, double y2, bool yUp);
    void resetWindow();

    // World to whole-screen pixel (not rounded) and back.  NaN when the
    // window is unusable.
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double toWorldX(double px) const;
    double toWorldY(double py) const;

    // --- drawing in world coordinates; colour -1 is the drawing colour -------
    void pset(double x, double y, int colour = -1);
    // A pattern draws its set bits, bit 15 first, one bit per pixel from the
    // line's first end, starting afresh with each line; clear bits leave the
    // pixel as it was.
    void line(double x1, double y1, double x2, double y2, int colour = -1, uint16_t pattern = 0xFFFF);
    void box(double x1, double y1, double x2, double y2, int colour = -1, uint16_t pattern = 0xFFFF);
    // Radius in world x units.  aspect is the vertical radius over the
    // horizontal one in pixels (default: the mode's, so circles look round);
    // above 1 the radius is the vertical one.
    void circle(double x, double y, double radius, int colour = -1, std::optional<double> aspect = {});
    // Counter-clockwise on the screen from start to end (radians, 0 pointing
    // right, taken modulo 2 pi; equal angles give the whole ellipse).
    void arc(double x, double y, double radius, double start, double end, int colour = -1,
             std::optional<double> aspect = {});
    // Colour of the pixel at a world point; -1 outside the view port.
    int point(double x, double y) const;

    // --- drawing in whole-screen pixel coordinates --------------------------
    void psetPixel(double px, double py, int colour = -1);
    void linePixels(double x1, double y1, double x2, double y2, int colour = -1, uint16_t pattern = 0xFFFF);
    void boxPixels(double x1, double y1, double x2, double y2, int colour = -1, uint16_t pattern = 0xFFFF);
    // Radius in pixels (horizontal; vertical by the aspect as above).
    void circlePixels(double px, double py, double radius, int colour = -1, std::optional<double> aspect = {});
    void arcPixels(double px, double py, double radius, double start, double end, int colour = -1,
                   std::optional<double> aspect = {});
    // Colour of a pixel; 0 outside the screen.
    int pixel(int x, int y) const {
        return x >= 0 && x < width() && y >= 0 && y < height_ ? pixels_[static_cast<size_t>(y * kGraphicsWidth + x)]
                                                              : 0;
    }

    // --- text ---------------------------------------------------------------
    // Cursor, 1-based, clamped to the screen.
    void locate(int row, int col);
    int row() const { return row_; }
    int col() const { return col_ > kGraphicsCols ? kGraphicsCols : col_; }
    bool wrapPending() const { return col_ > kGraphicsCols; }
    // CP437 glyphs at the cursor in the drawing colour, each cell opaque on
    // the text background; wraps after column 80 and scrolls the screen below the last row.
    void print(std::string_view text);
    void newLine();
    // The character printed at a cell; an unused cell outside the screen.
    const TextCell& textCell(int row, int col) const {
        static const TextCell kNone{};
        if (row < 1 || row > textRows() || col < 1 || col > kGraphicsCols) return kNone;
        return cells_[static_cast<size_t>((row - 1) * kGraphicsCols + (col - 1))];
    }

    // Row-major pixels, width() x height().
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Counts every change, so a front-end redraws only when needed.
    uint64_t version() const { return version_; }

private:
    void drawLine(double x1, double y1, double x2, double y2, int colour, uint16_t pattern);
    void drawEllipse(double cx, double cy, double rx, double ry, bool whole, double start, double end, int colour);
    void ellipseRadii(double radiusPx, std::optional<double> aspect, double& rx, double& ry) const;
    void plot(long x, long y, uint8_t c) {
        if (x >= clipX1_ && x <= clipX2_ && y >= clipY1_ && y <= clipY2_)
            pixels_[static_cast<size_t>(y * kGraphicsWidth + x)] = c;
    }
    uint8_t pick(int colour) const { return colour < 0 ? colour_ : static_cast<uint8_t>(colour & 15); }
    void drawCell(int row, int col, uint8_t ch);
    void scroll();

    ScreenMode mode_ = ScreenMode::Text;
    int height_ = 0;
    int cellHeight_ = 0;
    std::vector<uint8_t> pixels_;
    std::vector<TextCell> cells_;
    uint8_t colour_ = 15;
    uint8_t textBackground_ = 0;
    // View port as set (rounded, may reach beyond the screen) and its part
    // on the screen, inclusive (empty when x1 > x2).
    double vx1_ = 0, vy1_ = 0, vx2_ = 0, vy2_ = 0;
    long clipX1_ = 0, clipY1_ = 0, clipX2_ = -1, clipY2_ = -1;
    // World window.
    bool window_ = false, yUp_ = false, windowOk_ = true;
    double wx1_ = 0, wy1_ = 0, wx2_ = 0, wy2_ = 0;
    int row_ = 1, col_ = 1;
    uint64_t version_ = 0;
};

}  // namespace sundial
