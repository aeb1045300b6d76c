// The drawing screen that every drawing of the suite shares: the graphics
// mode, the world window, the redraw cycle (header, scale label, axes sign,
// key legend, frame), the two key loops with zoom, pan, preset scales,
// shadow mode and hard copy, the day lines, the Roman hour numerals and the
// way back to the text screen.
//
// A drawing is a subclass: it says what differs as data (DrawingLayout) and
// overrides the hooks for what it draws inside the window (DrawPlanView,
// DrawPerspective), and, where its screen differs, the header, the legend,
// the frame, the key dispatch or the mapping of a table cell to the screen.
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform.h"
#include "setup_files.h"
#include "tables.h"

namespace sundial {

class DesignProgram;

// --- Roman hour numerals ------------------------------------------------------

// The dot patterns of I (1), V (2) and X (3) on a grid of five rows; y grows
// downward.  Index 0 is not used.
struct RomanGlyph {
    int dots = 0;
    int width = 0;
    std::array<int8_t, 9> x{}, y{};
};
extern const std::array<RomanGlyph, 4> RomanGlyphs;

// 24 cells of five characters: the numeral of hour h (cell h) right-aligned
// with the digits 1 = I, 2 = V, 3 = X and blanks before it.
std::string BuildRomanCodes();

// --- what a drawing is given ----------------------------------------------------

struct DrawingContext {
    Platform& p;
    const ColourTable& colours;
    bool soundOn = false;
    int16_t& printerKind;  // 1 dot matrix, 2 laser; the hard copy corrects it in place
    int videoCard = 2;     // 1: 640 x 350, anything else 640 x 480
    float& declLinesFlag;  // 1: the day lines are drawn after the first ESC
    const SundialRecord& record;
    const ShadowTable& shadow;
    const SunTable& sun;
    int maxHours = kMaxHours;
};

// The context of a design program's drawing over the dial it hands on.
DrawingContext drawingContext(DesignProgram& prog, const SundialRecord& record, const ShadowTable& shadow,
                              const SunTable& sun);

// What the drawings differ in, as data.  The defaults are the plane dial's.
struct DrawingLayout {
    std::string_view hardCopyTitle = "PLANE SUNDIAL";  // in the legend row while a copy is pending
    std::string_view legendLead = "KEYS   : ";
    bool timeZoneRow = true;                          // header row 4, "TZ  = ###   h"
    int headerBoxBottom480 = 65, headerBoxBottom350 = 57;
    int shadowLabelRow480 = 26, shadowLabelRow350 = 21;
    int shadowLabelColour = 10;
    float limitFactor = 18000;                        // plotting limit = half width x this / 639
    bool gnomonBar = true;                            // the z'G bar under the header
    bool axesSign = true;
    std::array<float, 4> presetScales = {100, 40, 20, 10};  // "1 cm =" after the keys 0..3
    float zoomStep = 1.3f, zoomBigStep = 1.69f;
    bool romanWrap = true;                            // PlotRoman brings hours into 1..24 first
};

// A point of the world window (as plotted: y grows downward).
struct WPoint {
    float x = 0, y = 0;
};

enum class KeyAction { None, Redraw, Escape };

class DrawingScreen {
public:
    DrawingScreen(const DrawingContext& ctx, const DrawingLayout& layout);
    virtual ~DrawingScreen() = default;
    DrawingScreen(const DrawingScreen&) = delete;
    DrawingScreen& operator=(const DrawingScreen&) = delete;

    // The drawing, until ESC in the second key loop; the screen is then back
    // in 80 x 25 text mode.
    void run();
    // One redraw as after a key, switching the graphics screen on when it is
    // off (for measurements and pictures).
    void drawOnce();

    // The world window, its limits and the drawing state, for whoever looks.
    struct Window {
        float x1 = -1000, y1 = -750, x2 = 1000, y2 = 750;
    };
    const Window& window() const { return win_; }
    int shadowDay() const { return shadowDay_; }
    int shadowHour() const { return shadowHour_; }
    bool shadowMode() const { return shadowMode_; }
    bool perspective() const { return perspective_; }
    float viewAzimuth() const { return viewAzimuth_; }
    float viewElevation() const { return viewElevation_; }
    int presetState() const { return presetState_; }

    // Smallest and largest window width that zoom and pan leave.
    static constexpr float kMinWindow = 1e-4f;
    static constexpr float kMaxWindow = 1e30f;

protected:
    // --- hooks ----------------------------------------------------------------
    // What is drawn inside the frame in the plan view; the skeleton then
    // enters its key loops.
    virtual void DrawPlanView() = 0;
    // The perspective view, when the drawing has one (it ends in the second
    // key loop).
    virtual void DrawPerspective() {}
    // Whether P switches to the perspective view (and the legend offers it).
    virtual bool perspectiveOffered() const { return false; }
    virtual void DrawHeader();
    virtual void ScaleLabel();
    virtual void DrawAxesIcon();
    virtual void DrawKeyLegend();
    virtual void DrawScreenFrame();
    // The bar under the header (plane dials: z'G long).
    virtual void DrawGnomonBar();
    // One key of either loop; firstLoop is the loop before the day lines.
    virtual KeyAction DispatchKey(int code, bool firstLoop);
    // Arrow keys; false when the key changed nothing (no redraw).
    virtual bool PanWindow(int code);
    virtual void PresetWindow(int n);
    // The window divided (in) or multiplied by step; false when that would
    // take it out of its limits.
    virtual bool ZoomWindow(bool in, float step);
    virtual void DrawDayLines();
    // A table cell in the result system (polar results turned back, with the
    // polar centre added): nothing for an hour without a shadow point.
    virtual std::optional<WPoint> resultPoint(int slot, int hour) const;
    // Where a table cell is plotted in the plan view, when it is drawable.
    virtual std::optional<WPoint> planPoint(int slot, int hour) const;

