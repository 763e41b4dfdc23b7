/*
 * Checks the data file that files::Build makes from the image in memory, and what files::Check and
 * files::Commit make of such a file. The image is global state, so a test fills it before it
 * builds. The expected bytes and offsets come from the helpers in reference, not from the code
 * under test. Several tests build first and then edit the image in place into the result they
 * expect, so that ImageSnapshot() can be compared with the staged bytes.
 */
#include "files/DataFile.h"

#include <gmock/gmock.h>

#include <random>

#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "support/DataFileImage.h"
#include "support/Image.h"

namespace {

using namespace reference;

// Builds with version 1, 5. This also writes to the image: bytes 16 and 17 of the service block
// take the two numbers, so a snapshot taken before a build can differ from one taken after it.
ByteVector Build() {
    ByteVector file(kFileSize);
    files::Build(files::DataFileBytes(file.data(), files::kDataFileSize), 1, 5);
    return file;
}

files::CheckResult Check(const ByteVector& file) {
    return files::Check(files::ConstDataFileBytes(file.data(), files::kDataFileSize));
}

// The data bytes of a checked file, unit after unit as ImageSnapshot() lists them.
ByteVector Staged(const files::CheckResult& checked) {
    // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void. The
    // empty result below then makes the caller's comparison fail without reading an image that is
    // not there.
    EXPECT_FALSE(checked.fault);
    if (!checked.image) return {};
    return Copy(checked.image->Bytes());
}

// Letters everywhere, and no LED on the normal actions, so that no rule applies.
void FillWithLetters() {
    FillImage('A');
    // 'A' is 65, which the title rule and the SysEx rule both leave alone. The zero in byte 3 lets
    // the 'A' in the hold byte 59 stand.
    for (int record = 0; record < 90; ++record) UnitBytes(DeviceArea::Switches, record)[3] = 0;
}

// Gives the offsets in rising order. Bytes past the end of the shorter input are not compared,
// which is enough for two builds, as both have kFileSize bytes.
std::vector<std::int64_t> Differences(const ByteVector& a, const ByteVector& b) {
    std::vector<std::int64_t> at;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) at.push_back(static_cast<std::int64_t>(i));
    }
    return at;
}

TEST(DataFile, HoldsEveryPacketInItsBlockAndTheEditorVersion) {
    const std::pair<const char*, std::function<void()>> images[] = {
        {"factory", WriteFactoryImage},
        {"noise", ScrambleImage},
        {"all 255", [] { FillImage(0xFF); }},
    };
    for (const auto& [name, prepare] : images) {
        SCOPED_TRACE(name);
        prepare();
        // Neither 7 nor 200 is the version that Build() passes, so the checks below fail if the
        // image's old numbers reach the file.
        Module1::DataSec[16] = 7;
        Module1::DataSec[17] = 200;
        // Has to be taken before the build, which changes the image.
        const ByteVector before = ImageSnapshot();

        const ByteVector file = Build();

        EXPECT_EQ(file, FileOf(WithEditorVersion(before)));
        EXPECT_EQ(file.at(kVersionAt), 1);
        EXPECT_EQ(file.at(kVersionAt + 1), 5);
        EXPECT_EQ(ImageSnapshot(), WithEditorVersion(before)) << "a build changes only bytes 16 and 17";
        // The image now holds the version already, and building again must give the same file.
        EXPECT_EQ(Build(), file);
    }
}

