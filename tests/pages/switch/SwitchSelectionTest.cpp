#include <QTest>

#include "model/Titles.h"
#include "pages/switch/SwitchPage.h"

namespace {

using testing::ElementsAre;
using namespace Module1;

constexpr QColor kSelected{0x00, 0x80, 0xFF};

class SwitchSelection : public SwitchPage {
protected:
    int Highlighted() const {
        int found = -1;
        for (int slot = 0; slot < 9; ++slot) {
            const QColor fill = sw.SelOvl_SwSw[slot]->FillColor();
            if (fill == kSelected) {
                EXPECT_EQ(found, -1) << "two symbols are highlighted";
                found = slot;
            } else {
                EXPECT_EQ(fill, ui::kBlack) << "symbol " << slot + 1;
            }
        }
        return found;
    }

    QStringList FieldTexts() const {
        QStringList texts;
        for (const ui::TextField* const field : sw.SelTxf_SwSw) texts << field->text();
        return texts;
    }

    QStringList TitlesOfPage(int page) const {
        QStringList titles;
        for (int slot = 0; slot < 9; ++slot) titles << TtlSw[page][slot];
        return titles;
    }

    // Switch #7 of page 5 with its hold action.
    void MoveAway() {
        for (int i = 0; i < 4; ++i) user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Ovl_SwSw07);
        user::Choose(sw.Dcb_SwProp1, 1);
        ASSERT_EQ(sw.AddSw, 46);
        ASSERT_EQ(sw.NorHld, 1);
    }

    void ExpectStartState() {
        EXPECT_EQ(sw.Lbl_SwPgTtl->text(), "PAGE 1");
        EXPECT_EQ(sw.TxF_SwPgTtl->text(), TtlPg[0]);
        EXPECT_EQ(FieldTexts(), TitlesOfPage(0));
        EXPECT_EQ(Highlighted(), 0);
        EXPECT_EQ(sw.AddSw, 0);
        EXPECT_EQ(sw.NrPgOnSw, 0);
        EXPECT_EQ(sw.PressSw, 0);
        EXPECT_EQ(sw.NorHld, 0);
        EXPECT_EQ(sw.RowAud, 0);
        EXPECT_EQ(sw.RowMidi, 0);
        EXPECT_EQ(sw.SwDisplaying, 0);
        EXPECT_EQ(sw.Dcb_SwProp1->SelectedText(), "Normal");
        EXPECT_EQ(sw.Dcb_SwProp2->SelectedIndex(), DataSw[0][0] < 14 ? DataSw[0][0] : -1);
        EXPECT_EQ(sw.TypeSw, DataSw[0][0]);
        EXPECT_EQ(sw.Lbx_SwAud->RowCount(), 8);
        EXPECT_EQ(sw.Lbx_SwAud->CellText(0, 0), "  Audio.1");
        EXPECT_EQ(sw.Lbx_SwAud->CellText(7, 0), "  Audio.8");
        EXPECT_EQ(sw.Lbx_SwMidi->RowCount(), 8);
        EXPECT_EQ(sw.Lbx_SwMidi->CellText(0, 0), "  MIDI.1");
        EXPECT_EQ(sw.Lbx_SwMidi->CellText(7, 0), "  MIDI.8");
    }
};

TEST_F(SwitchSelection, StartsOnTheFirstSwitchOfTheFirstPage) {
    ExpectStartState();
    EXPECT_EQ(sw.Dcb_SwProp2->SelectedText(), "Preset");
    EXPECT_EQ(sw.TxF_SwPgTtl->text(), "Page.1");
    EXPECT_EQ(FieldTexts().join(','), "Preset1,Preset2,Preset3,Preset4,PG+/Store,Bank-,Bank+,Untitled,Untitled");
}

TEST_F(SwitchSelection, ANewEditOrALoadBringsBackTheStartStateWithoutTouchingTheImageOrTheFocus) {
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "load" : "new");
        MoveAway();
        ScrambleImage();
        user::Click(sw.Txf_SwSw05);
        const ByteVector image = Image();
        ui::TextField* const focused = sw.Txf_SwSw05;
        fromFile ? main.DisplayLoad() : main.DisplayNew();
        if (fromFile) {
            EXPECT_TRUE(Image() == image);
        }
        EXPECT_EQ(Focused(), focused);
        ExpectStartState();
    }
}

TEST_F(SwitchSelection, APressOnASymbolOrATitleFieldSelectsThatSwitchWithItsNormalAction) {
    user::Click(sw.Btn_SwPgUp);
    user::Click(sw.Btn_SwPgUp);
    const ByteVector image = Image();
    user::Click(sw.Ovl_SwSw04);
    EXPECT_EQ(sw.AddSw, 23);
    EXPECT_EQ(Highlighted(), 3);
    EXPECT_EQ(Focused(), sw.Txf_SwSw04);

    user::Choose(sw.Dcb_SwProp1, 1);
    user::Click(sw.Txf_SwSw07);
    EXPECT_EQ(sw.AddSw, 26);
    EXPECT_EQ(sw.NorHld, 0);
    EXPECT_EQ(sw.Dcb_SwProp1->SelectedText(), "Normal");
    EXPECT_EQ(Highlighted(), 6);
    EXPECT_EQ(Focused(), sw.Txf_SwSw07);

    // Also the right button selects, before its menu opens.
    user::Click(sw.Ovl_SwSw09, Qt::RightButton);
    EXPECT_EQ(sw.AddSw, 28);
    user::Click(sw.TxF_SwPgTtl);
    EXPECT_EQ(sw.AddSw, 28);
    EXPECT_TRUE(Image() == image);
}

