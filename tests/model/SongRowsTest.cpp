/*
 * Checks the texts that song, preset, slot and tempo rows show, and the limits behind them.
 * Expected values sit in case tables that a loop compares with the answers. The title, image and
 * slot-count tests first write the global tables or the image and then ask, and they leave their
 * values behind, so a new test has to set up whatever it reads.
 */
#include "model/SongRows.h"
#include "model/TempoRows.h"

#include <gmock/gmock.h>

#include "model/Module1.h"
#include "model/Records.h"
#include "model/Titles.h"

namespace {

using namespace Module1;
using namespace SongRows;

// Arguments count from zero and labels from one. Song and preset numbers are padded to three
// digits, setlists to two and slots not at all, so slot 9 shows as P.10.
TEST(SongRows, LabelsCountFromOne) {
    const struct {
        QString shown, expected;
    } cases[] = {
        {SongLabel(0), " S.001"},       {SongLabel(799), " S.800"},      {PresetLabel(0), " P.001"},
        {PresetLabel(98), " P.099"},    {PresetLabel(799), " P.800"},    {SlotLabel(0), " P.1"},
        {SlotLabel(9), " P.10"},        {SetlistLabel(0), " S.01"},      {SetlistLabel(63), " S.64"},
        {SetlistSlotLabel(0), " S.001"}, {SetlistSlotLabel(119), " S.120"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// The number is the index plus one, padded to three digits but never cut: 65535 gives 65536
// without wrapping to 0. A title appears for indexes 0 to 799; beyond that even a title passed in
// is dropped.
TEST(SongRows, ASlotShowsItsNumberAndOnlyARealRecordsTitle) {
    TtlPst.fill("Preset title");
    TtlSng.fill("Song title");
    TtlPst[0] = "Clean";
    TtlSng[799] = "Outro";
    const struct {
        const char* name;
        QString shown, expected;
    } cases[] = {
        {"first preset", PresetSlotText(0), " = (P.001)  Clean"},
        {"last preset", PresetSlotText(799), " = (P.800)  Preset title"},
        {"the global preset is no slot's", PresetSlotText(800), " = (P.801)  "},
        {"four digits", PresetSlotText(1000), " = (P.1001)  "},
        {"largest", PresetSlotText(65535), " = (P.65536)  "},
        {"given title", PresetSlotText(3, "Lead"), " = (P.004)  Lead"},
        {"given title, no preset", PresetSlotText(900, "Lead"), " = (P.901)  "},
        {"first song", SongSlotText(0), " = (S.001)  Song title"},
        {"last song", SongSlotText(799), " = (S.800)  Outro"},
        {"no song 800", SongSlotText(800), " = (S.801)  "},
        {"no song 65535", SongSlotText(65535, "x"), " = (S.65536)  "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.name;
}

// EncodeTitle keeps the outer blanks and the reader trims them. Record 800 and index -1 must give
// an empty text.
TEST(SongRows, TitlesInTheImageAreReadOnlyForRealRecords) {
    EncodeTitle("  Verse ", TitleOf(DeviceArea::Presets, 799));
    EncodeTitle("Chorus", TitleOf(DeviceArea::Songs, 0));
    EXPECT_EQ(PresetTitleInImage(799), "Verse");
    EXPECT_EQ(SongTitleInImage(0), "Chorus");
    EXPECT_EQ(PresetTitleInImage(800), "");
    EXPECT_EQ(SongTitleInImage(800), "");
    EXPECT_EQ(SongTitleInImage(-1), "");
}

// Stored values above ten are capped, so 11 and 255 both show 10, while 0 stays 0.
TEST(SongRows, TheSlotCountIsByte34UpToTen) {
    const struct {
        std::uint8_t stored;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {7, 7}, {10, 10}, {11, 10}, {255, 10}};
    for (const auto& c : cases) {
        DataGlb[GlobalBlock::kSlotsPerSong] = c.stored;
        EXPECT_EQ(SlotCount(), c.shown) << int(c.stored);
    }
}

TEST(TempoRows, TextsAndCodes) {
    const QStringList& rows = TempoRows::Texts();
    ASSERT_EQ(rows.size(), TempoRows::kCount);
    EXPECT_EQ(rows[0], "Global");
    EXPECT_EQ(rows[1], "040");
    EXPECT_EQ(rows[81], "120");
    EXPECT_EQ(rows[170], "209");
    EXPECT_EQ(rows[171], "Same");
    EXPECT_EQ(rows[172], "None");

    // Row and code differ by 39: code 120 is row 81, whose text is 120. Codes 39, 210 and 211 hold
    // the three named rows, and a code outside 39 to 211 gives -1.
    const struct {
        int code, row;
    } cases[] = {{0, -1}, {38, -1}, {39, 0}, {40, 1}, {120, 81}, {209, 170},
                 {210, 171}, {211, 172}, {212, -1}, {255, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(TempoRows::RowOf(c.code), c.row) << c.code;
        if (c.row >= 0) {
            EXPECT_EQ(TempoRows::CodeOf(c.row), c.code);
        }
    }
}

}  // namespace
