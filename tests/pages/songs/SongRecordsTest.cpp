/*
 * Exercises the right-click commands on the song and setlist lists: reading a record from the
 * unit, writing it, resetting it to a default and copying it to another number. The commands act
 * on the current record, not on the row that was right-clicked. Command() queues the menu answer
 * and opens the menu, and Copy() also answers the dialog and waits for the timer that carries out
 * the copy. The tests then compare the image, the unit's memory and log, the page rows and the
 * status text.
 */
#include "dialogs/WindowCopy.h"
#include "pages/songs/SongsPageFixture.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::IsEmpty;

const QStringList kUnitItems = {"Read from Korvane", "Write to Korvane", "Set to Default", "Copy to"};
// Reading and writing need the unit, so these two are all that is offered while it is
// disconnected.
const QStringList kEditorItems = {"Set to Default", "Copy to"};

class SongRecords : public SongsPage {
protected:
    void Command(ui::ListBox* list, int row, const QString& item) {
        // The answer has to be queued before the right click, since the menu is opened and
        // answered during it.
        prompts.menuAnswers.push_back(item);
        user::RightClickRow(list, row);
    }

    // Answers the copy dialog with `target`, or cancels it for -1. The buttons are pressed from
    // code: the right button that opened the menu is still down and has the mouse.
    static void AnswerCopy(int target) {
        user::OnNextDialog([target](QWidget* dialog) {
            // The cast is unchecked, so the next dialog to open must be the copy dialog.
            auto& copy = *static_cast<WindowCopy*>(dialog);
            copy.Lbx_Copy->SetSelectedRow(target);
            (target < 0 ? copy.Btn_Cancel : copy.Btn_Copy)->click();
        });
    }

    // Copies the current record of `list` to `target`; the click on row 0 only opens the menu. A
    // target of -1 cancels, and the wait below then ends because the timer is off.
    void Copy(ui::ListBox* list, int target) {
        // Must come before Command(), as the dialog opens from within the menu command.
        AnswerCopy(target);
        Command(list, 0, "Copy to");
        ui::Timer* const timer = list == page.Lbx_SsSng ? page.Tmr_CopySng : page.Tmr_CopySet;
        // The copy is made from the timer after the dialog has closed, so the image may only be
        // checked once the timer is off.
        ui::ProcessEventsUntil([&] { return timer->RunMode() == ui::Timer::kOff; });
    }

    // Builds a full 64-byte song record: 48 slot bytes counting up from `firstSlot`, then the
    // title padded with blanks or cut to 16 characters. Starting at 1, the first slot is 1, 2, 3,
    // 4, which means preset 258 and tempo code 3.
    static ByteVector SongBytes(const std::string& title, std::uint8_t firstSlot) {
        ByteVector bytes(48, 0);
        for (int i = 0; i < 48; ++i) bytes[i] = static_cast<std::uint8_t>(firstSlot + i);
        const std::string padded = (title + std::string(16, ' ')).substr(0, 16);
        bytes.insert(bytes.end(), padded.begin(), padded.end());
        return bytes;
    }
};

TEST_F(SongRecords, TheMenuOffersTheUnitOnlyWhenConnectedAndSelectsNothing) {
    user::ClickCell(page.Lbx_SsSng, 5);
    user::ClickCell(page.Lbx_SsSet, 2);
    unit.ClearLog();
    for (ui::ListBox* const list : {page.Lbx_SsSng, page.Lbx_SsSet}) {
        user::RightClickRow(list, 9);
        user::RightClickRow(list, 0);
    }
    Disconnect();
    user::RightClickRow(page.Lbx_SsSng, 9);
    user::RightClickRow(page.Lbx_SsSet, 9);
    // Two right clicks on each list while connected give four unit menus, and one on each
    // afterwards gives two editor menus.
    EXPECT_THAT(prompts.menus, ElementsAre(kUnitItems, kUnitItems, kUnitItems, kUnitItems, kEditorItems, kEditorItems));
    // The right clicks on rows 9 and 0 leave song 5 and setlist 2 selected.
    EXPECT_THAT(SelectedRows(), ElementsAre(5, 0, 0, 2, 0, 0));
    EXPECT_THAT(CurrentRows(), ElementsAre(5, 0, 2, 0));
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SongRecords, AWriteSendsTheCurrentRecordWhateverRowWasRightClicked) {
    user::ClickCell(page.Lbx_SsSng, 5);
    user::ClickCell(page.Lbx_SsSet, 63);
    unit.ClearLog();
    const ByteVector image = ImageSnapshot();
    Command(page.Lbx_SsSng, 9, "Write to Korvane");
    EXPECT_EQ(unit.log, kHold + Writing("01 00 05", DataSng[5]) + kRelease + kReset + kClose);
    // The leading :: is needed because the class has its own Copy(), which would hide the global
    // function that returns a record's bytes.
    EXPECT_EQ(unit.Memory(Songs, 5), ::Copy(DataSng[5]));

    unit.ClearLog();
    Command(page.Lbx_SsSet, 0, "Write to Korvane");
    // The address ends in 0x3F, which is 63, the current setlist, although the menu was opened on
    // row 0.
    EXPECT_EQ(unit.log, kHold + Writing("02 00 3F", DataSet[63]) + kRelease + kReset + kClose);
    EXPECT_EQ(unit.Memory(Setlists, 63), ::Copy(DataSet[63]));
    EXPECT_EQ(Status(), "Writing completed.");
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_THAT(CurrentRows(), ElementsAre(5, 0, 63, 0));
}

