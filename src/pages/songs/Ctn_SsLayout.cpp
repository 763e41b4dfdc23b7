/*
 * Creates the controls of the page and connects them. The constructor adds the captions, then the
 * song group and the setlist group, and only then the handlers, because these need every list,
 * menu and field to exist. Small helpers keep fonts and columns alike between the groups.
 * ConnectHandlers also builds the title bindings, copy commands and drags that the other methods
 * rely on.
 */
#include "model/Titles.h"
#include "pages/Help.h"
#include "pages/RecordMenu.h"
#include "pages/songs/Ctn_Ss.h"

using namespace ui;

namespace {

Label* Caption(QWidget* parent, const QRect& place, const QString& text) {
    return Add<Label>(parent, place, text, SystemFont(15, kBold));
}

// Headings differ from captions in weight only: both use size 15, but a caption is bold.
Label* Heading(QWidget* frame, const QRect& place, const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    return Add<Label>(frame, place, text, SystemFont(15), alignment);
}

Label* Hint(QWidget* frame, const QRect& place) {
    return Add<Label>(frame, place, "Double-click", SystemFont(14, kItalic), Qt::AlignRight);
}

// Two columns: labelWidth is for the number label in column 0, and the title goes in column 1, the
// column that SetCellText rewrites elsewhere.
ListBox* List(QWidget* frame, const QRect& place, int labelWidth) {
    return Add<ListBox>(frame, place, 2, std::vector{labelWidth}, Consolas(14));
}

TextField* TitleText(QWidget* frame, const QRect& place) {
    return Add<TextField>(frame, place, Consolas(14));
}

}  // namespace

// The order matters: connecting before both groups are built would use pointers without a value.
Ctn_Ss::Ctn_Ss(QWidget* parent, PageServices& main) : Page(parent, main) {
    Llb_SsBg1 = Caption(this, {40, 10, 100, 20}, "SONG");
    Llb_SsBg2 = Caption(this, {40, 346, 100, 20}, "SETLIST");
    AddSongGroup();
    AddSetlistGroup();
    ConnectHandlers();
}

// Three lists of width 340 stand side by side with gaps of 30: they start at x 40, 410 and 780, so
// the first ends at 380 and the last at 1120, inside the frame that ends at 1150.
void Ctn_Ss::AddSongGroup() {
    Rr_Comm1 = Add<RoundRectangle>(this, {10, 35, 1140, 290});
    Llb_SsMd1 = Heading(Rr_Comm1, {70, 45, 100, 20}, "Song List");
    Llb_SsMd2 = Heading(Rr_Comm1, {440, 45, 141, 20}, "Presets In Song");
    Llb_SsMd3 = Heading(Rr_Comm1, {810, 45, 149, 20}, "Avaiable Presets");
    Llb_SsSm1 = Heading(Rr_Comm1, {446, 210, 150, 20}, "Preset BPM In Song");
    Llb_SsSm2 = Heading(Rr_Comm1, {428, 271, 80, 20}, "Song Title", Qt::AlignRight);
    Lbx_SsSng = List(Rr_Comm1, {40, 70, 340, 225}, 100);
    Lbx_SsPstInSng = List(Rr_Comm1, {410, 70, 340, 121}, 60);
    Lbx_SsAvPst = List(Rr_Comm1, {780, 70, 340, 225}, 100);
    Dcb_SngBpm = Add<PopupMenu>(Rr_Comm1, {607, 210, 100, 22}, Consolas(14));
    // A first content for the menu until DisplayInitial replaces its rows. The selection handler
    // is not connected yet, so this choice is not stored in a record.
    Dcb_SngBpm->AddRow("  Preset");
    Dcb_SngBpm->SetSelectedIndex(0);
    Label1 = Hint(Rr_Comm1, {1004, 46, 100, 20});
    Txf_SsSngTtl = TitleText(Rr_Comm1, {527, 271, 184, 22});
}

// Repeats the columns of the song group 335 lower: the lists start at y 405 instead of 70. Places
// are page coordinates and not offsets from the frame, which covers y 370 to 660.
void Ctn_Ss::AddSetlistGroup() {
    Rr_Comm2 = Add<RoundRectangle>(this, {10, 370, 1140, 290});
    Llb_SsMd4 = Heading(Rr_Comm2, {70, 380, 100, 20}, "Setlists");
    Llb_SsMd5 = Heading(Rr_Comm2, {440, 380, 154, 20}, "Songs In Setlist");
    Llb_SsMd6 = Heading(Rr_Comm2, {810, 380, 148, 20}, "Available Songs");
    Llb_SsSm3 = Heading(Rr_Comm2, {428, 606, 80, 20}, "Setlist Title", Qt::AlignRight);
    Lbx_SsSet = List(Rr_Comm2, {40, 405, 340, 225}, 100);
    Lbx_SsSngInSet = List(Rr_Comm2, {410, 405, 340, 174}, 75);
    Lbx_SsAvSng = List(Rr_Comm2, {780, 405, 340, 225}, 100);
    Label2 = Hint(Rr_Comm2, {1004, 380, 100, 20});
    Txf_SsSetTtl = TitleText(Rr_Comm2, {527, 606, 184, 22});
}

