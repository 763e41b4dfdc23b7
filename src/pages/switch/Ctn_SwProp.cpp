/*
 * Fills and handles the six attribute pop-ups of a switch action: press kind, type, LED colour and
 * up to three more whose meaning the type decides. DisplayProp takes the layout for TypeSw and
 * reads the choices from the record; the handlers write choices back at Base(). Changing the press
 * kind or type also reloads the decoded copies and redraws the audio and MIDI parts. The handlers
 * do nothing while SwDisplaying is nonzero.
 */
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/CaptionedPopup.h"

using namespace SwitchRecord;
using namespace SwitchAction;

namespace {

// What a type shows in pop-ups 3 to 6 (positions 2 to 5); `last` is the last position in use.
struct PropertyLayout {
    // Counted from 0, with pop-up 1 at position 0: a value of 1 leaves pop-ups 3 to 6 off, and 3
    // uses the pop-ups up to 4.
    int last;
    QString captions[4];
    QStringList parameters;
};

// The layouts are built once and live until the program ends, so the returned reference stays
// valid. Type 0 and values outside 1 to kTypes - 1 get none; valid types without a layout of their
// own get plain.
const PropertyLayout& LayoutOf(std::int64_t type) {
    static const PropertyLayout none = {1, {"Null", "Null", "Null", "Null"}, {}};
    static const PropertyLayout plain = {2, {"LED Color", "Null", "Null", "Null"}, {}};
    static const PropertyLayout preset = {3, {"LED Color", "Preset#", "Null", "Null"}, {"1", "2", "3", "4", "5", "6", "7"}};
    static const PropertyLayout ia = {5, {"LED Color", "SW Action", "Pst Change", "Group"}, {"Latched", "Momentary"}};
    static const PropertyLayout gotoPage = {
        3, {"LED Color", "Page#", "Null", "Null"}, {"1", "2", "3", "4", "5", "6", "7", "8"}};
    switch (static_cast<SwitchType>(type)) {
        case SwitchType::Preset: return preset;
        case SwitchType::Ia: return ia;
        case SwitchType::GotoPage: return gotoPage;
        default: return type > 0 && type < kTypes ? plain : none;
    }
}

}  // namespace

void Ctn_Sw::DisplayProp(std::int64_t) {
    const int d = Base();
    const std::span<std::uint8_t> record = Record();
    SelectRow(Dcb_SwProp1, NorHld);
    Dcb_SwProp1->setEnabled(true);
    Lbl_SwProp1->SetTextColor(kCaptionOn);
    OfferPopup(Dcb_SwProp2, Lbl_SwProp2, "Type", TypeNames(), TypeSw);

    const PropertyLayout& layout = LayoutOf(TypeSw);
    // Drawing can change the record here: if the normal action has LED 2 and the hold action 5,
    // showing the hold action sets its byte to 0 and offers only None.
    if (layout.last < 2) {
        SetPopupOff(Dcb_SwProp3, Lbl_SwProp3);
    } else if (NorHld == 0 || record[kLed] == 0) {
        OfferPopup(Dcb_SwProp3, Lbl_SwProp3, layout.captions[0], LedNames(), record[d + kLed]);
    } else {
        // A hold action has no colour of its own while the normal action has one.
        record[d + kLed] = 0;
        OfferPopup(Dcb_SwProp3, Lbl_SwProp3, layout.captions[0], {"None"}, 0);
    }

    // For Ia this byte packs the switch action, preset change and group, which the helpers turn
    // into rows. For Preset and GotoPage the whole byte is the row: 3 selects the fourth row,
    // whose text is 4.
    const std::uint8_t parameter = record[d + kParameter];
    const bool ia = TypeSw == static_cast<std::int64_t>(SwitchType::Ia);
    if (layout.last < 3) {
        SetPopupOff(Dcb_SwProp4, Lbl_SwProp4);
    } else {
        OfferPopup(Dcb_SwProp4, Lbl_SwProp4, layout.captions[1], layout.parameters,
                   ia ? SwActionRow(parameter) : parameter);
    }
    if (ia) {
        OfferPopup(Dcb_SwProp5, Lbl_SwProp5, layout.captions[2], {"Link", "Float.Clr", "Float.NC"},
                   PstChangeRow(parameter));
        OfferPopup(Dcb_SwProp6, Lbl_SwProp6, layout.captions[3], {"None", "Group.1", "Group.2", "Group.3"},
                   GroupRow(parameter));
    } else {
        SetPopupOff(Dcb_SwProp5, Lbl_SwProp5);
        SetPopupOff(Dcb_SwProp6, Lbl_SwProp6);
    }
}

