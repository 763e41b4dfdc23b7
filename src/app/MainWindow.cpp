#include <QCloseEvent>

#include "app/AllPages.h"
#include "app/Main.h"
#include "app/Version.h"

using namespace ui;

Main::Main()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Korvane Editor v" + EditorVersionText());
    setFixedSize(1200, 745);

    AddPages();
    AddStatusRow();
    AddPageButtons();
    Lbl_Help = Add<Label>(this, {30, 723, 1140, 20});

    Tmr_Open = new Timer(this, 100, Timer::kRepeating);
    Tmr_Open->Action.Connect(this, &Main::Tmr_Open_Action);
    Tmr_Connect = new Timer(this, 2000, Timer::kRepeating);
    Tmr_Connect->Action.Connect(this, &Main::Tmr_Connect_Action);

    Event_Open();
}

// Hiding sends the controls their last events, whose handlers need the window still whole.
Main::~Main() {
    hide();
}

void Main::closeEvent(QCloseEvent* e) {
    Event_Close();
    e->accept();
}

void Main::AddPages() {
    Pnl_Main = Add<PagePanel>(this, {0, 60, 1200, 665});
    Ctn_Trn1 = Pnl_Main->AddPage<Ctn_Trn>({20, 60, 1160, 720}, *this);
    Ctn_Pst1 = Pnl_Main->AddPage<Ctn_Pst>({20, 60, 1160, 740}, *this);
    Ctn_Ss1 = Pnl_Main->AddPage<Ctn_Ss>({20, 60, 1160, 665}, *this);
    Ctn_Sw1 = Pnl_Main->AddPage<Ctn_Sw>({20, 60, 1160, 740}, *this);
    Ctn_Glb1 = Pnl_Main->AddPage<Ctn_Glb>({20, 60, 1160, 740}, *this);
    Ctn_Slt1 = Pnl_Main->AddPage<Ctn_Slt>({20, 60, 1160, 665}, *this);
    Ctn_Open1 = Pnl_Main->AddPage<Ctn_Open>({20, 60, 1160, 665});
}

void Main::AddStatusRow() {
    Lbl_Status = Add<Label>(this, {691, 15, 250, 20}, "Not Connected...");
    Lbl_percent = Add<Label>(this, {947, 15, 44, 20}, "0 %", SystemFont(13), Qt::AlignRight);
    Unit_Logo = Add<Canvas>(this, {1015, 20, 155, 30});
    Rr_Connect = Add<RoundRectangle>(this, {672, 20, 12, 12}, 0.5, QSize(5, 5));
    Rr_Progress = Add<RoundRectangle>(this, {670, 42, 322, 9}, 0.5);
    ProgressBar1 = Add<ProgressBar>(Rr_Progress, {674, 45, 314, 5});

    Cvs_sec = Add<Canvas>(this, {999, 20, 16, 30});
    Cvs_sec->DoubleClick.Connect(this, &Main::Cvs_sec_DoubleClick);
}

void Main::AddPageButtons() {
    const struct {
        RoundRectangle*& button;
        void (Main::*mouseDown)();
        int left, width;
        Label*& label;
        const char* caption;
        int captionLeft, captionWidth;
    } buttons[] = {
        {Btn_MainPst, &Main::Btn_MainPst_MouseDown, 30, 89, Label1, "PRESET", 46, 65},
        {Btn_MainSs, &Main::Btn_MainSs_MouseDown, 120, 139, Label2, "SONG/SETLIST", 133, 120},
        {Btn_MainSw, &Main::Btn_MainSw_MouseDown, 260, 99, Label3, "SWITCH", 278, 68},
        {Btn_MainGlb, &Main::Btn_MainGlb_MouseDown, 360, 84, Label4, "GLOBAL", 371, 68},
        {Btn_MainTrn, &Main::Btn_MainTrn_MouseDown, 515, 135, Label5, "FILE/TRANSFER", 524, 120},
        {Btn_MainSlt, &Main::Btn_MainSlt_MouseDown, 445, 69, Label6, "SLOTS", 455, 55},
    };
    for (const auto& b : buttons) {
        b.button = Add<RoundRectangle>(this, {b.left, 20, b.width, 30});
        b.button->MouseDown.Connect(this, b.mouseDown);
        b.label =
            Add<Label>(b.button, {b.captionLeft, 25, b.captionWidth, 20}, b.caption, SystemFont(15, kBold));
    }
}

void Main::ActMainBtn(int page) {
    for (int i = 0; i < std::ssize(SelBtn_Mn); ++i) SelBtn_Mn[i]->SetFillColor(i == page ? kBlue : kBlack);
    Pnl_Main->SelectPage(page);
}

void Main::EnBtnRr(std::int64_t enable) {
    for (RoundRectangle* const button : SelBtn_Mn) button->setEnabled(enable != 0);
}

void Main::Cvs_sec_DoubleClick() {
    Ctn_Trn1->Llb_TransBg5->show();
    Ctn_Trn1->Rr_Trans5->show();
}
