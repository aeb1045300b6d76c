/*
 * Turns day-table rows into the numbers the equation-of-time listings print, and arranges the rows
 * into columns and pages. eqtRowValues reads one row through the model and splits its minutes with
 * splitEqtMinutes. graphValues sends the same row through the point function of the chosen graph
 * type. layoutEqtTable numbers rows from 1 and cuts them into pages of up to 90; pageOfRows then
 * fills each page column by column, so a line read left to right jumps by the column length.
 */
#include "eqt_tables.h"

#include <algorithm>
#include <cmath>

namespace sundial {
namespace {

constexpr int kMaxColumns = 3;
constexpr int kRowsPerPage = kMaxColumns * kTableColumnRows;

TablePage pageOfRows(int firstRow, int rows, int columns) {
    TablePage page;
    // Ceiling division, so no row is dropped: 61 rows in 3 columns give a column length of (61 +
    // 2) / 3 = 21.
    page.columnLength = (rows + columns - 1) / columns;
    for (int k = 0; k < page.columnLength; ++k) {
        TableLine line;
        for (int c = 0; c < columns; ++c) {
            const int offset = k + c * page.columnLength;
            if (offset >= rows) break;
            line.rows[static_cast<size_t>(line.count++)] = firstRow + offset;
        }
        page.lines.push_back(line);
    }
    return page;
}

}  // namespace

EqtMinutesParts splitEqtMinutes(float minutes) {
    EqtMinutesParts p;
    // The sign is kept apart because minutes and seconds are both taken from |m|: −3.25 gives "-",
    // 3 and 15.0.
    p.sign = minutes < 0 ? "-" : " ";
    const float a = std::fabs(minutes);
    const float whole = std::floor(a);
    p.minutes = static_cast<int>(whole);
    p.seconds = (a - whole) * 60.0f;
    p.decimals = p.seconds / 60.0f + whole;
    return p;
}

EqtRowValues eqtRowValues(const EqtModel& m, const DayTable& table, int row) {
    EqtRowValues v;
    v.date = DayToDate(table.day(row));
    v.minutes = eqtMinutes(m, table.equationOfTime(row));
    v.parts = splitEqtMinutes(v.minutes);
    v.declinationDeg = degrees(m, table.declination(row));
    return v;
}

// The three extra rows come after the requested ones, at dayCount + 1 to + 3, the positions
// CalculateRows labels Equinox, Summer Solst. and Winter Solst.
int listedRows(int dayCount) { return dayCount + 3; }

EqtTableLayout layoutEqtTable(int rows) {
    EqtTableLayout layout;
    if (rows <= 0) return layout;
    // The column count follows the total, not the page, so every page shares it: 45 rows give 2
    // columns of 23 and 22, while 100 rows give 3 columns on both pages.
    layout.columns = std::min(kMaxColumns, (rows + kTableColumnRows - 1) / kTableColumnRows);
    layout.paged = rows > kRowsPerPage;
    // Rows are 1-based and the last page takes what is left: 100 rows give pages starting at rows
    // 1 and 91, the second holding 10 rows.
    for (int first = 1; first <= rows; first += kRowsPerPage)
        layout.pages.push_back(pageOfRows(first, std::min(kRowsPerPage, rows - first + 1), layout.columns));
    return layout;
}

GraphValues graphValues(const EqtModel& m, const GraphGeometry& g, const DayTable& table, int row,
                        float startAngleDeg) {
    const float D = table.day(row);
    const float minutes = eqtMinutes(m, table.equationOfTime(row));
    GraphValues out;
    // count tells the listing how many of the five slots to print; unused slots stay 0.
    switch (g.type) {
        case GraphType::Lemniscate: {
            const float declinationDeg = degrees(m, table.declination(row));
            const LemniscatePoint p = lemniscatePoint(m, g, minutes, declinationDeg);
            out.values = {declinationDeg, p.xFromLeftEdge, p.x, p.y, 0};
            out.count = 4;
            break;
        }
        case GraphType::Polar: {
            const PolarGraphPoint p = polarPoint(m, g, D, minutes, startAngleDeg);
            out.values = {p.x, p.y, p.radius, p.radius - g.yBase, p.alphaDeg};
            out.count = 5;
            break;
        }
        // Every type other than lemniscate and polar, GraphType::None included, is listed as
        // cartesian.
        default: {
            const CartesianPoint p = cartesianPoint(g, D, minutes);
            out.values = {p.x, p.y, p.yFromBase, 0, 0};
            out.count = 3;
            break;
        }
    }
    return out;
}

int graphValuesPageLength(GraphType type, bool screen, bool firstPage) {
    if (firstPage) return screen ? 10 : 43;
    if (screen) return 16;
    return type == GraphType::Lemniscate ? 47 : 48;
}

}  // namespace sundial
