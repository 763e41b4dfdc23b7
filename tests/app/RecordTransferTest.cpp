#include <QTimer>
#include <algorithm>

#include "support/EditorTest.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::IsEmpty;

WireLog operator+(WireLog first, const WireLog& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const WireLog kHold = {"open", "F1 0A F7", "read 200"};
const WireLog kRelease = {"F1 0B F7", "read 200"};
const WireLog kReset = {"F1 7F F7"};
const WireLog kClose = {"close"};

WireLog Reading(const std::string& address, int packets) {
    WireLog log = {"F2 0E " + address + " F7", "read 100"};
    while (--packets > 0) log = log + WireLog{"F2 06 F7", "read 100"};
    return log;
}

WireLog Writing(const std::string& address, std::span<const std::uint8_t> bytes) {
    WireLog log = {"F3 0E " + address + " F7", "read 100"};
    for (; !bytes.empty(); bytes = bytes.subspan(64)) log = log + WireLog{Hex(bytes.first(64)), "read 100"};
    return log;
}

struct FailureCase {
    const char* name;
    DeviceArea area;
    std::size_t silentFrom;
    WireLog log;
};

class RecordTransfer : public EditorTest {
protected:
    RecordTransfer() {
        ShowWorkingWindow();
        Poll();
        ScrambleImage();
        Prepare();
    }

    void Prepare() {
        unit.ClearLog();
        BufferData.fill(0xEE);
        ConnectDeviceOld = kConnected;
        main.Lbl_Status->setText("before");
    }

    void ExpectEnded(const QString& status) {
        EXPECT_EQ(Status(), status);
        EXPECT_EQ(ConnectDeviceOld, 0);
        EXPECT_TRUE(Polling());
        EXPECT_FALSE(main.ExchangeRunning());
    }

    // Runs `act` the next time that events are handled.
    void Soon(std::function<void()> act) { QTimer::singleShot(0, &main, std::move(act)); }
};

TEST_F(RecordTransfer, AReadLandsInItsPlaceAndNowhereElse) {
    const struct {
        DeviceArea area;
        int index, unitNumber;
        WireLog log;
        std::uint8_t* landing;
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
        const ByteVector ours = Copy({c.landing, theirs.size()});
        const ByteVector image = ImageSnapshot();

        EXPECT_TRUE(main.DeviceRead(c.area, c.index));

        EXPECT_EQ(unit.log, kHold + c.log + kRelease + kClose);
        EXPECT_EQ(Copy({c.landing, theirs.size()}), theirs);
        ExpectEnded(c.status);
        std::ranges::copy(ours, c.landing);
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_THAT(BufferData, testing::Each(0xEE));
    }
}

TEST_F(RecordTransfer, ATableIsReadWholeWhateverTheIndex) {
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
    expected[16] = 1;
    expected[17] = 5;
    EXPECT_EQ(Copy(DataSec), expected);
}

TEST_F(RecordTransfer, AWriteEndsWithReleaseAndResetExceptForASwitch) {
    const WireLog end = kRelease + kReset;
    const struct {
        DeviceArea area;
        int index;
        WireLog log;
    } cases[] = {
        {Presets, 300, Writing("00 01 2C", DataPst[300]) + end},
        {Switches, 12, Writing("03 00 0C", DataSw[12])},
        {PageTitles, 0, Writing("04 00 00", DataPgTtl) + end},
        {Devices, 7, Writing("05 00 00", DataDev[0]) + Writing("05 00 01", DataDev[1]) + end},
        {Global, 0, Writing("08 00 00", DataGlb) + end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.front());
        Prepare();
        EXPECT_TRUE(main.DeviceWrite(c.area, c.index));
        EXPECT_EQ(unit.log, kHold + c.log + kClose);
        ExpectEnded("Writing completed.");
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
    const ByteVector image = ImageSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        unit.silentFrom = c.silentFrom;

        EXPECT_FALSE(main.DeviceRead(c.area, 0));

        EXPECT_EQ(unit.log, kHold + c.log + kRelease + kClose);
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_THAT(BufferData, testing::Each(0xEE));
        ExpectEnded("Reading failed.");
    }
}

TEST_F(RecordTransfer, AFailedWriteStopsAndStillReleasesAndResetsTheUnit) {
    const FailureCase cases[] = {
        {"hold", Songs, 0, {}},
        {"first packet of a switch", Switches, 2, Writing("03 00 00", std::span(DataSw[0]).first(64))},
        {"first block", SysEx, 1, Writing("07 00 00", {})},
        {"release", Songs, 3, Writing("01 00 00", DataSng[0])},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        unit.silentFrom = c.silentFrom;
        EXPECT_FALSE(main.DeviceWrite(c.area, 0));
        EXPECT_EQ(unit.log, kHold + c.log + kRelease + kReset + kClose);
        ExpectEnded("Writing failed.");
    }
}

TEST_F(RecordTransfer, WithoutAUnitOrARecordATransferFailsAtOnce) {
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
        if (unit.received.size() <= 3) Soon(interfere);
    };

    EXPECT_TRUE(main.DeviceRead(Presets, 0));

    EXPECT_EQ(attempts, 4) << "in the pause and before each packet";
    EXPECT_EQ(transfer.Tmr_Wait->Period(), 300);
    EXPECT_EQ(unit.log, kHold + Reading("00 00 00", 3) + kRelease + kClose);
    ExpectEnded("Reading completed.");
}

TEST_F(RecordTransfer, ClosingTheWindowLeavesNoWriteHalfDone) {
    Soon([&] { main.close(); });
    EXPECT_TRUE(main.DeviceWrite(Presets, 7));
    EXPECT_EQ(unit.Memory(Presets, 7), Copy(DataPst[7]));
    EXPECT_FALSE(unit.held);
    EXPECT_FALSE(Polling());
}

TEST_F(RecordTransfer, OnlyAPresetIsRecalledAndOnlyWhileConnected) {
    bool eventsHandled = false;
    Soon([&] { eventsHandled = true; });
    for (const int preset : {-1, 801, 0xFFFF, 300}) main.RecallPst(preset);
    for (const ConnectState state : {kNoUnit, kUpdateMode}) {
        ConnectDevice = state;
        main.RecallPst(1);
    }
    EXPECT_THAT(unit.log, ElementsAre("open", "F4 0E 00 01 2C F7", "read 200", "close"));
    EXPECT_EQ(main.HidError, 0);
    EXPECT_FALSE(eventsHandled);
    EXPECT_TRUE(Polling());
}

TEST_F(RecordTransfer, AMissedAnswerSetsHidErrorWhichStopsHoldAndReleaseButNotReset) {
    main.SendHld();
    main.SendRls();
    EXPECT_EQ(unit.log, kHold + kClose + WireLog{"open"} + kRelease + kClose);

    unit.silentFrom = 0;
    main.SendHld();
    EXPECT_EQ(std::exchange(main.HidError, 0), 1);
    main.RecallPst(0);
    EXPECT_EQ(main.HidError, 1);
    EXPECT_EQ(Status(), "before");

    unit.ClearLog();
    main.SendHld();
    main.SendRls();
    EXPECT_THAT(unit.log, IsEmpty());
    main.SendRst();
    EXPECT_THAT(unit.log, ElementsAre("open", "F1 7F F7", "close"));
}

}  // namespace
