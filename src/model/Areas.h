#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The unit's memory areas, numbered as on the wire and in the data file.
enum class DeviceArea : std::uint8_t {
    Presets = 0,
    Songs = 1,
    Setlists = 2,
    Switches = 3,
    PageTitles = 4,
    Devices = 5,
    Pedals = 6,
    SysEx = 7,
    Global = 8,
    Service = 9,
};

inline constexpr int kPacketSize = 64;
using RecordPacket = std::span<std::uint8_t, kPacketSize>;

// A transfer unit is what the wire and the data file move as one: a record, or, in the three
// table areas, a block of eight records.
struct AreaLayout {
    DeviceArea area;
    int records;
    int recordSize;
    int recordsPerUnit;

    constexpr int Units() const { return records / recordsPerUnit; }
    constexpr int UnitSize() const { return recordSize * recordsPerUnit; }
    constexpr int PacketsPerUnit() const { return UnitSize() / kPacketSize; }
    constexpr bool IsTable() const { return recordsPerUnit > 1; }
};

inline constexpr std::array<AreaLayout, 10> kAreas{{
    {DeviceArea::Presets, 801, 192, 1},
    {DeviceArea::Songs, 800, 64, 1},
    {DeviceArea::Setlists, 64, 256, 1},
    {DeviceArea::Switches, 90, 128, 1},
    {DeviceArea::PageTitles, 1, 256, 1},
    {DeviceArea::Devices, 16, 32, 8},
    {DeviceArea::Pedals, 64, 32, 8},
    {DeviceArea::SysEx, 64, 32, 8},
    {DeviceArea::Global, 1, 64, 1},
    {DeviceArea::Service, 1, 64, 1},
}};

constexpr const AreaLayout& LayoutOf(DeviceArea area) {
    return kAreas.at(static_cast<std::size_t>(area));
}

constexpr bool HasRecord(DeviceArea area, std::int64_t record) {
    return record >= 0 && record < LayoutOf(area).records;
}

// Views into the device image. A number outside the area is a bug of the caller and throws
// std::out_of_range: test a number that comes from image bytes with HasRecord first.
std::span<std::uint8_t> UnitBytes(DeviceArea area, std::int64_t unit);
std::span<std::uint8_t> RecordBytes(DeviceArea area, std::int64_t record);
RecordPacket PacketBytes(DeviceArea area, std::int64_t unit, int packet);
