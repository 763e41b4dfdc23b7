/*
 * Shows one preset record on the page and writes edits straight back into it. RowPst names the
 * record: ConvPstData unpacks its switch words and MIDI bytes into DataPstComb and DataPstMidi,
 * and RefreshViews then draws from those copies and from the record. While PstDisplaying is not 0
 * the change handlers return early, so filling a control is not taken for an edit. Code that fills
 * controls therefore sets the flag first and clears it last. TtlPst holds the decoded titles and
 * has to be kept in step with the records by hand.
 */
#include "pages/preset/Ctn_Pst.h"

#include "model/FactoryImage.h"
#include "model/MidiVocabulary.h"
#include "model/RecordCopy.h"
#include "model/RecordMove.h"
#include "model/Records.h"
#include "model/TempoRows.h"
#include "pages/CaptionedPopup.h"
#include "pages/RecordMenu.h"

using namespace Module1;

namespace {

constexpr DeviceArea kArea = DeviceArea::Presets;
constexpr int kMessages = 16;
constexpr int kMessageSize = 4;
constexpr int kTempoOffset = 39;  // the tempo pop-up's row 0 is code 39, "Global"

// The span lies over the record itself, so assigning through it changes the record.
std::span<std::uint8_t> Preset(std::int64_t row) {
    return RecordBytes(kArea, row);
}

// The labels follow record order with the global preset last, so a list row number is also the
// record number.
QStringList PresetRowLabels() {
    QStringList labels;
    for (int row = 0; row < PresetRecord::kGlobalPreset; ++row) labels << Numbered(" P.", row + 1, 3);
    return labels << " P.GLB";
}

}  // namespace

// Builds the whole page anew. The list titles come from TtlPst, which this does not decode, so it
// must be current beforehand; MovePreset sees to that.
void Ctn_Pst::DisplayInitial(std::int64_t row) {
    PstDisplaying = 1;
    RowPst = row;
    RowMidi = 0;
    ConvPstData(row);

    Lbx_PstPst->RemoveAllRows();
    Lbx_PstMidi->RemoveAllRows();
    for (ui::PopupMenu* const popup : SelDcb_PstAll) popup->RemoveAllRows();

    for (int message = 1; message <= kMessages; ++message)
        Lbx_PstMidi->AddRow({Numbered("MIDI.", message, 2)});
    // FillMidiDcb only selects in this pop-up and does not refill it, so its rows must be there
    // before RefreshViews runs.
    Dcb_PstMidi1->AddRows(Midi::MidiMessageType());
    for (const QString& label : PresetRowLabels()) Lbx_PstPst->AddRow({label});
    Dcb_PstBpm->AddRows(TempoRows::Texts());
    FillXpdlRows();

    // FillComb reads this box to choose the layer, so it is cleared before the views are drawn.
    Cbx_PstHldSw->setChecked(false);
    FillPstLbx(row);
    RefreshViews();
    PstDisplaying = 0;
}

void Ctn_Pst::FillPstLbx(std::int64_t row) {
    for (int r = 0; r < std::ssize(TtlPst); ++r) Lbx_PstPst->SetCellText(r, 1, TtlPst[r]);
    Lbx_PstPst->SetSelectedRow(static_cast<int>(row));
    title_->SetText(TtlPst[row]);
}

// Index 0 of DataPstComb takes the normal press and index 1 the hold press.
void Ctn_Pst::ConvPstData(std::int64_t row) {
    const std::span<const std::uint8_t> preset = Preset(row);
    for (int page = 0; page < 8; ++page) {
        DataPstComb[0][page] = PresetRecord::IaStateWord(preset, Press::Normal, page);
        DataPstComb[1][page] = PresetRecord::IaStateWord(preset, Press::Hold, page);
    }
    for (int message = 0; message < kMessages; ++message) {
        for (int b = 0; b < kMessageSize; ++b) {
            // Messages lie back to back: byte 2 of message 3, both counted from 0, is at kMidi +
            // 14.
            DataPstMidi[message][b] = preset[PresetRecord::kMidi + kMessageSize * message + b];
        }
    }
}

void Ctn_Pst::FillBpmXpdl() {
    const std::span<const std::uint8_t> preset = Preset(RowPst);
    // A stored tempo of 120 selects row 81.
    SelectRow(Dcb_PstBpm, preset[PresetRecord::kTempo] - kTempoOffset);
    SelectRow(Dcb_PstXpdl, preset[PresetRecord::kXpdl]);
}

void Ctn_Pst::FillXpdlRows() {
    Dcb_PstXpdl->RemoveAllRows();
    // The row number is what gets stored, so "None" is stored as the number of pedal titles.
    Dcb_PstXpdl->AddRows(QStringList(TtlXpdl.begin(), TtlXpdl.end()) << "None");
}

// What every showing of another preset, or of the same one anew, ends with.
void Ctn_Pst::RefreshViews() {
    FillBpmXpdl();
    // Selects message row 0 in the list, which is why each caller sets RowMidi to 0 beforehand.
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
    ReloadRouting();
}

void Ctn_Pst::ShowTitle(const QString& title) {
    Lbx_PstPst->SetCellText(static_cast<int>(RowPst), 1, title);
    title_->SetText(title);
}

// The songs page shows no global preset.
void Ctn_Pst::TellSongsPage(std::int64_t preset) {
    if (preset < PresetRecord::kGlobalPreset) main_.ChangePstTtl(preset);
}

