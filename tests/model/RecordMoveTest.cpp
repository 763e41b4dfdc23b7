/*
 * Checks moving and copying inside the shared image. MoveUnit rotates equal-sized units within a
 * byte range, MoveRecord does so for whole records of an area, and CopyPresetPart copies a byte
 * range of one preset to one or all presets. Most checks compare against a snapshot taken
 * beforehand, so a byte written in the wrong place shows up as well as a wrong result. Refused
 * calls must leave the bytes as they were.
 */
#include "model/RecordMove.h"

#include <gmock/gmock.h>

#include "model/Module1.h"
#include "model/RecordCopy.h"
#include "support/Image.h"

namespace {

using namespace Module1;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Seven units of `size` bytes, every byte of unit i holding 10 + i.
ByteVector Units(int size) {
    ByteVector range;
    for (int unit = 0; unit < 7; ++unit)
        range.insert(range.end(), size, static_cast<std::uint8_t>(10 + unit));
    return range;
}

// Builds the expected range from the original unit numbers in their new order: Order({1, 0}, 2)
// gives 11, 11, 10, 10.
ByteVector Order(std::initializer_list<int> units, int size) {
    ByteVector range;
    for (const int unit : units) range.insert(range.end(), size, static_cast<std::uint8_t>(10 + unit));
    return range;
}

TEST(RecordMove, RotatesTheUnitsBetweenTheTwoPlaces) {
    // The moved unit lands at index `to` and those between close the gap: from 2 to 5, units 3, 4
    // and 5 each go down one place. Moving a unit onto itself counts as a success, while an index
    // outside 0 to 6 is refused.
    const struct {
        const char* name;
        int size;
        std::int64_t from, to;
        bool moved;
        ByteVector after;
    } cases[] = {
        {"down", 4, 2, 5, true, Order({0, 1, 3, 4, 5, 2, 6}, 4)},
        {"up", 4, 5, 2, true, Order({0, 1, 5, 2, 3, 4, 6}, 4)},
        {"to the end", 2, 0, 6, true, Order({1, 2, 3, 4, 5, 6, 0}, 2)},
        {"from the end", 2, 6, 0, true, Order({6, 0, 1, 2, 3, 4, 5}, 2)},
        {"onto itself", 4, 3, 3, true, Units(4)},
        {"beyond the last", 4, 2, 7, false, Units(4)},
        {"from beyond", 2, 7, 1, false, Units(2)},
        {"before the first", 4, -1, 2, false, Units(4)},
    };
    for (const auto& c : cases) {
        ByteVector range = Units(c.size);
        EXPECT_EQ(MoveUnit(range, c.size, c.from, c.to), c.moved) << c.name;
        EXPECT_EQ(range, c.after) << c.name;
    }
    // 28 bytes do not divide into units of 3, so the call is refused before a byte moves.
    ByteVector ragged = Units(4);
    EXPECT_FALSE(MoveUnit(ragged, 3, 0, 1));
    EXPECT_EQ(ragged, Units(4));
}

TEST(RecordMove, MovesWholeRecordsOfAnArea) {
    ScrambleImage();
    const ByteVector p2 = Copy(DataPst[2]), p5 = Copy(DataPst[5]), p799 = Copy(DataPst[799]),
                     p800 = Copy(DataPst[800]);
    // Presets 3 to 800 each go down one place, so the old 5 stands at 4 and the old 800 at 799.
    ASSERT_TRUE(MoveRecord(DeviceArea::Presets, 2, 800));
    EXPECT_EQ(Copy(DataPst[800]), p2);
    EXPECT_EQ(Copy(DataPst[799]), p800);
    EXPECT_EQ(Copy(DataPst[798]), p799);
    EXPECT_EQ(Copy(DataPst[4]), p5);

    const ByteVector before = ImageSnapshot();
    // Presets run from 0 to 800 but songs only to 799, and records of the Devices area cannot be
    // moved at all.
    EXPECT_FALSE(MoveRecord(DeviceArea::Presets, 0, 801));
    EXPECT_FALSE(MoveRecord(DeviceArea::Songs, 800, 0));
    EXPECT_FALSE(MoveRecord(DeviceArea::Devices, 0, 1));
    EXPECT_EQ(ImageSnapshot(), before);

    const ByteVector s0 = Copy(DataSng[0]);
    ASSERT_TRUE(MoveRecord(DeviceArea::Songs, 0, 799));
    EXPECT_EQ(Copy(DataSng[799]), s0);
}

TEST(RecordMove, MovesSlotsInsideOneRecord) {
    ScrambleImage();
    const ByteVector image = ImageSnapshot();
    ByteVector song = Copy(DataSng[9]);
    // The first 48 bytes are twelve slots of 4. Slot 0 goes to bytes 44 to 47, and the bytes from
    // 48 on are not part of the range.
    ASSERT_TRUE(MoveUnit(std::span(DataSng[9]).first(48), 4, 0, 11));
    EXPECT_THAT(Copy(std::span(DataSng[9]).subspan(44, 4)), ElementsAreArray(song.begin(), song.begin() + 4));
    EXPECT_THAT(Copy(std::span(DataSng[9]).first(44)), ElementsAreArray(song.begin() + 4, song.begin() + 48));
    EXPECT_THAT(Copy(std::span(DataSng[9]).subspan(48)), ElementsAreArray(song.begin() + 48, song.end()));

    // With the song put back, the whole image must match again, which shows that the move wrote
    // nothing outside this record.
    std::ranges::copy(song, DataSng[9].begin());
    EXPECT_EQ(ImageSnapshot(), image);
    ByteVector setlist = Copy(DataSet[3]);
    ASSERT_TRUE(MoveUnit(std::span(DataSet[3]).first(240), 2, 119, 0));
    EXPECT_THAT(Copy(std::span(DataSet[3]).first(2)), ElementsAre(setlist[238], setlist[239]));
    EXPECT_EQ(DataSet[3][2], setlist[0]);
    EXPECT_THAT(Copy(std::span(DataSet[3]).subspan(240)),
                ElementsAreArray(setlist.begin() + 240, setlist.end()));
}

TEST(PresetCopy, CopiesOnePartIntoItsTargets) {
    const struct {
        const char* name;
        std::int64_t part;
        int first, last;
    } parts[] = {{"all", 0, 0, 191}, {"audio", 1, 0, 103}, {"midi", 2, 104, 175}, {"title", 3, 176, 191}};
    for (const auto& p : parts) {
        // Target 801 stands for all presets, 0 to 800, the source included; any lower target is a
        // single record. The expected bytes are patched at record * 192 + first, as the presets
        // lie at the start of the snapshot: the midi part of preset 800 begins at 153704.
        for (const std::int64_t target : {std::int64_t{0}, std::int64_t{800}, std::int64_t{801}}) {
            SCOPED_TRACE(std::string(p.name) + " to " + std::to_string(target));
            ScrambleImage();
            const std::int64_t source = 17;
            ByteVector expected = ImageSnapshot();
            const ByteVector from = Copy(DataPst[source]);
            std::vector<std::int64_t> written;
            for (std::int64_t record = target == 801 ? 0 : target; record <= (target == 801 ? 800 : target);
                 ++record) {
                std::copy(from.begin() + p.first, from.begin() + p.last + 1,
                          expected.begin() + record * 192 + p.first);
                written.push_back(record);
            }
            EXPECT_EQ(CopyPresetPart(source, target, p.part), written);
            EXPECT_EQ(ImageSnapshot(), expected);
        }
    }
}

TEST(PresetCopy, CopiesNothingForARowOrPartTheDialogDoesNotHave) {
    ScrambleImage();
    const ByteVector before = ImageSnapshot();
    EXPECT_THAT(CopyPresetPart(3, 802, 0), IsEmpty());
    EXPECT_THAT(CopyPresetPart(3, -1, 0), IsEmpty());
    EXPECT_THAT(CopyPresetPart(3, 5, 4), IsEmpty());
    EXPECT_THAT(CopyPresetPart(801, 5, 0), IsEmpty());
    // Copying a preset onto itself still reports the record as written, though no byte changes.
    EXPECT_THAT(CopyPresetPart(3, 3, 0), ElementsAre(3));
    EXPECT_EQ(ImageSnapshot(), before);
}

}  // namespace