TEST_F(SongRecords, AReadShowsTheSongFromItsFirstSlot) {
    DataGlb[GlobalBlock::kSlotsPerSong] = 3;
    page.DisplayInitial();
    // Slots: preset 300 at 120, preset 900 at 5, preset 7 at None; the title has blanks around it.
    ByteVector song = {1, 44, 120, 9, 3, 132, 5, 9, 0, 7, 211, 9};
    // Fills the remaining slot bytes with a recognisable value, so the comparison shows that slots
    // without a row are read too.
    song.resize(48, 0xAA);
    const std::string title = " From the unit  ";
    song.insert(song.end(), title.begin(), title.end());
    // The record goes only into the unit's memory; the image does not hold it until the read.
    unit.Memory(Songs, 5) = song;
    SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[0], 3), 5);
    SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[0], 99), 5);
    page.DisplayInitial();
    user::ClickCell(page.Lbx_SsSng, 5);
    // Another slot is made current on purpose, so that the read has to go back to the first one.
    user::ClickCell(page.Lbx_SsPstInSng, 2);
    ByteVector image = ImageSnapshot();
    unit.ClearLog();

    Command(page.Lbx_SsSng, 0, "Read from Korvane");
    EXPECT_EQ(unit.log, kHold + Reading("01 00 05", 1) + kRelease + kClose);
    // The title is stored with its blanks exactly as it came; only the page and TtlSng show it
    // trimmed.
    Put(image, At(Songs, 5), song);
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 1),
                ElementsAre(" = (P.301)  Preset.301", " = (P.901)  ", " = (P.008)  Preset.008"));
    EXPECT_THAT(SelectedRows(), ElementsAre(5, 0, 300, 0, 0, 0));
    EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), "120");
    EXPECT_EQ(page.Txf_SsSngTtl->text(), "From the unit");
    EXPECT_EQ(page.Lbx_SsSng->CellText(5, 1), "From the unit");
    EXPECT_EQ(page.Lbx_SsAvSng->CellText(5, 1), "From the unit");
    for (const int slot : {3, 99}) EXPECT_EQ(page.Lbx_SsSngInSet->CellText(slot, 1), " = (S.006)  From the unit");
    EXPECT_EQ(TtlSng[5], "From the unit");
    EXPECT_EQ(Status(), "Reading completed.");

    // The first slot is the current one now.
    user::Choose(page.Dcb_SngBpm, 0);
    // Byte 2 is the tempo code of slot 0, and row 0 stores 39. A change in slot 2 would have
    // landed at byte 10.
    image[At(Songs, 5, 2)] = 39;
    EXPECT_THAT(Differences(image), IsEmpty());
}

TEST_F(SongRecords, AReadSetlistRewritesItsSlotsAndTheGlobalPage) {
    DataGlb[GlobalBlock::kOperationMode] = 3;
    DataGlb[GlobalBlock::kMaxBankSong] = 119;
    ByteVector setlist(240, 0);
    // Slot 1 gets song 11, shown as S.012, and slot 119 gets 129, so the high bytes can stay 0.
    for (int slot = 0; slot < 120; ++slot) setlist[2 * slot + 1] = static_cast<std::uint8_t>(slot + 10);
    setlist[0] = 0x03, setlist[1] = 0x20;  // song 800
    const std::string title = "Festival        ";
    setlist.insert(setlist.end(), title.begin(), title.end());
    unit.Memory(Setlists, 2) = setlist;
    user::ClickCell(page.Lbx_SsSet, 2);
    user::ClickCell(page.Lbx_SsSngInSet, 50);
    ByteVector image = ImageSnapshot();
    unit.ClearLog();

    Command(page.Lbx_SsSet, 0, "Read from Korvane");
    // A setlist record is 240 + 16 = 256 bytes, four times a song's 64, hence 4 here against 1 for
    // a song.
    EXPECT_EQ(unit.log, kHold + Reading("02 00 02", 4) + kRelease + kClose);
    Put(image, At(Setlists, 2), setlist);
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(0, 1), " = (S.801)  ");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(1, 1), " = (S.012)  Song.012");
    // The slot selection goes from 50 back to 0, and as song 800 has no row, no available song is
    // selected.
    EXPECT_THAT(SelectedRows(), ElementsAre(0, 0, 0, 2, 0, -1));
    EXPECT_EQ(page.RowSngInSet, 0);
    EXPECT_EQ(page.Txf_SsSetTtl->text(), "Festival");
    EXPECT_EQ(page.Lbx_SsSet->CellText(2, 1), "Festival");
    EXPECT_EQ(main.Ctn_Glb1->Lbx_GlbOth->CellText(0, 1), "Festival");
}

