// The drawing screen that every drawing of the suite shares, in two layers.
//
// DrawingCore is what any drawing has, dial or graph: the graphics mode, the
// world window (y down or up), the redraw cycle (header, scale label, axes
// sign, key legend, frame), the key loop with zoom, pan, preset scales and
// hard copy, the Roman numerals and the way back to the text screen.  It is
// given the screen alone (ScreenContext).
//
// DrawingScreen adds what only the dial drawings have: the sundial record,
// the shadow and sun tables (DrawingContext), the header rows of the dial,
// shadow mode with its labels and keys, and the day lines of the first key
// loop.  It knows nothing of any one kind of dial.
//
// A drawing is a subclass: it says what differs as data (DrawingLayout:
// texts, legend, positions per screen mode, scales, window orientation) and
// overrides the hooks for what only it knows: its header, what it draws
// inside the window, where a table cell is plotted and, where its screen
// differs, the scale label, the frame, the keys or the day lines.
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numbers.h"
#include "pc_names.h"
#include "platform.h"
#include "record_slots.h"
#include "setup_files.h"
#include "tables.h"

namespace sundial {

class DesignProgram;
class ProgramBase;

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
std::string buildRomanCodes();

// --- what a drawing is given ----------------------------------------------------

// What every drawing is given: the screen and the settings it draws with.
struct ScreenContext {
    Platform& p;
    const ColourTable& colours;
    bool soundOn = false;
    int16_t& printerKind;  // 1 dot matrix, 2 laser; the hard copy corrects it in place
    int videoCard = 2;     // 1: 640 x 350, anything else 640 x 480
};

// What a dial drawing is given besides: the dial and the tables it was
// computed from.
struct DrawingContext {
    Platform& p;
    const ColourTable& colours;
    bool soundOn = false;
    int16_t& printerKind;   // 1 dot matrix, 2 laser; the hard copy corrects it in place
    int videoCard = 2;      // 1: 640 x 350, anything else 640 x 480
    bool dayLines = false;  // the day lines are drawn after the first ESC
    const SundialRecord& record;
    const ShadowTable& shadow;
    const SunTable& sun;
    int maxHours = kMaxHours;

    ScreenContext screen() const { return {p, colours, soundOn, printerKind, videoCard}; }
};

// The context of a program's drawing: its screen, colours, sound, printer
// and video card.
ScreenContext screenContext(ProgramBase& prog);
// The context of a design program's drawing over the dial it hands on.
DrawingContext drawingContext(DesignProgram& prog, const SundialRecord& record, const ShadowTable& shadow,
                              const SunTable& sun);

// --- what the drawings differ in -----------------------------------------------

// The two graphics modes: 640 x 350 with 25 text rows of 14 pixels, and
// 640 x 480 with 30 rows of 16 pixels.
enum class VideoMode { Ega, Vga };

// What stands where in one graphics mode.  Columns do not depend on it.
struct ModePositions {
    int bottom;          // last pixel row
    int cellHeight;      // pixel rows of one text row
    int labelRow;        // text row of the scale label and of "no printer"
    int legendRow;       // text row of the key legend, or the title while a copy is pending
    int headerRule;      // pixel row of the rule under the header
    int legendRule;      // pixel row of the rule over the legend row
    int axesCornerY;     // the axes sign: pixel row of its corner
    int axesArm;         // and the length of its arms in pixels
    int shadowLabelRow;  // text row of the first of the three shadow labels
};

// The positions of every drawing that does not move them, by VideoMode.
inline constexpr std::array<ModePositions, 2> kModePositions = {{
    {.bottom = 349,
     .cellHeight = 14,
     .labelRow = 24,
     .legendRow = 25,
     .headerRule = 13,
     .legendRule = 336,
     .axesCornerY = 315,
     .axesArm = 23,
     .shadowLabelRow = 21},
    {.bottom = 479,
     .cellHeight = 16,
     .labelRow = 29,
     .legendRow = 30,
     .headerRule = 16,
     .legendRule = 463,
     .axesCornerY = 430,
     .axesArm = 32,
     .shadowLabelRow = 26},
}};

// Header, scale label, legend and shadow labels start in this column.
inline constexpr int kTextColumn = 2;
// Pixel column of the left edge of the frame's top-right box.
inline constexpr int kHeaderBoxLeft = 523;

// One piece of the key legend: the key letters in yellow, the rest in light
// red.  A piece that is not shown leaves blanks of its width, so the pieces
// after it keep their columns.
struct LegendPiece {
    enum class When {
        Always,
        InShadowMode,
        Offered,  // when the drawing offers the key now (DrawingScreen::pieceOffered)
    };
    std::string_view key, rest;
    When when = When::Always;
};

// A drawing's differences as data; the defaults are the shared screen's.
struct DrawingLayout {
    std::string_view hardCopyTitle;  // in the legend row while a copy is pending
    std::string_view legendLead = "KEYS   : ";
    std::span<const LegendPiece> legend;  // after the lead
    std::array<ModePositions, 2> positions = kModePositions;
    int shadowLabelColour = pc::LightGreen;
    float limitFactor = 18000;  // plotting limit = half width x this / 639
    bool axesSign = true;
    bool yUp = false;                                       // world y grows upward on the screen, not downward
    std::array<float, 4> presetScales = {100, 40, 20, 10};  // "1 cm =" after the keys 0..3
    // The preset window's bottom and top, in half widths (the window's x
    // runs from -1 to 1 half width).
    float presetBottom = -0.75f, presetTop = 0.75f;
    float zoomStep = 1.3f, zoomBigStep = 1.69f;
    float panDivisor = 6;       // an arrow moves the window by its width or height over this
    bool romanWrap = true;      // PlotRoman brings hours into 1..24 first
    int headerRuleRight = 639;  // the rule under the header ends at this pixel column
    bool boxFromTop = false;    // the top-right box's left edge starts at pixel row 1, not at that rule
};

// A point of the world window, as plotted.
struct WPoint {
    float x = 0, y = 0;
};

enum class KeyAction { None, Redraw, Escape };

class DrawingCore {
public:
    DrawingCore(const ScreenContext& screen, const DrawingLayout& layout);
    virtual ~DrawingCore() = default;
    DrawingCore(const DrawingCore&) = delete;
    DrawingCore& operator=(const DrawingCore&) = delete;

