/*
 * Fills the lists, the tempo menu and the title fields from the record images. The Display methods
 * share one pattern: raise SsDisplaying, clear what will be refilled, add rows, select, store the
 * current rows and lower the flag. The Add helpers also cache the slot numbers in NrPstInSng and
 * NrSngInSet, which the Select helpers read, so rows have to be added before anything is selected.
 * Smaller helpers rewrite single cells where the rows can stay.
 */
#include "model/Module1.h"
#include "model/Records.h"
#include "model/SongRows.h"
#include "model/TempoRows.h"
#include "pages/songs/Ctn_Ss.h"

using namespace Module1;
using namespace SongRows;

namespace {

// Rows are added from 0 to 799 without gaps, which makes the row number equal to the song number.
constexpr int kSongs = 800;
constexpr int kSetlists = 64;

// Reads the number from the record itself and not from NrPstInSng, so it is right even before the
// cache is filled.
int PresetInSlot(std::int64_t song, std::int64_t slot) {
    return SlotNumber(SongRecord::SongSlot(DataSng[song], static_cast<int>(slot)));
}

int SongInSlot(std::int64_t setlist, std::int64_t slot) {
    return SlotNumber(SetlistRecord::SetlistSlot(DataSet[setlist], static_cast<int>(slot)));
}

}  // namespace

// Song 0, setlist 0 and slot 0 of each become current. The preset slots must be listed before
// AddTempoRows: with no slot rows yet, SelectTempo would find slot 0 outside a row count of 0 and
// select -1.
void Ctn_Ss::DisplayInitial() {
    SsDisplaying = 1;
    Dcb_SngBpm->RemoveAllRows();
    for (ui::ListBox* const list : {Lbx_SsSng, Lbx_SsPstInSng, Lbx_SsAvPst, Lbx_SsSet, Lbx_SsSngInSet, Lbx_SsAvSng}) {
        list->RemoveAllRows();
    }
    AddSongRows();
    for (int preset = 0; preset < kSlotNumbers; ++preset) {
        Lbx_SsAvPst->AddRow({PresetLabel(preset), TtlPst[preset]});
    }
    AddPresetSlotRows(0);
    for (int setlist = 0; setlist < kSetlists; ++setlist) {
        Lbx_SsSet->AddRow({SetlistLabel(setlist), TtlSet[setlist]});
    }
    AddSongSlotRows(0);
    AddTempoRows(0, 0);
    // The titles are taken from cells just added, so this has to follow the filling of both record
    // lists.
    songTitle_->SetText(Lbx_SsSng->CellText(0, 1));
    setlistTitle_->SetText(Lbx_SsSet->CellText(0, 1));

    Lbx_SsSng->SetSelectedRow(0);
    Lbx_SsPstInSng->SetSelectedRow(0);
    Lbx_SsSet->SetSelectedRow(0);
    Lbx_SsSngInSet->SetSelectedRow(0);
    RowSng = RowPstInSng = RowSet = RowSngInSet = 0;
    SelectAvailablePreset(0);
    // AddSongSlotRows(0) has stored the song number of slot 0 by now, and that number is also the
    // row in the available songs.
    Lbx_SsAvSng->SetSelectedRow(static_cast<int>(NrSngInSet[0]));
    SsDisplaying = 0;
}

