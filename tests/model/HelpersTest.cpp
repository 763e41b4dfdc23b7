/*
 * Checks the bit, nibble and decimal-digit helpers with worked values; BcdConv differs from the
 * others in that its result is read from the shared BcdNum after the call.
 */
#include <gmock/gmock.h>

#include "model/Module1.h"

namespace {

using namespace Module1;

TEST(Helpers, TestSetAndClearOneBit) {
    const struct {
        std::int64_t value;
        int bit;
        bool isSet;
        std::int64_t set, cleared;
    } cases[] = {
        {5, 2, true, 5, 1},  {5, 1, false, 7, 5},       {7, 0, true, 7, 6},
        {6, 0, false, 7, 6}, {255, 8, false, 511, 255}, {2049, 11, true, 2049, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bit " << c.bit << " of " << c.value);
        EXPECT_EQ(BitTest(c.value, c.bit), c.isSet);
        EXPECT_EQ(BitSet(c.value, c.bit), c.set);
        EXPECT_EQ(BitClear(c.value, c.bit), c.cleared);
    }
}

// Only bits 4 to 7 are cleared, so 0x135 keeps bit 8 and gives 0x105.
TEST(Helpers, NibCapLKeepsTheBitsAboveTheByte) {
    EXPECT_EQ(NibCapL(0xF5), 0x05);
    EXPECT_EQ(NibCapL(0x135), 0x105);
}

TEST(Helpers, BcdConvSplitsIntoThreeDigits) {
    const std::pair<int, std::array<std::int64_t, 3>> cases[] = {
        {7, {0, 0, 7}}, {64, {0, 6, 4}}, {800, {8, 0, 0}}, {129, {1, 2, 9}}};
    // 800 follows 64, so a digit left in BcdNum by the call before would show.
    for (const auto& [number, digits] : cases) {
        BcdConv(number);
        EXPECT_EQ(BcdNum, digits) << number;
    }
}

}  // namespace
