/*
 * Checks the property pop-ups of one switch: which of them an action type offers, which row a
 * stored byte selects, and which bytes a choice writes back. The tests put bytes straight into
 * record 21 and then click the switch, because the page shows such bytes only after it has read
 * them again. Choices are made through the user helpers, and the record and the whole image are
 * compared with the expected bytes afterwards. The normal action takes bytes 0 to 55 of the record
 * and the hold action bytes 56 to 111.
 */
#include "pages/switch/SwitchPage.h"

namespace {

using namespace Module1;
using testing::ElementsAre;

// Record 21 (page 3, switch 2) holds noise; its shown action gets the type and options of a case.
class SwitchProperties : public SwitchPage {
protected:
    SwitchProperties() {
        ScrambleImage();
        // The noise went into the image directly, so the page is loaded again before two clicks
        // lead from page 1 to page 3.
        main.DisplayLoad();
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Btn_SwPgUp);
    }

    // Clicking the switch brings up its normal action, whichever was shown before, so only press 1
    // needs a further choice. The normal colour defaults to 0 because any other value can leave
    // the hold action with the row None alone and clear its colour.
    void Show(int press, std::uint8_t type, std::uint8_t options, std::uint8_t normalLed = 0) {
        Record(21)[3] = normalLed;
        Record(21)[56 * press] = type;
        Record(21)[56 * press + 1] = options;
        user::Click(sw.Ovl_SwSw02);
        if (press == 1) user::Choose(sw.Dcb_SwProp1, 1);
    }

    // Whether the preset page's IA view, which shows switch page 3, was told.
    bool Announced() const { return !main.Ctn_Pst1->Cbx_PstHldSw->isChecked(); }
    // An announcement leaves the box unchecked, so it has to be ticked again right before the
    // choice that is judged. The page number counts from 0, so 2 is page 3.
    void WatchAnnouncements() {
        main.Ctn_Pst1->NrPgOnPst = 2;
        main.Ctn_Pst1->Cbx_PstHldSw->setChecked(true);
    }
};

