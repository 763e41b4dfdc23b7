#include "device/Link.h"

#include <gmock/gmock.h>

#include "model/Module1.h"
#include "support/SimulatedUnit.h"

namespace {

using namespace device;
using enum DeviceArea;
using testing::ElementsAre;

class LinkTest : public testing::Test {
protected:
    void SetUp() override {
        ScrambleImage();
        link = Link::Open();
        ASSERT_TRUE(link);
        unit.ClearLog();
    }

    SimulatedUnit unit;
    std::unique_ptr<Link> link;
};

TEST_F(LinkTest, EveryMessageIsAFreshZeroFilledReport) {
    ASSERT_TRUE(link->WriteUnit(Songs, 0, ByteVector(64, 0xFF)));
    EXPECT_TRUE(link->Ask(HoldRequest()));
    EXPECT_EQ(unit.received.back(), (Report{0x00, 0xF1, 0x0A, 0xF7}));
}

TEST_F(LinkTest, ControlMessagesAndTheirTimeOuts) {
    for (const Message& message :
         {IdentifyRequest(), HoldRequest(), RecallPresetRequest(300), ReleaseRequest()}) {
        EXPECT_TRUE(link->Ask(message));
    }
    link->Send(ResetRequest());
    link.reset();
    EXPECT_THAT(unit.log, ElementsAre("F1 00 F7", "read 100", "F1 0A F7", "read 200", "F4 0E 00 01 2C F7",
                                      "read 200", "F1 0B F7", "read 200", "F1 7F F7", "close"));
}

TEST_F(LinkTest, AReadAsksForEachPacketInTurn) {
    const struct {
        DeviceArea area;
        int number;
        WireLog log;
    } cases[] = {
        {Presets, 800, {"F2 0E 00 03 20 F7", "read 100", "F2 06 F7", "read 100", "F2 06 F7", "read 100"}},
        {Switches, 89, {"F2 0E 03 00 59 F7", "read 100", "F2 06 F7", "read 100"}},
        {Global, 1, {"F2 0E 08 00 01 F7", "read 100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.front());
        unit.ClearLog();
        EXPECT_TRUE(link->ReadUnit(c.area, c.number));
        EXPECT_EQ(unit.log, c.log);
    }
}

TEST_F(LinkTest, AWriteSendsTheRequestAndThenBarePackets) {
    const std::span preset(Module1::DataPst[300]);
    ASSERT_TRUE(link->WriteUnit(Presets, 300, preset));
    EXPECT_THAT(unit.log,
                ElementsAre("F3 0E 00 01 2C F7", "read 100", Hex(preset.first(64)), "read 100",
                            Hex(preset.subspan(64, 64)), "read 100", Hex(preset.last(64)), "read 100"));
}

TEST_F(LinkTest, AUnitOfEveryAreaGoesThereAndBack) {
    for (const AreaLayout& layout : kAreas) {
        SCOPED_TRACE(int(layout.area));
        const int last = layout.Units() - 1;
        const ByteVector ours = Copy(UnitBytes(layout.area, last));
        ASSERT_NE(unit.Memory(layout.area, last), ours);

        EXPECT_TRUE(link->WriteUnit(layout.area, last, ours));
        EXPECT_EQ(unit.Memory(layout.area, last), ours);
        EXPECT_EQ(link->ReadUnit(layout.area, last), ours);
    }
}

TEST_F(LinkTest, AnAnswerIsExactlyTheBytesReceived) {
    unit.answerTo = {{0, {1, 2, 3}}, {1, ByteVector(65, 7)}};
    EXPECT_EQ(link->Ask(HoldRequest()), (ByteVector{1, 2, 3}));
    EXPECT_EQ(link->ReadUnit(Songs, 0), ByteVector(64, 7));
}

TEST_F(LinkTest, OnlyOneLinkExistsAtATime) {
    EXPECT_TRUE(Link::InUse());
    EXPECT_FALSE(Link::Open());
    link.reset();
    EXPECT_FALSE(Link::InUse());

    unit.openable = false;
    EXPECT_FALSE(Link::Open());
    EXPECT_FALSE(Link::InUse());
}

TEST(LinkFaults, AnOperationEndsAtTheFirstMissingAnswer) {
    const struct {
        const char* name;
        std::function<void(SimulatedUnit&, std::size_t)> fault;
        bool failsWrites;
    } faults[] = {
        {"silent", [](auto& unit, auto at) { unit.silentFrom = at; }, true},
        {"one answer lost", [](auto& unit, auto at) { unit.answerTo[at] = {}; }, true},
        {"unplugged", [](auto& unit, auto at) { unit.unpluggedAt = at; }, true},
        {"short answer", [](auto& unit, auto at) { unit.answerTo[at] = ByteVector(63, 1); }, false},
    };
    for (const auto& f : faults) {
        for (const bool writing : {false, true}) {
            const std::size_t messages = writing ? 3 : 2;
            for (std::size_t at = 0; at < messages; ++at) {
                SCOPED_TRACE(testing::Message()
                             << f.name << (writing ? ", write" : ", read") << ", report " << at);
                SimulatedUnit unit;
                f.fault(unit, at);
                const auto link = Link::Open();
                const bool answered = writing ? link->WriteUnit(Switches, 0, ByteVector(128))
                                              : link->ReadUnit(Switches, 0).has_value();
                EXPECT_EQ(answered, writing && !f.failsWrites);
                EXPECT_EQ(unit.received.size(), answered ? messages : at + 1);
            }
        }
    }
}

}  // namespace
