/*
 * Pins down where the model keeps its data: which bytes of the global arrays a record, unit,
 * packet or title covers, how large the whole image is, and which requests are refused. The
 * Records tests add the byte order inside a record, which differs between the state words of a
 * preset and the slot numbers of songs and setlists.
 */
#include "model/Areas.h"

#include <gmock/gmock.h>

#include "model/Module1.h"
#include "model/Records.h"
#include "model/Titles.h"
#include "support/Image.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;

TEST(Areas, RecordsUnitsPacketsAndTitlesLieInTheirPlace) {
    // Devices, pedals and SysEx records are 32 bytes, eight to a block: device 9 is record 1 of
    // block 1 and starts at 32, and pedal 63 starts at 7 * 32 = 224 in block 7. A title is the
    // last 16 bytes of its record, so that of device 9 starts at 32 + 16 = 48. Page titles follow
    // each other directly, so number 3 is at 3 * 16 = 48.
    const struct {
        const char* name;
        std::span<std::uint8_t> found;
        const std::uint8_t* start;
        std::size_t size;
    } cases[] = {
        {"global preset", RecordBytes(Presets, 800), &DataPst[800][0], 192},
        {"last song", RecordBytes(Songs, 799), &DataSng[799][0], 64},
        {"last setlist", RecordBytes(Setlists, 63), &DataSet[63][0], 256},
        {"switch 89", RecordBytes(Switches, 89), &DataSw[89][0], 128},
        {"page titles", RecordBytes(PageTitles, 0), &DataPgTtl[0], 256},
        {"device 9", RecordBytes(Devices, 9), &DataDev[1][32], 32},
        {"pedal 63", RecordBytes(Pedals, 63), &DataXpdl[7][224], 32},
        {"SysEx 8", RecordBytes(SysEx, 8), &DataSys[1][0], 32},
        {"global block", RecordBytes(Global, 0), &DataGlb[0], 64},
        {"service block", RecordBytes(Service, 0), &DataSec[0], 64},
        {"device block 1", UnitBytes(Devices, 1), &DataDev[1][0], 256},
        {"packet 2 of a preset", PacketBytes(Presets, 5, 2), &DataPst[5][128], 64},
        {"packet 3 of a SysEx block", PacketBytes(SysEx, 7, 3), &DataSys[7][192], 64},
        {"preset title", TitleOf(Presets, 5), &DataPst[5][176], 16},
        {"page title 3", TitleOf(PageTitles, 3), &DataPgTtl[48], 16},
        {"title of device 9", TitleOf(Devices, 9), &DataDev[1][48], 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares addresses, not contents: the span must be a view into the array, so that
        // writing through it changes the image.
        EXPECT_EQ(c.found.data() - c.start, 0);
        EXPECT_EQ(c.found.size(), c.size);
    }
}

TEST(Areas, TheImageIs3717Packets) {
    std::vector<int> lastUnits;
    std::vector<int> lastPackets;
    int packets = 0;
    for (const AreaLayout& layout : kAreas) {
        lastUnits.push_back(layout.Units() - 1);
        lastPackets.push_back(layout.PacketsPerUnit() - 1);
        // Presets give 801 * 3 = 2403 packets, songs 800, setlists 256 and switches 180; the six
        // small areas add 78. At 64 bytes each, 3717 packets make the 237888 below.
        packets += layout.Units() * layout.PacketsPerUnit();
    }
    EXPECT_THAT(lastUnits, ElementsAre(800, 799, 63, 89, 0, 1, 7, 7, 0, 0));
    EXPECT_THAT(lastPackets, ElementsAre(2, 0, 3, 1, 3, 3, 3, 3, 0, 0));
    EXPECT_EQ(packets, 3717);
    EXPECT_EQ(ImageSnapshot().size(), 237888u);
}

TEST(Areas, NothingOutsideTheImageCanBeAddressed) {
    // The indexes are mostly one past the end, such as 801 for presets. The global block does
    // exist, but has no title.
    EXPECT_THROW(RecordBytes(Presets, 801), std::out_of_range);
    EXPECT_THROW(RecordBytes(Devices, -1), std::out_of_range);
    EXPECT_THROW(UnitBytes(Devices, 2), std::out_of_range);
    EXPECT_THROW(UnitBytes(DeviceArea{10}, 0), std::out_of_range);
    EXPECT_THROW(PacketBytes(Songs, 0, 1), std::out_of_range);
    EXPECT_THROW(TitleOf(PageTitles, 16), std::out_of_range);
    EXPECT_THROW(TitleOf(Global, 0), std::out_of_range);
}

TEST(Records, IaWordsAreLittleEndian) {
    ByteVector preset(192);
    // Words take two bytes, and the hold words follow eight normal ones. Normal word 3 is at 2 * 3
    // = 6 and hold word 7 at 16 + 2 * 7 = 30, so 1 << 8 sets the high byte at 31.
    PresetRecord::SetIaStateWord(preset, Press::Normal, 3, 5);
    PresetRecord::SetIaStateWord(preset, Press::Hold, 7, 1 << 8);

    ByteVector expected(192);
    expected[6] = 5;
    expected[31] = 1;
    EXPECT_EQ(preset, expected);
    EXPECT_EQ(PresetRecord::IaStateWord(expected, Press::Normal, 3), 5);
    EXPECT_EQ(PresetRecord::IaStateWord(expected, Press::Hold, 7), 256);
}

TEST(Records, SlotNumbersAreBigEndian) {
    // 0xEE on both sides shows that a write stays within its two bytes. Song slots are four bytes
    // apart, so slot 2 is at 8, and 300 = 0x012C is stored as 01 2C.
    ByteVector song(64, 0xEE);
    SetSlotNumber(SongRecord::SongSlot(song, 2), 300);
    EXPECT_THAT(Copy(std::span(song).subspan(7, 4)), ElementsAre(0xEE, 0x01, 0x2C, 0xEE));
    EXPECT_EQ(SlotNumber(SongRecord::SongSlot(song, 2)), 300);

    ByteVector setlist(256, 0xEE);
    // The last of the 120 slots: 2 * 119 = 238, just before the title at 240.
    SetSlotNumber(SetlistRecord::SetlistSlot(setlist, 119), 799);
    EXPECT_THAT(Copy(std::span(setlist).subspan(237, 4)), ElementsAre(0xEE, 0x03, 0x1F, 0xEE));
}

}  // namespace
