/*
 * Checks how a switch action is read from its record, how targets and types are named, how the
 * option byte is split and changed, and when CheckAud refuses a target. A 128-byte record holds
 * two actions, at base 0 and base 56, and most checks run against both. The CheckAud tests work on
 * the global DataSw, which their fixture clears before and after; the others use local data or
 * plain values.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "model/Module1.h"
#include "model/SwitchAction.h"

namespace {

using namespace SwitchAction;
using Module1::DataSw;

// The record is filled so that each byte holds its own offset. A loaded value therefore tells
// where it was read from, and a read from the wrong action shows up at once.
TEST(SwitchActionLoad, SplitsAudioBytesAndTakesTheMessagesOfItsOwnAction) {
    std::array<std::uint8_t, 128> record{};
    std::iota(record.begin(), record.end(), std::uint8_t{0});
    const std::uint8_t audio[] = {147, 128, 19, 0, 200, 138, 10, 255};
    // The audio entries start eight bytes into an action: 0 + 8 and 56 + 8.
    std::ranges::copy(audio, record.begin() + 8);
    std::ranges::copy(audio, record.begin() + 64);
    record[56] = 9;

    for (const int base : {0, 56}) {
        SCOPED_TRACE(base);
        const Loaded action = Load(record, base);
        EXPECT_EQ(action.type, base == 0 ? 0 : 9);
        // The top bit becomes the second number and the low seven bits the first: 147 is 128 + 19
        // and gives {19, 1}, while 19 gives {19, 0}.
        const std::array<std::int64_t, 2> split[] = {{19, 1}, {0, 1}, {19, 0}, {0, 0},
                                                     {72, 1}, {10, 1}, {10, 0}, {127, 1}};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(action.audio[i][0], split[i][0]) << "entry " << i;
            EXPECT_EQ(action.audio[i][1], split[i][1]) << "entry " << i;
        }
        // Message 7 is the last five bytes of the action.
        const int last = base == 0 ? 51 : 107;
        // Messages take five bytes each from base + 16 on, so message 7 starts at 16 + 7 * 5 = 51,
        // or at 107 for the action at 56.
        for (int j = 0; j < 5; ++j) EXPECT_EQ(action.midi[7][j], last + j);
        EXPECT_EQ(action.midi[0][0], base + 16);
    }
}

// The name table covers targets 0 to 19; from 20 on the number itself is the text.
TEST(SwitchActionTexts, TargetsWithoutARowShowTheirNumber) {
    EXPECT_EQ(TargetNames().size(), 20);
    const std::pair<int, const char*> cases[] = {{0, "None"},   {1, "Loop.1"}, {10, "Loop.10"}, {11, "In.2"},
                                                 {12, "In.Buf"}, {13, "Out.L"}, {14, "Out.R"},  {15, "Func.1"},
                                                 {18, "Func.4"}, {19, "Mute"},  {20, "20"},     {127, "127"}};
    for (const auto& [target, text] : cases) EXPECT_EQ(TargetText(target), text) << target;
    EXPECT_EQ(TypeNames().size(), 14);
    EXPECT_EQ(TypeNames()[13], "Pst.BPM-");
}

// Bit 0 holds the switch action, bits 1 and 2 the preset change, bits 5 and 6 the group. Link mode
// means that bits 1 and 2 are both clear. With both set, as in 6, the preset change reads as row
// 2, just like 4.
TEST(SwitchActionOptions, EachFieldKeepsTheOtherBits) {
    const struct {
        std::int64_t options;
        int swAction, pstChange, group;
        bool link;
    } shown[] = {
        {0, 0, 0, 0, true},       {1, 1, 0, 0, true},     {2, 0, 1, 0, false},  {4, 0, 2, 0, false},
        {6, 0, 2, 0, false},      {32, 0, 0, 1, true},    {64, 0, 0, 2, true},  {96, 0, 0, 3, true},
        {0x98, 0, 0, 0, true},    {0xFF, 1, 2, 3, false},
    };
    for (const auto& c : shown) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(SwActionRow(c.options), c.swAction);
        EXPECT_EQ(PstChangeRow(c.options), c.pstChange);
        EXPECT_EQ(GroupRow(c.options), c.group);
        EXPECT_EQ(IsLinkMode(c.options), c.link);
    }

    // Bits 3, 4 and 7 (0x98) ride along through every choice.
    EXPECT_EQ(WithSwAction(0x98, 1), 0x99);
    EXPECT_EQ(WithSwAction(0x99, 0), 0x98);
    EXPECT_EQ(WithPstChange(0x98 | 6, 0), 0x98);
    EXPECT_EQ(WithPstChange(0x98 | 4, 1), 0x98 | 2);
    // The old field has to be cleared before the new value goes in: 0x9E becomes 0x9C, not 0x9E
    // again.
    EXPECT_EQ(WithPstChange(0x98 | 6, 2), 0x98 | 4);
    EXPECT_EQ(WithGroup(0x98 | 96, 0), 0x98);
    EXPECT_EQ(WithGroup(0x98, 1), 0x98 | 32);
    EXPECT_EQ(WithGroup(0x98 | 32, 2), 0x98 | 64);
    EXPECT_EQ(WithGroup(0x98, 3), 0x98 | 96);
    EXPECT_EQ(WithPstChange(0x99, 2) & 0x01, 1);
}

// Record 5 is being edited; the others are a fixture set up per case.
class CheckAudTest : public testing::Test {
protected:
    CheckAudTest() { DataSw = {}; }
    ~CheckAudTest() override { DataSw = {}; }

    // The default entry 3 differs from entry 0, which the edited action uses, so a match must be
    // found at any position and not just at the same one.
    static void Action(int record, int base, std::uint8_t type, std::uint8_t options, std::uint8_t audio,
                       int entry = 3) {
        DataSw[record][base] = type;
        DataSw[record][base + 1] = options;
        DataSw[record][base + 8 + entry] = audio;
    }
};

// CheckAud gives 1 when the target is free and 0 when another action blocks it. Type 2 with bits 1
// and 2 of the options clear blocks; the top bit of the audio byte is ignored, so 133 counts as
// target 5.
TEST_F(CheckAudTest, OnlyOtherLinkModeIaActionsOfTheEightPagesBlockATarget) {
    const struct {
        const char* name;
        int record, base;
        std::uint8_t type, options, audio;
        int editedBase;
        std::int64_t expected;
    } cases[] = {
        {"another page's normal action", 42, 0, 2, 0, 5, 0, 0},
        {"reversed polarity counts", 42, 0, 2, 0, 133, 0, 0},
        {"another switch's hold action", 42, 56, 2, 0, 5, 0, 0},
        {"Momentary is Link mode too", 42, 0, 2, 1, 5, 0, 0},
        {"so is a group", 42, 0, 2, 96, 5, 0, 0},
        {"Float.Clr does not block", 42, 0, 2, 2, 5, 0, 1},
        {"Float.NC does not block", 42, 0, 2, 4, 5, 0, 1},
        {"nor does IA Store", 42, 0, 4, 0, 5, 0, 1},
        {"nor another target", 42, 0, 2, 0, 6, 0, 1},
        {"the tenth slot blocks", 9, 0, 2, 0, 5, 0, 0},
        {"the last searched record blocks", 79, 56, 2, 0, 5, 0, 0},
        {"records from 80 on do not", 80, 0, 2, 0, 5, 0, 1},
        {"the edited action itself does not", 5, 0, 2, 0, 5, 0, 1},
        {"its own hold action does", 5, 56, 2, 0, 5, 0, 0},
        {"its own normal action does, while the hold is edited", 5, 0, 2, 0, 5, 56, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the blocking action of an earlier case would still be found.
        DataSw = {};
        // The edited action holds target 5 itself, so the search has to skip exactly this record
        // and base.
        Action(5, c.editedBase, 2, 0, 5, 0);
        Action(c.record, c.base, c.type, c.options, c.audio);
        EXPECT_EQ(CheckAud(5, 5, c.editedBase), c.expected);
        // Target 0 stays free although the unused audio entries of these actions are all 0.
        EXPECT_EQ(CheckAud(0, 5, c.editedBase), 1);
    }
}

TEST_F(CheckAudTest, ReadsOnly) {
    Action(42, 0, 2, 0, 5);
    const auto before = DataSw;
    CheckAud(5, 5, 0);
    EXPECT_EQ(DataSw, before);
}

}  // namespace
