/*
 * Handles the setlist lists and the setlist title. Choosing a setlist leads to slot 0, a slot
 * leads to its song among the available songs, and a double-click there stores that song in the
 * current slot.
 */
#include "model/Module1.h"
#include "model/Records.h"
#include "model/SongRows.h"
#include "pages/songs/Ctn_Ss.h"

using namespace Module1;
using namespace SongRows;

// The slot list keeps its rows; selecting its first row runs the slot handler.
void Ctn_Ss::Lbx_SsSet_Change() {
    if (!Chosen(Lbx_SsSet) || SsDisplaying != 0) return;
    RowSet = Lbx_SsSet->SelectedRow();
    // Refreshes NrSngInSet before row 0 is selected, because the slot handler reads it.
    RewriteSongSlotRows(RowSet);
    RowSngInSet = 0;
    Lbx_SsSngInSet->SetSelectedRow(0);
    Lbx_SsAvSng->SetSelectedRow(static_cast<int>(NrSngInSet[0]));
    setlistTitle_->SetText(Lbx_SsSet->CellText(static_cast<int>(RowSet), 1));
}

void Ctn_Ss::Lbx_SsSngInSet_Change() {
    if (!Chosen(Lbx_SsSngInSet) || SsDisplaying != 0) return;
    RowSngInSet = Lbx_SsSngInSet->SelectedRow();
    Lbx_SsAvSng->SetSelectedRow(static_cast<int>(NrSngInSet[RowSngInSet]));
}

void Ctn_Ss::Lbx_SsAvSng_DoubleClick() {
    if (!Chosen(Lbx_SsAvSng) || SsDisplaying != 0) return;
    const int song = Lbx_SsAvSng->SelectedRow();
    RowAvSng = song;
    // Image, cache and cell change together, so later title updates still find this slot by its
    // song number.
    SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[RowSet], static_cast<int>(RowSngInSet)), song);
    NrSngInSet[RowSngInSet] = song;
    Lbx_SsSngInSet->SetCellText(static_cast<int>(RowSngInSet), 1, SongSlotText(song, SongTitleInImage(song)));
}

void Ctn_Ss::Txf_SsSetTtl_KeyUp(const QString& title) {
    // Stores the title in TtlSet before ChangeSetTtl is told that it changed.
    Lbx_SsSet->SetCellText(static_cast<int>(RowSet), 1, title);
    TtlSet[RowSet] = title;
    main_.ChangeSetTtl(RowSet);
}
