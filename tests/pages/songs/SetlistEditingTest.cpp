/*
 * Drives the setlist side of the songs page with mouse and keys and compares the device image byte
 * for byte. The constructor fills setlist 5 and takes a snapshot; the tests then click or type,
 * patch that snapshot with the bytes they expect to change and look for differences. Page rows,
 * titles and the unit's log are checked alongside, since these edits must send nothing.
 */
#include "pages/songs/SongsPageFixture.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::IsEmpty;

class SetlistEditing : public SongsPage {
protected:
    SetlistEditing() {
        // Slot 37 gets song 737 and slot 119 gets song 719, which the page shows one higher as
        // S.720.
        for (int slot = 0; slot < 120; ++slot) SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[5], slot), 700 + slot % 100);
        SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[5], 0), 42);
        // Song rows run from 0 to 799, so 800 and 0xFFFF name none: such a slot shows its number
        // without a title and selects no available song.
        SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[5], 1), 800);
        SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[5], 2), 0xFFFF);
        EncodeTitle("Club", TitleOf(Setlists, 5));
        EncodeTitle("  Opener", TitleOf(Songs, 42));
        main.ReadTtl();
        page.DisplayInitial();
        image = ImageSnapshot();
    }

    ByteVector image;
};

TEST_F(SetlistEditing, ChoosingASetlistRewritesItsSlotsAndSendsNothing) {
    user::ClickCell(page.Lbx_SsSet, 5);
    EXPECT_EQ(page.Lbx_SsSngInSet->RowCount(), 120);
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(0, 0), " S.001");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(0, 1), " = (S.043)  Opener");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(1, 1), " = (S.801)  ");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(2, 1), " = (S.65536)  ");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(119, 1), " = (S.720)  Song.720");
    EXPECT_EQ(page.Txf_SsSetTtl->text(), "Club");
    EXPECT_THAT(SelectedRows(), ElementsAre(0, 0, 0, 5, 0, 42));
    EXPECT_THAT(CurrentRows(), ElementsAre(0, 0, 5, 0));

    user::ClickCell(page.Lbx_SsSngInSet, 37);
    EXPECT_EQ(page.Lbx_SsAvSng->SelectedRow(), 737);
    user::ClickCell(page.Lbx_SsSngInSet, 1);
    EXPECT_EQ(page.Lbx_SsAvSng->SelectedRow(), -1);
    EXPECT_EQ(page.RowSngInSet, 1);
    EXPECT_THAT(unit.log, IsEmpty());
    EXPECT_THAT(Differences(image), IsEmpty());
}

TEST_F(SetlistEditing, ADoubleClickedSongGoesIntoTheSlot) {
    user::ClickCell(page.Lbx_SsSet, 5);
    user::ClickCell(page.Lbx_SsSngInSet, 119);
    user::DoubleClickRow(page.Lbx_SsAvSng, 300);
    // A slot is two bytes, high byte first: slot 119 lies at 2 * 119 = 238, and song 300 is 1 *
    // 256 + 44.
    Put(image, At(Setlists, 5, 238), {1, 44});
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(119, 1), " = (S.301)  Song.301");
    EXPECT_EQ(page.NrSngInSet[119], 300);
    EXPECT_EQ(page.RowAvSng, 300);
    EXPECT_THAT(SelectedRows(), ElementsAre(0, 0, 0, 5, 119, 300));

    // A slot that held no song takes one too.
    user::ClickCell(page.Lbx_SsSngInSet, 2);
    user::DoubleClickRow(page.Lbx_SsAvSng, 42);
    Put(image, At(Setlists, 5, 4), {0, 42});
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(2, 1), " = (S.043)  Opener");
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SetlistEditing, ATitleIsStoredAndShownTrimmed) {
    DataGlb[GlobalBlock::kOperationMode] = 6;  // setlist 5
    DataGlb[GlobalBlock::kMaxBankSong] = 119;
    // Taken again because the global bytes above were changed after the constructor's snapshot.
    image = ImageSnapshot();
    user::ClickCell(page.Lbx_SsSet, 5);
    user::Click(page.Txf_SsSetTtl);
    user::PressKey(Qt::Key_End);
    user::Type(" {B}");
    // Braces are stored as asterisks. The lists and the global page show the stored form, while
    // the text box keeps what was typed.
    PutTitle(image, Setlists, 5, "Club *B*");
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Lbx_SsSet->CellText(5, 1), "Club *B*");
    EXPECT_EQ(TtlSet[5], "Club *B*");
    EXPECT_EQ(page.Txf_SsSetTtl->text(), "Club {B}");
    EXPECT_EQ(main.Ctn_Glb1->Lbx_GlbOth->CellText(0, 1), "Club *B*");
    EXPECT_THAT(unit.log, IsEmpty());
}

}  // namespace
