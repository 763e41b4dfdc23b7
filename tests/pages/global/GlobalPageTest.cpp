/*
 * Checks the page that edits the global block, from the shown rows and menus to the stored bytes
 * and the exchange with the unit. Selecting a row in one of three lists fills the menus beside it;
 * choosing an item stores one byte in DataGlb and rewrites the row's cell, and some choices also
 * reach the song and preset pages. Tests compare snapshots of the image to prove that nothing else
 * was written. The exchange tests add a simulated unit with its own memory and a log of the wire
 * traffic.
 */
#include <algorithm>

#include "model/FactoryImage.h"
#include "model/Titles.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/songs/Ctn_Ss.h"
#include "support/EditorTest.h"
#include "support/WireSteps.h"

namespace {

using namespace Module1;
using testing::ElementsAre;
using testing::IsEmpty;

// Two greys mark an unused caption: this one after a row is newly shown, the lighter one below
// after a click on the row already shown.
constexpr QColor kOffGrey{0x22, 0x22, 0x22};
constexpr QColor kClickGrey{0x44, 0x44, 0x44};

QStringList Rows(const ui::PopupMenu* menu) {
    QStringList rows;
    for (int row = 0; row < menu->RowCount(); ++row) rows << menu->RowText(row);
    return rows;
}

QStringList Column(const ui::ListBox* list, int column) {
    QStringList cells;
    for (int row = 0; row < list->RowCount(); ++row) cells << list->CellText(row, column);
    return cells;
}

// Turns an index into DataGlb into a position in an image snapshot, the form in which ChangedBytes
// reports differences.
std::size_t GlobalOffset(int byte) {
    return SnapshotOffset(DataGlb[byte]);
}

class GlobalPage : public EditorTest {
protected:
    GlobalPage() {
        ShowWorkingWindow();
        main.ActMainBtn(Main::kGlobalPage);
    }

    // Selects a row and chooses an item as a person would.
    void Choose(ui::ListBox* list, int row, ui::PopupMenu* menu, int item) {
        // The row comes first, because the menus offer what belongs to the selected row.
        user::ClickCell(list, row, 0);
        user::Choose(menu, item);
    }

