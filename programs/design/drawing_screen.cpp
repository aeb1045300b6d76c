// The drawing screen shared by the drawings of the suite.
#include "drawing_screen.h"

#include <algorithm>
#include <cmath>

#include "beep.h"
#include "format.h"
#include "hardcopy.h"
#include "program.h"

namespace sundial {

// Indexed by the digit characters '1'..'3' of the hour codes; entry 0 is never drawn. Each glyph
// is a count of pixel dots with their x and y offsets, plus a width that moves the pen on.
const std::array<RomanGlyph, 4> RomanGlyphs = {{
    {},
    {5, 1, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},                          // I
    {8, 5, {0, 0, 1, 2, 2, 3, 4, 4}, {0, 1, 2, 3, 4, 2, 0, 1}},        // V
    {9, 5, {0, 1, 2, 3, 4, 0, 1, 3, 4}, {0, 1, 2, 3, 4, 4, 3, 1, 0}},  // X
}};

// Joins 24 cells of five characters, one for each hour 1..24, so the cell of hour h starts at
// 5*(h-1). PlotRoman reads a cell left to right: a digit names a glyph, and any other character
// draws nothing.
std::string buildRomanCodes() {
    static constexpr std::array<std::string_view, 24> cells = {
        "    1", "   11", "  111", "   12", "    2", "   21", "  211", " 2111", "   13", "    3", "   31", "  311",
        " 3111", "  312", "   32", "  321", " 3211", "32111", "  313", "   33", "  331", " 3311", "33111", " 3312"};
    std::string codes;
    for (auto c : cells) codes += c;
    return codes;
}

// Gathers the platform, colours, sound switch, printer kind and video card that the drawing core
// works with.
ScreenContext screenContext(ProgramBase& prog) {
    return ScreenContext{prog.p, prog.colours, prog.SoundOn, prog.settings.PrinterKind, prog.settings.VideoCard};
}

// Adds to the screen fields the declination-lines flag, the dial record, the shadow and sun
// tables, and kMaxHours as the hour capacity.
DrawingContext drawingContext(DesignProgram& prog, const SundialRecord& record, const ShadowTable& shadow,
                              const SunTable& sun) {
    return DrawingContext{prog.p,
                          prog.colours,
                          prog.SoundOn,
                          prog.settings.PrinterKind,
                          prog.settings.VideoCard,
                          prog.DeclLinesFlag,
                          record,
                          shadow,
                          sun,
                          kMaxHours};
}

namespace {

// The fixed colours of the shared screen.
constexpr int kLegendKeyColour = pc::Yellow, kLegendTextColour = pc::LightRed;
constexpr int kAxesLineColour = pc::Yellow, kAxisLetterColour = pc::LightCyan;

// Pixel column of the axes sign's corner.
constexpr int kAxesCornerX = 600;
// Text column of the "no printer" note on the label row.
constexpr int kNoPrinterColumn = 20;
// The rows of the top-right box stand from column 67.
const std::string kBoxLead(65, ' ');

}  // namespace

// Video card 1 selects EGA 640x350 and any other card VGA 640x480. Printer kind 1 selects the
// first centimetre factor and any other kind the second. That factor turns a window width into the
// "1 cm =" scale and a preset scale into window edges.
DrawingCore::DrawingCore(const ScreenContext& screen, const DrawingLayout& layout)
    : screen_(screen), layout_(layout), romanCodes_(buildRomanCodes()) {
    mode_ = screen_.videoCard == 1 ? VideoMode::Ega : VideoMode::Vga;
    cmFactor_ = screen_.printerKind == 1 ? 1.1773f : 1.228f;
}

DrawingScreen::DrawingScreen(const DrawingContext& ctx, const DrawingLayout& layout)
    : DrawingCore(ctx.screen(), layout), ctx_(ctx) {
    const SundialRecord& r = ctx_.record;
    // Clamping keeps a damaged or oversized record from indexing past the tables. Days 1..dayCount
    // leave slot 0 and the last three slots aside. Hours stay below the shadow table's row count
    // and within maxHours.
    hourCount_ = std::clamp(static_cast<int>(r[SR_HourCount]), 0, std::min(ctx_.maxHours, ctx_.shadow.rows() - 1));
    dayCount_ = std::clamp(static_cast<int>(r[SR_DayCount]), 0, ctx_.shadow.slots() - 4);
    shadowDay_ = startDay();
    shadowHour_ = startHour();
}

// The middle, halves to the even number: 12 days start on slot 7, 11 hours
// on row 6.  One day or one hour would round to 2, a slot or row without
// data (the equinox, or an hour never computed), so the count caps it.
int DrawingScreen::startDay() const {
    const int d = static_cast<int>(std::nearbyint(static_cast<float>(dayCount_) / 2 + 1));
    // With no days, d is 1 and min(1, 0) is 0, so the max still starts the shadow on slot 1.
    return std::max(1, std::min(d, dayCount_));
}
int DrawingScreen::startHour() const {
    const int h = static_cast<int>(std::nearbyint(static_cast<float>(hourCount_) / 2 + 1));
    return std::max(1, std::min(h, hourCount_));
}

// The inner loop breaks on Redraw, so every change is shown by a full redraw. The first ESC of a
// first loop runs SecondPhase without a redraw. An ESC in the second loop leaves and restores text
// mode.
void DrawingCore::run() {
    Platform& p = screen_.p;
    p.setScreenMode(mode_ == VideoMode::Vga ? ScreenMode::Vga640x480 : ScreenMode::Ega640x350);
    bool leave = false;
    while (!leave) {
        Loop loop = RedrawTop();
        if (loop == Loop::Second) SecondLoopStarts();
        // DrawingHardCopy sets this flag when the printer is not ready. It is cleared here, after
        // one redraw has shown the note.
        if (noPrinterNote_) {
            // Shown on the redrawn screen, so it stays until the next key.
            noPrinterNote_ = false;
            colour(C(FrameKey));
            text(positions().labelRow, kNoPrinterColumn, "no printer");
        }
        while (true) {
            // 'H' only sets the pending flag and asks for a redraw. The redraw shows the hard-copy
            // title in place of the key legend, and the copy is taken of that screen.
            // DrawingHardCopy clears the flag, so the break redraws the normal legend.
            if (hardCopyPending_) {
                DrawingHardCopy();
                break;
            }
            Beep(p, screen_.soundOn);
            KeyAction a = dispatchKey(DrawGetKey());
            if (a == KeyAction::Redraw) break;
            if (a == KeyAction::Escape) {
                if (loop == Loop::First) {
                    SecondPhase();
                    loop = Loop::Second;
                    SecondLoopStarts();
                    continue;
                }
                leave = true;
                break;
            }
        }
    }
    colour(C(Text));
    p.setScreenMode(ScreenMode::Text);
}

// A single redraw with no key loop. Graphics mode is set only when the screen is still in text
// mode, and it is left in graphics mode.
void DrawingCore::drawOnce() {
    Platform& p = screen_.p;
    if (p.screenMode() == ScreenMode::Text)
        p.setScreenMode(mode_ == VideoMode::Vga ? ScreenMode::Vga640x480 : ScreenMode::Ega640x350);
    if (RedrawTop() == Loop::Second) SecondLoopStarts();
}

// Extended keys come back as 1000 plus their scan code, and ordinary keys as their character.
int DrawingCore::DrawGetKey() {
    KeyEvent k = screen_.p.waitKey();
    return k.extended() ? 1000 + k.scan : k.ch;
}

void DrawingCore::DrawingHardCopy() {
    hardCopyPending_ = false;
    if (!screen_.p.printerReady()) {
        noPrinterNote_ = true;
        return;
    }
    HardCopyScreen(screen_.p, screen_.printerKind);
}

// Header, scale, legend and frame are drawn in pixel coordinates after the window is reset. The
// world window and limit_, winW_ and winH_ are then set before DrawView. For example, with x1 =
// -150 and x2 = 100, the limit is 150 * limitFactor / 639.
DrawingCore::Loop DrawingCore::RedrawTop() {
    Platform& p = screen_.p;
    p.cls();
    g().resetWindow();
    colour(C(DrawLegend));
    const Header h = header();
    DrawHeader(h);
    ScaleLabel();
    DrawKeyLegend();
    DrawScreenFrame(static_cast<int>(h.boxRows.size()));

    g().setWindow(win_.x1, win_.y1, win_.x2, win_.y2, layout_.yUp);
    colour(C(DrawLegend));
    limit_ = std::max(win_.x2, -win_.x1) * layout_.limitFactor / 639.0f;
    winW_ = win_.x2 - win_.x1;
    winH_ = win_.y2 - win_.y1;
    DrawView();
    return afterView();
}

DrawingCore::Loop DrawingCore::afterView() {
    colour(C(FrameKey));
    return Loop::Second;
}

// Returns the first loop only when day lines are offered and the context's dayLines is set;
// otherwise it returns the second loop.
DrawingCore::Loop DrawingScreen::afterView() {
    if (!dayLinesOffered()) return Loop::Second;
    colour(C(FrameKey));
    return ctx_.dayLines ? Loop::First : Loop::Second;
}

// --- header, labels, legend, frame ------------------------------------------------

void DrawingCore::DrawHeader(const Header& h) {
    text(1, kTextColumn, h.firstRow);
    int row = 2;
    for (const std::string& s : h.boxRows) text(row++, kTextColumn, s);
}

// Fills the template with the first and last date (abbreviation and day), the day interval, the
// first and last hour and the hour interval. The division sign stands between first and last, and
// a double bar closes each group.
std::string DrawingScreen::daysAndHours() const {
    const SundialRecord& r = ctx_.record;
    const Date first = DayToDate(r[SR_FirstDay]), last = DayToDate(r[SR_LastDay]);
    const std::string divide(1, kDivisionSign), bar(1, kDoubleBar);
    return Using("Days=\\ \\ ##!\\ \\ ## Dd=### ! Hours=##.#!##.# Dh=#.# ! ",
                 {first.abbr, first.day, divide, last.abbr, last.day, r[SR_DayInterval], bar, r[SR_FirstHour], divide,
                  r[SR_LastHour], r[SR_HourInterval], bar});
}

std::string DrawingCore::boxRow(std::string_view tmpl, float value) const {
    return Using(kBoxLead + std::string(tmpl), {value});
}

std::string DrawingScreen::latitudeRow() const {
    // The record holds radians, so the value is turned into degrees for display.
    return boxRow("Lat.=####.#" PC_DEGREE "N", ctx_.record[SR_Latitude] * DegPerRadSingle);
}

std::string DrawingScreen::longitudeRow() const {
    return boxRow("Lon.=####.#" PC_DEGREE "E", ctx_.record[SR_Longitude] * DegPerRadSingle);
}

std::string DrawingScreen::timeZoneRow() const { return boxRow("TZ  = ###   h", ctx_.record[SR_TimeZone]); }

// A preset shows its own scale. Otherwise the scale is the window width times the factor over 20;
// a width of 200 with factor 1.228 gives 12.28.
float DrawingCore::scaleValue() const {
    if (preset_) return layout_.presetScales[static_cast<size_t>(*preset_)];
    return (win_.x2 - win_.x1) * cmFactor_ / 20;
}

void DrawingCore::ScaleLabel() {
    const float s = scaleValue();
    // The negated test also skips a NaN. The axes sign is drawn only together with the label.
    if (!(s <= 999)) return;
    text(positions().labelRow, kTextColumn, Using("1 cm = ###.# ", {s}));
    if (layout_.axesSign) DrawAxesIcon();
    colour(C(DrawLegend));
}

void DrawingCore::DotLetterX(int px, int py) {
    static constexpr int dx[] = {0, 1, 2, 3, 4, 0, 1, 3, 4}, dy[] = {0, 1, 2, 3, 4, 4, 3, 1, 0};
    for (int i = 0; i < 9; ++i) g().psetPixel(px + dx[i], py + dy[i], kAxisLetterColour);
}

void DrawingCore::DotLetterY(int px, int py) {
    static constexpr int dx[] = {0, 1, 2, 2, 2, 3, 3}, dy[] = {0, 1, 2, 3, 4, 1, 0};
    for (int i = 0; i < 7; ++i) g().psetPixel(px + dx[i], py + dy[i], kAxisLetterColour);
}

// +x runs to the left, +y downward.
void DrawingCore::DrawAxesIcon() {
    const int x0 = kAxesCornerX, y0 = positions().axesCornerY, l0 = positions().axesArm;
    // The upper arm runs 30 pixels right from the corner's x, l0 pixels above y0. The second arm
    // drops from its right end down to y0, and each letter is dotted beside its arm.
    g().linePixels(x0, y0 - l0, x0 + 30, y0 - l0, kAxesLineColour);
    DotLetterX(x0 - 8, y0 - l0 - 3);
    g().linePixels(x0 + 30, y0 - l0, x0 + 30, y0, kAxesLineColour);
    DotLetterY(x0 + 22, y0 - 4);
}

// A hidden piece prints as blanks of its own length, so the pieces after it keep their columns.
void DrawingCore::DrawKeyLegend() {
    Platform& p = screen_.p;
    p.locate(positions().legendRow, kTextColumn);
    if (hardCopyPending_) {
        p.print(padded(layout_.hardCopyTitle, 78));
        return;
    }
    p.print(layout_.legendLead);
    for (const LegendPiece& piece : layout_.legend) {
        const bool shown = piece.when == LegendPiece::When::Always ||
                           (piece.when == LegendPiece::When::InShadowMode && inShadowMode()) ||
                           (piece.when == LegendPiece::When::Offered && pieceOffered(piece));
        if (!shown) {
            p.print(std::string(piece.key.size() + piece.rest.size(), ' '));
            continue;
        }
        p.color(kLegendKeyColour);
        p.print(piece.key);
        p.color(kLegendTextColour);
        p.print(piece.rest);
    }
}

void DrawingCore::DrawScreenFrame(int boxRows) {
    GraphicsScreen& gs = g();
    const int c10 = C(DrawFrame);
    const ModePositions& m = positions();
    const int bottom = m.bottom, a = m.headerRule, b = m.legendRule;
    // The box ends one pixel below the text of its last row.
    const int c = (1 + boxRows) * m.cellHeight + 1;
    gs.linePixels(0, 0, 639, 0, c10);
    gs.linePixels(639, 0, 639, bottom, c10);
    gs.linePixels(639, bottom, 0, bottom, c10);
    gs.linePixels(0, bottom, 0, 0, c10);
    gs.linePixels(0, a, layout_.headerRuleRight, a, c10);
    gs.linePixels(kHeaderBoxLeft, layout_.boxFromTop ? 1 : a, kHeaderBoxLeft, c, c10);
    gs.linePixels(kHeaderBoxLeft, c, 639, c, c10);
    gs.linePixels(0, b, 639, b, c10);
}

void DrawingScreen::DrawShadowLabels() {
    colour(layout_.shadowLabelColour);
    const int r = positions().shadowLabelRow;
    // The clock hour is split into hours and minutes. The 0.00001 lifts a value just below a whole
    // hour (such as 8.999996) to that hour, and the minutes are rounded: 9.5 gives 9h 30m.
    const float n = ctx_.sun(shadowDay_, ctx_.maxHours + 1, 1);  // the day row's day number
    const float t = ctx_.sun(shadowDay_, shadowHour_, SunClockHour);
    const Date d = DayToDate(n);
    const float h = std::floor(t + 0.00001f);
    const float m = std::floor((t - h) * 60 + 0.5f);
    text(r, kTextColumn, "Shadow");
    text(r + 1, kTextColumn, Using("\\ \\  ##", {d.abbr, d.day}));
    text(r + 2, kTextColumn, Using("##h ##m", {h, m}));
}

// The wrap adds or subtracts 24 once (0 gives 24, 25 gives 1). Hours still outside 1..24 are
// skipped. The numeral stands 7 pixels above the point, each glyph advances its width plus 2
// pixels, and the hour-line colour is set again for the caller.
void DrawingCore::PlotRoman(int h, float x, float y, int ink) {
    if (layout_.romanWrap) {
        if (h <= 0) h += 24;
        if (h > 24) h -= 24;
    }
    if (h < 1 || h > 24) return;  // no numeral has a cell there
    colour(ink >= 0 ? ink : C(Text));
    GraphicsScreen& gs = g();
    double x0 = gs.toPixelX(x);
    const double y0 = gs.toPixelY(y) - 7;
    for (int i = 0; i < 5; ++i) {
        const char ch = romanCodes_[static_cast<size_t>(5 * (h - 1) + i)];
        if (ch < '1' || ch > '3') continue;
        const RomanGlyph& gl = RomanGlyphs[static_cast<size_t>(ch - '0')];
        for (int k = 0; k < gl.dots; ++k)
            gs.psetPixel(x0 + gl.x[static_cast<size_t>(k)], y0 + gl.y[static_cast<size_t>(k)]);
        x0 += gl.width + 2;
    }
    colour(C(HourLine));
}

// Each day is one polyline over hours 1..hourCount, broken wherever joins refuses to link two
// points.
void DrawingScreen::DrawDayLines() {
    colour(C(DayLine));
    for (int d = 1; d <= dayCount_; ++d)
        drawPolyline(
            1, hourCount_, [&](int h) { return cellPoint(d, h); }, Gap::Stop, 0xFFFF,
            [this](const WPoint& a, const WPoint& b) { return joins(a, b); });
}

// --- keys -----------------------------------------------------------------------

KeyAction DrawingScreen::dispatchKey(int code) {
    using namespace keycode;
    switch (code) {
        case PgUp:
            // The hour and day keys wrap: with 11 hours, PgUp on hour 11 goes to 1 and PgDn on
            // hour 1 goes to 11.
            if (++shadowHour_ > hourCount_) shadowHour_ = 1;
            return KeyAction::Redraw;
        case PgDn:
            if (--shadowHour_ < 1) shadowHour_ = hourCount_;
            return KeyAction::Redraw;
        case Home:
            if (++shadowDay_ > dayCount_) shadowDay_ = 1;
            return KeyAction::Redraw;
        case End:
            if (--shadowDay_ < 1) shadowDay_ = dayCount_;
            return KeyAction::Redraw;
        case 's':
        case 'S':
            // 'S' recentres the shadow on the middle day and hour each time it switches shadow
            // mode.
            shadowDay_ = startDay();
            shadowHour_ = startHour();
            shadowMode_ = !shadowMode_;
            return KeyAction::Redraw;
        default: return DrawingCore::dispatchKey(code);
    }
}

KeyAction DrawingCore::dispatchKey(int code) {
    using namespace keycode;
    if (code == Up || code == Left || code == Right || code == Down)
        return PanWindow(code) ? KeyAction::Redraw : KeyAction::None;
    if (code == Esc) return KeyAction::Escape;
    if (code >= '0' && code <= '3') {
        PresetWindow(code - '0');
        return KeyAction::Redraw;
    }
    if (code == 'h' || code == 'H') {
        hardCopyPending_ = true;
        return KeyAction::Redraw;
    }
    // Arrows, ESC, presets and 'H' return before this line, so a pan keeps the preset's scale
    // label. Any other key drops the preset, and the label falls back to the computed scale at the
    // next redraw.
    preset_.reset();
    switch (code) {
        case 'z': return ZoomWindow(true, layout_.zoomStep) ? KeyAction::Redraw : KeyAction::None;
        case 'Z': return ZoomWindow(true, layout_.zoomBigStep) ? KeyAction::Redraw : KeyAction::None;
        case 'a': return ZoomWindow(false, layout_.zoomStep) ? KeyAction::Redraw : KeyAction::None;
        case 'A': return ZoomWindow(false, layout_.zoomBigStep) ? KeyAction::Redraw : KeyAction::None;
        default: return KeyAction::None;
    }
}

// The negated tests also refuse NaN. Each edge must lie within kMaxWindow, and the width must lie
// in kMinWindow..kMaxWindow with a positive height. Given an old width, the new width must stay
// within 1%: a pan from 100 to 99.5 passes, but 98 does not.
bool DrawingCore::windowAcceptable(const Window& w, float oldWidth) const {
    const float width = w.x2 - w.x1, height = w.y2 - w.y1;
    for (float v : {w.x1, w.y1, w.x2, w.y2})
        if (!(std::fabs(v) <= kMaxWindow)) return false;
    if (!(width >= kMinWindow && width <= kMaxWindow && height > 0)) return false;
    // Far from the origin a small window would lose its width to rounding.
    return oldWidth <= 0 || std::fabs(width - oldWidth) <= oldWidth * 0.01f;
}

// The picture moves with the arrow: Up and Left move it up and left.
bool DrawingCore::PanWindow(int code) {
    const bool vertical = code == keycode::Up || code == keycode::Down;
    float d = (code == keycode::Up || code == keycode::Left) ? 1.0f : -1.0f;
    // With y upward the window goes down for the picture to go up.
    if (vertical && layout_.yUp) d = -d;
    Window w = win_;
    if (vertical) {
        // The step is the window's extent over panDivisor, so a pan moves the same share of the
        // view at any zoom.
        const float step = d * std::fabs(w.y2 - w.y1) / layout_.panDivisor;
        w.y1 += step;
        w.y2 += step;
    } else {
        const float step = d * std::fabs(w.x2 - w.x1) / layout_.panDivisor;
        w.x1 += step;
        w.x2 += step;
    }
    if (!windowAcceptable(w, win_.x2 - win_.x1)) return false;
    win_ = w;
    return true;
}

void DrawingCore::PresetWindow(int n) {
    // Sets the window that scaleValue reads back as this preset's scale. A scale of 10 with factor
    // 1.228 gives edges at ±81.4, and 162.9 * 1.228 / 20 = 10. The bottom and top are the layout's
    // multiples of that half-width.
    const float wide = layout_.presetScales[static_cast<size_t>(n)] * 10;
    win_.x1 = -wide / cmFactor_;
    win_.x2 = wide / cmFactor_;
    win_.y1 = layout_.presetBottom * wide / cmFactor_;
    win_.y2 = layout_.presetTop * wide / cmFactor_;
    preset_ = n;
}

// About the world origin, not the window's centre.
bool DrawingCore::ZoomWindow(bool in, float step) {
    Window w = win_;
    // Every edge is divided or multiplied by the step, so the world origin stays fixed. With step
    // 2, zooming in turns -100..100 into -50..50. An old width of 0 skips the 1% test.
    for (float* v : {&w.x1, &w.y1, &w.x2, &w.y2}) *v = in ? *v / step : *v * step;
    if (!windowAcceptable(w, 0)) return false;
    win_ = w;
    return true;
}

}  // namespace sundial
