#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/Areas.h"

// The data file: the whole image, one 71-byte block for each packet of each transfer unit, areas
// 0 to 9, units and packets ascending. The header of a block comes from its place in that walk.
namespace files {

namespace Block {
inline constexpr int kSize = 71;
inline constexpr int kStart = 0;  // holds kStartByte
inline constexpr int kKind = 1;   // holds kKindByte
inline constexpr int kArea = 2;
inline constexpr int kUnitHigh = 3;
inline constexpr int kUnitLow = 4;
inline constexpr int kPacket = 5;
inline constexpr int kData = 6;  // the packet's 64 bytes
inline constexpr int kEnd = 70;  // holds kEndByte

inline constexpr std::uint8_t kStartByte = 0xF5;
inline constexpr std::uint8_t kKindByte = 0x0E;
inline constexpr std::uint8_t kEndByte = 0xF7;
}  // namespace Block

// A block's place: the record, or the table block in areas 5 to 7, and the packet within it.
struct BlockPlace {
    DeviceArea area;
    int unit;
    int packet;

    friend bool operator==(const BlockPlace&, const BlockPlace&) = default;
};

constexpr int BlocksOf(const AreaLayout& layout) {
    return layout.Units() * layout.PacketsPerUnit();
}

constexpr int FirstBlock(DeviceArea area) {
    int block = 0;
    for (const AreaLayout& layout : kAreas) {
        if (layout.area == area) break;
        block += BlocksOf(layout);
    }
    return block;
}

constexpr int BlockNumber(const BlockPlace& place) {
    return FirstBlock(place.area) + place.unit * LayoutOf(place.area).PacketsPerUnit() + place.packet;
}

constexpr std::int64_t BlockOffset(const BlockPlace& place) {
    return std::int64_t{BlockNumber(place)} * Block::kSize;
}

inline constexpr int kBlocks = FirstBlock(DeviceArea::Service) + BlocksOf(LayoutOf(DeviceArea::Service));
inline constexpr std::int64_t kDataFileSize = std::int64_t{kBlocks} * Block::kSize;

using DataFileBytes = std::span<std::uint8_t, kDataFileSize>;
using ConstDataFileBytes = std::span<const std::uint8_t, kDataFileSize>;

// Writes the image into `file`. The editor version goes into service bytes 16 and 17 of the image
// first, so that the file carries it.
void Build(DataFileBytes file, std::uint8_t versionMajor, std::uint8_t versionMinor);

// The ten areas as a file brings them, before they replace the image.
class StagedImage {
public:
    StagedImage();

    std::span<std::uint8_t> Unit(DeviceArea area, int unit);
    std::span<const std::uint8_t> Unit(DeviceArea area, int unit) const;
    // Every unit in the order of the walk.
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

struct CheckResult {
    std::optional<StagedImage> image;  // when every block passed, with its titles and bytes cleaned
    std::optional<BlockPlace> fault;   // else the first block whose frame is not that of its place
};

CheckResult Check(ConstDataFileBytes file);

// Replaces all ten areas of the image.
void Commit(const StagedImage& staged);

// "Invalid Header !!!  " and the place of the block.
QString HeaderErrorText(const BlockPlace& place);

}  // namespace files
