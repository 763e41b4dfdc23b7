/*
 * Checks the factory content byte by byte, and then that DefaultRecord restores one record without
 * touching others. The fixture fills the image with 0xEE and writes the factory image before each
 * test. Expected() builds whole records from a few runs of bytes, so a stray value between the
 * runs fails as well.
 */
#include "model/FactoryImage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "model/Module1.h"
#include "support/Image.h"

namespace {

using namespace Module1;

// A record that is zero but for the runs of bytes given by their first offset, and its title.
ByteVector Expected(std::size_t size, const std::map<int, ByteVector>& runs, std::string title = {}) {
    // Starts as zeros, so an empty run or a run left out means zeros at that place.
    ByteVector record(size);
    for (const auto& [offset, bytes] : runs) std::ranges::copy(bytes, record.begin() + offset);
    // The title is padded with spaces to 16 and takes the end of the record. Without one those
    // bytes stay zero, as the global and service blocks need.
    if (!title.empty()) {
        title.resize(16, ' ');
        std::ranges::copy(title, record.end() - 16);
    }
    return record;
}

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

template <typename Blocks>
ByteVector TableRecord(const Blocks& blocks, int record) {
    // Eight records of 32 bytes share a block: record 9 is in block 1, bytes 32 to 63.
    return Copy(std::span(blocks[record / 8]).subspan(record % 8 * 32, 32));
}

class FactoryImage : public testing::Test {
    void SetUp() override {
        // A byte that WriteFactoryImage() failed to set would keep 0xEE and show up in a
        // comparison.
        FillImage(0xEE);
        WriteFactoryImage();
    }
};

TEST_F(FactoryImage, Presets) {
    // The third byte of the message follows the preset number up to 127. From preset 128 on, the
    // global one included, the message is four zeros.
    const struct {
        int number;
        ByteVector firstMessage;
        const char* title;
    } cases[] = {
        {0, {1, 0, 0, 0}, "Preset.001"},
        {99, {1, 0, 99, 0}, "Preset.100"},
        {127, {1, 0, 127, 0}, "Preset.128"},
        {128, {}, "Preset.129"},
        {799, {}, "Preset.800"},
        {800, {}, "Global.Pst"},
    };
    for (const auto& c : cases) {
        // The runs from 40 to 103 are four rows of 16, in which 31 fills the unused places: the
        // second row numbers its first twelve cells 0 to 11, and the third has 12 in its twelfth.
        const std::map<int, ByteVector> runs = {
            {6, {5}},
            {40, ByteVector(16, 31)},
            {56, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 31, 31, 31, 31}},
            {72, {31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 12, 31, 31, 31, 31}},
            {88, ByteVector(16, 31)},
            {104, {64, 0, 120}},
            {112, c.firstMessage},
        };
        EXPECT_EQ(Copy(DataPst[c.number]), Expected(192, runs, c.title)) << c.title;
    }
}

TEST_F(FactoryImage, SongsAndSetlists) {
    // Nine slots of four bytes, each a preset number with the high byte first, then 39 and 0. The
    // songs checked all hold presets 0 to 8, whatever their own number. The 36 bytes leave zeros
    // up to the title at 48.
    const ByteVector presets = {0,  0, 39, 0, 0,  1, 39, 0, 0,  2, 39, 0, 0,  3, 39, 0, 0,  4,
                                39, 0, 0,  5, 39, 0, 0,  6, 39, 0, 0,  7, 39, 0, 0,  8, 39, 0};
    EXPECT_EQ(Copy(DataSng[0]), Expected(64, {{0, presets}}, "Song.001"));
    EXPECT_EQ(Copy(DataSng[9]), Expected(64, {{0, presets}}, "Song.010"));
    EXPECT_EQ(Copy(DataSng[799]), Expected(64, {{0, presets}}, "Song.800"));

    ByteVector songs;
    // 120 song numbers of two bytes fill the 240 bytes before the title.
    for (std::uint8_t song = 0; song < 120; ++song) songs.insert(songs.end(), {0, song});
    EXPECT_EQ(Copy(DataSet[9]), Expected(256, {{0, songs}}, "Setlist.10"));
    EXPECT_EQ(Copy(DataSet[63]), Expected(256, {{0, songs}}, "Setlist.64"));
}