TEST_F(SwitchProperties, EachTypeSetsUpItsPopups) {
    const struct {
        std::uint8_t type;
        QStringList captions;
        std::vector<bool> usable;
        QStringList parameters;
    } cases[] = {
        {0, {"Press", "Type", "Null", "Null", "Null", "Null"}, {true, true, false, false, false, false}, {}},
        {1, {"Press", "Type", "LED Color", "Preset#", "Null", "Null"}, {true, true, true, true, false, false},
         {"1", "2", "3", "4", "5", "6", "7"}},
        {2, {"Press", "Type", "LED Color", "SW Action", "Pst Change", "Group"}, {true, true, true, true, true, true},
         {"Latched", "Momentary"}},
        {3, {"Press", "Type", "LED Color", "Null", "Null", "Null"}, {true, true, true, false, false, false}, {}},
        {5, {"Press", "Type", "LED Color", "Page#", "Null", "Null"}, {true, true, true, true, false, false},
         {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {13, {"Press", "Type", "LED Color", "Null", "Null", "Null"}, {true, true, true, false, false, false}, {}},
        {14, {"Press", "Type", "Null", "Null", "Null", "Null"}, {true, true, false, false, false, false}, {}},
        {255, {"Press", "Type", "Null", "Null", "Null", "Null"}, {true, true, false, false, false, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Show(0, c.type, 0);
        EXPECT_EQ(Captions(sw.SelLbl_SwProp), c.captions);
        EXPECT_EQ(Usable(sw.SelDcb_SwProp), c.usable);
        EXPECT_EQ(Rows(sw.Dcb_SwProp4), c.parameters);
        // The type list has rows 0 to 13, so type 13 selects the last row while 14 and 255 select
        // none.
        EXPECT_EQ(sw.Dcb_SwProp2->SelectedIndex(), c.type < 14 ? c.type : -1);
        EXPECT_EQ(Rows(sw.Dcb_SwProp2).size(), 14);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(sw.SelLbl_SwProp[i]->TextColor(), c.usable[i] ? ui::kWhite : QColor(0x22, 0x22, 0x22)) << i;
            // A pop-up that is out of use must also be empty, so that no rows from the previous
            // case linger in it.
            if (!c.usable[i]) {
                EXPECT_EQ(sw.SelDcb_SwProp[i]->RowCount(), 0) << i;
            }
        }
    }
}

TEST_F(SwitchProperties, StoredOptionsSelectTheirRowsAndBytesWithoutARowSelectNone) {
    // The value is 0xDF. Bit 0 gives Momentary, bits 1 and 2 give Float.NC even with both set, and
    // bits 5 and 6 hold 2 for Group.2. The bits of 0x98 belong to none of the three pop-ups.
    Show(0, 2, 0x98 | 6 | 1 | 64);
    EXPECT_EQ(sw.Dcb_SwProp4->SelectedText(), "Momentary");
    EXPECT_EQ(sw.Dcb_SwProp5->SelectedText(), "Float.NC");
    EXPECT_EQ(sw.Dcb_SwProp6->SelectedText(), "Group.2");
    Record(21)[3] = 9;
    // Parameter 7 is one past the last Preset# row, and colour 9 has no row either. Both bytes
    // must come through the display unchanged.
    Show(0, 1, 7, 9);
    EXPECT_EQ(sw.Dcb_SwProp3->SelectedIndex(), -1);
    EXPECT_EQ(sw.Dcb_SwProp4->SelectedIndex(), -1);
    EXPECT_EQ(Record(21)[1], 7);
    EXPECT_EQ(Record(21)[3], 9);
}

// The option cases start with neighbouring bits set, to show that a choice replaces its own field
// only. Group.1 on 0xF8 clears bits 5 and 6, giving 0x98, then sets bit 5, giving 0xB8.
TEST_F(SwitchProperties, EachChoiceWritesItsBytesOfTheShownActionOnly) {
    const struct {
        const char* name;
        int press;
        std::uint8_t type, options;
        ui::PopupMenu* Ctn_Sw::*popup;
        int row;
        std::vector<std::pair<int, std::uint8_t>> writes;  // within the action
        bool announced;
    } cases[] = {
        {"LED", 0, 1, 0, &Ctn_Sw::Dcb_SwProp3, 2, {{3, 2}}, false},
        {"hold LED", 1, 1, 0, &Ctn_Sw::Dcb_SwProp3, 3, {{3, 3}}, false},
        {"Preset#", 0, 1, 0, &Ctn_Sw::Dcb_SwProp4, 6, {{1, 6}}, true},
        {"Page#", 1, 5, 3, &Ctn_Sw::Dcb_SwProp4, 7, {{1, 7}}, true},
        {"Momentary", 0, 2, 0x98, &Ctn_Sw::Dcb_SwProp4, 1, {{1, 0x99}}, true},
        {"Latched", 1, 2, 0xFF, &Ctn_Sw::Dcb_SwProp4, 0, {{1, 0xFE}}, true},
        {"Float.Clr", 0, 2, 0x9C, &Ctn_Sw::Dcb_SwProp5, 1, {{1, 0x9A}}, true},
        {"Float.NC", 0, 2, 0x9A, &Ctn_Sw::Dcb_SwProp5, 2, {{1, 0x9C}}, true},
        {"Link", 1, 2, 0x9A, &Ctn_Sw::Dcb_SwProp5, 0, {{1, 0x98}}, true},
        {"Group.3", 0, 2, 0x98, &Ctn_Sw::Dcb_SwProp6, 3, {{1, 0xF8}}, false},
        {"Group.1", 1, 2, 0xF8, &Ctn_Sw::Dcb_SwProp6, 1, {{1, 0xB8}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.press, c.type, c.options);
        // Both copies are taken after Show, whose own writes must not count as changes made by the
        // choice.
        const ByteVector image = Image();
        const ByteVector before = Copy(Record(21));
        ByteVector wanted = before;
        // For the hold LED case this is byte 56 + 3 = 59.
        for (const auto& [at, value] : c.writes) wanted[56 * c.press + at] = value;
        WatchAnnouncements();
        user::Choose(sw.*c.popup, c.row);
        EXPECT_EQ(Copy(Record(21)), wanted);
        // With the record put back, the whole image must equal the earlier one, so a stray write
        // outside record 21 is caught here.
        std::ranges::copy(before, Record(21).begin());
        EXPECT_TRUE(Image() == image);
        EXPECT_EQ(Announced(), c.announced);
    }
}

TEST_F(SwitchProperties, ATypeChoiceRewritesTheShownActionAndRedrawsTheSections) {
    for (const int press : {0, 1}) {
        SCOPED_TRACE(press);
        Show(press, 1, 0);
        const ByteVector before = Copy(Record(21));
        const ByteVector image = Image();
        WatchAnnouncements();
        user::Choose(sw.Dcb_SwProp2, 2);
        ByteVector expected = before;
        // A new type clears all 56 bytes of the action, its colour and messages included, before
        // byte 2 gets 128. For press 1 these are bytes 56 to 111, so the normal action and the
        // title from byte 112 on stay as they were.
        std::fill_n(expected.begin() + 56 * press, 56, 0);
        expected[56 * press] = 2;
        expected[56 * press + 2] = 128;
        EXPECT_EQ(Copy(Record(21)), expected);
        std::ranges::copy(before, Record(21).begin());
        EXPECT_TRUE(Image() == image);
        // The changed record goes back in, because the page is showing it and the next choice
        // starts from it.
        std::ranges::copy(expected, Record(21).begin());
        EXPECT_TRUE(Announced());
        EXPECT_EQ(sw.TypeSw, 2);
        EXPECT_EQ(sw.NorHld, press);
        EXPECT_EQ(sw.Dcb_SwProp4->SelectedText(), "Latched");
        EXPECT_EQ(sw.Dcb_SwProp5->SelectedText(), "Link");
        EXPECT_EQ(sw.Dcb_SwProp6->SelectedText(), "None");
        EXPECT_EQ(sw.Lbx_SwAud->SelectedRow(), 0);
        EXPECT_EQ(Row(sw.Lbx_SwAud, 0).mid(0, 2), QStringList({"None", "Normal"}));
        EXPECT_EQ(sw.Lbx_SwMidi->SelectedRow(), 0);
        EXPECT_EQ(Row(sw.Lbx_SwMidi, 7), QStringList({"Msg (None)", "", "", "", ""}));

        WatchAnnouncements();
        user::Choose(sw.Dcb_SwProp2, 0);
        EXPECT_TRUE(Announced());
        EXPECT_EQ(Record(21)[56 * press], 0);
        EXPECT_EQ(Record(21)[56 * press + 2], 128);
        EXPECT_EQ(Usable(sw.SelDcb_SwProp), std::vector<bool>({true, true, false, false, false, false}));
        EXPECT_FALSE(sw.Lbx_SwMidi->isEnabled());
        EXPECT_EQ(sw.Lbx_SwMidi->SelectedRow(), -1);
    }
}

TEST_F(SwitchProperties, AHoldActionHasNoColourWhileTheNormalActionHasOne) {
    const struct {
        std::uint8_t normalLed, holdType;
        QStringList rows;
        std::uint8_t holdLedAfter;
    } cases[] = {{2, 1, {"None"}, 0},
                 {0, 1, {"None", "Blue", "Red", "Purple"}, 3},
                 {2, 0, {}, 3},
                 {2, 14, {}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.normalLed) << " " << int(c.holdType));
        // The hold colour starts at 3 in each case. Hold type 1 loses it when the normal colour is
        // 2 and keeps it when that is 0. Types 0 and 14 offer no colour and keep the byte either
        // way.
        Record(21)[59] = 3;
        Record(21)[56] = c.holdType;
        Show(0, 1, 0, c.normalLed);
        const ByteVector image = Image();
        WatchAnnouncements();
        user::Choose(sw.Dcb_SwProp1, 1);
        EXPECT_FALSE(Announced());
        EXPECT_EQ(Rows(sw.Dcb_SwProp3), c.rows);
        EXPECT_EQ(Record(21)[59], c.holdLedAfter);
        // The image was taken after the click on the switch and still has 3 here, so the clearing
        // has to come from choosing the hold action.
        Record(21)[59] = 3;
        EXPECT_TRUE(Image() == image);
        EXPECT_EQ(sw.AddSw, 21);
        EXPECT_EQ(sw.RowAud, 0);
        EXPECT_EQ(sw.RowMidi, 0);
    }
}

}  // namespace