TEST(DataFile, BlockHeadersFollowThePlaceInTheFile) {
    WriteFactoryImage();
    const ByteVector file = Build();
    // A block is 71 bytes: six of header, 64 of data and a closing F7. The header ends with the
    // area, the unit in two bytes, high byte first, and the packet. A preset takes three blocks,
    // so 54457 = 767 * 71 is packet 2 of preset 255, and 54528 = 768 * 71 is packet 0 of preset
    // 256, where the high byte becomes 1.
    const std::pair<std::int64_t, ByteVector> blocks[] = {
        {0, {0xF5, 0x0E, 0, 0, 0x00, 0}},        {213, {0xF5, 0x0E, 0, 0, 0x01, 0}},
        {54457, {0xF5, 0x0E, 0, 0, 0xFF, 2}},    {54528, {0xF5, 0x0E, 0, 1, 0x00, 0}},
        {170542, {0xF5, 0x0E, 0, 3, 0x20, 2}},   {227342, {0xF5, 0x0E, 1, 3, 0x1F, 0}},
        {245518, {0xF5, 0x0E, 2, 0, 0x3F, 3}},   {258298, {0xF5, 0x0E, 3, 0, 0x59, 1}},
        {258582, {0xF5, 0x0E, 4, 0, 0x00, 3}},   {259150, {0xF5, 0x0E, 5, 0, 0x01, 3}},
        {261422, {0xF5, 0x0E, 6, 0, 0x07, 3}},   {263694, {0xF5, 0x0E, 7, 0, 0x07, 3}},
        {263765, {0xF5, 0x0E, 8, 0, 0x00, 0}},   {263836, {0xF5, 0x0E, 9, 0, 0x00, 0}},
    };
    for (const auto& [offset, header] : blocks) {
        EXPECT_EQ(ByteVector(file.begin() + offset, file.begin() + offset + 6), header) << offset;
        EXPECT_EQ(file.at(offset + 70), 0xF7) << offset;
    }
    EXPECT_EQ(file.back(), 0xF7);
}

TEST(DataFile, AnEditChangesOnlyItsOwnDataBytes) {
    const struct {
        int area, unit, byte;
        // A view into the image itself, so that changing a byte through it changes what the next
        // build reads.
        std::span<std::uint8_t> unitBytes;
    } edits[] = {
        {0, 800, 191, UnitBytes(DeviceArea::Presets, 800)},
        {1, 256, 0, UnitBytes(DeviceArea::Songs, 256)},
        {3, 89, 127, UnitBytes(DeviceArea::Switches, 89)},
        {4, 0, 200, UnitBytes(DeviceArea::PageTitles, 0)},
        {6, 7, 255, UnitBytes(DeviceArea::Pedals, 7)},
        {8, 0, 63, UnitBytes(DeviceArea::Global, 0)},
    };
    ScrambleImage();
    for (const auto& edit : edits) {
        // Built anew for each edit: earlier edits are then on both sides, and so is the version,
        // which leaves one difference.
        const ByteVector before = Build();
        // XOR with a value other than zero changes the byte whatever the noise put there.
        edit.unitBytes[edit.byte] ^= 0x5A;
        EXPECT_THAT(Differences(before, Build()), testing::ElementsAre(FileOffset(edit.area, edit.unit, edit.byte)))
            << "area " << edit.area;
    }
}

TEST(DataFile, ARoundTripGivesBackTheImageAndTheFile) {
    ScrambleImage();
    // Check() cleans titles, SysEx messages and hold LEDs, so raw noise would not come back
    // unchanged.
    MakeOpenable();
    const ByteVector image = ImageSnapshot();
    const ByteVector file = Build();

    // Wipes the image so that the old content can come back through Commit() alone.
    FillImage(0);
    const files::CheckResult checked = Check(file);
    ASSERT_TRUE(checked.image);
    files::Commit(*checked.image);

    EXPECT_EQ(ImageSnapshot(), WithEditorVersion(image));
    EXPECT_EQ(Build(), file);
}