    Ctn_Glb& page = *main.Ctn_Glb1;
};

TEST_F(GlobalPage, TheFactoryBlockIsShownAndShowingItWritesNothing) {
    const ByteVector image = ImageSnapshot();
    // Rows other than 0 are set beforehand to show that DisplayInitial starts all three groups
    // over. It runs twice to show that a second call does not add the rows again.
    page.RowMidi = 3;
    page.RowAud = 7;
    page.RowOth = 5;
    page.DisplayInitial();
    page.DisplayInitial();

    EXPECT_EQ(ImageSnapshot(), image);
    EXPECT_THAT(Column(page.Lbx_GlbMidi, 0),
                ElementsAre("  MIDI In/OUT", "  Repeat.PC/XPDL.Source", "  Time Clock", "  Tempo CC"));
    EXPECT_THAT(Column(page.Lbx_GlbMidi, 1),
                ElementsAre("In Port (MIDI In)", "Repeat.PC (Send)", "Send (Disabled)", "Device (Device.01)"));
    EXPECT_THAT(Column(page.Lbx_GlbMidi, 4), ElementsAre("", "", "", "Off.Value (000)"));
    EXPECT_EQ(page.Lbx_GlbAud->RowCount(), 10);
    EXPECT_EQ(page.Lbx_GlbAud->CellText(9, 0), "  Func.Switch4");
    EXPECT_EQ(page.Lbx_GlbAud->CellText(9, 1), "Latched");
    EXPECT_THAT(Column(page.Lbx_GlbOth, 1), ElementsAre("Preset", "Global Preset", "4", "200", "4", "4",
                                                        "1000 msec", "Enabled", "5"));
    EXPECT_EQ(page.RowMidi, 0);
    EXPECT_EQ(page.RowAud, 0);
    EXPECT_EQ(page.RowOth, 0);
    for (const ui::ListBox* list : {page.Lbx_GlbMidi, page.Lbx_GlbAud, page.Lbx_GlbOth}) {
        EXPECT_EQ(list->SelectedRow(), 0);
    }

    EXPECT_EQ(page.Lbl_GlbMidi1->text(), "In Port");
    EXPECT_EQ(page.Lbl_GlbMidi3->text(), "Out/Thru");
    EXPECT_TRUE(page.Dcb_GlbMidi3->isEnabled());
    EXPECT_EQ(page.Lbl_GlbMidi4->text(), "Null");
    EXPECT_EQ(page.Lbl_GlbMidi4->TextColor(), kOffGrey);
    EXPECT_FALSE(page.Dcb_GlbMidi4->isEnabled());
    EXPECT_EQ(page.Dcb_GlbMidi4->RowCount(), 0);
    EXPECT_EQ(page.Dcb_GlbMidi2->SelectedText(), "None");
    EXPECT_EQ(page.Lbl_GlbAud->text(), "Clickless");
    EXPECT_THAT(Rows(page.Dcb_GlbAud), ElementsAre("Disabled", "Enabled"));
    EXPECT_EQ(page.Dcb_GlbAud->SelectedIndex(), 0);
    EXPECT_EQ(page.Lbl_GlbOth->text(), "Operation Mode");
    // One row for the preset mode and 64 for the setlists, so setlist n stands in row n and the
    // menu row equals the stored mode.
    EXPECT_EQ(page.Dcb_GlbOth->RowCount(), 65);
    EXPECT_EQ(page.Dcb_GlbOth->RowText(64), "Setlist.64");
    EXPECT_EQ(page.Dcb_GlbOth->SelectedIndex(), 0);
}

// Any mode other than 0 counts as a setlist mode, even 200. The count is stored less one, so the
// limit of 120 songs is byte value 119. This is the one byte that showing the page may write, and
// it does so only when the stored value is above the limit.
TEST_F(GlobalPage, InASetlistModeShowingLimitsTheSongCount) {
    const struct {
        int mode, count, shown;
    } cases[] = {{0, 199, 199}, {1, 199, 119}, {64, 120, 119}, {1, 119, 119}, {1, 5, 5}, {200, 255, 119}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.count);
        DataGlb[32] = static_cast<std::uint8_t>(c.mode);
        DataGlb[35] = static_cast<std::uint8_t>(c.count);
        const ByteVector image = ImageSnapshot();
        page.DisplayInitial();
        EXPECT_EQ(DataGlb[35], c.shown);
        if (c.count == c.shown) {
            EXPECT_TRUE(ChangedBytes(image).empty());
        } else {
            EXPECT_THAT(ChangedBytes(image), ElementsAre(GlobalOffset(35)));
        }
    }
}

