/*
 * Takes the window from creation to its working state, and shuts it down again. Event_Open fills
 * the arrays that let other code reach controls by index, loads the factory image and draws the
 * pages behind the opening page. Tmr_Open_Action then turns the wheel until its last tick, when
 * DisplayInitial reveals the controls and the preset page. Event_Close stops both timers and
 * closes the other windows. ForceQuit and the two animation counters are the state these steps
 * share.
 */
#include <QApplication>
#include <QPointer>

#include "app/AllPages.h"
#include "app/Main.h"
#include "app/Version.h"
#include "model/Module1.h"
#include "toolkit/Pictures.h"

using namespace Module1;

namespace {

constexpr int kOpeningTicks = 30;

// IN, the ten loops, OL, OR, dash and blank.
std::vector<const QPixmap*> CellPictures(const QString& family) {
    // The result has 15 entries: 0 is IN, 1 to 10 are the loops, 11 and 12 are OL and OR, 13 is
    // the dash and 14 the blank. It keeps addresses, so ui::Picture must return references that
    // stay valid.
    std::vector pictures = {&ui::Picture(family + "IN")};
    for (int loop = 1; loop <= 10; ++loop) pictures.push_back(&ui::Picture(Numbered(family + 'L', loop, 2)));
    for (const char* cell : {"OL", "OR", "Dash", "Bnk"}) pictures.push_back(&ui::Picture(family + cell));
    return pictures;
}

std::vector<const QPixmap*> ConnectorPictures() {
    std::vector<const QPixmap*> pictures;
    for (int number = 1; number <= 6; ++number) pictures.push_back(&ui::Picture(Numbered("nSg", number, 2)));
    return pictures;
}

}  // namespace

void Main::Event_Open() {
    Version = {kVersionMajor, kVersionMinor};
    // This has to come before ShowWorkingControls and the animation, which both go through arrays
    // filled here; with SelBtn_Mn still empty, no page button would be hidden.
    FillControlArrays();

    ActMainBtn(kOpeningPage);
    for (ui::Timer* const timer :
         {Ctn_Pst1->Tmr_CopyPst, Ctn_Ss1->Tmr_CopySng, Ctn_Ss1->Tmr_CopySet, Ctn_Sw1->Tmr_CopySw}) {
        timer->SetRunMode(ui::Timer::kOff);
    }
    Ctn_Open1->Halveno_Logo->SetBackdrop(&ui::Picture("Halveno"));
    // The page buttons and the status row stay hidden until DisplayInitial shows them.
    ShowWorkingControls(false);
    ResetRunState();
    AddDumpArea = 0;
    Ctn_Pst1->NrPgOnPst = 0;
    Ctn_Sw1->NrPgOnSw = 0;

    // The order matters: titles are built from the image, and the pages drawn last show both.
    DataDefault();
    ReadTtl();
    Ctn_Trn1->DisplayInitial();
    DisplayEditorPages();
}

