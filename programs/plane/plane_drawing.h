// The plane dial drawing: the plan view in the dial's result system and the
// perspective view of the dial plane with the gnomon standing on it, inside
// the shared drawing screen.  What only plane dials have lives here: the
// inclination and azimuth in the header, the result system and polar
// results, the gnomon's bar and the perspective with its key and label.
// The other plane dial drawings (old hours, bifilar, monofilar) build on
// PlaneDialDrawing: they override the pieces that differ and reuse
// ProjectView and the perspective's frame.
#pragma once
#include <functional>
#include <vector>

#include "drawing_screen.h"

namespace sundial {

// Sines and cosines of the perspective's view azimuth and elevation, each
// taken as 0 below 0.0001 in magnitude.
struct ViewAngles {
    float sA = 0, cA = 1, sE = 0, cE = 1;
};
ViewAngles viewAngles(float azimuthRad, float elevationRad);

// The point (xLen, yLen) of the dial plane, in the dial's length unit, seen
// from the view: uLen across, vLen up, in the same unit.  A point at height
// z above the plane adds z x cE to vLen afterwards.
void ProjectView(const ViewAngles& view, float xLen, float yLen, float& uLen, float& vLen);

// The key legend of the plane dial drawings.
inline constexpr std::array<LegendPiece, 11> kPlaneLegend = {{
    {"E", "sc  "},
    {"A", "rrows  "},
    {"Z", "oom "},
    {"A", "Zoom  "},
    {"S", "hdw "},
    {"P", "gUp ", LegendPiece::When::InShadowMode},
    {"P", "gDw  ", LegendPiece::When::InShadowMode},
    {"H", "ome ", LegendPiece::When::InShadowMode},
    {"E", "nd  ", LegendPiece::When::InShadowMode},
    {"P", "ersp  ", LegendPiece::When::Offered},  // the perspective, rectangular results only
    {"0123  H", "rdc"},
}};

// The plotting limit's factor of the wire dials (bifilar and monofilar),
// whose points reach farther out than those of a point gnomon.
inline constexpr float kWireDialLimitFactor = 30000;

// What the plane dial drawings differ in, as data.
struct PlaneDrawingLayout {
    DrawingLayout screen{.hardCopyTitle = "PLANE SUNDIAL", .legend = kPlaneLegend};
    bool timeZoneRow = true;  // header row 4, "TZ  = ###   h"
    // The plan view's marks of the gnomon: a second, larger ring round G's
    // foot (window width / 200) before the first, the pattern of the line
    // from G's foot to C, and whether the lines start from G's foot instead
    // of C: the shadow line at the foot (a point is set there), the meridian
    // line at its own point nearest the foot, in both views.
    bool footRing = false;
    uint16_t footToCentrePattern = 0xFFFF;
    bool linesFromFoot = false;
    // The colour of the perspective's hour lines: a fixed colour of the PC,
    // or -1 for the colour file's HourLine (as in the plan view).
    int perspectiveHourColour = -1;
    // A point with a coordinate of this size or more (in the result system,
    // polar results turned back) is a mark, never drawn at any zoom.
    float pointLimit = kNoPoint;
};

class PlaneDialDrawing : public DrawingScreen {
public:
    // polarAroundGnomonFoot: polar results were taken around the projection
    // of G on the plane (they are drawn where their rectangular twins are).
    PlaneDialDrawing(const DrawingContext& ctx, bool polarAroundGnomonFoot, const PlaneDrawingLayout& layout = {});

    // The view shown and the perspective's view angles (radians).
    bool perspective() const { return perspective_; }
    float viewAzimuth() const { return viewAzimuth_; }
    float viewElevation() const { return viewElevation_; }

protected:
    // The systems a plane dial's results may be given in.
    enum class ResultSystem { Plane, Oxyz };

    Header header() const override;
    void DrawView() override;
    std::optional<WPoint> cellPoint(int slot, int hour) const override;
    // The day lines are not drawn in the perspective.
    bool dayLinesOffered() const override { return !perspective_; }
    bool pieceOffered(const LegendPiece&) const override { return perspectiveOffered(); }
    void ScaleLabel() override;
    KeyAction dispatchKey(int code) override;
    bool PanWindow(int code) override;

