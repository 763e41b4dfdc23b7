/*
 * Creates the page's controls at fixed places and connects their events to the page's handlers.
 * Each group has a heading on the page and a frame, which is the parent of its list, menu labels
 * and pop-ups. The three lists share one set of handlers, told apart by the group that each lambda
 * captures.
 */
#include "pages/global/Ctn_Glb.h"

using namespace ui;
using GlobalSettings::Group;

namespace {

Label* Heading(QWidget* page, const QRect& place, const QString& text) {
    return Add<Label>(page, place, text, SystemFont(15, kBold));
}

RoundRectangle* Frame(QWidget* page, const QRect& place) {
    return Add<RoundRectangle>(page, place);
}

// Starts with the same "Null" that SetPopupOff gives an unused menu.
Label* MenuLabel(QWidget* frame, const QRect& place) {
    return Add<Label>(frame, place, "Null", SystemFont(13));
}

// One row selected at a time, none dragged or edited.
ListBox* GroupList(QWidget* frame, const QRect& place, std::vector<int> widths) {
    // The size is read before the call because arguments have no fixed order of evaluation: the
    // vector could already have been moved from.
    const int columns = static_cast<int>(widths.size());
    return Add<ListBox>(frame, place, columns, std::move(widths));
}

}  // namespace

Ctn_Glb::Ctn_Glb(QWidget* parent, PageServices& main) : Page(parent, main) {
    AddMidi();
    AddAudio();
    AddOthers();
    // Comes last, since it uses the control pointers that the three calls above set.
    ConnectHandlers();
}

void Ctn_Glb::AddMidi() {
    Lbl_PstBg6 = Heading(this, {40, 10, 180, 20}, "MIDI");
    Rr_Pst5 = Frame(this, {10, 35, 1140, 165});
    // The column widths add up to the list's width of 1090. They also place the menus: the second
    // column starts at 35 + 220 = 255, with its label at 260 and its pop-up at 257, and the other
    // columns keep the same distances. A changed width means moving the menus after it.
    Lbx_GlbMidi = GroupList(Rr_Pst5, {35, 55, 1090, 73}, {220, 220, 250, 200, 200});
    Lbl_GlbMidi1 = MenuLabel(Rr_Pst5, {260, 135, 130, 20});
    Lbl_GlbMidi2 = MenuLabel(Rr_Pst5, {480, 135, 130, 20});
    Lbl_GlbMidi3 = MenuLabel(Rr_Pst5, {730, 135, 130, 20});
    Lbl_GlbMidi4 = MenuLabel(Rr_Pst5, {930, 135, 130, 20});
    Dcb_GlbMidi1 = Add<PopupMenu>(Rr_Pst5, {257, 156, 180, 22});
    Dcb_GlbMidi2 = Add<PopupMenu>(Rr_Pst5, {477, 156, 210, 22});
    Dcb_GlbMidi3 = Add<PopupMenu>(Rr_Pst5, {727, 156, 160, 22});
    Dcb_GlbMidi4 = Add<PopupMenu>(Rr_Pst5, {927, 156, 160, 22});
}

void Ctn_Glb::AddAudio() {
    Lbl_PstBg4 = Heading(this, {40, 240, 180, 20}, "AUDIO");
    Rr_Pst3 = Frame(this, {10, 265, 550, 267});
    // The second column starts at 35 + 250 = 285, which puts the label at 290 and the pop-up at
    // 287.
    Lbx_GlbAud = GroupList(Rr_Pst3, {35, 285, 500, 172}, {250, 250});
    Lbl_GlbAud = MenuLabel(Rr_Pst3, {290, 464, 120, 20});
    Dcb_GlbAud = Add<PopupMenu>(Rr_Pst3, {287, 485, 200, 22});
}

void Ctn_Glb::AddOthers() {
    Lbl_PstBg5 = Heading(this, {630, 240, 180, 20}, "OTHERS");
    Rr_Pst4 = Frame(this, {600, 265, 550, 267});
    // Here the second column starts at 625 + 250 = 875, so the label is at 880 and the pop-up at
    // 877.
    Lbx_GlbOth = GroupList(Rr_Pst4, {625, 285, 500, 155}, {250, 250});
    Lbl_GlbOth = MenuLabel(Rr_Pst4, {880, 447, 120, 20});
    Dcb_GlbOth = Add<PopupMenu>(Rr_Pst4, {877, 468, 200, 22});
}

void Ctn_Glb::ConnectHandlers() {
    const std::array<std::pair<ListBox*, Group>, 3> lists{
        {{Lbx_GlbMidi, GlobalSettings::kMidi}, {Lbx_GlbAud, GlobalSettings::kAudio}, {Lbx_GlbOth, GlobalSettings::kOthers}}};
    for (const auto& [list, group] : lists) {
        ListBox* const box = list;
        box->SetRequiresSelection(true);
        // An unselected row gets an invalid QColor, which names no colour.
        box->CellBackgroundPaint.Connect([box](int row, int) { return box->IsSelected(row) ? kBlue : QColor(); });
        box->Change.Connect([this, group] { Lbx_Change(group); });
        box->ConstructContextualMenu.Connect(
            [this, group](ContextMenu& menu) { ConstructContextualMenu(group, menu); });
        box->ContextualMenuAction.Connect(
            [this, group](const MenuItem& chosen) { ContextualMenuAction(group, chosen); });
    }
    // The MIDI list alone handles clicks, because the number of menus in use differs between its
    // rows.
    Lbx_GlbMidi->CellClick.Connect([this](int row, int) {
        Lbx_GlbMidi_CellClick(row);
        return false;
    });

    // Built from the members because SelDcb_GlbMidi is still empty while the constructor runs.
    const std::array midiMenus{Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4};
    for (int menu = 0; menu < GlobalSettings::kMidiMenus; ++menu) {
        // The index is captured by value, so each handler keeps its own; a reference to the loop
        // variable would dangle.
        midiMenus[menu]->SelectionChanged.Connect([this, menu] { Dcb_GlbMidi_SelectionChanged(menu); });
    }
    Dcb_GlbAud->SelectionChanged.Connect(this, &Ctn_Glb::Dcb_GlbAud_SelectionChanged);
    Dcb_GlbOth->SelectionChanged.Connect(this, &Ctn_Glb::Dcb_GlbOth_SelectionChanged);
}
