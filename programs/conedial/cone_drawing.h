// CONEDIAL's drawing: the developed cone (a circular sector, whole or
// truncated, vertex up or down) or, for the fixed G, the side view an
// observer sees, on the surface programs' drawing with the world's y
// growing upward.
#pragma once
#include "cone_mapping.h"
#include "surface_drawing.h"

namespace sundial {

class ConeDrawing : public SurfaceDrawing {
public:
    explicit ConeDrawing(const DrawingContext& ctx);

    // The title on the scale label's row, by dial type, view and surface.
    static std::string title(const ConeMapping& m);

protected:
    Header header() const override;
    std::optional<SurfacePoint> drawnPoint(int slot, int hour) const override;
    void DrawSurface() override;
    void DrawHatShadow() override;
    float turnedObserver(float observerRad, float stepDeg) const override;
    // On the developed sector a line does not cross the seam at its edges.
    bool joins(const WPoint& a, const WPoint& b) const override;
    void ScaleLabel() override;
    // The rule under the header drawn again, as the second key loop starts.
    void SecondLoopStarts() override;

private:
    ConeMapping mapping() const;
    // A point of the developed sector at slant distance rho from the vertex
    // and angle psi from the central generatrix.
    WPoint sectorPoint(float rho, float psi) const;
    // The angle from the central generatrix of a point of the sector.
    float sectorAngle(const WPoint& p) const;
    void DrawSector();
    void DrawSideView();

    ConeMapping record_;            // as the record gives it; the observer turns in the drawing
    float zG_ = 0, d_ = 0, a_ = 0;  // G: height in the cone frame, distance, angle (radians)
    float theta_ = 0;               // the sector's half angle
};

}  // namespace sundial
