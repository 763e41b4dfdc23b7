/*
 * Shows the three groups of the global block as lists and edits them through pop-ups. Selecting a
 * row records it in the group's row variable and refills the pop-ups; a choice in a pop-up goes
 * into DataGlb and into the list cell. While GlbDisplaying is not 0, the Change and
 * SelectionChanged handlers return early, so filling the controls stores nothing. The fill methods
 * do not raise it themselves.
 */
#include "pages/global/Ctn_Glb.h"

#include "model/Module1.h"
#include "model/Records.h"
#include "pages/CaptionedPopup.h"

using namespace GlobalSettings;
using Module1::DataGlb;

namespace {

constexpr QColor kUnusedAfterClick{0x44, 0x44, 0x44};

const std::array<const char*, 4> kMidiRowNames{
    "  MIDI In/OUT", "  Repeat.PC/XPDL.Source", "  Time Clock", "  Tempo CC"};

std::span<const std::uint8_t> Block() {
    return DataGlb;
}

}  // namespace

ui::ListBox* Ctn_Glb::ListOf(Group group) const {
    return group == kMidi ? Lbx_GlbMidi : group == kAudio ? Lbx_GlbAud : Lbx_GlbOth;
}

// Gives a reference, so that FillGroup and Lbx_Change can assign the row through it.
std::int64_t& Ctn_Glb::RowOf(Group group) {
    return group == kMidi ? RowMidi : group == kAudio ? RowAud : RowOth;
}

void Ctn_Glb::DisplayInitial() {
    for (ui::PopupMenu* const menu : SelDcb_GlbAll) menu->RemoveAllRows();
    for (int menu = 0; menu < kMidiMenus; ++menu) {
        SelDcb_GlbAll[menu]->setEnabled(false);
        SelLbl_GlbAll[menu]->SetTextColor(kCaptionOff);
    }
    GlbDisplaying = 1;

    Lbx_GlbMidi->RemoveAllRows();
    for (const char* const name : kMidiRowNames) Lbx_GlbMidi->AddRow({name});
    for (Group group : {kAudio, kOthers}) {
        ListOf(group)->RemoveAllRows();
        for (const SettingRow& setting : Of(group)) ListOf(group)->AddRow({QString("  ") + setting.label});
    }
    RowMidi = RowAud = RowOth = 0;
    // Done before the groups are filled, so that the list and the pop-up show the limited value.
    if (DataGlb[GlobalBlock::kOperationMode] != 0) LimitMaxBankSong();

    for (Group group : {kMidi, kAudio, kOthers}) FillGroup(group);
    GlbDisplaying = 0;
}

// In a setlist mode the unit counts at most 120 songs.
void Ctn_Glb::LimitMaxBankSong() {
    // A byte of 127 becomes 119; 119 or less stays as it is.
    if (DataGlb[GlobalBlock::kMaxBankSong] >= 120) DataGlb[GlobalBlock::kMaxBankSong] = 119;
}

void Ctn_Glb::FillGroup(Group group) {
    FillLbx(group);
    // Under the guard Lbx_Change returns before it records a row, so the row that FillLbx selected
    // is recorded here.
    RowOf(group) = 0;
    FillGroupDcb(group, 0);
}

void Ctn_Glb::FillLbx(Group group) {
    for (const SettingRow& setting : Of(group)) {
        ListOf(group)->SetCellText(setting.row, setting.column, CellText(setting, Block()));
    }
    ListOf(group)->SetSelectedRow(0);
}

void Ctn_Glb::FillMidiLbx() {
    FillLbx(kMidi);
}

void Ctn_Glb::FillAudLbx() {
    FillLbx(kAudio);
}

void Ctn_Glb::FillOthLbx() {
    FillLbx(kOthers);
}

void Ctn_Glb::FillGroupDcb(Group group, std::int64_t row) {
    if (group == kMidi) FillMidiDcb(row);
    if (group == kAudio) FillAudDcb(row);
    if (group == kOthers) FillOthDcb(row);
}

// Every caller sets RowMidi to `row` first, so labels, enabling and choices are those of one row.
void Ctn_Glb::FillMidiDcb(std::int64_t row) {
    if (row < 0 || row >= std::ssize(kMidiRowNames)) return;
    for (int menu = 0; menu < kMidiMenus; ++menu) {
        // A null setting means that this row does not use the menu, which is then switched off.
        if (const SettingRow* const setting = MidiSetting(static_cast<int>(row), menu)) {
            OfferPopup(SelDcb_GlbMidi[menu], SelLbl_GlbMidi[menu], setting->label, setting->choices(Block()),
                       RowOfByte(*setting, Block()));
        } else {
            SetPopupOff(SelDcb_GlbMidi[menu], SelLbl_GlbMidi[menu]);
        }
    }
}

void Ctn_Glb::FillAudDcb(std::int64_t row) {
    FillSingleMenu(kAudio, row, Dcb_GlbAud, Lbl_GlbAud);
}

void Ctn_Glb::FillOthDcb(std::int64_t row) {
    FillSingleMenu(kOthers, row, Dcb_GlbOth, Lbl_GlbOth);
}

// The AUDIO and OTHERS groups have one menu each; its label and enabling stay as they are.
void Ctn_Glb::FillSingleMenu(Group group, std::int64_t row, ui::PopupMenu* menu, ui::Label* label) {
    // The row indexes the group's settings. One out of range returns before the menu is emptied,
    // so the menu keeps what it showed.
    if (row < 0 || row >= std::ssize(Of(group))) return;
    const SettingRow& setting = Of(group)[row];
    menu->RemoveAllRows();
    label->setText(setting.label);
    menu->AddRows(setting.choices(Block()));
    menu->SetSelectedIndex(RowOfByte(setting, Block()));
}