void Main::FillControlArrays() {
    // The order must match PageNumber, as the page number picks the button.
    SelBtn_Mn = {Btn_MainTrn, Btn_MainPst, Btn_MainSs, Btn_MainSw, Btn_MainGlb, Btn_MainSlt};
    Ctn_Trn1->SelBtn_Tr = {Ctn_Trn1->Btn_TransOpenF, Ctn_Trn1->Btn_TransUpdate, Ctn_Trn1->Btn_TransNew,
                           Ctn_Trn1->Btn_TransOpen,  Ctn_Trn1->Btn_TransLoad,   Ctn_Trn1->Btn_TransSave,
                           Ctn_Trn1->Btn_TransDump};
    // The pages' own controls come here, preset, switch, global and tables, then the routing cells.

    Ctn_Sw& sw = *Ctn_Sw1;
    sw.SelOvl_SwSw = {sw.Ovl_SwSw01, sw.Ovl_SwSw02, sw.Ovl_SwSw03, sw.Ovl_SwSw04, sw.Ovl_SwSw05,
                      sw.Ovl_SwSw06, sw.Ovl_SwSw07, sw.Ovl_SwSw08, sw.Ovl_SwSw09};
    sw.SelTxf_SwSw = {sw.Txf_SwSw01, sw.Txf_SwSw02, sw.Txf_SwSw03, sw.Txf_SwSw04, sw.Txf_SwSw05,
                      sw.Txf_SwSw06, sw.Txf_SwSw07, sw.Txf_SwSw08, sw.Txf_SwSw09};
    sw.SelDcb_SwProp = {sw.Dcb_SwProp1, sw.Dcb_SwProp2, sw.Dcb_SwProp3, sw.Dcb_SwProp4, sw.Dcb_SwProp5, sw.Dcb_SwProp6};
    sw.SelLbl_SwProp = {sw.Lbl_SwProp1, sw.Lbl_SwProp2, sw.Lbl_SwProp3, sw.Lbl_SwProp4, sw.Lbl_SwProp5, sw.Lbl_SwProp6};
    sw.SelDcb_SwAud = {sw.Dcb_SwAud1, sw.Dcb_SwAud2};
    sw.SelLbl_SwAud = {sw.Lbl_SwAud1, sw.Lbl_SwAud2};
    sw.SelDcb_SwMidi = {sw.Dcb_SwMidi1, sw.Dcb_SwMidi2, sw.Dcb_SwMidi3, sw.Dcb_SwMidi4, sw.Dcb_SwMidi5};
    sw.SelLbl_SwMidi = {sw.Lbl_SwMidi1, sw.Lbl_SwMidi2, sw.Lbl_SwMidi3, sw.Lbl_SwMidi4, sw.Lbl_SwMidi5};

    Ctn_Glb& global = *Ctn_Glb1;
    // The MIDI menus are in this array and in SelDcb_GlbMidi as well, as the same pointers, so a
    // change made through one shows through the other.
    global.SelDcb_GlbAll = {global.Dcb_GlbMidi1, global.Dcb_GlbMidi2, global.Dcb_GlbMidi3,
                            global.Dcb_GlbMidi4, global.Dcb_GlbAud,   global.Dcb_GlbOth};
    global.SelLbl_GlbAll = {global.Lbl_GlbMidi1, global.Lbl_GlbMidi2, global.Lbl_GlbMidi3,
                            global.Lbl_GlbMidi4, global.Lbl_GlbAud,   global.Lbl_GlbOth};
    global.SelDcb_GlbMidi = {global.Dcb_GlbMidi1, global.Dcb_GlbMidi2, global.Dcb_GlbMidi3, global.Dcb_GlbMidi4};
    global.SelLbl_GlbMidi = {global.Lbl_GlbMidi1, global.Lbl_GlbMidi2, global.Lbl_GlbMidi3, global.Lbl_GlbMidi4};

    Ctn_Slt& tables = *Ctn_Slt1;
    tables.SelDcb_SltDev = {tables.Dcb_SltDev1, tables.Dcb_SltDev2, tables.Dcb_SltDev3, tables.Dcb_SltDev4};
    tables.SelDcb_SltXpdl = {tables.Dcb_SltXpdl1, tables.Dcb_SltXpdl2, tables.Dcb_SltXpdl3,
                             tables.Dcb_SltXpdl4, tables.Dcb_SltXpdl5, tables.Dcb_SltXpdl6};

    Ctn_Pst& preset = *Ctn_Pst1;
    // Only the pointers are copied, in their existing order; the controls themselves are shared.
    preset.SelOvl_PstSw.assign(preset.Ovl_PstSw.begin(), preset.Ovl_PstSw.end());
    preset.SelLbl_PstSw.assign(preset.Lbl_PstSw.begin(), preset.Lbl_PstSw.end());
    preset.SelDcb_PstAll = {preset.Dcb_PstBpm,   preset.Dcb_PstXpdl,  preset.Dcb_PstMidi1,
                            preset.Dcb_PstMidi2, preset.Dcb_PstMidi3, preset.Dcb_PstMidi4};
    preset.SelDcb_PstMidi = {preset.Dcb_PstMidi1, preset.Dcb_PstMidi2, preset.Dcb_PstMidi3,
                             preset.Dcb_PstMidi4};
    preset.SelLbl_PstMidi = {preset.Lbl_PstMidi1, preset.Lbl_PstMidi2, preset.Lbl_PstMidi3,
                             preset.Lbl_PstMidi4};
    preset.SelBtn_PstOrder = {preset.Btn_PstRtLeft, preset.Btn_PstRtRight, preset.Btn_PstRtUp,
                              preset.Btn_PstRtDown, preset.Btn_PstRtSplit, preset.Btn_PstRtCarry};
    preset.SelCv_LpHi.assign(preset.Cv_Lp0.begin(), preset.Cv_Lp0.end());
    preset.SelCv_LpLo.assign(preset.Cv_Lp1.begin(), preset.Cv_Lp1.end());
    preset.SelCv_SgHi.assign(preset.Cv_Sg0.begin(), preset.Cv_Sg0.end());
    preset.SelCv_SgLo.assign(preset.Cv_Sg1.begin(), preset.Cv_Sg1.end());

    // The four families are built by one function, so an index stands for the same cell in each of
    // them.
    preset.SelPic_LpN = CellPictures("n");
    preset.SelPic_LpC = CellPictures("c");
    preset.SelPic_LpSN = CellPictures("sn");
    preset.SelPic_LpSC = CellPictures("sc");
    preset.SelPic_SgN = ConnectorPictures();

    Ctn_Open& open = *Ctn_Open1;
    open.SelWheel = {open.Oval1, open.Oval2, open.Oval3, open.Oval4,  open.Oval5,  open.Oval6,
                     open.Oval7, open.Oval8, open.Oval9, open.Oval10, open.Oval11, open.Oval12};
}

