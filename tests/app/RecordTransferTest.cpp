/*
 * Checks how single records and whole tables travel between the global image and the unit: the
 * exact messages on the wire, where the bytes land, and the state the window is left in. A
 * transfer goes through hold, requests or packets, release and, after most writes, a reset. It
 * handles events while it waits, so tests use Soon to slip something into a running transfer.
 * Prepare marks the state beforehand and ExpectEnded checks the common ending. The later tests
 * lose or delay answers, interfere, and close the window.
 */
#include <QTimer>
#include <algorithm>

#include "support/EditorTest.h"
#include "support/WireSteps.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::IsEmpty;

// silentFrom counts the messages that reach the unit, from 0: the hold is 0 and the first request
// is 1. The log has what lies between hold and release.
struct FailureCase {
    const char* name;
    DeviceArea area;
    std::size_t silentFrom;
    WireLog log;
};

class RecordTransfer : public EditorTest {
protected:
    // The poll comes first, because transfers need a connected unit. The image is then scrambled,
    // so bytes that arrive from the unit can be told from those already there.
    RecordTransfer() {
        ShowWorkingWindow();
        Poll();
        ScrambleImage();
        Prepare();
    }

    // Leaves marks that a transfer has to change or must not touch: 0xEE in the buffer shows stray
    // writes, and ConnectDeviceOld and the label show whether the ending ran. It has to be called
    // again before each transfer in a loop.
    void Prepare() {
        unit.ClearLog();
        BufferData.fill(0xEE);
        ConnectDeviceOld = kConnected;
        main.Lbl_Status->setText("before");
    }

    // The ending shared by success and failure. ConnectDeviceOld must be 0 although Prepare set it
    // to kConnected, and the poll must be running again.
    void ExpectEnded(const QString& status) {
        EXPECT_EQ(Status(), status);
        EXPECT_EQ(ConnectDeviceOld, 0);
        EXPECT_TRUE(Polling());
        EXPECT_FALSE(main.ExchangeRunning());
    }

    // Runs `act` the next time that events are handled.
    void Soon(std::function<void()> act) { QTimer::singleShot(0, &main, std::move(act)); }
    // Ends the next pause as soon as it has begun, as if its timer had fired.
    void CutThePause() {
        Soon([this] { transfer.TimeOut = 1; });
    }
};