TEST_F(GlobalPage, EachChoiceStoresItsByteInItsCodingAndWritesItsCell) {
    // Names the list, row, menu and item to use, then the byte in DataGlb, the value expected
    // there and the cell that shows it.
    struct Case {
        ui::ListBox* list;
        int row;
        ui::PopupMenu* menu;
        int item;
        int byte, stored, column;
        const char* cell;
    };
    // In these cases the stored byte equals the menu row, while the text follows its own rule: row
    // 15 of the delay reads 1000 + 15 * 100 = 2500 msec, and row 249 of the song count reads 250.
    // MIDI settings take bytes 0 to 10, audio rows start at byte 16 and the other rows at byte 32.
    const Case cases[] = {
        {page.Lbx_GlbMidi, 0, page.Dcb_GlbMidi1, 1, 0, 1, 1, "In Port (USB)"},
        {page.Lbx_GlbMidi, 0, page.Dcb_GlbMidi2, 0, 1, 0, 2, "In Channel (01)"},
        {page.Lbx_GlbMidi, 0, page.Dcb_GlbMidi2, 15, 1, 15, 2, "In Channel (16)"},
        {page.Lbx_GlbMidi, 0, page.Dcb_GlbMidi3, 1, 2, 1, 3, "Out/Thru (Thru)"},
        {page.Lbx_GlbMidi, 1, page.Dcb_GlbMidi1, 1, 3, 1, 1, "Repeat.PC (Skip)"},
        {page.Lbx_GlbMidi, 1, page.Dcb_GlbMidi2, 3, 4, 3, 2, "XPDL.Source (2xSwitches-NC)"},
        {page.Lbx_GlbMidi, 2, page.Dcb_GlbMidi1, 1, 5, 1, 1, "Send (MIDI OUT)"},
        {page.Lbx_GlbMidi, 2, page.Dcb_GlbMidi2, 1, 6, 1, 2, "Receive (Enabled)"},
        {page.Lbx_GlbMidi, 3, page.Dcb_GlbMidi1, 15, 7, 15, 1, "Device (Device.16)"},
        {page.Lbx_GlbMidi, 3, page.Dcb_GlbMidi3, 128, 9, 128, 3, "On.Value (None)"},
        {page.Lbx_GlbMidi, 3, page.Dcb_GlbMidi2, 0, 8, 0, 2, "CC# (000)"},
        {page.Lbx_GlbMidi, 3, page.Dcb_GlbMidi3, 64, 9, 64, 3, "On.Value (064)"},
        {page.Lbx_GlbMidi, 3, page.Dcb_GlbMidi4, 127, 10, 127, 4, "Off.Value (127)"},
        {page.Lbx_GlbAud, 0, page.Dcb_GlbAud, 1, 16, 1, 1, "Enabled"},
        {page.Lbx_GlbAud, 1, page.Dcb_GlbAud, 1, 17, 1, 1, "Enabled"},
        {page.Lbx_GlbAud, 6, page.Dcb_GlbAud, 1, 22, 1, 1, "Momentary.A"},
        {page.Lbx_GlbAud, 9, page.Dcb_GlbAud, 3, 25, 3, 1, "Tempo Sync"},
        {page.Lbx_GlbOth, 1, page.Dcb_GlbOth, 0, 33, 0, 1, "None"},
        {page.Lbx_GlbOth, 3, page.Dcb_GlbOth, 0, 35, 0, 1, "001"},
        {page.Lbx_GlbOth, 3, page.Dcb_GlbOth, 249, 35, 249, 1, "250"},
        {page.Lbx_GlbOth, 4, page.Dcb_GlbOth, 0, 36, 0, 1, "1"},
        {page.Lbx_GlbOth, 5, page.Dcb_GlbOth, 7, 37, 7, 1, "8"},
        {page.Lbx_GlbOth, 6, page.Dcb_GlbOth, 15, 38, 15, 1, "2500 msec"},
        {page.Lbx_GlbOth, 6, page.Dcb_GlbOth, 20, 38, 20, 1, "3000 msec"},
        {page.Lbx_GlbOth, 7, page.Dcb_GlbOth, 1, 39, 1, 1, "Disabled"},
        {page.Lbx_GlbOth, 8, page.Dcb_GlbOth, 9, 40, 9, 1, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << c.byte << " item " << c.item);
        // Every case starts from the factory block, so its choice is a real change and earlier
        // choices cannot hide a wrong byte.
        WriteFactoryImage();
        page.DisplayInitial();
        user::ClickCell(c.list, c.row, 0);
        // Taken after the click on the row, so that the difference shows what the choice alone has
        // written.
        const ByteVector image = ImageSnapshot();
        user::Choose(c.menu, c.item);
        EXPECT_THAT(ChangedBytes(image), ElementsAre(GlobalOffset(c.byte)));
        EXPECT_EQ(DataGlb[c.byte], c.stored);
        EXPECT_EQ(c.list->CellText(c.row, c.column), c.cell);
    }
}

