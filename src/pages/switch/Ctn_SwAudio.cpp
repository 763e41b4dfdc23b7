/*
 * Shows and edits the audio entries of a switch action, which are in use only when the action's
 * type is Ia. The list picks an entry into RowAud, and the two pop-ups then edit that entry's
 * target and polarity. Each accepted edit goes to the decoded copy in DataSwAud, to the list cell
 * and, through StoreAudio, to the record byte. While SwDisplaying is nonzero the handlers ignore
 * changes, because the page itself is filling the controls.
 */
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/CaptionedPopup.h"
#include "toolkit/Prompts.h"

using namespace SwitchRecord;
using namespace SwitchAction;

bool Ctn_Sw::ShowsIaAction() const {
    return Record()[Base() + kType] == static_cast<std::uint8_t>(SwitchType::Ia);
}

void Ctn_Sw::FillAudLbx() {
    const bool ia = ShowsIaAction();
    for (int j = 0; j < kAudioEntries; ++j) {
        Lbx_SwAud->SetCellText(j, 1, ia ? TargetText(DataSwAud[j][0]) : QString());
        Lbx_SwAud->SetCellText(j, 2, ia ? PolarityNames()[DataSwAud[j][1]] : QString());
    }
    Lbx_SwAud->setEnabled(ia);
    // The highlight returns to the first row, so callers set RowAud to 0 before they refill the
    // list.
    Lbx_SwAud->SetSelectedRow(ia ? 0 : -1);
}

void Ctn_Sw::FillAudDcb(std::int64_t row) {
    if (ShowsIaAction()) {
        OfferPopup(Dcb_SwAud1, Lbl_SwAud1, "Assign", TargetNames(), DataSwAud[row][0]);
        OfferPopup(Dcb_SwAud2, Lbl_SwAud2, "Polarity", PolarityNames(), DataSwAud[row][1]);
    } else {
        SetPopupOff(Dcb_SwAud1, Lbl_SwAud1);
        SetPopupOff(Dcb_SwAud2, Lbl_SwAud2);
    }
}

std::int64_t Ctn_Sw::CheckAud(std::int64_t target) const {
    return SwitchAction::CheckAud(target, AddSw, Base());
}

void Ctn_Sw::Lbx_SwAud_Change() {
    const int row = Lbx_SwAud->SelectedRow();
    if (!Lbx_SwAud->isEnabled() || row < 0 || row >= Lbx_SwAud->RowCount() || SwDisplaying != 0) return;
    RowAud = row;
    SwDisplaying = 1;
    SelectRow(Dcb_SwAud1, DataSwAud[RowAud][0]);
    SelectRow(Dcb_SwAud2, DataSwAud[RowAud][1]);
    SwDisplaying = 0;
}

void Ctn_Sw::Dcb_SwAud1_SelectionChanged() {
    const std::optional<int> row = ChosenRow(Dcb_SwAud1);
    if (!row || SwDisplaying != 0) return;
    std::int64_t target = *row;
    // Target 0 needs no check, and outside link mode a target is accepted as it is. A refused
    // target becomes 0 in the pop-up, the list and the record.
    if (target != 0 && IsLinkMode(Record()[Base() + kParameter]) && CheckAud(target) != 1) {
        SwDisplaying = 1;
        Dcb_SwAud1->SetSelectedIndex(0);
        SwDisplaying = 0;
        ui::MessageBox("Check the Audio action of the other IA switch!", ui::MessageIcon::Warning);
        target = 0;
    }
    DataSwAud[RowAud][0] = target;
    Lbx_SwAud->SetCellText(RowAud, 1, TargetText(target));
    StoreAudio(target, DataSwAud[RowAud][1]);
}

void Ctn_Sw::Dcb_SwAud2_SelectionChanged() {
    const std::optional<int> polarity = ChosenRow(Dcb_SwAud2);
    if (!polarity || SwDisplaying != 0) return;
    DataSwAud[RowAud][1] = *polarity;
    Lbx_SwAud->SetCellText(RowAud, 2, PolarityNames()[*polarity]);
    // A target that the pop-up has no row for keeps its bits.
    StoreAudio(DataSwAud[RowAud][0], *polarity);
}

void Ctn_Sw::StoreAudio(std::int64_t target, std::int64_t polarity) {
    // Target and polarity share one byte: target 3 is stored as 3 with polarity 0 and as 3 |
    // kReversed with polarity 1.
    Record()[Base() + kAudio + RowAud] = static_cast<std::uint8_t>(target | (polarity != 0 ? kReversed : 0));
}
