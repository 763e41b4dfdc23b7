/*
 * Checks that a change made on one page reaches what another page already shows, without a visit
 * to that page. The first fixture puts a setlist in use as operation mode and edits setlists while
 * the global page shows that mode; the second renames devices and SysEx records while the switch
 * page holds a MIDI list that names them. Each constructor writes the image first, calls
 * DisplayLoad to show it, and then clicks the pages into the state to be watched. The tests read
 * the controls of the page left behind and the image bytes, since a refresh may alter the display
 * but not the stored choice.
 */
#include "dialogs/WindowCopy.h"
#include "model/Titles.h"
#include "support/EditorTest.h"
#include "toolkit/Timer.h"

namespace {

using namespace Module1;

// The length is given, so the title needs no terminating zero; the memory must hold kTitleSize
// bytes from the position on.
QString TitleIn(const ByteVector& memory, int at) {
    return QString::fromLatin1(reinterpret_cast<const char*>(memory.data()) + at, kTitleSize).trimmed();
}

// The operation mode plays setlist 3 (index 2); the global page shows its OTHERS row 0.
class SetlistsOnTheGlobalPage : public EditorTest {
protected:
    SetlistsOnTheGlobalPage() {
        ShowWorkingWindow();
        // The mode byte is the setlist's index plus one, with 0 for the preset mode, so 3 means
        // index 2.
        DataGlb[32] = 3;
        // Index 1 is the neighbour that the drag brings into third place, and index 5 is the
        // source of the copy.
        EncodeTitle("Opener", TitleOf(DeviceArea::Setlists, 1));
        EncodeTitle("Encore", TitleOf(DeviceArea::Setlists, 5));
        main.DisplayLoad();
        Poll();
        user::Click(main.Btn_MainGlb);
        // The row must be selected before the page is left, as the pop-up beside the list offers
        // the choices of the selected row only.
        user::ClickCell(global.Lbx_GlbOth, 0);
        user::Click(main.Btn_MainSs);
        user::ClickCell(songs.Lbx_SsSet, 2);
        // Cleared last, so that the log holds only what a test itself causes.
        unit.ClearLog();
    }

    void Command(int row, const QString& item) {
        // The right-click opens the menu and takes the queued answer at once, so the answer goes
        // in first.
        prompts.menuAnswers.push_back(item);
        user::RightClickRow(songs.Lbx_SsSet, row);
    }

    // What the global page shows of the operation mode: the cell, the menu's row 3, its selection.
    std::tuple<QString, QString, int> Shown() const {
        // Three separate places show the same title, and each could go stale by itself. The menu's
        // row number equals the mode byte, hence row 3.
        return {global.Lbx_GlbOth->CellText(0, 1), global.Dcb_GlbOth->RowText(3), global.Dcb_GlbOth->SelectedIndex()};
    }

