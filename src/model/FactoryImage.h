#pragma once

#include <cstdint>
#include <span>

#include "model/Areas.h"

// Writes the factory content of one record into the image. The title tables are left alone.
void DefaultRecord(DeviceArea area, std::int64_t record);

// Writes the factory content of every record.
void WriteFactoryImage();

// Writes the factory routing of a preset record: its lanes and the reserved bytes around them.
void DefaultRouting(std::span<std::uint8_t> preset);
