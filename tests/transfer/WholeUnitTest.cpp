#include <QTimer>

#include "model/FactoryImage.h"
#include "support/EditorTest.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;

// The unit's areas as its memory map has them: units (records, or table blocks) and packets.
constexpr struct {
    int area, units, packets;
} kUnitAreas[] = {{0, 801, 3}, {1, 800, 1}, {2, 64, 4}, {3, 90, 2}, {4, 1, 4},
                  {5, 2, 4},   {6, 8, 4},   {7, 8, 4},  {8, 1, 1},  {9, 1, 1}};

std::string Address(int area, int unit) {
    const ByteVector bytes = {std::uint8_t(area), std::uint8_t(unit >> 8), std::uint8_t(unit)};
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), 3).toHex(' ').toUpper().toStdString();
}

const WireLog kHold = {"open", "F1 0A F7", "read 200"};
const WireLog kRelease = {"F1 0B F7", "read 200"};

WireLog ReadingUnit(int area, int unit, int packets) {
    WireLog log = {"F2 0E " + Address(area, unit) + " F7", "read 100"};
    while (--packets > 0) log = log + WireLog{"F2 06 F7", "read 100"};
    return log;
}

// The records that showing the pages may put in order: preset 0, the switches of page 0, the
// global block. They keep their factory content wherever the pages will show them.
struct ShownRecord {
    DeviceArea area;
    int unit;
};
constexpr ShownRecord kShown[] = {{Presets, 0},  {Switches, 0}, {Switches, 1}, {Switches, 2},
                                  {Switches, 3}, {Switches, 4}, {Switches, 5}, {Switches, 6},
                                  {Switches, 7}, {Switches, 8}, {Switches, 9}, {Global, 0}};

class WholeUnitRuns : public EditorTest {
protected:
    WholeUnitRuns() {
        ShowWorkingWindow();
        main.ActMainBtn(Main::kTransferPage);
        WriteFactoryImage();
        for (const ShownRecord& r : kShown) factory.push_back(Copy(UnitBytes(r.area, r.unit)));
        ScrambleImage();
        Poll();
        unit.ClearLog();
    }

    void KeepShownRecordsInOrder(bool inTheImage, bool inTheUnit) {
        for (std::size_t i = 0; i < std::size(kShown); ++i) {
            if (inTheImage) std::ranges::copy(factory[i], UnitBytes(kShown[i].area, kShown[i].unit).begin());
            if (inTheUnit) unit.Memory(kShown[i].area, kShown[i].unit) = factory[i];
        }
    }

    ByteVector UnitMemory() {
        ByteVector all;
        for (const auto& a : kUnitAreas) {
            for (int u = 0; u < a.units; ++u) {
                const ByteVector& bytes = unit.Memory(DeviceArea(a.area), u);
                all.insert(all.end(), bytes.begin(), bytes.end());
            }
        }
        return all;
    }

    void Press(ui::PushButton* button) {
        prompts.messages.clear();
        user::Click(button);
    }

    QStringList Boxes() const {
        QStringList texts;
        for (const auto& m : prompts.messages) texts << m.text;
        return texts;
    }

    // After a run that ran to its end, whatever it reported.
    void ExpectUnlocked() {
        EXPECT_TRUE(transfer.Rr_Trans1->isEnabled() && transfer.Rr_Trans2->isEnabled() &&
                    transfer.Rr_Trans3->isEnabled());
        for (const auto* const button : main.SelBtn_Mn) EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(main.Lbl_percent->text(), "");
        EXPECT_EQ(main.ProgressBar1->value(), 0);
        EXPECT_EQ(ConnectDeviceOld, 0);
        EXPECT_TRUE(Polling());
        EXPECT_FALSE(main.ExchangeRunning());
    }

    void ExpectLocked() {
        EXPECT_FALSE(transfer.Rr_Trans1->isEnabled() || transfer.Rr_Trans2->isEnabled() ||
                     transfer.Rr_Trans3->isEnabled());
        for (const auto* const button : main.SelBtn_Mn) EXPECT_FALSE(button->isEnabled());
    }

    std::vector<ByteVector> factory;
};

WireLog WholeLoad() {
    WireLog log = kHold;
    for (const auto& a : kUnitAreas) {
        for (int u = 0; u < a.units; ++u) log = log + ReadingUnit(a.area, u, a.packets);
    }
    return log + kRelease + WireLog{"close"};
}

