#include "model/Records.h"
#include "service/AccessCodes.h"
#include "service/WindowSecret.h"
#include "toolkit/Prompts.h"
#include "transfer/Ctn_Trn.h"

using namespace Module1;
using ui::PopupMenu;

namespace {

constexpr int kStoresNothing = -1;

QStringList Letters() {
    return {"L", "M", "N", "O", "P", "Q", "R"};
}

QStringList FixedPart() {
    return {"14"};
}

QStringList TwoDigits() {
    QStringList rows;
    for (int n = 0; n < 100; ++n) rows << QString::number(n).rightJustified(2, '0');
    return rows;
}

// The six service pop-ups in handler order, and the service-block byte that each writes.
const struct {
    PopupMenu* Ctn_Trn::*popup;
    QStringList (*rows)();
    int byte;
    int valueOfRow0;
} kServicePopups[] = {
    {&Ctn_Trn::Dcb_TransSerial1, Letters, ServiceBlock::kSerialLetter, 'L'},
    {&Ctn_Trn::Dcb_TransSerial2, TwoDigits, ServiceBlock::kSerialFirstPart, 0},
    {&Ctn_Trn::Dcb_TransSerial3, FixedPart, kStoresNothing, 0},
    {&Ctn_Trn::Dcb_TransSerial4, TwoDigits, ServiceBlock::kSerialThirdPart, 0},
    {&Ctn_Trn::Dcb_TransData, TwoDigits, ServiceBlock::kDataVersion, 0},
    {&Ctn_Trn::Dcb_TransHardware, TwoDigits, ServiceBlock::kHardwareVersion, 0},
};

}  // namespace

void Ctn_Trn::ConnectAdministrator() {
    Btn_TransLogin->Action.Connect(this, &Ctn_Trn::Btn_TransLogin_Action);
    Btn_TransData->Action.Connect(this, &Ctn_Trn::Btn_TransData_Action);
    for (int i = 0; i < std::ssize(kServicePopups); ++i)
        (this->*kServicePopups[i].popup)->SelectionChanged.Connect([this, i] { Dcb_TransService_SelectionChanged(i); });
}

// A refused code changes nothing: the program goes on, with every pop-up as it was.
void Ctn_Trn::Btn_TransLogin_Action() {
    const service::Access access = service::CheckAccessCode(Tf_TransPassword->text());
    if (access == service::Access::None) {
        ui::MessageBox("The password is wrong.", ui::MessageIcon::Warning);
        return;
    }

    // They show no choice, whatever the service block holds.
    for (const auto& service : kServicePopups) {
        PopupMenu* const popup = this->*service.popup;
        popup->RemoveAllRows();
        popup->AddRows(service.rows());
    }
    if (access == service::Access::Service) {
        for (QWidget* const control : std::initializer_list<QWidget*>{
                 Btn_TransData, Llb_TransSerial, Llb_TransData, Llb_TransHardware, Dcb_TransHardware, Dcb_TransData,
                 Dcb_TransSerial1, Dcb_TransSerial2, Dcb_TransSerial3, Dcb_TransSerial4}) {
            control->show();
        }
    }

    for (PopupMenu* const range : {Dcb_Dump2, Dcb_Dump3}) {
        range->RemoveAllRows();
        range->setEnabled(false);
    }
    if (AddDumpArea == 0) {
        AddDumpArea = 1;
        Dcb_Dump1->AddRow("Admin");
    }
    Dcb_Dump1->SetSelectedIndex(0);
}

void Ctn_Trn::Dcb_TransService_SelectionChanged(int popup) {
    const auto& service = kServicePopups[popup];
    const int row = (this->*service.popup)->SelectedIndex();
    if (service.byte == kStoresNothing || row < 0 || row >= (this->*service.popup)->RowCount()) return;
    DataSec[service.byte] = static_cast<std::uint8_t>(service.valueOfRow0 + row);
}

void Ctn_Trn::LockAdministrator(bool locked) {
    // A login would empty the dump choice under a running dump, and its refusal box would halt the run.
    Btn_TransLogin->setEnabled(!locked);
    // The pop-ups write the service block and the raw-data window the image, which a run reads or sends.
    for (const auto& service : kServicePopups) (this->*service.popup)->setEnabled(!locked);
    RunLocked = locked;
    if (WindowSecret1) WindowSecret1->LockForRun(locked);
}

// A closed window is deleted once its handlers have returned, so a press then makes a fresh one.
void Ctn_Trn::Btn_TransData_Action() {
    if (!WindowSecret1 || !WindowSecret1->isVisible()) {
        WindowSecret1 = new WindowSecret(window(), main_);
        WindowSecret1->LockForRun(RunLocked);
    }
    WindowSecret1->showNormal();
    WindowSecret1->raise();
    WindowSecret1->activateWindow();
}
