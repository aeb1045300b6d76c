#include "cell_loop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace sundial {
namespace {

// A call of the loop: 'p' the progress, 'c' the cell.
struct Call {
    char what;
    int slot, hour;
    bool operator==(const Call&) const = default;
};
void PrintTo(const Call& c, std::ostream* os) { *os << c.what << c.slot << ',' << c.hour; }

// Each cell is announced to the progress before it is computed, slot by
// slot and each slot's hours in order, over the requested days and the
// three special days.
TEST(CellLoop, ProgressBeforeEachCellSlotBySlot) {
    struct Case {
        float days, hours;
    } cases[] = {{1, 1}, {2, 3}, {5, 24}, {75, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "days " << c.days << " hours " << c.hours);
        SunDataRecord sun{};
        sun[SD_DayCount] = c.days;
        sun[SD_HourCount] = c.hours;
        const ShadowTable shadow(75);
        std::vector<Call> calls;
        forEachCell(
            sun, shadow,
            [&](int slot, int hour) {
                calls.push_back({'p', slot, hour});
            },
            [&](int slot, int hour) {
                calls.push_back({'c', slot, hour});
            });
        std::vector<Call> expected;
        for (int slot = 1; slot <= static_cast<int>(c.days) + 3; ++slot)
            for (int hour = 1; hour <= static_cast<int>(c.hours); ++hour)
                for (char what : {'p', 'c'}) expected.push_back({what, slot, hour});
        EXPECT_EQ(calls, expected);
    }
}

TEST(CellLoop, WithoutProgressEveryCellOnce) {
    SunDataRecord sun{};
    sun[SD_DayCount] = 4;
    sun[SD_HourCount] = 6;
    const ShadowTable shadow(10);
    std::vector<std::pair<int, int>> cells;
    forEachCell(sun, shadow, {}, [&](int slot, int hour) { cells.emplace_back(slot, hour); });
    ASSERT_EQ(cells.size(), 7u * 6u);
    EXPECT_EQ(cells.front(), std::make_pair(1, 1));
    EXPECT_EQ(cells.back(), std::make_pair(7, 6));
}

}  // namespace
}  // namespace sundial
