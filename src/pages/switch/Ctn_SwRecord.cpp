#include <algorithm>

#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "model/Titles.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;
using namespace SwitchRecord;

namespace {

constexpr int kSlotsShown = 9;

std::span<std::uint8_t> PageTitleIn(std::span<std::uint8_t> block, std::int64_t page) {
    return block.subspan(page * kTitleSize, kTitleSize);
}

}  // namespace

void Ctn_Sw::InSwTxf(std::int64_t n) {
    const std::int64_t record = NrPgOnSw * kSlotsPerPage + n;
    const TitleField title = TitleOf(DeviceArea::Switches, record);
    EncodeTitle(SelTxf_SwSw[n]->text(), title);
    TtlSw[NrPgOnSw][n] = DecodeTitle(title);
    main_.ChangeSwTtl(record);
}

void Ctn_Sw::TxF_SwPgTtl_KeyUp() {
    const TitleField title = TitleOf(DeviceArea::PageTitles, NrPgOnSw);
    EncodeTitle(TxF_SwPgTtl->text(), title);
    TtlPg[NrPgOnSw] = DecodeTitle(title);
    main_.ChangeSwTtl(NrPgOnSw * kSlotsPerPage + PressSw);
}

void Ctn_Sw::Txf_SwSw_MouseDown(int slot) {
    ActSw(slot);
}

void Ctn_Sw::ActRead(std::int64_t k) {
    const std::int64_t page = NrPgOnSw;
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
    NorHld = RowAud = RowMidi = 0;
    LoadShownAction();
    Redraw();
    SelTxf_SwSw[PressSw]->setText(TtlSw[NrPgOnSw][PressSw]);
    TxF_SwPgTtl->setText(TtlPg[NrPgOnSw]);
    SelTxf_SwSw[PressSw]->setFocus();
    main_.ChangeSwTtl(NrPgOnSw * kSlotsPerPage + PressSw);
    SwDisplaying = 0;
}

// The unit gets its own page titles back with the shown page's title from the image; the image keeps
// the titles that the user gave the other pages.
void Ctn_Sw::ActWrite(std::int64_t k) {
    const std::int64_t page = NrPgOnSw;
    if (!main_.DeviceRead(DeviceArea::PageTitles, 0)) {
        main_.Lbl_Status->setText("Writing failed.");
        return;
    }
    std::ranges::copy(PageTitleIn(DataPgTtl, page), PageTitleIn(BufferData, page).begin());
    if (!main_.DeviceWrite(DeviceArea::Switches, k)) return;
    main_.DeviceWrite(DeviceArea::PageTitles, 0);
}

void Ctn_Sw::MakeDefault(std::int64_t n) {
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    const std::int64_t record = NrPgOnSw * kSlotsPerPage + n;
    DefaultRecord(DeviceArea::Switches, record);
    main_.ReadTtl();
    SelTxf_SwSw[n]->setText(TtlSw[NrPgOnSw][n]);
    ActSw(n);
    main_.ChangeSwTtl(record);
    main_.Lbl_Status->setText("Default completed.");
    ConnectDeviceOld = kNoUnit;
    main_.ResumePoll();
}

void Ctn_Sw::Tmr_CopySw_Action() {
    if (CopyDone == kCopyPending) return;
    const bool confirmed = CopyDone == kCopyConfirmed;
    CopyDone = kCopyPending;
    Tmr_CopySw->SetRunMode(ui::Timer::kOff);
    if (!confirmed) return;

    const std::int64_t source = NrPgOnSw * kSlotsPerPage + PressSw;
    AddSw = source;
    const std::int64_t page = CopyAdd / kSlotsShown, slot = CopyAdd % kSlotsShown;
    const std::int64_t target = page * kSlotsPerPage + slot;
    DataSw[target] = DataSw[source];
    TtlSw[page][slot] = TtlSw[NrPgOnSw][PressSw];
    if (page == NrPgOnSw) SelTxf_SwSw[slot]->setText(SelTxf_SwSw[PressSw]->text());
    main_.ChangeSwTtl(target);
    main_.Lbl_Status->setText("Copy completed");
    main_.ResetConnect();
}