TEST_F(FactoryImage, Switches) {
    // The defaults describe a switch without a function: zeros and the title "Untitled".
    struct Row {
        std::uint8_t type = 0, parameter = 0, led = 0, audio = 0, holdType = 0;
        const char* title = "Untitled";
    };
    std::map<int, Row> rows = {
        {0, {1, 0, 1, 0, 0, "Preset1"}},     {1, {1, 1, 1, 0, 0, "Preset2"}},
        {2, {1, 2, 1, 0, 0, "Preset3"}},     {3, {1, 3, 1, 0, 0, "Preset4"}},
        {5, {9, 0, 3, 0, 9, "Bank-"}},       {6, {8, 0, 3, 0, 8, "Bank+"}},
        {10, {2, 0, 2, 1, 0, "Loop.1"}},     {11, {2, 0, 2, 2, 0, "Loop.2"}},
        {12, {2, 0, 2, 3, 0, "Loop.3"}},     {13, {2, 0, 2, 4, 0, "Loop.4"}},
        {15, {2, 0, 2, 5, 0, "Loop.5"}},     {16, {2, 0, 2, 7, 0, "Loop.7"}},
        {20, {2, 0, 2, 9, 0, "Loop.9"}},     {21, {2, 0, 2, 15, 0, "Func.1"}},
        {22, {2, 0, 2, 16, 0, "Func.2"}},    {23, {2, 0, 2, 17, 0, "Func.3"}},
        {25, {2, 0, 2, 18, 0, "Func.4"}},    {26, {3, 0, 3, 0, 0, "Tap"}},
        {30, {2, 0, 2, 13, 0, "Out.L"}},     {31, {2, 0, 2, 14, 0, "Out.R"}},
        {32, {2, 0, 2, 12, 0, "In.Buf"}},    {33, {2, 0, 2, 11, 0, "In.2"}},
        {35, {13, 0, 3, 0, 13, "Pst.BPM-"}}, {36, {12, 0, 3, 0, 12, "Pst.BPM+"}},
    };
    // The fifth switch in each group of ten gets the page function. Its hold type 4 differs from
    // its normal type 6, unlike the bank and BPM switches, which use one type for both.
    for (int record : {4, 14, 24, 34, 44, 54, 64, 74, 84}) rows[record] = {6, 0, 3, 0, 4, "PG+/Store"};

    for (int record = 0; record < 90; ++record) {
        // operator[] adds a default Row for a number the map lacks, so switches not listed above
        // are expected to be empty.
        const Row& row = rows[record];
        // The LED is in byte 3, the audio number in byte 8 and the hold type in byte 56. The hold
        // LED in byte 59 is in no run and must be zero.
        const std::map<int, ByteVector> runs = {
            {0, {row.type, row.parameter, 0, row.led}}, {8, {row.audio}}, {56, {row.holdType}}};
        EXPECT_EQ(Copy(DataSw[record]), Expected(128, runs, row.title)) << "switch " << record;
    }
}

TEST_F(FactoryImage, PageTitles) {
    // Sixteen titles of 16 characters fill the 256 bytes with no gap or terminator, so the padding
    // is part of the comparison.
    EXPECT_EQ(std::string(DataPgTtl.begin(), DataPgTtl.end()),
              "Page.1          Page.2          Page.3          Page.4          "
              "Page.5          Page.6          Page.7          Page.8          "
              "Page.9          Page.10         Page.11         Page.12         "
              "Page.13         Page.14         Page.15         Page.16         ");
}

TEST_F(FactoryImage, Tables) {
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(n);
        const std::string number = TwoDigits(n + 1);
        EXPECT_EQ(TableRecord(DataXpdl, n), Expected(32, {{0, {0, 128, 127, 0, 128, 10}}}, "XPDL." + number));
        EXPECT_EQ(TableRecord(DataSys, n), Expected(32, {{0, ByteVector(16, 128)}}, "SysEx." + number));
        // There are 16 devices but 64 pedals and SysEx records, so the loop must leave here before
        // it reads past the two device blocks.
        if (n >= 16) continue;
        // The first device has channel 0 and the other fifteen have 16.
        const std::uint8_t channel = n == 0 ? 0 : 16;
        EXPECT_EQ(TableRecord(DataDev, n), Expected(32, {{0, {0, channel, 1, 127}}}, "Device." + number));
    }
}

TEST_F(FactoryImage, GlobalAndServiceBlocks) {
    // Without a title the last 16 bytes are zero too. In the service block bytes 16 and 17 are
    // zero, as the version gets there when a data file is built.
    EXPECT_EQ(Copy(DataGlb), Expected(64, {{1, {16}}, {8, {128, 127}}, {33, {1, 4, 199, 3, 3, 0, 0, 5}}}));
    EXPECT_EQ(Copy(DataSec), Expected(64, {{0, {80, 0, 14}}}));
}

TEST_F(FactoryImage, DefaultRecordRestoresEveryRecord) {
    for (const AreaLayout& layout : kAreas) {
        for (int number = 0; number < layout.records; ++number) {
            const auto record = RecordBytes(layout.area, number);
            // The record is a view into the image, so its content must be copied before the fill
            // overwrites it.
            const ByteVector factory = Copy(record);
            std::ranges::fill(record, 0x55);
            DefaultRecord(layout.area, number);
            ASSERT_EQ(Copy(record), factory) << "area " << int(layout.area) << ", record " << number;
        }
    }
}

TEST_F(FactoryImage, DefaultRecordTouchesNoOtherRecord) {
    for (const AreaLayout& layout : kAreas) {
        FillImage(0xEE);
        // The middle record has neighbours on both sides, which would show a write that strays
        // either way. An area with a single record uses record 0.
        DefaultRecord(layout.area, layout.records / 2);
        // Counting works because the default content holds no 0xEE itself: after a preset is
        // written, 237888 - 192 = 237696 bytes must still have it.
        EXPECT_EQ(std::ranges::count(ImageSnapshot(), 0xEE), 237888 - layout.recordSize)
            << "area " << int(layout.area);
    }
}

}  // namespace