TEST_F(SwitchSelection, PageButtonsStopAtTheEndsAndPutTheKeyboardIntoTheFirstField) {
    user::Click(sw.Ovl_SwSw03);
    user::Click(sw.Btn_SwPgDw);
    EXPECT_EQ(sw.AddSw, 2);
    EXPECT_EQ(Focused(), sw.Txf_SwSw03);

    for (int page = 2; page <= 8; ++page) {
        user::Click(sw.Btn_SwPgUp);
        EXPECT_EQ(sw.Lbl_SwPgTtl->text(), QString("PAGE %1").arg(page));
        EXPECT_EQ(sw.TxF_SwPgTtl->text(), TtlPg[page - 1]);
        EXPECT_EQ(FieldTexts(), TitlesOfPage(page - 1));
        EXPECT_EQ(sw.AddSw, (page - 1) * 10);
        EXPECT_EQ(Highlighted(), 0);
        EXPECT_EQ(Focused(), sw.Txf_SwSw01);
    }
    user::Click(sw.Ovl_SwSw09);
    EXPECT_EQ(sw.AddSw, 78);
    user::Click(sw.Btn_SwPgUp);
    EXPECT_EQ(sw.AddSw, 78);
    EXPECT_EQ(sw.Lbl_SwPgTtl->text(), "PAGE 8");
    EXPECT_EQ(Focused(), sw.Txf_SwSw09);

    user::Type("Ab");
    EXPECT_EQ(TtlSw[7][8], "UntitledAb");
}

TEST_F(SwitchSelection, TitlesLandInTheirSixteenBytesOnly) {
    for (int i = 0; i < 7; ++i) user::Click(sw.Btn_SwPgUp);
    const ByteVector image = Image();
    const ByteVector switchTitle = Copy(TitleOf(DeviceArea::Switches, 72));
    const ByteVector pageTitle = Copy(TitleOf(DeviceArea::PageTitles, 7));

    user::Click(sw.Txf_SwSw03);
    sw.Txf_SwSw03->selectAll();
    user::Type(" Ab~");
    QTest::sendKeyEvent(QTest::Click, sw.Txf_SwSw03, Qt::Key_Eacute, QChar(0xE9), {});
    user::Type("{");
    const QString typed = QString(" Ab~") + QChar(0xE9) + "{";
    EXPECT_EQ(sw.Txf_SwSw03->text(), typed);
    EXPECT_EQ(TtlSw[7][2], "Ab***");
    user::Click(sw.TxF_SwPgTtl);
    EXPECT_EQ(sw.AddSw, 72);
    sw.TxF_SwPgTtl->selectAll();
    user::Type("0123456789abcdefg");
    EXPECT_EQ(sw.TxF_SwPgTtl->text(), "0123456789abcdef");
    EXPECT_EQ(TtlPg[7], "0123456789abcdef");

    const auto text = [](std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); };
    EXPECT_EQ(text(TitleOf(DeviceArea::Switches, 72)), " Ab***          ");
    EXPECT_EQ(text(TitleOf(DeviceArea::PageTitles, 7)), "0123456789abcdef");
    std::ranges::copy(switchTitle, TitleOf(DeviceArea::Switches, 72).begin());
    std::ranges::copy(pageTitle, TitleOf(DeviceArea::PageTitles, 7).begin());
    EXPECT_TRUE(Image() == image);
}

}  // namespace

namespace {

TEST_F(SwitchSelection, TitlesReachThePresetPagesIaViewOfTheirOwnPageOnly) {
    ui::CheckBox* const hold = main.Ctn_Pst1->Cbx_PstHldSw;
    const struct {
        int page;
        QWidget* field;
        std::vector<Qt::Key> keys;
        bool announced;
    } cases[] = {
        {3, sw.Txf_SwSw04, {Qt::Key_A}, true},
        {3, sw.TxF_SwPgTtl, {Qt::Key_B}, true},
        {4, sw.Txf_SwSw04, {Qt::Key_C}, false},
        {4, sw.TxF_SwPgTtl, {Qt::Key_D}, false},
        // A key that leaves the text as it is stores nothing.
        {3, sw.Txf_SwSw04, {Qt::Key_Left, Qt::Key_Shift, Qt::Key_End}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page);
        main.DisplayLoad();
        main.Ctn_Pst1->NrPgOnPst = 2;
        for (int page = 1; page < c.page; ++page) user::Click(sw.Btn_SwPgUp);
        user::Click(c.field);
        hold->setChecked(true);
        for (const Qt::Key key : c.keys) user::PressKey(key);
        EXPECT_EQ(!hold->isChecked(), c.announced);
    }
}

}  // namespace
