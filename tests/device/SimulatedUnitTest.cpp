#include "support/SimulatedUnit.h"

#include <gmock/gmock.h>

#include "device/Link.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(SimulatedUnit, InUpdateModeAcknowledgesFirmwareLinesAndProgress) {
    SimulatedUnit unit;
    unit.updateMode = true;
    const auto link = device::Link::Open();
    for (const char* payload : {"F0 3A 00 31 F7", "F1 0F 64 F7", "F7"}) {
        const auto answer = link->Ask({FromHex(payload), 100ms});
        ASSERT_TRUE(answer) << payload;
        EXPECT_EQ(Hex(*answer), "F0 06 F7") << payload;
    }
    EXPECT_THAT(unit.firmwareLines, ElementsAre(FromHex("F0 3A 00 31 F7"), FromHex("F7")));
    EXPECT_THAT(unit.firmwareProgress, ElementsAre(100));
}

}  // namespace