    Ctn_Ss& songs = *main.Ctn_Ss1;
    Ctn_Glb& global = *main.Ctn_Glb1;
};

TEST_F(SetlistsOnTheGlobalPage, ATypedTitleReachesTheOperationModeAndTheModeStays) {
    ASSERT_EQ(Shown(), std::make_tuple(QString("Setlist.03"), QString("Setlist.03"), 3));
    user::Click(songs.Txf_SsSetTtl);
    // Selecting all makes the typing replace the old title instead of adding to it.
    songs.Txf_SsSetTtl->selectAll();
    user::Type("Tour");
    EXPECT_EQ(Shown(), std::make_tuple(QString("Tour"), QString("Tour"), 3));
    EXPECT_EQ(DataGlb[32], 3);
    // One row for the preset mode and 64 for the setlists: the new title replaced a row and added
    // none.
    EXPECT_EQ(global.Dcb_GlbOth->RowCount(), 65);

    // Another setlist's title is offered in the menu but is not the mode.
    user::ClickCell(songs.Lbx_SsSet, 6);
    user::Click(songs.Txf_SsSetTtl);
    songs.Txf_SsSetTtl->selectAll();
    user::Type("Spare");
    EXPECT_EQ(Shown(), std::make_tuple(QString("Tour"), QString("Tour"), 3));
    // Setlist index 6 stands in row 7, because row 0 is the preset mode.
    EXPECT_EQ(global.Dcb_GlbOth->RowText(7), "Spare");
    // Editing titles works on the image alone; nothing goes to the unit.
    EXPECT_TRUE(unit.log.empty());
}

TEST_F(SetlistsOnTheGlobalPage, ATitleChangeLowersTheSongCountThatAGroupReadBrought) {
    // The unit plays this setlist with 121 songs a bank; the read takes that as it comes.
    ByteVector& theirs = unit.Memory(DeviceArea::Global, 0);
    // The rest of the group is made equal to the image, so that the read brings exactly one
    // difference, byte 35.
    std::copy_n(DataGlb.begin() + 32, 16, theirs.begin() + 32);
    theirs[35] = 120;
    user::Click(main.Btn_MainGlb);
    ChooseFromMenu(global.Lbx_GlbOth, "Read OTHERS from Korvane");
    // The byte is one less than the number shown: 120 reads as 121 in the list.
    ASSERT_EQ(DataGlb[35], 120);
    ASSERT_EQ(global.Lbx_GlbOth->CellText(3, 1), "121");

    user::Click(main.Btn_MainSs);
    user::Click(songs.Txf_SsSetTtl);
    songs.Txf_SsSetTtl->selectAll();
    user::Type("Tour");
    EXPECT_EQ(DataGlb[32], 3);
    // The refresh of the mode brings the byte down to 119, the highest it allows while a setlist
    // is the mode, so the list now shows 120.
    EXPECT_EQ(DataGlb[35], 119);
    EXPECT_EQ(global.Lbx_GlbOth->CellText(3, 1), "120");
    EXPECT_EQ(Shown(), std::make_tuple(QString("Tour"), QString("Tour"), 3));
}

TEST_F(SetlistsOnTheGlobalPage, ACopyDefaultReadAndMoveEachReachTheOperationMode) {
    // This refers to the bytes in the image and is no copy, so decoding it again after each step
    // gives the title of that moment.
    const auto title = TitleOf(DeviceArea::Setlists, 2);
    constexpr int titleAt = 240;

    user::ClickCell(songs.Lbx_SsSet, 5);
    // The handler has to be in place before the command opens the dialog. It picks row 2 as the
    // target, while the source is row 5.
    user::OnNextDialog([](QWidget* dialog) {
        auto* const copy = static_cast<WindowCopy*>(dialog);
        copy->Lbx_Copy->SetSelectedRow(2);
        copy->Btn_Copy->click();
    });
    Command(5, "Copy to");
    // The copy reports its end through the status line, so events are handled until that text
    // appears.
    ui::ProcessEventsUntil([&] { return Status() == "Copy completed"; });
    EXPECT_EQ(DecodeTitle(title).trimmed(), "Encore");
    EXPECT_EQ(Shown(), std::make_tuple(QString("Encore"), QString("Encore"), 3));

    user::ClickCell(songs.Lbx_SsSet, 2);
    Command(2, "Set to Default");
    EXPECT_EQ(Status(), "Default completed.");
    EXPECT_EQ(Shown(), std::make_tuple(QString("Setlist.03"), QString("Setlist.03"), 3));

    // The new title is put only into the unit, so it can reach the editor by the read alone.
    EncodeTitle("Live", std::span(unit.Memory(DeviceArea::Setlists, 2)).subspan<titleAt, kTitleSize>());
    Command(2, "Read from Korvane");
    EXPECT_EQ(Status(), "Reading completed.");
    // The read must leave the unit's own memory as it was.
    EXPECT_EQ(TitleIn(unit.Memory(DeviceArea::Setlists, 2), titleAt), "Live");
    EXPECT_EQ(Shown(), std::make_tuple(QString("Live"), QString("Live"), 3));

    // Setlist 2 goes to the top: the one before it, "Opener", is the third now.
    user::DragRow(songs.Lbx_SsSet, 2, 0);
    EXPECT_EQ(DecodeTitle(title).trimmed(), "Opener");
    EXPECT_EQ(Shown(), std::make_tuple(QString("Opener"), QString("Opener"), 3));
    // The drag turned the first three from old first, "Opener", "Live" into "Live", old first,
    // "Opener".
    EXPECT_EQ(global.Dcb_GlbOth->RowText(1), "Live");
    // The mode keeps its number and does not follow the moved setlist, so it now names whichever
    // setlist stands third.
    EXPECT_EQ(DataGlb[32], 3);
}

// While another row is selected, the pop-up holds that row's choices. Only the cell of row 0 may
// then take the new title; filling the pop-up with setlists would offer wrong values for row 4.
TEST_F(SetlistsOnTheGlobalPage, WithAnotherRowShownTheMenuIsLeftAlone) {
    user::Click(main.Btn_MainGlb);
    user::ClickCell(global.Lbx_GlbOth, 4);
    const QStringList offered = {global.Dcb_GlbOth->RowText(0), global.Dcb_GlbOth->RowText(1)};
    user::Click(main.Btn_MainSs);
    user::ClickCell(songs.Lbx_SsSet, 2);
    user::Click(songs.Txf_SsSetTtl);
    songs.Txf_SsSetTtl->selectAll();
    user::Type("Tour");
    EXPECT_EQ(global.Lbx_GlbOth->CellText(0, 1), "Tour");
    EXPECT_EQ(QStringList({global.Dcb_GlbOth->RowText(0), global.Dcb_GlbOth->RowText(1)}), offered);
}

// Switch record 21 (page 3, switch 2) is IA with a PC to device 4 and a SysEx of record 1.
class DevicesOnTheSwitchPage : public EditorTest {
protected:
    DevicesOnTheSwitchPage() {
        ShowWorkingWindow();
        // Five bytes a message: the kind, the device index, one unused by these rows, then the On
        // and Off values. Device index 3 is shown as Device.04, and SysEx value 1 as record 1 with
        // 0 as None.
        const std::uint8_t messages[2][5] = {{1, 3, 0, 0, 5}, {6, 0, 0, 1, 0}};
        for (int m = 0; m < 2; ++m) std::ranges::copy(messages[m], DataSw[21].begin() + 16 + 5 * m);
        DataSw[21][0] = 2;
        // Device records are 32 bytes long, so this is byte 2 of record 3, the offset added to PC
        // numbers: a stored 5 shows as 006.
        DataDev[0][3 * 32 + 2] = 1;
        main.DisplayLoad();
        user::Click(main.Btn_MainSw);
        user::Click(sw.Btn_SwPgUp);
        // Ten switches a page: two pages up and the second switch give 2 * 10 + 1 = 21.
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Ovl_SwSw02);
        // Row 1 is selected so that a return to row 0 can be seen later.
        user::ClickCell(sw.Lbx_SwMidi, 1, 1);
        user::Click(main.Btn_MainSlt);
    }

