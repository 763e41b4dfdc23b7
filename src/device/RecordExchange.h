#pragma once

#include <cstdint>
#include <functional>

#include "device/Link.h"

// One record, or all of a table, between the image and the unit, from the hold to the release.
namespace device {

// False when `index` would pick a record that the area does not have.
bool CanExchange(DeviceArea area, std::int64_t index);

// True when the unit answered every message; a failed read changes nothing. `keepAlive` runs before
// each packet of a read and each transfer unit of a write, and between the reads of a write's late
// answer. A write of the page titles or the global block sends the buffer, where the page merged it.
bool ReadRecord(Link& link, DeviceArea area, std::int64_t index, const std::function<void()>& keepAlive);
bool WriteRecord(Link& link, DeviceArea area, std::int64_t index, const std::function<void()>& keepAlive);

}  // namespace device
