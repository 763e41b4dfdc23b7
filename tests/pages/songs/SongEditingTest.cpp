/*
 * Checks choosing songs and preset slots and editing presets, tempos and titles on the songs page.
 * The constructor gives song 11 distinct slot values and snapshots the image; the tests act as the
 * user would, patch the snapshot and compare. Choosing a song or slot, or double-clicking a
 * preset, is expected to recall a preset on the unit, while tempo and title edits only change the
 * image. Two tests cover slots whose values have no row and songs shown without slots.
 */
#include <QComboBox>

#include "pages/songs/SongsPageFixture.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::IsEmpty;

class SongEditing : public SongsPage {
protected:
    SongEditing() {
        for (int slot = 0; slot < 12; ++slot) {
            // Slot 2, for example, becomes preset 22, tempo code 102 and last byte 202.
            Bytes<4> bytes = {0, static_cast<std::uint8_t>(20 + slot), static_cast<std::uint8_t>(100 + slot),
                              static_cast<std::uint8_t>(200 + slot)};
            std::ranges::copy(bytes, SongRecord::SongSlot(DataSng[11], slot).begin());
        }
        EncodeTitle("  Ballad", TitleOf(Songs, 11));
        // Byte 10 is 2 * 4 + 2, the tempo code of slot 2; 211 is the code shown as "None".
        DataSng[11][10] = 211;
        main.ReadTtl();
        page.DisplayInitial();
        image = ImageSnapshot();
    }

    ByteVector image;
};

TEST_F(SongEditing, ChoosingASongShowsItAndRecallsItsFirstPreset) {
    user::ClickCell(page.Lbx_SsSng, 11);
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 1),
                ElementsAre(" = (P.021)  Preset.021", " = (P.022)  Preset.022", " = (P.023)  Preset.023",
                            " = (P.024)  Preset.024"));
    // Selected rows count from 0, so slot 0's preset 20 is row 20 although its label reads P.021.
    EXPECT_THAT(SelectedRows(), ElementsAre(11, 0, 20, 0, 0, 0));
    EXPECT_THAT(CurrentRows(), ElementsAre(11, 0, 0, 0));
    EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), "100");
    EXPECT_EQ(page.Txf_SsSngTtl->text(), "Ballad");
    EXPECT_EQ(unit.log, Recalling(20));
    EXPECT_THAT(Differences(image), IsEmpty());

    // Without a connection the page still follows the choice, but no recall is sent.
    Disconnect();
    user::ClickCell(page.Lbx_SsSng, 12);
    EXPECT_THAT(CurrentRows(), ElementsAre(12, 0, 0, 0));
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SongEditing, ChoosingASlotShowsItsPresetAndTempoAndRecallsThePreset) {
    user::ClickCell(page.Lbx_SsSng, 11);
    unit.ClearLog();
    user::ClickCell(page.Lbx_SsPstInSng, 2);
    EXPECT_EQ(page.Lbx_SsAvPst->SelectedRow(), 22);
    EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), "None");
    EXPECT_EQ(page.RowPstInSng, 2);
    EXPECT_EQ(unit.log, Recalling(22));
    EXPECT_THAT(Differences(image), IsEmpty());
}

TEST_F(SongEditing, ADoubleClickedPresetGoesIntoTheSlotAndIsRecalled) {
    user::ClickCell(page.Lbx_SsSng, 11);
    user::ClickCell(page.Lbx_SsPstInSng, 1);
    unit.ClearLog();
    user::DoubleClickRow(page.Lbx_SsAvPst, 299);
    // Slot 1 starts at 1 * 4, and preset 299 is 1 * 256 + 43. Only these two bytes change, so the
    // slot keeps its tempo code 101.
    Put(image, At(Songs, 11, 4), {1, 43});
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Lbx_SsPstInSng->CellText(1, 1), " = (P.300)  Preset.300");
    EXPECT_EQ(page.Lbx_SsPstInSng->CellText(1, 0), " P.2");
    EXPECT_EQ(page.NrPstInSng[1], 299);
    EXPECT_EQ(page.RowAvPst, 299);
    EXPECT_THAT(SelectedRows(), ElementsAre(11, 1, 299, 0, 0, 0));
    EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), "101");
    // The first click of a double-click is a click of its own; it recalls nothing.
    EXPECT_EQ(unit.log, Recalling(299));
}

