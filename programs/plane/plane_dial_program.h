// A design program whose dial is the plane dial: its dialogue, its computed
// dial with a copy of what it was computed from, its listing and its part of
// the dial files.  FLATDIAL is this program; OLDHOURS differs only in echo
// positions, one prompt and its titles.
#pragma once
#include <string>
#include <string_view>

#include "dial_table_listing.h"
#include "plane_dial.h"
#include "plane_dialog.h"
#include "program.h"

namespace sundial {

// Where the plane dial dialogue echoes its answers.
struct PlaneDialLayout {
    int formCol = 39;                           // "Rectangular " / "Polar " on row 10
    int gCol = 27;                              // G's coordinates on rows 12..14
    std::string_view zGPrompt = "zG'      (ENT =";
    std::string_view pPlaneLabels[3] = {"x'P = ", "y'P = ", "z'P = "};
    int distanceCol = 34;                       // row 18
    int heightCol = 54;                         // row 18
    bool equationLine = true;                   // "Calculated With/Without Time Equation" in the data sheet
};

// The plane dial as computed, with its polar centre and its answers.
struct PlaneDialCopy : DialCopy {
    int centre = 0;             // polar centre used: 0 origin, 1 projection of G
    PlaneDialAnswers answers;   // the answers it was computed from

    explicit PlaneDialCopy(int maxDays) : DialCopy(maxDays) {}
};

class PlaneDialProgram : public DesignProgram {
public:
    PlaneDialProgram(Platform& p, const ProgramTraits& traits, const PlaneDialLayout& layout = {},
                     const PlaneQuestionTexts& texts = {});

    PlaneDialAnswers dialAnswers;  // offered again after "(ENT ="
    PlaneDialCopy dial;            // the dial of the last computation or load: what its listing and drawing read

    // The dial's part of a dial file, and reading it back: false (nothing
    // changed) for a part that is damaged or out of range.
    std::string dialPayload() const override;
    bool loadDialPayload(std::string_view payload) override;

    // The default answers of the dialogue (OLDHOURS centres polar results on G).
    PlaneDialAnswers defaultAnswers;

protected:
    void NewCalculation() override;
    void SundialListing() override;
    bool drawingIsProjection() const override;
    // Whether a dial file's record is one this program can take (OLDHOURS:
    // of its hour system).
    virtual bool dialRecordFits(const SundialRecord&) const { return true; }
    void ResetDefaults() override;

    // The listing's pieces: the data sheet with its header, and the rows and
    // header texts of the tables.
    void DialDataSheet();
    // The data sheet's header: title, user, credit text, place line.
    virtual void SundialListingHeader();
    virtual DialTableSpec dialTableSpec() const;

    PlaneDialLayout layout;
    PlaneQuestionTexts texts;

private:
    bool askDialogue(PlaneDialAnswers& a);
    void keepComputedDial(const PlaneDialResult& r);
};

// Menu 9 of the plane dial programs: the dial of the last computation or
// load, in the plane dial drawing.
void DrawPlaneDial(PlaneDialProgram& prog);

}  // namespace sundial