TEST_F(WholeUnitRuns, LoadBringsTheWholeUnitIntoTheEdit) {
    KeepShownRecordsInOrder(false, true);
    unit.Memory(Service, 0)[16] = 0x77;
    unit.Memory(Service, 0)[17] = 0x88;
    std::vector<std::pair<std::int64_t, QString>> shown;  // the records done when the label changed
    int pageClicks = 0;
    unit.onReport = [&] {
        if (shown.empty() || shown.back().second != main.Lbl_percent->text())
            shown.emplace_back(transfer.TxCnt, main.Lbl_percent->text());
        if (unit.received.size() == 1000) {
            ExpectLocked();
            EXPECT_EQ(Status(), "Loading...");
            user::Click(main.Btn_MainPst);
            ++pageClicks;
        }
    };

    Press(transfer.Btn_TransLoad);

    EXPECT_EQ(unit.log, WholeLoad());
    EXPECT_EQ(unit.received.size(), 3719u);
    EXPECT_TRUE(ImageSnapshot() == UnitMemory());
    EXPECT_EQ(DataSec[16], 0x77);
    EXPECT_THAT(Boxes(), ElementsAre("Load all data from Korvane.", "Data Load completed."));
    EXPECT_EQ(prompts.messages[1].icon, ui::MessageIcon::Information);
    EXPECT_EQ(Status(), "Data Load completed.");
    ExpectUnlocked();
    EXPECT_EQ(pageClicks, 1);
    EXPECT_EQ(main.Pnl_Main->SelectedPage(), Main::kTransferPage) << "the page buttons were off";
    ASSERT_EQ(shown.size(), 101u);
    EXPECT_EQ(shown[1], std::make_pair(std::int64_t{18}, QString("1 %")));
    EXPECT_EQ(shown.back(), std::make_pair(std::int64_t{1776}, QString("100 %")));
    EXPECT_EQ(main.HidError, 0);
}

// Showing the pages may put in order only a shown routing, global byte 35 and a hold LED.
TEST_F(WholeUnitRuns, AnyBytesLoadAndDumpAsTheyAre) {
    for (const std::uint8_t fill : {0x00, 0xFF}) {
        SCOPED_TRACE(int(fill));
        for (const auto& a : kUnitAreas) {
            for (int u = 0; u < a.units; ++u) std::ranges::fill(unit.Memory(DeviceArea(a.area), u), fill);
        }
        Press(transfer.Btn_TransLoad);
        ASSERT_EQ(Status(), "Data Load completed.");
        const ByteVector memory = UnitMemory();
        ByteVector image = ImageSnapshot();
        for (int at = 56; at < 88; ++at) image[at] = memory[at];
        const std::size_t switches = 801 * 192 + 800 * 64 + 64 * 256;
        for (int record = 0; record < 10; ++record)
            image[switches + 128 * record + 59] = memory[switches + 128 * record + 59];
        const std::size_t global = image.size() - 128;
        image[global + 35] = memory[global + 35];
        EXPECT_TRUE(image == memory);

        FillImage(fill ^ 0x5A);
        const ByteVector sent = ImageSnapshot();
        Press(transfer.Btn_TransDump);
        ByteVector written = UnitMemory();
        std::copy_n(sent.end() - 64, 64, written.end() - 64);  // "All Data" leaves the service block
        EXPECT_TRUE(written == sent);
    }
}

TEST_F(WholeUnitRuns, ALoadThatLosesAnAnswerChangesNothing) {
    const struct {
        const char* name;
        std::size_t report;
        ByteVector answer;
    } cases[] = {
        {"hold", 0, {}},           {"first request", 1, {}}, {"mid-way", 2001, {}},
        {"last packet", 3717, {}}, {"release", 3718, {}},    {"63 bytes", 1500, ByteVector(63, 0x11)},
    };
    const ByteVector image = ImageSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unit.ClearLog();
        unit.answerTo = {{c.report, c.answer}};

        Press(transfer.Btn_TransLoad);

        const std::size_t requests = c.report == 3718 ? 3718 : c.report + 1;
        ASSERT_EQ(unit.received.size(), requests + 1) << "no request after the loss, then the release";
        EXPECT_EQ(Hex(std::span(unit.received.back()).subspan(1)), "F1 0B F7");
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_EQ(Status(), "Reading failed.");
        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_EQ(prompts.messages[1].icon, ui::MessageIcon::Warning);
        EXPECT_TRUE(prompts.messages[1].text.contains("The edit is unchanged."));
        EXPECT_FALSE(prompts.messages[1].text.contains("completed"));
        EXPECT_EQ(std::exchange(main.HidError, 0), 1);
        ExpectUnlocked();
    }
    EXPECT_EQ(prompts.messages[1].text.split('\n')[0],
              "Loading stopped at preset 500: the unit's answer did not come whole.")
        << "the 63-byte answer came for report 1500, preset record 499";
}

