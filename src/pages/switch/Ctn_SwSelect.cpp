/*
 * Selects which page, switch and action are shown and redraws the controls. PressSw, NrPgOnSw and
 * NorHld hold the selection and AddSw the record number derived from it. They are set first, then
 * LoadShownAction decodes the record, then Redraw fills the controls. SwDisplaying is nonzero
 * during the redraw so that the change handlers stay idle.
 */
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/CaptionedPopup.h"

using namespace Module1;

namespace {

constexpr QColor kSelectedSymbol{0x00, 0x80, 0xFF};

}  // namespace

std::span<std::uint8_t> Ctn_Sw::Record() const {
    return DataSw[AddSw];
}

// Unpacks the record into the copies that the drawing code and the handlers use. Call it after a
// change of AddSw, Base() or the record, or they go on showing the earlier action.
void Ctn_Sw::LoadShownAction() {
    const SwitchAction::Loaded action = SwitchAction::Load(Record(), Base());
    TypeSw = action.type;
    DataSwAud = action.audio;
    DataSwMidi = action.midi;
}

void Ctn_Sw::Redraw() {
    DisplaySw(PressSw);
    DisplayProp(PressSw);
    DisplayAud(PressSw);
    DisplayMidi(PressSw);
}

void Ctn_Sw::DisplayInitial() {
    SwDisplaying = 1;
    PressSw = NrPgOnSw = NorHld = RowAud = RowMidi = 0;
    AddSw = 0;
    LoadShownAction();

    for (const auto& [popups, labels] : {std::pair{&SelDcb_SwProp, &SelLbl_SwProp}, std::pair{&SelDcb_SwAud, &SelLbl_SwAud},
                                         std::pair{&SelDcb_SwMidi, &SelLbl_SwMidi}}) {
        // Drops the Null rows from construction; Redraw then offers the rows that the type needs.
        for (std::size_t i = 0; i < popups->size(); ++i) {
            (*popups)[i]->RemoveAllRows();
            (*labels)[i]->SetTextColor(kCaptionOff);
            (*popups)[i]->setEnabled(false);
        }
    }

    Lbx_SwAud->RemoveAllRows();
    Lbx_SwMidi->RemoveAllRows();
    for (int k = 1; k <= SwitchRecord::kMessages; ++k) {
        Lbx_SwAud->AddRow({QString("  Audio.%1").arg(k)});
        Lbx_SwMidi->AddRow({QString("  MIDI.%1").arg(k)});
    }

    Lbl_SwPgTtl->setText(QString("PAGE %1").arg(NrPgOnSw + 1));
    pageTitle_->SetText(TtlPg[NrPgOnSw]);
    for (int s = 0; s < std::ssize(SelTxf_SwSw); ++s) SetSwitchTitle(s, TtlSw[NrPgOnSw][s]);
    // The row numbers are the values of NorHld: 0 for Normal and 1 for Hold.
    Dcb_SwProp1->AddRows({"Normal", "Hold"});
    Lbl_SwProp1->setText("Press");
    Lbl_SwProp2->setText("Type");
    Redraw();
    SwDisplaying = 0;
}

void Ctn_Sw::DisplaySw(std::int64_t n) {
    for (ui::Oval* const symbol : SelOvl_SwSw) symbol->SetFillColor(ui::kBlack);
    SelOvl_SwSw[n]->SetFillColor(kSelectedSymbol);
    AddSw = NrPgOnSw * SwitchRecord::kSlotsPerPage + PressSw;
}

void Ctn_Sw::ActSw(std::int64_t n) {
    PressSw = n;
    NorHld = RowAud = RowMidi = 0;
    AddSw = NrPgOnSw * SwitchRecord::kSlotsPerPage + n;
    LoadShownAction();
    SwDisplaying = 1;
    Redraw();
    SelTxf_SwSw[n]->setFocus();
    SwDisplaying = 0;
}

void Ctn_Sw::DisplayAud(std::int64_t) {
    FillAudLbx();
    FillAudDcb(RowAud);
}

void Ctn_Sw::DisplayMidi(std::int64_t) {
    FillMidiLbx();
    FillMidiDcb();
}

void Ctn_Sw::ChangePage(std::int64_t page) {
    NrPgOnSw = page;
    PressSw = NorHld = RowAud = RowMidi = 0;
    // Slot 0 is selected on the new page, so the page offset alone is the record number.
    AddSw = page * SwitchRecord::kSlotsPerPage;
    LoadShownAction();
    Lbl_SwPgTtl->setText(QString("PAGE %1").arg(page + 1));
    pageTitle_->SetText(TtlPg[page]);
    for (int s = 0; s < std::ssize(SelTxf_SwSw); ++s) SetSwitchTitle(s, TtlSw[page][s]);
    SwDisplaying = 1;
    Redraw();
    SelTxf_SwSw[0]->setFocus();
    SwDisplaying = 0;
}

void Ctn_Sw::Btn_SwPgDw_Action() {
    if (NrPgOnSw > 0) ChangePage(NrPgOnSw - 1);
}

void Ctn_Sw::Btn_SwPgUp_Action() {
    // Pages are numbered 0 to 7 and shown as PAGE 1 to PAGE 8.
    if (NrPgOnSw < 7) ChangePage(NrPgOnSw + 1);
}

void Ctn_Sw::Ovl_SwSw_MouseDown(int slot) {
    ActSw(slot);
}