// Refills both song lists, since they show the same titles, and makes slot 0 of the song current.
// The rows of the songs in the setlist are left alone, so a caller that changed titles must
// rewrite those cells itself.
void Ctn_Ss::DisplaySng(std::int64_t row) {
    SsDisplaying = 1;
    Dcb_SngBpm->RemoveAllRows();
    for (ui::ListBox* const list : {Lbx_SsSng, Lbx_SsPstInSng, Lbx_SsAvSng}) list->RemoveAllRows();
    AddSongRows();
    AddPresetSlotRows(row);
    AddTempoRows(row, 0);
    songTitle_->SetText(Lbx_SsSng->CellText(static_cast<int>(row), 1));

    // The available songs were refilled: show again the song of the setlist's current slot.
    const std::int64_t setlist = Lbx_SsSet->SelectedRow() >= 0 ? Lbx_SsSet->SelectedRow() : RowSet;
    // A negative selection means that the list has none, and the last stored row is used instead.
    const std::int64_t slot = Lbx_SsSngInSet->SelectedRow() >= 0 ? Lbx_SsSngInSet->SelectedRow() : RowSngInSet;
    NrSngInSet[slot] = SongInSlot(setlist, slot);

    Lbx_SsSng->SetSelectedRow(static_cast<int>(row));
    Lbx_SsPstInSng->SetSelectedRow(0);
    RowSng = row;
    RowPstInSng = 0;
    SelectAvailablePreset(0);
    Lbx_SsAvSng->SetSelectedRow(static_cast<int>(NrSngInSet[slot]));
    SsDisplaying = 0;
}

// Only the slot list and the tempo menu are refilled. The song list keeps its rows, so its
// selection still tells which song to read. After a slot is dropped on row 2, DisplayPis(2) shows
// the preset and tempo of slot 2.
void Ctn_Ss::DisplayPis(std::int64_t slot) {
    SsDisplaying = 1;
    Dcb_SngBpm->RemoveAllRows();
    Lbx_SsPstInSng->RemoveAllRows();
    const std::int64_t song = Lbx_SsSng->SelectedRow() >= 0 ? Lbx_SsSng->SelectedRow() : RowSng;
    AddPresetSlotRows(song);
    AddTempoRows(song, slot);
    Lbx_SsPstInSng->SetSelectedRow(static_cast<int>(slot));
    RowPstInSng = slot;
    SelectAvailablePreset(slot);
    SsDisplaying = 0;
}

// The available songs are not refilled, because their titles don't depend on a setlist; only their
// selection moves to the song in slot 0.
void Ctn_Ss::DisplaySet(std::int64_t row) {
    SsDisplaying = 1;
    Lbx_SsSet->RemoveAllRows();
    Lbx_SsSngInSet->RemoveAllRows();
    for (int setlist = 0; setlist < kSetlists; ++setlist) {
        Lbx_SsSet->AddRow({SetlistLabel(setlist), TtlSet[setlist]});
    }
    AddSongSlotRows(row);
    setlistTitle_->SetText(Lbx_SsSet->CellText(static_cast<int>(row), 1));
    Lbx_SsSet->SetSelectedRow(static_cast<int>(row));
    Lbx_SsSngInSet->SetSelectedRow(0);
    Lbx_SsAvSng->SetSelectedRow(static_cast<int>(NrSngInSet[0]));
    RowSet = row;
    RowSngInSet = 0;
    SsDisplaying = 0;
}

// The setlist stays the same, so its list and title are not touched. The slot's song number is
// valid only after AddSongSlotRows has read the record again.
void Ctn_Ss::DisplaySis(std::int64_t slot) {
    SsDisplaying = 1;
    Lbx_SsSngInSet->RemoveAllRows();
    AddSongSlotRows(Lbx_SsSet->SelectedRow() >= 0 ? Lbx_SsSet->SelectedRow() : RowSet);
    Lbx_SsSngInSet->SetSelectedRow(static_cast<int>(slot));
    Lbx_SsAvSng->SetSelectedRow(static_cast<int>(NrSngInSet[slot]));
    RowSngInSet = slot;
    SsDisplaying = 0;
}

// Adds to two lists at once, so callers must have cleared both, or each song would appear twice in
// the one left full.
void Ctn_Ss::AddSongRows() {
    for (int song = 0; song < kSongs; ++song) {
        const QStringList row = {SongLabel(song), TtlSng[song]};
        Lbx_SsSng->AddRow(row);
        Lbx_SsAvSng->AddRow(row);
    }
}

