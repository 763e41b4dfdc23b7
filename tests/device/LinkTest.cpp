/*
 * Checks the exact traffic between a link and a simulated unit: the reports sent, the reads made
 * for answers and their time-outs. Reading asks for each packet in turn and gives up at the first
 * bad answer, while writing sends a request and then all its packets, even after a loss. Most
 * checks compare the unit's log, in which reports and reads stand in the order they happened.
 * Since a second link cannot open while one exists, tests that open their own depend on the
 * earlier one being gone.
 */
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
        // Drops the "open" entry, so that the logs compared in the tests begin with their own
        // messages.
        unit.ClearLog();
    }

    // Declared before the link and therefore destroyed after it, so the closing link still finds
    // its unit.
    SimulatedUnit unit;
    std::unique_ptr<Link> link;
    WriteWait wait{[] {}};
};

TEST_F(LinkTest, EveryMessageIsAFreshZeroFilledReport) {
    // Fills a whole packet with FF first; any byte left over from it would show up behind the
    // short message that follows.
    ASSERT_TRUE(link->WriteUnit(Songs, 0, ByteVector(64, 0xFF), wait));
    EXPECT_TRUE(link->Ask(HoldRequest()));
    // The leading 0 is the report number that hidapi expects in front of the data; the log leaves
    // it out.
    EXPECT_EQ(unit.received.back(), (Report{0x00, 0xF1, 0x0A, 0xF7}));
}

TEST_F(LinkTest, ControlMessagesAndTheirTimeOuts) {
    for (const Message& message :
         {IdentifyRequest(), HoldRequest(), RecallPresetRequest(300), ReleaseRequest()}) {
        EXPECT_TRUE(link->Ask(message));
    }
    // Send makes no read, so "close" follows the reset message directly. Ask makes one with the
    // message's own time-out, 100 or 200 ms here.
    link->Send(ResetRequest());
    link.reset();
    EXPECT_THAT(unit.log, ElementsAre("F1 00 F7", "read 100", "F1 0A F7", "read 200", "F4 0E 00 01 2C F7",
                                      "read 200", "F1 0B F7", "read 200", "F1 7F F7", "close"));
}

TEST_F(LinkTest, AReadAsksForEachPacketInTurn) {
    const struct {
        DeviceArea area;
        int number;
        // The number goes out high byte first: 800 is 0x0320, sent as 03 20. The request brings
        // the first packet and each F2 06 F7 one more, so a preset takes three reads and a switch
        // two.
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
    ASSERT_TRUE(link->WriteUnit(Presets, 300, preset, wait));
    // The packets carry no header or number of their own; the unit can tell them only by their
    // order after the request.
    EXPECT_THAT(unit.log,
                ElementsAre("F3 0E 00 01 2C F7", "read 100", Hex(preset.first(64)), "read 100",
                            Hex(preset.subspan(64, 64)), "read 100", Hex(preset.last(64)), "read 100"));
}

TEST_F(LinkTest, AUnitOfEveryAreaGoesThereAndBack) {
    for (const AreaLayout& layout : kAreas) {
        SCOPED_TRACE(int(layout.area));
        // The last unit has the highest number in its area, so it also tests the upper end of the
        // range.
        const int last = layout.Units() - 1;
        const ByteVector ours = Copy(UnitBytes(layout.area, last));
        // Were both sides equal beforehand, a write that did nothing would pass.
        ASSERT_NE(unit.Memory(layout.area, last), ours);

        EXPECT_TRUE(link->WriteUnit(layout.area, last, ours, wait));
        EXPECT_EQ(unit.Memory(layout.area, last), ours);
        EXPECT_EQ(link->ReadUnit(layout.area, last), ours);
    }
}

TEST_F(LinkTest, AnAnswerIsExactlyTheBytesReceived) {
    // The keys count the reports sent: 0 is the hold request, 1 the read of the song. A three-byte
    // answer comes back without padding, and one of 65 bytes yields a record of 64.
    unit.answerTo = {{0, {1, 2, 3}}, {1, ByteVector(65, 7)}};
    EXPECT_EQ(link->Ask(HoldRequest()), (ByteVector{1, 2, 3}));
    EXPECT_EQ(link->ReadUnit(Songs, 0), ByteVector(64, 7));
}

TEST_F(LinkTest, OnlyOneLinkExistsAtATime) {
    EXPECT_TRUE(Link::InUse());
    EXPECT_FALSE(Link::Open());
    link.reset();
    EXPECT_FALSE(Link::InUse());

    // A failed opening must not leave the link marked as in use, or no later one could open.
    unit.openable = false;
    EXPECT_FALSE(Link::Open());
    EXPECT_FALSE(Link::InUse());
}

WireLog Reads(int count, const char* read = "read 100") {
    return WireLog(count, read);
}

// A late answer of a write is awaited a second more, in reads of the message's own time-out.
TEST_F(LinkTest, AWriteWaitsASecondMoreForAnAnswerUntilOneIsLost) {
    using namespace std::chrono_literals;
    const WireLog hold = {"F1 0A F7"};
    const WireLog header = {"F3 0E 01 00 07 F7"};
    const WireLog packet = {
        "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 "
        "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 "
        "11 11 11 11 11 11 11 11"};
    const struct {
        const char* name;
        bool hold;
        // Delay of the answer to the first report. Hold reads for 200 ms, so the limit is 200 +
        // 1000 = 1200 ms, or six reads; a header reads for 100 ms, so it is 1100 ms, or eleven.
        std::chrono::milliseconds by;
        bool answered;
        WireLog log;
    } cases[] = {
        {"hold, within", true, 1200ms, true, hold + Reads(6, "read 200")},
        {"hold, too late", true, 1201ms, false, hold + Reads(6, "read 200")},
        {"header, in the fifth read", false, 450ms, true, header + Reads(5) + packet + Reads(1)},
        {"header, in the last read", false, 1100ms, true, header + Reads(11) + packet + Reads(1)},
        // The late answer is taken for the packet's, which waits in turn for a read to come.
        {"header, too late", false, 1101ms, false, header + Reads(11) + packet + Reads(1)},
    };
    // The fixture's link would keep Link::Open() from succeeding in the loop.
    link.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedUnit late;
        late.lateBy[0] = c.by;
        const auto lateLink = Link::Open();
        late.ClearLog();
        std::size_t keptAlive = 0;
        WriteWait slow([&] { ++keptAlive; });

        const bool answered = c.hold ? lateLink->Ask(HoldRequest(), slow)
                                     : lateLink->WriteUnit(Songs, 7, ByteVector(64, 0x11), slow);

        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(slow.AnswerLost(), !c.answered);
        EXPECT_EQ(late.log, c.log);
        // The callback runs between reads, one time fewer than there are reads: six reads of hold
        // make seven log entries and five calls. A write also logs its header, its packet and the
        // packet's one read, hence 4.
        EXPECT_EQ(keptAlive, c.log.size() - (c.hold ? 2 : 4)) << "between the reads of the late answer";
    }
}