// Rows use two, three or all four menus. A menu the row does not need is emptied and disabled, not
// hidden, so nothing left from the row before can be chosen.
TEST_F(GlobalPage, TheMidiRowsOfferTheirMenus) {
    user::ClickCell(page.Lbx_GlbMidi, 1);
    EXPECT_EQ(page.Lbl_GlbMidi1->text(), "Repeat.PC");
    EXPECT_EQ(page.Lbl_GlbMidi2->text(), "XPDL.Source");
    EXPECT_EQ(page.Lbl_GlbMidi3->text(), "Null");
    EXPECT_FALSE(page.Dcb_GlbMidi3->isEnabled());
    EXPECT_EQ(page.Dcb_GlbMidi3->RowCount(), 0);
    user::ClickCell(page.Lbx_GlbMidi, 3);
    for (const ui::PopupMenu* menu : page.SelDcb_GlbMidi) EXPECT_TRUE(menu->isEnabled());
    for (const ui::Label* label : page.SelLbl_GlbMidi) EXPECT_EQ(label->TextColor(), ui::kWhite);
    EXPECT_EQ(page.Dcb_GlbMidi1->RowCount(), 16);
    EXPECT_EQ(page.Dcb_GlbMidi4->RowCount(), 129);
    EXPECT_EQ(page.Dcb_GlbMidi3->SelectedText(), "127");

    // A click on the shown row restates the state, with the other grey.
    user::ClickCell(page.Lbx_GlbMidi, 2);
    user::ClickCell(page.Lbx_GlbMidi, 2);
    EXPECT_EQ(page.Lbl_GlbMidi3->TextColor(), kClickGrey);
    EXPECT_EQ(page.Lbl_GlbMidi3->text(), "Null");
    EXPECT_FALSE(page.Dcb_GlbMidi4->isEnabled());
}

// Choosing a setlist cuts the factory count of 199 to 119, and the song count menu shrinks to 120
// rows.
TEST_F(GlobalPage, OperationModeLimitsTheSongCountAndSlotsReachTheSongsPage) {
    Choose(page.Lbx_GlbOth, 0, page.Dcb_GlbOth, 1);
    EXPECT_EQ(DataGlb[32], 1);
    EXPECT_EQ(DataGlb[35], 119);
    EXPECT_EQ(page.Lbx_GlbOth->CellText(0, 1), "Setlist.01");
    EXPECT_EQ(page.Lbx_GlbOth->CellText(3, 1), "120");
    user::ClickCell(page.Lbx_GlbOth, 3);
    EXPECT_EQ(page.Dcb_GlbOth->RowCount(), 120);

    Choose(page.Lbx_GlbOth, 0, page.Dcb_GlbOth, 0);
    EXPECT_EQ(DataGlb[32], 0);
    // Going back to the preset mode does not bring the old count back.
    EXPECT_EQ(DataGlb[35], 119);

    // The slot menu begins at 2, so item 5 stores 7 and item 0 stores 2. The slot list on the
    // songs page follows at once.
    Choose(page.Lbx_GlbOth, 2, page.Dcb_GlbOth, 5);
    EXPECT_EQ(DataGlb[34], 7);
    EXPECT_EQ(page.Lbx_GlbOth->CellText(2, 1), "7");
    EXPECT_EQ(main.Ctn_Ss1->Lbx_SsPstInSng->RowCount(), 7);
    Choose(page.Lbx_GlbOth, 2, page.Dcb_GlbOth, 0);
    EXPECT_EQ(DataGlb[34], 2);
    EXPECT_EQ(main.Ctn_Ss1->Lbx_SsPstInSng->RowCount(), 2);
}

// Audio rows 2 to 5, bytes 18 to 21, affect the routing picture.
TEST_F(GlobalPage, TheRoutingSettingsRedrawTheRoutingEditor) {
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        // A marker value: a redraw sets it to 1, so a 7 that remains means that no redraw took
        // place.
        main.Ctn_Pst1->RoutingOrder.LoopClm = 7;
        Choose(page.Lbx_GlbAud, row, page.Dcb_GlbAud, 1);
        EXPECT_EQ(main.Ctn_Pst1->RoutingOrder.LoopClm, row >= 2 && row <= 5 ? 1 : 7);
    }
}