// After the controls have their first content, so that creating the page writes nothing.
void Ctn_Ss::ConnectHandlers() {
    Lbx_SsSng->Change.Connect(this, &Ctn_Ss::Lbx_SsSng_Change);
    Lbx_SsPstInSng->Change.Connect(this, &Ctn_Ss::Lbx_SsPstInSng_Change);
    Lbx_SsAvPst->DoubleClick.Connect(this, &Ctn_Ss::Lbx_SsAvPst_DoubleClick);
    Dcb_SngBpm->SelectionChanged.Connect(this, &Ctn_Ss::Dcb_SngBpm_SelectionChanged);
    // The first callback reads RowSng each time it is called, so the binding follows the current
    // song without being made again. The second passes the new title on to the lists and the title
    // table.
    songTitle_.emplace(
        Txf_SsSngTtl, [this] { return TitleOf(DeviceArea::Songs, RowSng); },
        [this](const QString& title) { Txf_SsSngTtl_KeyUp(title); });

    Lbx_SsSet->Change.Connect(this, &Ctn_Ss::Lbx_SsSet_Change);
    Lbx_SsSngInSet->Change.Connect(this, &Ctn_Ss::Lbx_SsSngInSet_Change);
    Lbx_SsAvSng->DoubleClick.Connect(this, &Ctn_Ss::Lbx_SsAvSng_DoubleClick);
    // Works as for the song title, but with RowSet, so RowSet has to be updated before the field
    // is used for another setlist.
    setlistTitle_.emplace(
        Txf_SsSetTtl, [this] { return TitleOf(DeviceArea::Setlists, RowSet); },
        [this](const QString& title) { Txf_SsSetTtl_KeyUp(title); });

    // Both record lists offer the same items; which record they act on is decided later, in
    // RecordCommandOn.
    for (ListBox* const list : {Lbx_SsSng, Lbx_SsSet}) {
        list->ConstructContextualMenu.Connect([this](ContextMenu& menu) { AddRecordItems(menu, main_); });
    }
    Lbx_SsSng->ContextualMenuAction.Connect(this, &Ctn_Ss::Lbx_SsSng_ContextualMenuAction);
    Lbx_SsSet->ContextualMenuAction.Connect(this, &Ctn_Ss::Lbx_SsSet_ContextualMenuAction);
    // The copy command reports source, target and a third value that songs don't need. The copy in
    // the image takes place in the callback, not when the menu item is chosen.
    songCopy_.emplace(this, Tmr_CopySng, Module1::kCopySong,
                      [this](std::int64_t source, std::int64_t target, std::int64_t) {
                          Tmr_CopySng_Action(source, target);
                      });
    setlistCopy_.emplace(this, Tmr_CopySet, Module1::kCopySetlist,
                         [this](std::int64_t source, std::int64_t target, std::int64_t) {
                             Tmr_CopySet_Action(source, target);
                         });

    // The selection stays once made; only the available lists let a click clear theirs.
    for (ListBox* const list : {Lbx_SsSng, Lbx_SsPstInSng, Lbx_SsSet, Lbx_SsSngInSet}) {
        list->SetRequiresSelection(true);
    }
    // Left to the end, when the lists and the drag fields are in place.
    BindDrags();
    BindHelpSentences();
}

void Ctn_Ss::BindHelpSentences() {
    BindHelp(Lbx_SsSng, main_, "Click to select a song. Right-click for copy. Drag and Drop to change the order.");
    BindHelp(Lbx_SsPstInSng, main_, "Click to select a preset in song. Drag and Drop to change the order.");
    BindHelp(Lbx_SsAvPst, main_, "Double-click to select a preset.");
    BindHelp(Txf_SsSngTtl, main_, "Enter the title of the selected song. Up to 16 characters.");
    BindHelp(Lbx_SsSet, main_, "Click to select a setlist. Right-click for copy. Drag and Drop to change the order.");
    BindHelp(Lbx_SsSngInSet, main_, "Click to select a song in setlist. Drag and Drop to change the order.");
    BindHelp(Lbx_SsAvSng, main_, "Double-click to select a song.");
    BindHelp(Txf_SsSetTtl, main_, "Enter the title of the selected setlist. Up to 16 characters.");
}
