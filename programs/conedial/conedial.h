// CONEDIAL: sundials on the outer or inner surface of a cone with a
// vertical axis (vertex up or down, whole or truncated), with a fixed point
// G, a movable G with a hat or as a shepherd's sundial, listed along a
// circumference and the generatrix of the developed cone.
#pragma once
#include "cone_geometry.h"
#include "cone_mapping.h"
#include "surface_program.h"

namespace sundial {

extern const ProgramTraits kConeDialTraits;
extern const SurfaceProgramTexts kConeTexts;

// The print menu of the cone: the shared entries, the keys of a running
// listing one row lower (row 20 may hold the second option's second line).
extern const PrintMenuScreen kConePrintMenu;

class ConeDial : public SurfaceDialProgram {
public:
    explicit ConeDial(Platform& p);

    // The answers of the dialogue as last accepted (ESC part-way keeps those
    // given so far), offered again by the next calculation.
    const ConeAnswers& answers() const { return answers_.offered; }
    // How the listing gives X: along the circumference through the point
    // (6) or along a base circumference (7).
    ConeListing listingChoice() const { return listing_; }

protected:
    void ResetDefaults() override;
    void menuEntryTail(const MenuEntry& e) override;
    bool CalculateDial(int type) override;
    std::optional<SurfacePoint> listedPoint(int slot, int hour) const override;
    void DataSheetBody(Channel& ch) override;
    void putSurfaceAnswers(RecordWriter& w) const override;
    std::function<void()> readSurfaceAnswers(RecordReader& r, const SundialRecord& record) override;
    void DrawSundial() override;
    void HelpPages() override;
    SunDataPage sunDataPage() const override;
    const PrintMenuScreen& printMenuScreen() const override { return kConePrintMenu; }
    void PrintMenuOptions(ListingKind kind) override;
    bool printMenuOptionKey(ListingKind kind, int code) override;
    void SundialListing() override;
    void SundialListingHeader() override;
    DialTableSpec dialTableSpec() const override;

public:
    // The dialogue's steps: the kind of cone, its measures (whole or
    // truncated), the point G.
    enum class DialogueStep { Kind, Measures, PointG, Done, Leave };

private:
    StepOutcome askKind(ConeAnswers& a);
    StepOutcome askWholeCone(ConeAnswers& a);
    StepOutcome askTruncatedCone(ConeAnswers& a);
    StepOutcome askPointG(ConeAnswers& a);
    // The listed point of a cell in the listing's choice.
    std::optional<ConeListedPoint> listed(int slot, int hour) const;
    // The coordinate lines of the listing header and the tables' head.
    std::vector<std::string> coordinateLines() const;

    SurfaceAnswers<ConeAnswers> answers_;
    ConeListing listing_ = ConeListing::AlongShadowCircle;
};

// Degrees of an angle of the cone's record.
float coneDegrees(float rad);

int conedial_main(Platform& p);

}  // namespace sundial
