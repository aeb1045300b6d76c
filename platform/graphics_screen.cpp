/*
 * Keeps a 640-pixel-wide screen of one colour byte per pixel, with a grid of text cells laid over
 * it, and draws points, lines, boxes, circles, arcs and text. Calls in world coordinates pass
 * through the optional window onto the view port and become pixel doubles. The pixel routines
 * round these and visit only the steps, columns and rows inside the on-screen part of the view
 * port (clipX1_..clipY2_). Changes bump version_ so a front-end can tell something moved. setMode
 * sizes the buffers from the mode and resets colours, view port, window and text cursor.
 */
#include "graphics_screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "font.h"

namespace sundial {
namespace {

// worldOk rejects NaN, infinities and anything of this magnitude or more, so such a value in any
// argument makes a drawing call do nothing.
constexpr double kNoPoint = 1e9;      // world values this large mark "no point"
// pixelOk drops pixel values beyond this before any are rounded to long.
constexpr double kPixelLimit = 1e6;   // farther pixels are not drawn
constexpr double kRadiusLimit = 2e6;  // a larger ellipse cannot touch the screen
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool worldOk(double v) { return std::isfinite(v) && std::fabs(v) < kNoPoint; }
bool pixelOk(double v) { return std::isfinite(v) && std::fabs(v) <= kPixelLimit; }
// Only for values that passed pixelOk (or are as small).
long toPix(double v) { return static_cast<long>(std::floor(v + 0.5)); }

// a / n rounded to the nearest integer, halves up; n > 0.
long roundDiv(long a, long n) {
    // Adds half of n and then floors. For roundDiv(5, 2): num 12, den 4, q 3. For roundDiv(-5, 2):
    // num -6, den 4; C++ truncates to -1, and the remainder is nonzero with num negative, so q
    // becomes -2, which is -2.5 rounded up.
    long num = 2 * a + n, den = 2 * n;
    long q = num / den;
    if (num % den != 0 && num < 0) --q;
    return q;
}

// fmod keeps the sign of a negative angle, hence the add. A tiny negative plus 2π can round to
// exactly 2π, which the last check turns into 0.
double angle0to2Pi(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    if (a >= kTwoPi) a = 0;
    return a;
}

}  // namespace

void GraphicsScreen::setMode(ScreenMode mode) {
    mode_ = mode;
    // Only the two graphics modes get pixels; any other mode gives height 0, cell height 0 and an
    // empty pixel buffer.
    height_ = mode == ScreenMode::Ega640x350 ? 350 : mode == ScreenMode::Vga640x480 ? 480 : 0;
    cellHeight_ = mode == ScreenMode::Ega640x350 ? 14 : mode == ScreenMode::Vga640x480 ? 16 : 0;
    pixels_.assign(static_cast<size_t>(kGraphicsWidth * height_), 0);
    cells_.assign(static_cast<size_t>(textRows() * kGraphicsCols), TextCell{});
    // Text and drawing default to colour 15 on background 0.
    colour_ = 15;
    textBackground_ = 0;
    resetView();
    resetWindow();
    row_ = col_ = 1;
    ++version_;
}

void GraphicsScreen::clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    std::fill(cells_.begin(), cells_.end(), TextCell{});
    row_ = col_ = 1;
    ++version_;
}

// --- view port and window ------------------------------------------------------

void GraphicsScreen::resetView() {
    vx1_ = vy1_ = 0;
    vx2_ = width() - 1;
    vy2_ = height_ - 1;
    clipX1_ = clipY1_ = 0;
    clipX2_ = width() - 1;
    clipY2_ = height_ - 1;
}

