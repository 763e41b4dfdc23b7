/*
 * Shows and edits the MIDI messages of the shown action, with one list row per message and five
 * pop-ups for the selected row. Selecting a row sets RowMidi and refills the pop-ups from
 * DataSwMidi, and a pop-up choice is written to DataSwMidi, the record and the list cells.
 * SwDisplaying is raised around refills so that the handlers ignore selections the page makes
 * itself.
 */
#include "model/SwitchMidi.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/CaptionedPopup.h"

using namespace SwitchRecord;

void Ctn_Sw::WriteMidiRow(int row) {
    const auto& bytes = DataSwMidi[row];
    const auto cells = Midi::SwitchMessageCells({bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]}, TypeSw);
    // Column 0 keeps the row name that DisplayInitial gave it, so cell 0 goes to column 1.
    for (int column = 1; column <= 5; ++column) Lbx_SwMidi->SetCellText(row, column, cells[column - 1]);
}

void Ctn_Sw::FillMidiLbx() {
    const bool used = TypeSw != 0;
    for (int row = 0; row < kMessages; ++row) {
        if (used) {
            WriteMidiRow(row);
        } else {
            for (int column = 1; column <= 5; ++column) Lbx_SwMidi->SetCellText(row, column, {});
        }
    }
    Lbx_SwMidi->setEnabled(used);
    Lbx_SwMidi->SetSelectedRow(used ? 0 : -1);
}

void Ctn_Sw::PartMidiLbx(std::int64_t) {
    WriteMidiRow(static_cast<int>(RowMidi));
}

void Ctn_Sw::FillMidiDcb() {
    for (ui::PopupMenu* const popup : SelDcb_SwMidi) popup->RemoveAllRows();
    if (TypeSw == 0) {
        for (int i = 0; i < 5; ++i) SetPopupOff(SelDcb_SwMidi[i], SelLbl_SwMidi[i]);
        return;
    }
    const auto [type, b1, b2, on, off] = [&] {
        const auto& m = DataSwMidi[RowMidi];
        return std::array{m[0], m[1], m[2], m[3], m[4]};
    }();
    OfferPopup(Dcb_SwMidi1, Lbl_SwMidi1, "Msg. Type", Midi::MidiMessageType(), type);

    // Shared by the types that have values: the on pop-up is offered for each of them, the off
    // pop-up only if the action's type has an off value. The caption is joined to the prefix, so
    // PC# shows as On.PC# and Off.PC#.
    const auto values = [&](const QString& caption, const QStringList& rows) {
        OfferPopup(Dcb_SwMidi4, Lbl_SwMidi4, "On." + caption, rows, on);
        if (Midi::HasOffValue(TypeSw)) {
            OfferPopup(Dcb_SwMidi5, Lbl_SwMidi5, "Off." + caption, rows, off);
        } else {
            SetPopupOff(Dcb_SwMidi5, Lbl_SwMidi5);
        }
    };
    switch (type) {
        case Midi::kNone:
            for (int i = 1; i < 5; ++i) SetPopupOff(SelDcb_SwMidi[i], SelLbl_SwMidi[i]);
            break;
        case Midi::kPc:
            OfferPopup(Dcb_SwMidi2, Lbl_SwMidi2, "Device", Midi::MidiDeviceIndex(), b1);
            SetPopupOff(Dcb_SwMidi3, Lbl_SwMidi3);
            // This list depends on the device in b1, unlike the other value lists.
            values("PC#", Midi::PcNumber(b1));
            break;
        case Midi::kCc:
        case Midi::kNoteOn:
        case Midi::kNoteOff:
            OfferPopup(Dcb_SwMidi2, Lbl_SwMidi2, "Device", Midi::MidiDeviceIndex(), b1);
            OfferPopup(Dcb_SwMidi3, Lbl_SwMidi3, type == Midi::kCc ? "CC#" : "Note#", Midi::MidiDataValue(), b2);
            values(type == Midi::kCc ? "Value" : "Velocity", Midi::SwitchDataValue());
            break;
        case Midi::kSysRt:
            SetPopupOff(Dcb_SwMidi3, Lbl_SwMidi3);
            OfferPopup(Dcb_SwMidi2, Lbl_SwMidi2, "Port", Midi::MidiPort(), b1);
            values("SysRT", Midi::SysRtMessage());
            break;
        case Midi::kSysEx:
            SetPopupOff(Dcb_SwMidi2, Lbl_SwMidi2);
            SetPopupOff(Dcb_SwMidi3, Lbl_SwMidi3);
            values("SysEx", Midi::SysExRef());
            break;
        // A type not named above is shown with a time, and only the value pop-ups are in use.
        default:
            SetPopupOff(Dcb_SwMidi2, Lbl_SwMidi2);
            SetPopupOff(Dcb_SwMidi3, Lbl_SwMidi3);
            values("Time", Midi::MidiDelayTime());
    }
}

void Ctn_Sw::Lbx_SwMidi_Change() {
    const int row = Lbx_SwMidi->SelectedRow();
    if (!Lbx_SwMidi->isEnabled() || row < 0 || row >= Lbx_SwMidi->RowCount() || SwDisplaying != 0) return;
    RowMidi = row;
    SwDisplaying = 1;
    FillMidiDcb();
    SwDisplaying = 0;
}

void Ctn_Sw::Dcb_SwMidi_SelectionChanged(int menu) {
    const std::optional<int> row = ChosenRow(SelDcb_SwMidi[menu]);
    if (!row || SwDisplaying != 0) return;
    auto& message = DataSwMidi[RowMidi];
    // The span points into the record, so writing to it changes the stored message. For RowMidi 2
    // it starts at Base() + kMidi + 2 * kMessageSize.
    const std::span<std::uint8_t> stored = Record().subspan(Base() + kMidi + kMessageSize * RowMidi, kMessageSize);
    if (menu == 0) {
        // A new type clears the other values, since their meaning depends on it, and the whole
        // message is stored again. The pop-ups are then rebuilt because the type decides which of
        // them are in use.
        message = {*row};
        for (int j = 0; j < kMessageSize; ++j) stored[j] = static_cast<std::uint8_t>(message[j]);
        SwDisplaying = 1;
        PartMidiLbx(RowMidi);
        FillMidiDcb();
        SwDisplaying = 0;
        return;
    }
    message[menu] = *row;
    stored[menu] = static_cast<std::uint8_t>(message[menu]);
    PartMidiLbx(RowMidi);
}
