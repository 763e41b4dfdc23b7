/*
 * Creates the controls of the preset page at fixed places and connects their events to the
 * handlers. The Add...Section methods fill the control pointers, and ConnectHandlers uses them, so
 * it runs last. Controls inside a frame are given in the same page coordinates as the frame, not
 * counted from its corner, so moving a frame means changing the numbers of its contents too. Many
 * handlers receive an index captured here, which must match the order of the arrays they look it
 * up in.
 */
#include "pages/Help.h"
#include "pages/preset/Ctn_Pst.h"

using namespace ui;

namespace {

QFont Heading() {
    return SystemFont(15, kBold);
}

QFont Caption() {
    return SystemFont(13);
}

Label* AddHeading(QWidget* parent, const QRect& place, const QString& text) {
    return Add<Label>(parent, place, text, Heading());
}

PushButton* AddRoutingButton(QWidget* frame, const QRect& place, const QString& caption) {
    return Add<PushButton>(frame, place, caption, SystemFont(12, kBold));
}

// Column and row of each IA switch's oval; its title stands 38 to the left and 29 above.
constexpr struct {
    int left, top;
    // True puts the switch into Rr_PstSw2, the separate frame on the right, which holds switches 8
    // and 9.
    bool inSecondFrame;
} kIaSwitches[] = {
    {329, 605, false}, {507, 605, false}, {685, 605, false}, {863, 605, false}, {507, 515, false},
    {685, 515, false}, {863, 515, false}, {1041, 605, true}, {1041, 515, true},
};

}  // namespace

// The control pointers have no value until their section has run, so a handler must not be
// connected earlier.
Ctn_Pst::Ctn_Pst(QWidget* parent, PageServices& main) : Page(parent, main) {
    // Each frame before what it holds.
    AddIaSection();
    AddRoutingSection();
    AddTitleSection();
    AddMidiSection();
    AddListSection();
    ConnectHandlers();
}

void Ctn_Pst::AddListSection() {
    Lbl_PstBg1 = AddHeading(this, {40, 10, 180, 20}, "PRESET LIST");
    // Column 0 holds the row label and column 1 the title, the column that FillPstLbx and
    // ShowTitle write.
    Lbx_PstPst = Add<ListBox>(this, {10, 35, 228, 393}, 2, std::vector{70}, Consolas(14));
    Lbx_PstPst->SetRequiresSelection(true);
}

void Ctn_Pst::AddTitleSection() {
    Lbl_PstBg3 = AddHeading(this, {40, 450, 180, 20}, "TITLE / BPM / XPDL");
    Rr_BpmVol = Add<RoundRectangle>(this, {10, 475, 228, 185});
    Lbl_PstPstTtl = Add<Label>(Rr_BpmVol, {38, 485, 123, 20}, "Preset Title", Caption());
    Txf_PstPstTtl = Add<TextField>(Rr_BpmVol, {35, 506, 180, 22}, Consolas(14));
    Lbl_PstXpdl1 = Add<Label>(Rr_BpmVol, {38, 535, 45, 20}, "XPDL", Caption());
    Dcb_PstXpdl = Add<PopupMenu>(Rr_BpmVol, {35, 556, 180, 22}, Consolas(14));
    Lbl_PstBpm = Add<Label>(Rr_BpmVol, {38, 590, 45, 20}, "BPM", Caption());
    Dcb_PstBpm = Add<PopupMenu>(Rr_BpmVol, {35, 611, 100, 22}, Consolas(14));
    for (PopupMenu* const popup : {Dcb_PstXpdl, Dcb_PstBpm}) {
        popup->AddRow("  Preset");
        popup->SetSelectedIndex(0);
    }
}

void Ctn_Pst::AddRoutingSection() {
    Lbl_PstBg2 = AddHeading(this, {290, 10, 180, 20}, "ROUTING");
    Rr_Rout = Add<RoundRectangle>(this, {260, 35, 890, 190});
    const struct {
        // References to the member arrays, so that the loop below fills the members and not
        // copies.
        std::array<Canvas*, 12>& cells;
        std::array<Canvas*, 11>& connectors;
        int top;
    } lanes[] = {{Cv_Lp0, Cv_Sg0, 55}, {Cv_Lp1, Cv_Sg1, 105}};
    for (const auto& lane : lanes) {
        // Cells are 32 wide and 52 apart, which leaves 20 for a connector: cell 0 covers 399 to
        // 430, connector 0 covers 431 to 450 and cell 1 starts at 451. The lanes are 50 high with
        // tops at 55 and 105, so they meet without a gap.
        for (int k = 0; k < 12; ++k) lane.cells[k] = Add<Canvas>(Rr_Rout, {399 + 52 * k, lane.top, 32, 50});
        for (int k = 0; k < 11; ++k)
            lane.connectors[k] = Add<Canvas>(Rr_Rout, {431 + 52 * k, lane.top, 20, 50});
    }
    Btn_PstRtLeft = AddRoutingButton(Rr_Rout, {376, 175, 80, 20}, "LEFT");
    Btn_PstRtUp = AddRoutingButton(Rr_Rout, {470, 160, 80, 20}, "UP");
    Btn_PstRtDown = AddRoutingButton(Rr_Rout, {470, 187, 80, 20}, "DOWN");
    Btn_PstRtRight = AddRoutingButton(Rr_Rout, {564, 175, 80, 20}, "RIGHT");
    Btn_PstRtSplit = AddRoutingButton(Rr_Rout, {695, 175, 90, 20}, "SPRIT");
    Btn_PstRtCarry = AddRoutingButton(Rr_Rout, {805, 175, 90, 20}, "CARRY-OVER");
    Btn_PstRtDefault = AddRoutingButton(Rr_Rout, {950, 175, 80, 20}, "DEFAULT");
}