TEST_F(RecordTransfer, AReadLandsInItsPlaceAndNowhereElse) {
    const struct {
        DeviceArea area;
        // The index is what the caller asks for and appears on the wire, 800 as 03 20. The unit
        // number says whose memory the bytes come from; for Global both indexes read unit 0.
        int index, unitNumber;
        WireLog log;
        std::uint8_t* landing;
        // Page titles and Global 1 expect "before" instead, so a successful read of these leaves
        // the status text alone.
        const char* status = "Reading completed.";
    } cases[] = {
        {Presets, 800, 800, Reading("00 03 20", 3), DataPst[800].data()},
        {Songs, 300, 300, Reading("01 01 2C", 1), DataSng[300].data()},
        {Setlists, 63, 63, Reading("02 00 3F", 4), DataSet[63].data()},
        {Switches, 89, 89, Reading("03 00 59", 2), DataSw[89].data()},
        {PageTitles, 0, 0, Reading("04 00 00", 4), BufferData.data(), "before"},
        {Global, 0, 0, Reading("08 00 00", 1), BufferData.data()},
        {Global, 1, 0, Reading("08 00 01", 1), BufferData.data(), "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.front());
        Prepare();
        const ByteVector& theirs = unit.Memory(c.area, c.unitNumber);
        // Keeps the bytes that the read will replace, for putting them back below.
        const ByteVector ours = Copy({c.landing, theirs.size()});
        const ByteVector image = ImageSnapshot();

        EXPECT_TRUE(main.DeviceRead(c.area, c.index));

        EXPECT_EQ(unit.log, kHold + c.log + kRelease + kClose);
        EXPECT_EQ(Copy({c.landing, theirs.size()}), theirs);
        ExpectEnded(c.status);
        // With the old bytes back in place, the whole image must equal the earlier snapshot. A
        // byte written outside the landing place would still differ, and the check for 0xEE does
        // the same for the buffer.
        std::ranges::copy(ours, c.landing);
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_THAT(BufferData, testing::Each(0xEE));
    }
}

TEST_F(RecordTransfer, ATableIsReadWholeWhateverTheIndex) {
    // Index 5 is ignored: all eight blocks are read, from 0 up and of four packets each, under a
    // single hold and release.
    EXPECT_TRUE(main.DeviceRead(Pedals, 5));
    WireLog blocks;
    for (int block = 0; block < 8; ++block) {
        blocks = blocks + Reading("06 00 0" + std::to_string(block), 4);
        EXPECT_EQ(Copy(DataXpdl[block]), unit.Memory(Pedals, block)) << block;
    }
    EXPECT_EQ(unit.log, kHold + blocks + kRelease + kClose);
}

TEST_F(RecordTransfer, TheServiceBlockGetsTheEditorsVersion) {
    EXPECT_TRUE(main.DeviceRead(Service, 0));
    ByteVector expected = unit.Memory(Service, 0);
    // The version in the image is the editor's own, 1.05, and not the one that the unit sent; the
    // other bytes arrive unchanged.
    expected[16] = 1;
    expected[17] = 5;
    EXPECT_EQ(Copy(DataSec), expected);
}

TEST_F(RecordTransfer, AWriteEndsWithReleaseAndResetExceptForASwitch) {
    // Builds the expected buffer: four known bytes at the front and Prepare's 0xEE behind them, so
    // a write from the wrong place or of the wrong length shows in the log.
    const auto Merged = [](std::size_t size) {
        ByteVector block(size, 0xEE);
        std::ranges::copy(FromHex("A0A1A2A3"), block.begin());
        return block;
    };
    const WireLog end = kRelease + kReset;
    const struct {
        DeviceArea area;
        int index;
        WireLog log;
    } cases[] = {
        {Presets, 300, Writing("00 01 2C", DataPst[300]) + end},
        {Switches, 12, Writing("03 00 0C", DataSw[12])},
        {Devices, 7, Writing("05 00 00", DataDev[0]) + Writing("05 00 01", DataDev[1]) + end},
        // The switch and global pages merge these blocks into the buffer.
        {PageTitles, 0, Writing("04 00 00", Merged(256)) + end},
        {Global, 0, Writing("08 00 00", Merged(64)) + end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.front());
        Prepare();
        // Must follow Prepare, which fills the whole buffer with 0xEE.
        std::ranges::copy(FromHex("A0A1A2A3"), BufferData.begin());
        const ByteVector image = ImageSnapshot();
        EXPECT_TRUE(main.DeviceWrite(c.area, c.index));
        EXPECT_EQ(unit.log, kHold + c.log + kClose);
        ExpectEnded("Writing completed.");
        EXPECT_TRUE(ImageSnapshot() == image);
    }
}

TEST_F(RecordTransfer, AFailedReadChangesNothingAndStillReleasesTheUnit) {
    const FailureCase cases[] = {
        {"hold", Presets, 0, {}},
        {"second packet", Presets, 2, Reading("00 00 00", 2)},
        {"release", Presets, 4, Reading("00 00 00", 3)},
        {"second block", Devices, 5, Reading("05 00 00", 4) + Reading("05 00 01", 1)},
        {"page titles", PageTitles, 4, Reading("04 00 00", 4)},
        {"service block", Service, 1, Reading("09 00 00", 1)},
    };
    // Taken once for all cases, so a change made by one of them would also show in those after it.
    const ByteVector image = ImageSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        unit.silentFrom = c.silentFrom;

        EXPECT_FALSE(main.DeviceRead(c.area, 0));

        // The release is sent even when the hold got no answer, since the unit may have taken it
        // and just not said so.
        EXPECT_EQ(unit.log, kHold + c.log + kRelease + kClose);
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_THAT(BufferData, testing::Each(0xEE));
        ExpectEnded("Reading failed.");
    }
}

// One message of a write and its read; `unit` is -1 for the hold and kAfterUnits for the release.
struct WriteStep {
    WireLog lines;
    int unit;
    int packet = -1;  // -1 for a request
};
// Larger than the unit numbers used here, so the release sorts behind all units as the hold with
// -1 sorts before them.
constexpr int kAfterUnits = 1000;

