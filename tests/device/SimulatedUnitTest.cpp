/*
 * Pins down behaviour of the simulated unit that other tests build on: its answers in update mode,
 * a write that stays open across links, and answers that arrive late.
 */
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
    // The second message is taken as progress, 0x64 being 100, and not as a line; a bare F7 does
    // count as a line.
    EXPECT_THAT(unit.firmwareLines, ElementsAre(FromHex("F0 3A 00 31 F7"), FromHex("F7")));
    EXPECT_THAT(unit.firmwareProgress, ElementsAre(100));
}

TEST(SimulatedUnit, AWriteUnderWayOutlivesTheLinkAndTakesWhateverComesNext) {
    SimulatedUnit unit;
    // The temporary link closes right after the request, before any data. The unit still waits for
    // the record, so the next link's hold message is stored as song 3 and holds nothing.
    device::Link::Open()->Send(device::WriteRecordRequest(DeviceArea::Songs, 3));
    const auto link = device::Link::Open();
    link->Send(device::HoldRequest());
    EXPECT_FALSE(unit.held);
    EXPECT_EQ(Hex(unit.Memory(DeviceArea::Songs, 3)), "F1 0A F7");
}

TEST(SimulatedUnit, ALateAnswerWaitsForTheReadThatOutlastsIt) {
    const struct {
        const char* name;
        std::optional<std::chrono::microseconds> latency;
        std::chrono::milliseconds late;
    } cases[] = {{"on its own clock", std::nullopt, 150ms}, {"really waiting", 1ms, 30ms}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedUnit unit;
        unit.latency = c.latency;
        unit.lateBy[0] = c.late;
        const auto link = device::Link::Open();
        const device::Message hold = device::HoldRequest();
        link->Send(hold);
        const auto started = std::chrono::steady_clock::now();
        // With 150 ms of delay this read gives up after 75 ms; the next one lasts 150 ms and
        // outlasts the 75 that remain.
        EXPECT_FALSE(link->Ask({{}, c.late / 2}));  // a report of zeros has no answer
        EXPECT_TRUE(link->Ask({{}, c.late}));
        // Without a latency the unit does not really wait, so the real clock is checked just for
        // the other case.
        EXPECT_TRUE(!c.latency || std::chrono::steady_clock::now() - started >= c.late);
    }
}

}  // namespace
