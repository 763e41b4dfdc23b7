/*
 * Drags rows inside the song, preset slot, setlist and song slot lists and checks that whole
 * records or slots move, that the moved row becomes current and that nothing is sent to the unit.
 * The constructor makes the records distinguishable and keeps a snapshot in `before`; Moved()
 * builds the expected image from it, and Differences() compares that with the real one. Other
 * tests cover drags that are cancelled, that leave the list and return, and the row colours while
 * a drag is under way.
 */
#include <QApplication>

#include "pages/songs/SongsPageFixture.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::Each;
using testing::IsEmpty;

const QColor kGrey(0x4F, 0x4F, 0x4F);

class SongDrags : public SongsPage {
protected:
    SongDrags() {
        // Every song and setlist record differs from the others in all its parts.
        for (int song = 0; song < 800; ++song) {
            // The sum wraps at 256, so songs 0 and 256 have the same slot bytes; the numbered
            // titles are what tell such records apart.
            for (int byte = 0; byte < 48; ++byte) DataSng[song][byte] = static_cast<std::uint8_t>(song + byte);
            EncodeTitle("Song " + QString::number(song), TitleOf(Songs, song));
        }
        for (int setlist = 0; setlist < 64; ++setlist) {
            for (int slot = 0; slot < 120; ++slot) {
                // Setlist 1 starts at song 7 and setlist 3 at song 21, so a moved setlist can be
                // recognised by its first slot.
                SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[setlist], slot), (setlist * 7 + slot) % 800);
            }
            EncodeTitle("List " + QString::number(setlist), TitleOf(Setlists, setlist));
        }
        main.ReadTtl();
        page.DisplayInitial();
        before = ImageSnapshot();
    }

    // The image as it was, but for records that now hold what `moved` says: new record, old record.
    ByteVector Moved(DeviceArea area, const std::vector<std::pair<int, int>>& moved) const {
        ByteVector image = before;
        const int size = LayoutOf(area).recordSize;
        for (const auto& [to, from] : moved) {
            // Copies out of `before`, not out of the image being built, so the pairs may form a
            // cycle and come in any order: {2, 5} followed by {5, 4} still puts the old song 5 in
            // place 2.
            std::copy_n(before.begin() + At(area, from), size, image.begin() + At(area, to));
        }
        return image;
    }

    // All of these must be back at zero once a drag has ended, however it ended.
    std::vector<std::int64_t> DragFlags() const {
        return {page.DragSngIng, page.DragPisIng, page.DragSetIng, page.DragSisIng, page.SsDisplaying};
    }

    // A row in view that is not selected.
    static int OtherRow(const ui::ListBox* list) {
        // The whole cell has to be visible, because Ground() reads a pixel from the viewport. The
        // result is -1 when no row qualifies.
        for (int row = 0; row < list->RowCount(); ++row) {
            if (!list->IsSelected(row) && list->viewport()->rect().contains(list->CellRect(row, 1))) return row;
        }
        return -1;
    }

    QColor Ground(ui::ListBox* list, int row) const {
        const QRect cell = list->CellRect(row, 1);
        // Samples near the right edge at mid height, to get the row's background and not its text.
        return ColorAt(list->viewport(), {cell.right() - 2, cell.center().y()});
    }

    // Starts a drag, carries it over a different list with the button still down, then returns and
    // drops on `to`. Leaving clears the drag flags, so the return has to take the drag up again
    // with the row first pressed.
    void LeaveAndComeBack(ui::ListBox* list, int from, int to) {
        user::PressRow(list, from);
        user::MoveToRow(list, from + 1);
        user::MoveToRow(page.Lbx_SsAvPst, 3);
        user::MoveToRow(list, to);
        user::ReleaseOnRow(list, to);
    }

    ByteVector before;
};

