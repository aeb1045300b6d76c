// HCYLDIAL's drawing: the developed horizontal cylinder (whole, or the part
// an observer sees from a direction across the axis) and the developed
// rings with their month marks and the movable hole's places, on the
// surface programs' drawing.  Y upward on the surface is plotted downward
// in the surface drawings' window.
#pragma once
#include <vector>

#include "hcyl_mapping.h"
#include "surface_drawing.h"

namespace sundial {

class HcylDrawing : public SurfaceDrawing {
public:
    // holes: the movable hole's angle per day slot (radians).
    HcylDrawing(const DrawingContext& ctx, const std::vector<float>& holes);

protected:
    Header header() const override;
    std::optional<SurfacePoint> drawnPoint(int slot, int hour) const override;
    void DrawSurface() override;
    float turnedObserver(float observerRad, float stepDeg) const override;
    // A line does not cross the developed surface's seam.
    bool joins(const WPoint& a, const WPoint& b) const override;
    // The scale label, then the dial's title and its surface.
    void ScaleLabel() override;

private:
    // The mapping of the dial's record, with the observer in force.
    HcylMapping mapping() const;
    // The sketch at the lower left: the cylinder seen from above and its
    // cross-section with the direction of a (and of the observer).
    void DrawPlanSketch();
    void DrawMonthMarks();
    void DrawHoles();
    // The rod, its foot or the hole.
    void DrawGnomon();
    void DrawConstructionLines(float halfHeight, float halfWidth);

    HcylMapping record_;
    const std::vector<float>& holes_;
    float radius_ = 0, distance_ = 0, angle_ = 0, rotation_ = 0;
};

}  // namespace sundial