// Lists the messages of a faultless write in the order sent. The place in the list is also the
// number by which the simulated unit counts messages: for a preset 0 is the hold, 1 the header, 2
// to 4 the packets and 5 the release.
std::vector<WriteStep> StepsOfWrite(DeviceArea area, const std::vector<int>& units) {
    std::vector<WriteStep> steps = {{{"F1 0A F7", "read 200"}, -1}};
    for (const int unit : units) {
        // The unit number goes high byte first: 300 becomes 01 2C and 799 becomes 03 1F.
        const ByteVector header = {
            0xF3, 0x0E, std::uint8_t(area), std::uint8_t(unit >> 8), std::uint8_t(unit), 0xF7};
        steps.push_back({{Hex(header), "read 100"}, unit});
        const std::span bytes = UnitBytes(area, unit);
        for (int packet = 0; packet < LayoutOf(area).PacketsPerUnit(); ++packet)
            steps.push_back({{Hex(bytes.subspan(64 * packet, 64)), "read 100"}, unit, packet});
    }
    // A switch write has no release when all goes well.
    if (area != Switches) steps.push_back({kRelease, kAfterUnits});
    return steps;
}

// The first answer lost at `lost`: that message waits a second more, in reads of its time-out; the
// rest of its transfer unit follows, no further unit starts, and the release and the reset end it.
WireLog WriteLosingAnAnswerAt(const std::vector<WriteStep>& steps, std::size_t lost) {
    WireLog log = {"open"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Skips units after the one with the loss, but not the release. If block 0 of the
        // two-block table loses an answer, its other packets still go out and block 1 is not
        // started. If the hold is lost, all units are skipped.
        if (steps[i].unit > steps[lost].unit && steps[i].unit != kAfterUnits) continue;
        log = log + steps[i].lines;
        // One more second in either case: ten reads of 100 ms or five of 200 ms, on top of the
        // read already in the list.
        if (i == lost) log = log + WireLog(steps[i].lines[1] == "read 100" ? 10 : 5, steps[i].lines[1]);
    }
    // A failed switch write is released after all, although a good one is not.
    if (steps.back().unit != kAfterUnits) log = log + kRelease;
    return log + kReset + kClose;
}

TEST_F(RecordTransfer, AWriteThatLosesAnAnswerEndsItsUnitAndThenReleasesAndResetsTheUnit) {
    const struct {
        const char* name;
        DeviceArea area;
        int index;
        std::vector<int> units;
    } records[] = {
        {"preset", Presets, 300, {300}},
        {"switch", Switches, 12, {12}},
        {"song", Songs, 799, {799}},
        {"two-block table", Devices, 1, {0, 1}},
    };
    for (const auto& r : records) {
        const std::vector<WriteStep> steps = StepsOfWrite(r.area, r.units);
        // Goes through each message of the write, from the hold to the last one, and tries both
        // kinds of failure there.
        for (std::size_t at = 0; at < steps.size(); ++at) {
            for (const bool deaf : {false, true}) {
                SCOPED_TRACE(testing::Message() << r.name << ", message " << at
                                                << (deaf ? ", the unit falls silent" : ", its answer lost"));
                SimulatedUnit fresh;  // a unit that fell silent keeps waiting for its packets
                if (deaf) {
                    // Silent from this message on, against a single lost answer below. In the
                    // second case the unit has heard the message, which is why the two leave
                    // different memory.
                    fresh.silentFrom = at;
                } else {
                    fresh.answerTo[at] = {};
                }
                Prepare();
                // A failed write makes a pause, and this has to be queued first because
                // DeviceWrite does not return until it is over.
                CutThePause();
                const ByteVector image = ImageSnapshot();
                std::vector<ByteVector> before;
                for (const int unitNumber : r.units) before.push_back(fresh.Memory(r.area, unitNumber));

                EXPECT_FALSE(main.DeviceWrite(r.area, r.index));

                EXPECT_EQ(fresh.log, WriteLosingAnAnswerAt(steps, at));
                ExpectEnded("Writing failed.");
                EXPECT_TRUE(ImageSnapshot() == image);
                // Heard whole, or up to the packet where the unit fell silent.
                for (std::size_t u = 0; u < r.units.size(); ++u) {
                    const int unitNumber = r.units[u];
                    ByteVector expected = before[u];
                    const int lostIn = steps[at].unit;
                    const std::span ours = UnitBytes(r.area, unitNumber);
                    std::size_t stored = 0;
                    // Units before the loss are stored whole, and so is the unit with the loss if
                    // just the answer went missing. A lost hold has unit -1, so nothing is stored
                    // then.
                    if (unitNumber < lostIn || (!deaf && unitNumber == lostIn)) stored = ours.size();
                    // If the unit falls silent at packet 2, packets 0 and 1 have arrived and 128
                    // bytes are new. At packet 0 or at the header, nothing is.
                    if (deaf && unitNumber == lostIn && steps[at].packet > 0) stored = 64 * steps[at].packet;
                    std::copy_n(ours.begin(), stored, expected.begin());
                    EXPECT_EQ(fresh.Memory(r.area, unitNumber), expected) << "unit " << unitNumber;
                }
                // A silent unit does not take the release either, so it is left out of this check.
                EXPECT_TRUE(deaf || !fresh.held);

                std::vector<ByteVector> written;
                for (const int unitNumber : r.units) written.push_back(fresh.Memory(r.area, unitNumber));
                // A unit still waiting for packets could take the poll's request for one of them,
                // so its memory is compared before and after a tick.
                Poll();
                for (std::size_t u = 0; u < r.units.size(); ++u)
                    EXPECT_EQ(fresh.Memory(r.area, r.units[u]), written[u]) << "the poll wrote into the unit";
            }
        }
    }
}