TEST_F(SongDrags, ASongMovesBothWaysAndBecomesCurrent) {
    // Each case starts from this copy, so the expected moves can always be worked out from
    // `before`.
    const auto songs = DataSng;
    const struct {
        int from, to;
    } cases[] = {{5, 2}, {2, 5}, {0, 799}, {799, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        DataSng = songs;
        main.ReadTtl();
        page.DisplayInitial();
        user::ClickCell(page.Lbx_SsSng, c.from);
        // Choosing the song may have recalled a preset; only what the drag itself sends should be
        // in the log.
        unit.ClearLog();

        user::DragRow(page.Lbx_SsSng, c.from, c.to);
        // The song takes its new place; those between shift one place towards where it was.
        std::vector<std::pair<int, int>> moved;
        for (int song = std::min(c.from, c.to); song <= std::max(c.from, c.to); ++song) {
            // From 5 to 2 this gives 2<-5, 3<-2, 4<-3, 5<-4. From 2 to 5 it gives 2<-3, 3<-4,
            // 4<-5, 5<-2.
            moved.emplace_back(song, song == c.to ? c.from : song + (c.from < c.to ? 1 : -1));
        }
        EXPECT_THAT(Differences(Moved(Songs, moved)), IsEmpty());
        const QString title = "Song " + QString::number(c.from);
        EXPECT_EQ(TtlSng[c.to], title);
        EXPECT_EQ(page.Lbx_SsSng->CellText(c.to, 1), title);
        EXPECT_EQ(page.Lbx_SsAvSng->CellText(c.to, 1), title);
        EXPECT_EQ(page.Txf_SsSngTtl->text(), title);
        EXPECT_THAT(CurrentRows(), ElementsAre(c.to, 0, 0, 0));
        EXPECT_EQ(page.Lbx_SsSng->SelectedRow(), c.to);
        EXPECT_THAT(DragFlags(), Each(0));
        EXPECT_THAT(unit.log, IsEmpty());
    }
}

TEST_F(SongDrags, SetlistSlotsKeepTheirSongNumbersAndShowWhatTheyNowName) {
    user::ClickCell(page.Lbx_SsSng, 5);
    user::DragRow(page.Lbx_SsSng, 5, 2);
    // Setlist 0 holds song j in slot j.
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(2, 1), " = (S.003)  Song 5");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(3, 1), " = (S.004)  Song 2");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(5, 1), " = (S.006)  Song 4");
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(6, 1), " = (S.007)  Song 6");
    // Setlists are not renumbered when a song moves: slot 2 still holds number 2, which now names
    // the old song 5. The comparison covers this too, as only song records may differ.
    EXPECT_EQ(Differences(Moved(Songs, {{2, 5}, {3, 2}, {4, 3}, {5, 4}})).size(), 0u);
}

TEST_F(SongDrags, DroppingOnTheSourceOrOutsideOrPressingEscapeMovesNothing) {
    user::ClickCell(page.Lbx_SsSng, 4);
    unit.ClearLog();
    const ByteVector image = ImageSnapshot();

    user::DragRow(page.Lbx_SsSng, 4, 4);
    EXPECT_THAT(DragFlags(), Each(0));

    user::PressRow(page.Lbx_SsSng, 4);
    user::MoveToRow(page.Lbx_SsSng, 7);
    // Moving onto another list ends the drag at once, before the button is released there.
    user::MoveToRow(page.Lbx_SsAvPst, 7);
    EXPECT_THAT(DragFlags(), Each(0));
    user::ReleaseOnRow(page.Lbx_SsAvPst, 7);

    user::PressRow(page.Lbx_SsSng, 4);
    user::MoveToRow(page.Lbx_SsSng, 7);
    EXPECT_EQ(page.DragSngIng, 1);
    // Escape comes while the button is down, so the release on row 7 that follows must not count
    // as a drop.
    user::PressKey(Qt::Key_Escape);
    EXPECT_THAT(DragFlags(), Each(0));
    user::ReleaseOnRow(page.Lbx_SsSng, 7);

    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_THAT(CurrentRows(), ElementsAre(4, 0, 0, 0));
    EXPECT_EQ(Ground(page.Lbx_SsSng, 5), ui::kBlack);
    EXPECT_THAT(unit.log, IsEmpty());

    // The page is live again.
    user::ClickCell(page.Lbx_SsSng, 2);
    EXPECT_THAT(CurrentRows(), ElementsAre(2, 0, 0, 0));
    // The first two bytes of song 2 are 2 and 3, which makes its first preset 0x0203. Song 4 would
    // not do here: its 0x0405 is 1029, beyond the preset rows.
    EXPECT_EQ(unit.log, Recalling(0x0203));
}