TEST_F(GlobalPage, ANewSetlistTitleReachesTheOperationMode) {
    Choose(page.Lbx_GlbOth, 0, page.Dcb_GlbOth, 3);
    EncodeTitle("Tour", TitleOf(DeviceArea::Setlists, 2));
    // The title goes from the image into the tables first; ChangeSetTtl then refreshes what the
    // page shows from them.
    main.ReadTtl();
    const ByteVector image = ImageSnapshot();
    main.ChangeSetTtl(2);
    EXPECT_EQ(page.Lbx_GlbOth->CellText(0, 1), "Tour");
    // Setlist 2 stands in menu row 3, because row 0 is the preset mode.
    EXPECT_EQ(page.Dcb_GlbOth->RowText(3), "Tour");
    EXPECT_EQ(page.Dcb_GlbOth->SelectedIndex(), 3);
    EXPECT_EQ(ImageSnapshot(), image);

    // With another row shown the menu keeps what it offers.
    user::ClickCell(page.Lbx_GlbOth, 4);
    EncodeTitle("Home", TitleOf(DeviceArea::Setlists, 2));
    main.ReadTtl();
    main.ChangeSetTtl(2);
    EXPECT_EQ(page.Lbx_GlbOth->CellText(0, 1), "Home");
    EXPECT_EQ(page.Dcb_GlbOth->RowCount(), 8);
    // Indexes just outside 0 to 63 have to be accepted without harm.
    main.ChangeSetTtl(-1);
    main.ChangeSetTtl(64);
}

// A new device title rebuilds the whole MIDI group, so its selection returns to row 0 although row
// 3 was chosen. The displaying flag has to be 0 again at the end.
TEST_F(GlobalPage, ADeviceTitleReachesTheTempoControllerAndTheMidiGroupStartsOver) {
    user::ClickCell(page.Lbx_GlbMidi, 3);
    EncodeTitle("Delay", TitleOf(DeviceArea::Devices, 0));
    main.ReadTtl();
    main.ChangeDev();
    EXPECT_EQ(page.Lbx_GlbMidi->CellText(3, 1), "Device (Delay)");
    EXPECT_EQ(page.RowMidi, 0);
    EXPECT_EQ(page.Lbx_GlbMidi->SelectedRow(), 0);
    EXPECT_EQ(page.Lbl_GlbMidi1->text(), "In Port");
    EXPECT_EQ(page.GlbDisplaying, 0);
}

// Whatever the block holds, showing it and clicking through all rows may change nothing but an
// excessive song count.
TEST_F(GlobalPage, AnyBlockIsShownWithoutWritingAndUnknownValuesShowTheirNumbers) {
    // -1 stands for a scrambled image, the others for a uniform fill.
    for (int fill : {-1, 0, 128, 255}) {
        SCOPED_TRACE(fill);
        if (fill < 0) {
            ScrambleImage();
        } else {
            FillImage(static_cast<std::uint8_t>(fill));
        }
        main.ReadTtl();
        // Worked out before the page is shown, because showing it may already cut byte 35.
        const bool setlistMode = DataGlb[32] != 0 && DataGlb[35] >= 120;
        const ByteVector image = ImageSnapshot();
        page.DisplayInitial();
        for (int row = 0; row < 4; ++row) user::ClickCell(page.Lbx_GlbMidi, row);
        for (int row = 0; row < 10; ++row) user::ClickCell(page.Lbx_GlbAud, row);
        for (int row = 0; row < 9; ++row) user::ClickCell(page.Lbx_GlbOth, row);
        if (setlistMode) {
            EXPECT_THAT(ChangedBytes(image), ElementsAre(GlobalOffset(35)));
        } else {
            EXPECT_THAT(ChangedBytes(image), IsEmpty());
        }
    }
    FillImage(200);
    main.ReadTtl();
    page.DisplayInitial();
    EXPECT_EQ(page.Lbx_GlbMidi->CellText(0, 1), "In Port (200)");
    EXPECT_EQ(page.Lbx_GlbMidi->CellText(3, 1), "Device (200)");
    // A value above 127 is shown as None here, whereas ports, devices and modes without a row show
    // their number.
    EXPECT_EQ(page.Lbx_GlbMidi->CellText(3, 2), "CC# (None)");
    EXPECT_EQ(page.Lbx_GlbOth->CellText(0, 1), "200");
    // Mode 200 counts as a setlist mode, so the count of 200 is cut to 119 and reads as 120.
    EXPECT_EQ(page.Lbx_GlbOth->CellText(3, 1), "120");
    EXPECT_EQ(page.Dcb_GlbMidi1->SelectedIndex(), -1);
    EXPECT_EQ(page.Dcb_GlbOth->SelectedIndex(), -1);
}