TEST_F(WholeUnitRuns, WithoutAUnitOrAnOkNothingIsSentOrLocked) {
    const struct {
        const char* name;
        std::function<void()> arrange;
        WireLog log;
    } cases[] = {
        {"cancelled", [&] { prompts.messageAnswers = {ui::MessageResult::Cancel}; }, {"open", "close"}},
        {"no unit", [&] { unit.attached = false; }, {}},
        {"update mode", [&] { ConnectDevice = kUpdateMode; }, {"open", "close"}},
    };
    const ByteVector image = ImageSnapshot();
    const ByteVector memory = UnitMemory();
    for (ui::PushButton* const button : {transfer.Btn_TransLoad, transfer.Btn_TransDump}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << button->text().toStdString() << ", " << c.name);
            unit.attached = true;
            ConnectDevice = kConnected;
            c.arrange();
            unit.ClearLog();
            bool lockedMeanwhile = false;
            prompts.whileMessageIsOpen = [&] { lockedMeanwhile = !transfer.Rr_Trans1->isEnabled(); };

            Press(button);

            EXPECT_EQ(unit.log, c.log);
            EXPECT_FALSE(lockedMeanwhile);
            EXPECT_TRUE(transfer.Rr_Trans1->isEnabled());
            EXPECT_TRUE(Polling());
            EXPECT_TRUE(ImageSnapshot() == image);
            EXPECT_TRUE(UnitMemory() == memory);
        }
    }
}

TEST_F(WholeUnitRuns, ClosingTheWindowEndsARunAfterTheRecordInProgress) {
    const struct {
        const char* name;
        ui::PushButton* button;
        std::size_t closeAt;  // reports; 0 closes in the opening pause
        WireLog end;
    } cases[] = {
        {"load, in the pause", transfer.Btn_TransLoad, 0, {}},
        {"load, mid-record", transfer.Btn_TransLoad, 3, kRelease},
        {"dump, in the pause", transfer.Btn_TransDump, 0, {}},
        {"dump, mid-record", transfer.Btn_TransDump, 3, kRelease + WireLog{"F1 7F F7"}},
    };
    const ByteVector image = ImageSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForceQuit = 0;
        user::Show(main);
        main.ResumePoll();
        transfer.LockForRun(false);
        unit.ClearLog();
        unit.onReport = [&] {
            if (unit.received.size() == c.closeAt) main.close();
        };
        if (c.closeAt == 0) QTimer::singleShot(0, &main, [&] { main.close(); });

        Press(c.button);

        const WireLog upToTheRecord = c.button == transfer.Btn_TransLoad
                                          ? kHold + ReadingUnit(0, 0, 3)
                                          : kHold + WireLog{"F3 0E 00 00 00 F7",
                                                            "read 100",
                                                            Hex(std::span(DataPst[0]).first(64)),
                                                            "read 100",
                                                            Hex(std::span(DataPst[0]).subspan(64, 64)),
                                                            "read 100",
                                                            Hex(std::span(DataPst[0]).last(64)),
                                                            "read 100"};
        const WireLog closedInThePause = {"open", "close"};
        EXPECT_EQ(unit.log, c.closeAt == 0 ? closedInThePause : upToTheRecord + c.end + WireLog{"close"});
        EXPECT_EQ(prompts.messages.size(), c.closeAt == 0 ? 0u : 1u) << "no box after the close";
        EXPECT_FALSE(Polling());
        EXPECT_TRUE(ImageSnapshot() == image);
        if (c.closeAt != 0) ExpectLocked();
    }
}

// Chooses a "Dump Area" row and, for a ranged one, the rows of "From" and "To" in that order.
void ChooseDump(Ctn_Trn& transfer, int row, int from = 0, int to = 0) {
    user::Choose(transfer.Dcb_Dump1, row);
    if (row < 1 || row > 3) return;
    if (from > 0) user::Choose(transfer.Dcb_Dump2, from);
    if (to > 0) user::Choose(transfer.Dcb_Dump3, to);
}

