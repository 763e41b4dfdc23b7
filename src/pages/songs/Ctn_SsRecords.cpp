/*
 * Carries out the copy, default, read and write commands of the two context menus. RecordCommandOn
 * turns a chosen item into a call for the current song or setlist. Read and default change the
 * image first, then have ReadTtl refresh the titles, and only then redraw, because the page takes
 * its titles from TtlSng and TtlSet. Copy just starts a CopyCommand, whose callback later changes
 * image, titles and page.
 */
#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "model/SongRows.h"
#include "pages/RecordMenu.h"
#include "pages/songs/Ctn_Ss.h"

using namespace Module1;
using SongRows::IsSlotNumber;

namespace {

// Bounds the numbers that a setlist copy accepts: 0 to 63.
constexpr int kSetlists = 64;

}  // namespace

void Ctn_Ss::Lbx_SsSng_ContextualMenuAction(const ui::MenuItem& chosen) {
    RecordCommandOn(DeviceArea::Songs, chosen);
}

void Ctn_Ss::Lbx_SsSet_ContextualMenuAction(const ui::MenuItem& chosen) {
    RecordCommandOn(DeviceArea::Setlists, chosen);
}

// Each command acts on the current record, whichever row the menu was asked for on.
void Ctn_Ss::RecordCommandOn(DeviceArea area, const ui::MenuItem& chosen) {
    const bool songs = area == DeviceArea::Songs;
    const std::int64_t record = songs ? RowSng : RowSet;
    switch (RecordCommandOf(chosen)) {
        // The current record is the source; the target arrives with the callback, in one of the
        // Tmr_Copy methods.
        case RecordCommand::Copy: return (songs ? songCopy_ : setlistCopy_)->Start(record);
        case RecordCommand::Default:
            // DisplaySng or DisplaySet lowers the flag when it ends, so the steps after it in the
            // MakeDefault methods run with 0.
            SsDisplaying = 1;
            songs ? MakeDefaultSng(record) : MakeDefaultSet(record);
            SsDisplaying = 0;
            return;
        case RecordCommand::Read: return songs ? ReadSng(record) : ReadSet(record);
        case RecordCommand::Write: main_.DeviceWrite(area, record); return;
        case RecordCommand::None: return;
    }
}

// A failed read leaves the image as it was, and so the page.
void Ctn_Ss::ReadSng(std::int64_t song) {
    if (!main_.DeviceRead(DeviceArea::Songs, song)) return;
    // Must come before the redraw, which reads the title from TtlSng. The redraw shows RowSng, the
    // same song that RecordCommandOn passed in.
    main_.ReadTtl();
    ShowSongAgain();
}

void Ctn_Ss::ReadSet(std::int64_t setlist) {
    if (!main_.DeviceRead(DeviceArea::Setlists, setlist)) return;
    main_.ReadTtl();
    ShowSetlistAgain();
    // The setlist's title may be new, and it is also shown outside this page.
    main_.ChangeSetTtl(RowSet);
}

// The current song changed in the image: its slots, tempo and title, wherever they show.
void Ctn_Ss::ShowSongAgain() {
    // Rewrites single cells, so the song lists keep their rows and selection. The flag covers
    // ShowSlotsOfSong, which would otherwise set off the slot and tempo handlers.
    SsDisplaying = 1;
    ShowSlotsOfSong();
    const QString& title = TtlSng[RowSng];
    Lbx_SsSng->SetCellText(static_cast<int>(RowSng), 1, title);
    songTitle_->SetText(title);
    Lbx_SsAvSng->SetCellText(static_cast<int>(RowSng), 1, title);
    ShowSongTitleInSetlist(RowSng);
    SsDisplaying = 0;
}

void Ctn_Ss::ShowSetlistAgain() {
    SsDisplaying = 1;
    // Comes first because it refreshes NrSngInSet, from which the available song is selected
    // below.
    RewriteSongSlotRows(RowSet);
    RowSngInSet = 0;
    Lbx_SsSngInSet->SetSelectedRow(0);
    Lbx_SsAvSng->SetSelectedRow(static_cast<int>(NrSngInSet[0]));
    setlistTitle_->SetText(TtlSet[RowSet]);
    Lbx_SsSet->SetCellText(static_cast<int>(RowSet), 1, TtlSet[RowSet]);
    SsDisplaying = 0;
}

void Ctn_Ss::Tmr_CopySng_Action(std::int64_t source, std::int64_t target) {
    // A number out of range ends the copy before image, titles or status are touched.
    if (!IsSlotNumber(source) || !IsSlotNumber(target)) return;
    DataSng[target] = DataSng[source];
    // The title table is separate from the record, so it is copied along; the cells below take
    // their text from it.
    TtlSng[target] = TtlSng[source];
    Lbx_SsSng->SetCellText(static_cast<int>(target), 1, TtlSng[target]);
    Lbx_SsAvSng->SetCellText(static_cast<int>(target), 1, TtlSng[target]);
    ShowSongTitleInSetlist(target);
    // The slots of the shown song would otherwise no longer be those of its record.
    if (target == RowSng) ShowSongAgain();
    main_.Lbl_Status->setText("Copy completed");
    main_.ResetConnect();
}

void Ctn_Ss::Tmr_CopySet_Action(std::int64_t source, std::int64_t target) {
    // Source 63 with target 0 passes, while target 64 returns here, before it could index past the
    // last setlist.
    if (source < 0 || source >= kSetlists || target < 0 || target >= kSetlists) return;
    DataSet[target] = DataSet[source];
    TtlSet[target] = TtlSet[source];
    Lbx_SsSet->SetCellText(static_cast<int>(target), 1, TtlSet[target]);
    main_.ChangeSetTtl(target);
    if (target == RowSet) ShowSetlistAgain();
    main_.Lbl_Status->setText("Copy completed");
    main_.ResetConnect();
}

void Ctn_Ss::MakeDefaultSng(std::int64_t song) {
    // The connection timer stays off while the record is replaced and redrawn; ResumePoll comes
    // last.
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    DefaultRecord(DeviceArea::Songs, song);
    main_.ReadTtl();
    DisplaySng(RowSng);
    // DisplaySng doesn't rewrite the setlist's rows, so the default title has to be put there
    // separately.
    ShowSongTitleInSetlist(RowSng);
    main_.Lbl_Status->setText("Default completed.");
    ConnectDeviceOld = 0;
    main_.ResumePoll();
}

void Ctn_Ss::MakeDefaultSet(std::int64_t setlist) {
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    DefaultRecord(DeviceArea::Setlists, setlist);
    main_.ReadTtl();
    // Shows the current setlist and not the argument, so callers pass RowSet. All setlist rows are
    // refilled from TtlSet, which ReadTtl has just renewed.
    DisplaySet(RowSet);
    main_.ChangeSetTtl(RowSet);
    main_.Lbl_Status->setText("Default completed.");
    ConnectDeviceOld = 0;
    main_.ResumePoll();
}