void GraphicsScreen::setView(double x1, double y1, double x2, double y2) {
    // A non-finite corner leaves the old view port in place.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // Corners are sorted and rounded to whole pixels. The view port may lie partly or wholly off
    // the screen; the converters still offset from vx1_ and vy1_.
    vx1_ = std::floor(std::min(x1, x2) + 0.5);
    vx2_ = std::floor(std::max(x1, x2) + 0.5);
    vy1_ = std::floor(std::min(y1, y2) + 0.5);
    vy2_ = std::floor(std::max(y1, y2) + 0.5);
    // The part on the screen, worked out in double so huge corners are safe.
    double cx1 = std::max(vx1_, 0.0), cx2 = std::min(vx2_, width() - 1.0);
    double cy1 = std::max(vy1_, 0.0), cy2 = std::min(vy2_, height_ - 1.0);
    // A view port wholly off the screen gets an empty clip (x2 < x1). drawLine and drawEllipse
    // test for it and draw nothing, and point returns -1 everywhere.
    if (cx1 > cx2 || cy1 > cy2) {
        clipX1_ = clipY1_ = 0;
        clipX2_ = clipY2_ = -1;
    } else {
        clipX1_ = static_cast<long>(cx1);
        clipX2_ = static_cast<long>(cx2);
        clipY1_ = static_cast<long>(cy1);
        clipY2_ = static_cast<long>(cy2);
    }
    ++version_;
}

void GraphicsScreen::setWindow(double x1, double y1, double x2, double y2, bool yUp) {
    window_ = true;
    yUp_ = yUp;
    wx1_ = std::min(x1, x2);
    wx2_ = std::max(x1, x2);
    wy1_ = std::min(y1, y2);
    wy2_ = std::max(y1, y2);
    // A window of zero or non-finite width or height is kept but marked unusable. The converters
    // then return NaN, which pixelOk rejects, so drawing through that window does nothing.
    windowOk_ = std::isfinite(wx1_) && std::isfinite(wx2_) && std::isfinite(wy1_) && std::isfinite(wy2_) &&
                wx2_ - wx1_ > 0 && wy2_ - wy1_ > 0 && std::isfinite(wx2_ - wx1_) && std::isfinite(wy2_ - wy1_);
}

void GraphicsScreen::resetWindow() {
    window_ = false;
    windowOk_ = true;
}

double GraphicsScreen::toPixelX(double x) const {
    if (!windowOk_) return kNaN;
    if (!window_) return vx1_ + x;
    // A linear map from the window's x range onto the view port's pixels: a window of 0..100 on a
    // view port of 0..639 puts x 50 at 319.5, which toPix rounds to 320.
    return vx1_ + (x - wx1_) * (vx2_ - vx1_) / (wx2_ - wx1_);
}

double GraphicsScreen::toPixelY(double y) const {
    if (!windowOk_) return kNaN;
    if (!window_) return vy1_ + y;
    double f = (y - wy1_) * (vy2_ - vy1_) / (wy2_ - wy1_);
    // With yUp, y is measured up from the bottom of the view port, so a larger world y sits higher
    // on the screen.
    return yUp_ ? vy2_ - f : vy1_ + f;
}

double GraphicsScreen::toWorldX(double px) const {
    if (!windowOk_) return kNaN;
    if (!window_) return px - vx1_;
    // A view port one pixel wide has no inverse, hence NaN.
    if (vx2_ == vx1_) return kNaN;
    return wx1_ + (px - vx1_) * (wx2_ - wx1_) / (vx2_ - vx1_);
}

double GraphicsScreen::toWorldY(double py) const {
    if (!windowOk_) return kNaN;
    if (!window_) return py - vy1_;
    if (vy2_ == vy1_) return kNaN;
    double f = yUp_ ? vy2_ - py : py - vy1_;
    return wy1_ + f * (wy2_ - wy1_) / (vy2_ - vy1_);
}

// --- world coordinates ------------------------------------------------------------

void GraphicsScreen::pset(double x, double y, int colour) {
    if (!worldOk(x) || !worldOk(y)) return;
    psetPixel(toPixelX(x), toPixelY(y), colour);
}

void GraphicsScreen::line(double x1, double y1, double x2, double y2, int colour, uint16_t pattern) {
    if (!worldOk(x1) || !worldOk(y1) || !worldOk(x2) || !worldOk(y2)) return;
    drawLine(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), colour, pattern);
}

void GraphicsScreen::box(double x1, double y1, double x2, double y2, int colour, uint16_t pattern) {
    if (!worldOk(x1) || !worldOk(y1) || !worldOk(x2) || !worldOk(y2)) return;
    boxPixels(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), colour, pattern);
}