TEST_F(SongRecords, AUnitThatStopsAnsweringLeavesImageAndPageAsTheyWere) {
    // Every round sets up the same selection first, so the checks hold for a song read and for a
    // setlist read.
    for (ui::ListBox* const list : {page.Lbx_SsSng, page.Lbx_SsSet}) {
        user::ClickCell(page.Lbx_SsSng, 5);
        user::ClickCell(page.Lbx_SsSet, 2);
        user::ClickCell(page.Lbx_SsSngInSet, 3);
        const ByteVector image = ImageSnapshot();
        const std::vector<QString> rows = Column(page.Lbx_SsSngInSet, 1);
        unit.ClearLog();
        unit.silentFrom = 2;
        Command(list, 0, "Read from Korvane");
        unit.silentFrom.reset();
        EXPECT_EQ(Status(), "Reading failed.");
        // Whatever arrived before the unit fell silent must not reach the image; a record is taken
        // whole or not at all.
        EXPECT_THAT(Differences(image), IsEmpty());
        EXPECT_EQ(Column(page.Lbx_SsSngInSet, 1), rows);
        EXPECT_THAT(SelectedRows(), ElementsAre(5, 0, 0, 2, 3, 3));
        EXPECT_EQ(page.Txf_SsSngTtl->text(), "Song.006");
        Poll();
    }
}

TEST_F(SongRecords, ADefaultGivesTheFactoryRecordAndSendsNothing) {
    Disconnect();
    ScrambleImage();
    DataGlb[GlobalBlock::kSlotsPerSong] = 7;
    // Mode 64 stands for setlist 63, one less than the mode, so the global page shows the title
    // being reset.
    DataGlb[GlobalBlock::kOperationMode] = 64;
    main.DisplayLoad();
    user::ClickCell(page.Lbx_SsSng, 799);
    user::ClickCell(page.Lbx_SsSet, 63);
    SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[63], 10), 799);
    user::ClickCell(page.Lbx_SsSet, 62);
    // The slot was changed behind the page's back; going to setlist 62 and returning makes the
    // page show it.
    user::ClickCell(page.Lbx_SsSet, 63);
    ByteVector image = ImageSnapshot();

    Command(page.Lbx_SsSng, 0, "Set to Default");
    // Slots 0 to 8 get the preset of their own number with tempo code 39, shown as "Global", and
    // slots 9 to 11 are all zero. All twelve are written although only seven have rows.
    Put(image, At(Songs, 799),
        {0, 0, 39, 0, 0, 1, 39, 0, 0, 2, 39, 0, 0, 3, 39, 0, 0, 4, 39, 0, 0, 5, 39, 0, 0, 6, 39, 0, 0, 7, 39, 0,
         0, 8, 39, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0});
    PutTitle(image, Songs, 799, "Song.800");
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(Status(), "Default completed.");
    EXPECT_TRUE(Polling());
    EXPECT_EQ(ConnectDeviceOld, 0);
    EXPECT_EQ(page.Lbx_SsPstInSng->RowCount(), 7);
    // The image was scrambled, so the preset's title is taken from TtlPst and not spelled out.
    EXPECT_EQ(page.Lbx_SsPstInSng->CellText(6, 1), " = (P.007)  " + TtlPst[6]);
    EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), "Global");
    EXPECT_EQ(page.Txf_SsSngTtl->text(), "Song.800");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(10, 1), " = (S.800)  Song.800");
    EXPECT_THAT(CurrentRows(), ElementsAre(799, 0, 63, 0));

    Command(page.Lbx_SsSet, 0, "Set to Default");
    ByteVector setlist;
    // In a default setlist every slot holds the song of its own number.
    for (int slot = 0; slot < 120; ++slot) setlist.insert(setlist.end(), {0, static_cast<std::uint8_t>(slot)});
    Put(image, At(Setlists, 63), setlist);
    PutTitle(image, Setlists, 63, "Setlist.64");
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Txf_SsSetTtl->text(), "Setlist.64");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(119, 1), " = (S.120)  " + TtlSng[119]);
    EXPECT_EQ(main.Ctn_Glb1->Lbx_GlbOth->CellText(0, 1), "Setlist.64");
    EXPECT_TRUE(Polling());
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SongRecords, ACopyTakesTheWholeRecordAndRewritesEveryRowThatShowsTheTarget) {
    std::ranges::copy(SongBytes("Source", 1), DataSng[3].begin());
    // Slot 7 already holds song 7, so the copied title has to appear in two slots.
    SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[0], 9), 7);
    main.ReadTtl();
    page.DisplayInitial();
    user::ClickCell(page.Lbx_SsSng, 3);
    ByteVector image = ImageSnapshot();
    unit.ClearLog();

    Copy(page.Lbx_SsSng, 7);
    // The source is song 3, the current one, though the menu was opened on row 0.
    Put(image, At(Songs, 7), SongBytes("Source", 1));
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(TtlSng[7], "Source");
    EXPECT_EQ(page.Lbx_SsSng->CellText(7, 1), "Source");
    EXPECT_EQ(page.Lbx_SsAvSng->CellText(7, 1), "Source");
    for (const int slot : {7, 9}) EXPECT_EQ(page.Lbx_SsSngInSet->CellText(slot, 1), " = (S.008)  Source");
    EXPECT_EQ(Status(), "Copy completed");
    EXPECT_EQ(ConnectDeviceOld, 3);

    // A cancelled dialog changes nothing; a copy onto itself is made and told.
    main.Lbl_Status->setText("before");
    Copy(page.Lbx_SsSng, -1);
    EXPECT_EQ(Status(), "before");
    // The image stays the same here, so only the status text tells that the copy took place.
    Copy(page.Lbx_SsSng, 3);
    EXPECT_EQ(Status(), "Copy completed");
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_THAT(unit.log, IsEmpty());
}

