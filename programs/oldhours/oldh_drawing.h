// The drawing of OLDHOURS: the plane dial drawing with its hours counted in
// an old hour system.  The header has no time-zone row, the hard copy is
// titled by the hour system, the plan view rings G's foot twice, joins it to
// C with a dashed line and starts the shadow line there and the meridian
// where it comes nearest (at the foot, unless the plane declines), the
// marked hour line and the numerals follow the hour labels, and the
// perspective stands the gnomon on its foot and shows its shadow as a
// hatched triangle.
#pragma once
#include <optional>

#include "old_hours_sun.h"
#include "plane_drawing.h"

namespace sundial {

// The hour system a drawing is for: SundialRecord element 36, Italian when
// the element names no system.
HourKind drawingHourKind(const SundialRecord& record);

// The layout of an old-hours drawing for its hour system.
PlaneDrawingLayout oldHoursDrawingLayout(HourKind kind);

// Whether the hour line of this label (hours of the system) is marked with a
// circle: labels strictly between 17.9 and 18.1 (Italian and temporary
// hours) or 5.9 and 6.1 (Babylonian hours).
bool oldHoursMarkedHour(HourKind kind, float label);

// The Roman numeral of an hour line, if it gets one (hours 1..24).  The plan
// view rounds labels within 0.1 of a whole hour to it (23.9167 gives 24);
// the perspective writes only labels that lie 0 to 0.1 above a whole hour.
// Hour 0 (sunrise, or the sunset before) is written as 24.
std::optional<int> oldHoursNumeral(float label, bool planView);

class OldHoursDrawing : public PlaneDialDrawing {
public:
    // Reads the hour system from the record's element 36 once.
    // polarAroundGnomonFoot: polar results were taken around the projection
    // of G (OLDHOURS' default) and are drawn around it.
    OldHoursDrawing(const DrawingContext& ctx, bool polarAroundGnomonFoot);

    HourKind kind() const { return kind_; }

protected:
    bool markedHour(float label) const override { return oldHoursMarkedHour(kind_, label); }
    std::optional<int> hourNumeral(float label, bool plan) const override { return oldHoursNumeral(label, plan); }
    // The perspective: the point at G's foot, the meridian from its point
    // nearest the foot and the gnomon standing on the foot; no cross at C
    // and no point at the origin.
    void DrawPerspectiveGnomon() override;
    // The shadow as the triangle of G's foot, G and the shadow point, hatched.
    void DrawPerspectiveShadow() override;

private:
    OldHoursDrawing(const DrawingContext& ctx, bool polarAroundGnomonFoot, HourKind kind);

    HourKind kind_;
};

}  // namespace sundial