    QStringList SwitchRows() const {
        QStringList rows;
        for (int row = 0; row < 2; ++row) {
            QStringList cells;
            // Empty cells are kept, so the place between the separators tells the column.
            for (int column = 1; column < 6; ++column) cells << sw.Lbx_SwMidi->CellText(row, column);
            rows << cells.join('|');
        }
        return rows;
    }

    Ctn_Sw& sw = *main.Ctn_Sw1;
    Ctn_Slt& tables = *main.Ctn_Slt1;
};

TEST_F(DevicesOnTheSwitchPage, TitlesAndTheOffsetReachTheMidiListAndItStartsOver) {
    const ByteVector image = ImageSnapshot();
    ASSERT_EQ(SwitchRows(), QStringList({"Msg (PC)|Device (Device.04)||On.PC# (001)|Off.PC# (006)",
                                         "Msg (SysEx)|||On.Msg (SysEx.01)|Off.Msg (None)"}));
    ASSERT_EQ(sw.RowMidi, 1);

    user::ClickCell(tables.Lbx_SltDev, 3);
    user::Click(tables.Txf_SltDevTtl);
    tables.Txf_SltDevTtl->selectAll();
    user::Type("Bass");
    EXPECT_EQ(SwitchRows()[0], "Msg (PC)|Device (Bass)||On.PC# (001)|Off.PC# (006)");
    // The refresh starts the list over: the selection left on row 1 is back on row 0, and the
    // pop-ups beside it follow.
    EXPECT_EQ(sw.RowMidi, 0);
    EXPECT_EQ(sw.Lbx_SwMidi->SelectedRow(), 0);
    EXPECT_EQ(sw.Dcb_SwMidi2->SelectedText(), "Bass");
    EXPECT_EQ(sw.SwDisplaying, 0);

    // With the offset at 0 the stored 0 and 5 appear as 000 and 005; the message bytes stay the
    // same.
    user::Choose(tables.Dcb_SltDev3, 0);
    EXPECT_EQ(SwitchRows()[0], "Msg (PC)|Device (Bass)||On.PC# (000)|Off.PC# (005)");
    EXPECT_EQ(sw.Dcb_SwMidi4->RowText(0), "000");

    user::ClickCell(tables.Lbx_SltSys, 0);
    user::Click(tables.Txf_SltSysTtl);
    tables.Txf_SltSysTtl->selectAll();
    user::Type("Tuner");
    EXPECT_EQ(SwitchRows()[1], "Msg (SysEx)|||On.Msg (Tuner)|Off.Msg (None)");

    // Only the titles and the offset moved; the switch's messages are as they were.
    const std::vector<std::size_t> changed = ChangedBytes(image);
    const std::size_t offset = SnapshotOffset(DataDev[0][3 * 32 + 2]);
    // This only bounds where bytes may change. That the changes did arrive is shown by the rows
    // checked above.
    for (const std::size_t at : changed) {
        const bool deviceTitle = at >= SnapshotOffset(TitleOf(DeviceArea::Devices, 3)[0]) &&
                                 at < SnapshotOffset(TitleOf(DeviceArea::Devices, 3)[0]) + kTitleSize;
        const bool sysExTitle = at >= SnapshotOffset(TitleOf(DeviceArea::SysEx, 0)[0]) &&
                                at < SnapshotOffset(TitleOf(DeviceArea::SysEx, 0)[0]) + kTitleSize;
        EXPECT_TRUE(deviceTitle || sysExTitle || at == offset) << at;
    }
}

// With type 0 the switch has no messages to show, and a new device title must neither fill the
// list nor enable it. Each row is five empty cells joined by four separators.
TEST_F(DevicesOnTheSwitchPage, AnActionOfTypeNoneKeepsItsEmptyList) {
    user::Click(main.Btn_MainSw);
    user::Choose(sw.Dcb_SwProp2, 0);
    ASSERT_EQ(sw.TypeSw, 0);
    user::Click(main.Btn_MainSlt);
    user::ClickCell(tables.Lbx_SltDev, 3);
    user::Click(tables.Txf_SltDevTtl);
    tables.Txf_SltDevTtl->selectAll();
    user::Type("Bass");
    EXPECT_EQ(SwitchRows(), QStringList({"||||", "||||"}));
    EXPECT_FALSE(sw.Lbx_SwMidi->isEnabled());
    EXPECT_EQ(sw.SwDisplaying, 0);
}

}  // namespace
