/*
 * Handles the song, preset slot, available preset and tempo controls. Each handler ignores calls
 * made while SsDisplaying is set, stores the new row or value and updates what depends on it.
 * Choosing a song, slot or preset also recalls the preset on the device through RecallSlotPreset.
 */
#include "model/Module1.h"
#include "model/Records.h"
#include "model/SongRows.h"
#include "model/TempoRows.h"
#include "pages/songs/Ctn_Ss.h"

using namespace Module1;
using namespace SongRows;

bool Ctn_Ss::Chosen(const ui::ListBox* list) {
    return list->SelectedRow() >= 0 && list->SelectedRow() < list->RowCount();
}

void Ctn_Ss::Lbx_SsSng_Change() {
    if (!Chosen(Lbx_SsSng) || SsDisplaying != 0) return;
    // Keeps the slot and tempo handlers out while slot 0 is selected, so the preset is recalled
    // once, below.
    SsDisplaying = 1;
    RowSng = Lbx_SsSng->SelectedRow();
    ShowSlotsOfSong();
    songTitle_->SetText(Lbx_SsSng->CellText(static_cast<int>(RowSng), 1));
    // A song without slot rows recalls nothing, since NrPstInSng[0] would not belong to it.
    if (HasCurrentPresetSlot()) RecallSlotPreset(NrPstInSng[0]);
    SsDisplaying = 0;
}

void Ctn_Ss::Lbx_SsPstInSng_Change() {
    if (!Chosen(Lbx_SsPstInSng) || SsDisplaying != 0) return;
    RowPstInSng = Lbx_SsPstInSng->SelectedRow();
    SelectAvailablePreset(RowPstInSng);
    // Runs the tempo handler, which stores the code that the slot already holds.
    SelectTempo(RowSng, RowPstInSng);
    RecallSlotPreset(NrPstInSng[RowPstInSng]);
}

void Ctn_Ss::Lbx_SsAvPst_DoubleClick() {
    if (!Chosen(Lbx_SsAvPst) || SsDisplaying != 0 || !HasCurrentPresetSlot()) return;
    const int preset = Lbx_SsAvPst->SelectedRow();
    RowAvPst = preset;
    // Writes the number into the song's record; the cache and the cell follow so that all three
    // agree.
    SetSlotNumber(SongRecord::SongSlot(DataSng[RowSng], static_cast<int>(RowPstInSng)), preset);
    NrPstInSng[RowPstInSng] = preset;
    Lbx_SsPstInSng->SetCellText(static_cast<int>(RowPstInSng), 1, PresetSlotText(preset, PresetTitleInImage(preset)));
    RecallSlotPreset(preset);
}

void Ctn_Ss::Dcb_SngBpm_SelectionChanged() {
    const int row = Dcb_SngBpm->SelectedIndex();
    if (row < 0 || row >= Dcb_SngBpm->RowCount() || SsDisplaying != 0) return;
    // Without a slot the choice is stored nowhere, so it is not shown either.
    if (!HasCurrentPresetSlot()) return Dcb_SngBpm->SetSelectedIndex(-1);
    // Only the tempo code of the slot changes, its preset number stays. CodeOf turns the menu row
    // into the stored code.
    SongRecord::SongSlot(DataSng[RowSng], static_cast<int>(RowPstInSng))[SongRecord::kSlotTempo] =
        TempoRows::CodeOf(row);
}

void Ctn_Ss::Txf_SsSngTtl_KeyUp(const QString& title) {
    Lbx_SsSng->SetCellText(static_cast<int>(RowSng), 1, title);
    Lbx_SsAvSng->SetCellText(static_cast<int>(RowSng), 1, title);
    // Must precede the next call, which rewrites the song's cells in the setlist.
    TtlSng[RowSng] = title;
    ShowSongTitleInSetlist(RowSng);
}

// A slot may name a preset that the unit does not have.
void Ctn_Ss::RecallSlotPreset(std::int64_t preset) {
    if (IsSlotNumber(preset)) main_.RecallPst(preset);
}
