/*
 * Lists the sixteen MIDI messages of the preset and edits the selected one through four pop-ups.
 * DataPstMidi is the unpacked copy that ConvPstData fills, and RowMidi says which message the
 * pop-ups show. Byte 0 is the type and decides which of the other pop-ups are offered and with
 * what rows. The chosen row number is itself the byte stored, so the order of the offered rows is
 * part of the record format. An edit goes into the copy and the record at once.
 */
#include "model/MidiVocabulary.h"
#include "model/Records.h"
#include "pages/CaptionedPopup.h"
#include "pages/preset/Ctn_Pst.h"

using namespace Module1;

namespace {

constexpr int kMessages = 16;
constexpr int kMessageSize = 4;

}  // namespace

void Ctn_Pst::FillMidiLbx() {
    for (int row = 0; row < kMessages; ++row) PartMidiLbx(row);
    Lbx_PstMidi->SetSelectedRow(0);
}

void Ctn_Pst::PartMidiLbx(std::int64_t row) {
    const auto& m = DataPstMidi[row];
    const std::array<QString, 4> cells = Midi::PresetMessageCells(m[0], m[1], m[2], m[3]);
    for (int column = 1; column <= 4; ++column) {
        // Column 0 keeps the message number written by DisplayInitial, so the four texts start at
        // column 1.
        Lbx_PstMidi->SetCellText(static_cast<int>(row), column, cells[column - 1]);
    }
}

// A type above 7 is laid out as a delay, with no type row selected.
void Ctn_Pst::FillMidiDcb() {
    // Each row of DataPstMidi has five elements and a binding must name them all, hence the fifth
    // name.
    const auto& [b0, b1, b2, b3, unused] = DataPstMidi[RowMidi];
    // These three get new rows for each type, while the type pop-up keeps its rows and only has
    // its selection changed.
    Dcb_PstMidi2->RemoveAllRows();
    Dcb_PstMidi3->RemoveAllRows();
    Dcb_PstMidi4->RemoveAllRows();
    Dcb_PstMidi1->setEnabled(true);
    Lbl_PstMidi1->setText("Msg. Type");
    Lbl_PstMidi1->SetTextColor(kCaptionOn);
    SelectRow(Dcb_PstMidi1, b0);

    switch (b0) {
        case Midi::kNone:
            SetPopupOff(Dcb_PstMidi2, Lbl_PstMidi2);
            SetPopupOff(Dcb_PstMidi3, Lbl_PstMidi3);
            SetPopupOff(Dcb_PstMidi4, Lbl_PstMidi4);
            return;
        case Midi::kPc:
            OfferPopup(Dcb_PstMidi2, Lbl_PstMidi2, "Device", Midi::MidiDeviceIndex(), b1);
            // The program numbers on offer depend on the device in byte 1.
            OfferPopup(Dcb_PstMidi3, Lbl_PstMidi3, "PC#", Midi::PcNumber(b1), b2);
            SetPopupOff(Dcb_PstMidi4, Lbl_PstMidi4);
            return;
        case Midi::kCc:
        case Midi::kNoteOn:
        case Midi::kNoteOff: {
            // Control changes and notes have the same layout and differ only in their captions.
            const bool cc = b0 == Midi::kCc;
            OfferPopup(Dcb_PstMidi2, Lbl_PstMidi2, "Device", Midi::MidiDeviceIndex(), b1);
            OfferPopup(Dcb_PstMidi3, Lbl_PstMidi3, cc ? "CC#" : "Note#", Midi::MidiDataValue(), b2);
            OfferPopup(Dcb_PstMidi4, Lbl_PstMidi4, cc ? "Value" : "Velocity", Midi::MidiDataValue(), b3);
            return;
        }
        case Midi::kSysRt:
            SetPopupOff(Dcb_PstMidi4, Lbl_PstMidi4);
            OfferPopup(Dcb_PstMidi2, Lbl_PstMidi2, "Port", Midi::MidiPort(), b1);
            OfferPopup(Dcb_PstMidi3, Lbl_PstMidi3, "SysRT", Midi::SysRtMessage(), b2);
            return;
        default:
            // SysEx and delay use the third pop-up alone, so their value is in byte 2 and not in
            // byte 1.
            SetPopupOff(Dcb_PstMidi2, Lbl_PstMidi2);
            SetPopupOff(Dcb_PstMidi4, Lbl_PstMidi4);
            if (b0 == Midi::kSysEx) {
                OfferPopup(Dcb_PstMidi3, Lbl_PstMidi3, "SysEx", Midi::SysExRef(), b2);
            } else {
                OfferPopup(Dcb_PstMidi3, Lbl_PstMidi3, "Time", Midi::MidiDelayTime(), b2);
            }
            return;
    }
}

void Ctn_Pst::Lbx_PstMidi_Change() {
    const int row = Lbx_PstMidi->SelectedRow();
    if (row < 0 || row >= Lbx_PstMidi->RowCount() || PstDisplaying != 0) return;
    PstDisplaying = 1;
    RowMidi = row;
    FillMidiDcb();
    PstDisplaying = 0;
}

// Pop-up n stores byte n of the message; a type clears the other three.
void Ctn_Pst::Dcb_PstMidi_SelectionChanged(int popup) {
    const auto row = ChosenRow(SelDcb_PstMidi[popup]);
    if (!row || PstDisplaying != 0) return;
    auto& message = DataPstMidi[RowMidi];
    // Must come before the new type is written, or it would wipe that too. Values of the old type
    // would mean something else under the new one.
    if (popup == 0) message = {};
    message[popup] = *row;
    // Covers just the selected message: for RowMidi 2 it starts 8 bytes after kMidi.
    const std::span<std::uint8_t> bytes =
        RecordBytes(DeviceArea::Presets, RowPst)
            .subspan(PresetRecord::kMidi + kMessageSize * RowMidi, kMessageSize);
    for (int b = 0; b < kMessageSize; ++b) {
        // A new type writes all four bytes, the last three as 0; another pop-up writes only its
        // own.
        if (popup == 0 || b == popup) bytes[b] = static_cast<std::uint8_t>(message[b]);
    }

    // FillMidiDcb changes selections, and without the flag those could come back here as edits.
    PstDisplaying = 1;
    PartMidiLbx(RowMidi);
    if (popup == 0) FillMidiDcb();
    PstDisplaying = 0;
}
