/*
 * Holds the state and controls of the page that edits the global block. The constructor makes the
 * controls, but the control arrays are filled separately and must be ready before DisplayInitial
 * or FillMidiDcb, which index them by menu.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/SettingRows.h"
#include "pages/Page.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

// The global settings page: the MIDI, AUDIO and OTHERS groups of the global block.
class Ctn_Glb : public Page {
public:
    Ctn_Glb(QWidget* parent, PageServices& main);

    // Ctn_Glb.cpp
    void DisplayInitial();
    // This and the next two rewrite a list's cells from DataGlb and select row 0. With
    // GlbDisplaying raised, the row variable and the pop-ups do not follow and have to be set as
    // FillGroup does.
    void FillMidiLbx();
    void FillAudLbx();
    void FillOthLbx();
    // For this and the next two, a row outside the group changes nothing.
    void FillAudDcb(std::int64_t row);
    void FillMidiDcb(std::int64_t row);
    void FillOthDcb(std::int64_t row);

    // Ctn_GlbExchange.cpp
    void ActReadGlb(GlobalSettings::Group group);
    void ActWriteGlb(GlobalSettings::Group group);

    // For Main::ChangeSetTtl: setlist `setlist`'s title changed.
    void ShowSetlistTitle(std::int64_t setlist);

    // A flag and not a counter: setting it to 0 ends the guard for every caller, so code that runs
    // under it must not clear it.
    std::int64_t GlbDisplaying = 0;
    // The row whose settings the MIDI pop-ups show. The choice handlers store by these row
    // variables, so each must change together with its group's pop-ups.
    std::int64_t RowMidi = 0;
    std::int64_t RowAud = 0;
    std::int64_t RowOth = 0;

    ui::Label *Lbl_PstBg6, *Lbl_PstBg4, *Lbl_PstBg5;
    ui::RoundRectangle *Rr_Pst5, *Rr_Pst3, *Rr_Pst4;
    ui::ListBox *Lbx_GlbMidi, *Lbx_GlbAud, *Lbx_GlbOth;
    ui::Label *Lbl_GlbMidi1, *Lbl_GlbMidi2, *Lbl_GlbMidi3, *Lbl_GlbMidi4, *Lbl_GlbAud, *Lbl_GlbOth;
    ui::PopupMenu *Dcb_GlbMidi1, *Dcb_GlbMidi2, *Dcb_GlbMidi3, *Dcb_GlbMidi4, *Dcb_GlbAud, *Dcb_GlbOth;

    // Repeated controls by index; Main::FillControlArrays fills them.
    std::vector<ui::Label*> SelLbl_GlbAll, SelLbl_GlbMidi;
    // DisplayInitial disables the first kMidiMenus entries of the arrays for all groups, so their
    // order matters.
    std::vector<ui::PopupMenu*> SelDcb_GlbAll, SelDcb_GlbMidi;

private:
    // Ctn_GlbLayout.cpp
    void AddMidi();
    void AddAudio();
    void AddOthers();
    void ConnectHandlers();

    // Ctn_Glb.cpp
    ui::ListBox* ListOf(GlobalSettings::Group group) const;
    std::int64_t& RowOf(GlobalSettings::Group group);
    void FillLbx(GlobalSettings::Group group);
    void FillGroupDcb(GlobalSettings::Group group, std::int64_t row);
    void FillSingleMenu(GlobalSettings::Group group, std::int64_t row, ui::PopupMenu* menu, ui::Label* label);
    void FillGroup(GlobalSettings::Group group);
    void Lbx_Change(GlobalSettings::Group group);
    void Lbx_GlbMidi_CellClick(int row);
    void Dcb_GlbMidi_SelectionChanged(int menu);
    void Dcb_GlbAud_SelectionChanged();
    void Dcb_GlbOth_SelectionChanged();
    void LimitMaxBankSong();

    // Ctn_GlbExchange.cpp
    void ConstructContextualMenu(GlobalSettings::Group group, ui::ContextMenu& menu) const;
    void ContextualMenuAction(GlobalSettings::Group group, const ui::MenuItem& chosen);
};
