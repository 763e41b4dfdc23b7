/*
 * Runs the commands of a switch's context menu against a simulated unit: write, read, set to
 * default and copy. The fixture fills the image with noise and types titles that the unit lacks,
 * so that window, image and unit memory differ and a transfer can be told from no transfer. The
 * tests then compare the wire log, the unit's memory, the image and the page. Page titles travel
 * as one block, so a write first reads that block from the unit, replaces a single title in it and
 * sends it back after the switch.
 */
#include "dialogs/WindowCopy.h"
#include "model/FactoryImage.h"
#include "model/Titles.h"
#include "pages/switch/SwitchPage.h"
#include "support/WireSteps.h"

namespace {

using namespace Module1;
using enum DeviceArea;

// Switch #2 of page 3, record 21, with titles that the unit does not have.
class SwitchRecord : public SwitchPage {
protected:
    // The unit is polled first, because the menu offers its commands only while it is connected.
    // The noise goes into the image directly, so the title tables and the page are brought up to
    // date before anything is clicked.
    SwitchRecord() {
        Poll();
        ScrambleImage();
        RebuildTitleTables();
        main.DisplayLoad();
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Ovl_SwSw02);
        user::Click(sw.TxF_SwPgTtl);
        sw.TxF_SwPgTtl->selectAll();
        user::Type("P3");
        user::Click(sw.Txf_SwSw02);
        sw.Txf_SwSw02->selectAll();
        user::Type("S2");
        // Saved before any command runs: a read must bring these contents, and some failed writes
        // must leave them alone.
        unitTitles = unit.Memory(PageTitles, 0);
        unitSwitch = unit.Memory(Switches, 21);
        unit.ClearLog();
        main.Lbl_Status->setText("before");
    }

    // The answer is queued before the click, because the menu needs it while the click is still
    // being handled. Without a symbol the click lands on switch 2.
    void Command(const QString& item, QWidget* symbol = nullptr) {
        prompts.menuAnswers.push_back(item);
        user::Click(symbol ? symbol : sw.Ovl_SwSw02, Qt::RightButton);
    }

    ByteVector unitTitles, unitSwitch;
};

TEST_F(SwitchRecord, AWriteSendsTheSwitchAndOnlyTheShownPagesTitle) {
    const ByteVector image = Image();
    ByteVector sentTitles = unitTitles;
    // Titles are 16 bytes each, so that of page 3 starts at 2 * 16 = 32. The other titles sent are
    // the unit's own, not those of the image.
    std::ranges::copy(TitleOf(PageTitles, 2), sentTitles.begin() + 32);
    Command("Write to Korvane");

    const WireLog titlesRead = kHold + Reading("04 00 00", 4) + kRelease + kClose;
    // The address ends in hexadecimal 15, which is record 21. No release follows here; it comes
    // once the titles are written.
    const WireLog switchWrite = kHold + Writing("03 00 15", DataSw[21]) + kClose;
    const WireLog titlesWrite = kHold + Writing("04 00 00", sentTitles) + kRelease + kReset + kClose;
    EXPECT_EQ(unit.log, titlesRead + switchWrite + titlesWrite);
    EXPECT_EQ(Status(), "Writing completed.");
    EXPECT_EQ(unit.Memory(Switches, 21), Copy(DataSw[21]));
    EXPECT_EQ(unit.Memory(PageTitles, 0), sentTitles);
    EXPECT_TRUE(Image() == image);
    EXPECT_EQ(TtlPg[2], "P3");
    EXPECT_TRUE(Polling());
}

TEST_F(SwitchRecord, AReadTakesTheSwitchAndOnlyTheShownPagesTitle) {
    // With the hold action in front, NorHld 0 at the end shows that a read returns to the normal
    // action.
    user::Choose(sw.Dcb_SwProp1, 1);
    ByteVector image = Image();
    ByteVector titles = Copy(DataPgTtl);
    std::copy_n(unitTitles.begin() + 32, 16, titles.begin() + 32);
    Command("Read from Korvane");

    EXPECT_EQ(unit.log, kHold + Reading("03 00 15", 2) + kRelease + kClose + kHold + Reading("04 00 00", 4) +
                            kRelease + kClose);
    EXPECT_EQ(Status(), "Reading completed.");
    EXPECT_EQ(Copy(DataSw[21]), unitSwitch);
    EXPECT_EQ(Copy(DataPgTtl), titles);
    EXPECT_EQ(sw.TxF_SwPgTtl->text(), DecodeTitle(TitleOf(PageTitles, 2)));
    EXPECT_EQ(sw.Txf_SwSw02->text(), DecodeTitle(TitleOf(Switches, 21)));
    EXPECT_EQ(sw.Txf_SwSw02->text(), TtlSw[2][1]);
    EXPECT_EQ(sw.NorHld, 0);
    EXPECT_EQ(sw.AddSw, 21);
    EXPECT_EQ(Focused(), sw.Txf_SwSw02);
    EXPECT_EQ(sw.SwDisplaying, 0);
}