TEST(DataFile, TheFirstBlockThatIsOutOfPlaceIsNamed) {
    const struct {
        int area, unit, packet;
        const char* text;
    } places[] = {
        {0, 0, 0, "Invalid Header !!!  0 0 0"},     {0, 256, 1, "Invalid Header !!!  0 256 1"},
        {0, 800, 2, "Invalid Header !!!  0 800 2"}, {1, 799, 0, "Invalid Header !!!  1 799 0"},
        {2, 63, 3, "Invalid Header !!!  2 63 3"},   {3, 12, 1, "Invalid Header !!!  3 12 1"},
        {4, 0, 3, "Invalid Header !!!  4 0 3"},     {5, 1, 3, "Invalid Header !!!  5 1 3"},
        {6, 7, 0, "Invalid Header !!!  6 7 0"},     {7, 7, 3, "Invalid Header !!!  7 7 3"},
        {8, 0, 0, "Invalid Header !!!  8 0 0"},     {9, 0, 0, "Invalid Header !!!  9 0 0"},
    };
    ScrambleImage();
    const ByteVector good = Build();
    for (const auto& place : places) {
        // The six header bytes and the closing F7: damage to one of them is enough to reject the
        // block. In the last place both faults hit the same block, which is still the one to name.
        for (const int byte : {0, 1, 2, 3, 4, 5, 70}) {
            SCOPED_TRACE(testing::Message() << place.text << ", byte " << byte);
            ByteVector file = good;
            ++file[BlockAt(place.area, place.unit, place.packet) + byte];
            // A later fault is not the one to name.
            file[BlockAt(9, 0, 0)] = 0;

            const files::CheckResult checked = Check(file);

            // A result holds either a fault or an image, so nothing can be committed from a
            // rejected file.
            EXPECT_FALSE(checked.image);
            ASSERT_TRUE(checked.fault);
            EXPECT_EQ(files::HeaderErrorText(*checked.fault), place.text);
        }
    }
}

TEST(DataFile, ExchangedBlocksAreNamedWhereTheWalkExpectedTheOther) {
    const struct {
        int area1, unit1, packet1, area2, unit2, packet2;
        const char* text;
    } swaps[] = {
        {0, 5, 1, 0, 5, 2, "Invalid Header !!!  0 5 1"},
        {0, 300, 0, 0, 301, 0, "Invalid Header !!!  0 300 0"},
        {2, 63, 3, 3, 0, 0, "Invalid Header !!!  2 63 3"},
        {8, 0, 0, 9, 0, 0, "Invalid Header !!!  8 0 0"},
    };
    // With zeros as data the exchanged blocks differ in their headers, apart from the version in
    // the service block, so the header has to give the exchange away.
    FillImage(0);
    const ByteVector good = Build();
    for (const auto& s : swaps) {
        ByteVector file = good;
        // Moves the whole 71 bytes, so both blocks stay well formed and are merely in the wrong
        // place. The text names the place and not the header found there: with packets 1 and 2 of
        // preset 5 exchanged, the walk stops at 0 5 1.
        std::swap_ranges(file.begin() + BlockAt(s.area1, s.unit1, s.packet1),
                         file.begin() + BlockAt(s.area1, s.unit1, s.packet1) + 71,
                         file.begin() + BlockAt(s.area2, s.unit2, s.packet2));
        const files::CheckResult checked = Check(file);
        ASSERT_TRUE(checked.fault) << s.text;
        EXPECT_EQ(files::HeaderErrorText(*checked.fault), s.text);
    }
}

// A file whose data bytes are `fill`, with `value` in every place that a rule covers.
struct CleaningCase {
    std::uint8_t value;
    std::uint8_t expected;
};

TEST(DataFile, TitleBytesOutsideSpaceToLowerZBecomeSpaces) {
    // Takes both edges of the range: 32 and 122 stay, while 31 and 123 become spaces.
    const CleaningCase cases[] = {{0, 32}, {31, 32}, {32, 32}, {65, 65}, {122, 122}, {123, 32}, {255, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.value});
        // Noise in the other bytes shows that the cleaning leaves them alone.
        ScrambleImage();
        ForEachUnit([&](int area, std::span<std::uint8_t> unit) {
            for (const int title : TitleStarts(area)) std::ranges::fill(unit.subspan(title, 16), c.value);
            if (area == 3) unit[3] = 0;  // keeps the LED rule out of this test
        });
        const ByteVector file = Build();
        // The file is built, so the image is free to be turned into the expected result.
        ForEachUnit([&](int area, std::span<std::uint8_t> unit) {
            for (const int title : TitleStarts(area)) std::ranges::fill(unit.subspan(title, 16), c.expected);
            // The noise also falls into the SysEx messages, where the other rule caps it: 200
            // becomes 128 and 90 stays.
            if (area == 7) {
                for (const int message : kSysExMessageStarts) {
                    for (std::uint8_t& byte : unit.subspan(message, 16)) byte = std::min<std::uint8_t>(byte, 128);
                }
            }
        });

        EXPECT_EQ(Staged(Check(file)), ImageSnapshot());
    }
}

