// VCYLDIAL's drawing: the developed vertical cylinder, whole or the half an
// observer sees, on the surface programs' drawing.
#pragma once
#include "surface_drawing.h"
#include "vcyl_mapping.h"

namespace sundial {

class VcylDrawing : public SurfaceDrawing {
public:
    explicit VcylDrawing(const DrawingContext& ctx);

protected:
    Header header() const override;
    std::optional<SurfacePoint> drawnPoint(int slot, int hour) const override;
    void DrawSurface() override;
    void DrawHatShadow() override;
    float turnedObserver(float observerRad, float stepDeg) const override;
    // On the whole surface a line does not cross the seam behind the Y axis.
    bool joins(const WPoint& a, const WPoint& b) const override;

private:
    // The mapping of the dial's record, in the view drawn.
    VcylMapping mapping() const;
    // The shepherd's month marks along the top edge.
    void DrawMonthMarks();
    // The visible part: G's rod from the surface, and the solstices' noon
    // rays when G is due South and the observer nearly East or West.
    void DrawGnomonSeen(float thetaRad);

    VcylMapping record_;  // as the record gives it; the observer turns in the drawing
    float radius_ = 0, distance_ = 0;
};

}  // namespace sundial
