#pragma once

#include <cstdint>

#include "model/Areas.h"

// Writes the factory content of one record into the image. The title tables are left alone.
void DefaultRecord(DeviceArea area, std::int64_t record);

// Writes the factory content of every record.
void WriteFactoryImage();
