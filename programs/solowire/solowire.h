// SOLOWIRE: monofilar sundials.  One straight line above a plane of any
// inclination and azimuth; the time is read where its shadow crosses the
// day's curve, of one of eight forms, sized by one of nine laws of the date.
// The framework's program with 50 days, 18 colours, its own titles and
// menu, its dialogue, listings, drawing and help pages.
#pragma once
#include <string>
#include <string_view>

#include "dial_table_listing.h"
#include "monofilar.h"
#include "program.h"

namespace sundial {

extern const ProgramTraits kSoloWireTraits;

// A computed monofilar dial and everything its listing and drawing read,
// kept until the next computation (or load): new values leave it as it was.
struct MonofilarDialCopy : DialCopy {
    MonofilarAnswers answers;        // the answers it was computed from
    ShadowTable p1Shadow, p2Shadow;  // the shadows of the line's points
    CurveSizeTable sizes;            // the size of each day's curve
    MonofilarLine line;              // the line as the computation found it

    explicit MonofilarDialCopy(int maxDays) : DialCopy(maxDays), p1Shadow(maxDays), p2Shadow(maxDays), sizes(maxDays) {}
    explicit MonofilarDialCopy(DialCopy common)
        : DialCopy(std::move(common)), p1Shadow(slotsOf(*this)), p2Shadow(slotsOf(*this)), sizes(slotsOf(*this)) {}

private:
    static int slotsOf(const DialCopy& d) { return d.shadow.slots() - 4; }
};

class SoloWire : public DesignProgram {
public:
    explicit SoloWire(Platform& p);

    MonofilarAnswers answers;   // offered again after "(ENT ="
    CurveSizeTable typedSizes;  // the sizes of law 9, offered again
    MonofilarDialCopy dial;     // the dial of the last computation or load

protected:
    void inputTitleBar() override;
    void menuEntryTail(const MenuEntry& e) override;
    SunDataPage sunDataPage() const override;
    void NewCalculation() override;
    const DialCopy& keptDial() const override { return dial; }
    // The dial's part of a dial file: the answers (plane, line, curve, law),
    // the line's point shadows and the curve sizes; the line is worked out
    // again when it is read.
    void putDialAnswers(RecordWriter& w) const override;
    FileRead readDialAnswers(RecordReader& own, DialCopy common) override;
    DialLayoutV1 firstDialLayout() const override;
    void DrawSundial() override;
    void HelpPages() override;

    // The listing's pieces: the data sheet with its header, the tables' rows.
    void SundialListingHeader();
    void DialDataSheet() override;
    DialTableSpec dialTableSpec() const override;
};

int solowire_main(Platform& p);

}  // namespace sundial