    // Whether P switches to the perspective view (rectangular results only).
    bool perspectiveOffered() const { return !polar_; }
    // A table cell in the result system (polar results turned back, with the
    // polar centre added): nothing for an hour without a shadow point.
    std::optional<WPoint> resultPoint(int slot, int hour) const;

    // G and C of this redraw; C is clipped to the plotting limit by the plan
    // view only (the perspective keeps the last plan view's).
    void placeGnomon();
    void clipCentre();
    // The meridian line from its start (C, or its point nearest G's foot
    // with PlaneDrawingLayout::linesFromFoot) to its end, in the result
    // system; pattern &H0101 when it runs along x (py = 0), else &H9249.
    struct Meridian {
        WPoint start, end;
        bool alongX = false;
    };
    Meridian meridian() const;

    // The steps of the views that the other plane dial drawings change.
    // The bar under the header, z'G long (drawn in either view).
    virtual void DrawGnomonBar();
    virtual void DrawPlanView();
    virtual void DrawPerspective();
    // Plan view: G's foot, the line to C, the cross at C and the meridian;
    // the shadow of the chosen day and hour.
    virtual void DrawGnomonMarks();
    virtual void DrawPlanShadow();
    // Where the plan view's shadow line starts, as plotted: C, or G's foot
    // (PlaneDrawingLayout::linesFromFoot).
    WPoint shadowLineStart() const;
    // Perspective: the origin's point, the cross at C, the gnomon and the
    // meridian; the shadow with its rays.
    virtual void DrawPerspectiveGnomon();
    virtual void DrawPerspectiveShadow();
    // The hour line marked with a circle at its first point (noon).
    virtual bool markedHour(float label) const { return label > 11.9f && label < 12.1f; }
    // Whether the plan view draws the equinox and solstice lines.
    virtual bool solsticeLinesInPlan() const { return true; }
    // The numeral of an hour line, if it gets one: the plan view writes
    // hours whose fraction is below 0.15, the perspective below 0.1.
    virtual std::optional<int> hourNumeral(float label, bool plan) const;

    // Hour lines (in `colour`) and the equinox and solstice lines over any
    // point mapping (plan: the plan view's numeral rule).
    using CellPoints = std::function<std::optional<WPoint>(int slot, int hour)>;
    void drawHourLines(const CellPoints& pointAt, bool plan, int colour);
    void drawSolsticeLines(const CellPoints& pointAt);

    // The perspective: the projection of (x, y) at height z (the dial's
    // length unit), as plotted.
    WPoint projected(float xLen, float yLen, float zLen = 0) const;
    // The plane's outline, the axis marks with their letters and the origin
    // cross (the first steps of every plane dial perspective).
    void DrawPerspectiveFrame();
    // The projected point of a cell, when it is drawable.
    std::optional<WPoint> projectedPoint(int slot, int hour) const;
    // The projected shadow point of the shadow day and hour, as plotted,
    // when it lies strictly within the plotting limit.
    std::optional<WPoint> projectedShadow() const;

    PlaneDrawingLayout planeLayout_;
    ResultSystem resultSystem_ = ResultSystem::Plane;
    bool polar_ = false;                         // results as radius and angle
    float polarCentreX_ = 0, polarCentreY_ = 0;  // added back to polar results
    bool perspective_ = false;
    float viewAzimuth_ = -30.0f / DegPerRadSingle, viewElevation_ = 20.0f / DegPerRadSingle;  // radians
    float gx_ = 0, gy_ = 0, gz_ = 0;  // G's foot and height in the result system
    float cx_ = 0, cy_ = 0;           // the centre C
    ViewAngles view_;
    // Projected points (u, v) of the cells; valid false for hours without a
    // shadow point.
    struct Projected {
        float u = 0, v = 0;
        bool valid = false;
    };
    std::vector<Projected> projectedPoints_;
    int projectedHours_ = 0;
};

}  // namespace sundial
