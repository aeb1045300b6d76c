// The loop over the cells of a dial calculation, one for every dial
// program: day slots 1..day count + 3 (the chosen days, the March equinox
// and the two solstices) and hours 1..hour count of the sun data.
#pragma once
#include <functional>

#include "tables.h"

namespace sundial {

// The day slots of a calculation (day count + 3) and its hours, read from
// the sun data and kept within the tables' room (a count that is not a
// number, negative or too large cannot run outside them).
int calculationDays(const SunDataRecord& sun, const Table3& table);
int calculationHours(const SunDataRecord& sun, const Table3& table);

// Calls progress(slot, hour), then cell(slot, hour), for every cell of the
// calculation whose results go into `shadow`, slot by slot, each slot's
// hours in order.
using CellProgress = std::function<void(int slot, int hour)>;
void forEachCell(const SunDataRecord& sun, const Table3& shadow, const CellProgress& progress,
                 const std::function<void(int slot, int hour)>& cell);

}  // namespace sundial
