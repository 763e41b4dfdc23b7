/*
 * Edits song and setlist records in the global images DataSng and DataSet, with their decoded
 * titles in TtlSng and TtlSet. A list's row number is the record or slot number, so the Row fields
 * index the images directly. The Display methods refill lists from the images and set the current
 * rows, while the handlers take a row or text from the user and update image, cached slot numbers
 * and visible cells together. Both sides share SsDisplaying, which keeps the list and tempo
 * handlers quiet while code fills the controls.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "pages/CopyCommand.h"
#include "pages/DragBinding.h"
#include "pages/Page.h"
#include "pages/TitleBinding.h"
#include "toolkit/ContextMenu.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

// The songs and setlists page.
class Ctn_Ss : public Page {
public:
    Ctn_Ss(QWidget* parent, PageServices& main);

    // Ctn_SsDisplay.cpp
    void DisplayInitial();
    void DisplaySng(std::int64_t row);
    void DisplayPis(std::int64_t slot);
    void DisplaySet(std::int64_t row);
    void DisplaySis(std::int64_t slot);

    // Ctn_SsRecords.cpp
    void MakeDefaultSet(std::int64_t setlist);
    void MakeDefaultSng(std::int64_t song);

    // Kept apart from the list's own selection, which can be negative; the Display and Move
    // methods then fall back to this row.
    std::int64_t RowSng = 0;
    std::int64_t RowPstInSng = 0;
    std::int64_t RowAvSng = 0;
    std::int64_t RowSet = 0;
    std::int64_t RowSngInSet = 0;
    std::int64_t RowAvPst = 0;
    // Preset number of each slot of the shown song, indexed by slot. AddPresetSlotRows writes
    // SlotCount() entries, so that count must not exceed 10.
    std::array<std::int64_t, 10> NrPstInSng{};
    // Song number of each slot of the shown setlist. It must have room for SetlistRecord::kSlots
    // entries and be refreshed whenever the record's slots change, because titles and selections
    // are looked up through it.
    std::array<std::int64_t, 121> NrSngInSet{};
    // Non-zero while code fills the controls. It is a flag and not a counter: an inner Display
    // method that ends sets it back to 0 for its caller too.
    std::int64_t SsDisplaying = 0;
    // Each of the four draggable lists has its own flag, dragged row and drop row, which BindDrags
    // hands to that list's DragBinding.
    std::int64_t DragPisIng = 0;
    std::int64_t DragPisRow = 0;
    std::int64_t DragSetIng = 0;
    std::int64_t DragSetRow = 0;
    std::int64_t DragSisIng = 0;
    std::int64_t DragSisRow = 0;
    std::int64_t DragSngIng = 0;
    std::int64_t DragSngRow = 0;
    std::int64_t DropPisRow = 0;
    std::int64_t DropSetRow = 0;
    std::int64_t DropSisRow = 0;
    std::int64_t DropSngRow = 0;

    // These pointers have no value until AddSongGroup and AddSetlistGroup assign them, so nothing
    // may use a control earlier.
    ui::Label *Llb_SsBg1, *Llb_SsBg2;
    ui::RoundRectangle* Rr_Comm1;
    ui::Label *Llb_SsMd1, *Llb_SsMd2, *Llb_SsMd3, *Llb_SsSm1, *Llb_SsSm2;
    ui::ListBox *Lbx_SsSng, *Lbx_SsPstInSng, *Lbx_SsAvPst;
    ui::PopupMenu* Dcb_SngBpm;
    ui::Label* Label1;
    ui::TextField* Txf_SsSngTtl;
    ui::RoundRectangle* Rr_Comm2;
    ui::Label *Llb_SsMd4, *Llb_SsMd5, *Llb_SsMd6, *Llb_SsSm3;
    ui::ListBox *Lbx_SsSet, *Lbx_SsSngInSet, *Lbx_SsAvSng;
    ui::Label* Label2;
    ui::TextField* Txf_SsSetTtl;
    // Both timers are created by their initializers, before the constructor body, so they exist
    // when ConnectHandlers passes them to the copy commands.
    ui::Timer* const Tmr_CopySng = AddCopyTimer();
    ui::Timer* const Tmr_CopySet = AddCopyTimer();

private:
    // Ctn_SsLayout.cpp
    void AddSongGroup();
    void AddSetlistGroup();
    void ConnectHandlers();
    void BindHelpSentences();

    // Ctn_SsDisplay.cpp
    void AddSongRows();
    void AddPresetSlotRows(std::int64_t song);
    void AddSongSlotRows(std::int64_t setlist);
    void RewriteSongSlotRows(std::int64_t setlist);
    void ShowSlotsOfSong();
    void AddTempoRows(std::int64_t song, std::int64_t slot);
    void SelectTempo(std::int64_t song, std::int64_t slot);
    void SelectAvailablePreset(std::int64_t slot);
    void ShowSongTitleInSetlist(std::int64_t song);
    // The slot that the tempo, a double-click and a recall act on; none while the song shows none.
    bool HasCurrentPresetSlot() const;

    // Ctn_SsSong.cpp
    // A list handler acts only on a row of the list.
    static bool Chosen(const ui::ListBox* list);
    void Lbx_SsSng_Change();
    void Lbx_SsPstInSng_Change();
    void Lbx_SsAvPst_DoubleClick();
    void Dcb_SngBpm_SelectionChanged();
    void Txf_SsSngTtl_KeyUp(const QString& title);
    void RecallSlotPreset(std::int64_t preset);

    // Ctn_SsSetlist.cpp
    void Lbx_SsSet_Change();
    void Lbx_SsSngInSet_Change();
    void Lbx_SsAvSng_DoubleClick();
    void Txf_SsSetTtl_KeyUp(const QString& title);

    // Ctn_SsRecords.cpp
    void Lbx_SsSng_ContextualMenuAction(const ui::MenuItem& chosen);
    void Lbx_SsSet_ContextualMenuAction(const ui::MenuItem& chosen);
    void RecordCommandOn(DeviceArea area, const ui::MenuItem& chosen);
    void ReadSng(std::int64_t song);
    void ReadSet(std::int64_t setlist);
    void ShowSongAgain();
    void ShowSetlistAgain();
    void Tmr_CopySng_Action(std::int64_t source, std::int64_t target);
    void Tmr_CopySet_Action(std::int64_t source, std::int64_t target);

    // Ctn_SsDrag.cpp
    void BindDrags();
    void MoveSng(std::int64_t from, std::int64_t to);
    void MovePis(std::int64_t from, std::int64_t to);
    void MoveSet(std::int64_t from, std::int64_t to);
    void MoveSis(std::int64_t from, std::int64_t to);

    // Empty until ConnectHandlers and BindDrags fill them, because they need finished controls.
    // The Display methods dereference the title bindings and so can't run before that.
    std::optional<TitleBinding> songTitle_, setlistTitle_;
    std::optional<CopyCommand> songCopy_, setlistCopy_;
    std::optional<DragBinding> songDrag_, presetSlotDrag_, setlistDrag_, songSlotDrag_;
};