TEST_F(SongEditing, ATempoChoiceStoresOnlyTheSlotsCode) {
    user::ClickCell(page.Lbx_SsSng, 11);
    user::ClickCell(page.Lbx_SsPstInSng, 3);
    unit.ClearLog();
    const struct {
        int row;
        std::uint8_t code;
    } cases[] = {{0, 39}, {81, 120}, {170, 209}, {171, 210}, {172, 211}};
    // The stored code is the row plus 39: row 81 gives 120 and the last row, 172, gives 211. It
    // goes to byte 3 * 4 + 2 = 14, for slot 3.
    for (const auto& c : cases) {
        user::Choose(page.Dcb_SngBpm, c.row);
        image[At(Songs, 11, 14)] = c.code;
        EXPECT_THAT(Differences(image), IsEmpty()) << c.row;
    }
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SongEditing, ATitleIsStoredByTheRuleAndShownTrimmedWhereverTheSongIs) {
    SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[0], 5), 11);
    SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[0], 119), 11);
    // The slots were written straight into the image, so the page has to be redrawn before it
    // shows them.
    page.DisplayInitial();
    user::ClickCell(page.Lbx_SsSng, 11);
    image = ImageSnapshot();
    unit.ClearLog();

    // Braces and the tilde are stored as asterisks, leading blanks are stored but not shown, an
    // empty title is allowed, and 19 characters are cut to 16.
    const struct {
        QString typed;
        std::string stored;
        QString shown;
    } cases[] = {
        {"Intro{1}", "Intro*1*", "Intro*1*"},
        {"  Verse", "  Verse", "Verse"},
        {"Caf~", "Caf*", "Caf*"},
        {"", "", ""},
        {"0123456789abcdefXYZ", "0123456789abcdef", "0123456789abcdef"},
    };
    for (const auto& c : cases) {
        user::Click(page.Txf_SsSngTtl);
        user::PressKey(Qt::Key_A, Qt::ControlModifier);
        // Emptying the box first keeps one case's text out of the next.
        user::PressKey(Qt::Key_Delete);
        user::Type(c.typed);
        PutTitle(image, Songs, 11, c.stored);
        EXPECT_THAT(Differences(image), IsEmpty()) << c.stored;
        // The box keeps the characters as typed, cut to 16, even where the stored title has
        // asterisks.
        EXPECT_EQ(page.Txf_SsSngTtl->text(), c.typed.left(16));
        EXPECT_EQ(TtlSng[11], c.shown);
        EXPECT_EQ(page.Lbx_SsSng->CellText(11, 1), c.shown);
        EXPECT_EQ(page.Lbx_SsAvSng->CellText(11, 1), c.shown);
        for (const int slot : {5, 119}) EXPECT_EQ(page.Lbx_SsSngInSet->CellText(slot, 1), " = (S.012)  " + c.shown);
        // A slot that holds another song must not be rewritten.
        EXPECT_EQ(page.Lbx_SsSngInSet->CellText(6, 1), " = (S.007)  Song.007");
    }
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SongEditing, SlotsWithoutAPresetRowAreShownButNeverRecalled) {
    // The presets are 3 * 256 + 32 = 800, 1000, 65535 and 799. Only the last has a row. The tempo
    // codes 0, 255, 38 and 212 all lie outside 39 to 211, so none can be selected.
    const ByteVector stored = {3, 32, 0, 9, 3, 232, 255, 9, 255, 255, 38, 9, 3, 31, 212, 9};
    std::ranges::copy(stored, DataSng[11].begin());
    image = ImageSnapshot();
    user::ClickCell(page.Lbx_SsSng, 11);
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 1),
                ElementsAre(" = (P.801)  ", " = (P.1001)  ", " = (P.65536)  ", " = (P.800)  Preset.800"));
    EXPECT_EQ(page.Lbx_SsAvPst->SelectedRow(), -1);
    EXPECT_EQ(page.Dcb_SngBpm->SelectedIndex(), -1);
    // Slot 0 is already current after the song click, so it is visited last. Neither the song
    // click nor slots 0 to 2 send anything, which leaves the one recall of 799.
    for (const int slot : {1, 2, 3, 0}) user::ClickCell(page.Lbx_SsPstInSng, slot);
    EXPECT_EQ(unit.log, Recalling(799));
    EXPECT_THAT(Differences(image), IsEmpty());

    // Any slot still takes a preset and a tempo.
    user::ClickCell(page.Lbx_SsPstInSng, 2);
    user::DoubleClickRow(page.Lbx_SsAvPst, 5);
    user::Choose(page.Dcb_SngBpm, 1);
    // Slot 2 starts at byte 8. Tempo row 1 is stored as code 40, and the slot's fourth byte stays
    // 9.
    Put(image, At(Songs, 11, 8), {0, 5, 40});
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Lbx_SsPstInSng->CellText(2, 1), " = (P.006)  Preset.006");
}

TEST_F(SongEditing, WithoutSlotRowsNoSlotIsEditedOrRecalled) {
    // The page is not redrawn here; choosing the song is what applies the new row count.
    DataGlb[GlobalBlock::kSlotsPerSong] = 0;
    image = ImageSnapshot();
    user::ClickCell(page.Lbx_SsSng, 11);
    EXPECT_EQ(page.Lbx_SsPstInSng->RowCount(), 0);
    EXPECT_THAT(SelectedRows(), ElementsAre(11, -1, -1, 0, 0, 0));
    EXPECT_EQ(page.Dcb_SngBpm->SelectedIndex(), -1);
    user::DoubleClickRow(page.Lbx_SsAvPst, 5);
    user::Choose(page.Dcb_SngBpm, 3);
    // With no slot to store into, the choice is taken back, and the inner combo box must show that
    // as well.
    EXPECT_EQ(page.Dcb_SngBpm->SelectedIndex(), -1);
    EXPECT_EQ(page.Dcb_SngBpm->findChild<QComboBox*>()->currentText(), "");
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_THAT(unit.log, IsEmpty());
}

}  // namespace
