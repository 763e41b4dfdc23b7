#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/Areas.h"
#include "model/Routing.h"
#include "support/Image.h"

// Where a byte of ImageSnapshot() lies.
struct BytePlace {
    DeviceArea area;
    int record;
    int byte;
};

inline BytePlace PlaceOf(std::size_t offset) {
    for (const AreaLayout& layout : kAreas) {
        const std::size_t size = std::size_t(layout.records) * layout.recordSize;
        if (offset < size) {
            return {layout.area, static_cast<int>(offset / layout.recordSize), static_cast<int>(offset % layout.recordSize)};
        }
        offset -= size;
    }
    return {DeviceArea::Service, -1, -1};
}

inline std::size_t OffsetOf(DeviceArea area, int record, int byte) {
    std::size_t offset = 0;
    for (const AreaLayout& layout : kAreas) {
        if (layout.area == area) break;
        offset += std::size_t(layout.records) * layout.recordSize;
    }
    return offset + std::size_t(record) * LayoutOf(area).recordSize + byte;
}

// What opening a data file does to the bytes it brings: titles that the unit cannot show become
// blanks, SysEx bytes above 128 become 128, and a hold action loses its LED beside a normal one.
inline ByteVector AsOpened(ByteVector image) {
    const auto title = [&](DeviceArea area, int record, int at) {
        for (int i = 0; i < 16; ++i) {
            std::uint8_t& byte = image[OffsetOf(area, record, at + i)];
            if (byte < 32 || byte > 122) byte = ' ';
        }
    };
    for (int r = 0; r < 801; ++r) title(DeviceArea::Presets, r, 176);
    for (int r = 0; r < 800; ++r) title(DeviceArea::Songs, r, 48);
    for (int r = 0; r < 64; ++r) title(DeviceArea::Setlists, r, 240);
    for (int r = 0; r < 90; ++r) title(DeviceArea::Switches, r, 112);
    for (int t = 0; t < 16; ++t) title(DeviceArea::PageTitles, 0, 16 * t);
    for (int r = 0; r < 16; ++r) title(DeviceArea::Devices, r, 16);
    for (int r = 0; r < 64; ++r) title(DeviceArea::Pedals, r, 16);
    for (int r = 0; r < 64; ++r) {
        title(DeviceArea::SysEx, r, 16);
        for (int i = 0; i < 16; ++i) {
            std::uint8_t& byte = image[OffsetOf(DeviceArea::SysEx, r, i)];
            byte = std::min<std::uint8_t>(byte, 128);
        }
    }
    for (int r = 0; r < 90; ++r) {
        if (image[OffsetOf(DeviceArea::Switches, r, 3)] != 0) image[OffsetOf(DeviceArea::Switches, r, 59)] = 0;
    }
    return image;
}

// The bytes that showing may write, each only in its one way: a preset's two routing lanes (56 to
// 87) into normal form, global byte 35 down to 119 while byte 32 is not "Preset", and a switch's
// hold LED (byte 59) to 0. Lists every other byte that moved, and every such write made otherwise.
inline std::vector<std::string> WritesBeyondShowing(const ByteVector& before, const ByteVector& after) {
    std::vector<std::string> faults;
    std::set<int> presets;
    for (std::size_t at = 0; at < before.size(); ++at) {
        if (before[at] == after[at]) continue;
        const BytePlace p = PlaceOf(at);
        const int mode = before[OffsetOf(DeviceArea::Global, 0, 32)];
        const bool routing = p.area == DeviceArea::Presets && p.byte >= 56 && p.byte < 88;
        const bool songCount = p.area == DeviceArea::Global && p.byte == 35 && mode != 0 &&
                               before[at] > 119 && after[at] == 119;
        const bool holdLed = p.area == DeviceArea::Switches && p.byte == 59 && after[at] == 0;
        if (routing) {
            presets.insert(p.record);
        } else if (!songCount && !holdLed) {
            faults.push_back("area " + std::to_string(int(p.area)) + " record " + std::to_string(p.record) +
                             " byte " + std::to_string(p.byte) + ": " + std::to_string(after[at]) + " for " +
                             std::to_string(before[at]));
        }
        if (faults.size() >= 10) return faults;
    }
    Routing::Shown shown{};
    for (int item = 0; item < Routing::kItems; ++item)
        shown[item] = after[OffsetOf(DeviceArea::Global, 0, 18 + item)] != 0;
    for (const int preset : presets) {
        Routing::Bytes lanes{};
        std::copy_n(after.begin() + static_cast<std::ptrdiff_t>(OffsetOf(DeviceArea::Presets, preset, 56)), lanes.size(),
                    lanes.begin());
        Routing again;
        again.LoadPresetOrder(lanes, shown);
        if (again.Stored() && *again.Stored() != lanes)
            faults.push_back("preset " + std::to_string(preset) + ": its routing is not in normal form");
    }
    return faults;
}
