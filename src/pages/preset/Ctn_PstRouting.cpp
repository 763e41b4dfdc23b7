/*
 * Connects the routing model in RoutingOrder with the lane bytes of the preset record and with the
 * pictures and buttons on the page. ReloadRouting resets the selection, loads the lanes, writes
 * them back as the model stores them, then paints and sets the buttons. A button press changes the
 * model first; only if that succeeds are the page redrawn and the record written. Every path that
 * changes the model must therefore end in PaintRouting and EnableRoutingButtons.
 */
#include <algorithm>

#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/preset/Ctn_Pst.h"

using namespace Module1;

namespace {

// One writable view over the bytes of both lanes, used for loading as well as for storing.
std::span<std::uint8_t, Routing::kLaneBytes> Lanes(std::int64_t preset) {
    return RecordBytes(DeviceArea::Presets, preset).subspan<PresetRecord::kLane0, Routing::kLaneBytes>();
}

// Any byte but 0 shows its item.
Routing::Shown ShownItems() {
    // Read from the global block at each load, so a changed setting shows up at the next
    // ReloadRouting.
    return {DataGlb[GlobalBlock::kOutRightShown] != 0, DataGlb[GlobalBlock::kLoop6Shown] != 0,
            DataGlb[GlobalBlock::kLoop8Shown] != 0, DataGlb[GlobalBlock::kLoop10Shown] != 0};
}

}  // namespace

void Ctn_Pst::ConnectRoutingHandlers() {
    // Lane and column go to the model as they are, so the canvases must stand in the order of the
    // model's columns.
    for (int column = 0; column < Routing::kShownColumns; ++column) {
        Cv_Lp0[column]->MouseDown.Connect([this, column] { OrderMouseClick(0, column); });
        Cv_Lp1[column]->MouseDown.Connect([this, column] { OrderMouseClick(1, column); });
    }
    Btn_PstRtLeft->Action.Connect(this, &Ctn_Pst::Btn_PstRtLeft_Action);
    Btn_PstRtRight->Action.Connect(this, &Ctn_Pst::Btn_PstRtRight_Action);
    Btn_PstRtUp->Action.Connect(this, &Ctn_Pst::Btn_PstRtUp_Action);
    Btn_PstRtDown->Action.Connect(this, &Ctn_Pst::Btn_PstRtDown_Action);
    Btn_PstRtSplit->Action.Connect(this, &Ctn_Pst::Btn_PstRtSplit_Action);
    Btn_PstRtCarry->Action.Connect(this, &Ctn_Pst::Btn_PstRtCarry_Action);
    Btn_PstRtDefault->Action.Connect(this, &Ctn_Pst::Btn_PstRtDefault_Action);
}

void Ctn_Pst::ReloadRouting() {
    // The selection starts over before loading, so that a place picked in the last preset is not
    // carried into this one.
    RoutingOrder.LoopRow = 0;
    RoutingOrder.LoopClm = 1;
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
}

void Ctn_Pst::LoadPresetOrder() {
    RoutingOrder.LoadPresetOrder(Lanes(RowPst), ShownItems());
    // Not held back by PstDisplaying: the write-back belongs to loading and happens during a
    // display too.
    StoreRouting();
}

void Ctn_Pst::DisplayLoopOrder() {
    RoutingOrder.DisplayLoopOrder();
    PaintRouting();
}

void Ctn_Pst::CheckMoveBtn() {
    RoutingOrder.CheckMoveBtn();
    EnableRoutingButtons();
}

void Ctn_Pst::OrderMouseClick(int lane, int column) {
    // A click that the model turns down changes nothing on the page. One that it accepts is
    // painted but not stored.
    if (!RoutingOrder.OrderMouseClick(lane, column)) return;
    PaintRouting();
    EnableRoutingButtons();
}

void Ctn_Pst::Btn_PstRtLeft_Action() {
    PressRouting(Routing::kLeft);
}

void Ctn_Pst::Btn_PstRtRight_Action() {
    PressRouting(Routing::kRight);
}

void Ctn_Pst::Btn_PstRtUp_Action() {
    PressRouting(Routing::kUp);
}

void Ctn_Pst::Btn_PstRtDown_Action() {
    PressRouting(Routing::kDown);
}

void Ctn_Pst::Btn_PstRtSplit_Action() {
    PressRouting(Routing::kSplit);
}

void Ctn_Pst::Btn_PstRtCarry_Action() {
    PressRouting(Routing::kCarry);
}

void Ctn_Pst::Btn_PstRtDefault_Action() {
    // The default goes into the record first, because ReloadRouting replaces what the model holds
    // with the record's lanes.
    DefaultRouting(RecordBytes(DeviceArea::Presets, RowPst));
    ReloadRouting();
}

void Ctn_Pst::PressRouting(Routing::Button button) {
    // A refused press leaves page and record as they were.
    if (!RoutingOrder.Press(button)) return;
    PaintRouting();
    EnableRoutingButtons();
    StoreRouting();
}

// A routing whose write-back would lose an item leaves the record as it is.
void Ctn_Pst::StoreRouting() {
    // Stored() can come back empty, and then the copy is skipped.
    if (const auto& bytes = RoutingOrder.Stored()) std::ranges::copy(*bytes, Lanes(RowPst).begin());
}

void Ctn_Pst::PaintRouting() {
    const std::vector<const QPixmap*>* const families[] = {&SelPic_LpN, &SelPic_LpC, &SelPic_LpSN,
                                                           &SelPic_LpSC};
    const std::vector<ui::Canvas*>* const cells[] = {&SelCv_LpHi, &SelCv_LpLo};
    const std::vector<ui::Canvas*>* const connectors[] = {&SelCv_SgHi, &SelCv_SgLo};
    for (int lane = 0; lane < Routing::kLanes; ++lane) {
        for (int column = 0; column < Routing::kShownColumns; ++column) {
            // Two lookups give the picture: PictureFamily picks one of the four sets, and the item
            // number in ArrayLoop picks the picture in it. The order of families must therefore
            // match the numbers PictureFamily returns.
            const auto& pictures = *families[RoutingOrder.PictureFamily(lane, column)];
            (*cells[lane])[column]->SetBackdrop(pictures[RoutingOrder.ArrayLoop[lane][column]]);
        }
        // Connectors have a single set of pictures, so the value in ArrayLine is enough.
        for (int gap = 0; gap < Routing::kGaps; ++gap)
            (*connectors[lane])[gap]->SetBackdrop(SelPic_SgN[RoutingOrder.ArrayLine[lane][gap]]);
    }
}

void Ctn_Pst::EnableRoutingButtons() {
    // One index serves both arrays, so SelBtn_PstOrder must list the buttons in the order of
    // EnBtnOrder.
    for (int button = 0; button < Routing::kButtons; ++button)
        SelBtn_PstOrder[button]->setEnabled(RoutingOrder.EnBtnOrder[button] != 0);
}
