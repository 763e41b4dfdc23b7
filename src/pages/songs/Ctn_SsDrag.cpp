/*
 * Reorders songs, setlists and the slots inside them when a row is dropped. BindDrags ties each of
 * the four lists to its Move method, which receives the old and the new row. Whole records move
 * through MoveRecord, after which the titles are decoded again, while slots move through MoveUnit
 * within a single record. When either reports false, the method returns and the page stays as it
 * is; otherwise a Display method shows the dropped row as current.
 */
#include <algorithm>

#include "model/Module1.h"
#include "model/RecordMove.h"
#include "model/Records.h"
#include "model/SongRows.h"
#include "model/Titles.h"
#include "pages/songs/Ctn_Ss.h"

using namespace Module1;

namespace {

// The slots of a record; a drag moves only those it passes over.
constexpr int kSongSlotBytes = 48;
// Only this leading part of the record is handed to MoveUnit, so bytes behind the slots are out of
// its reach.
constexpr int kSetlistSlotBytes = SetlistRecord::kSlots * SetlistRecord::kSlotSize;

// Size comes from the table, so the area must have a record for each entry. The whole table is
// decoded again, whatever the distance of the move.
template <std::size_t Size>
void RebuildTitles(DeviceArea area, std::array<QString, Size>& table) {
    for (std::size_t record = 0; record < Size; ++record) table[record] = DecodeTitle(TitleOf(area, record));
}

}  // namespace

// Runs after the lists exist, because each binding is given its list.
void Ctn_Ss::BindDrags() {
    // Turns a Move method into a callback. The inner lambda copies the method pointer, since the
    // parameter is gone once the outer one returns.
    const auto move = [this](void (Ctn_Ss::*method)(std::int64_t, std::int64_t)) {
        return [this, method](std::int64_t from, std::int64_t to) { (this->*method)(from, to); };
    };
    songDrag_.emplace(Lbx_SsSng, DragBinding::State{DragSngIng, DragSngRow, DropSngRow, SsDisplaying},
                      move(&Ctn_Ss::MoveSng));
    presetSlotDrag_.emplace(Lbx_SsPstInSng, DragBinding::State{DragPisIng, DragPisRow, DropPisRow, SsDisplaying},
                            move(&Ctn_Ss::MovePis));
    setlistDrag_.emplace(Lbx_SsSet, DragBinding::State{DragSetIng, DragSetRow, DropSetRow, SsDisplaying},
                         move(&Ctn_Ss::MoveSet));
    songSlotDrag_.emplace(Lbx_SsSngInSet, DragBinding::State{DragSisIng, DragSisRow, DropSisRow, SsDisplaying},
                          move(&Ctn_Ss::MoveSis));
    ShowDragInGrey(Lbx_SsSng, DragSngIng);
    ShowDragInGrey(Lbx_SsPstInSng, DragPisIng);
    ShowDragInGrey(Lbx_SsSet, DragSetIng);
    ShowDragInGrey(Lbx_SsSngInSet, DragSisIng);
}

// Setlist slots keep their song numbers, so the rows that name a song between the two places now
// show another title.
void Ctn_Ss::MoveSng(std::int64_t from, std::int64_t to) {
    if (!MoveRecord(DeviceArea::Songs, from, to)) return;
    RebuildTitles(DeviceArea::Songs, TtlSng);
    DisplaySng(to);
    // Puts the two rows in order for drags both up and down. A move from 5 to 2 gives low 2 and
    // high 5, so slots naming songs 2 to 5 get new text and a slot naming song 6 keeps its own.
    const auto [low, high] = std::minmax(from, to);
    for (int slot = 0; slot < SetlistRecord::kSlots; ++slot) {
        const std::int64_t song = NrSngInSet[slot];
        if (song >= low && song <= high) Lbx_SsSngInSet->SetCellText(slot, 1, SongRows::SongSlotText(song));
    }
}

void Ctn_Ss::MovePis(std::int64_t from, std::int64_t to) {
    const std::int64_t song = Lbx_SsSng->SelectedRow() >= 0 ? Lbx_SsSng->SelectedRow() : RowSng;
    // The span refers to the record in DataSng, so the move changes the image in place, in steps
    // of one slot.
    if (!MoveUnit(std::span(DataSng[song]).first(kSongSlotBytes), SongRecord::kSlotSize, from, to)) return;
    DisplayPis(to);
}

// The operation mode names a setlist by its number, which may now hold another title.
void Ctn_Ss::MoveSet(std::int64_t from, std::int64_t to) {
    if (!MoveRecord(DeviceArea::Setlists, from, to)) return;
    RebuildTitles(DeviceArea::Setlists, TtlSet);
    DisplaySet(to);
    for (int setlist = 0; setlist < std::ssize(TtlSet); ++setlist) main_.ChangeSetTtl(setlist);
}

void Ctn_Ss::MoveSis(std::int64_t from, std::int64_t to) {
    // The slots belong to the selected setlist, or to the last current one when the list has no
    // selection.
    const std::int64_t setlist = Lbx_SsSet->SelectedRow() >= 0 ? Lbx_SsSet->SelectedRow() : RowSet;
    if (!MoveUnit(std::span(DataSet[setlist]).first(kSetlistSlotBytes), SetlistRecord::kSlotSize, from, to)) return;
    DisplaySis(to);
}
