/*
 * Checks the helpers that turn a computed day table into EQTGRAPH's listing and graph values.
 * Minutes are split into sign, whole minutes, seconds and decimals for the two print templates.
 * Rows are laid out column by column on one or more pages. Each row gives its date, minutes,
 * declination and the values of each of the three graph types. The default 53-day table is
 * calculated once and shared, and its rows are listed together with the three fixed rows after
 * them.
 */
#include "eqt_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace sundial {
namespace {

const EqtModel kModel = makeEqtModel();

struct MinutesCase {
    float minutes;
    std::string_view sign;
    int whole;
    const char* minutesSeconds;   // the table's "!##  ##"
    const char* minutesDecimals;  // the table's "!##.##"
};

TEST(EqtMinutes, ListedAsMinutesAndSecondsOrDecimals) {
    const MinutesCase cases[] = {
        {-3.999f, "-", 3, "- 3  60", "- 4.00"},  // 59.94 s rounded by the template
        {14.28f, " ", 14, " 14  17", " 14.28"}, {-16.4f, "-", 16, "-16  24", "-16.40"},
        {-0.5f, "-", 0, "- 0  30", "- 0.50"},   {0.0f, " ", 0, "  0   0", "  0.00"},
        {6.25f, " ", 6, "  6  15", "  6.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        const EqtMinutesParts p = splitEqtMinutes(c.minutes);
        EXPECT_EQ(p.sign, c.sign);
        EXPECT_EQ(p.minutes, c.whole);
        EXPECT_NEAR(p.decimals, std::fabs(c.minutes), 1e-5);
        EXPECT_EQ(Using("!##  ##", {p.sign, p.minutes, p.seconds}), c.minutesSeconds);
        EXPECT_EQ(Using("!##.##", {p.sign, p.decimals}), c.minutesDecimals);
    }
    EXPECT_NEAR(splitEqtMinutes(-3.999f).seconds, 59.94, 1e-3);
}

struct LayoutCase {
    int rows;
    int columns;
    bool paged;
    std::vector<int> columnLengths;  // per page
};

// Up to 30 rows take one column and up to 60 two. Up to 90 take three on a single page; beyond
// that the pages hold 90 rows in three columns of 30. A column is the rows divided by the columns,
// rounded up: 31 → 16, 61 → 21. The capacity 423 leaves 423 − 360 = 63 rows for the last page, 21
// a column.
TEST(EqtTableLayout, EveryRowListedOnce) {
    const LayoutCase cases[] = {
        {3, 1, false, {3}},
        {30, 1, false, {30}},
        {31, 2, false, {16}},
        {56, 2, false, {28}},  // the defaults: 53 days and 3 fixed rows
        {57, 2, false, {29}},
        {60, 2, false, {30}},
        {61, 3, false, {21}},
        {89, 3, false, {30}},
        {90, 3, false, {30}},
        {91, 3, true, {30, 1}},
        {368, 3, true, {30, 30, 30, 30, 3}},   // every day of the year
        {399, 3, true, {30, 30, 30, 30, 13}},  // into January of the next year
        {423, 3, true, {30, 30, 30, 30, 21}},  // the capacity
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows");
        const EqtTableLayout t = layoutEqtTable(c.rows);
        EXPECT_EQ(t.columns, c.columns);
        EXPECT_EQ(t.paged, c.paged);
        ASSERT_EQ(t.pages.size(), c.columnLengths.size());
        std::vector<int> seen;
        for (size_t p = 0; p < t.pages.size(); ++p) {
            const TablePage& page = t.pages[p];
            EXPECT_EQ(page.columnLength, c.columnLengths[p]) << "page " << p + 1;
            EXPECT_EQ(static_cast<int>(page.lines.size()), page.columnLength);
            // Column by column, top to bottom: the rows of the page in order.
            std::vector<int> byColumn;
            // Reading each page column by column must give the rows 1, 2, … without a gap or a
            // repeat across all pages.
            for (int col = 0; col < t.columns; ++col)
                for (const TableLine& line : page.lines)
                    if (col < line.count) byColumn.push_back(line.rows[static_cast<size_t>(col)]);
            seen.insert(seen.end(), byColumn.begin(), byColumn.end());
        }
        ASSERT_EQ(static_cast<int>(seen.size()), c.rows);
        for (int i = 0; i < c.rows; ++i) ASSERT_EQ(seen[static_cast<size_t>(i)], i + 1);
    }
    EXPECT_TRUE(layoutEqtTable(0).pages.empty());
    // listedRows adds the three fixed rows to the requested ones.
    EXPECT_EQ(listedRows(53), 56);
}

// 56 rows in two columns of 28: the first line holds rows 1 and 29, the last rows 28 and 56.
TEST(EqtTableLayout, TwoColumnsOfTheDefaults) {
    const EqtTableLayout t = layoutEqtTable(listedRows(53));
    const TableLine& first = t.pages[0].lines.front();
    const TableLine& last = t.pages[0].lines.back();
    EXPECT_EQ(first.count, 2);
    EXPECT_EQ(first.rows[0], 1);
    EXPECT_EQ(first.rows[1], 29);
    EXPECT_EQ(last.rows[0], 28);
    EXPECT_EQ(last.rows[1], 56);  // the winter solstice row is listed
}

// ---------------------------------------------------------------------------

struct Computed {
    DayTable table;
    MonthMarks marks;
    int n = 0;
};
// The static local is initialised once, on first use, with the default choice over the whole year;
// the tests only read it.
const Computed& defaults() {
    static const Computed c = [] {
        Computed r;
        const DayNumbers days = dayNumbers(101, 1231);
        r.n = calculateDayTable(kModel, days, requestedDayNumbers(kModel, days, {}), r.table, r.marks);
        return r;
    }();
    return c;
}

TEST(EqtRowValues, DateMinutesAndDeclination) {
    const DayTable& t = defaults().table;
    const EqtRowValues first = eqtRowValues(kModel, t, 1);
    EXPECT_EQ(first.date.abbr, "JAN");
    EXPECT_EQ(first.date.day, 1.0f);
    // Early January the sun is 3 to 4 minutes slow (mean minus apparent > 0).
    EXPECT_GT(first.minutes, 3.0f);
    EXPECT_LT(first.minutes, 4.0f);
    EXPECT_EQ(first.parts.sign, std::string_view(" "));
    EXPECT_NEAR(first.declinationDeg, -23.0, 0.1);
    // Row n + 3 is the fixed winter row, day 355.5, listed as DEC 21.5.
    const EqtRowValues winter = eqtRowValues(kModel, t, defaults().n + 3);
    EXPECT_EQ(winter.date.abbr, "DEC");
    EXPECT_EQ(winter.date.day, 21.5f);
    EXPECT_NEAR(winter.declinationDeg, -23.44, 0.01);
    EXPECT_EQ(winter.parts.sign, std::string_view("-"));  // the sun fast by about 2 minutes
    EXPECT_NEAR(winter.minutes, -2.0, 0.5);
}

// The geometry is built by the size helpers in dialogue order, reusing one answer set, and each
// graph type is then checked on every listed row, fixed rows included. Cartesian gives x, y and y
// + yBase, with days spread as (day − 1) × 200 / 365. The lemniscate gives the declination, x, the
// reversed minutes and a height within 0 to height. Polar gives x, y, their radius, the minutes
// and an angle.
TEST(GraphValues, OfEachGraphType) {
    const DayTable& t = defaults().table;
    GraphSizeAnswers a;
    cartesianHorizontal(a);
    cartesianVertical(a);
    const GraphGeometry cart = finishGraphSizes(kModel, GraphType::Cartesian, a);
    a.mode = LemniscateMode::VerticalPlane;
    lemniscateHorizontal(a);
    lemniscateVertical(a);
    const GraphGeometry lem = finishGraphSizes(kModel, GraphType::Lemniscate, a);
    a.height = polarOfferedInnerRadius(a);
    polarRadii(a);
    const GraphGeometry pol = finishGraphSizes(kModel, GraphType::Polar, a);
    const float s0 = polarStartAngle(3);

    for (int r = 1; r <= listedRows(defaults().n); ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r << " day " << t.day(r));
        const float m = eqtMinutes(kModel, t.equationOfTime(r));
        const GraphValues c = graphValues(kModel, cart, t, r, s0);
        ASSERT_EQ(c.count, 3);
        EXPECT_NEAR(c.values[0], (t.day(r) - 1) * 200.0 / 365.0, 1e-3);  // a year across the width
        EXPECT_NEAR(c.values[1], m * cart.minuteLength, 1e-4);
        EXPECT_NEAR(c.values[2] - c.values[1], cart.yBase, 1e-4);

        const GraphValues l = graphValues(kModel, lem, t, r, s0);
        ASSERT_EQ(l.count, 4);
        EXPECT_EQ(l.values[0], degrees(kModel, t.declination(r)));
        EXPECT_NEAR(l.values[2], -m * lem.minuteLength, 1e-5);  // reversed in modes 2, 3
        EXPECT_NEAR(l.values[1] - l.values[2], lem.xOffset, 1e-4);
        EXPECT_GE(l.values[3], -0.01f);
        EXPECT_LE(l.values[3], lem.height + 0.01f);

        const GraphValues p = graphValues(kModel, pol, t, r, s0);
        ASSERT_EQ(p.count, 5);
        EXPECT_NEAR(std::hypot(p.values[0], p.values[1]), p.values[2], 1e-3);
        EXPECT_NEAR(p.values[3], m * pol.minuteLength, 1e-4);
        // Adding 720 keeps fmod's argument positive for a negative start angle, so the angle lands
        // in 0 to 360.
        const double alpha = std::fmod((t.day(r) - 1) * 360.0 / 365.0 + s0 + 720.0, 360.0);
        EXPECT_NEAR(p.values[4], alpha, 1e-3);
    }
}

struct PageCase {
    GraphType type;
    bool screen, first;
    int lines;
};

// Lines per page depend on the graph type, on screen or paper, and on first or later page.
TEST(GraphValues, PageLengths) {
    const PageCase cases[] = {
        {GraphType::Cartesian, true, true, 10},   {GraphType::Cartesian, false, true, 43},
        {GraphType::Cartesian, true, false, 16},  {GraphType::Cartesian, false, false, 48},
        {GraphType::Lemniscate, true, false, 16}, {GraphType::Lemniscate, false, false, 47},
        {GraphType::Lemniscate, false, true, 43}, {GraphType::Polar, false, false, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << (c.screen ? " screen" : " paper")
                                        << (c.first ? " first page" : " later page"));
        EXPECT_EQ(graphValuesPageLength(c.type, c.screen, c.first), c.lines);
    }
}

}  // namespace
}  // namespace sundial
