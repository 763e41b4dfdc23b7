/*
 * Moves titles and whole switch records between the page, the image in memory and the connected
 * unit. Title edits are stored at once and announced through ChangeSwTtl, and the context menu
 * starts the copying, resetting, reading or writing of a switch. After a read or reset, ReadTtl
 * runs before the title fields are set from TtlSw and TtlPg.
 */
#include <algorithm>

#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "model/Titles.h"
#include "pages/RecordMenu.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;
using namespace SwitchRecord;

namespace {

constexpr int kSlotsShown = 9;
// Eight pages of nine switches, so valid copy rows are 0 to 71.
constexpr int kCopyRows = 8 * kSlotsShown;

std::span<std::uint8_t> PageTitleIn(std::span<std::uint8_t> block, std::int64_t page) {
    // The titles lie one after another: page 2 starts at byte 2 * kTitleSize.
    return block.subspan(page * kTitleSize, kTitleSize);
}

}  // namespace

void Ctn_Sw::InSwTxf(std::int64_t n, const QString& title) {
    TtlSw[NrPgOnSw][n] = title;
    main_.ChangeSwTtl(NrPgOnSw * kSlotsPerPage + n);
}

void Ctn_Sw::StorePageTitle(const QString& title) {
    TtlPg[NrPgOnSw] = title;
    main_.ChangeSwTtl(NrPgOnSw * kSlotsPerPage + PressSw);
}

void Ctn_Sw::SetSwitchTitle(std::int64_t slot, const QString& text) {
    switchTitles_[slot]->SetText(text);
}

void Ctn_Sw::Txf_SwSw_MouseDown(int slot) {
    ActSw(slot);
}

void Ctn_Sw::Ovl_SwSw_ConstructContextualMenu(ui::ContextMenu& menu) {
    AddRecordItems(menu, main_);
}

// The press that opened the menu has selected the clicked switch.
void Ctn_Sw::Ovl_SwSw_ContextualMenuAction(int slot, const ui::MenuItem& chosen) {
    switch (RecordCommandOf(chosen)) {
        case RecordCommand::Copy: copy_->Start(AddSw); break;
        case RecordCommand::Default:
            SwDisplaying = 1;
            MakeDefault(slot);
            SwDisplaying = 0;
            break;
        case RecordCommand::Read: ActRead(AddSw); break;
        case RecordCommand::Write: ActWrite(AddSw); break;
        case RecordCommand::None: break;
    }
}

void Ctn_Sw::ActRead(std::int64_t k) {
    const std::int64_t page = NrPgOnSw;
    // Must return to 0 on each way out, or the page's handlers would go on ignoring the user.
    SwDisplaying = 1;
    if (!main_.DeviceRead(DeviceArea::Switches, k)) {
        SwDisplaying = 0;
        return;
    }
    // Without the titles the switch is still shown as read; the status says the read failed.
    if (main_.DeviceRead(DeviceArea::PageTitles, 0)) {
        std::ranges::copy(PageTitleIn(BufferData, page), PageTitleIn(DataPgTtl, page).begin());
    }
    main_.ReadTtl();
    // A read shows the normal action with the first audio and MIDI rows, as after a click on the
    // switch.
    NorHld = RowAud = RowMidi = 0;
    LoadShownAction();
    Redraw();
    SetSwitchTitle(PressSw, TtlSw[NrPgOnSw][PressSw]);
    pageTitle_->SetText(TtlPg[NrPgOnSw]);
    SelTxf_SwSw[PressSw]->setFocus();
    main_.ChangeSwTtl(NrPgOnSw * kSlotsPerPage + PressSw);
    SwDisplaying = 0;
}

// The unit gets its own page titles back with the shown page's title from the image; the image keeps
// the titles that the user gave the other pages.
void Ctn_Sw::ActWrite(std::int64_t k) {
    const std::int64_t page = NrPgOnSw;
    // Done before anything is written, so a failed read ends the command with the switch not sent.
    // BufferData then holds the unit's titles, in which one is replaced.
    if (!main_.DeviceRead(DeviceArea::PageTitles, 0)) {
        main_.Lbl_Status->setText("Writing failed.");
        return;
    }
    std::ranges::copy(PageTitleIn(DataPgTtl, page), PageTitleIn(BufferData, page).begin());
    if (!main_.DeviceWrite(DeviceArea::Switches, k)) return;
    main_.DeviceWrite(DeviceArea::PageTitles, 0);
}

void Ctn_Sw::MakeDefault(std::int64_t n) {
    // The timer is stopped while the record changes and ResumePoll ends the pause, so do not
    // return in between.
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    const std::int64_t record = NrPgOnSw * kSlotsPerPage + n;
    DefaultRecord(DeviceArea::Switches, record);
    main_.ReadTtl();
    SetSwitchTitle(n, TtlSw[NrPgOnSw][n]);
    ActSw(n);
    main_.ChangeSwTtl(record);
    main_.Lbl_Status->setText("Default completed.");
    ConnectDeviceOld = kNoUnit;
    main_.ResumePoll();
}

void Ctn_Sw::CopySwitch(std::int64_t source, std::int64_t row) {
    if (row < 0 || row >= kCopyRows) return;
    // A row counts nine switches per page, a record number kSlotsPerPage: row 20 is page 2, slot 2
    // and becomes record 2 * kSlotsPerPage + 2.
    const std::int64_t page = row / kSlotsShown, slot = row % kSlotsShown;
    const std::int64_t target = page * kSlotsPerPage + slot;
    const std::int64_t sourcePage = source / kSlotsPerPage, sourceSlot = source % kSlotsPerPage;
    DataSw[target] = DataSw[source];
    TtlSw[page][slot] = TtlSw[sourcePage][sourceSlot];
    if (page == NrPgOnSw && sourcePage == NrPgOnSw) SetSwitchTitle(slot, SelTxf_SwSw[sourceSlot]->text());
    main_.ChangeSwTtl(target);
    main_.Lbl_Status->setText("Copy completed");
    main_.ResetConnect();
}