TEST_F(SwitchRecord, EachLostAnswerOfAWriteEndsItAsAFailure) {
    // 0-5 the titles read, 6-9 the switch write, 10-16 the titles write; 17 is the reset.
    const ByteVector image = Image();
    for (std::size_t lost = 0; lost < 17; ++lost) {
        SCOPED_TRACE(lost);
        // An earlier round may have changed the unit's memory, so each round starts from the saved
        // contents.
        unit.Memory(PageTitles, 0) = unitTitles;
        unit.Memory(Switches, 21) = unitSwitch;
        unit.ClearLog();
        unit.answerTo = {{lost, {}}};
        Command("Write to Korvane");
        EXPECT_EQ(Status(), "Writing failed.");
        EXPECT_TRUE(Image() == image);
        const bool titlesReadFailed = lost <= 5, switchWriteFailed = lost >= 6 && lost <= 9;
        const auto titleWrite = std::ranges::find(unit.log, "F3 0E 04 00 00 F7");
        // Answer 10 belongs to the hold before the titles write. When it is lost the write does
        // not start, and from 11 on its first line is in the log.
        EXPECT_EQ(titleWrite != unit.log.end(), lost >= 11);
        if (titlesReadFailed) {
            // Without the unit's titles nothing is written, not even the switch.
            EXPECT_EQ(std::ranges::count(unit.log, "F3 0E 03 00 15 F7"), 0);
            EXPECT_EQ(unit.Memory(Switches, 21), unitSwitch);
        } else {
            // A failed write still ends with the release and the reset.
            EXPECT_EQ(WireLog(unit.log.end() - 2, unit.log.end()), kReset + kClose);
            // The search runs backwards to the last line of either kind. The base() of that
            // reverse iterator points just behind the line, so the release has to come after it.
            const auto lastStart = std::find_if(unit.log.rbegin(), unit.log.rend(), [](const std::string& line) {
                return line.starts_with("F3 0E") || line == "F1 0A F7";
            });
            EXPECT_NE(std::find(lastStart.base(), unit.log.end(), "F1 0B F7"), unit.log.end());
        }
        if (switchWriteFailed || titlesReadFailed) {
            EXPECT_EQ(unit.Memory(PageTitles, 0), unitTitles);
        }
        EXPECT_FALSE(unit.held);
        EXPECT_TRUE(Polling());
    }
}

TEST_F(SwitchRecord, EachLostAnswerOfAReadEndsItAsAFailure) {
    // 0-3 the switch read, 4-9 the titles read.
    for (std::size_t lost = 0; lost < 10; ++lost) {
        SCOPED_TRACE(lost);
        // Rounds from 4 on leave the unit's switch in the image, so the noise goes back in before
        // the next one.
        ScrambleImage();
        main.DisplayLoad();
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Ovl_SwSw02);
        const ByteVector titles = Copy(DataPgTtl);
        ByteVector expectedSwitch = Copy(DataSw[21]);
        unit.ClearLog();
        unit.answerTo = {{lost, {}}};
        Command("Read from Korvane");
        EXPECT_EQ(Status(), "Reading failed.");
        // Answer 4 belongs to the hold of the second read, so the request for the titles appears
        // from 5 on.
        EXPECT_EQ(std::ranges::count(unit.log, "F2 0E 04 00 00 F7"), lost >= 5 ? 1 : 0);
        // A failed read is not undone. Once the first four answers are in, the switch stays as the
        // unit sent it, while the page titles keep their old bytes in every round.
        EXPECT_EQ(Copy(DataSw[21]), lost >= 4 ? unitSwitch : expectedSwitch);
        EXPECT_EQ(Copy(DataPgTtl), titles);
        EXPECT_EQ(sw.SwDisplaying, 0);
        EXPECT_EQ(unit.resets, 0);
        EXPECT_FALSE(unit.held);
        if (lost >= 4) {
            EXPECT_EQ(sw.Txf_SwSw02->text(), DecodeTitle(TitleOf(Switches, 21)));
        }
    }
}

