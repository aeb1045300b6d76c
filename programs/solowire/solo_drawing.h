// SOLOWIRE's drawing: the plane dial's plan view and perspective with the
// straight line in place of the point gnomon: its points, its plan and its
// crossing C with the plane, the shadow of the line in shadow mode, and the
// daily curves of every third day after the first ESC.
#pragma once
#include <string>

#include "daily_curves.h"
#include "monofilar.h"
#include "plane_drawing.h"

namespace sundial {

class SoloWire;

// What the monofilar drawing reads besides the record and the tables.
struct MonofilarDrawingData {
    const ShadowTable& p1Shadow;  // the shadows of P1 and P2 (components 1, 2)
    const ShadowTable& p2Shadow;
    const CurveSizeTable& sizes;  // each slot's curve size
    DailyCurveRecord curve;
    MonofilarLine line;  // P1, P2 (O'x'y'z') and C
};

// The title of a pending hard copy: the curves and the law, cut to 78.
std::string monofilarHardCopyTitle(const DailyCurveRecord& curve);

namespace detail {
struct TitleHolder {
    std::string title;
};
}  // namespace detail

class MonofilarDrawing : private detail::TitleHolder, public PlaneDialDrawing {
public:
    MonofilarDrawing(const DrawingContext& ctx, const MonofilarDrawingData& data);

protected:
    void DrawGnomonBar() override;
    void DrawGnomonMarks() override;
    void DrawPlanShadow() override;
    void DrawPerspectiveGnomon() override;
    void DrawPerspectiveShadow() override;
    std::optional<int> hourNumeral(float label, bool plan) const override;
    bool solsticeLinesInPlan() const override;
    void DrawDayLines() override;

private:
    // Half the window's width, W: the line's plan and C's axis reach 2W.
    float halfWidth() const { return std::max(win_.x2, -win_.x1); }
    // One day's curve of size s, in the plan view.
    void drawCurve(float s);
    // A closed or open run of points of the plane (x', y'), skipping any
    // that is not finite.
    template <class PointAt>
    void chords(int count, PointAt pointAt);

    MonofilarDrawingData data_;
};

// Menu 9: the dial of the last computation or load.
void DrawMonofilarDial(SoloWire& prog);

}  // namespace sundial
