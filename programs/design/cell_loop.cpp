/*
 * Reads the day and hour counts from the sun data, keeps them within the room a table has, and
 * calls a callback for every (slot, hour) cell, slot by slot, with an optional progress call
 * before each cell.
 */
#include "cell_loop.h"

#include <algorithm>

namespace sundial {
namespace {
// A NaN fails `count >= 0` and gives 0, as does a negative count; otherwise the count is truncated
// and capped, so 4.7 with most 10 gives 4 and 12.0 gives 10.
int countWithin(float count, int most) {
    if (!(count >= 0)) return 0;
    return count >= static_cast<float>(most) ? most : static_cast<int>(count);
}
}  // namespace

int calculationDays(const SunDataRecord& sun, const Table3& table) {
    return countWithin(sun[SD_DayCount] + 3, table.slots() - 1);
}

int calculationHours(const SunDataRecord& sun, const Table3& table) {
    return countWithin(sun[SD_HourCount], std::min(table.rows() - 1, kMaxHours));
}

void forEachCell(const SunDataRecord& sun, const Table3& shadow, const CellProgress& progress,
                 const std::function<void(int slot, int hour)>& cell) {
    const int days = calculationDays(sun, shadow), hours = calculationHours(sun, shadow);
    for (int slot = 1; slot <= days; ++slot) {
        for (int hour = 1; hour <= hours; ++hour) {
            if (progress) progress(slot, hour);
            cell(slot, hour);
        }
    }
}

}  // namespace sundial