TEST_F(SwitchRecord, TheMenuOffersTheUnitsCommandsOnlyWhileConnected) {
    // This item is on both menus, so the same command can close the menu with and without a unit.
    Command("Set to Default");
    EXPECT_EQ(prompts.menus.back().join(','), "Read from Korvane,Write to Korvane,Set to Default,Copy to");
    unit.attached = false;
    Poll();
    Command("Set to Default");
    EXPECT_EQ(prompts.menus.back().join(','), "Set to Default,Copy to");
}

TEST_F(SwitchRecord, DefaultResetsTheClickedSwitchToItsFactoryContent) {
    user::Choose(sw.Dcb_SwProp1, 1);
    const ByteVector image = Image();
    const auto before = DataSw;
    // The factory content is made in the image itself, kept aside and taken out again, so that the
    // command starts from noise.
    DefaultRecord(Switches, 26);
    const auto factory = DataSw[26];
    DataSw = before;

    unit.ClearLog();
    // Pages take ten records each, so switch 7 of page 3 is 2 * 10 + 6 = 26. Switch 2 is selected
    // at this point, so the command also has to move the selection.
    Command("Set to Default", sw.Ovl_SwSw07);
    EXPECT_EQ(DataSw[26], factory);
    // The title is the last 16 bytes of the record, padded with spaces that the text field does
    // not show.
    EXPECT_EQ(std::string(DataSw[26].begin() + 112, DataSw[26].end()), "Tap             ");
    DataSw[26] = before[26];
    EXPECT_TRUE(Image() == image);
    DataSw[26] = factory;
    EXPECT_EQ(sw.Txf_SwSw07->text(), "Tap");
    EXPECT_EQ(TtlSw[2][6], "Tap");
    EXPECT_EQ(sw.AddSw, 26);
    EXPECT_EQ(sw.NorHld, 0);
    EXPECT_EQ(sw.Dcb_SwProp2->SelectedText(), "Tap Tempo");
    EXPECT_EQ(sw.SwDisplaying, 0);
    EXPECT_EQ(Status(), "Default completed.");
    EXPECT_TRUE(Polling());
    EXPECT_EQ(Focused(), sw.Txf_SwSw07);
    EXPECT_TRUE(unit.log.empty());
}

TEST_F(SwitchRecord, ACopyMovesTheWholeRecordAndItsTitle) {
    // The list has nine rows per page, the image ten records. Row 23 is 2 * 9 + 5, so it stands
    // for record 2 * 10 + 5 = 25, and the last row, 71, for record 78. Row 19 is the source
    // itself.
    const struct {
        int row, target;
        bool shownPage;
    } cases[] = {{0, 0, false}, {9, 10, false}, {23, 25, true}, {19, 21, true}, {71, 78, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto before = DataSw;
        const ByteVector image = Image();
        const QString sourceText = sw.Txf_SwSw02->text();
        unit.ClearLog();
        user::OnNextDialog([&](QWidget* dialog) {
            auto* const copy = static_cast<WindowCopy*>(dialog);
            copy->Lbx_Copy->SetSelectedRow(c.row);
            copy->Btn_Copy->click();
        });
        Command("Copy to");
        // The copy is finished after the dialog has closed, so events have to run until the status
        // reports it.
        ui::ProcessEventsUntil([&] { return Status() == "Copy completed"; });
        EXPECT_EQ(DataSw[c.target], before[21]);
        EXPECT_EQ(TtlSw[c.target / 10][c.target % 10], TtlSw[2][1]);
        if (c.shownPage) {
            EXPECT_EQ(sw.SelTxf_SwSw[c.target % 10]->text(), sourceText);
        }
        DataSw[c.target] = before[c.target];
        EXPECT_TRUE(Image() == image);
        DataSw[c.target] = before[21];
        EXPECT_EQ(sw.AddSw, 21);
        EXPECT_EQ(sw.Tmr_CopySw->RunMode(), ui::Timer::kOff);
        EXPECT_TRUE(unit.log.empty());
        // Otherwise the text left by this round would end the next round's wait at once.
        main.Lbl_Status->setText("before");
    }
}

TEST_F(SwitchRecord, ACancelledCopyChangesNothing) {
    const ByteVector image = Image();
    user::OnNextDialog([](QWidget* dialog) { static_cast<WindowCopy*>(dialog)->Btn_Cancel->click(); });
    Command("Copy to");
    // A cancelled copy reports no status, so the stopped timer is the sign that it is over.
    ui::ProcessEventsUntil([&] { return sw.Tmr_CopySw->RunMode() == ui::Timer::kOff; });
    EXPECT_TRUE(Image() == image);
    EXPECT_EQ(Status(), "before");
    EXPECT_EQ(CopyDone, kCopyPending);
}

}  // namespace
