// The listing channel (screen or printer), the print menu that picks the
// days and hours, and the sun-data listing with its paging.
#include <cmath>

#include "format.h"
#include "program.h"

namespace sundial {

bool DesignProgram::ChooseOutput() {
    ScreenOutput = 0;
    while (true) {
        PromptLine();
        p.print("Display / Printer  0/1  ");
        int code = GetKey(p).code;
        if (code == keycode::Esc) return false;
        if (code == keycode::Enter) code = '0';
        if (code == '1') {
            listing = p.openChannel("lpt1:");
            return true;
        }
        if (code == '0') {
            listing = p.openChannel("scrn:");
            ScreenOutput = 1;
            return true;
        }
    }
}

namespace {

// The requested slot nearest to day d; a tie keeps the earlier day.
int nearestSlot(const SunTable& table, int dayCount, float d) {
    int candidate = 1;
    for (int s = 1; s <= dayCount; ++s) {
        float ds = table(s, kDayRow, 1);
        if (ds == d) return s;
        if (ds < d) {
            candidate = s;
            continue;
        }
        if (s == candidate) return s;
        return (ds - d) < (d - table(candidate, kDayRow, 1)) ? s : candidate;
    }
    return candidate;
}

}  // namespace

bool DesignProgram::PrintMenu(bool dial, const SunTable& table, int days, int hours) {
    TitleFrame();
    colour(Highlight, TitleText);
    at(4, 4, ScreenOutput == 1 ? "DISPLAY DATA" : "PRINT DATA");
    auto entry = [&](int row, std::string_view key, std::string_view text) {
        colour(FrameKey, Background);
        at(row, 2, key);
        colour(Text, Background);
        p.print(text);
    };
    entry(7, "  1 - ", "At a given Hour               in ALL Days    (Hour-Line)");
    entry(9, "  2 - ", "At a given Day                in ALL Hours   (Daily-Line)");
    entry(11, "  3 - ", "At SOLSTICES and EQUINOCE     in ALL Hours");
    entry(13, "  4 - ", "At ALL Days                   in ALL Hours");
    if (dial) entry(15, "  5 - ", "SUNDIAL'S  DATA");
    entry(17, "  0 - ", "Main Menu  ");
    p.color(12);
    at(20, 2, " ESC  Stop Printing    -    SPACE  Interrupt Scrolling");
    colour(Text, Background);

    int code;
    while (true) {
        PromptLine();
        p.print("Select");
        code = GetKey(p).code;
        if (code == keycode::Enter) code = '0';
        if (code == keycode::Esc || code == '0') return false;
        if (code >= '1' && code <= (dial ? '5' : '4')) break;
    }
    Selection& s = selection;
    s.choice = code - '0';
    s.page = 1;
    s.firstHour = 1;
    s.lastHour = hours;
    switch (s.choice) {
        case 5: return true;
        case 3:
            s.firstSlot = days + 1;
            s.lastSlot = days + 3;
            return true;
        case 4:
            s.firstSlot = 1;
            s.lastSlot = days + 3;
            return true;
        case 1: {
            TitleFrame();
            at(4, 4, "PRINT  DATA - At a given Hour - ALL Days (Hour-Line)");
            for (int h = 1; h <= hours; ++h) {
                int column = (h - 1) / 12, k = (h - 1) % 12 + 1;
                at(6 + k, 4 + 30 * column, Using("## ) ##.##", {h, table(1, h, SunClockHour)}));
            }
            const FieldAnswer hour = askNumber("Select HOUR   (ENT =Menu) ", 45, 1, static_cast<float>(hours));
            if (hour.escaped() || hour.kept()) return false;
            s.firstHour = s.lastHour = static_cast<int>(hour.value);
            s.firstSlot = 1;
            s.lastSlot = days + 3;
            return true;
        }
        case 2: {
            while (true) {
                const FieldAnswer date = askNumber("Select DAY :  MMDD  (0321=Equin. - 0621,1221=Solst.) (ENT =0321) ", 69, 101, 1231);
                if (date.escaped()) return false;
                const float v = date.valueOr(321);
                int slot;
                if (v == 321 || v == 621 || v == 1221) {
                    slot = days + (v == 321 ? 1 : (v == 621 ? 2 : 3));
                } else {
                    int month = static_cast<int>(std::floor(v / 100));
                    float day = v - 100.0f * static_cast<float>(month);
                    if (month < 1 || month > 12) continue;
                    float d = static_cast<float>(MonthStart[static_cast<size_t>(month)]) + day;
                    // Days that run across the new year hold January as days
                    // above 365: a date before the first day is next year's.
                    if (days > 1 && table(days, kDayRow, 1) > 365 && d < table(1, kDayRow, 1)) d += 365;
                    slot = days == 1 ? 1 : nearestSlot(table, days, d);
                }
                s.firstSlot = s.lastSlot = slot;
                return true;
            }
        }
    }
    return false;
}

void DesignProgram::PlaceLine(const Place& place) {
    const float latitude = place.latitudeRad, longitude = place.longitudeRad;
    auto split = [&](float angle, float& deg, float& min) {
        float v = static_cast<float>(angle * model.DegPerRad);
        deg = std::floor(std::fabs(v));
        min = (std::fabs(v) - deg) * 60;
        if (min >= 59.5f) {
            min = 0;
            deg += 1;
        }
        if (v < 0) deg = -deg;
    };
    float latDeg, latMin, lonDeg, lonMin;
    split(latitude, latDeg, latMin);
    split(longitude, lonDeg, lonMin);
    listing->write(Using("\\                  \\   \xAF Latit. ###! ##!  \xAF Longit. ####! ##! \\   \\ \xAF TZ ###h",
                         {place.name, latDeg, "\xF8", latMin, "'", lonDeg, "\xF8", lonMin, "'",
                          longitude < 0 ? "East " : "West ", place.timeZone}));
    listing->write("\n");
    listing->lineEnd();
}

void DesignProgram::SunDataPageHeader() {
    Channel& ch = *listing;
    if (ScreenOutput == 1) p.cls();
    ch.write(std::string(traits.listingTitle) + "    " + std::string(kCreditText) + "  -  SUN'S  DATA  ");
    ch.tab(70);
    ch.write(" pg. " + plainNumber(static_cast<float>(selection.page)));
    ch.write("\n");
    ch.lineEnd();
    if (sunAnswers.fixedDays && sunAnswers.fixedChoice == 4 && selection.choice != 3) {
        ch.write("Calculated at the beginning of Zoodiacal Signs\n");
        ch.lineEnd();
    }
    PlaceLine(sunPlace);
    ch.writeLine(" DATE        HOUR          R.A.       DECL.      T.Eq.       Az.       Alt.");
    ch.writeLine(" m.   d.     h.   m.      h.  m.      \xF8   '      m.  s.       \xF8         \xF8");
    ch.writeLine(std::string(80, '_'));
    lineCounter = 0;
}

bool DesignProgram::listingStopRequested() {
    auto k = p.inkey();
    if (!k) return false;
    int code = keyCode(*k);
    if (code == keycode::Esc) return true;
    if (code == keycode::Space && ScreenOutput == 1) p.waitKey();
    return false;
}

void DesignProgram::countListingLine(int screenLimit, const std::function<void()>& header) {
    ++lineCounter;
    if (ScreenOutput == 1) {
        if (lineCounter > screenLimit) {
            p.waitKey();
            listing->write("\f");
            header();
        }
    } else if (lineCounter > 48) {
        listing->write("\f");
        ++selection.page;
        header();
    }
}

void DesignProgram::SunDataListing() {
    const double degPerRad = model.DegPerRad;
    while (PrintMenu(false, sunTable, dayCount(), hourCount())) {
        Channel& ch = *listing;
        SunDataPageHeader();
        auto header = [&] { SunDataPageHeader(); };
        const int n = dayCount();
        for (int i = selection.firstSlot; i <= selection.lastSlot; ++i) {
            if (i == n + 1 && (selection.choice == 1 || selection.choice == 4)) ch.writeLine("-------------------");
            Date date = DayToDate(sunTable(i, kDayRow, 1));
            float v = static_cast<float>(sunTable(i, kSunRow, SunRightAscension) * degPerRad / 15);
            // Into 0..24 as adding or taking 24 hours at a time would give, in
            // one step: a value read from a file may be too large for steps.
            if (v < 0) {
                v = std::fmod(v, 24.0f);
                if (v < 0) v += 24;
                v += 0.0f;  // no negative zero
            } else if (v > 24) {
                v = std::fmod(v, 24.0f);
                if (v == 0) v = 24;
            }
            float raH = std::floor(v), raM = (v - raH) * 60;
            v = static_cast<float>(sunTable(i, kSunRow, SunDeclination) * degPerRad);
            const char* declSign = v < 0 ? "-" : " ";
            float declD = std::floor(std::fabs(v)), declM = (std::fabs(v) - declD) * 60;
            float e = static_cast<float>(sunTable(i, kSunRow, SunEquationOfTime) * degPerRad * 4);
            const char* eotSign = e < 0 ? "-" : " ";
            float eotM = std::floor(std::fabs(e)), eotS = (std::fabs(e) - eotM) * 60;
            for (int h = selection.firstHour; h <= selection.lastHour; ++h) {
                float T = sunTable(i, h, SunClockHour);
                float hh = std::floor(T), mm = (T - hh) * 60;
                float az = static_cast<float>(sunTable(i, h, SunAzimuth) * degPerRad);
                float alt = static_cast<float>(sunTable(i, h, SunAltitude) * degPerRad);
                if (h == selection.firstHour)
                    ch.writeLine(Using("\\ \\   ##     ##   ##      ##  ##    !##  ##     !##  ##    ####.##    ###.##",
                                       {date.abbr, date.day, hh, mm, raH, raM, declSign, declD, declM, eotSign, eotM,
                                        eotS, az, alt}));
                else
                    ch.writeLine(Using("             ##   ##                                       ####.##    ###.##",
                                       {hh, mm, az, alt}));
                countListingLine(14, header);
            }
            ch.lineEnd();
            // The empty line after a day counts, but only the printer pages on it.
            ++lineCounter;
            if (ScreenOutput == 0 && lineCounter > 48) {
                ch.write("\f");
                ++selection.page;
                SunDataPageHeader();
            }
            if (listingStopRequested()) return;
        }
        if (ScreenOutput == 1) p.waitKey();
        else ch.write("\f");
    }
}

}  // namespace sundial