    // --- pieces for the views ---------------------------------------------------
    // "Shadow", the date and the time of the shadow day and hour.
    void DrawShadowLabels();
    // The numeral of hour h with its bottom row 3 pixels above (x, y).
    void PlotRoman(int h, float x, float y);
    // The dot letters of the axes sign, top-left pixel at (px, py), colour 11.
    void DotLetterX(int px, int py);
    void DotLetterY(int px, int py);
    // |x| <= L and |y| <= L.
    bool drawable(float x, float y) const { return std::fabs(x) <= limit_ && std::fabs(y) <= limit_; }

    // A polyline over indices from..to whose points may be missing.  Gap::Lift
    // lifts the pen at a missing point and puts it down at the next one;
    // Gap::Stop ends the line at the first missing point after its start.
    // The first point is plotted and joins itself.  Returns the last joined
    // point, nothing when no point was drawable.
    enum class Gap { Lift, Stop };
    struct Polyline {
        int firstIndex = 0;
        WPoint first, lastJoined;
    };
    template <class PointAt>
    std::optional<Polyline> drawPolyline(int from, int to, PointAt pointAt, Gap gap, uint16_t pattern = 0xFFFF);

    int C(int role) const { return colourOf(ctx_.colours, role); }
    GraphicsScreen& g() { return ctx_.p.graphics(); }
    void colour(int c) { ctx_.p.color(c); }
    void text(int row, int col, std::string_view s) { ctx_.p.printAt(row, col, s); }
    bool vga() const { return vga_; }
    int labelRow() const { return vga_ ? 29 : 24; }
    int legendRow() const { return vga_ ? 30 : 25; }
    int dayCount() const { return dayCount_; }
    int hourCount() const { return hourCount_; }
    bool polarResults() const { return polar_; }
    // The world length of 3 pixels across.
    float rho3() const { return 3.0f * (win_.x2 - win_.x1) / 639.0f; }

    // The polar centre in the result system, added back to polar results.
    void setPolarCentre(float x, float y) {
        polarCentreX_ = x;
        polarCentreY_ = y;
    }

    DrawingContext ctx_;
    DrawingLayout layout_;
    static constexpr float kPi = 3.1415925f;  // the drawing's own constants
    static constexpr float kDegPerRad = 180.0f / kPi;
    const std::string romanCodes_;

    // Local state of one call.
    bool vga_ = true;
    float cmFactor_ = 1.228f;  // ScreenCmFactor
    int hardCopyState_ = 0;
    int presetState_ = 10;
    bool perspective_ = false;
    float viewAzimuth_ = -30.0f / kDegPerRad, viewElevation_ = 20.0f / kDegPerRad;
    Window win_;
    bool shadowMode_ = false;
    int shadowDay_ = 1, shadowHour_ = 1;
    float limit_ = 0;  // plotting limit L
    float winW_ = 0, winH_ = 0;
    int dayCount_ = 0, hourCount_ = 0;
    int resultSystem_ = 0;
    bool polar_ = false;
    float polarCentreX_ = 0, polarCentreY_ = 0;

private:
    enum class Loop { First, Second };
    // The redraw cycle; returns the loop it ends in.
    Loop RedrawTop();
    void DrawingHardCopy();
    int DrawGetKey();
    int startDay() const;
    int startHour() const;
    bool windowAcceptable(const Window& w, float oldWidth) const;

    bool noPrinterNote_ = false;
};

template <class PointAt>
std::optional<DrawingScreen::Polyline> DrawingScreen::drawPolyline(int from, int to, PointAt pointAt, Gap gap,
                                                                     uint16_t pattern) {
    int i0 = from;
    std::optional<WPoint> first;
    for (; i0 <= to; ++i0) {
        first = pointAt(i0);
        if (first) break;
    }
    if (!first) return std::nullopt;
    GraphicsScreen& gs = g();
    gs.pset(first->x, first->y);
    Polyline line{i0, *first, *first};
    WPoint previous = *first;
    bool penDown = true;
    for (int j = i0; j <= to; ++j) {
        std::optional<WPoint> pt = j == i0 ? first : pointAt(j);
        if (!pt) {
            if (gap == Gap::Stop) break;
            penDown = false;
            continue;
        }
        if (penDown) {
            gs.line(previous.x, previous.y, pt->x, pt->y, -1, pattern);
            line.lastJoined = *pt;
        } else {
            gs.pset(pt->x, pt->y);
            penDown = true;
        }
        previous = *pt;
    }
    return line;
}

}  // namespace sundial
