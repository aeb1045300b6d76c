// What the equation-of-time listings compute, apart from their screens and
// pages: the values of a day row (date, minutes and seconds or decimals,
// declination), the distribution of the rows over one to three columns, the
// graph values of a row and the page lengths of the graph-values listing.
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "eqt_model.h"
#include "format.h"
#include "graph_geometry.h"

namespace sundial {

// The equation of time m (minutes) as listed.
struct EqtMinutesParts {
    std::string_view sign;  // "-" when m < 0, else " "
    int minutes = 0;        // INT(|m|)
    float seconds = 0;      // (|m| − INT(|m|)) × 60, unrounded: a template may show 60
    float decimals = 0;     // seconds / 60 + minutes, that is |m|
};
EqtMinutesParts splitEqtMinutes(float minutes);

// The values of one day-table row.
struct EqtRowValues {
    Date date;          // month abbreviation and day of the month
    float minutes = 0;  // equation of time, minutes (mean minus apparent)
    EqtMinutesParts parts;
    float declinationDeg = 0;
};
EqtRowValues eqtRowValues(const EqtModel& model, const DayTable& table, int row);

// The rows listed: the requested days and the equinox and solstice rows.
int listedRows(int dayCount);

// The table of the equation of time: up to 30 rows in one column, up to 60 in
// two, up to 90 in three, more in pages of 90 rows in three columns of 30.
// A column holds ceil(rows of the page / columns) rows, so that every row is
// listed once; a line holds the rows k, k + c, k + 2c that exist.
inline constexpr int kTableColumnRows = 30;
struct TableLine {
    std::array<int, 3> rows{};  // day-table rows, left to right
    int count = 0;              // how many of them exist
};
struct TablePage {
    int columnLength = 0;
    std::vector<TableLine> lines;
};
struct EqtTableLayout {
    int columns = 1;     // 1..3: chooses the heading lines and the template
    bool paged = false;  // more than 90 rows
    std::vector<TablePage> pages;
};
EqtTableLayout layoutEqtTable(int rows);

// The graph values of a row after its date and |m|, in the listing's order:
// cartesian X, Y (from the X axis), Y + Yb (from the lower edge);
// lemniscate δ°, X + Xo (from the left edge), X (from the Y axis), Y;
// polar X, Y, r (from the centre), r − Yb (from the circle C0), α (degrees).
struct GraphValues {
    std::array<float, 5> values{};
    int count = 0;
};
GraphValues graphValues(const EqtModel& model, const GraphGeometry& g, const DayTable& table, int row,
                        float startAngleDeg);

// Lines of a page of the graph-values listing: the first page 10 on the
// screen and 43 on paper; later pages 16 on the screen and 48 on paper (47
// for the lemniscate).
int graphValuesPageLength(GraphType type, bool screen, bool firstPage);

}  // namespace sundial