TEST_F(RecordTransfer, AnAnswerLateByUpToASecondFailsNothing) {
    using namespace std::chrono_literals;
    const WireLog header = {"F3 0E 00 00 07 F7", "read 100"};
    const std::span preset(DataPst[7]);
    const WireLog packets =
        WireLog{Hex(preset.first(64)), "read 100", Hex(preset.subspan(64, 64)), "read 100",
                Hex(preset.last(64)),  "read 100"};
    // The reads set the limit. Hold and release have one read of 200 ms and five more, 1200 ms in
    // all, and the header has eleven of 100 ms, 1100 ms. The first two answers arrive just in time
    // and the third comes 1 ms too late.
    const struct {
        std::size_t report;
        std::chrono::milliseconds by;
        WireLog log;
        const char* status;
    } cases[] = {
        {0, 1200ms, kHold + WireLog(5, "read 200") + header + packets + kRelease + kReset + kClose,
         "Writing completed."},
        {1, 1100ms, kHold + header + WireLog(10, "read 100") + packets + kRelease + kReset + kClose,
         "Writing completed."},
        {5, 1201ms, kHold + header + packets + kRelease + WireLog(5, "read 200") + kReset + kClose,
         "Writing failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        Prepare();
        unit.lateBy = {{c.report, c.by}};
        CutThePause();
        const ByteVector image = ImageSnapshot();
        // One side is made a std::string, so the texts are compared and not their addresses.
        EXPECT_EQ(main.DeviceWrite(Presets, 7), c.status == std::string("Writing completed."));
        EXPECT_EQ(unit.log, c.log);
        ExpectEnded(c.status);
        // The record has arrived in all three cases, also where the late answer to the release
        // makes the write count as failed.
        EXPECT_EQ(unit.Memory(Presets, 7), Copy(preset));
        EXPECT_TRUE(ImageSnapshot() == image);
    }
}

TEST_F(RecordTransfer, AWriteSendsTheRecordAsItWasWhenItStarted) {
    using namespace std::chrono_literals;
    const ByteVector atStart = Copy(DataPst[7]);
    unit.lateBy[2] = 500ms;  // the first packet's answer, awaited while timers run
    unit.onReport = [&] {
        // The third message is the first packet. The change is queued then and takes effect while
        // its late answer is awaited, so two packets are still to be sent. They must come from a
        // copy made at the start.
        if (unit.received.size() == 3) Soon([] { DataPst[7].fill(0x55); });
    };
    EXPECT_TRUE(main.DeviceWrite(Presets, 7));
    EXPECT_EQ(unit.Memory(Presets, 7), atStart);
    // Without this the test would also pass if the change had come too late or not at all.
    EXPECT_THAT(DataPst[7], testing::Each(0x55)) << "the copy landed during the write";
}

TEST_F(RecordTransfer, WithoutAUnitOrARecordATransferFailsAtOnce) {
    // Preset 800 is the last one, so 801 is just outside. The bad index fails with a unit
    // attached, and a good index fails without one.
    EXPECT_FALSE(main.DeviceRead(Presets, 801));
    ExpectEnded("Reading failed.");
    EXPECT_FALSE(main.DeviceWrite(Songs, -1));
    ExpectEnded("Writing failed.");

    unit.attached = false;
    Prepare();
    EXPECT_FALSE(main.DeviceRead(Presets, 0));
    ExpectEnded("Reading failed.");
    EXPECT_FALSE(main.DeviceWrite(Presets, 0));
    ExpectEnded("Writing failed.");

    EXPECT_EQ(transfer.TimeOut, 0) << "no pause was made";
}

TEST_F(RecordTransfer, NothingElseReachesTheUnitDuringAnExchange) {
    int attempts = 0;
    // Tries everything that could reach the unit or restart the poll. The recall, the reset and
    // the tick must leave no trace in the log, and the second transfer must be refused.
    const auto interfere = [&] {
        ++attempts;
        Poll();
        main.RecallPst(1);
        main.SendRst();
        EXPECT_FALSE(main.DeviceWrite(Songs, 0));
        main.ResetConnect();
        EXPECT_FALSE(Polling());
        EXPECT_EQ(ConnectDevice, kConnected);
    };
    Soon(interfere);
    unit.onReport = [&] {
        // One attempt is queued before the read, for its pause. The first three messages queue one
        // more each, which makes the four counted below.
        if (unit.received.size() <= 3) Soon(interfere);
    };

    EXPECT_TRUE(main.DeviceRead(Presets, 0));

    EXPECT_EQ(attempts, 4) << "in the pause and before each packet";
    EXPECT_EQ(transfer.Tmr_Wait->Period(), 300);
    EXPECT_EQ(unit.log, kHold + Reading("00 00 00", 3) + kRelease + kClose);
    ExpectEnded("Reading completed.");
}

TEST_F(RecordTransfer, ClosingTheWindowLeavesNoWriteHalfDone) {
    // The close is handled inside the write, which must still finish the record and release the
    // unit. Polling stays off afterwards, unlike after other transfers.
    Soon([&] { main.close(); });
    EXPECT_TRUE(main.DeviceWrite(Presets, 7));
    EXPECT_EQ(unit.Memory(Presets, 7), Copy(DataPst[7]));
    EXPECT_FALSE(unit.held);
    EXPECT_FALSE(Polling());
}

TEST_F(RecordTransfer, OnlyAPresetIsRecalledAndOnlyWhileConnected) {
    bool eventsHandled = false;
    Soon([&] { eventsHandled = true; });
    // Of these four only 300 is a preset, and it is the one recall in the log.
    for (const int preset : {-1, 801, 0xFFFF, 300}) main.RecallPst(preset);
    for (const ConnectState state : {kNoUnit, kUpdateMode}) {
        // Preset 1 is valid, so the state alone is what stops these recalls.
        ConnectDevice = state;
        main.RecallPst(1);
    }
    EXPECT_THAT(unit.log, ElementsAre("open", "F4 0E 00 01 2C F7", "read 200", "close"));
    EXPECT_EQ(main.HidError, 0);
    // The queued function has not run, so a recall waits for its answer without handling events.
    EXPECT_FALSE(eventsHandled);
    EXPECT_TRUE(Polling());
}

TEST_F(RecordTransfer, AMissedAnswerSetsHidErrorWhichStopsHoldAndReleaseButNotReset) {
    main.SendHld();
    main.SendRls();
    // Sent on their own, hold and release each open and close the unit, whereas a transfer keeps
    // it open between the two.
    EXPECT_EQ(unit.log, kHold + kClose + WireLog{"open"} + kRelease + kClose);

    unit.silentFrom = 0;
    main.SendHld();
    // Reads the flag and clears it, because a flag left set would not show whether the recall
    // raises it too.
    EXPECT_EQ(std::exchange(main.HidError, 0), 1);
    main.RecallPst(0);
    EXPECT_EQ(main.HidError, 1);
    EXPECT_EQ(Status(), "before");

    unit.ClearLog();
    main.SendHld();
    main.SendRls();
    // With HidError still 1 from the recall, hold and release do not even open the unit.
    EXPECT_THAT(unit.log, IsEmpty());
    main.SendRst();
    // The reset goes out regardless of the flag and does not read an answer, so a silent unit does
    // not hold it up.
    EXPECT_THAT(unit.log, ElementsAre("open", "F1 7F F7", "close"));
}

}  // namespace