// The dialog has closed and the copy waits for the timer: the user may choose another song.
TEST_F(SongRecords, ACopyOntoTheShownSongShowsItsNewSlots) {
    std::ranges::copy(SongBytes("Source", 1), DataSng[3].begin());
    main.ReadTtl();
    user::ClickCell(page.Lbx_SsSng, 3);
    AnswerCopy(0);
    // Command() is used directly, since Copy() would wait for the timer and leave no moment to
    // choose another song.
    Command(page.Lbx_SsSng, 3, "Copy to");
    user::ClickCell(page.Lbx_SsSng, 0);
    ui::ProcessEventsUntil([&] { return page.Tmr_CopySng->RunMode() == ui::Timer::kOff; });
    // The copy keeps song 3 as its source even though song 0 is current by the time the timer
    // fires.
    EXPECT_EQ(::Copy(DataSng[0]), SongBytes("Source", 1));
    EXPECT_EQ(page.Txf_SsSngTtl->text(), "Source");
    // The slots start with the byte pairs 1 2, 5 6, 9 10 and 13 14, which give presets 258, 1286,
    // 2314 and 3342, shown one higher. Only the first has a row.
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 1),
                ElementsAre(" = (P.259)  Preset.259", " = (P.1287)  ", " = (P.2315)  ", " = (P.3343)  "));
    // The first slot's tempo code is 3, below the lowest code of 39.
    EXPECT_EQ(page.Dcb_SngBpm->SelectedIndex(), -1);
    EXPECT_THAT(SelectedRows(), ElementsAre(0, 0, 258, 0, 0, 0));
}

TEST_F(SongRecords, ASetlistCopyReachesTheGlobalPage) {
    // Mode 1 means setlist 0, the target of the copy, so the global page has to take over its new
    // title.
    DataGlb[GlobalBlock::kOperationMode] = 1;
    DataGlb[GlobalBlock::kMaxBankSong] = 119;
    EncodeTitle("Tour", TitleOf(Setlists, 40));
    main.ReadTtl();
    user::ClickCell(page.Lbx_SsSet, 40);
    ByteVector image = ImageSnapshot();
    Copy(page.Lbx_SsSet, 0);
    Put(image, At(Setlists, 0), ::Copy(DataSet[40]));
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Lbx_SsSet->CellText(0, 1), "Tour");
    EXPECT_EQ(TtlSet[0], "Tour");
    EXPECT_EQ(main.Ctn_Glb1->Lbx_GlbOth->CellText(0, 1), "Tour");
    EXPECT_EQ(Status(), "Copy completed");
}

}  // namespace