void Ctn_Sw::AnnounceSwitch() {
    main_.ChangeSwTtl(NrPgOnSw * kSlotsPerPage + PressSw);
}

void Ctn_Sw::Dcb_SwProp1_SelectionChanged() {
    const std::optional<int> row = ChosenRow(Dcb_SwProp1);
    if (!row || SwDisplaying != 0) return;
    // Set before LoadShownAction, which reads the action that Base() points to. The entry rows go
    // back to 0 because the lists select their first row when refilled.
    NorHld = *row;
    RowAud = RowMidi = 0;
    AddSw = NrPgOnSw * kSlotsPerPage + PressSw;
    LoadShownAction();
    SwDisplaying = 1;
    DisplayProp(PressSw);
    DisplayAud(PressSw);
    DisplayMidi(PressSw);
    SwDisplaying = 0;
}

void Ctn_Sw::Dcb_SwProp2_SelectionChanged() {
    const std::optional<int> row = ChosenRow(Dcb_SwProp2);
    if (!row || SwDisplaying != 0) return;
    RowAud = RowMidi = 0;
    AddSw = NrPgOnSw * kSlotsPerPage + PressSw;
    const std::span<std::uint8_t> action = Record().subspan(Base(), kActionSize);
    // A new type starts from an empty action, so the settings made under the old type are lost.
    // The decoded copies are reloaded afterwards to match.
    std::ranges::fill(action, 0);
    action[kType] = static_cast<std::uint8_t>(*row);
    action[kReserved] = kTypeChosen;
    LoadShownAction();
    SwDisplaying = 1;
    DisplayProp(PressSw);
    DisplayAud(PressSw);
    DisplayMidi(PressSw);
    AnnounceSwitch();
    SwDisplaying = 0;
}

void Ctn_Sw::Dcb_SwProp3_SelectionChanged() {
    const std::optional<int> row = ChosenRow(Dcb_SwProp3);
    if (!row || SwDisplaying != 0) return;
    Record()[Base() + kLed] = static_cast<std::uint8_t>(*row);
}

void Ctn_Sw::Dcb_SwProp4_SelectionChanged() {
    const std::optional<int> row = ChosenRow(Dcb_SwProp4);
    if (!row || SwDisplaying != 0) return;
    std::uint8_t& parameter = Record()[Base() + kParameter];
    const bool whole = TypeSw == static_cast<std::int64_t>(SwitchType::Preset) ||
                       TypeSw == static_cast<std::int64_t>(SwitchType::GotoPage);
    // Preset and GotoPage use the whole byte. For Ia, WithSwAction also gets the old byte, because
    // the preset change and group are stored in it too.
    parameter = static_cast<std::uint8_t>(whole ? *row : WithSwAction(parameter, *row));
    AnnounceSwitch();
}

void Ctn_Sw::Dcb_SwProp5_SelectionChanged() {
    const std::optional<int> row = ChosenRow(Dcb_SwProp5);
    if (!row || SwDisplaying != 0) return;
    std::uint8_t& parameter = Record()[Base() + kParameter];
    parameter = static_cast<std::uint8_t>(WithPstChange(parameter, *row));
    AnnounceSwitch();
}

void Ctn_Sw::Dcb_SwProp6_SelectionChanged() {
    const std::optional<int> row = ChosenRow(Dcb_SwProp6);
    if (!row || SwDisplaying != 0) return;
    std::uint8_t& parameter = Record()[Base() + kParameter];
    parameter = static_cast<std::uint8_t>(WithGroup(parameter, *row));
}