TEST_F(SongDrags, ADragThatLeftAndCameBackRecallsNothing) {
    user::ClickCell(page.Lbx_SsSng, 3);
    unit.ClearLog();
    LeaveAndComeBack(page.Lbx_SsSng, 3, 6);
    // The drag was interrupted, yet song 3 lands on 6 just as in a direct drag, and songs 4 to 6
    // move up one.
    EXPECT_EQ(Differences(Moved(Songs, {{3, 4}, {4, 5}, {5, 6}, {6, 3}})).size(), 0u);
    EXPECT_THAT(CurrentRows(), ElementsAre(6, 0, 0, 0));
    EXPECT_THAT(DragFlags(), Each(0));
    EXPECT_THAT(unit.log, IsEmpty());

    // The same path in the preset slot list, where an ordinary click on a slot would recall its
    // preset.
    user::ClickCell(page.Lbx_SsPstInSng, 0);
    unit.ClearLog();
    LeaveAndComeBack(page.Lbx_SsPstInSng, 0, 2);
    EXPECT_EQ(page.RowPstInSng, 2);
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SongDrags, OnlyTheDraggedListGreysAndOnlyWhileItIsDragged) {
    // Song 2 begins with preset 515, which has a row, so the available presets have a selected row
    // to test below.
    user::ClickCell(page.Lbx_SsSng, 2);
    user::PressRow(page.Lbx_SsSng, 2);
    user::MoveToRow(page.Lbx_SsSng, 5);
    EXPECT_EQ(Ground(page.Lbx_SsSng, 0), kGrey);
    EXPECT_EQ(Ground(page.Lbx_SsSng, 5), kGrey);
    // The selected row stays green during the drag; the other rows turn grey.
    EXPECT_EQ(Ground(page.Lbx_SsSng, 2), ui::kGreen);
    for (ui::ListBox* const list : {page.Lbx_SsPstInSng, page.Lbx_SsAvPst, page.Lbx_SsSet, page.Lbx_SsSngInSet,
                                    page.Lbx_SsAvSng}) {
        EXPECT_EQ(Ground(list, OtherRow(list)), ui::kBlack);
        EXPECT_EQ(Ground(list, list->SelectedRow()), ui::kGreen);
    }
    user::ReleaseOnRow(page.Lbx_SsSng, 5);
    EXPECT_EQ(Ground(page.Lbx_SsSng, 0), ui::kBlack);
    EXPECT_EQ(Ground(page.Lbx_SsSng, 5), ui::kGreen);

    for (ui::ListBox* const list : {page.Lbx_SsPstInSng, page.Lbx_SsSet, page.Lbx_SsSngInSet}) {
        user::PressRow(list, 0);
        user::MoveToRow(list, 1);
        EXPECT_EQ(Ground(list, 1), kGrey);
        EXPECT_EQ(Ground(page.Lbx_SsSng, 0), ui::kBlack);
        // Cancelling before the release keeps the records as they were, so row 0 stays selected
        // and row 1 goes back to black in each list.
        user::PressKey(Qt::Key_Escape);
        user::ReleaseOnRow(list, 1);
        EXPECT_EQ(Ground(list, 1), ui::kBlack);
    }
}

