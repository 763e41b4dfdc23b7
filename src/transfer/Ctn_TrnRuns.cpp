#include <QStringList>
#include <algorithm>

#include "device/WholeUnit.h"
#include "files/DataFile.h"
#include "model/Titles.h"
#include "toolkit/Controls.h"
#include "toolkit/InputGuard.h"
#include "toolkit/Prompts.h"
#include "transfer/Ctn_Trn.h"

using namespace Module1;
using device::RunEnd;
using device::UnitPlace;

namespace {

constexpr int kPauseMs = 300;

// The areas of each "Dump Area" row; the ranged rows take their records from "From" and "To".
const std::vector<DeviceArea> kDumpAreas[] = {
    {DeviceArea::Presets, DeviceArea::Songs, DeviceArea::Setlists, DeviceArea::Switches,
     DeviceArea::PageTitles, DeviceArea::Devices, DeviceArea::Pedals, DeviceArea::SysEx, DeviceArea::Global},
    {DeviceArea::Presets},
    {DeviceArea::Songs},
    {DeviceArea::Setlists},
    {DeviceArea::Switches, DeviceArea::PageTitles},
    {DeviceArea::Devices},
    {DeviceArea::Pedals},
    {DeviceArea::SysEx},
    {DeviceArea::Global},
    {DeviceArea::Service},
};

QString PlaceName(const UnitPlace& place) {
    const auto number = QString::number(place.unit);
    switch (place.area) {
        case DeviceArea::Presets:
            return place.unit == 800 ? "the global preset" : "preset " + Numbered("", place.unit + 1, 3);
        case DeviceArea::Songs: return "song " + Numbered("", place.unit + 1, 3);
        case DeviceArea::Setlists: return "setlist " + Numbered("", place.unit + 1, 2);
        case DeviceArea::Switches: return "switch record " + number;
        case DeviceArea::PageTitles: return "the page titles";
        case DeviceArea::Devices: return "MIDI device block " + number;
        case DeviceArea::Pedals: return "expression pedal block " + number;
        case DeviceArea::SysEx: return "SysEx block " + number;
        case DeviceArea::Global: return "the global settings";
        case DeviceArea::Service: return "the service block";
    }
    return {};
}

QString LoadFailureText(const RunEnd& end) {
    const QString where = end.step == RunEnd::kHold      ? "at the hold request"
                          : end.step == RunEnd::kRelease ? "at the release request, after the last record"
                                                         : "at " + PlaceName(end.place);
    return "Loading stopped " + where +
           ": the unit's answer did not come whole.\n"
           "The edit is unchanged.";
}

QString DumpFailureText(const RunEnd& end) {
    if (end.step == RunEnd::kHold)
        return "Dumping stopped at the hold request: the unit did not answer.\nNo record was sent.";
    if (end.step == RunEnd::kRelease)
        return "Dumping stopped at the release request: the unit did not answer.\n"
               "Every record was sent, but the unit may not have stored the last one.";
    return "Dumping stopped at " + PlaceName(end.place) +
           ": the unit did not answer.\n"
           "The unit holds what was sent up to and with that record; the records after it were not sent.";
}

QStringList RangeRows(int dumpArea) {
    QStringList rows;
    if (dumpArea == 1) {
        for (int n = 1; n <= 800; ++n) rows << Numbered("Preset ", n, 3);
        rows << "Global Pst";
    } else if (dumpArea == 2) {
        for (int n = 1; n <= 800; ++n) rows << Numbered("Song ", n, 3);
    } else if (dumpArea == 3) {
        for (int n = 1; n <= 64; ++n) rows << Numbered("Setlist ", n, 2);
    }
    return rows;
}

}  // namespace

void Ctn_Trn::LockForRun(bool locked) {
    for (ui::RoundRectangle* const frame : {Rr_Trans1, Rr_Trans2, Rr_Trans3}) frame->setEnabled(!locked);
    LockAdministrator(locked);
    main_.EnBtnRr(locked ? 0 : 1);
}

void Ctn_Trn::StartProgress(const QString& status) {
    main_.Lbl_Status->setText(status);
    main_.Lbl_percent->setText("0 %");
    main_.ProgressBar1->setValue(0);
    TxCnt = 0;
    PercentOld = 0;
}

void Ctn_Trn::ShowProgress(std::int64_t done) {
    TxCnt = done;
    const std::int64_t percent = std::min<std::int64_t>(TxCnt * 100 / TxTotalCnt, 100);
    if (percent == PercentOld) return;
    main_.Lbl_percent->setText(QString::number(percent) + " %");
    main_.ProgressBar1->setValue(static_cast<int>(percent));
    PercentOld = percent;
}

void Ctn_Trn::EndRun() {
    main_.Lbl_percent->setText("");
    main_.ProgressBar1->setValue(0);
    ConnectDeviceOld = kNoUnit;
    LockForRun(false);
    main_.ResumePoll();
}

device::RunHooks Ctn_Trn::RunHooks() {
    return {[] { return ForceQuit == 0; }, ui::KeepAliveInLongRun,
            [this](std::int64_t done) { ShowProgress(done); }};
}

