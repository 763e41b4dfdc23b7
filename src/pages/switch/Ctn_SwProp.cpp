#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/switch/SwitchPopups.h"

using namespace SwitchRecord;
using namespace SwitchAction;

namespace {

// What a type shows in pop-ups 3 to 6 (positions 2 to 5); `last` is the last position in use.
struct PropertyLayout {
    int last;
    const char* captions[4];
    QStringList parameters;
};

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
    for (int i = 1; i < std::ssize(SelDcb_SwProp); ++i) SelDcb_SwProp[i]->RemoveAllRows();
    Dcb_SwProp2->AddRows(TypeNames());
    const int d = Base();
    const std::span<std::uint8_t> record = Record();
    Dcb_SwProp1->SetSelectedIndex(NorHld);
    Dcb_SwProp2->SetSelectedIndex(TypeSw);

    const PropertyLayout& layout = LayoutOf(TypeSw);
    if (layout.last >= 2) {
        if (NorHld == 0 || record[kLed] == 0) {
            Dcb_SwProp3->AddRows(LedNames());
            Dcb_SwProp3->SetSelectedIndex(record[d + kLed]);
        } else {
            // A hold action has no colour of its own while the normal action has one.
            Dcb_SwProp3->AddRow("None");
            record[d + kLed] = 0;
            Dcb_SwProp3->SetSelectedIndex(0);
        }
    }
    for (int i = 0; i < 4; ++i) SelLbl_SwProp[i + 2]->setText(layout.captions[i]);
    Dcb_SwProp4->AddRows(layout.parameters);
    const std::uint8_t parameter = record[d + kParameter];
    if (TypeSw == static_cast<std::int64_t>(SwitchType::Ia)) {
        Dcb_SwProp5->AddRows({"Link", "Float.Clr", "Float.NC"});
        Dcb_SwProp6->AddRows({"None", "Group.1", "Group.2", "Group.3"});
        Dcb_SwProp4->SetSelectedIndex(SwActionRow(parameter));
        Dcb_SwProp5->SetSelectedIndex(PstChangeRow(parameter));
        Dcb_SwProp6->SetSelectedIndex(GroupRow(parameter));
    } else if (!layout.parameters.isEmpty()) {
        Dcb_SwProp4->SetSelectedIndex(parameter);
    }

    for (int i = 0; i < std::ssize(SelDcb_SwProp); ++i) {
        const bool used = i <= layout.last;
        SelDcb_SwProp[i]->setEnabled(used);
        SelLbl_SwProp[i]->SetTextColor(used ? ui::kWhite : kUnusedCaption);
    }
}

void Ctn_Sw::AnnounceSwitch() {
    main_.ChangeSwTtl(NrPgOnSw * kSlotsPerPage + PressSw);
}

void Ctn_Sw::Dcb_SwProp1_SelectionChanged() {
    if (!IsChoice(Dcb_SwProp1) || SwDisplaying != 0) return;
    NorHld = Dcb_SwProp1->SelectedIndex();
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
    if (!IsChoice(Dcb_SwProp2) || SwDisplaying != 0) return;
    const int type = Dcb_SwProp2->SelectedIndex();
    RowAud = RowMidi = 0;
    AddSw = NrPgOnSw * kSlotsPerPage + PressSw;
    const std::span<std::uint8_t> action = Record().subspan(Base(), kActionSize);
    std::ranges::fill(action, 0);
    action[kType] = static_cast<std::uint8_t>(type);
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
    if (!IsChoice(Dcb_SwProp3) || SwDisplaying != 0) return;
    Record()[Base() + kLed] = static_cast<std::uint8_t>(Dcb_SwProp3->SelectedIndex());
}

void Ctn_Sw::Dcb_SwProp4_SelectionChanged() {
    if (!IsChoice(Dcb_SwProp4) || SwDisplaying != 0) return;
    const int row = Dcb_SwProp4->SelectedIndex();
    std::uint8_t& parameter = Record()[Base() + kParameter];
    const bool whole = TypeSw == static_cast<std::int64_t>(SwitchType::Preset) ||
                       TypeSw == static_cast<std::int64_t>(SwitchType::GotoPage);
    parameter = static_cast<std::uint8_t>(whole ? row : WithSwAction(parameter, row));
    AnnounceSwitch();
}

void Ctn_Sw::Dcb_SwProp5_SelectionChanged() {
    if (!IsChoice(Dcb_SwProp5) || SwDisplaying != 0) return;
    std::uint8_t& parameter = Record()[Base() + kParameter];
    parameter = static_cast<std::uint8_t>(WithPstChange(parameter, Dcb_SwProp5->SelectedIndex()));
    AnnounceSwitch();
}

void Ctn_Sw::Dcb_SwProp6_SelectionChanged() {
    if (!IsChoice(Dcb_SwProp6) || SwDisplaying != 0) return;
    std::uint8_t& parameter = Record()[Base() + kParameter];
    parameter = static_cast<std::uint8_t>(WithGroup(parameter, Dcb_SwProp6->SelectedIndex()));
}