    // The drawing, until ESC in the second key loop; the screen is then back
    // in 80 x 25 text mode.
    void run();
    // One redraw as after a key, switching the graphics screen on when it is
    // off (for measurements and pictures).
    void drawOnce();

    // The world window, for whoever looks.
    struct Window {
        float x1 = -1000, y1 = -750, x2 = 1000, y2 = 750;
    };
    const Window& window() const { return win_; }

    // Smallest and largest window width that zoom and pan leave.
    static constexpr float kMinWindow = 1e-4f;
    static constexpr float kMaxWindow = 1e30f;

protected:
    // The key loops after a redraw: a first loop whose ESC draws the second
    // phase (the dial's day lines) and goes on in the second loop, whose ESC
    // leaves the drawing.
    enum class Loop { First, Second };

    // --- hooks ----------------------------------------------------------------
    // The header: row 1 from column 2, then the rows of the top-right box
    // (rows 2 on), each a whole text from column 2.
    struct Header {
        std::string firstRow;
        std::vector<std::string> boxRows;
    };
    virtual Header header() const { return {}; }
    // Prints the header (the rows above, in the legend colour).
    virtual void DrawHeader(const Header& h);
    // What is drawn inside the frame, in the world window.
    virtual void DrawView() = 0;
    // After the view: the loop the keys are read in (colour C3 for them).
    virtual Loop afterView();
    // ESC in the first loop.
    virtual void SecondPhase() {}
    // Whether a legend piece of When::Offered, or of When::InShadowMode, is
    // shown now.
    virtual bool pieceOffered(const LegendPiece&) const { return true; }
    virtual bool inShadowMode() const { return false; }
    // "1 cm = ###.# " and the axes sign, when the scale is 999 or less.
    virtual void ScaleLabel();
    // The border, the rules and the box around the header's boxRows rows.
    virtual void DrawScreenFrame(int boxRows);
    // One key of either loop.
    virtual KeyAction dispatchKey(int code);
    // Arrow keys; false when the key changed nothing (no redraw).
    virtual bool PanWindow(int code);
    // Each time the second key loop is entered: after the day lines, or at
    // once after a redraw that offers none (pixel coordinates hold).
    virtual void SecondLoopStarts() {}

    // --- pieces for the hooks ---------------------------------------------------
    // A row of the top-right box: the template from column 67 filled with value.
    std::string boxRow(std::string_view tmpl, float value) const;
    // The scale the label shows: the window's, or the preset's after 0..3.
    float scaleValue() const;
    // The numeral of hour h with its bottom row 3 pixels above the world
    // point (x, y), in the colour ink (-1: Text); the colour is HourLine after.
    void PlotRoman(int h, float x, float y, int ink = -1);
    // The dot letters of the axes sign, top-left pixel at (px, py).
    void DotLetterX(int px, int py);
    void DotLetterY(int px, int py);
    // |x| <= L and |y| <= L (world units).
    bool drawable(float x, float y) const { return std::fabs(x) <= limit_ && std::fabs(y) <= limit_; }

    // A polyline over indices from..to whose points may be missing.  Gap::Lift
    // lifts the pen at a missing point and puts it down at the next one;
    // Gap::Stop ends the line at the first missing point after its start.
    // The first point is plotted and joins itself.  Two points that `joins`
    // refuses are not joined: the pen moves on to the second without
    // drawing.  Returns the first, the last joined and the last point and
    // the segments drawn, nothing when no point was drawable.
    enum class Gap { Lift, Stop };
    struct Polyline {
        int firstIndex = 0;
        WPoint first, lastJoined, last;
        int segments = 0;  // lines drawn between two points
    };
    struct JoinAlways {
        bool operator()(const WPoint&, const WPoint&) const { return true; }
    };
    template <class PointAt, class Joins = JoinAlways>
    std::optional<Polyline> drawPolyline(int from, int to, PointAt pointAt, Gap gap, uint16_t pattern = 0xFFFF,
                                         Joins joins = {});