TEST_F(WholeUnitRuns, FromAndToHoldTheRecordsOfTheAreaAndStayInOrder) {
    const auto rows = [](ui::PopupMenu* popup) {
        return std::make_tuple(popup->RowCount(), popup->RowText(0).toStdString(),
                               popup->RowText(popup->RowCount() - 1).toStdString(), popup->SelectedIndex(),
                               popup->isEnabled());
    };
    const struct {
        int row, count;
        const char *first, *last;
    } areas[] = {{1, 801, "Preset 001", "Global Pst"},
                 {2, 800, "Song 001", "Song 800"},
                 {3, 64, "Setlist 01", "Setlist 64"}};
    for (const auto& a : areas) {
        SCOPED_TRACE(a.first);
        user::Choose(transfer.Dcb_Dump1, a.row);
        for (ui::PopupMenu* const popup : {transfer.Dcb_Dump2, transfer.Dcb_Dump3})
            EXPECT_EQ(rows(popup), std::make_tuple(a.count, a.first, a.last, 0, true));
        EXPECT_EQ(transfer.Dcb_Dump2->RowText(a.count - 2), a.row == 1   ? "Preset 800"
                                                            : a.row == 2 ? "Song 799"
                                                                         : "Setlist 63");
    }
    user::Choose(transfer.Dcb_Dump1, 2);
    user::Choose(transfer.Dcb_Dump2, 99);
    EXPECT_EQ(transfer.Dcb_Dump3->SelectedIndex(), 99);
    user::Choose(transfer.Dcb_Dump3, 49);
    EXPECT_EQ(transfer.Dcb_Dump2->SelectedIndex(), 49);
    user::Choose(transfer.Dcb_Dump3, 69);
    EXPECT_EQ(transfer.Dcb_Dump2->SelectedIndex(), 49);
    user::Choose(transfer.Dcb_Dump1, 0);
    user::Choose(transfer.Dcb_Dump1, 2);
    EXPECT_EQ(transfer.Dcb_Dump2->SelectedIndex(), 0) << "a choice fills anew";
    EXPECT_EQ(transfer.Dcb_Dump3->SelectedIndex(), 0);

    user::Choose(transfer.Dcb_Dump1, 6);
    Poll();
    for (ui::PopupMenu* const popup : {transfer.Dcb_Dump2, transfer.Dcb_Dump3}) {
        EXPECT_EQ(popup->RowCount(), 0);
        EXPECT_FALSE(popup->isEnabled());
    }
}

TEST_F(WholeUnitRuns, DumpWritesExactlyTheChosenRecords) {
    KeepShownRecordsInOrder(true, false);
    transfer.Dcb_Dump1->AddRow("Admin");  // as the service login does
    const struct {
        const char* name;
        int row, from, to;
        std::vector<std::pair<int, std::vector<int>>> units;  // area, units
        std::size_t reports;
    } cases[] = {
        {"one preset", 1, 0, 0, {{0, {0}}}, 7},
        {"presets to the global one", 1, 797, 800, {{0, {797, 798, 799, 800}}}, 19},
        {"songs", 2, 5, 7, {{1, {5, 6, 7}}}, 9},
        {"one setlist", 3, 63, 63, {{2, {63}}}, 8},
        {"switches", 4, 0, 0, {{3, {}}, {4, {0}}}, 3 + 90 * 3 + 5},
        {"devices", 5, 0, 0, {{5, {0, 1}}}, 13},
        {"pedals", 6, 0, 0, {{6, {}}}, 43},
        {"SysEx", 7, 0, 0, {{7, {}}}, 43},
        {"global", 8, 0, 0, {{8, {0}}}, 5},
        {"admin", 9, 0, 0, {{9, {0}}}, 5},
        {"all data",
         0,
         0,
         0,
         {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}, {7, {}}, {8, {}}},
         5494},
    };
    const ByteVector image = ImageSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedUnit fresh;
        Poll();
        ChooseDump(transfer, c.row, c.from, c.to);
        std::vector<std::pair<int, int>> chosen;
        for (const auto& [area, units] : c.units) {
            if (!units.empty()) {
                for (const int u : units) chosen.emplace_back(area, u);
            } else {
                for (int u = 0; u < kUnitAreas[area].units; ++u) chosen.emplace_back(area, u);
            }
        }
        std::vector<std::pair<int, int>> untouched;
        std::vector<ByteVector> before;
        for (const auto& a : kUnitAreas) {
            for (int u = 0; u < a.units; ++u) before.push_back(fresh.Memory(DeviceArea(a.area), u));
        }
        fresh.ClearLog();

        Press(transfer.Btn_TransDump);

        EXPECT_EQ(fresh.received.size(), c.reports);
        EXPECT_EQ(transfer.TxTotalCnt, std::ssize(chosen));
        EXPECT_TRUE(ImageSnapshot() == image);
        std::size_t i = 0;
        for (const auto& a : kUnitAreas) {
            for (int u = 0; u < a.units; ++u, ++i) {
                const bool written = std::ranges::find(chosen, std::make_pair(a.area, u)) != chosen.end();
                const ByteVector& now = fresh.Memory(DeviceArea(a.area), u);
                if (written) {
                    EXPECT_EQ(now, Copy(UnitBytes(DeviceArea(a.area), u))) << a.area << " " << u;
                } else {
                    EXPECT_EQ(now, before[i]) << a.area << " " << u;
                }
            }
        }
        EXPECT_THAT(Boxes(), ElementsAre("Dump data to Korvane.", "Data Dump completed."));
        EXPECT_EQ(Status(), "Data Dump completed.");
        EXPECT_EQ(fresh.resets, 1);
        EXPECT_FALSE(fresh.held);
        ExpectUnlocked();
    }
}

