#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Routing.h"
#include "pages/CopyCommand.h"
#include "pages/DragBinding.h"
#include "pages/Page.h"
#include "pages/TitleBinding.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

// The preset page: the preset list, title, tempo and pedal, the IA switches that a preset turns
// on, its routing and its sixteen MIDI messages. Every edit goes straight into record RowPst.
class Ctn_Pst : public Page {
public:
    Ctn_Pst(QWidget* parent, PageServices& main);

    // Ctn_Pst.cpp
    void DisplayInitial(std::int64_t row);
    void FillPstLbx(std::int64_t row);
    void ConvPstData(std::int64_t row);
    void FillBpmXpdl();
    // The pedal rows from the pedal titles; selects nothing.
    void FillXpdlRows();
    void MakeDefault(std::int64_t preset);

    // Ctn_PstIa.cpp
    void FillComb();
    void MouseEnterSw(int index);
    void MouseDownSw(int index);

    // Ctn_PstMidi.cpp
    void FillMidiLbx();
    void FillMidiDcb();
    void PartMidiLbx(std::int64_t row);

    // Ctn_PstRouting.cpp: what every showing of a preset runs on the routing; it stores the
    // routing of record RowPst in normal form.
    void ReloadRouting();
    void LoadPresetOrder();
    void DisplayLoopOrder();
    void CheckMoveBtn();
    void OrderMouseClick(int lane, int column);
    void Btn_PstRtLeft_Action();
    void Btn_PstRtRight_Action();
    void Btn_PstRtUp_Action();
    void Btn_PstRtDown_Action();
    void Btn_PstRtSplit_Action();
    void Btn_PstRtCarry_Action();
    void Btn_PstRtDefault_Action();

    std::int64_t RowPst = 0;
    std::int64_t PstDisplaying = 0;
    std::array<std::array<std::int64_t, 5>, 17> DataPstMidi{};
    std::array<std::array<std::int64_t, 9>, 3> DataPstComb{};
    std::int64_t NrPgOnPst = 0;
    std::array<std::int64_t, 13> PressCanSw{};
    std::int64_t RowMidi = 0;
    // The shown preset's routing with its selection (LoopRow, LoopClm) and button flags.
    Routing RoutingOrder;
    std::int64_t DragPstIng = 0;
    std::int64_t DragPstRow = 0;
    std::int64_t DropPstRow = 0;

    // PRESET LIST
    ui::Label* Lbl_PstBg1;
    ui::ListBox* Lbx_PstPst;

    // TITLE / BPM / XPDL
    ui::Label* Lbl_PstBg3;
    ui::RoundRectangle* Rr_BpmVol;
    ui::Label *Lbl_PstPstTtl, *Lbl_PstXpdl1, *Lbl_PstBpm;
    ui::TextField* Txf_PstPstTtl;
    ui::PopupMenu *Dcb_PstXpdl, *Dcb_PstBpm;

    // ROUTING: cell k of a lane at index k - 1, connector k between cells k and k + 1.
    ui::Label* Lbl_PstBg2;
    ui::RoundRectangle* Rr_Rout;
    std::array<ui::Canvas*, 12> Cv_Lp0{}, Cv_Lp1{};
    std::array<ui::Canvas*, 11> Cv_Sg0{}, Cv_Sg1{};
    ui::PushButton *Btn_PstRtLeft, *Btn_PstRtUp, *Btn_PstRtDown, *Btn_PstRtRight, *Btn_PstRtSplit,
        *Btn_PstRtCarry, *Btn_PstRtDefault;

    // MIDI
    ui::Label* Lbl_PstBg4;
    ui::RoundRectangle* Rr_PstMidi;
    ui::ListBox* Lbx_PstMidi;
    ui::Label *Lbl_PstMidi1, *Lbl_PstMidi2, *Lbl_PstMidi3, *Lbl_PstMidi4;
    ui::PopupMenu *Dcb_PstMidi1, *Dcb_PstMidi2, *Dcb_PstMidi3, *Dcb_PstMidi4;

    // IA COMBINATION: switch n at index n - 1.
    ui::Label *Lbl_PstBg6, *Lbl_SwIaOnly, *Lbl_SwIaOnly2, *Lbl_SwIaOnly1;
    ui::CheckBox *Cbx_PstKeep, *Cbx_PstHldSw;
    ui::RoundRectangle *Rr_PstSw1, *Rr_PstSw2, *Rr_Pst7;
    ui::PushButton *Btn_PstPgDw, *Btn_PstPgUp;
    ui::Label *Lbl_PstPg, *Lbl_PstPgTtl;
    std::array<ui::Oval*, 9> Ovl_PstSw{};
    std::array<ui::Label*, 9> Lbl_PstSw{};

    ui::Timer* const Tmr_CopyPst = AddCopyTimer();

    // Repeated controls and the routing pictures by index; Main::FillControlArrays fills them.
    std::vector<ui::PopupMenu*> SelDcb_PstAll, SelDcb_PstMidi;
    std::vector<ui::Label*> SelLbl_PstMidi, SelLbl_PstSw;
    std::vector<ui::Oval*> SelOvl_PstSw;
    std::vector<ui::PushButton*> SelBtn_PstOrder;
    std::vector<ui::Canvas*> SelCv_LpHi, SelCv_LpLo, SelCv_SgHi, SelCv_SgLo;
    std::vector<const QPixmap*> SelPic_LpN, SelPic_LpC, SelPic_LpSN, SelPic_LpSC, SelPic_SgN;

private:
    // Ctn_PstLayout.cpp
    void AddListSection();
    void AddTitleSection();
    void AddRoutingSection();
    void AddMidiSection();
    void AddIaSection();
    void ConnectHandlers();

    // Ctn_Pst.cpp
    void RefreshViews();
    void ShowTitle(const QString& title);
    void TellSongsPage(std::int64_t preset);
    void Txf_PstPstTtl_Stored(const QString& title);
    void Dcb_PstBpm_SelectionChanged();
    void Dcb_PstXpdl_SelectionChanged();
    void Lbx_PstPst_Change();
    void Lbx_PstPst_ConstructContextualMenu(ui::ContextMenu& menu);
    void Lbx_PstPst_ContextualMenuAction(const ui::MenuItem& item);
    void ActRead();
    void MovePreset(std::int64_t from, std::int64_t to);
    void CopyPreset(std::int64_t source, std::int64_t target, std::int64_t part);

    // Ctn_PstRouting.cpp
    void ConnectRoutingHandlers();
    void PressRouting(Routing::Button button);
    void StoreRouting();
    void PaintRouting();
    void EnableRoutingButtons();

    // Ctn_PstIa.cpp
    void Btn_PstPgDw_Action();
    void Btn_PstPgUp_Action();
    void StepPage(std::int64_t page);

    // Ctn_PstMidi.cpp
    void Lbx_PstMidi_Change();
    void Dcb_PstMidi_SelectionChanged(int popup);

    // Made once the controls are there.
    std::optional<TitleBinding> title_;
    std::optional<CopyCommand> copy_;
    std::optional<DragBinding> drag_;
};