    int C(PaletteRole role) const { return colourOf(screen_.colours, role); }
    // A hard copy was asked for: the next redraw shows the drawing's title.
    bool hardCopyPending() const { return hardCopyPending_; }
    GraphicsScreen& g() { return screen_.p.graphics(); }
    void colour(int c) { screen_.p.color(c); }
    void text(int row, int col, std::string_view s) { screen_.p.printAt(row, col, s); }
    VideoMode videoMode() const { return mode_; }
    const ModePositions& positions() const { return layout_.positions[static_cast<size_t>(mode_)]; }
    // The world length of 3 pixels across.
    float rho3() const { return 3.0f * (win_.x2 - win_.x1) / 639.0f; }

    ScreenContext screen_;
    DrawingLayout layout_;

    // The state of one call.
    Window win_;
    float limit_ = 0;  // plotting limit L, world units
    float winW_ = 0, winH_ = 0;

private:
    // The redraw cycle; returns the loop it ends in.
    Loop RedrawTop();
    void DrawAxesIcon();
    void DrawKeyLegend();
    void DrawingHardCopy();
    int DrawGetKey();
    void PresetWindow(int n);
    // The window divided (in) or multiplied by step; false when that would
    // take it out of its limits.
    bool ZoomWindow(bool in, float step);
    bool windowAcceptable(const Window& w, float oldWidth) const;

    const std::string romanCodes_;
    VideoMode mode_ = VideoMode::Vga;
    float cmFactor_ = 1.228f;  // ScreenCmFactor
    bool hardCopyPending_ = false;
    bool noPrinterNote_ = false;
    std::optional<int> preset_;  // the preset scale last chosen with 0..3
};

class DrawingScreen : public DrawingCore {
public:
    DrawingScreen(const DrawingContext& ctx, const DrawingLayout& layout);

    // The shadow's day and hour, for whoever looks.
    int shadowDay() const { return shadowDay_; }
    int shadowHour() const { return shadowHour_; }
    bool shadowMode() const { return shadowMode_; }

protected:
    // --- hooks ----------------------------------------------------------------
    Header header() const override = 0;
    // Where a table cell is plotted, when it is drawable (the day lines).
    virtual std::optional<WPoint> cellPoint(int slot, int hour) const = 0;
    // Whether the view just drawn may take the day lines (the first key
    // loop); a view without them goes straight to the second loop.
    virtual bool dayLinesOffered() const { return true; }
    // Whether two successive points of a day line are joined: a developed
    // surface does not join points across its seam.
    virtual bool joins(const WPoint&, const WPoint&) const { return true; }
    Loop afterView() override;
    void SecondPhase() override { DrawDayLines(); }
    bool inShadowMode() const override { return shadowMode_; }
    // The shadow keys, then the shared ones.
    KeyAction dispatchKey(int code) override;
    virtual void DrawDayLines();

    // --- pieces for the hooks ---------------------------------------------------
    // Row 1 of a sundial header up to its last separator: the days, the day
    // interval, the hours and the hour interval.
    std::string daysAndHours() const;
    // Rows of the top-right box: latitude, longitude (West positive, with its
    // sign) and time zone, each from column 67.
    std::string latitudeRow() const;
    std::string longitudeRow() const;
    std::string timeZoneRow() const;
    // "Shadow", the date and the time of the shadow day and hour.
    void DrawShadowLabels();
    int dayCount() const { return dayCount_; }
    int hourCount() const { return hourCount_; }

    DrawingContext ctx_;

    // The state of one call.
    bool shadowMode_ = false;
    int shadowDay_ = 1, shadowHour_ = 1;

private:
    int startDay() const;
    int startHour() const;

    int dayCount_ = 0, hourCount_ = 0;
};

template <class PointAt, class Joins>
std::optional<DrawingCore::Polyline> DrawingCore::drawPolyline(int from, int to, PointAt pointAt, Gap gap,
                                                               uint16_t pattern, Joins joins) {
    int i0 = from;
    std::optional<WPoint> first;
    for (; i0 <= to; ++i0) {
        first = pointAt(i0);
        if (first) break;
    }
    if (!first) return std::nullopt;
    GraphicsScreen& gs = g();
    gs.pset(first->x, first->y);
    Polyline line{i0, *first, *first, *first};
    WPoint previous = *first;
    bool penDown = true;
    for (int j = i0; j <= to; ++j) {
        std::optional<WPoint> pt = j == i0 ? first : pointAt(j);
        if (!pt) {
            if (gap == Gap::Stop) break;
            penDown = false;
            continue;
        }
        if (penDown && j != i0 && !joins(previous, *pt)) {
            // Not joined: the pen moves on without drawing.
        } else if (penDown) {
            gs.line(previous.x, previous.y, pt->x, pt->y, -1, pattern);
            line.lastJoined = *pt;
            if (j != i0) ++line.segments;
        } else {
            gs.pset(pt->x, pt->y);
            penDown = true;
        }
        previous = *pt;
        line.last = *pt;
    }
    return line;
}

}  // namespace sundial
