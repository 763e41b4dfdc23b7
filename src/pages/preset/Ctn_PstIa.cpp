/*
 * Draws the IA switches of one page and turns them on or off in the preset. FillComb works from
 * DataPstComb, the page in NrPgOnPst and the hold box, and leaves in PressCanSw which switches may
 * be set. The mouse handlers rely on that array, so FillComb has to run after each change of page,
 * layer or preset. A click updates the unpacked word and the record together.
 */
#include "model/Records.h"
#include "pages/preset/Ctn_Pst.h"

using namespace Module1;

namespace {

constexpr int kLastPage = 7;
constexpr int kSwitchNine = 8;  // the one switch whose bit lies in the high byte

const QColor kOn{0xFF, 0x00, 0x00};
const QColor kSettableBorder{0xAA, 0xAA, 0xAA};
const QColor kUnsettableBorder{0x22, 0x22, 0x22};

Press ShownLayer(const ui::CheckBox* hold) {
    return hold->isChecked() ? Press::Hold : Press::Normal;
}

// Only an IA switch that is latched and linked to the preset can be set here.
bool Settable(std::int64_t page, int slot, Press press) {
    // Switch records are numbered straight through the pages, and the hold action lies further on
    // in the same record.
    const std::span<const std::uint8_t> action =
        RecordBytes(DeviceArea::Switches, page * SwitchRecord::kSlotsPerPage + slot)
            .subspan(press == Press::Hold ? SwitchRecord::kHoldAction : 0);
    // Only the low four bits of the parameter count: 0x30 passes, 0x31 does not.
    return action[SwitchRecord::kType] == static_cast<std::uint8_t>(SwitchType::Ia) &&
           (action[SwitchRecord::kParameter] & 0x0F) == 0;
}

}  // namespace

void Ctn_Pst::FillComb() {
    const std::int64_t page = NrPgOnPst;
    Lbl_PstPg->setText("PAGE " + QString::number(page + 1));
    Lbl_PstPgTtl->setText(TtlPg[page]);
    for (int i = 0; i < std::ssize(SelLbl_PstSw); ++i) SelLbl_PstSw[i]->setText(TtlSw[page][i]);

    const Press press = ShownLayer(Cbx_PstHldSw);
    const std::int64_t word = DataPstComb[press == Press::Hold ? 1 : 0][page];
    for (int i = 0; i < std::ssize(SelOvl_PstSw); ++i) {
        PressCanSw[i] = Settable(page, i, press) ? 1 : 0;
        ui::Oval* const oval = SelOvl_PstSw[i];
        oval->SetBorderColor(PressCanSw[i] == 1 ? kSettableBorder : kUnsettableBorder);
        // A switch that cannot be set is drawn black even if its bit is on; the bit itself stays
        // as it is.
        oval->SetFillColor(PressCanSw[i] == 1 && BitTest(word, i) ? kOn : ui::kBlack);
    }
}

void Ctn_Pst::MouseEnterSw(int index) {
    SelOvl_PstSw[index]->setCursor(PressCanSw[index] == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Ctn_Pst::MouseDownSw(int index) {
    const Press press = ShownLayer(Cbx_PstHldSw);
    if (PressCanSw[index] != 1) return;
    const std::int64_t page = NrPgOnPst;
    // A reference, so the new word lands in DataPstComb and is still there when the page is drawn
    // again.
    std::int64_t& word = DataPstComb[press == Press::Hold ? 1 : 0][page];
    const bool on = !BitTest(word, index);
    word = on ? BitSet(word, index) : BitClear(word, index);

    // The word is stored low byte first. Index 3 is bit 3 of the first byte, while index 8 is bit
    // 8 of the word and so bit 0 of the second byte.
    std::uint8_t& byte =
        RecordBytes(DeviceArea::Presets,
                    RowPst)[PresetRecord::IaWordOffset(press, page) + (index == kSwitchNine ? 1 : 0)];
    const int bit = index == kSwitchNine ? 0 : index;
    byte = static_cast<std::uint8_t>(on ? BitSet(byte, bit) : BitClear(byte, bit));
    SelOvl_PstSw[index]->SetFillColor(on ? kOn : ui::kBlack);
}

void Ctn_Pst::Btn_PstPgDw_Action() {
    if (NrPgOnPst >= 1) StepPage(NrPgOnPst - 1);
}

void Ctn_Pst::Btn_PstPgUp_Action() {
    // From page index 6 a step leads to 7, the last; at 7 the button does nothing.
    if (NrPgOnPst <= kLastPage - 1) StepPage(NrPgOnPst + 1);
}

// Each step returns to the normal layer. ConvPstData has unpacked all eight pages, so no record is
// read for the words.
void Ctn_Pst::StepPage(std::int64_t page) {
    PstDisplaying = 1;
    NrPgOnPst = page;
    Cbx_PstHldSw->setChecked(false);
    FillComb();
    PstDisplaying = 0;
}
