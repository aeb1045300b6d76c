// The listing object: channel, selection, pages and the keys between days;
// the clock-hour rules and the place line every listing prints.
#include "listing.h"

#include <cmath>

#include "format.h"
#include "keyfield.h"
#include "pc_names.h"
#include "program.h"

namespace sundial {

// For T = 7.5, every rule gives 7 h 30 min. RoundedMinutes nudges T up so that a value like
// 7.999996 gives hour 8 and floor(-0.0002 + 0.5) = 0 minutes, instead of 7 h 59 min.
ClockParts clockParts(float T, ClockRule rule) {
    switch (rule) {
        case ClockRule::TemplateRounds: {
            const float hours = std::floor(T);
            return {hours, (T - hours) * 60};
        }
        case ClockRule::CutMinutes: {
            const float hours = std::floor(T);
            return {hours, std::floor((T - hours) * 60)};
        }
        case ClockRule::RoundedMinutes: {
            const float hours = std::floor(T + 0.00001f);
            return {hours, std::floor((T - hours) * 60 + 0.5f)};
        }
    }
    // Reached only for a value outside the enum.
    return {};
}

std::string placeLineText(const Place& place, double degPerRad) {
    // Degrees and minutes; minutes of 59.5 or more go to the next degree.
    struct DegMin {
        float deg, min;
    };
    // Works on the absolute value so the minutes stay positive, and puts the sign back on the
    // degrees afterwards. For 45.995°, the minutes come to 59.7, which rounds up to 46° 0'.
    auto split = [&](float angleRad) {
        const float v = static_cast<float>(angleRad * degPerRad);
        DegMin d{std::floor(std::fabs(v)), 0};
        d.min = (std::fabs(v) - d.deg) * 60;
        if (d.min >= 59.5f) {
            d.min = 0;
            d.deg += 1;
        }
        if (v < 0) d.deg = -d.deg;
        return d;
    };
    const DegMin lat = split(place.latitudeRad), lon = split(place.longitudeRad);
    const std::string mark(1, kRightGuillemet);
    const std::string_view degree(&kDegreeSign, 1);
    return Using("\\                  \\   " + mark + " Latit. ###! ##!  " + mark + " Longit. ####! ##! \\   \\ " +
                     mark + " TZ ###h",
                 {place.name, lat.deg, degree, lat.min, "'", lon.deg, degree, lon.min, "'",
                  place.longitudeRad < 0 ? "East " : "West ", place.timeZone});
}

std::string timeEquationText(const SundialRecord& r) {
    // Any flag value other than exactly 1 prints "Without".
    return std::string("Calculated ") + (r[SR_TimeEquationFlag] == 1 ? "With" : "Without") + " Time Equation ";
}

std::string dialDaysText(const SundialRecord& r) {
    const Date first = DayToDate(r[SD_FirstDay]), last = DayToDate(r[SD_LastDay]);
    return Using("Days  :  from   \\ \\  ##   to  \\ \\  ##   -  Interval    ###  days",
                 {first.abbr, first.day, last.abbr, last.day, r[SD_DayInterval]});
}

std::string dialHoursText(const SundialRecord& r) {
    return Using("Hours :  from     ##.##   to    ##.##   -  Interval  ##.##  hours",
                 {r[SD_FirstHour], r[SD_LastHour], r[SD_HourInterval]});
}

void Listing::pageNumber(std::string_view label, int col) {
    channel_->tab(col);
    channel_->write(std::string(label) + plainNumber(static_cast<float>(page_)));
}

void Listing::placeLine(std::string_view text) {
    channel_->write(text);
    channel_->write("\n");
    channel_->lineEnd();
}

// The first page's own counts apply only while no page has been turned since select, and only when
// they are non-zero. The counter must pass the limit, so with 14 the page is full at 15.
bool Listing::pageFull(const PageRule& rule) const {
    int limit = onScreen() ? rule.screenLines : rule.paperLines;
    const int first = onScreen() ? rule.firstScreenLines : rule.firstPaperLines;
    if (firstPage_ && first != 0) limit = first;
    return lines_ > limit;
}

void Listing::pageIfFull(const PageRule& rule, const std::function<void()>& header) {
    if (pageFull(rule)) turnPage(rule.beepOnScreen, header);
}

// On the screen, the page number stays the same and the screen is cleared after the key. On paper,
// nextPage adds the form feed and increments the page. Either way, later pages use the normal
// limits.
void Listing::turnPage(bool beepOnScreen, const std::function<void()>& header) {
    if (onScreen()) {
        screenWait(beepOnScreen);
        p_.cls();
    } else {
        nextPage();
    }
    firstPage_ = false;
    header();
}

// Does not wait when no key is pending. SPACE pauses only on the screen; on paper it is read and
// ignored, like any key other than ESC.
bool Listing::stopRequested() {
    const auto k = p_.inkey();
    if (!k) return false;
    const int code = keyCode(*k);
    if (code == keycode::Esc) return true;
    if (code == keycode::Space && onScreen()) p_.waitKey();
    return false;
}

void Listing::screenWait(bool beep) {
    if (!onScreen()) return;
    if (beep) beep_();
    p_.waitKey();
}

// On paper no key wait follows; only the last form feed is written.
void Listing::finish(bool beepOnScreen) {
    if (onScreen())
        screenWait(beepOnScreen);
    else
        formFeed();
}

}  // namespace sundial
