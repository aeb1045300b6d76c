// The output choice and the sun-data listing (menu item 4) with its page
// header.
#include <cmath>

#include "format.h"
#include "program.h"

namespace sundial {

// Choice 1 sends the listing to the printer, any other choice to the screen; on ESC it returns
// false and opens nothing.
bool ProgramBase::ChooseOutput(std::string_view prompt) {
    const std::optional<int> printer = askChoice({.prompt = prompt});
    if (!printer) return false;
    listing.open(*printer == 1 ? "lpt1:" : "scrn:");
    return true;
}

void DesignProgram::PlaceLine(const Place& place) { listing.placeLine(placeLineText(place, model.DegPerRad)); }

void DesignProgram::DialSheetHead(const Place& place, bool spaced) {
    Channel& ch = listing.out();
    ch.write(traits.listingTitle);
    ch.tab(35);
    ch.writeLine("for  " + settings.UserName);
    ch.writeLine(kCreditText);
    ch.lineEnd();
    // The spaced form adds a blank line and writes the place through PlaceLine; otherwise the
    // place text goes straight to the channel.
    if (spaced) {
        ch.lineEnd();
        PlaceLine(place);
    } else {
        ch.writeLine(placeLineText(place, model.DegPerRad));
    }
}

void DesignProgram::DialSheetTimeEquation(const SundialRecord& r) {
    Channel& ch = listing.out();
    ch.write(timeEquationText(r));
    ch.write("\n");
    ch.lineEnd();
}

void DesignProgram::DialSheetRanges(const SundialRecord& r, bool endHoursLine) {
    Channel& ch = listing.out();
    ch.writeLine(dialDaysText(r));
    ch.write(dialHoursText(r));
    if (endHoursLine) ch.lineEnd();
}

SunDataPage DesignProgram::sunDataPage() const {
    return {std::string(traits.listingTitle) + "    " + std::string(kCreditText) + "  -  SUN'S  DATA  "};
}

// Each page gets a cleared screen, the title and page number, an optional zodiac note, the place
// line and two heading rows under a rule; headerWritten is called only after all of them.
void DesignProgram::SunDataPageHeader(const SunDataPage& page) {
    Channel& ch = listing.out();
    listing.clearScreen();
    ch.write(page.title);
    listing.pageNumber(page.pageLabel);
    ch.write("\n");
    ch.lineEnd();
    if (listing.selection().zodiacNote(zodiacDays(sun.answers.daysBy, sun.answers.fixedChoice))) {
        ch.write(kZodiacNote);
        ch.write("\n");
        ch.lineEnd();
    }
    PlaceLine(sun.place);
    const std::string degree(1, kDegreeSign);
    ch.writeLine(" DATE        HOUR          R.A.       DECL.      T.Eq.       Az.       Alt.");
    ch.writeLine(" m.   d.     h.   m.      h.  m.      " + degree + "   '      m.  s.       " + degree + "         " +
                 degree);
    ch.writeLine(std::string(80, '_'));
    listing.headerWritten();
}

namespace {

// Right ascension in hours, into 0..24 as adding or taking 24 hours at a
// time would give, in one step: a value read from a file may be too large
// for steps.
float rightAscensionHours(float v) {
    // fmod keeps the sign of v, so -1 gives -1 and then 23, while -24 gives 0. Above 24, whole
    // multiples become 24 rather than 0, so 30 gives 6 and 48 gives 24.
    if (v < 0) {
        v = std::fmod(v, 24.0f);
        if (v < 0) v += 24;
        v += 0.0f;  // no negative zero
    } else if (v > 24) {
        v = std::fmod(v, 24.0f);
        if (v == 0) v = 24;
    }
    return v;
}

}  // namespace

void DesignProgram::SunDataListing() {
    const double degPerRad = model.DegPerRad;
    const SunDataPage page = sunDataPage();
    // A table value in degrees, times a factor (15 degrees an hour, 4 minutes a degree).
    auto degrees = [&](float rad) {
        // With singlePrecision the factor is narrowed to float and the product is taken in float;
        // otherwise the product is taken in double and narrowed once, which can differ in the last
        // digit.
        if (page.singlePrecision) return rad * static_cast<float>(degPerRad);
        return static_cast<float>(rad * degPerRad);
    };
    while (PrintMenu(ListingKind::SunData, sun.table, dayCount(), hourCount())) {
        Channel& ch = listing.out();
        const ListingSelection s = listing.selection();
        auto header = [&] { SunDataPageHeader(page); };
        header();
        const int n = dayCount();
        for (int i = s.firstSlot; i <= s.lastSlot; ++i) {
            // Slots past the day count hold the special days; a rule line separates them when the
            // selection asks for it.
            if (i == n + 1 && s.ruleBeforeSpecialDays()) ch.writeLine("-------------------");
            Date date = DayToDate(sun.table(i, kDayRow, 1));
            const float ra = rightAscensionHours(
                page.singlePrecision ? degrees(sun.table(i, kSunRow, SunRightAscension)) / 15
                                     : static_cast<float>(sun.table(i, kSunRow, SunRightAscension) * degPerRad / 15));
            // Whole hours and minutes: 6.25 h gives 6 h and 15 m.
            float raH = std::floor(ra), raM = (ra - raH) * 60;
            float v = degrees(sun.table(i, kSunRow, SunDeclination));
            const char* declSign = v < 0 ? "-" : " ";
            // The sign is printed apart from the magnitude, so -23.5 degrees shows as "-", 23 and
            // 30 minutes.
            float declD = std::floor(std::fabs(v)), declM = (std::fabs(v) - declD) * 60;
            // For example, -0.5 degree gives e = -2, printed as "-", 2 m and 0 s.
            float e = page.singlePrecision
                          ? degrees(sun.table(i, kSunRow, SunEquationOfTime)) * 4
                          : static_cast<float>(sun.table(i, kSunRow, SunEquationOfTime) * degPerRad * 4);
            const char* eotSign = e < 0 ? "-" : " ";
            float eotM = std::floor(std::fabs(e)), eotS = (std::fabs(e) - eotM) * 60;
            for (int h = s.firstHour; h <= s.lastHour; ++h) {
                const ClockParts t = clockParts(sun.table(i, h, SunClockHour), page.hours);
                float az = degrees(sun.table(i, h, SunAzimuth));
                float alt = degrees(sun.table(i, h, SunAltitude));
                // Only the first hour row of a day carries the date, right ascension, declination
                // and equation of time; later rows hold only clock time, azimuth and altitude.
                if (h == s.firstHour)
                    ch.writeLine(Using("\\ \\   ##     ##   ##      ##  ##    !##  ##     !##  ##    ####.##    ###.##",
                                       {date.abbr, date.day, t.hours, t.minutes, raH, raM, declSign, declD, declM,
                                        eotSign, eotM, eotS, az, alt}));
                else
                    ch.writeLine(Using("             ##   ##                                       ####.##    ###.##",
                                       {t.hours, t.minutes, az, alt}));
                listing.count();
                // Every hour row counts as one line and may start a new page, which writes the
                // header again.
                listing.pageIfFull(page.pages, header);
            }
            ch.lineEnd();
            // The empty line after a day counts, but only the printer pages on it.
            listing.count();
            if (!listing.onScreen()) listing.pageIfFull(page.pages, header);
            // A stop request leaves the whole listing at once, without finish or another menu.
            if (listing.stopRequested()) return;
        }
        // After each full pass the menu is offered again, until PrintMenu returns false.
        listing.finish(false);
    }
}

}  // namespace sundial