void Ctn_Pst::AddMidiSection() {
    Lbl_PstBg4 = AddHeading(this, {290, 238, 180, 20}, "MIDI");
    Rr_PstMidi = Add<RoundRectangle>(this, {260, 263, 890, 166});
    // The list starts at 280, so its columns 1 to 4 begin at 380, 520, 750 and 980. The pop-ups
    // below stand 2 to the right of these, at 382, 522, 752 and 982; a change of column width has
    // to move them as well.
    Lbx_PstMidi =
        Add<ListBox>(Rr_PstMidi, {280, 276, 850, 90}, 5, std::vector{100, 140, 230, 230, 150}, Consolas(14));
    Lbx_PstMidi->SetRequiresSelection(true);
    const struct {
        // A reference to the pointer member, so the assignment in the loop sets the member itself.
        Label*& caption;
        PopupMenu*& popup;
        int left, width;
        // For the last three this is only a first text; FillMidiDcb sets the captions to suit the
        // message type.
        const char* text;
    } options[] = {
        {Lbl_PstMidi1, Dcb_PstMidi1, 382, 100, "Msg. Type"},
        {Lbl_PstMidi2, Dcb_PstMidi2, 522, 190, "Null"},
        {Lbl_PstMidi3, Dcb_PstMidi3, 752, 190, "Null"},
        {Lbl_PstMidi4, Dcb_PstMidi4, 982, 100, "Null"},
    };
    for (const auto& o : options) {
        o.caption = Add<Label>(Rr_PstMidi, {o.left + 3, 369, 60, 20}, o.text, Caption());
        o.popup = Add<PopupMenu>(Rr_PstMidi, {o.left, 390, o.width, 22}, Consolas(14));
    }
    Lbl_PstMidi4->setToolTip("Value");
}

void Ctn_Pst::AddIaSection() {
    Lbl_PstBg6 = AddHeading(this, {290, 450, 150, 20}, "IA COMBINATION");
    Cbx_PstKeep = Add<CheckBox>(this, {480, 455, 20, 15});
    Lbl_SwIaOnly = Add<Label>(this, {501, 452, 150, 20}, "Keep the current page.", SystemFont(14));
    Cbx_PstHldSw = Add<CheckBox>(this, {670, 455, 20, 15});
    Lbl_SwIaOnly2 = Add<Label>(this, {691, 452, 170, 20}, "Display the HOLD switches.", SystemFont(14));
    Lbl_SwIaOnly1 = Add<Label>(this, {923, 452, 220, 20}, "IA Switch Only (Latched and Link/Pst)\r",
                               SystemFont(13, kItalic), Qt::AlignRight);

    Rr_PstSw1 = Add<RoundRectangle>(this, {260, 475, 712, 185});
    Rr_PstSw2 = Add<RoundRectangle>(this, {984, 475, 166, 185});
    Btn_PstPgDw = Add<PushButton>(Rr_PstSw1, {288, 489, 30, 20}, "-", SystemFont(17, kBold));
    Lbl_PstPg = Add<Label>(Rr_PstSw1, {330, 490, 70, 20}, "PAGE 1", Consolas(16, kBold), Qt::AlignHCenter);
    Btn_PstPgUp = Add<PushButton>(Rr_PstSw1, {414, 489, 30, 20}, "+", SystemFont(17, kBold));
    // This frame lies inside Rr_PstSw1 and is in turn the parent of the page title.
    Rr_Pst7 = Add<RoundRectangle>(Rr_PstSw1, {277, 519, 179, 55}, 0.5);
    Lbl_PstPgTtl = Add<Label>(Rr_Pst7, {284, 532, 165, 30}, "Page1", Consolas(16, kBold), Qt::AlignHCenter);
    Lbl_PstPgTtl->setToolTip("Value");

    for (int i = 0; i < std::ssize(kIaSwitches); ++i) {
        const auto& place = kIaSwitches[i];
        RoundRectangle* const frame = place.inSecondFrame ? Rr_PstSw2 : Rr_PstSw1;
        Ovl_PstSw[i] = Add<Oval>(frame, {place.left, place.top, 40, 40}, 1.5);
        // The title is 116 wide and the oval 40, so the shift of 38 centres one over the other:
        // for switch 1 the oval runs from 329 and the title from 291, and both have their middle
        // at 349.
        Lbl_PstSw[i] = Add<Label>(frame, {place.left - 38, place.top - 29, 116, 20}, "None", Consolas(13),
                                  Qt::AlignHCenter);
        Lbl_PstSw[i]->setToolTip("Value");
    }
}

