/*
 * Declares the page that edits one action of a switch in property, audio and MIDI sections. Plain
 * number fields and two tables hold its state, and the record bytes are reached through Record()
 * and Base(), the latter derived from NorHld. Controls are declared singly and again in vectors,
 * so that code can reach repeated ones by index. Handlers for repeated controls take a slot or
 * menu number instead of having one method per control.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/SwitchAction.h"
#include "pages/CopyCommand.h"
#include "pages/Page.h"
#include "pages/TitleBinding.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

// The switch page: nine switches of one of eight switch pages, one action of the selected switch.
class Ctn_Sw : public Page {
public:
    Ctn_Sw(QWidget* parent, PageServices& main);

    // Ctn_SwSelect.cpp
    void DisplayInitial();
    void DisplaySw(std::int64_t n);
    void ActSw(std::int64_t n);
    void DisplayAud(std::int64_t n);
    void DisplayMidi(std::int64_t n);

    // Ctn_SwProp.cpp
    void DisplayProp(std::int64_t n);

    // Ctn_SwAudio.cpp
    void FillAudLbx();
    void FillAudDcb(std::int64_t row);
    std::int64_t CheckAud(std::int64_t target) const;

    // Ctn_SwMidi.cpp
    void FillMidiLbx();
    void FillMidiDcb();
    void PartMidiLbx(std::int64_t n);

    // Ctn_SwRecord.cpp
    // After field n stored `title`, as the image holds it.
    void InSwTxf(std::int64_t n, const QString& title);
    void ActRead(std::int64_t k);
    void ActWrite(std::int64_t k);
    void MakeDefault(std::int64_t n);

    // The numbers and both tables start at zero, unlike the control pointers below, which have no
    // value until they are assigned.
    std::int64_t PressSw = 0;
    std::int64_t NrPgOnSw = 0;
    std::int64_t RowAud = 0;
    std::int64_t RowMidi = 0;
    std::int64_t NorHld = 0;
    // The size and layout of this table come from SwitchAction, so a change there changes the
    // page's state as well.
    SwitchAction::AudioTable DataSwAud{};
    std::int64_t AddSw = 0;
    SwitchAction::MidiTable DataSwMidi{};
    std::int64_t SwDisplaying = 0;
    std::int64_t TypeSw = 0;

    // The switch area.
    ui::RoundRectangle *Rr_SwSw1, *Rr_SwSw2, *Rr_SwLcd;
    // Each of the nine switches has a frame, an oval and a text field with the same number, 01 to
    // 09.
    ui::RoundRectangle *Rr_Sw01, *Rr_Sw02, *Rr_Sw03, *Rr_Sw04, *Rr_Sw05, *Rr_Sw06, *Rr_Sw07, *Rr_Sw08, *Rr_Sw09;
    ui::Oval *Ovl_SwSw01, *Ovl_SwSw02, *Ovl_SwSw03, *Ovl_SwSw04, *Ovl_SwSw05, *Ovl_SwSw06, *Ovl_SwSw07,
        *Ovl_SwSw08, *Ovl_SwSw09;
    ui::TextField *Txf_SwSw01, *Txf_SwSw02, *Txf_SwSw03, *Txf_SwSw04, *Txf_SwSw05, *Txf_SwSw06, *Txf_SwSw07,
        *Txf_SwSw08, *Txf_SwSw09;
    ui::Label *Label01, *Label02, *Label03, *Label04, *Label05, *Label06, *Label07, *Label8, *Label9, *Label10,
        *Label11;
    ui::TextField* TxF_SwPgTtl;
    ui::PushButton *Btn_SwPgDw, *Btn_SwPgUp;
    ui::Label* Lbl_SwPgTtl;

    // The property, audio and MIDI sections.
    ui::Label *Lbl_SwBg1, *Lbl_SwBg2, *Lbl_SwBg3, *Lbl_SwBg4, *Lbl_SwIaOnly;
    ui::RoundRectangle *Rr_SwMain, *Rr_SwAud, *Rr_SwMidi;
    ui::PopupMenu *Dcb_SwProp1, *Dcb_SwProp2, *Dcb_SwProp3, *Dcb_SwProp4, *Dcb_SwProp5, *Dcb_SwProp6;
    ui::Label *Lbl_SwProp1, *Lbl_SwProp2, *Lbl_SwProp3, *Lbl_SwProp4, *Lbl_SwProp5, *Lbl_SwProp6;
    ui::ListBox* Lbx_SwAud;
    ui::PopupMenu *Dcb_SwAud1, *Dcb_SwAud2;
    ui::Label *Lbl_SwAud1, *Lbl_SwAud2;
    ui::ListBox* Lbx_SwMidi;
    ui::PopupMenu *Dcb_SwMidi1, *Dcb_SwMidi2, *Dcb_SwMidi3, *Dcb_SwMidi4, *Dcb_SwMidi5;
    ui::Label *Lbl_SwMidi1, *Lbl_SwMidi2, *Lbl_SwMidi3, *Lbl_SwMidi4, *Lbl_SwMidi5;

    // Has no initializer, so it must be assigned before the copy command or anything else uses it.
    ui::Timer* Tmr_CopySw;

    // Repeated controls by index; Main::FillControlArrays fills them.
    std::vector<ui::Oval*> SelOvl_SwSw;
    // Empty until filled, so an index into it is out of range before then. The vectors hold plain
    // pointers and don't own the controls.
    std::vector<ui::TextField*> SelTxf_SwSw;
    // There are six property, two audio and five MIDI labels above, and as many menus of each
    // kind, so one index can serve a label and its menu.
    std::vector<ui::Label*> SelLbl_SwProp, SelLbl_SwAud, SelLbl_SwMidi;
    std::vector<ui::PopupMenu*> SelDcb_SwProp, SelDcb_SwAud, SelDcb_SwMidi;

private:
    // Ctn_SwLayout.cpp
    void AddSwitchArea();
    void AddSections();
    void ConnectHandlers();

    // Ctn_SwSelect.cpp
    int Base() const { return SwitchAction::Base(NorHld); }
    // Returns a view and not a copy. The method is const, but the bytes are not: writing through
    // the span changes the storage behind it, which must outlive the span.
    std::span<std::uint8_t> Record() const;
    void LoadShownAction();
    void Redraw();
    void ChangePage(std::int64_t page);
    void Btn_SwPgDw_Action();
    void Btn_SwPgUp_Action();
    // One handler serves all nine ovals; the slot tells which one was pressed.
    void Ovl_SwSw_MouseDown(int slot);

    // Ctn_SwProp.cpp
    void Dcb_SwProp1_SelectionChanged();
    void Dcb_SwProp2_SelectionChanged();
    void Dcb_SwProp3_SelectionChanged();
    void Dcb_SwProp4_SelectionChanged();
    void Dcb_SwProp5_SelectionChanged();
    void Dcb_SwProp6_SelectionChanged();
    void AnnounceSwitch();

    // Ctn_SwAudio.cpp
    bool ShowsIaAction() const;
    void Lbx_SwAud_Change();
    void Dcb_SwAud1_SelectionChanged();
    void Dcb_SwAud2_SelectionChanged();
    void StoreAudio(std::int64_t target, std::int64_t polarity);

    // Ctn_SwMidi.cpp
    void Lbx_SwMidi_Change();
    // One handler for the five MIDI menus, told apart by number, whereas each property and audio
    // menu has its own.
    void Dcb_SwMidi_SelectionChanged(int menu);
    void WriteMidiRow(int row);

    // Ctn_SwRecord.cpp
    void StorePageTitle(const QString& title);
    void SetSwitchTitle(std::int64_t slot, const QString& text);
    void Txf_SwSw_MouseDown(int slot);
    void Ovl_SwSw_ConstructContextualMenu(ui::ContextMenu& menu);
    void Ovl_SwSw_ContextualMenuAction(int slot, const ui::MenuItem& chosen);
    void CopySwitch(std::int64_t source, std::int64_t row);

    // Holding each binding by pointer keeps its address fixed when the vector grows, so callbacks
    // that refer to a binding stay valid.
    std::vector<std::unique_ptr<TitleBinding>> switchTitles_;
    // Null until created, so it must not be dereferenced before; the page owns it and destroys it
    // with its other members.
    std::unique_ptr<TitleBinding> pageTitle_;
    std::unique_ptr<CopyCommand> copy_;
};
