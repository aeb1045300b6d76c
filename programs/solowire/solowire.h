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
struct MonofilarDialCopy {
    MonofilarResult result;     // record, time points, the line's point shadows, sizes, line
    SunTable sun;               // day numbers, clock hours and declinations of the dial
    Place place;                // the place it was computed for
    bool zodiacDays = false;    // the days were the beginnings of the zodiac signs
    MonofilarAnswers answers;   // the answers it was computed from

    explicit MonofilarDialCopy(int maxDays) : result(maxDays), sun(maxDays) {}
    const SundialRecord& record() const { return result.record; }
    int dayCount() const { return static_cast<int>(result.record[SR_DayCount]); }
    int hourCount() const { return static_cast<int>(result.record[SR_HourCount]); }
};

class SoloWire : public DesignProgram {
public:
    explicit SoloWire(Platform& p);

    MonofilarAnswers answers;   // offered again after "(ENT ="
    CurveSizeTable typedSizes;  // the sizes of law 9, offered again
    MonofilarDialCopy dial;     // the dial of the last computation or load

    std::string dialPayload() const override;
    bool loadDialPayload(std::string_view payload) override;

protected:
    void inputTitleBar() override;
    void menuEntryTail(const MenuEntry& e) override;
    SunDataPage sunDataPage() const override;
    void NewCalculation() override;
    void SundialListing() override;
    void DrawSundial() override;
    void HelpPages() override;

    // The listing's pieces: the data sheet with its header, the tables' rows.
    void SundialListingHeader();
    void DialDataSheet();
    DialTableSpec dialTableSpec() const;

private:
    void keepComputedDial(const MonofilarResult& r);
};

int solowire_main(Platform& p);

}  // namespace sundial