// The tempo and pedal pop-ups have their first row selected by now, so that connecting their
// handlers stores nothing.
void Ctn_Pst::ConnectHandlers() {
    // Both lambdas look at RowPst when they are called, not now, so the one binding serves
    // whichever preset is selected.
    title_.emplace(
        Txf_PstPstTtl, [this] { return TitleOf(DeviceArea::Presets, RowPst); },
        [this](const QString& title) { Txf_PstPstTtl_Stored(title); });
    BindHelp(Txf_PstPstTtl, main_, "Enter the title of the selected preset. Up to 16 characters.");
    Dcb_PstBpm->SelectionChanged.Connect(this, &Ctn_Pst::Dcb_PstBpm_SelectionChanged);
    Dcb_PstXpdl->SelectionChanged.Connect(this, &Ctn_Pst::Dcb_PstXpdl_SelectionChanged);

    Lbx_PstPst->Change.Connect(this, &Ctn_Pst::Lbx_PstPst_Change);
    ShowDragInGrey(Lbx_PstPst, DragPstIng);
    BindHelp(Lbx_PstPst, main_,
             "Click to select a preset. Right-click for copy. Drag and Drop to change the order.");
    Lbx_PstPst->ConstructContextualMenu.Connect(this, &Ctn_Pst::Lbx_PstPst_ConstructContextualMenu);
    Lbx_PstPst->ContextualMenuAction.Connect(this, &Ctn_Pst::Lbx_PstPst_ContextualMenuAction);
    // A finished drag ends in MovePreset, which reorders the records and then rebuilds the page.
    drag_.emplace(Lbx_PstPst, DragBinding::State{DragPstIng, DragPstRow, DropPstRow, PstDisplaying},
                  [this](std::int64_t from, std::int64_t to) { MovePreset(from, to); });
    // The copy command calls back with source, target and part, and CopyPreset does the copying
    // and updates the titles.
    copy_.emplace(this, Tmr_CopyPst, Module1::kCopyPreset,
                  [this](std::int64_t source, std::int64_t target, std::int64_t part) {
                      CopyPreset(source, target, part);
                  });

    Lbx_PstMidi->Change.Connect(this, &Ctn_Pst::Lbx_PstMidi_Change);
    BindHelp(Lbx_PstMidi, main_, "Click to set MIDI of the selected preset.");
    const std::array midiPopups = {Dcb_PstMidi1, Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
    // The position in this array is the number of the message byte that the pop-up stores. The
    // handler looks the pop-up up again in SelDcb_PstMidi, so that vector must hold the four in
    // the same order.
    for (int n = 0; n < std::ssize(midiPopups); ++n) {
        midiPopups[n]->SelectionChanged.Connect([this, n] { Dcb_PstMidi_SelectionChanged(n); });
    }

    for (int i = 0; i < std::ssize(Ovl_PstSw); ++i) {
        // The index is captured by value, so each oval keeps its own. MouseEnterSw and MouseDownSw
        // use it on SelOvl_PstSw and PressCanSw, which need the order of Ovl_PstSw.
        Ovl_PstSw[i]->MouseEnter.Connect([this, i] {
            MouseEnterSw(i);
            ShowHelp(main_, "Click to turn this IA switch on/off. IA Switch Only.");
        });
        Ovl_PstSw[i]->MouseDown.Connect([this, i] { MouseDownSw(i); });
        Ovl_PstSw[i]->MouseExit.Connect([this] { ClearHelp(main_); });
    }
    Btn_PstPgDw->Action.Connect(this, &Ctn_Pst::Btn_PstPgDw_Action);
    BindHelp(Btn_PstPgDw, main_, "Click to decrease page number.");
    Btn_PstPgUp->Action.Connect(this, &Ctn_Pst::Btn_PstPgUp_Action);
    BindHelp(Btn_PstPgUp, main_, "Click to increase page number.");
    // Ticking the box only redraws the other layer from DataPstComb; the record is not changed.
    Cbx_PstHldSw->Action.Connect(this, &Ctn_Pst::FillComb);

    ConnectRoutingHandlers();
}
