#include "transfer/Ctn_Trn.h"

using namespace ui;

namespace {

RoundRectangle* Frame(QWidget* page, const QRect& place) {
    return Add<RoundRectangle>(page, place, 0.5);
}

Label* Heading(QWidget* page, const QRect& place, const QString& text) {
    return Add<Label>(page, place, text, SystemFont(15, kBold));
}

Label* Operation(QWidget* frame, const QRect& place, const QString& text) {
    return Add<Label>(frame, place, text, SystemFont(14), Qt::AlignHCenter);
}

Label* DumpCaption(QWidget* frame, const QRect& place, const QString& text) {
    return Add<Label>(frame, place, text, SystemFont(13), Qt::AlignHCenter);
}

Label* ServiceCaption(QWidget* frame, const QRect& place, const QString& text) {
    return Add<Label>(frame, place, text, SystemFont(14), Qt::AlignRight);
}

PushButton* Button(QWidget* frame, const QPoint& corner, const QString& caption) {
    return Add<PushButton>(frame, {corner, QSize(80, 25)}, caption);
}

}  // namespace

Ctn_Trn::Ctn_Trn(QWidget* parent, PageServices& main) : Page(parent, main) {
    AddDataIn();
    AddDataOut();
    AddFirmwareUpdate();
    AddAdministrator();

    Tmr_Wait = new Timer(this, 500, Timer::kOff);
    Tmr_Wait->Action.Connect(this, &Ctn_Trn::Tmr_Wait_Action);
}

void Ctn_Trn::AddDataIn() {
    Llb_TransBg1 = Heading(this, {40, 10, 100, 20}, "DATA IN");
    Rr_Trans1 = Frame(this, {10, 35, 550, 156});
    Llb_TransMd4 = Operation(Rr_Trans1, {80, 55, 300, 20}, "Start a new edit with default setting.");
    Btn_TransNew = Button(Rr_Trans1, {440, 55}, "NEW");
    Btn_TransNew->Action.Connect(this, &Ctn_Trn::Btn_TransNew_Action);
    Llb_TransMd5 = Operation(Rr_Trans1, {80, 100, 300, 20}, "Open an existing file.");
    Btn_TransOpen = Button(Rr_Trans1, {440, 100}, "OPEN");
    Btn_TransOpen->Action.Connect(this, &Ctn_Trn::Btn_TransOpen_Action);
    Llb_TransMd6 = Operation(Rr_Trans1, {80, 145, 300, 22}, "Load all data from Korvane.");
    Btn_TransLoad = Button(Rr_Trans1, {440, 145}, "LOAD");
    Btn_TransLoad->Action.Connect(this, &Ctn_Trn::Btn_TransLoad_Action);
}

void Ctn_Trn::AddDataOut() {
    Llb_TransBg2 = Heading(this, {630, 10, 100, 20}, "DATA OUT");
    Rr_Trans2 = Frame(this, {600, 35, 550, 155});
    Llb_TransMd7 = Operation(Rr_Trans2, {675, 55, 300, 20}, "Save the current edit to a file.");
    Btn_TransSave = Button(Rr_Trans2, {1040, 55}, "SAVE");
    Btn_TransSave->Action.Connect(this, &Ctn_Trn::Btn_TransSave_Action);
    Llb_TransMd8 = Operation(Rr_Trans2, {675, 102, 300, 20}, "Dump data to Korvane.");
    Llb_TransSm1 = DumpCaption(Rr_Trans2, {627, 124, 100, 20}, "Dump Area");
    Llb_TransSm2 = DumpCaption(Rr_Trans2, {762, 124, 100, 20}, "From");
    Llb_TransSm3 = DumpCaption(Rr_Trans2, {898, 124, 100, 20}, "To");
    Dcb_Dump1 = Add<PopupMenu>(Rr_Trans2, {630, 145, 110, 22});
    Dcb_Dump2 = Add<PopupMenu>(Rr_Trans2, {761, 145, 115, 22});
    Dcb_Dump3 = Add<PopupMenu>(Rr_Trans2, {897, 145, 115, 22});
    Dcb_Dump1->SelectionChanged.Connect(this, &Ctn_Trn::Dcb_Dump1_SelectionChanged);
    Dcb_Dump2->SelectionChanged.Connect(this, &Ctn_Trn::Dcb_Dump2_SelectionChanged);
    Dcb_Dump3->SelectionChanged.Connect(this, &Ctn_Trn::Dcb_Dump3_SelectionChanged);
    Btn_TransDump = Button(Rr_Trans2, {1040, 145}, "DUMP");
    Btn_TransDump->Action.Connect(this, &Ctn_Trn::Btn_TransDump_Action);
}

