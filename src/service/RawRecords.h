#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

#include "model/Areas.h"

// What the raw-data window offers of each area: its records and where their bytes lie.
namespace service {

struct RawArea {
    const char* name;
    DeviceArea area;
    int records;  // rows of the record pop-up; the whole block of "Global" and "Secret" is one
    int recordSize;
};

// By row of the area pop-up, which is the area's number. The last two switch pages and the last
// eight page titles are not offered.
inline constexpr std::array<RawArea, 10> kRawAreas{{
    {"Preset", DeviceArea::Presets, 801, 192},
    {"Song", DeviceArea::Songs, 800, 64},
    {"Setlist", DeviceArea::Setlists, 64, 256},
    {"Switch", DeviceArea::Switches, 80, 128},
    {"PageTitle", DeviceArea::PageTitles, 8, 16},
    {"Device", DeviceArea::Devices, 16, 32},
    {"Xpdl", DeviceArea::Pedals, 64, 32},
    {"SysEx", DeviceArea::SysEx, 64, 32},
    {"Global", DeviceArea::Global, 1, 64},
    {"Secret", DeviceArea::Service, 1, 64},
}};

inline constexpr int kBytesPerRow = 16;

// A whole block rather than a choice of records: its record pop-up shows only "Null".
constexpr bool IsSingleBlock(int areaRow) {
    return areaRow >= 8;
}

QStringList AreaNames();
// The texts of the record pop-up for an area row; none for a row outside the table.
QStringList RecordNames(int areaRow);
// "000" to "<count - 1>".
QStringList NumberNames(int count);

// The bytes of a record as the table places it in the image; empty for an area row or a record
// that the table does not offer.
std::span<std::uint8_t> RawRecord(int areaRow, std::int64_t record);

// "106 : 120": the offset in the record and the byte's value.
QString ByteText(int offset, int value);

}  // namespace service
