// VCYLDIAL: sundials on the outer or inner surface of a vertical cylinder,
// with a fixed rod, a movable rod (hat sundial) or as a shepherd's sundial,
// given in the coordinates of the developed surface.
#pragma once
#include "surface_program.h"
#include "vcyl_geometry.h"

namespace sundial {

extern const ProgramTraits kVcylDialTraits;
extern const SurfaceProgramTexts kVcylTexts;

class VcylDial : public SurfaceDialProgram {
public:
    explicit VcylDial(Platform& p);

    // The answers of the dial in force (R, d and G's angle in degrees, its
    // surface and rod), offered again by the next calculation.
    const VcylAnswers& answers() const { return answers_; }

protected:
    void ResetDefaults() override;
    bool CalculateDial(int type) override;
    std::optional<SurfacePoint> listedPoint(int slot, int hour) const override;
    void DataSheetBody(Channel& ch) override;
    std::string dialAnswersBytes() const override;
    bool adoptDialAnswers(std::string_view bytes, const SundialRecord& record) override;
    void DrawSundial() override;
    void HelpPages() override;

private:
    // The cylinder's questions, each answer echoed in the body; false on ESC.
    bool askCylinder(VcylAnswers& a);

    VcylAnswers answers_;
};

int vcyldial_main(Platform& p);

}  // namespace sundial
