#include "hardcopy.h"

#include <cmath>
#include <string>

namespace sundial {
namespace {

constexpr char kEscByte = 27;

// Picture bytes only: a 26 would end the job on printers that read it as
// end of file, so it goes out with bit 3 cleared.
char dataByte(unsigned bits) {
    return static_cast<char>(bits == 26 ? 18 : bits);
}

// Counts are rounded half up: a window 10 columns wide (12.5 printed
// columns) must print all 10 of them, which 12 columns would not.
int roundCount(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

struct Copier {
    Platform& p;
    Channel& ch;
    const GraphicsScreen& g;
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
};

}  // namespace

void HardCopy(Platform& p, Channel& channel, int16_t& printerKind, int16_t& leftMargin, int16_t& topMargin,
              int16_t& x1, int16_t& x2, int16_t& y1, int16_t& y2, int16_t& rotation) {
    // 1. Corrections.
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

    // 2. Printer status.
    if (!p.printerReady()) {
        p.printLine("no printer");
        return;
    }

    // 3. Scale factors of the mode.  Only the two graphics modes have them;
    // in text mode there is no picture and nothing is sent.
    const GraphicsScreen& g = p.graphics();
    if (p.screenMode() == ScreenMode::Text || g.height() == 0) return;
    const bool ega = g.height() == 350;
    const float sx = ega ? 1.2153f : 1.25f;
    const float sy = ega ? 2.286f : 1.666f;
    float fx = 1.0f;
    float fy = ega ? 0.7291667f : 1.0f;
    if (ega && printerKind == 2 && rotation == 1) {
        fx = 0.7291667f;
        fy = 1.0f;
    }
    const int lastRow = ega ? 349 : 479;
    if (y2 > lastRow) y2 = static_cast<int16_t>(lastRow);

    Copier c{p, channel, g, {}};
    for (int i = 0; i < topMargin; ++i) c.out += "\r\n";

    if (printerKind == 1) {
        if (rotation == 0) {
            // 4a. Bands of 8 rows; each printed column samples a screen column.
            const int w = x2 - x1 + 1;
            const int n = roundCount(static_cast<float>(w) * sx);
            const float step = 1.0f / sx;
            c.out += {kEscByte, '3', static_cast<char>(ega ? 24 : 18), '\r', '\n'};
            for (int y = y1; y <= y2; y += 8) {
                c.out.append(static_cast<size_t>(leftMargin), ' ');
                c.out += {kEscByte, 'L'};
                c.counts(n);
                float pos = x1;
                for (int i = 0; i < n; ++i) {
                    const int col = static_cast<int>(pos);
                    unsigned bits = 0;
                    for (int j = 0; j < 8; ++j)
                        if (c.dot(col, y + j)) bits |= 0x80u >> j;
                    c.out += dataByte(bits);
                    pos += step;
                }
                c.out += "\r\n";
                if (c.stopRequested()) break;
            }
        } else {
            // 4b. Turned: bands of 8 columns from the right edge, the screen
            // rows running along the paper.
            const int h = y2 - y1 + 1;
            const int n = roundCount(static_cast<float>(h) * sy);
            const float step = 1.0f / sy;
            c.out += {kEscByte, '3', static_cast<char>(24), '\r', '\n'};
            for (int xb = x2; xb >= x1; xb -= 8) {
                c.out.append(static_cast<size_t>(leftMargin), ' ');
                c.out += {kEscByte, 'L'};
                c.counts(n);
                float pos = y1;
                for (int i = 0; i < n; ++i) {
                    const int row = static_cast<int>(pos);
                    unsigned bits = 0;
                    for (int j = 0; j < 8; ++j)
                        if (c.dot(xb - j, row)) bits |= 0x80u >> j;
                    c.out += dataByte(bits);
                    pos += step;
                }
                c.out += "\r\n";
                if (c.stopRequested()) break;
            }
        }
        c.out += {kEscByte, '2', '\r', '\n', '\f'};
    } else {
        if (rotation == 0) {
            // 5a. Raster rows of 100 dots per inch.
            const int w = x2 - x1 + 1;
            const int nb = (w + 7) / 8 + leftMargin;
            c.out += "\x1b*t100R\x1b*r1A";
            // The truncated position is the row, and the row is what must
            // not pass y2: so the last screen row is printed too.
            for (float pos = y1; static_cast<int>(pos) <= y2; pos += fy) {
                const int row = static_cast<int>(pos);
                c.out += "\x1b*b" + std::to_string(nb) + "W";
                c.out.append(static_cast<size_t>(leftMargin), '\0');
                for (int xb = x1; xb <= x2; xb += 8) {
                    unsigned bits = 0;
                    for (int j = 0; j < 8; ++j)
                        if (c.dot(xb + j, row)) bits |= 0x80u >> j;
                    c.out += dataByte(bits);
                }
                if (c.stopRequested()) break;
            }
        } else {
            // 5b. Turned, 75 dots per inch: each raster row is a screen
            // column from the right edge, sampled down the window.  Every row
            // carries exactly the bytes its header announces; samples past
            // the window's last row read the screen below it (blank beyond
            // the screen), as the other copies do.
            const int hb = roundCount(static_cast<float>(y2 - y1 + 1) / fx);
            const int bytes = (hb + 7) / 8;
            const int nb = bytes + leftMargin;
            c.out += "\x1b*t75R\x1b*r1A";
            for (float pos = x2; pos >= x1; pos -= fy) {
                const int col = static_cast<int>(pos);
                c.out += "\x1b*b" + std::to_string(nb) + "W";
                c.out.append(static_cast<size_t>(leftMargin), '\0');
                float sample = y1;
                for (int b = 0; b < bytes; ++b) {
                    unsigned bits = 0;
                    for (int j = 0; j < 8; ++j) {
                        if (c.dot(col, static_cast<int>(sample))) bits |= 0x80u >> j;
                        sample += fx;
                    }
                    c.out += dataByte(bits);
                }
                if (c.stopRequested()) break;
            }
        }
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