void GraphicsScreen::circle(double x, double y, double radius, int colour, std::optional<double> aspect) {
    if (!worldOk(x) || !worldOk(y) || !worldOk(radius)) return;
    // The radius is scaled by the x factor alone; the vertical extent comes from the aspect, not
    // from the window's y scale.
    double scale = window_ && windowOk_ ? (vx2_ - vx1_) / (wx2_ - wx1_) : 1.0;
    circlePixels(toPixelX(x), toPixelY(y), std::fabs(radius * scale), colour, aspect);
}

void GraphicsScreen::arc(double x, double y, double radius, double start, double end, int colour,
                         std::optional<double> aspect) {
    if (!worldOk(x) || !worldOk(y) || !worldOk(radius)) return;
    double scale = window_ && windowOk_ ? (vx2_ - vx1_) / (wx2_ - wx1_) : 1.0;
    arcPixels(toPixelX(x), toPixelY(y), std::fabs(radius * scale), start, end, colour, aspect);
}

int GraphicsScreen::point(double x, double y) const {
    if (!worldOk(x) || !worldOk(y)) return -1;
    double px = toPixelX(x), py = toPixelY(y);
    if (!pixelOk(px) || !pixelOk(py)) return -1;
    long ix = toPix(px), iy = toPix(py);
    // Outside the on-screen view port there is no pixel to read, so -1, as for a bad coordinate.
    if (ix < clipX1_ || ix > clipX2_ || iy < clipY1_ || iy > clipY2_) return -1;
    return pixels_[static_cast<size_t>(iy * kGraphicsWidth + ix)];
}

// --- pixel coordinates ------------------------------------------------------------

void GraphicsScreen::psetPixel(double px, double py, int colour) {
    if (!pixelOk(px) || !pixelOk(py)) return;
    plot(toPix(px), toPix(py), pick(colour));
    ++version_;
}

void GraphicsScreen::linePixels(double x1, double y1, double x2, double y2, int colour, uint16_t pattern) {
    drawLine(x1, y1, x2, y2, colour, pattern);
}

void GraphicsScreen::boxPixels(double x1, double y1, double x2, double y2, int colour, uint16_t pattern) {
    // All four corners are checked first, so one bad corner draws no side. Each side is its own
    // drawLine, so the pattern restarts at every corner.
    if (!pixelOk(x1) || !pixelOk(y1) || !pixelOk(x2) || !pixelOk(y2)) return;
    drawLine(x1, y1, x2, y1, colour, pattern);
    drawLine(x1, y2, x2, y2, colour, pattern);
    drawLine(x1, y1, x1, y2, colour, pattern);
    drawLine(x2, y1, x2, y2, colour, pattern);
}

void GraphicsScreen::ellipseRadii(double radius, std::optional<double> aspect, double& rx, double& ry) const {
    // With aspect a ≤ 1 the radius is horizontal: radius 100 with a 0.5 gives rx 100, ry 50. With
    // a > 1 it is vertical: a 2 gives ry 100, rx 50. A negative or non-finite aspect gives NaN
    // radii, which drawEllipse rejects.
    double a = aspect ? *aspect : this->aspect();
    if (!std::isfinite(a) || a < 0 || !std::isfinite(radius)) {
        rx = ry = kNaN;
    } else if (a <= 1) {
        rx = std::fabs(radius);
        ry = rx * a;
    } else {
        ry = std::fabs(radius);
        rx = ry / a;
    }
}

void GraphicsScreen::circlePixels(double px, double py, double radius, int colour, std::optional<double> aspect) {
    double rx, ry;
    ellipseRadii(radius, aspect, rx, ry);
    drawEllipse(px, py, rx, ry, true, 0, 0, colour);
}

void GraphicsScreen::arcPixels(double px, double py, double radius, double start, double end, int colour,
                               std::optional<double> aspect) {
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    double rx, ry;
    ellipseRadii(radius, aspect, rx, ry);
    drawEllipse(px, py, rx, ry, false, start, end, colour);
}

