/*
 * Converts between the live device image and the framed data file. Build and Check share one walk,
 * ForEachBlock, so a block's place alone decides its offset and the header it must carry. Loading
 * takes two calls: Check gathers the packets in a StagedImage and cleans each unit, then Commit
 * copies the result over the image. Until Commit runs the image is untouched, so a file with a bad
 * block changes nothing.
 */
#include "files/DataFile.h"

#include <algorithm>
#include <array>

#include "model/Module1.h"
#include "model/Records.h"
#include "model/Titles.h"

namespace files {
namespace {

// The walk has 3717 packets, and 3717 * 71 = 263907. A change to kAreas or to the block size stops
// the build here, because files already saved would no longer fit.
static_assert(kDataFileSize == 263907);

constexpr std::uint8_t kTitleLowest = ' ';
constexpr std::uint8_t kTitleHighest = 'z';
constexpr std::uint8_t kSysExEmpty = 128;
// The hold action repeats the byte layout of the normal action, starting at kHoldAction.
constexpr int kHoldLed = SwitchRecord::kHoldAction + SwitchRecord::kLed;

// Visits packets in file order, with a unit's packets together and ascending. Check relies on this
// to know when a unit is complete.
template <typename Visitor>
void ForEachBlock(Visitor visit) {
    for (const AreaLayout& layout : kAreas) {
        for (int unit = 0; unit < layout.Units(); ++unit) {
            for (int packet = 0; packet < layout.PacketsPerUnit(); ++packet) {
                visit(layout, BlockPlace{layout.area, unit, packet});
            }
        }
    }
}

// Staged units lie back to back without frames, so blocks count as 64 bytes here, not 71. Song 2
// starts at 2403 * 64 + 2 * 64 = 153920.
constexpr std::int64_t StagedOffset(DeviceArea area, int unit) {
    return std::int64_t{FirstBlock(area)} * kPacketSize + std::int64_t{unit} * LayoutOf(area).UnitSize();
}

// Where the titles lie within a transfer unit, as TitleOf places them in the image.
std::vector<int> TitleOffsetsInUnit(DeviceArea area) {
    const std::uint8_t* const unit = UnitBytes(area, 0).data();
    // The page titles are a single record that holds many titles, so their number comes from
    // TtlPg. Elsewhere each record has one title.
    const std::int64_t titles =
        area == DeviceArea::PageTitles ? std::ssize(Module1::TtlPg) : LayoutOf(area).recordsPerUnit;
    std::vector<int> offsets;
    for (std::int64_t index = 0; index < titles; ++index) {
        // Taken from unit 0, but the distance holds for each unit of the area, since they share
        // one layout.
        offsets.push_back(static_cast<int>(TitleOf(area, index).data() - unit));
    }
    return offsets;
}

const std::vector<int>& TitleOffsets(DeviceArea area) {
    // Built once, on first use. Global and Service keep empty lists, so the title loop in
    // CleanUnit does nothing for them.
    static const auto offsets = [] {
        std::array<std::vector<int>, kAreas.size()> table;
        for (const AreaLayout& layout : kAreas) {
            if (layout.area != DeviceArea::Global && layout.area != DeviceArea::Service) {
                table[static_cast<std::size_t>(layout.area)] = TitleOffsetsInUnit(layout.area);
            }
        }
        return table;
    }();
    return offsets[static_cast<std::size_t>(area)];
}

// The unit shows only these; a file may bring anything.
void CleanUnit(DeviceArea area, std::span<std::uint8_t> unit) {
    for (const int title : TitleOffsets(area)) {
        for (std::uint8_t& byte : unit.subspan(title, kTitleSize)) {
            if (byte < kTitleLowest || byte > kTitleHighest) byte = ' ';
        }
    }
    if (area == DeviceArea::SysEx) {
        const int recordSize = LayoutOf(area).recordSize;
        for (int record = 0; record < LayoutOf(area).recordsPerUnit; ++record) {
            // Only the message part is capped, as the title follows other rules: 200 becomes 128,
            // while 0 to 128 stay.
            for (std::uint8_t& byte : unit.subspan(record * recordSize, SysExRecord::kMessageSize)) {
                byte = std::min(byte, kSysExEmpty);
            }
        }
    }
    // The hold action has no LED of its own once the normal action has one.
    if (area == DeviceArea::Switches && unit[SwitchRecord::kLed] != 0) unit[kHoldLed] = 0;
}

// Looks at the frame only; the 64 data bytes may hold anything and are left to CleanUnit.
bool FrameFits(std::span<const std::uint8_t, Block::kSize> block, const BlockPlace& place) {
    const bool startFits = block[Block::kStart] == Block::kStartByte &&
                           block[Block::kKind] == Block::kKindByte &&
                           block[Block::kArea] == static_cast<std::uint8_t>(place.area);
    const bool placeFits = block[Block::kUnitHigh] == place.unit / 256 &&
                           block[Block::kUnitLow] == place.unit % 256 &&
                           block[Block::kPacket] == place.packet && block[Block::kEnd] == Block::kEndByte;
    return startFits && placeFits;
}

}  // namespace

void Build(DataFileBytes file, std::uint8_t versionMajor, std::uint8_t versionMinor) {
    ForEachBlock([&](const AreaLayout& layout, const BlockPlace& place) {
        // Must come before the packet is copied below, or the file would carry the old version. It
        // changes the live image too.
        if (layout.area == DeviceArea::Service && place.packet == 0) {
            Module1::DataSec[ServiceBlock::kEditorMajor] = versionMajor;
            Module1::DataSec[ServiceBlock::kEditorMinor] = versionMinor;
        }
        const auto block = file.subspan(BlockOffset(place), Block::kSize);
        block[Block::kStart] = Block::kStartByte;
        block[Block::kKind] = Block::kKindByte;
        block[Block::kArea] = static_cast<std::uint8_t>(place.area);
        // The unit number takes two bytes because presets and songs go beyond 255: preset 800 is
        // stored as 3 and 32.
        block[Block::kUnitHigh] = static_cast<std::uint8_t>(place.unit / 256);
        block[Block::kUnitLow] = static_cast<std::uint8_t>(place.unit % 256);
        block[Block::kPacket] = static_cast<std::uint8_t>(place.packet);
        std::ranges::copy(PacketBytes(place.area, place.unit, place.packet), block.begin() + Block::kData);
        block[Block::kEnd] = Block::kEndByte;
    });
}

StagedImage::StagedImage() : bytes_(std::size_t{kBlocks} * kPacketSize) {}

std::span<std::uint8_t> StagedImage::Unit(DeviceArea area, int unit) {
    return std::span(bytes_).subspan(StagedOffset(area, unit), LayoutOf(area).UnitSize());
}

std::span<const std::uint8_t> StagedImage::Unit(DeviceArea area, int unit) const {
    return std::span(bytes_).subspan(StagedOffset(area, unit), LayoutOf(area).UnitSize());
}

CheckResult Check(ConstDataFileBytes file) {
    CheckResult result;
    StagedImage staged;
    std::optional<BlockPlace> fault;
    ForEachBlock([&](const AreaLayout& layout, const BlockPlace& place) {
        // The visitor cannot end the walk, so the remaining visits return at once and the first
        // fault is kept.
        if (fault) return;
        const auto block = file.subspan(BlockOffset(place)).first<Block::kSize>();
        if (!FrameFits(block, place)) {
            fault = place;
            return;
        }
        const auto unit = staged.Unit(place.area, place.unit);
        // std::copy, not std::ranges::copy: from a const range, libstdc++ 12 copies that byte by byte.
        const auto data = block.subspan<Block::kData, kPacketSize>();
        std::copy(data.begin(), data.end(), unit.begin() + place.packet * kPacketSize);
        // Cleaning waits for the last packet, as it reaches across the whole unit. A preset has
        // three packets and is cleaned after packet 2.
        if (place.packet == layout.PacketsPerUnit() - 1) CleanUnit(place.area, unit);
    });
    if (fault) {
        result.fault = fault;
    } else {
        result.image = std::move(staged);
    }
    return result;
}

// Copies without checking or cleaning again, so it should be given the image that Check returned.
void Commit(const StagedImage& staged) {
    for (const AreaLayout& layout : kAreas) {
        for (int unit = 0; unit < layout.Units(); ++unit) {
            const auto from = staged.Unit(layout.area, unit);
            std::copy(from.begin(), from.end(), UnitBytes(layout.area, unit).begin());
        }
    }
}

QString HeaderErrorText(const BlockPlace& place) {
    // The area appears as its number: packet 0 of song 5 ends the text with "1 5 0".
    return QString("Invalid Header !!!  %1 %2 %3")
        .arg(static_cast<int>(place.area))
        .arg(place.unit)
        .arg(place.packet);
}

}  // namespace files