TEST_F(WholeUnitRuns, ADumpThatLosesAnAnswerEndsAfterThatRecord) {
    using namespace std::chrono_literals;
    KeepShownRecordsInOrder(true, false);
    const std::span song5(DataSng[5]);
    const std::span song6(DataSng[6]);
    const WireLog song5Log = {"F3 0E 01 00 05 F7", "read 100", Hex(song5), "read 100"};
    const WireLog song6Log = {"F3 0E 01 00 06 F7", "read 100", Hex(song6), "read 100"};
    const WireLog end = kRelease + WireLog{"F1 7F F7", "close"};
    const WireLog extra100(10, "read 100");
    const WireLog extra200(5, "read 200");
    const struct {
        const char* name;
        std::size_t lost;
        std::chrono::milliseconds late;  // zero: lost
        WireLog log;
        const char* firstLine;
    } cases[] = {
        {"hold", 0, 0ms, kHold + extra200 + end,
         "Dumping stopped at the hold request: the unit did not answer."},
        {"header", 1, 0ms,
         kHold + WireLog{song5Log[0], song5Log[1]} + extra100 + WireLog{song5Log[2], song5Log[3]} + end,
         "Dumping stopped at song 006: the unit did not answer."},
        {"packet", 4, 0ms,
         kHold + song5Log + WireLog{song6Log[0], song6Log[1], song6Log[2], song6Log[3]} + extra100 + end,
         "Dumping stopped at song 007: the unit did not answer."},
        {"release", 5, 0ms,
         kHold + song5Log + song6Log + WireLog{"F1 0B F7", "read 200"} + extra200 +
             WireLog{"F1 7F F7", "close"},
         "Dumping stopped at the release request: the unit did not answer."},
        {"late header", 3, 900ms,
         kHold + song5Log + WireLog{song6Log[0], song6Log[1]} + WireLog(8, "read 100") +
             WireLog{song6Log[2], song6Log[3]} + end,
         nullptr},
    };
    ChooseDump(transfer, 2, 5, 6);
    const ByteVector image = ImageSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedUnit fresh;
        Poll();
        const ByteVector song5Before = fresh.Memory(Songs, 5);
        const ByteVector song6Before = fresh.Memory(Songs, 6);
        fresh.ClearLog();
        if (c.late > 0ms) {
            fresh.lateBy[c.lost] = c.late;
        } else {
            fresh.answerTo[c.lost] = {};
        }

        Press(transfer.Btn_TransDump);

        EXPECT_EQ(fresh.log, c.log);
        EXPECT_TRUE(ImageSnapshot() == image);
        ASSERT_EQ(prompts.messages.size(), 2u);
        if (c.firstLine) {
            EXPECT_EQ(prompts.messages[1].text.split('\n')[0], c.firstLine);
            EXPECT_EQ(prompts.messages[1].icon, ui::MessageIcon::Warning);
            EXPECT_FALSE(prompts.messages[1].text.contains("completed"));
            EXPECT_EQ(Status(), "Writing failed.");
        } else {
            EXPECT_EQ(Status(), "Data Dump completed.");
        }
        // Every earlier record and that one whole; none after it.
        const bool holdLost = c.lost == 0 && c.late == 0ms;
        EXPECT_EQ(fresh.Memory(Songs, 5), holdLost ? song5Before : Copy(song5));
        EXPECT_EQ(fresh.Memory(Songs, 6), holdLost || c.lost == 1 ? song6Before : Copy(song6));
        ExpectUnlocked();
    }
}

}  // namespace
