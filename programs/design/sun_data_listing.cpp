// The output choice and the sun-data listing (menu item 4) with its page
// header.
#include <cmath>

#include "format.h"
#include "program.h"

namespace sundial {

bool ProgramBase::ChooseOutput(std::string_view prompt) {
    while (true) {
        PromptLine();
        p.print(prompt);
        int code = GetKey(p).code;
        if (code == keycode::Esc) return false;
        if (code == keycode::Enter) code = '0';
        if (code == '0' || code == '1') {
            listing.open(code == '1' ? "lpt1:" : "scrn:");
            return true;
        }
    }
}

void DesignProgram::PlaceLine(const Place& place) { listing.placeLine(placeLineText(place, model.DegPerRad)); }

SunDataPage DesignProgram::sunDataPage() const {
    return {std::string(traits.listingTitle) + "    " + std::string(kCreditText) + "  -  SUN'S  DATA  "};
}

void DesignProgram::SunDataPageHeader(const SunDataPage& page) {
    Channel& ch = listing.out();
    listing.clearScreen();
    ch.write(page.title);
    listing.pageNumber(page.pageLabel);
    ch.write("\n");
    ch.lineEnd();
    if (sun.answers.fixedDays && sun.answers.fixedChoice == 4 && listing.choice() != 3) {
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
    while (PrintMenu(ListingKind::SunData, sun.table, dayCount(), hourCount())) {
        Channel& ch = listing.out();
        const ListingSelection s = listing.selection();
        auto header = [&] { SunDataPageHeader(page); };
        header();
        const int n = dayCount();
        for (int i = s.firstSlot; i <= s.lastSlot; ++i) {
            if (i == n + 1 && (s.choice == 1 || s.choice == 4)) ch.writeLine("-------------------");
            Date date = DayToDate(sun.table(i, kDayRow, 1));
            const float ra = rightAscensionHours(static_cast<float>(sun.table(i, kSunRow, SunRightAscension) * degPerRad / 15));
            float raH = std::floor(ra), raM = (ra - raH) * 60;
            float v = static_cast<float>(sun.table(i, kSunRow, SunDeclination) * degPerRad);
            const char* declSign = v < 0 ? "-" : " ";
            float declD = std::floor(std::fabs(v)), declM = (std::fabs(v) - declD) * 60;
            float e = static_cast<float>(sun.table(i, kSunRow, SunEquationOfTime) * degPerRad * 4);
            const char* eotSign = e < 0 ? "-" : " ";
            float eotM = std::floor(std::fabs(e)), eotS = (std::fabs(e) - eotM) * 60;
            for (int h = s.firstHour; h <= s.lastHour; ++h) {
                const ClockParts t = clockParts(sun.table(i, h, SunClockHour), page.hours);
                float az = static_cast<float>(sun.table(i, h, SunAzimuth) * degPerRad);
                float alt = static_cast<float>(sun.table(i, h, SunAltitude) * degPerRad);
                if (h == s.firstHour)
                    ch.writeLine(Using("\\ \\   ##     ##   ##      ##  ##    !##  ##     !##  ##    ####.##    ###.##",
                                       {date.abbr, date.day, t.hours, t.minutes, raH, raM, declSign, declD, declM,
                                        eotSign, eotM, eotS, az, alt}));
                else
                    ch.writeLine(Using("             ##   ##                                       ####.##    ###.##",
                                       {t.hours, t.minutes, az, alt}));
                listing.count();
                listing.pageIfFull(page.pages, header);
            }
            ch.lineEnd();
            // The empty line after a day counts, but only the printer pages on it.
            listing.count();
            if (!listing.onScreen()) listing.pageIfFull(page.pages, header);
            if (listing.stopRequested()) return;
        }
        listing.finish(false);
    }
}

}  // namespace sundial
