#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "device/WholeUnit.h"

#include "model/Module1.h"
#include "pages/Page.h"
#include "toolkit/Controls.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

class WindowSecret;

// The FILE/TRANSFER page.
class Ctn_Trn : public Page {
public:
    Ctn_Trn(QWidget* parent, PageServices& main);

    void DisplayInitial();
    // Sets the enable flags for a connection state and applies them.
    void FollowConnection(Module1::ConnectState state);
    // Applies the enable flags to the buttons and the dump pop-ups.
    void ControlBtn();
    // The whole editor's pause. It handles events but no user input, and ends early when the main
    // window closes.
    void WaitTime(int milliseconds);
    // LOAD, DUMP and UPDATE lock the groups of the page, the page buttons and the raw-data window's
    // Edit and Apply while they run; the window still handles events, so that it repaints and can
    // be closed.
    void LockForRun(bool locked);
    // Builds the data file of the image in BufferOut, with the editor version in the service block.
    void FileMake();
    // Takes the data file in BufferIn into the image if every block is in place; else sets
    // ChkBitError and ErrorString and changes nothing.
    void FileArrange();

    std::int64_t TimeOut = 0;

    bool EnBtnOpenF = false;
    bool EnBtnUpdate = false;
    bool EnBtnOpen = false;
    bool EnBtnNew = false;
    bool EnBtnSave = false;
    bool EnBtnDump = false;
    bool EnBtnLoad = false;

    Module1::ByteRows<20001, 51> FirmwareBuffer{};
    std::array<std::int64_t, 20001> FirmwareRow{};  // the column of each line's closing F7
    std::int64_t FirmwareLine = 0;                  // the index of the last line

    std::int64_t TxCnt = 0;
    std::int64_t PercentOld = 0;
    std::int64_t TxTotalCnt = 0;
    QString ErrorString;

    // DATA IN
    ui::RoundRectangle* Rr_Trans1;
    ui::Label *Llb_TransBg1, *Llb_TransMd4, *Llb_TransMd5, *Llb_TransMd6;
    ui::PushButton *Btn_TransNew, *Btn_TransOpen, *Btn_TransLoad;

    // DATA OUT
    ui::RoundRectangle* Rr_Trans2;
    ui::Label *Llb_TransBg2, *Llb_TransMd7, *Llb_TransMd8, *Llb_TransSm1, *Llb_TransSm2, *Llb_TransSm3;
    ui::PopupMenu *Dcb_Dump1, *Dcb_Dump2, *Dcb_Dump3;
    ui::PushButton *Btn_TransSave, *Btn_TransDump;

    // FIRMWARE UPDATE
    ui::RoundRectangle* Rr_Trans3;
    ui::Label *Llb_TransBg3, *Llb_TransMd2, *Llb_TransMd3;
    ui::PushButton *Btn_TransOpenF, *Btn_TransUpdate;

    // ADMINISTRATOR
    ui::RoundRectangle* Rr_Trans5;
    ui::Label *Llb_TransBg5, *Llb_TransPass, *Llb_TransSerial, *Llb_TransData, *Llb_TransHardware;
    ui::TextField* Tf_TransPassword;
    ui::PopupMenu *Dcb_TransSerial1, *Dcb_TransSerial2, *Dcb_TransSerial3, *Dcb_TransSerial4;
    ui::PopupMenu *Dcb_TransData, *Dcb_TransHardware;
    ui::PushButton *Btn_TransLogin, *Btn_TransData;

    ui::Timer* Tmr_Wait;

    // OPEN (firmware), UPDATE, NEW, OPEN, LOAD, SAVE, DUMP, in the order of ControlBtn's flags.
    std::vector<ui::PushButton*> SelBtn_Tr;

    // Ctn_TrnService.cpp: the ADMINISTRATOR group.
    void Btn_TransLogin_Action();
    void Btn_TransData_Action();
    // `popup` counts Dcb_TransSerial1 to Dcb_TransSerial4, Dcb_TransData, Dcb_TransHardware from 0.
    void Dcb_TransService_SelectionChanged(int popup);

    QPointer<WindowSecret> WindowSecret1;  // while the raw-data window is open
    bool RunLocked = false;                // a raw-data window opened in a run starts locked

private:
    void AddDataIn();
    void AddDataOut();
    void AddFirmwareUpdate();
    void AddAdministrator();
    void ConnectAdministrator();
    // LockForRun's share in the ADMINISTRATOR group and the raw-data window.
    void LockAdministrator(bool locked);

    bool DumpAreaHasRange() const;
    void Tmr_Wait_Action();

    // Ctn_TrnRuns.cpp
    std::unique_ptr<device::Link> OpenForRun(const QString& question, const std::function<void()>& afterPause = {});
    device::RunHooks RunHooks();
    void StartProgress(const QString& status);
    void ShowProgress(std::int64_t done);
    void EndRun();
    std::vector<device::UnitPlace> BuildDumpPlan();
    void Btn_TransLoad_Action();
    void Btn_TransDump_Action();
    void Dcb_Dump1_SelectionChanged();
    void Dcb_Dump2_SelectionChanged();
    void Dcb_Dump3_SelectionChanged();

    // Ctn_TrnFirmware.cpp
    void Btn_TransOpenF_Action();
    void OpenFirmwareFile(const QString& path);
    void Btn_TransUpdate_Action();
    void EndUpdateDisconnected(const QString& status);
    void EndUpdateRun();

    void Btn_TransNew_Action();
    void Btn_TransOpen_Action();
    void Btn_TransSave_Action();
};
