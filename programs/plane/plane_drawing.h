// The plane dial drawing: the plan view in the dial's result system and the
// perspective view of the dial plane with the gnomon standing on it, inside
// the shared drawing screen.  The other plane dial drawings (old hours,
// bifilar, monofilar) build on PlaneDialDrawing: they override the pieces
// that differ and reuse ProjectView and the perspective's frame.
#pragma once
#include <vector>

#include "drawing_screen.h"

namespace sundial {


// Sines and cosines of the perspective's view azimuth and elevation, each
// taken as 0 below 0.0001 in magnitude.
struct ViewAngles {
    float sA = 0, cA = 1, sE = 0, cE = 1;
};
ViewAngles viewAngles(float azimuth, float elevation);

// A point (x, y) of the dial plane seen from the view: u across, v up.
// A point at height z above the plane adds z x cE to v afterwards.
void ProjectView(const ViewAngles& view, float x, float y, float& u, float& v);

class PlaneDialDrawing : public DrawingScreen {
public:
    // polarCentre: 1 when polar results were taken around the projection of
    // G on the plane (they are drawn where their rectangular twins are).
    PlaneDialDrawing(const DrawingContext& ctx, int polarCentre, const DrawingLayout& layout = {});

protected:
    void DrawPlanView() override;
    void DrawPerspective() override;
    bool perspectiveOffered() const override { return !polarResults(); }

    // G and C of this redraw; C is clipped to the plotting limit by the plan
    // view only (the perspective keeps the last plan view's).
    void placeGnomon();
    void clipCentre();
    // End of the meridian line through C, in the result system; pattern
    // &H0101 when it runs along x (py = 0), else &H9249.
    struct Meridian {
        WPoint end;
        bool alongX = false;
    };
    Meridian meridian() const;

    // The steps of the views that the other plane dial drawings change.
    // Plan view: G's foot, the line to C, the cross at C and the meridian;
    // the shadow of the chosen day and hour.
    virtual void DrawGnomonMarks();
    virtual void DrawPlanShadow();
    // Perspective: the origin's point, the cross at C, the gnomon and the
    // meridian; the shadow with its rays.
    virtual void DrawPerspectiveGnomon();
    virtual void DrawPerspectiveShadow();
    // The hour line marked with a circle at its first point (noon).
    virtual bool markedHour(float label) const { return label > 11.9f && label < 12.1f; }
    // The numeral of an hour line, if it gets one: the plan view writes
    // hours whose fraction is below 0.15, the perspective below 0.1.
    virtual std::optional<int> hourNumeral(float label, bool plan) const;

    // Hour lines and the equinox and solstice lines over any point mapping
    // (plan: the plan view's numeral rule).
    template <class PointAt>
    void drawHourLines(PointAt pointAt, bool plan);
    template <class PointAt>
    void drawSolsticeLines(PointAt pointAt);

    // The perspective: the projection of (x, y) at height z, as plotted.
    WPoint projected(float x, float y, float z = 0) const;
    // The plane's outline, the axis marks with their letters and the origin
    // cross (the first steps of every plane dial perspective).
    void DrawPerspectiveFrame();
    // The projected point of a cell, when it is drawable.
    std::optional<WPoint> projectedPoint(int slot, int hour) const;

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
