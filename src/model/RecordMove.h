#pragma once

#include <cstdint>
#include <span>

#include "model/Areas.h"

// Reordering by drag. `range` is a row of equal units (records of an area, or the slots inside one
// record); the unit at `from` moves to `to`, and those between shift by one towards the place it
// left. False, and nothing changed, when either is not a unit of the range or `unitSize` does not
// divide it.
bool MoveUnit(std::span<std::uint8_t> range, int unitSize, std::int64_t from, std::int64_t to);

// The same over the records of an area without tables (presets, songs, setlists, switches).
bool MoveRecord(DeviceArea area, std::int64_t from, std::int64_t to);
