// TWINWIRE: bifilar sundials.  Two straight wires are stretched above a
// plane of any inclination and azimuth; the time point of a day and hour is
// where their shadows cross.  The design-program framework with the
// bifilar dial's dialogue, listings, drawing, help pages and dial files.
#pragma once
#include <string>
#include <string_view>

#include "bifilar.h"
#include "dial_table_listing.h"
#include "program.h"

namespace sundial {

extern const ProgramTraits kTwinWireTraits;

// A computed bifilar dial and everything its listing and drawing read, kept
// until the next dial computation (or load): new values leave it as it was.
struct BifilarDialCopy : DialCopy {
    BifilarAnswers answers;  // the answers it was computed from
    BifilarWires wires;      // both systems; the directions in the result system

    explicit BifilarDialCopy(int maxDays) : DialCopy(maxDays) {}
    explicit BifilarDialCopy(DialCopy common) : DialCopy(std::move(common)) {}
    int resultSystem() const { return record[BD_ResultSystem] == 1 ? 1 : 0; }
    // The dial centre in the result system.
    PlanePoint centre() const;
};

// The values the bifilar listings print: x, y (or radius and angle) within
// -99999 .. 99999; anything else is blank.
inline constexpr ValueWindow kBifilarListed{-99999, 99999};

class TwinWire : public DesignProgram {
public:
    explicit TwinWire(Platform& p);

    // The answers offered again after "(ENT ="; their wires are the points
    // offered for every coordinate, set once at start-up and kept by a
    // reset of the defaults.
    BifilarAnswers answers;
    BifilarDialCopy dial;  // the dial of the last computation or load

protected:
    void inputTitleBar() override;
    void ResetDefaults() override;
    void NewCalculation() override;
    const DialCopy& keptDial() const override { return dial; }
    // The dial's part of a dial file: the answers with the wire points; the
    // wires are worked out again when it is read.
    void putDialAnswers(RecordWriter& w) const override;
    FileRead readDialAnswers(RecordReader& own, DialCopy common) override;
    DialLayoutV1 firstDialLayout() const override;
    SunDataPage sunDataPage() const override;
    const PrintMenuScreen& printMenuScreen() const override;
    bool drawingIsProjection() const override;
    void DrawSundial() override;
    void HelpPages() override;

    // The data sheet, and the rows and header texts of the tables.
    void DialDataSheet() override;
    DialTableSpec dialTableSpec() const override;

private:
    // The dialogue of NEW Calculation; false on ESC (the answers given so
    // far kept).
    bool askDialogue(BifilarAnswers& a);
    // The four wire points in the system `pointSystem`; each wire asked
    // again until its points differ.  False on ESC.
    bool askWires(BifilarAnswers& a, int pointSystem);
    // A refusal in the prompt box: beep, the message, one key.
    void refuse(std::string_view message);
};

int twinwire_main(Platform& p);

}  // namespace sundial
