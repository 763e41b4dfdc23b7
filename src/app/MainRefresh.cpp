/*
 * Brings the pages back in line with the image after it has changed. A full refresh runs from
 * DisplayNew through DisplayLoad to DisplayImage, each adding a step before the next: factory
 * data, cleared selections, rebuilt titles. The Change methods redraw just the parts of other
 * pages that show the edited item.
 */
#include <algorithm>

#include "app/AllPages.h"
#include "app/Main.h"
#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "model/SongRows.h"
#include "model/Titles.h"
#include "pages/CaptionedPopup.h"

void Main::DataDefault() {
    WriteFactoryImage();
}

void Main::ReadTtl() {
    RebuildTitleTables();
}

void Main::DisplayNew() {
    DataDefault();
    DisplayLoad();
}

void Main::DisplayLoad() {
    ResetSelections();
    DisplayImage();
}

// Titles are rebuilt first because the pages take their texts from those tables.
void Main::DisplayImage() {
    ReadTtl();
    DisplayEditorPages();
}

// The pages' DisplayInitial selects first rows without setting all of these.
void Main::ResetSelections() {
    Ctn_Pst1->NrPgOnPst = Ctn_Pst1->RowPst = Ctn_Pst1->RowMidi = 0;
    Ctn_Ss1->RowSng = Ctn_Ss1->RowPstInSng = Ctn_Ss1->RowAvPst = 0;
    Ctn_Ss1->RowSet = Ctn_Ss1->RowSngInSet = Ctn_Ss1->RowAvSng = 0;
    Ctn_Sw1->NrPgOnSw = Ctn_Sw1->RowMidi = Ctn_Sw1->RowAud = 0;
    Ctn_Glb1->RowAud = Ctn_Glb1->RowMidi = Ctn_Glb1->RowOth = 0;
    Ctn_Slt1->RowDev = Ctn_Slt1->RowXpdl = Ctn_Slt1->RowSys = 0;
}

void Main::DisplayEditorPages() {
    Ctn_Pst1->DisplayInitial(0);
    Ctn_Ss1->DisplayInitial();
    Ctn_Sw1->DisplayInitial();
    Ctn_Glb1->DisplayInitial();
    Ctn_Slt1->DisplayInitial();
}

void Main::ChangePstTtl(std::int64_t preset) {
    // The number is used below as a row and as an index into TtlPst, so one outside the slots has
    // to stop here.
    if (!SongRows::IsSlotNumber(preset)) return;
    Ctn_Ss& songs = *Ctn_Ss1;
    songs.Lbx_SsAvPst->SetCellText(static_cast<int>(preset), 1, Module1::TtlPst[preset]);
    // The list may hold fewer rows than there are slots, so the smaller count bounds the loop.
    const int shown = std::min(SongRows::SlotCount(), songs.Lbx_SsPstInSng->RowCount());
    for (int slot = 0; slot < shown; ++slot) {
        // A song may use the same preset in several slots, so the search goes on after a match.
        if (songs.NrPstInSng[slot] == preset) {
            songs.Lbx_SsPstInSng->SetCellText(slot, 1, SongRows::PresetSlotText(preset));
        }
    }
}

void Main::ChangeSetTtl(std::int64_t setlist) {
    Ctn_Glb1->ShowSetlistTitle(setlist);
}

void Main::ChangeSwTtl(std::int64_t switchRecord) {
    Ctn_Pst& preset = *Ctn_Pst1;
    // Each preset owns ten switch records: record 37 belongs to preset 3 and needs no redraw while
    // another one is shown.
    if (switchRecord / 10 != preset.NrPgOnPst) return;
    preset.Cbx_PstHldSw->setChecked(false);
    preset.FillComb();
}

void Main::ChangeSngPis(std::int64_t slotRow) {
    Ctn_Ss1->DisplayPis(slotRow);
}

void Main::ChangePstOdr() {
    Ctn_Pst1->ReloadRouting();
}

void Main::ChangeDev() {
    Ctn_Pst& preset = *Ctn_Pst1;
    // Each page's displaying flag is 1 just while its MIDI list and menus are refilled, and its
    // MIDI selection returns to the first row beforehand.
    preset.PstDisplaying = 1;
    preset.RowMidi = 0;
    preset.FillMidiLbx();
    preset.FillMidiDcb();
    preset.PstDisplaying = 0;

    Ctn_Sw& sw = *Ctn_Sw1;
    sw.SwDisplaying = 1;
    if (sw.TypeSw != 0) {
        sw.RowMidi = 0;
        sw.FillMidiLbx();
        sw.FillMidiDcb();
    }
    sw.SwDisplaying = 0;

    Ctn_Glb& global = *Ctn_Glb1;
    global.GlbDisplaying = 1;
    global.RowMidi = 0;
    global.FillMidiLbx();
    global.FillMidiDcb(0);
    global.GlbDisplaying = 0;
}

void Main::ChangeXpdl() {
    Ctn_Pst& preset = *Ctn_Pst1;
    preset.PstDisplaying = 1;
    preset.FillXpdlRows();
    // The choice is set again from the stored byte once the rows are new, so it has to follow
    // FillXpdlRows.
    SelectRow(preset.Dcb_PstXpdl, Module1::DataPst[preset.RowPst][PresetRecord::kXpdl]);
    preset.PstDisplaying = 0;
}