TEST_F(GlobalPage, TheSelectedRowIsBlueWithBlackText) {
    user::ClickCell(page.Lbx_GlbAud, 4);
    // One pixel in from the cell's corner is where the background colour is sampled.
    const QPoint selected = page.Lbx_GlbAud->CellRect(4, 1).topLeft() + QPoint(1, 1);
    const QPoint other = page.Lbx_GlbAud->CellRect(3, 1).topLeft() + QPoint(1, 1);
    EXPECT_EQ(ColorAt(page.Lbx_GlbAud->viewport(), selected), ui::kBlue);
    EXPECT_EQ(ColorAt(page.Lbx_GlbAud->viewport(), other), ui::kBlack);
}

// Starts from a connected unit and a scrambled image, so that the editor's block and the unit's
// differ and a mix-up shows. The log is cleared last to drop the traffic of the connecting poll.
class GlobalExchange : public GlobalPage {
protected:
    GlobalExchange() {
        Poll();
        ScrambleImage();
        main.ReadTtl();
        page.DisplayInitial();
        unit.ClearLog();
    }
};

// Called without an item, ChooseFromMenu lists what is offered and chooses nothing. The empty log
// at the end shows that opening a menu sends nothing.
TEST_F(GlobalExchange, TheMenusOfferReadAndWriteOnlyWhileTheUnitCanTakeThem) {
    EXPECT_THAT(ChooseFromMenu(page.Lbx_GlbMidi), ElementsAre("Read MIDI from Korvane", "Write MIDI to Korvane"));
    EXPECT_THAT(ChooseFromMenu(page.Lbx_GlbAud), ElementsAre("Read AUDIO from Korvane", "Write AUDIO to Korvane"));
    EXPECT_THAT(ChooseFromMenu(page.Lbx_GlbOth), ElementsAre("Read OTHERS from Korvane", "Write OTHERS to Korvane"));
    for (auto state : {kNoUnit, kUpdateMode}) {
        ConnectDevice = state;
        EXPECT_THAT(ChooseFromMenu(page.Lbx_GlbMidi), IsEmpty());
    }
    EXPECT_THAT(unit.log, IsEmpty());
}

