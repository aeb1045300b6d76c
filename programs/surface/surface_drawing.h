// The drawing of the surface programs: the developed surface (or the part
// of it that an observer sees) on the shared drawing screen, with the
// header's cylinder row and angle box, the frame with its divider, the plan
// inset, the hour lines with noon circle and numerals, the equinox and
// solstice lines, the shadow mark or the hat's shadow, the day lines, the
// observer turned by the arrows and the presets from the radius.  A
// surface program gives the point of a cell, the surface itself (outline,
// marks, construction lines, scale bars), its header and its hat.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "drawing_screen.h"
#include "keyfield.h"
#include "surface_math.h"

namespace sundial {

// The key legend of the surface drawings: every key is always shown.
inline constexpr std::array<LegendPiece, 10> kSurfaceLegend = {{
    {"E", "sc  "},
    {"A", "rrows  "},
    {"Z", "oom "},
    {"A", "Zoom  "},
    {"S", "hadow  "},
    {"P", "gUp "},
    {"P", "gDw  "},
    {"H", "ome "},
    {"E", "nd  "},
    {" 0 1 2 3  H", "rdc"},
}};

// The layout every surface drawing starts from: its title while a hard
// copy is pending, the legend, the shadow labels from row 6 in white, the
// plotting limit of 30000 / 639 half widths, no axes sign, hour numerals
// only for 1..24, the header rule ending at the top-right box, which runs
// from the top of the screen; presets of 50, 20, 5, 2 (largeScale: ten
// times that).
DrawingLayout surfaceLayout(std::string_view hardCopyTitle, bool largeScale);

// The arrows that turn the observer in the visible part, by +10 and -10
// degrees.
struct ObserverKeys {
    int plus = keycode::Left;
    int minus = keycode::Right;
};

class SurfaceDrawing : public DrawingScreen {
public:
    struct Setup {
        bool hat = false;  // shadow mode shows the hat's shadow (the movable rod), not a mark
        SurfaceView view = SurfaceView::Whole;
        float observerRad = 0;
        ObserverKeys observerKeys;
        std::string_view hardCopySurface;  // on the label row from column 63 while a hard copy is pending
    };
    SurfaceDrawing(const DrawingContext& ctx, const DrawingLayout& layout, const Setup& setup);

    SurfaceView view() const { return setup_.view; }
    // The observer's angle in force (radians): the arrows turn it; the
    // dial's record keeps its own.
    float observer() const { return observer_; }
    // A program's mapping of its record, with the observer as turned now.
    template <class Mapping>
    Mapping turnedBy(Mapping m) const {
        m.observer = observer();
        return m;
    }

protected:
    // --- what each surface drawing gives ------------------------------------------
    // The point (world units as plotted) of a cell in the view, none for a
    // cell without a point or on the hidden side.
    virtual std::optional<SurfacePoint> drawnPoint(int slot, int hour) const = 0;
    // What stands under the lines: inset, outline, marks, construction lines
    // and scale bars.
    virtual void DrawSurface() = 0;
    // The hat's shadow in shadow mode (Setup::hat): the shadow of its brim.
    virtual void DrawHatShadow() {}
    // The observer's angle turned by stepDeg degrees.
    virtual float turnedObserver(float observerRad, float stepDeg) const = 0;

    // --- the drawing ---------------------------------------------------------------
    std::optional<WPoint> cellPoint(int slot, int hour) const override;
    void DrawView() override;
    void ScaleLabel() override;
    // The frame with the top-right box of rows 2..4, its divider under row
    // 2 and, for the visible part, its extension around row 5.
    void DrawScreenFrame(int boxRows) override;
    bool PanWindow(int code) override;

    // --- pieces ----------------------------------------------------------------------
    // Row 1 of the header: days and hours, then `label` with the first length
    // and "R-G =" with the second, in whole centimetres from 100 on.
    std::string lengthsRow(std::string_view label, float first, float second) const;
    // A row of the top-right box with an angle: label "####.#" "°E".
    std::string angleRow(std::string_view label, float angleRad) const;
    // The plan inset at the lower left (fixed rod): the surface seen from
    // above, the meridian with S, the direction of G's vertical plane and,
    // in the visible part, the observer.
    void DrawPlanInset(float gAngleRad);
    // The box of the inset at the lower left, `right` pixels wide.
    void DrawInsetBox(int right);
    // A bar of `length` from a tenth of the window's width, at the fraction
    // of its height below its top, with its label at (row, col); in the
    // colour in force.
    void DrawScaleBar(float length, float heightFraction, std::string_view label, int row, int col);
    // One point of a curve drawn point by point (the hat's shadow): none, or
    // one beyond the drawing, breaks the curve; the first point after a
    // break is set, every further one joined to the one before (unless
    // `joins` refuses).
    void CurvePoint(const std::optional<SurfacePoint>& pt, std::optional<WPoint>& previous);
    void DrawHourLines();
    void DrawSolsticeLines();
    void DrawShadow();
    // The radius of the small circles: a two-hundredth of the window's height.
    float markRadius() const { return std::fabs(win_.y2 - win_.y1) / 200; }
    bool ega() const { return videoMode() == VideoMode::Ega; }

    Setup setup_;
    float observer_ = 0;
};

}  // namespace sundial
