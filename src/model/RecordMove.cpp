/*
 * Moves one unit within a row of equal units by rotating the bytes between its old and new place;
 * MoveRecord treats a whole area as such a row.
 */
#include "model/RecordMove.h"

#include <algorithm>

bool MoveUnit(std::span<std::uint8_t> range, int unitSize, std::int64_t from, std::int64_t to) {
    if (unitSize <= 0 || range.size() % unitSize != 0) return false;
    const std::int64_t units = std::ssize(range) / unitSize;
    if (from < 0 || from >= units || to < 0 || to >= units) return false;

    const auto unit = [&](std::int64_t index) { return range.begin() + index * unitSize; };
    // With A B C D, moving 0 to 2 gives B C A D, and 2 to 0 gives C A B D. Equal places change
    // nothing, yet count as success.
    if (from < to) std::rotate(unit(from), unit(from + 1), unit(to + 1));
    if (from > to) std::rotate(unit(to), unit(from), unit(from + 1));
    return true;
}

bool MoveRecord(DeviceArea area, std::int64_t from, std::int64_t to) {
    const AreaLayout& layout = LayoutOf(area);
    if (layout.IsTable() || !HasRecord(area, from) || !HasRecord(area, to)) return false;
    // The records of an area lie one after the other in its array.
    const std::span<std::uint8_t> first = RecordBytes(area, 0);
    return MoveUnit({first.data(), static_cast<std::size_t>(layout.records) * layout.recordSize},
                    layout.recordSize, from, to);
}