void Ctn_Pst::Txf_PstPstTtl_Stored(const QString& title) {
    Lbx_PstPst->SetCellText(static_cast<int>(RowPst), 1, title);
    // Redrawing the list and copying a title both read TtlPst, so it must follow the stored title.
    TtlPst[RowPst] = title;
    TellSongsPage(RowPst);
}

void Ctn_Pst::Dcb_PstBpm_SelectionChanged() {
    const auto row = ChosenRow(Dcb_PstBpm);
    if (!row || PstDisplaying != 0) return;
    // The reverse of FillBpmXpdl: row 81 is stored as 120.
    Preset(RowPst)[PresetRecord::kTempo] = static_cast<std::uint8_t>(*row + kTempoOffset);
}

void Ctn_Pst::Dcb_PstXpdl_SelectionChanged() {
    const auto row = ChosenRow(Dcb_PstXpdl);
    if (!row || PstDisplaying != 0) return;
    Preset(RowPst)[PresetRecord::kXpdl] = static_cast<std::uint8_t>(*row);
}

void Ctn_Pst::Lbx_PstPst_Change() {
    const int row = Lbx_PstPst->SelectedRow();
    // The flag also keeps the row selection made in FillPstLbx from loading the preset a second
    // time.
    if (row < 0 || row >= Lbx_PstPst->RowCount() || PstDisplaying != 0) return;
    PstDisplaying = 1;
    RowPst = row;
    RowMidi = 0;
    Cbx_PstHldSw->setChecked(false);
    ConvPstData(RowPst);
    title_->SetText(TtlPst[RowPst]);
    // The switch page survives a change of preset only while the keep box is ticked.
    if (!Cbx_PstKeep->isChecked()) NrPgOnPst = 0;
    RefreshViews();
    main_.RecallPst(RowPst);
    PstDisplaying = 0;
}

// A right-click selects nothing: the menu acts on the preset shown.
void Ctn_Pst::Lbx_PstPst_ConstructContextualMenu(ui::ContextMenu& menu) {
    AddRecordItems(menu, main_);
}

void Ctn_Pst::Lbx_PstPst_ContextualMenuAction(const ui::MenuItem& item) {
    switch (RecordCommandOf(item)) {
        case RecordCommand::Copy: return copy_->Start(RowPst);
        case RecordCommand::Default:
            PstDisplaying = 1;
            // MakeDefault does not set PstDisplaying itself, so it is set around the call.
            MakeDefault(RowPst);
            PstDisplaying = 0;
            return;
        case RecordCommand::Read: return ActRead();
        case RecordCommand::Write: main_.DeviceWrite(kArea, RowPst); return;
        case RecordCommand::None: return;
    }
}

// A failed read has changed nothing, so nothing needs showing anew.
void Ctn_Pst::ActRead() {
    const std::int64_t preset = RowPst;
    if (!main_.DeviceRead(kArea, preset)) return;
    main_.ReadTtl();
    PstDisplaying = 1;
    RowMidi = 0;
    ConvPstData(RowPst);
    ShowTitle(TtlPst[RowPst]);
    if (!Cbx_PstKeep->isChecked()) NrPgOnPst = 0;
    Cbx_PstHldSw->setChecked(false);
    RefreshViews();
    TellSongsPage(RowPst);
    PstDisplaying = 0;
}

// Resets the given record but redraws RowPst; the menu passes the same row for both. The connect
// timer is off before the record changes, and ResumePoll comes last.
void Ctn_Pst::MakeDefault(std::int64_t preset) {
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    DefaultRecord(kArea, preset);
    main_.ReadTtl();
    RowMidi = 0;
    ConvPstData(RowPst);
    Cbx_PstHldSw->setChecked(false);
    FillPstLbx(RowPst);
    RefreshViews();
    TellSongsPage(RowPst);
    main_.Lbl_Status->setText("Default completed.");
    ConnectDeviceOld = kNoUnit;
    main_.ResumePoll();
}

void Ctn_Pst::MovePreset(std::int64_t from, std::int64_t to) {
    if (!MoveRecord(kArea, from, to)) return;
    // Every title is decoded from its record again, and before DisplayInitial, which fills the
    // list from TtlPst.
    for (int row = 0; row < std::ssize(TtlPst); ++row) TtlPst[row] = DecodeTitle(TitleOf(kArea, row));
    DisplayInitial(to);
    for (int row = 0; row < PresetRecord::kGlobalPreset; ++row) main_.ChangePstTtl(row);
}

void Ctn_Pst::CopyPreset(std::int64_t source, std::int64_t target, std::int64_t part) {
    const std::vector<std::int64_t> targets = CopyPresetPart(source, target, part);
    // An empty result means there is nothing to show, so neither the status text nor the
    // connection is touched.
    if (targets.empty()) return;
    // Other parts leave the titles alone, so list and songs page need no update for them.
    if (part == kCopyAll || part == kCopyTitle) {
        for (const std::int64_t row : targets) {
            TtlPst[row] = TtlPst[source];
            Lbx_PstPst->SetCellText(static_cast<int>(row), 1, TtlPst[row]);
            TellSongsPage(row);
        }
    }
    main_.Lbl_Status->setText("Copy completed");
    main_.ResetConnect();
}
