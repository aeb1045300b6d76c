// The dial tables: blocks of eight hours under their date/hour headers.
#include "dial_table_listing.h"

#include <algorithm>

#include "format.h"
#include "program.h"

namespace sundial {

// The row keeps `shadow` by reference, so the table must outlive the row. Each value is
// shadow(slot, hour, component) × scale.
DialTableRow componentRow(std::string label, const ShadowTable& shadow, int component, double scale,
                          ValueWindow window) {
    return {std::move(label),
            [&shadow, component, scale](int slot, int hour) { return shadow(slot, hour, component) * scale; }, window};
}

namespace {

// One run of the tables: the listing, what it lists and where it is.
class DialTables {
public:
    DialTables(Listing& listing, const DialTableSpec& spec, const DialTableDays& days)
        : l_(listing), ch_(listing.out()), spec_(spec), days_(days), select_(listing.selection()) {}

    void run() {
        const ListingSelection s = l_.selection();
        // By default, one line for each row plus the empty line that day() writes after them.
        const int linesPerDay = spec_.linesPerDay > 0 ? spec_.linesPerDay : static_cast<int>(spec_.rows.size()) + 1;
        auto header = [this] { head(); };
        l_.clearScreen();
        // Starts eight hours early so that the first += 8 lands on firstHour. blockEnd_ of 0 marks
        // the first pass.
        blockStart_ = s.firstHour - 8;
        blockEnd_ = 0;
        while (true) {
            // The daily line runs its blocks on; the others start a page each.
            if (blockEnd_ == 0 || dailyLine())
                ch_.lineEnd();
            else
                l_.nextPage();
            blockStart_ += 8;
            // Blocks of eight hours: firstHour 1 and lastHour 13 give the blocks 1..8 and 9..13.
            blockEnd_ = std::min(blockStart_ + 7, s.lastHour);
            head();
            for (int slot = s.firstSlot; slot <= s.lastSlot; ++slot) {
                day(slot);
                l_.count(linesPerDay);
                // head() is passed as the header callback.
                l_.pageIfFull(spec_.pages, header);
                if (l_.stopRequested()) {
                    // A stop ends the listing at once, with a form feed and no further blocks.
                    l_.formFeed();
                    return;
                }
            }
            l_.screenWait(true);
            // The block just listed reached the last hour, so the listing is done.
            if (blockEnd_ >= s.lastHour) {
                l_.formFeed();
                return;
            }
        }
    }

private:
    bool dailyLine() const { return select_.select == PrintSelect::OneDay; }

    // The date/hour header; for the daily line after the first only an
    // empty line before the hour heads.
    void head() {
        const DialTableHead& h = spec_.head;
        // In the daily line the full header appears only once; later blocks get only an empty
        // line.
        if (dailyLine() && headerPrinted_) {
            ch_.write("\n");
            ch_.lineEnd();
        } else {
            headerPrinted_ = true;
            ch_.write(h.title);
            if (!dailyLine()) l_.pageNumber(h.pageLabel);
            ch_.lineEnd();
            if (!h.creditLine.empty()) ch_.writeLine(h.creditLine);
            if (select_.zodiacNote(days_.zodiacDays)) {
                ch_.lineEnd();
                ch_.writeLine(kZodiacNote);
            }
            ch_.lineEnd();
            ch_.writeLine(h.placeLine);
            for (const std::string& line : h.underPlace) ch_.writeLine(line);
        }
        ch_.write("Date / Hour");
        for (int hour = blockStart_; hour <= blockEnd_; ++hour) {
            // Every column head uses slot 1's clock hour, so all days share the first day's heads.
            const ClockParts t = clockParts(days_.sun(1, hour, SunClockHour), h.hourHeads);
            ch_.write(Using("  ##h##m", {t.hours, t.minutes}));
        }
        ch_.lineEnd();
        ch_.writeLine(std::string(80, h.rule));
        l_.headerWritten();
    }

    // A day: its date, its rows, an empty line.
    void day(int slot) {
        // Example: with a dayCount of 10, slot 12 gives special 2, the summer solstice.
        const int special = slot - days_.dayCount;  // 1..3 for the special slots
        float d = days_.sun(slot, kDayRow, 1);
        if (special >= 1 && special <= 3) {
            if (special == 1 && select_.ruleBeforeSpecialDays()) ch_.writeLine("----------------------------");
            // The date comes from kSpecialDays, not from the day stored in the table.
            d = kSpecialDays[special - 1];
        }
        const Date date = DayToDate(d);
        ch_.write(Using("\\ \\ ##  ", {date.abbr, date.day}));
        for (const DialTableRow& row : spec_.rows) {
            std::string line = row.label;
            for (int hour = blockStart_; hour <= blockEnd_; ++hour) {
                const double v = row.value(slot, hour);
                // A value outside the window prints eight spaces, the same width as "#####.# ", so
                // the columns stay aligned.
                line += row.window.holds(v) ? Using("#####.# ", {v}) : std::string(8, ' ');
            }
            ch_.writeLine(line);
        }
        ch_.lineEnd();
    }

    Listing& l_;
    Channel& ch_;
    const DialTableSpec& spec_;
    const DialTableDays& days_;
    const ListingSelection select_;
    bool headerPrinted_ = false;
    int blockStart_ = 0, blockEnd_ = 0;
};

}  // namespace

void ListDialTables(Listing& listing, const DialTableSpec& spec, const DialTableDays& days) {
    // A new object for each call, so headerPrinted_ and the block bounds start fresh every time.
    DialTables(listing, spec, days).run();
}

}  // namespace sundial
