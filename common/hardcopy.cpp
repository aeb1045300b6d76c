#include "hardcopy.h"

#include <cmath>
#include <string>

namespace sundial {
namespace {

constexpr char kEscByte = 27;

// Picture bytes only: a 26 would end the job on printers that read it as
// end of file, so it goes out with bit 3 cleared.
char dataByte(unsigned bits) { return static_cast<char>(bits == 26 ? 18 : bits); }

// Counts are rounded half up: a window 10 columns wide (12.5 printed
// columns) must print all 10 of them, which 12 columns would not.
int roundCount(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// The screen rectangle to copy, first and last column and row included.
struct Window {
    int x1, x2, y1, y2;
};

// Scale factors of a graphics mode: sx printed columns per screen column
// and sy per screen row (dot matrix), fy the screen-row step per raster row
// and fx the screen-row step per bit (laser).
struct ModeFactors {
    bool ega;
    float sx, sy, fx, fy;
    int lastRow;
};

ModeFactors modeFactors(bool ega, int16_t printerKind, int16_t rotation) {
    ModeFactors m{ega, ega ? 1.2153f : 1.25f, ega ? 2.286f : 1.666f, 1.0f, ega ? 0.7291667f : 1.0f, ega ? 349 : 479};
    // The turned laser copy steps down the screen column by fx: on the
    // 350-row screen that step makes its 350 rows print as 480.
    if (ega && printerKind == 2 && rotation == 1) {
        m.fx = 0.7291667f;
        m.fy = 1.0f;
    }
    return m;
}

// Values out of range are replaced in the caller's variables; a window
// that does not start at column 1 and row 1 or later is the whole screen.
void correctArguments(int16_t& printerKind, int16_t& leftMargin, int16_t& topMargin, int16_t& x1, int16_t& x2,
                      int16_t& y1, int16_t& y2, int16_t& rotation) {
    if (printerKind != 1 && printerKind != 2) printerKind = 1;
    if (x1 <= 0 || x2 <= x1 || x2 > 639) x2 = 0;
    if (y1 <= 0 || y2 <= y1) y2 = 0;
    if (x2 == 0 || y2 == 0) {
        x1 = 0;
        y1 = 0;
        x2 = 639;
        y2 = 479;
    }
    if (leftMargin < 0 || leftMargin > 70) leftMargin = 0;
    if (topMargin < 0 || topMargin > 50) topMargin = 0;
    if (rotation != 0 && rotation != 1) rotation = 0;
}

// The bytes of one copy as they are built and sent, band by band.
struct Copier {
    Platform& p;
    Channel& ch;
    const GraphicsScreen& g;
    int leftMargin;
    std::string out;

    bool dot(int x, int y) const { return g.pixel(x, y) != 0; }
    void send() {
        if (!out.empty()) ch.write(out);
        out.clear();
    }
    // A band or row is done: out it goes, then ESC stops the copy.
    bool stopRequested() {
        send();
        if (auto k = p.inkey()) return k->ch == kEscByte;
        return false;
    }
    void counts(int n) {
        out += static_cast<char>(n % 256);
        out += static_cast<char>(n / 256);
    }
    // One picture byte: pin or bit j (j = 0 is bit 7, the top pin or the
    // leftmost dot) is set where dotAt(j) is.
    template <class DotAt>
    void pictureByte(DotAt dotAt) {
        unsigned bits = 0;
        for (int j = 0; j < 8; ++j)
            if (dotAt(j)) bits |= 0x80u >> j;
        out += dataByte(bits);
    }
    // The head of a dot-matrix band of n columns, after the margin's blanks.
    void bandHead(int n) {
        out.append(static_cast<size_t>(leftMargin), ' ');
        out += {kEscByte, 'L'};
        counts(n);
    }
    // The head of a laser raster row of nb bytes, then the margin's zero
    // bytes, which the count includes.
    void rasterHead(int nb) {
        out += "\x1b*b" + std::to_string(nb) + "W";
        out.append(static_cast<size_t>(leftMargin), '\0');
    }
};

// Dot matrix, upright: bands of 8 rows; each printed column samples a
// screen column.
void dotMatrixUpright(Copier& c, const Window& w, const ModeFactors& m) {
    const int n = roundCount(static_cast<float>(w.x2 - w.x1 + 1) * m.sx);
    const float step = 1.0f / m.sx;
    c.out += {kEscByte, '3', static_cast<char>(m.ega ? 24 : 18), '\r', '\n'};
    for (int y = w.y1; y <= w.y2; y += 8) {
        c.bandHead(n);
        float pos = w.x1;
        for (int i = 0; i < n; ++i) {
            const int col = static_cast<int>(pos);
            c.pictureByte([&](int j) { return c.dot(col, y + j); });
            pos += step;
        }
        c.out += "\r\n";
        if (c.stopRequested()) break;
    }
}

// Dot matrix, turned: bands of 8 columns from the right edge, the screen
// rows running along the paper.
void dotMatrixTurned(Copier& c, const Window& w, const ModeFactors& m) {
    const int n = roundCount(static_cast<float>(w.y2 - w.y1 + 1) * m.sy);
    const float step = 1.0f / m.sy;
    c.out += {kEscByte, '3', static_cast<char>(24), '\r', '\n'};
    for (int xb = w.x2; xb >= w.x1; xb -= 8) {
        c.bandHead(n);
        float pos = w.y1;
        for (int i = 0; i < n; ++i) {
            const int row = static_cast<int>(pos);
            c.pictureByte([&](int j) { return c.dot(xb - j, row); });
            pos += step;
        }
        c.out += "\r\n";
        if (c.stopRequested()) break;
    }
}

// Laser, upright: raster rows of 100 dots per inch.
void laserUpright(Copier& c, const Window& w, const ModeFactors& m) {
    const int width = w.x2 - w.x1 + 1;
    const int nb = (width + 7) / 8 + c.leftMargin;
    c.out += "\x1b*t100R\x1b*r1A";
    // The truncated position is the row, and the row is what must not pass
    // y2: so the last screen row is printed too.
    for (float pos = w.y1; static_cast<int>(pos) <= w.y2; pos += m.fy) {
        const int row = static_cast<int>(pos);
        c.rasterHead(nb);
        for (int xb = w.x1; xb <= w.x2; xb += 8) c.pictureByte([&](int j) { return c.dot(xb + j, row); });
        if (c.stopRequested()) break;
    }
}

// Laser, turned, 75 dots per inch: each raster row is a screen column from
// the right edge, sampled down the window.  Every row carries exactly the
// bytes its header announces; samples past the window's last row read the
// screen below it (blank beyond the screen), as the other copies do.
void laserTurned(Copier& c, const Window& w, const ModeFactors& m) {
    const int hb = roundCount(static_cast<float>(w.y2 - w.y1 + 1) / m.fx);
    const int bytes = (hb + 7) / 8;
    const int nb = bytes + c.leftMargin;
    c.out += "\x1b*t75R\x1b*r1A";
    for (float pos = w.x2; pos >= w.x1; pos -= m.fy) {
        const int col = static_cast<int>(pos);
        c.rasterHead(nb);
        float sample = w.y1;
        for (int b = 0; b < bytes; ++b)
            c.pictureByte([&](int) {
                const bool d = c.dot(col, static_cast<int>(sample));
                sample += m.fx;
                return d;
            });
        if (c.stopRequested()) break;
    }
}

}  // namespace

void HardCopy(Platform& p, Channel& channel, int16_t& printerKind, int16_t& leftMargin, int16_t& topMargin, int16_t& x1,
              int16_t& x2, int16_t& y1, int16_t& y2, int16_t& rotation) {
    correctArguments(printerKind, leftMargin, topMargin, x1, x2, y1, y2, rotation);
    if (!p.printerReady()) {
        p.printLine("no printer");
        return;
    }
    // Only the two graphics modes have scale factors; in text mode there is
    // no picture and nothing is sent.
    const GraphicsScreen& g = p.graphics();
    if (p.screenMode() == ScreenMode::Text || g.height() == 0) return;
    const ModeFactors m = modeFactors(g.height() == 350, printerKind, rotation);
    if (y2 > m.lastRow) y2 = static_cast<int16_t>(m.lastRow);
    const Window w{x1, x2, y1, y2};

    Copier c{p, channel, g, leftMargin, {}};
    for (int i = 0; i < topMargin; ++i) c.out += "\r\n";
    if (printerKind == 1) {
        if (rotation == 0)
            dotMatrixUpright(c, w, m);
        else
            dotMatrixTurned(c, w, m);
        c.out += {kEscByte, '2', '\r', '\n', '\f'};  // back to 1/6-inch lines, and the page out
    } else {
        if (rotation == 0)
            laserUpright(c, w, m);
        else
            laserTurned(c, w, m);
        c.out += "\x1b*rB\f";
    }
    c.send();
}

void HardCopyScreen(Platform& p, int16_t& printerKind) {
    if (!p.printerReady()) {
        p.printLine("no printer");
        return;
    }
    auto channel = p.openChannel("lpt1");
    int16_t left = 10, top = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0, rotation = 0;
    HardCopy(p, *channel, printerKind, left, top, x1, x2, y1, y2, rotation);
}

}  // namespace sundial