void Ctn_Trn::AddFirmwareUpdate() {
    Llb_TransBg3 = Heading(this, {40, 250, 200, 20}, "FIRMWARE UPDATE");
    Rr_Trans3 = Frame(this, {10, 275, 550, 130});
    Llb_TransMd2 = Operation(Rr_Trans3, {80, 305, 300, 20}, "Open the new firmware file.");
    Btn_TransOpenF = Button(Rr_Trans3, {440, 305}, "OPEN");
    Btn_TransOpenF->Action.Connect(this, &Ctn_Trn::Btn_TransOpenF_Action);
    Llb_TransMd3 = Operation(Rr_Trans3, {80, 350, 300, 20}, "Start updating.");
    Btn_TransUpdate = Button(Rr_Trans3, {440, 350}, "UPDATE");
    Btn_TransUpdate->Action.Connect(this, &Ctn_Trn::Btn_TransUpdate_Action);
}

void Ctn_Trn::AddAdministrator() {
    Llb_TransBg5 = Heading(this, {630, 250, 134, 20}, "ADMINISTRATOR");
    Rr_Trans5 = Frame(this, {600, 275, 550, 150});
    Llb_TransBg5->hide();
    Rr_Trans5->hide();

    Llb_TransPass = ServiceCaption(Rr_Trans5, {621, 300, 114, 20}, "Password");
    Tf_TransPassword = Add<MaskedTextField>(Rr_Trans5, {757, 298, 195, 24});
    Tf_TransPassword->setFocusPolicy(Qt::StrongFocus);
    Btn_TransLogin = Button(Rr_Trans5, {1039, 295}, "LOGIN");

    const auto afterLogin = [](auto* control) {
        control->hide();
        return control;
    };
    Llb_TransSerial = afterLogin(ServiceCaption(Rr_Trans5, {617, 343, 96, 20}, "Serial Number"));
    Dcb_TransSerial1 = afterLogin(Add<PopupMenu>(Rr_Trans5, {720, 340, 58, 22}));
    Dcb_TransSerial2 = afterLogin(Add<PopupMenu>(Rr_Trans5, {790, 340, 58, 22}));
    Dcb_TransSerial3 = afterLogin(Add<PopupMenu>(Rr_Trans5, {860, 340, 58, 22}));
    Dcb_TransSerial4 = afterLogin(Add<PopupMenu>(Rr_Trans5, {930, 340, 58, 22}));
    Btn_TransData = afterLogin(Button(Rr_Trans5, {1039, 370}, "DATA"));
    Llb_TransData = afterLogin(ServiceCaption(Rr_Trans5, {624, 383, 88, 20}, "Data Version"));
    Dcb_TransData = afterLogin(Add<PopupMenu>(Rr_Trans5, {720, 380, 85, 22}));
    Llb_TransHardware = afterLogin(ServiceCaption(Rr_Trans5, {807, 383, 88, 20}, "Hardware"));
    Dcb_TransHardware = afterLogin(Add<PopupMenu>(Rr_Trans5, {903, 380, 85, 22}));
    ConnectAdministrator();
}
