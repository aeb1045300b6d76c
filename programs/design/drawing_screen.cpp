// The drawing screen shared by the drawings of the suite.
#include "drawing_screen.h"

#include <algorithm>
#include <cmath>

#include "beep.h"
#include "format.h"
#include "hardcopy.h"
#include "program.h"

namespace sundial {

const std::array<RomanGlyph, 4> RomanGlyphs = {{
    {},
    {5, 1, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},                         // I
    {8, 5, {0, 0, 1, 2, 2, 3, 4, 4}, {0, 1, 2, 3, 4, 2, 0, 1}},       // V
    {9, 5, {0, 1, 2, 3, 4, 0, 1, 3, 4}, {0, 1, 2, 3, 4, 4, 3, 1, 0}},  // X
}};

std::string BuildRomanCodes() {
    static constexpr std::array<std::string_view, 24> cells = {
        "    1", "   11", "  111", "   12", "    2", "   21", "  211", " 2111", "   13", "    3", "   31", "  311",
        " 3111", "  312", "   32", "  321", " 3211", "32111", "  313", "   33", "  331", " 3311", "33111", " 3312"};
    std::string codes;
    for (auto c : cells) codes += c;
    return codes;
}

DrawingContext drawingContext(DesignProgram& prog, const SundialRecord& record, const ShadowTable& shadow,
                              const SunTable& sun) {
    return DrawingContext{prog.p,        prog.colours, prog.SoundOn, prog.settings.PrinterKind,
                          prog.settings.VideoCard, prog.DeclLinesFlag, record, shadow, sun, kMaxHours};
}

namespace {

std::string padded(std::string_view s, size_t width) {
    std::string out(s);
    if (out.size() < width) out.resize(width, ' ');
    return out;
}

}  // namespace

DrawingScreen::DrawingScreen(const DrawingContext& ctx, const DrawingLayout& layout)
    : ctx_(ctx), layout_(layout), romanCodes_(BuildRomanCodes()) {
    vga_ = ctx_.videoCard != 1;
    cmFactor_ = ctx_.printerKind == 1 ? 1.1773f : 1.228f;
    const SundialRecord& r = ctx_.record;
    resultSystem_ = static_cast<int>(r[14]);
    polar_ = r[15] == 1;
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
    return std::max(1, std::min(d, dayCount_));
}
int DrawingScreen::startHour() const {
    const int h = static_cast<int>(std::nearbyint(static_cast<float>(hourCount_) / 2 + 1));
    return std::max(1, std::min(h, hourCount_));
}

void DrawingScreen::run() {
    Platform& p = ctx_.p;
    p.setScreenMode(vga_ ? ScreenMode::Vga640x480 : ScreenMode::Ega640x350);
    bool leave = false;
    while (!leave) {
        Loop loop = RedrawTop();
        if (noPrinterNote_) {
            // Shown on the redrawn screen, so it stays until the next key.
            noPrinterNote_ = false;
            colour(C(FrameKey));
            text(labelRow(), 20, "no printer");
        }
        while (true) {
            if (hardCopyState_ != 0) {
                DrawingHardCopy();
                break;
            }
            Beep(p, ctx_.soundOn);
            KeyAction a = DispatchKey(DrawGetKey(), loop == Loop::First);
            if (a == KeyAction::Redraw) break;
            if (a == KeyAction::Escape) {
                if (loop == Loop::First) {
                    DrawDayLines();
                    loop = Loop::Second;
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

void DrawingScreen::drawOnce() {
    Platform& p = ctx_.p;
    if (p.screenMode() == ScreenMode::Text) p.setScreenMode(vga_ ? ScreenMode::Vga640x480 : ScreenMode::Ega640x350);
    RedrawTop();
}

int DrawingScreen::DrawGetKey() {
    KeyEvent k = ctx_.p.waitKey();
    return k.extended() ? 1000 + k.scan : k.ch;
}

void DrawingScreen::DrawingHardCopy() {
    hardCopyState_ = 0;
    if (!ctx_.p.printerReady()) {
        noPrinterNote_ = true;
        return;
    }
    HardCopyScreen(ctx_.p, ctx_.printerKind);
}

DrawingScreen::Loop DrawingScreen::RedrawTop() {
    Platform& p = ctx_.p;
    p.cls();
    g().resetWindow();
    colour(C(DrawLegend));
    DrawHeader();
    ScaleLabel();
    DrawKeyLegend();
    DrawScreenFrame();

    g().setWindow(win_.x1, win_.y1, win_.x2, win_.y2, false);
    colour(C(DrawLegend));
    limit_ = std::max(win_.x2, -win_.x1) * layout_.limitFactor / 639.0f;
    winW_ = win_.x2 - win_.x1;
    winH_ = win_.y2 - win_.y1;
    if (layout_.gnomonBar) DrawGnomonBar();

    if (perspective_) {
        DrawPerspective();
        return Loop::Second;
    }
    DrawPlanView();
    colour(C(FrameKey));
    return ctx_.declLinesFlag != 0 ? Loop::First : Loop::Second;
}

void DrawingScreen::DrawHeader() {
    const SundialRecord& r = ctx_.record;
    const Date first = DayToDate(r[3]), last = DayToDate(r[4]);
    text(1, 2,
         Using("Days=\\ \\ ##!\\ \\ ## Dd=### ! Hours=##.#!##.# Dh=#.# ! Incl=###.#\xF8 Azmt=####.#\xF8 ",
               {first.abbr, first.day, "\xF6", last.abbr, last.day, r[5], "\xBA", r[6], "\xF6", r[7], r[8], "\xBA",
                r[12] * kDegPerRad, r[13] * kDegPerRad}));
    const std::string lead(65, ' ');
    text(2, 2, Using(lead + "Lat.=####.#\xF8N", {r[1] * kDegPerRad}));
    text(3, 2, Using(lead + "Lon.=####.#\xF8" "E", {r[2] * kDegPerRad}));
    if (layout_.timeZoneRow) text(4, 2, Using(lead + "TZ  = ###   h", {r[SR_TimeZone]}));
}

void DrawingScreen::ScaleLabel() {
    float s = (win_.x2 - win_.x1) * cmFactor_ / 20;
    if (presetState_ >= 0 && presetState_ <= 3) s = layout_.presetScales[static_cast<size_t>(presetState_)];
    if (!(s <= 999)) return;
    if (!perspective_) {
        text(labelRow(), 2, Using("1 cm = ###.# ", {s}));
        if (layout_.axesSign) DrawAxesIcon();
        colour(C(DrawLegend));
    } else {
        text(labelRow(), 2,
             Using("Persp. #### ###",
                   {std::floor(viewAzimuth_ * kDegPerRad + 0.1f), std::floor(viewElevation_ * kDegPerRad + 0.1f)}));
    }
}

void DrawingScreen::DotLetterX(int px, int py) {
    static constexpr int dx[] = {0, 1, 2, 3, 4, 0, 1, 3, 4}, dy[] = {0, 1, 2, 3, 4, 4, 3, 1, 0};
    for (int i = 0; i < 9; ++i) g().psetPixel(px + dx[i], py + dy[i], 11);
}

void DrawingScreen::DotLetterY(int px, int py) {
    static constexpr int dx[] = {0, 1, 2, 2, 2, 3, 3}, dy[] = {0, 1, 2, 3, 4, 1, 0};
    for (int i = 0; i < 7; ++i) g().psetPixel(px + dx[i], py + dy[i], 11);
}

void DrawingScreen::DrawAxesIcon() {
    const int x0 = 600, y0 = vga_ ? 430 : 315, l0 = vga_ ? 32 : 23;
    g().linePixels(x0, y0 - l0, x0 + 30, y0 - l0, 14);
    DotLetterX(x0 - 8, y0 - l0 - 3);
    g().linePixels(x0 + 30, y0 - l0, x0 + 30, y0, 14);
    DotLetterY(x0 + 22, y0 - 4);
}

void DrawingScreen::DrawKeyLegend() {
    Platform& p = ctx_.p;
    p.locate(legendRow(), 2);
    if (hardCopyState_ != 0) {
        p.print(padded(layout_.hardCopyTitle, 78));
        return;
    }
    p.print(layout_.legendLead);
    auto pair = [&](std::string_view key, std::string_view rest) {
        p.color(14);
        p.print(key);
        p.color(12);
        p.print(rest);
    };
    pair("E", "sc  ");
    pair("A", "rrows  ");
    pair("Z", "oom ");
    pair("A", "Zoom  ");
    pair("S", "hdw ");
    if (shadowMode_) {
        pair("P", "gUp ");
        pair("P", "gDw  ");
        pair("H", "ome ");
        pair("E", "nd  ");
    } else {
        p.print(std::string(21, ' '));
    }
    if (perspectiveOffered())
        pair("P", "ersp  ");
    else
        p.print(std::string(7, ' '));
    pair("0123  H", "rdc");
}

void DrawingScreen::DrawScreenFrame() {
    GraphicsScreen& gs = g();
    const int c10 = C(DrawFrame);
    const int bottom = vga_ ? 479 : 349, a = vga_ ? 16 : 13, b = vga_ ? 463 : 336;
    const int c = vga_ ? layout_.headerBoxBottom480 : layout_.headerBoxBottom350;
    gs.linePixels(0, 0, 639, 0, c10);
    gs.linePixels(639, 0, 639, bottom, c10);
    gs.linePixels(639, bottom, 0, bottom, c10);
    gs.linePixels(0, bottom, 0, 0, c10);
    gs.linePixels(0, a, 639, a, c10);
    gs.linePixels(523, a, 523, c, c10);
    gs.linePixels(523, c, 639, c, c10);
    gs.linePixels(0, b, 639, b, c10);
}

void DrawingScreen::DrawGnomonBar() {
    const float x = win_.x1 + winW_ / 100, y = win_.y1 + winH_ / 20;
    g().line(x, y, x + ctx_.record[23], y);
}

void DrawingScreen::DrawShadowLabels() {
    colour(layout_.shadowLabelColour);
    const int r = vga_ ? layout_.shadowLabelRow480 : layout_.shadowLabelRow350;
    const float n = ctx_.sun(shadowDay_, ctx_.maxHours + 1, 1);
    const float t = ctx_.sun(shadowDay_, shadowHour_, SunClockHour);
    const Date d = DayToDate(n);
    const float h = std::floor(t + 0.00001f);
    const float m = std::floor((t - h) * 60 + 0.5f);
    text(r, 2, "Shadow");
    text(r + 1, 2, Using("\\ \\  ##", {d.abbr, d.day}));
    text(r + 2, 2, Using("##h ##m", {h, m}));
}

void DrawingScreen::PlotRoman(int h, float x, float y) {
    if (layout_.romanWrap) {
        if (h <= 0) h += 24;
        if (h > 24) h -= 24;
    }
    if (h < 1 || h > 24) return;  // no numeral has a cell there
    colour(C(Text));
    GraphicsScreen& gs = g();
    double x0 = gs.toPixelX(x);
    const double y0 = gs.toPixelY(y) - 7;
    for (int i = 0; i < 5; ++i) {
        const char ch = romanCodes_[static_cast<size_t>(5 * (h - 1) + i)];
        if (ch < '1' || ch > '3') continue;
        const RomanGlyph& gl = RomanGlyphs[static_cast<size_t>(ch - '0')];
        for (int k = 0; k < gl.dots; ++k) gs.psetPixel(x0 + gl.x[static_cast<size_t>(k)], y0 + gl.y[static_cast<size_t>(k)]);
        x0 += gl.width + 2;
    }
    colour(C(HourLine));
}

std::optional<WPoint> DrawingScreen::resultPoint(int slot, int hour) const {
    const float c1 = ctx_.shadow(slot, hour, 1), c2 = ctx_.shadow(slot, hour, 2);
    // 1e9 marks an hour without a shadow point; nothing of that size is a point.
    if (!(std::fabs(c1) < kNoPoint) || !(std::fabs(c2) < kNoPoint)) return std::nullopt;
    if (!polar_) return WPoint{c1, c2};
    return WPoint{c1 * std::cos(c2) + polarCentreX_, c1 * std::sin(c2) + polarCentreY_};
}

std::optional<WPoint> DrawingScreen::planPoint(int slot, int hour) const {
    std::optional<WPoint> r = resultPoint(slot, hour);
    if (!r || !drawable(r->x, r->y)) return std::nullopt;
    return WPoint{-r->x, r->y};
}

void DrawingScreen::DrawDayLines() {
    colour(C(DayLine));
    for (int d = 1; d <= dayCount_; ++d)
        drawPolyline(1, hourCount_, [&](int h) { return planPoint(d, h); }, Gap::Stop);
}

// --- keys -----------------------------------------------------------------------

KeyAction DrawingScreen::DispatchKey(int code, bool /*firstLoop*/) {
    bool redraw = false;
    using namespace keycode;
    if (code == Up || code == Left || code == Right || code == Down) {
        if (!PanWindow(code)) return KeyAction::None;
        redraw = true;
    }
    switch (code) {
        case PgUp:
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
            shadowDay_ = startDay();
            shadowHour_ = startHour();
            shadowMode_ = !shadowMode_;
            return KeyAction::Redraw;
        default:
            break;
    }
    if (redraw) return KeyAction::Redraw;
    if (code == Esc) return KeyAction::Escape;
    if (code >= '0' && code <= '3') {
        PresetWindow(code - '0');
        return KeyAction::Redraw;
    }
    if (code == 'h' || code == 'H') {
        hardCopyState_ = 2;
        return KeyAction::Redraw;
    }
    if ((code == 'p' || code == 'P') && perspectiveOffered()) {
        perspective_ = !perspective_;
        return KeyAction::Redraw;
    }
    presetState_ = 10;
    switch (code) {
        case 'z': return ZoomWindow(true, layout_.zoomStep) ? KeyAction::Redraw : KeyAction::None;
        case 'Z': return ZoomWindow(true, layout_.zoomBigStep) ? KeyAction::Redraw : KeyAction::None;
        case 'a': return ZoomWindow(false, layout_.zoomStep) ? KeyAction::Redraw : KeyAction::None;
        case 'A': return ZoomWindow(false, layout_.zoomBigStep) ? KeyAction::Redraw : KeyAction::None;
        default: return KeyAction::None;
    }
}

bool DrawingScreen::windowAcceptable(const Window& w, float oldWidth) const {
    const float width = w.x2 - w.x1, height = w.y2 - w.y1;
    for (float v : {w.x1, w.y1, w.x2, w.y2})
        if (!(std::fabs(v) <= kMaxWindow)) return false;
    if (!(width >= kMinWindow && width <= kMaxWindow && height > 0)) return false;
    // Far from the origin a small window would lose its width to rounding.
    return oldWidth <= 0 || std::fabs(width - oldWidth) <= oldWidth * 0.01f;
}

bool DrawingScreen::PanWindow(int code) {
    // Up and Left move the picture up and left.
    const float d = (code == keycode::Up || code == keycode::Left) ? 1.0f : -1.0f;
    const bool vertical = code == keycode::Up || code == keycode::Down;
    if (perspective_) {
        if (vertical) {
            viewElevation_ += d * 10 / kDegPerRad;
            if (viewElevation_ * kDegPerRad > 90.1f) viewElevation_ = 90 / kDegPerRad;
            if (viewElevation_ < 0) viewElevation_ = 0;
        } else {
            viewAzimuth_ += d * 15 / kDegPerRad;
            if (std::fabs(viewAzimuth_ * kDegPerRad) > 360.1f)
                viewAzimuth_ -= (viewAzimuth_ > 0 ? 360 : -360) / kDegPerRad;
        }
        return true;
    }
    Window w = win_;
    if (vertical) {
        const float step = d * std::fabs(w.y2 - w.y1) / 6;
        w.y1 += step;
        w.y2 += step;
    } else {
        const float step = d * std::fabs(w.x2 - w.x1) / 6;
        w.x1 += step;
        w.x2 += step;
    }
    if (!windowAcceptable(w, win_.x2 - win_.x1)) return false;
    win_ = w;
    return true;
}

void DrawingScreen::PresetWindow(int n) {
    const float wide = layout_.presetScales[static_cast<size_t>(n)] * 10;
    win_.x1 = -wide / cmFactor_;
    win_.x2 = wide / cmFactor_;
    win_.y1 = -0.75f * wide / cmFactor_;
    win_.y2 = 0.75f * wide / cmFactor_;
    presetState_ = n;
}

// About the world origin, not the window's centre.
bool DrawingScreen::ZoomWindow(bool in, float step) {
    Window w = win_;
    for (float* v : {&w.x1, &w.y1, &w.x2, &w.y2}) *v = in ? *v / step : *v * step;
    if (!windowAcceptable(w, 0)) return false;
    win_ = w;
    return true;
}

}  // namespace sundial