void Main::ShowWorkingControls(bool visible) {
    for (QWidget* const button : SelBtn_Mn) button->setVisible(visible);
    for (QWidget* const control :
         std::initializer_list<QWidget*>{Rr_Connect, Rr_Progress, ProgressBar1, Lbl_Status}) {
        control->setVisible(visible);
    }
}

// Runs at start-up and again after the animation. It clears ForceQuit, so it must not run once
// closing has begun.
void Main::ResetRunState() {
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
    Lbl_percent->clear();
    ForceQuit = 0;
    OutOfFw = 0;
    StartColor = 0;
    StartCnt = 0;
}

void Main::Tmr_Open_Action() {
    const std::vector<ui::Oval*>& SelWheel = Ctn_Open1->SelWheel;
    const int dots = static_cast<int>(SelWheel.size());
    for (int dot = 0; dot < dots; ++dot) {
        // With 12 dots and StartColor 0, dot 11 gets 250 and dot 0 gets 250 - 20 * 11 = 30. One
        // tick later dot 0 is at 250 and dot 1 at 30, so the darkest dot moves on by one. More
        // than 13 dots would take the level below zero.
        const int level = 250 - 20 * static_cast<int>((StartColor + dots - 1 - dot) % dots);
        const QColor grey(level, level, level);
        SelWheel[dot]->SetBorderColor(grey);
        SelWheel[dot]->SetFillColor(grey);
    }
    // The remainder needs at least one dot, so the wheel must be filled before the timer first
    // ticks.
    StartColor = (StartColor + 1) % dots;

    // Ticks 1 to 29 return here, and the 30th ends the animation.
    if (++StartCnt < kOpeningTicks) return;
    Tmr_Open->SetRunMode(ui::Timer::kOff);
    DisplayInitial();
}

// The controls appear before the page changes, and the run state starts afresh, with the progress
// bar at zero.
void Main::DisplayInitial() {
    ShowWorkingControls(true);
    Unit_Logo->SetBackdrop(&ui::Picture("Unit"));
    ResetRunState();
    ActMainBtn(kPresetPage);
}

// ForceQuit is set before the timers stop, so a ResumePoll from an exchange that is still
// finishing cannot turn the connection timer on again.
void Main::Event_Close() {
    ForceQuit = 1;
    // The end of the animation would clear ForceQuit again.
    Tmr_Open->SetRunMode(ui::Timer::kOff);
    Tmr_Connect->SetRunMode(ui::Timer::kOff);

    // Closing one window may delete another.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The copy holds QPointers, which turn null when their window is deleted, so the test below
    // skips such a window instead of using a dangling pointer.
    for (const QPointer<QWidget>& window : std::vector<QPointer<QWidget>>(windows.begin(), windows.end())) {
        // The main window leaves itself out, and hidden windows are not closed.
        if (window && window != this && window->isVisible()) window->close();
    }
}