// Caches each number as it adds the row, so the row and NrPstInSng agree. The list must be empty,
// or row and slot would no longer match.
void Ctn_Ss::AddPresetSlotRows(std::int64_t song) {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        NrPstInSng[slot] = PresetInSlot(song, slot);
        Lbx_SsPstInSng->AddRow({SlotLabel(slot), PresetSlotText(NrPstInSng[slot])});
    }
}

void Ctn_Ss::AddSongSlotRows(std::int64_t setlist) {
    for (int slot = 0; slot < SetlistRecord::kSlots; ++slot) {
        NrSngInSet[slot] = SongInSlot(setlist, slot);
        Lbx_SsSngInSet->AddRow({SetlistSlotLabel(slot), SongSlotText(NrSngInSet[slot])});
    }
}

// The rows stay; the titles come from the song records.
void Ctn_Ss::RewriteSongSlotRows(std::int64_t setlist) {
    // SetCellText needs the kSlots rows that AddSongSlotRows made earlier. Since no row is
    // removed, the caller decides when the selection moves.
    for (int slot = 0; slot < SetlistRecord::kSlots; ++slot) {
        const int song = SongInSlot(setlist, slot);
        NrSngInSet[slot] = song;
        Lbx_SsSngInSet->SetCellText(slot, 1, SongSlotText(song, SongTitleInImage(song)));
    }
}

// Slot 0 of the current song becomes the current slot, with its preset and tempo.
void Ctn_Ss::ShowSlotsOfSong() {
    // Callers raise SsDisplaying first; otherwise selecting row 0 would run the slot handler, and
    // SelectTempo the tempo handler. The tempo menu keeps its rows and only its selection changes.
    Lbx_SsPstInSng->RemoveAllRows();
    AddPresetSlotRows(RowSng);
    RowPstInSng = 0;
    Lbx_SsPstInSng->SetSelectedRow(0);
    SelectAvailablePreset(0);
    SelectTempo(RowSng, 0);
}

// The menu must be empty beforehand, and the slot rows present, because SelectTempo checks the
// slot against their count.
void Ctn_Ss::AddTempoRows(std::int64_t song, std::int64_t slot) {
    Dcb_SngBpm->AddRows(TempoRows::Texts());
    SelectTempo(song, slot);
}

// A slot without a row gives index -1, which clears the choice. With four slot rows, slot 3
// selects the row of its tempo code and slot 4 selects nothing. The tempo handler does the reverse
// with CodeOf.
void Ctn_Ss::SelectTempo(std::int64_t song, std::int64_t slot) {
    const bool shown = slot >= 0 && slot < Lbx_SsPstInSng->RowCount();
    Dcb_SngBpm->SetSelectedIndex(
        shown ? TempoRows::RowOf(SongRecord::SongSlot(DataSng[song], static_cast<int>(slot))[SongRecord::kSlotTempo]) : -1);
}

// Uses the cached number, so NrPstInSng must already belong to the shown song.
void Ctn_Ss::SelectAvailablePreset(std::int64_t slot) {
    const bool shown = slot >= 0 && slot < Lbx_SsPstInSng->RowCount();
    Lbx_SsAvPst->SetSelectedRow(shown ? static_cast<int>(NrPstInSng[slot]) : -1);
}

// A song can stand in several slots, so the loop doesn't stop at the first match: with song 5 in
// slots 0 and 7, both cells are rewritten. Callers store the new title in TtlSng first.
void Ctn_Ss::ShowSongTitleInSetlist(std::int64_t song) {
    for (int slot = 0; slot < SetlistRecord::kSlots; ++slot) {
        if (NrSngInSet[slot] == song) Lbx_SsSngInSet->SetCellText(slot, 1, SongSlotText(song));
    }
}

bool Ctn_Ss::HasCurrentPresetSlot() const {
    // With an empty list even row 0 fails, since 0 < 0 is false; this is how a song without shown
    // slots is recognised.
    return RowPstInSng >= 0 && RowPstInSng < Lbx_SsPstInSng->RowCount();
}