void Ctn_Glb::Lbx_Change(Group group) {
    const int row = ListOf(group)->SelectedRow();
    if (row < 0 || row >= ListOf(group)->RowCount() || GlbDisplaying != 0) return;
    RowOf(group) = row;
    // Refilling a pop-up also selects in it. Without the guard its handler would take that for a
    // user's choice and store it.
    GlbDisplaying = 1;
    FillGroupDcb(group, row);
    // Clearing the guard is right here because the check above let the call through only when it
    // was 0.
    GlbDisplaying = 0;
}

// Enables exactly the menus that the clicked row uses; the labels keep their texts.
void Ctn_Glb::Lbx_GlbMidi_CellClick(int row) {
    for (int menu = 0; menu < kMidiMenus; ++menu) {
        // Menus are used from the left: if MidiRowMenus gives 2, menus 0 and 1 are enabled and the
        // rest are disabled.
        const bool used = menu < MidiRowMenus(row);
        SelDcb_GlbMidi[menu]->setEnabled(used);
        SelLbl_GlbMidi[menu]->SetTextColor(used ? kCaptionOn : kUnusedAfterClick);
    }
}

void Ctn_Glb::Dcb_GlbMidi_SelectionChanged(int menu) {
    ui::PopupMenu* const popup = SelDcb_GlbMidi[menu];
    const std::optional<int> chosen = ChosenRow(popup);
    // The setting comes from RowMidi, the row the pop-ups were filled for, and not from the list's
    // present selection.
    const SettingRow* const setting = MidiSetting(static_cast<int>(RowMidi), menu);
    if (!chosen || GlbDisplaying != 0 || !setting) return;
    Lbx_GlbMidi->SetCellText(setting->row, setting->column, ChosenCellText(*setting, popup->SelectedText()));
    // The offset turns a pop-up row into the stored byte: with an offset of 39, row 81 is stored
    // as 120.
    DataGlb[setting->byte] = static_cast<std::uint8_t>(*chosen + setting->offset);
}

void Ctn_Glb::Dcb_GlbAud_SelectionChanged() {
    const std::optional<int> chosen = ChosenRow(Dcb_GlbAud);
    if (!chosen || GlbDisplaying != 0 || RowAud < 0 || RowAud >= std::ssize(Of(kAudio))) return;
    const SettingRow& setting = Of(kAudio)[RowAud];
    Lbx_GlbAud->SetCellText(setting.row, setting.column, Dcb_GlbAud->SelectedText());
    DataGlb[setting.byte] = static_cast<std::uint8_t>(*chosen + setting.offset);
    // Both ends of the range count. The call comes after the byte is stored, so whatever reads
    // DataGlb in it finds the new value.
    if (setting.byte >= GlobalBlock::kOutRightShown && setting.byte <= GlobalBlock::kLoop10Shown) {
        main_.ChangePstOdr();
    }
}

void Ctn_Glb::Dcb_GlbOth_SelectionChanged() {
    const std::optional<int> chosen = ChosenRow(Dcb_GlbOth);
    if (!chosen || GlbDisplaying != 0 || RowOth < 0 || RowOth >= std::ssize(Of(kOthers))) return;
    const SettingRow& setting = Of(kOthers)[RowOth];
    Lbx_GlbOth->SetCellText(setting.row, setting.column, Dcb_GlbOth->SelectedText());
    DataGlb[setting.byte] = static_cast<std::uint8_t>(*chosen + setting.offset);

    // Choice 0 leaves the song limit alone. From choice 1 up, a byte of 120 or more is cut to 119,
    // and the cell is rewritten here because LimitMaxBankSong changes only the byte.
    if (setting.byte == GlobalBlock::kOperationMode && *chosen >= 1 &&
        DataGlb[GlobalBlock::kMaxBankSong] >= 120) {
        LimitMaxBankSong();
        // The distance between the two bytes serves as the index, which holds only while the
        // OTHERS settings stand in byte order, starting with the operation mode.
        const SettingRow& maxBankSong = Of(kOthers)[GlobalBlock::kMaxBankSong - GlobalBlock::kOperationMode];
        Lbx_GlbOth->SetCellText(maxBankSong.row, maxBankSong.column, CellText(maxBankSong, Block()));
    }
    if (setting.byte == GlobalBlock::kSlotsPerSong) main_.ChangeSngPis(0);
}

void Ctn_Glb::ShowSetlistTitle(std::int64_t setlist) {
    const SettingRow& mode = Of(kOthers)[0];
    // Mode n stands for setlist n - 1, so a new title for setlist 2 changes the cell only when the
    // mode byte is 3.
    if (setlist >= 0 && setlist < std::ssize(Module1::TtlSet) &&
        DataGlb[GlobalBlock::kOperationMode] == setlist + 1) {
        // The text comes from TtlSet, so the table must hold the new title before this method is
        // called.
        Lbx_GlbOth->SetCellText(mode.row, mode.column, Module1::TtlSet[setlist]);
    }
    // Without the guard: the reselection re-stores the mode as a choice would.
    if (RowOth == 0 && Dcb_GlbOth->isEnabled()) {
        // The rows are built again so that the pop-up takes up the changed title, and the stored
        // mode is then selected again.
        Dcb_GlbOth->RemoveAllRows();
        Dcb_GlbOth->AddRows(mode.choices(Block()));
        Dcb_GlbOth->SetSelectedIndex(RowOfByte(mode, Block()));
    }
}
