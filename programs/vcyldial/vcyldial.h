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

    // The answers offered by the next calculation (R, d and G's angle in
    // degrees, the surface and rod): the dial in force's, or those accepted
    // since by a dialogue left with ESC.
    const VcylAnswers& answers() const { return answers_.offered; }

protected:
    void ResetDefaults() override;
    bool CalculateDial(int type) override;
    std::optional<SurfacePoint> listedPoint(int slot, int hour) const override;
    void DataSheetBody(Channel& ch) override;
    void putSurfaceAnswers(RecordWriter& w) const override;
    std::function<void()> readSurfaceAnswers(RecordReader& r, const SundialRecord& record) override;
    void DrawSundial() override;
    void HelpPages() override;

private:
    // The cylinder's questions, each answer echoed in the body; false on ESC.
    bool askCylinder(VcylAnswers& a);

    SurfaceAnswers<VcylAnswers> answers_;
};

int vcyldial_main(Platform& p);

}  // namespace sundial
