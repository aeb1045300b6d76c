// HCYLDIAL: sundials on a horizontal cylinder (the shadow of a rod's tip G)
// and ring dials (the spot of light through a hole, fixed or moved with the
// date), given in the coordinates of the developed surface.
#pragma once
#include <vector>

#include "hcyl_geometry.h"
#include "surface_program.h"

namespace sundial {

extern const ProgramTraits kHcylDialTraits;
extern const SurfaceProgramTexts kHcylTexts;

class HcylDial : public SurfaceDialProgram {
public:
    explicit HcylDial(Platform& p);

    // The answers offered by the next calculation (R, rotation, d, a; angles
    // in degrees): the dial in force's, or those accepted since by a
    // dialogue left with ESC.
    const HcylAnswers& answers() const { return answers_.offered; }
    // The movable hole's angle per day slot (radians) of the dial in force.
    const std::vector<float>& holes() const { return holes_; }

protected:
    void ResetDefaults() override;
    bool CalculateDial(int type) override;
    std::optional<SurfacePoint> listedPoint(int slot, int hour) const override;
    void DataSheetBody(Channel& ch) override;
    void putSurfaceAnswers(RecordWriter& w) const override;
    std::function<void()> readSurfaceAnswers(RecordReader& r, const SundialRecord& record) override;
    void SundialListingHeader() override;
    DialTableSpec dialTableSpec() const override;
    const PrintMenuScreen& printMenuScreen() const override;
    void OwnListing(char key) override;
    void DrawSundial() override;
    void HelpPages() override;

private:
    // The cylinder's or the ring's questions, each answer echoed in the
    // body; false on ESC.
    bool askDial(HcylAnswers& a);
    // Print-menu choice 6: where the movable hole sits on each chosen day.
    void ListHolePositions();

    SurfaceAnswers<HcylAnswers> answers_;
    std::vector<float> holes_;
};

int hcyldial_main(Platform& p);

}  // namespace sundial
