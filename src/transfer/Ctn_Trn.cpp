#include "transfer/Ctn_Trn.h"

#include "toolkit/InputGuard.h"

using namespace Module1;

void Ctn_Trn::DisplayInitial() {
    FollowConnection(kNoUnit);
    Dcb_Dump1->AddRows(
        {"All Data", "Presets", "Songs", "Setlist", "Switches", "Devices", "XPDL", "SysEx", "Global"});
    Dcb_Dump1->SetSelectedIndex(0);
    Dcb_Dump2->RemoveAllRows();
    Dcb_Dump3->RemoveAllRows();
    ConnectDevice = kNoUnit;
    ConnectDeviceOld = kNoUnit;
}

void Ctn_Trn::FollowConnection(ConnectState state) {
    const bool updateMode = state == kUpdateMode;
    EnBtnOpenF = updateMode;
    if (!updateMode) EnBtnUpdate = false;  // only an accepted firmware file turns it on
    EnBtnNew = EnBtnOpen = EnBtnSave = !updateMode;
    EnBtnLoad = EnBtnDump = state == kConnected;
    ControlBtn();
}

void Ctn_Trn::ControlBtn() {
    const std::array flags = {EnBtnOpenF, EnBtnUpdate, EnBtnNew, EnBtnOpen, EnBtnLoad, EnBtnSave, EnBtnDump};
    for (std::size_t i = 0; i < flags.size(); ++i) SelBtn_Tr[i]->setEnabled(flags[i]);

    Dcb_Dump1->setEnabled(EnBtnDump);
    Dcb_Dump2->setEnabled(EnBtnDump && DumpAreaHasRange());
    Dcb_Dump3->setEnabled(EnBtnDump && DumpAreaHasRange());
}

// Presets, songs and setlists.
bool Ctn_Trn::DumpAreaHasRange() const {
    return Dcb_Dump1->SelectedIndex() >= 1 && Dcb_Dump1->SelectedIndex() <= 3;
}

void Ctn_Trn::WaitTime(int milliseconds) {
    TimeOut = 0;
    Tmr_Wait->SetPeriod(milliseconds);
    Tmr_Wait->SetRunMode(ui::Timer::kOneShot);
    ui::WaitWithoutInput([this] { return TimeOut == 1 || ForceQuit == 1; });
}

void Ctn_Trn::Tmr_Wait_Action() {
    TimeOut = 1;
}