std::unique_ptr<device::Link> Ctn_Trn::OpenForRun(const QString& question,
                                                  const std::function<void()>& afterPause) {
    auto link = device::Link::Open();
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    WaitTime(kPauseMs);
    if (ForceQuit == 1) return nullptr;
    if (afterPause) afterPause();
    if (link && ConnectDevice == kConnected &&
        ui::MessageBox(question, ui::MessageIcon::Warning, ui::MessageButtons::OkCancel) ==
            ui::MessageResult::Ok &&
        ForceQuit == 0) {
        return link;
    }
    link.reset();
    main_.ResumePoll();
    return nullptr;
}

void Ctn_Trn::Btn_TransLoad_Action() {
    auto link = OpenForRun("Load all data from Korvane.");
    if (!link) return;
    const std::vector<UnitPlace> plan = device::WholeUnitPlan();
    LockForRun(true);
    StartProgress("Loading...");
    main_.HidError = 0;
    TxTotalCnt = std::ssize(plan);

    // The image changes only once all of it came.
    files::StagedImage staged;
    const RunEnd end = device::ReadUnits(
        *link, plan,
        [&](const UnitPlace& place) { return staged.Unit(place.area, static_cast<int>(place.unit)); },
        RunHooks());
    link.reset();
    if (end.outcome == RunEnd::kClosed) return;

    if (end.outcome == RunEnd::kCompleted) {
        files::Commit(staged);
        main_.Lbl_Status->setText("Data Load completed.");
        ui::MessageBox("Data Load completed.", ui::MessageIcon::Information);
        if (ForceQuit == 1) return;
        main_.DisplayLoad();
    } else {
        main_.HidError = 1;
        main_.Lbl_Status->setText("Reading failed.");
        ui::MessageBox(LoadFailureText(end), ui::MessageIcon::Warning);
        if (ForceQuit == 1) return;
    }
    EndRun();
}

std::vector<UnitPlace> Ctn_Trn::BuildDumpPlan() {
    const int row = Dcb_Dump1->SelectedIndex();
    if (row < 0 || row >= std::ssize(kDumpAreas)) return {};
    std::vector<UnitPlace> plan;
    for (const DeviceArea area : kDumpAreas[row]) {
        const bool ranged = DumpAreaHasRange();
        const int first = ranged ? Dcb_Dump2->SelectedIndex() : 0;
        const int last = ranged ? Dcb_Dump3->SelectedIndex() : LayoutOf(area).Units() - 1;
        if (first < 0) continue;
        for (int unit = first; unit <= last; ++unit) plan.push_back({area, unit});
    }
    TxTotalCnt = std::ssize(plan);
    return plan;
}

void Ctn_Trn::Btn_TransDump_Action() {
    std::vector<UnitPlace> plan;
    auto link = OpenForRun("Dump data to Korvane.", [&] { plan = BuildDumpPlan(); });
    if (!link) return;
    LockForRun(true);
    StartProgress("Dumping...");
    main_.HidError = 0;

    const RunEnd end = device::WriteUnits(
        *link, plan,
        [](const UnitPlace& place) {
            return std::span<const std::uint8_t>(UnitBytes(place.area, place.unit));
        },
        RunHooks());
    link.reset();
    if (end.outcome == RunEnd::kClosed) return;

    if (end.outcome == RunEnd::kCompleted) {
        main_.Lbl_Status->setText("Data Dump completed.");
        ui::MessageBox("Data Dump completed.", ui::MessageIcon::Information);
    } else {
        main_.Lbl_Status->setText("Writing failed.");
        ui::MessageBox(DumpFailureText(end), ui::MessageIcon::Warning);
    }
    if (ForceQuit == 1) return;
    main_.DisplayLoad();
    EndRun();
}

void Ctn_Trn::Dcb_Dump1_SelectionChanged() {
    const int row = Dcb_Dump1->SelectedIndex();
    if (row < 0 || row >= Dcb_Dump1->RowCount()) return;
    Dcb_Dump2->RemoveAllRows();
    Dcb_Dump3->RemoveAllRows();
    const bool ranged = DumpAreaHasRange();
    if (ranged) {
        const QStringList rows = RangeRows(row);
        Dcb_Dump2->AddRows(rows);
        Dcb_Dump3->AddRows(rows);
        Dcb_Dump2->SetSelectedIndex(0);
        Dcb_Dump3->SetSelectedIndex(0);
    }
    Dcb_Dump2->setEnabled(ranged);
    Dcb_Dump3->setEnabled(ranged);
}

// "From" never lies after "To": moving one past the other pulls it along.
void Ctn_Trn::Dcb_Dump2_SelectionChanged() {
    const int from = Dcb_Dump2->SelectedIndex();
    if (from < 0 || from >= Dcb_Dump2->RowCount()) return;
    if (Dcb_Dump3->SelectedIndex() < from) Dcb_Dump3->SetSelectedIndex(from);
}

void Ctn_Trn::Dcb_Dump3_SelectionChanged() {
    const int to = Dcb_Dump3->SelectedIndex();
    if (to < 0 || to >= Dcb_Dump3->RowCount()) return;
    if (to < Dcb_Dump2->SelectedIndex()) Dcb_Dump2->SetSelectedIndex(to);
}