TEST(DataFile, SysExBytesAbove128BecomeEmptyCells) {
    // 128 itself marks an empty cell and stays; 129 is the first value to be replaced.
    const CleaningCase cases[] = {{0, 0}, {127, 127}, {128, 128}, {129, 128}, {255, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.value});
        FillWithLetters();
        for (int block = 0; block < 8; ++block) {
            for (const int message : kSysExMessageStarts) {
                std::ranges::fill(UnitBytes(DeviceArea::SysEx, block).subspan(message, 16), c.value);
            }
        }
        const ByteVector file = Build();
        for (int block = 0; block < 8; ++block) {
            for (const int message : kSysExMessageStarts) {
                std::ranges::fill(UnitBytes(DeviceArea::SysEx, block).subspan(message, 16), c.expected);
            }
        }

        EXPECT_EQ(Staged(Check(file)), ImageSnapshot());
    }
}

// The hold LED in byte 59 survives where the normal LED in byte 3 is 0, and is cleared beside any
// other value: 0 with 255 keeps the 255, while 2 with 3 gives 0.
TEST(DataFile, AHoldLedGoesOnlyBesideANormalOne) {
    const struct {
        std::uint8_t normal, hold, expected;
    } cases[] = {{0, 3, 3}, {0, 255, 255}, {2, 3, 0}, {1, 0, 0}, {255, 7, 0}};
    for (const auto& c : cases) {
        FillWithLetters();
        for (int record = 0; record < 90; ++record) {
            UnitBytes(DeviceArea::Switches, record)[3] = c.normal;
            UnitBytes(DeviceArea::Switches, record)[59] = c.hold;
        }
        const ByteVector file = Build();
        for (int record = 0; record < 90; ++record) UnitBytes(DeviceArea::Switches, record)[59] = c.expected;

        EXPECT_EQ(Staged(Check(file)), ImageSnapshot()) << int{c.normal} << ", " << int{c.hold};
    }
}

TEST(DataFile, AFileOfAll255IsTakenWithOnlyItsRulesApplied) {
    FillImage(0xFF);
    const ByteVector file = Build();
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Framing and version bytes are the exceptions: i % 71 below 6 is a header and 70 is the
        // closing F7.
        const bool version = i == kVersionAt || i == kVersionAt + 1;
        ASSERT_TRUE(file[i] == 0xFF || version || i % 71 < 6 || i % 71 == 70) << "the fixture holds 255";
    }

    const ByteVector staged = Staged(Check(file));

    ForEachUnit([&](int area, std::span<std::uint8_t> unit) {
        for (const int title : TitleStarts(area)) std::ranges::fill(unit.subspan(title, 16), 32);
        if (area == 7) {
            for (const int message : kSysExMessageStarts) std::ranges::fill(unit.subspan(message, 16), 128);
        }
        // Byte 3 is 255 and so not zero, which costs each switch its hold LED.
        if (area == 3) unit[59] = 0;
    });
    ByteVector expected = ImageSnapshot();
    // The service block is the last 64 bytes of the snapshot, which puts the version at 237840 and
    // 237841.
    expected[expected.size() - 64 + 16] = 1;
    expected[expected.size() - 64 + 17] = 5;
    EXPECT_EQ(staged, expected);
}

TEST(DataFile, NoiseNeverReadsOutsideTheFile) {
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::minstd_rand noise(7);
    for (int round = 0; round < 20; ++round) {
        ByteVector file(kFileSize);
        for (std::uint8_t& byte : file) byte = static_cast<std::uint8_t>(noise() >> 8);
        const files::CheckResult unframed = Check(file);
        EXPECT_TRUE(unframed.fault || unframed.image);

        // Framed noise passes whatever its data bytes hold.
        const ByteVector framed = FileOf(ByteVector(file.begin(), file.begin() + 237888));
        // 237888 is 3717 packets of 64 data bytes. FileOf() adds correct headers around them,
        // after which no data value is a reason to reject the file.
        const files::CheckResult checked = Check(framed);
        EXPECT_FALSE(checked.fault);
        EXPECT_TRUE(checked.image);
    }
}

}  // namespace