TEST(LinkFaults, AReadEndsAtTheFirstMissingAnswer) {
    const struct {
        const char* name;
        // Takes the index of the report to fail at. Reading a switch sends two reports, so both
        // the request and the follow-up are tried.
        std::function<void(SimulatedUnit&, std::size_t)> fault;
    } faults[] = {
        {"silent", [](auto& unit, auto at) { unit.silentFrom = at; }},
        {"one answer lost", [](auto& unit, auto at) { unit.answerTo[at] = {}; }},
        {"unplugged", [](auto& unit, auto at) { unit.unpluggedAt = at; }},
        {"short answer", [](auto& unit, auto at) { unit.answerTo[at] = ByteVector(63, 1); }},
    };
    for (const auto& f : faults) {
        for (std::size_t at = 0; at < 2; ++at) {
            SCOPED_TRACE(testing::Message() << f.name << ", report " << at);
            SimulatedUnit unit;
            f.fault(unit, at);
            EXPECT_FALSE(Link::Open()->ReadUnit(Switches, 0));
            // Nothing is sent after the failed report, and a read gets no extra second: one read
            // per report. An answer of 63 bytes fails like a missing one, since a packet has 64.
            EXPECT_EQ(unit.received.size(), at + 1);
            EXPECT_EQ(std::ranges::count(unit.log, std::string("read 100")), at + 1);
        }
    }
}

// Whatever follows the request is stored as the unit's bytes, so every packet goes; the first loss
// gets the extra second, and what follows it only its time-out.
TEST(LinkFaults, AWriteSendsTheWholeUnitWhateverIsLost) {
    const struct {
        const char* name;
        std::function<void(SimulatedUnit&, std::size_t)> fault;
        // For a write any answer counts, even one of a single byte, so a short answer does not
        // fail it.
        bool fails;
    } faults[] = {
        {"silent", [](auto& unit, auto at) { unit.silentFrom = at; }, true},
        {"one answer lost", [](auto& unit, auto at) { unit.answerTo[at] = {}; }, true},
        {"unplugged", [](auto& unit, auto at) { unit.unpluggedAt = at; }, true},
        {"short answer", [](auto& unit, auto at) { unit.answerTo[at] = ByteVector(1, 1); }, false},
    };
    // 256 hex digits make 128 bytes, two full packets; with the request that is three reports.
    const ByteVector bytes = FromHex(std::string(256, 'A').c_str());
    const std::string reports[] = {"F3 0E 03 00 00 F7", Hex(std::span(bytes).first(64)),
                                   Hex(std::span(bytes).last(64))};
    for (const auto& f : faults) {
        for (std::size_t at = 0; at < 3; ++at) {
            SCOPED_TRACE(testing::Message() << f.name << ", report " << at);
            SimulatedUnit unit;
            f.fault(unit, at);
            int keptAlive = 0;
            // Made anew for each case, because it remembers that an answer was lost.
            WriteWait wait([&] { ++keptAlive; });

            EXPECT_EQ(Link::Open()->WriteUnit(Switches, 0, bytes, wait), !f.fails);

            WireLog expected = {"open"};
            for (std::size_t report = 0; report < 3; ++report) {
                expected.push_back(reports[report]);
                // With silence from report 0 on, the reads are 11, 1 and 1: the later losses no
                // longer get the extra second.
                expected = expected + Reads(f.fails && report == at ? 11 : 1);
            }
            expected.push_back("close");
            EXPECT_EQ(unit.log, expected);
            // Eleven reads have ten gaps between them.
            EXPECT_EQ(keptAlive, f.fails ? 10 : 0);
        }
    }
}

}  // namespace