// Lines step along the longer axis; the other coordinate of step i is
// rounded from the exact line, so every pixel is computed on its own and
// only the steps inside the view port are visited.
void GraphicsScreen::drawLine(double fx1, double fy1, double fx2, double fy2, int colour, uint16_t pattern) {
    if (!pixelOk(fx1) || !pixelOk(fy1) || !pixelOk(fx2) || !pixelOk(fy2)) return;
    if (clipX1_ > clipX2_ || clipY1_ > clipY2_) return;
    const long x1 = toPix(fx1), y1 = toPix(fy1), x2 = toPix(fx2), y2 = toPix(fy2);
    const long dx = x2 - x1, dy = y2 - y1;
    const long n = std::max(std::labs(dx), std::labs(dy));
    const uint8_t c = pick(colour);
    ++version_;
    // A zero-length line is one pixel, drawn only when the first pattern bit is set.
    if (n == 0) {
        if (pattern & 0x8000) plot(x1, y1, c);
        return;
    }
    // limit keeps only the steps whose coordinate along the longer axis lies in the clip: x1 -10,
    // dx 100 and clip 0..639 give lo 10, hi 100.
    long lo = 0, hi = n;
    auto limit = [&](long a1, long d, long c1, long c2) {
        if (d > 0) {
            lo = std::max(lo, c1 - a1);
            hi = std::min(hi, c2 - a1);
        } else {
            lo = std::max(lo, a1 - c2);
            hi = std::min(hi, a1 - c1);
        }
    };
    if (std::labs(dx) >= std::labs(dy))
        limit(x1, dx, clipX1_, clipX2_);
    else
        limit(y1, dy, clipY1_, clipY2_);
    for (long i = lo; i <= hi; ++i) {
        // The pattern bit follows step i from the line's start, not from the first visible step,
        // so a clipped dashed line keeps its phase; step 17 uses bit 0x8000 >> 1.
        if (!(pattern & (0x8000u >> (i & 15)))) continue;
        plot(x1 + roundDiv(i * dx, n), y1 + roundDiv(i * dy, n), c);
    }
}

// The outline as the rasterisers of the time drew it: one pixel per column
// where the curve is flatter than 45 degrees, one per row where it is
// steeper, mirrored into the four quadrants.  Only columns and rows inside
// the view port are visited, so a huge ellipse costs no more than a small one.
void GraphicsScreen::drawEllipse(double cx, double cy, double rx, double ry, bool whole, double start, double end,
                                 int colour) {
    if (!pixelOk(cx) || !pixelOk(cy)) return;
    if (!std::isfinite(rx) || !std::isfinite(ry) || rx < 0 || ry < 0 || rx > kRadiusLimit || ry > kRadiusLimit) return;
    if (clipX1_ > clipX2_ || clipY1_ > clipY2_) return;
    const long icx = toPix(cx), icy = toPix(cy);
    const uint8_t c = pick(colour);
    ++version_;

    double s = 0, sweep = kTwoPi;
    if (!whole) {
        s = angle0to2Pi(start);
        sweep = angle0to2Pi(end - s);
        // An arc whose wrapped end equals its start is drawn as a whole ellipse.
        if (sweep == 0) sweep = kTwoPi;
    }
    // ox, oy: offsets from the centre, oy growing down the screen.
    auto put = [&](long ox, long oy) {
        if (sweep < kTwoPi) {
            // Undoes the stretch of the ellipse with y turned up, so the offset (rx cos t, -ry sin
            // t) gives back t. The 1e-12 allowance keeps pixels that sit right on the end angle.
            double t = std::atan2(-static_cast<double>(oy) * rx, static_cast<double>(ox) * ry);
            if (angle0to2Pi(t - s) > sweep + 1e-12) return;
        }
        plot(icx + ox, icy + oy, c);
    };

    const double d = std::sqrt(rx * rx + ry * ry);
    if (d == 0) {
        plot(icx, icy, c);
        return;
    }
    // xs and ys are the offsets where the outline's slope is 45 degrees: columns 0..xs are stepped
    // by column and rows 0..ys by row. A circle of radius 10 gives d ≈ 14.14 and xs = ys = 7.
    const long xs = static_cast<long>(std::floor(rx * rx / d));
    const long ys = static_cast<long>(std::floor(ry * ry / d));
    for (int sx : {1, -1}) {
        // Offsets whose column lies in the view port.
        long xlo = sx > 0 ? clipX1_ - icx : icx - clipX2_;
        long xhi = sx > 0 ? clipX2_ - icx : icx - clipX1_;
        long ylo = 0, yhi = ys;
        for (int sy : {1, -1}) {
            ylo = std::max(0L, sy > 0 ? clipY1_ - icy : icy - clipY2_);
            yhi = std::min(ys, sy > 0 ? clipY2_ - icy : icy - clipY1_);
            // This loop limits only columns to the clip and the row loop below only rows, so each
            // pass can give offsets on the other axis beyond the clip.
            for (long x = std::max(0L, xlo); x <= std::min(xs, xhi); ++x) {
                double q = rx > 0 ? x / rx : 0;
                long y = static_cast<long>(std::floor(ry * std::sqrt(std::max(0.0, 1 - q * q)) + 0.5));
                put(sx * x, sy * y);
            }
            for (long y = ylo; y <= yhi; ++y) {
                double q = ry > 0 ? y / ry : 0;
                long x = static_cast<long>(std::floor(rx * std::sqrt(std::max(0.0, 1 - q * q)) + 0.5));
                put(sx * x, sy * y);
            }
        }
    }
    if (!whole) {
        // The ends exactly, whatever the rounding of the outline left out.
        for (double a : {start, end}) {
            // End points from the start and end angles as given, with y negated because the
            // screen's y grows downward.
            long ox = static_cast<long>(std::floor(rx * std::cos(a) + 0.5));
            long oy = static_cast<long>(std::floor(-ry * std::sin(a) + 0.5));
            plot(icx + ox, icy + oy, c);
        }
    }
}