// The unit answers with its whole block, but just the 16 bytes of the group, 16 to 31 for audio,
// are taken over; the rest keeps the editor's unsaved values.
TEST_F(GlobalExchange, AGroupReadReplacesOnlyThatGroup) {
    ByteVector& theirs = unit.Memory(DeviceArea::Global, 0);
    theirs[18] = 1;
    theirs[32] = 1;
    theirs[35] = 200;
    const ByteVector before = Copy(DataGlb);
    // Reading the audio group has to redraw the routing picture too, which turns this marker into
    // 1.
    main.Ctn_Pst1->RoutingOrder.LoopClm = 7;
    // The page knows its items in any letter case.
    page.Lbx_GlbAud->ContextualMenuAction(ui::MenuItem{"read audio FROM korvane", {}});

    ByteVector expected = before;
    std::copy(theirs.begin() + 16, theirs.begin() + 32, expected.begin() + 16);
    EXPECT_EQ(Copy(DataGlb), expected);
    EXPECT_EQ(unit.log, (kHold + WireLog{"F2 0E 08 00 00 F7", "read 100"} + kRelease + WireLog{"close"}));
    EXPECT_EQ(Status(), "Reading completed.");
    EXPECT_EQ(main.Ctn_Pst1->RoutingOrder.LoopClm, 1);
    EXPECT_EQ(page.GlbDisplaying, 0);

    // The unit's bytes are taken as they come, the song count of a setlist mode included.
    ChooseFromMenu(page.Lbx_GlbOth, "Read OTHERS from Korvane");
    EXPECT_EQ(DataGlb[35], 200);
    EXPECT_EQ(page.RowOth, 0);
    // The list shows ten slots at most, whatever number the unit's byte holds.
    EXPECT_EQ(main.Ctn_Ss1->Lbx_SsPstInSng->RowCount(), std::min<int>(theirs[34], 10));
}

// The unit takes a whole block at a time. The page therefore reads the unit's block first, puts
// its own 16 bytes into it and sends the result, so the groups not chosen keep the unit's values.
// The editor's image is not touched by the block read on the way.
TEST_F(GlobalExchange, AGroupWriteSendsTheUnitsBlockWithTheGroupPutIn) {
    const ByteVector theirs = unit.Memory(DeviceArea::Global, 0);
    const ByteVector ours = Copy(DataGlb);
    const ByteVector image = ImageSnapshot();
    // A text of its own makes sure that the final status comes from this write.
    main.Lbl_Status->setText("before");
    ChooseFromMenu(page.Lbx_GlbMidi, "Write MIDI to Korvane");

    ByteVector sent = theirs;
    std::copy(ours.begin(), ours.begin() + 16, sent.begin());
    EXPECT_EQ(unit.Memory(DeviceArea::Global, 0), sent);
    const WireLog preRead = kHold + WireLog{"F2 0E 08 00 01 F7", "read 100"} + kRelease + WireLog{"close"};
    const WireLog write = kHold + WireLog{"F3 0E 08 00 00 F7", "read 100", Hex(sent), "read 100"} + kRelease;
    EXPECT_EQ(unit.log, (preRead + write + WireLog{"F1 7F F7", "close"}));
    EXPECT_EQ(ImageSnapshot(), image);
    EXPECT_EQ(Status(), "Writing completed.");
}

// A failed read must leave the image and even the selected row as they were, since the page
// restarts a group only when new bytes have arrived.
TEST_F(GlobalExchange, AFailedExchangeChangesNothingAndSaysSo) {
    const ByteVector theirs = unit.Memory(DeviceArea::Global, 0);
    const ByteVector image = ImageSnapshot();
    page.RowAud = 4;
    // The simulated unit stops answering, so the exchange cannot finish.
    unit.silentFrom = 1;
    ChooseFromMenu(page.Lbx_GlbAud, "Read AUDIO from Korvane");
    EXPECT_EQ(ImageSnapshot(), image);
    EXPECT_EQ(page.RowAud, 4);
    EXPECT_EQ(Status(), "Reading failed.");
    EXPECT_EQ(page.GlbDisplaying, 0);

    unit.ClearLog();
    unit.silentFrom = 1;
    ChooseFromMenu(page.Lbx_GlbAud, "Write AUDIO to Korvane");
    EXPECT_EQ(ImageSnapshot(), image);
    EXPECT_EQ(unit.Memory(DeviceArea::Global, 0), theirs);
    EXPECT_EQ(Status(), "Writing failed.");
    // The write already fails at the read that comes first. Without the unit's block there is
    // nothing to put the group into, so the write command must not go out at all.
    EXPECT_EQ(std::ranges::count(unit.log, "F3 0E 08 00 00 F7"), 0);
}

}  // namespace
