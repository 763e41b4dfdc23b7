#include <QFileInfo>
#include <optional>
#include <utility>

#include "files/DataFile.h"
#include "files/FileAccess.h"
#include "model/Records.h"
#include "toolkit/Prompts.h"
#include "transfer/Ctn_Trn.h"

using namespace Module1;

namespace {

const ui::FileType kDataFileType{"Pzr File (*.pzr)", "pzr"};

// Runs its action however the scope is left.
template <typename Action>
class AtEnd {
public:
    explicit AtEnd(Action action) : action_(std::move(action)) {}
    AtEnd(const AtEnd&) = delete;
    AtEnd& operator=(const AtEnd&) = delete;
    ~AtEnd() { action_(); }

private:
    Action action_;
};

files::DataFileBytes FileBufferOut() {
    return std::span(BufferOut).first<files::kDataFileSize>();
}

files::DataFileBytes FileBufferIn() {
    return std::span(BufferIn).first<files::kDataFileSize>();
}

QString NameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

QString ReadProblem(const QString& path, const files::ReadResult& read) {
    if (read.outcome == files::ReadResult::kWrongSize) {
        return QString("Not a data file: it has %1 bytes, a data file has %2.")
            .arg(read.size)
            .arg(files::kDataFileSize);
    }
    return "The file " + NameOf(path) + " cannot be read: " + read.reason;
}

}  // namespace

void Ctn_Trn::FileMake() {
    files::Build(FileBufferOut(), static_cast<std::uint8_t>(Version[0]), static_cast<std::uint8_t>(Version[1]));
}

void Ctn_Trn::FileArrange() {
    ChkBitError = 0;
    const files::CheckResult checked = files::Check(FileBufferIn());
    if (checked.fault) {
        ChkBitError = 1;
        ErrorString = files::HeaderErrorText(*checked.fault);
        return;
    }
    files::Commit(*checked.image);
}

void Ctn_Trn::Btn_TransNew_Action() {
    if (ui::MessageBox("Start a new edit with default setting.", ui::MessageIcon::Warning,
                       ui::MessageButtons::OkCancel) == ui::MessageResult::Ok) {
        main_.DisplayNew();
    }
}

void Ctn_Trn::Btn_TransSave_Action() {
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    const AtEnd end([this] {
        DataSec[ServiceBlock::kEditorMajor] = 0;
        DataSec[ServiceBlock::kEditorMinor] = 0;
        ConnectDeviceOld = kNoUnit;
        main_.ResumePoll();
    });

    FileMake();
    const std::optional<QString> path = ui::SaveFileDialog(kDataFileType);
    if (!path) return;
    if (const std::optional<QString> reason = files::SaveWhole(*path, FileBufferOut())) {
        main_.Lbl_Status->setText("Data file not saved.");
        ui::MessageBox("The file " + NameOf(*path) + " cannot be saved: " + *reason, ui::MessageIcon::None);
        return;
    }
    main_.Lbl_Status->setText("Data file saved successfully.");
}

void Ctn_Trn::Btn_TransOpen_Action() {
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    const AtEnd end([this] {
        ConnectDeviceOld = kNoUnit;
        main_.ResumePoll();
    });

    const std::optional<QString> path = ui::OpenFileDialog(kDataFileType);
    ChkBitError = 0;
    if (!path) return;
    const files::ReadResult read = files::ReadExactly(*path, FileBufferIn());
    if (read.outcome == files::ReadResult::kMissing) return;

    QString problem;
    if (read.outcome == files::ReadResult::kRead) {
        FileArrange();
        problem = ErrorString;
    } else {
        ChkBitError = 1;
        problem = ReadProblem(*path, read);
    }
    if (ChkBitError != 0) {
        main_.Lbl_Status->setText("Data file not opened.");
        ui::MessageBox(problem, ui::MessageIcon::None);
        return;
    }
    main_.DisplayLoad();
    main_.Lbl_Status->setText("Data file opened successfully.");
}