// --- text ---------------------------------------------------------------------------

void GraphicsScreen::locate(int row, int col) {
    // max(1, textRows()) keeps the clamp range valid when the mode has no text rows.
    row_ = std::clamp(row, 1, std::max(1, textRows()));
    col_ = std::clamp(col, 1, kGraphicsCols);
    ++version_;
}

void GraphicsScreen::drawCell(int row, int col, uint8_t ch) {
    const uint8_t* g = font::glyph(cellHeight_, ch);
    const int x0 = (col - 1) * font::kWidth, y0 = (row - 1) * cellHeight_;
    for (int r = 0; r < cellHeight_; ++r) {
        uint8_t* p = &pixels_[static_cast<size_t>((y0 + r) * kGraphicsWidth + x0)];
        // Each glyph pixel becomes colour_ or textBackground_, so a character overwrites its whole
        // cell box, whatever the view port.
        for (int b = 0; b < font::kWidth; ++b) p[b] = (g[r] & (0x80 >> b)) ? colour_ : textBackground_;
    }
    cells_[static_cast<size_t>((row - 1) * kGraphicsCols + (col - 1))] = TextCell{ch, colour_, true};
}

void GraphicsScreen::print(std::string_view text) {
    if (textRows() == 0) return;
    for (unsigned char ch : text) {
        // Wrapping happens before a character is drawn, so after the 80th character the cursor
        // waits past the last column and only a further character moves it down.
        if (col_ > kGraphicsCols) newLine();
        drawCell(row_, col_, ch);
        ++col_;
    }
    ++version_;
}

void GraphicsScreen::newLine() {
    if (textRows() == 0) return;
    col_ = 1;
    // On the last row a line end scrolls the screen and the cursor stays on that row.
    if (row_ >= textRows())
        scroll();
    else
        ++row_;
    ++version_;
}

void GraphicsScreen::scroll() {
    // Moves pixels and cells up by one text row, graphics included, and clears the freed bottom
    // band to 0. version_ is bumped by the caller, newLine.
    const size_t band = static_cast<size_t>(cellHeight_ * kGraphicsWidth);
    std::copy(pixels_.begin() + static_cast<long>(band), pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - static_cast<long>(band), pixels_.end(), 0);
    std::copy(cells_.begin() + kGraphicsCols, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kGraphicsCols, cells_.end(), TextCell{});
}

}  // namespace sundial
