// The bifilar dial drawing: the plane dial drawing with the dial centre and
// the two wires in place of the gnomon, in plan and in perspective.  Points
// are drawn within a limit of 30000 / 639 of the window's half width; the
// no-point mark and the far points of parallel shadows never, at any zoom.
#pragma once
#include <array>

#include "bifilar.h"
#include "plane_drawing.h"

namespace sundial {

class TwinWire;

// The key legend, the hard copy's title, the limit factor and the rows of
// the shadow labels of the bifilar drawing.
PlaneDrawingLayout bifilarDrawingLayout();

class BifilarDrawing : public PlaneDialDrawing {
public:
    // wires: the two wires in the dial's result system (one length unit).
    BifilarDrawing(const DrawingContext& ctx, const std::array<Wire, 2>& wires);

    // The end of the dashed line from the centre C, in the result system:
    // toward North (x = 2T) on a horizontal dial, else down the line of
    // greatest slope (y = 2T).
    WPoint centreLineEnd() const;

protected:
    // "North" at the left edge of a horizontal dial, in both views.
    void ScaleLabel() override;
    // No bar under the header: the plan view draws its own.
    void DrawGnomonBar() override {}
    // Plan view: the centre, the wires' plans and the 100-unit bar.
    void DrawGnomonMarks() override;
    // The time point of the shadow day and hour, a circle alone.
    void DrawPlanShadow() override;
    // Perspective: the normal at the origin, the centre and the raised wires.
    void DrawPerspectiveGnomon() override;
    void DrawPerspectiveShadow() override;
    // Both views write the numeral of an hour whose fraction is below 0.1.
    std::optional<int> hourNumeral(float label, bool plan) const override;

private:
    // What the centre C is: a point within the limit T, a point beyond it,
    // a far point of parallel shadows (only its direction is drawn), or no
    // point at all.
    enum class CentreKind { Point, Beyond, Mark, None };
    CentreKind centreKind() const;
    float T() const { return limit_; }

    std::array<Wire, 2> wires_;
    float xc_ = 0, yc_ = 0;  // the centre in the result system
    bool horizontal_ = false;
};

// Menu 9 of TWINWIRE: the dial of the last computation or load.
void DrawBifilarDial(TwinWire& prog);

}  // namespace sundial
