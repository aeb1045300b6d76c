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
    int formCol = 39;  // "Rectangular " / "Polar " on row 10
    int gCol = 27;     // G's coordinates on rows 12..14
    std::string_view zGPrompt = "zG'      (ENT =";
    std::string_view pPlaneLabels[3] = {"x'P = ", "y'P = ", "z'P = "};
    int distanceCol = 34;      // row 18
    int heightCol = 54;        // row 18
    bool equationLine = true;  // "Calculated With/Without Time Equation" in the data sheet
};

// The plane dial as computed, with its polar centre and its answers.
struct PlaneDialCopy : DialCopy {
    int centre = 0;            // polar centre used: 0 origin, 1 projection of G
    PlaneDialAnswers answers;  // the answers it was computed from

    explicit PlaneDialCopy(int maxDays) : DialCopy(maxDays) {}
    explicit PlaneDialCopy(DialCopy common) : DialCopy(std::move(common)) {}
};

class PlaneDialProgram : public DesignProgram {
public:
    PlaneDialProgram(Platform& p, const ProgramTraits& traits, const PlaneDialLayout& layout = {},
                     const PlaneQuestionTexts& texts = {});

    PlaneDialAnswers dialAnswers;  // offered again after "(ENT ="
    PlaneDialCopy dial;            // the dial of the last computation or load: what its listing and drawing read

    // The default answers of the dialogue (OLDHOURS centres polar results on G).
    PlaneDialAnswers defaultAnswers;

protected:
    void NewCalculation() override;
    bool drawingIsProjection() const override;
    void ResetDefaults() override;
    const DialCopy& keptDial() const override { return dial; }
    void putDialAnswers(RecordWriter& w) const override;
    FileRead readDialAnswers(RecordReader& own, DialCopy common) override;
    DialLayoutV1 firstDialLayout() const override;
    // What the program writes of its own into a computed dial's record
    // (OLDHOURS: its hour system).
    virtual void stampDialRecord(SundialRecord&) const {}

    // The listing's pieces: the data sheet with its header, and the rows and
    // header texts of the tables.
    void DialDataSheet() override;
    // The data sheet's header: title, user, credit text, place line.
    virtual void SundialListingHeader();
    DialTableSpec dialTableSpec() const override;

    PlaneDialLayout layout;
    PlaneQuestionTexts texts;

private:
    // The dialogue, each part false on ESC: the plane, the results' form and
    // centre, then how G is given; on the polar line, the point P the line
    // passes through and where G lies on it.
    bool askDialogue(PlaneDialAnswers& a);
    bool askPointGMode(PlaneDialAnswers& a, int centre);
    bool askPolarLinePoint(PlaneDialAnswers& a, int system);
    bool askGOnPolarLine(PlaneDialAnswers& a, bool horizontal, float lat);
};

// Menu 9 of the plane dial programs: the dial of the last computation or
// load, in the plane dial drawing.
void DrawPlaneDial(PlaneDialProgram& prog);

}  // namespace sundial
