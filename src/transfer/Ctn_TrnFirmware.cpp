#include <QFileInfo>

#include "device/WholeUnit.h"
#include "files/FirmwareFile.h"
#include "toolkit/Controls.h"
#include "toolkit/InputGuard.h"
#include "toolkit/Prompts.h"
#include "toolkit/Shapes.h"
#include "transfer/Ctn_Trn.h"

using namespace Module1;

namespace {

const ui::FileType kFirmwareFileType{"Pzu File (*.pzu)", "pzu"};

QString UpdateFailureText(const device::UpdateEnd& end, std::int64_t lines) {
    const QString where = QString("line %1 of %2").arg(end.line + 1).arg(lines);
    return "The update stopped at " + (end.atProgressReport ? "the progress report after " + where : where) +
           ": the unit did not acknowledge it.\nThe unit is to be updated again.";
}

}  // namespace

void Ctn_Trn::Btn_TransOpenF_Action() {
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    if (EnBtnOpenF) {
        const std::optional<QString> path = ui::OpenFileDialog(kFirmwareFileType);
        if (path && QFileInfo::exists(*path)) OpenFirmwareFile(*path);
        // A cancelled dialog leaves the verdict on the lines already read.
        EnBtnUpdate = files::AcceptsFirmware(FirmwareLine);
        ControlBtn();
        WaitTime(2000);
    }
    main_.ProgressBar1->setValue(0);
    main_.Lbl_percent->setText("");
    main_.ResumePoll();
}

void Ctn_Trn::OpenFirmwareFile(const QString& path) {
    // Nothing of a refused file may be sent, also after a later cancelled dialog.
    EnBtnUpdate = false;
    ControlBtn();
    FirmwareLine = -1;
    const auto read = files::ReadFirmwareFile(path);
    const QString name = QFileInfo(path).fileName();
    if (const QString* const reason = std::get_if<QString>(&read)) {
        // The lines of the file named before are gone.
        main_.Lbl_Status->setText("Firmware File : " + name);
        ui::MessageBox("The file " + name + " cannot be read: " + *reason, ui::MessageIcon::None);
        return;
    }

    main_.ProgressBar1->setValue(0);
    std::int64_t shown = 0;
    const auto lineDone = [&](std::int64_t lines) {
        const std::int64_t percent = std::min<std::int64_t>(lines / 140, 100);
        if (percent != shown && percent % 2 == 0) {
            main_.ProgressBar1->setValue(static_cast<int>(percent));
            main_.Lbl_percent->setText(QString::number(percent) + " %");
            shown = percent;
        }
        // Without input: a click could start another OPEN on the buffer being filled.
        ui::KeepAliveInExchange();
    };
    const files::FirmwareVerdict verdict =
        files::CutFirmware(std::get<std::vector<std::uint8_t>>(read), FirmwareBuffer, FirmwareRow, lineDone);
    FirmwareLine = verdict.lastLine;
    main_.Lbl_Status->setText("Firmware File : " + name);
    if (verdict.problem) ui::MessageBox(*verdict.problem, ui::MessageIcon::None);
}

void Ctn_Trn::Btn_TransUpdate_Action() {
    auto link = device::Link::Open();
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    WaitTime(500);
    if (ForceQuit == 1) return;
    if (!link || ConnectDevice != kUpdateMode) {
        link.reset();
        EndUpdateDisconnected("Not Connected");
        EndUpdateRun();
        return;
    }
    if (ui::MessageBox("Start Updating.", ui::MessageIcon::Warning, ui::MessageButtons::OkCancel) !=
        ui::MessageResult::Ok) {
        link.reset();
        main_.ResumePoll();
        return;
    }
    if (ForceQuit == 1) return;

    LockForRun(true);
    main_.Lbl_Status->setText("Updating...");
    main_.Lbl_percent->setText("0 %");
    std::vector<std::span<const std::uint8_t>> lines;
    for (std::int64_t line = 0; line <= FirmwareLine; ++line)
        lines.push_back(std::span(FirmwareBuffer[line]).first(FirmwareRow[line] + 1));
    const auto reported = [this](int percent) {
        main_.ProgressBar1->setValue(percent);
        main_.Lbl_Status->setText("Updating...");
        main_.Lbl_percent->setText(QString::number(percent) + " %");
    };
    const device::UpdateEnd end = device::SendFirmware(
        *link, lines, {[] { return ForceQuit == 0; }, ui::KeepAliveInLongRun, {}}, reported);
    if (end.outcome == device::RunEnd::kClosed) return;
    WaitTime(2000);
    if (ForceQuit == 1) return;

    link.reset();
    if (end.outcome == device::RunEnd::kFailed) {
        EndUpdateDisconnected("Writing failed.");
        ui::MessageBox(UpdateFailureText(end, std::ssize(lines)), ui::MessageIcon::Warning);
    } else {
        main_.Lbl_Status->setText("Firmware Update completed.");
        ui::MessageBox("Firmware Update completed.", ui::MessageIcon::Information);
        main_.Lbl_percent->setText("");
        main_.ProgressBar1->setValue(0);
        ConnectDevice = kNoUnit;
    }
    if (ForceQuit == 1) return;
    EndUpdateRun();
}

void Ctn_Trn::EndUpdateDisconnected(const QString& status) {
    main_.Rr_Connect->SetFillColor(ui::kBlack);
    main_.Lbl_Status->setText(status);
    main_.Lbl_percent->setText("");
    main_.ProgressBar1->setValue(0);
    EnBtnOpenF = EnBtnUpdate = false;
    ConnectDevice = kNoUnit;
    ControlBtn();
}

void Ctn_Trn::EndUpdateRun() {
    main_.ResumePoll();
    LockForRun(false);
}