TEST_F(SongDrags, APresetSlotCarriesItsTempoAndReservedByteAndNoOtherSlotMoves) {
    DataGlb[GlobalBlock::kSlotsPerSong] = 3;
    for (int slot = 0; slot < 12; ++slot) {
        // Each slot is four bytes: preset high and low, tempo code, and a last byte that has to
        // travel along. Slot 0 holds 0, 10, 40, 200.
        const Bytes<4> bytes = {0, static_cast<std::uint8_t>(10 + slot), static_cast<std::uint8_t>(40 + slot),
                                static_cast<std::uint8_t>(200 + slot)};
        std::ranges::copy(bytes, SongRecord::SongSlot(DataSng[9], slot).begin());
    }
    page.DisplayInitial();
    user::ClickCell(page.Lbx_SsSng, 9);
    user::ClickCell(page.Lbx_SsPstInSng, 0);
    ByteVector image = ImageSnapshot();

    user::DragRow(page.Lbx_SsPstInSng, 0, 2);
    // The four-byte groups of slots 1 and 2 move up and that of slot 0 goes last. Slots 3 to 11
    // have no row and must stay put.
    Put(image, At(Songs, 9), {0, 11, 41, 201, 0, 12, 42, 202, 0, 10, 40, 200});
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 1),
                ElementsAre(" = (P.012)  Preset.012", " = (P.013)  Preset.013", " = (P.011)  Preset.011"));
    EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), "040");
    EXPECT_EQ(page.RowPstInSng, 2);
    EXPECT_EQ(page.Lbx_SsAvPst->SelectedRow(), 10);

    user::DragRow(page.Lbx_SsPstInSng, 2, 0);
    Put(image, At(Songs, 9), {0, 10, 40, 200, 0, 11, 41, 201, 0, 12, 42, 202});
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.RowPstInSng, 0);
    EXPECT_THAT(DragFlags(), Each(0));
}

TEST_F(SongDrags, ASetlistMovesAndTheGlobalPageShowsWhatItsNumberNowHolds) {
    DataGlb[GlobalBlock::kOperationMode] = 3;  // setlist 2
    DataGlb[GlobalBlock::kMaxBankSong] = 119;
    user::ClickCell(page.Lbx_SsSet, 1);
    // Taken again after the global bytes are set, as Moved() builds on `before`.
    before = ImageSnapshot();
    user::DragRow(page.Lbx_SsSet, 1, 3);
    EXPECT_EQ(Differences(Moved(Setlists, {{1, 2}, {2, 3}, {3, 1}})).size(), 0u);
    EXPECT_EQ(TtlSet[3], "List 1");
    EXPECT_EQ(page.Lbx_SsSet->CellText(2, 1), "List 3");
    EXPECT_EQ(page.Txf_SsSetTtl->text(), "List 1");
    EXPECT_THAT(CurrentRows(), ElementsAre(0, 0, 3, 0));
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(0, 1), " = (S.008)  Song 7");
    // The operation mode keeps pointing at setlist 2, which the drag has filled with the old
    // setlist 3, so the global page changes its title but not its number.
    EXPECT_EQ(main.Ctn_Glb1->Lbx_GlbOth->CellText(0, 1), "List 3");
    EXPECT_EQ(DataGlb[GlobalBlock::kOperationMode], 3);

    // This row was not clicked beforehand; it still ends up as the current setlist at its new
    // place.
    user::DragRow(page.Lbx_SsSet, 63, 0);
    EXPECT_EQ(TtlSet[0], "List 63");
    EXPECT_THAT(CurrentRows(), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SongDrags, ASongSlotMovesInsideItsSetlistBothWays) {
    user::ClickCell(page.Lbx_SsSet, 1);
    user::ClickCell(page.Lbx_SsSngInSet, 0);
    unit.ClearLog();
    ByteVector image = ImageSnapshot();
    user::DragRow(page.Lbx_SsSngInSet, 0, 119);
    ByteVector songSlots;
    // Setlist 1 holds song 7 + slot, so old slots 1 to 119 contribute songs 8 to 126, each fitting
    // in the low byte, and the dragged song 7 comes last.
    for (int slot = 1; slot < 120; ++slot) songSlots.insert(songSlots.end(), {0, static_cast<std::uint8_t>(7 + slot)});
    songSlots.insert(songSlots.end(), {0, 7});
    Put(image, At(Setlists, 1), songSlots);
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(page.Lbx_SsSngInSet->CellText(119, 1), " = (S.008)  Song 7");
    EXPECT_EQ(page.RowSngInSet, 119);
    EXPECT_EQ(page.Lbx_SsAvSng->SelectedRow(), 7);
    EXPECT_THAT(DragFlags(), Each(0));

    user::DragRow(page.Lbx_SsSngInSet, 119, 0);
    // Dragging back undoes the move completely, so the image equals the constructor's snapshot
    // again.
    EXPECT_THAT(Differences(before), IsEmpty());
    EXPECT_EQ(page.RowSngInSet, 0);
    EXPECT_THAT(unit.log, IsEmpty());
}

}  // namespace
