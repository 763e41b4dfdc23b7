/*
 * Puts the switch page under strain: images of 0xFF or noise, keys pressed while lists are in use,
 * and the longest texts in narrow places. For odd images, every switch is shown first and must
 * keep its bytes, apart from a hold colour. Then pop-ups are operated, and a table of the bits
 * that each may change turns the image from before a choice into the expected one, so a write
 * anywhere else fails as well. The remaining tests cover the help sentences and measure text
 * against the room that cells and pop-ups really have.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "pages/switch/SwitchPage.h"
#include "toolkit/TextFit.h"

namespace {

using namespace Module1;
using namespace SwitchRecord;
using testing::IsEmpty;

// Type bytes run from 0 to 255, so -1 can't be mistaken for one.
constexpr int kEveryType = -1;

// What a choice of row 0 or row 1 writes into the shown action: the bits `mask` of byte `at` then
// hold `row0` or `row1`. An audio byte is the selected entry's, a message byte the selected message's.
struct Owned {
    ui::PopupMenu* Ctn_Sw::*popup;
    int type;  // the shown action's type, or kEveryType
    int at;
    std::uint8_t mask, row0, row1;
};

// Pop-ups that share a byte have masks that don't overlap: 0x01, 0x06 and 0x60 in the parameter,
// 0x7F and 0x80 in an audio byte. A pop-up that writes several bytes has a line for each. The type
// pop-up has none, since its choice rewrites the whole action.
const Owned kOwned[] = {
    {&Ctn_Sw::Dcb_SwProp3, kEveryType, kLed, 0xFF, 0, 1},           // None, Blue
    {&Ctn_Sw::Dcb_SwProp4, 1, kParameter, 0xFF, 0, 1},              // Preset# 1, 2
    {&Ctn_Sw::Dcb_SwProp4, 5, kParameter, 0xFF, 0, 1},              // Page# 1, 2
    {&Ctn_Sw::Dcb_SwProp4, 2, kParameter, 0x01, 0, 0x01},           // Latched, Momentary
    {&Ctn_Sw::Dcb_SwProp5, kEveryType, kParameter, 0x06, 0, 0x02},  // Link, Float.Clr
    {&Ctn_Sw::Dcb_SwProp6, kEveryType, kParameter, 0x60, 0, 0x20},  // None, Group.1
    {&Ctn_Sw::Dcb_SwAud1, kEveryType, kAudio, 0x7F, 0, 1},          // None, Loop.1
    {&Ctn_Sw::Dcb_SwAud2, kEveryType, kAudio, 0x80, 0, 0x80},       // Normal, Reverse
    {&Ctn_Sw::Dcb_SwMidi1, kEveryType, kMidi, 0xFF, 0, 1},          // None, PC, with the other four bytes 0
    {&Ctn_Sw::Dcb_SwMidi1, kEveryType, kMidi + 1, 0xFF, 0, 0},
    {&Ctn_Sw::Dcb_SwMidi1, kEveryType, kMidi + 2, 0xFF, 0, 0},
    {&Ctn_Sw::Dcb_SwMidi1, kEveryType, kMidi + 3, 0xFF, 0, 0},
    {&Ctn_Sw::Dcb_SwMidi1, kEveryType, kMidi + 4, 0xFF, 0, 0},
    {&Ctn_Sw::Dcb_SwMidi2, kEveryType, kMidi + 1, 0xFF, 0, 1},
    {&Ctn_Sw::Dcb_SwMidi3, kEveryType, kMidi + 2, 0xFF, 0, 1},
    {&Ctn_Sw::Dcb_SwMidi4, kEveryType, kMidi + 3, 0xFF, 0, 1},
    {&Ctn_Sw::Dcb_SwMidi5, kEveryType, kMidi + 4, 0xFF, 0, 1},
};

// A byte is reached by adding up record, action, field and then audio entry or message. The
// helpers take the shown action and the selected rows from the page itself, so the right switch
// must have been clicked before they are called.
class SwitchRobustness : public SwitchPage {
protected:
    // Every switch of every page, both actions, every audio and MIDI row.
    void ShowEverything() {
        // Expects page 1 in front. The eighth click on the page button finds page 8 already shown,
        // so the page stays there for the caller.
        for (int page = 0; page < 8; ++page) {
            for (int slot = 0; slot < 9; ++slot) {
                user::Click(sw.SelOvl_SwSw[slot]);
                for (const int press : {0, 1}) {
                    if (press == 1) user::Choose(sw.Dcb_SwProp1, 1);
                    for (int row = 0; row < 8; ++row) {
                        sw.Lbx_SwAud->SetSelectedRow(row);
                        sw.Lbx_SwMidi->SetSelectedRow(row);
                    }
                }
            }
            user::Click(sw.Btn_SwPgUp);
        }
    }

    // Showing changes no byte but a hold action's colour, cleared while its normal action has one.
    static bool HoldColourCleared(std::span<const std::uint8_t> record) {
        // Types 1 to 13 offer a colour. With a normal colour of 2, hold type 1 therefore loses its
        // own, while hold types 0 and 14 keep the byte.
        const std::uint8_t holdType = record[kHoldAction + kType];
        return holdType > 0 && holdType < 14 && record[kLed] != 0;
    }

    // Works on its own copy of the records. Nine of the ten records of a page are switches, so
    // records 9, 19 and so on, and those from 80 up, are never shown and must stay as they were.
    static auto ShownForm(Module1::ByteRows<90, 128> switches) {
        for (int record = 0; record < 80; ++record) {
            if (record % 10 < 9 && HoldColourCleared(switches[record]))
                switches[record][kHoldAction + kLed] = 0;
        }
        return switches;
    }

    // Chooses row 0 or 1 of a pop-up of switch `record`; the image changes in the bits it owns only.
    void ChooseAndCheck(int record, ui::PopupMenu* popup, const QString& caption, int row) {
        SCOPED_TRACE(testing::Message()
                     << "record " << record << ", " << caption.toStdString() << " row " << row);
        const std::span<std::uint8_t> bytes = Record(record);
        // Whatever decides the expected bytes is read before the choice, because the choice can
        // change the shown action, the selected rows and the hold colour.
        const int d = sw.Dcb_SwProp1->SelectedIndex() == 1 ? kHoldAction : 0;
        const int type = bytes[d + kType];
        const int entry = sw.Lbx_SwAud->SelectedRow(), message = sw.Lbx_SwMidi->SelectedRow();
        const bool clearsHoldColour = popup == sw.Dcb_SwProp1 && row == 1 && HoldColourCleared(bytes);
        ByteVector expected = Image();
        // Emptied so that a message found afterwards belongs to this choice.
        prompts.messages.clear();
        user::Choose(popup, row);

        // A target that another IA action in Link mode holds is refused and stored as None.
        const bool refused = popup == sw.Dcb_SwAud1 && !prompts.messages.empty();
        const std::size_t start = SnapshotOffset(bytes[0]);
        for (const Owned& owned : kOwned) {
            if (sw.*owned.popup != popup || (owned.type != kEveryType && owned.type != type)) continue;
            // Message bytes move by a whole message per row, audio bytes by one, the others not at
            // all. The MIDI test comes first because those offsets lie above kAudio too.
            const int within = owned.at >= kMidi ? kMessageSize * message : owned.at >= kAudio ? entry : 0;
            std::uint8_t& byte = expected[start + d + owned.at + within];
            // Clears the field and then sets the bits of the row. With 0xF8 and mask 0x60, Group.1
            // gives 0x98 | 0x20 = 0xB8. A refused audio target counts as row 0, and bit 7 of its
            // byte stays.
            byte = static_cast<std::uint8_t>((byte & ~owned.mask) |
                                             (row == 0 || refused ? owned.row0 : owned.row1));
        }
        if (clearsHoldColour) expected[start + kHoldAction + kLed] = 0;
        EXPECT_THAT(ChangedBytes(expected), IsEmpty());
    }

    // A choice in every pop-up that offers one, on the shown action; "Press" first, which owns no byte.
    void ChooseInEveryPopup(int record) {
        // Press is the first pop-up, and its choice flips the shown action. The pop-ups after it
        // therefore work on the other action than the one in front at the call.
        for (int i = 0; i < 6; ++i) {
            ui::PopupMenu* const popup = sw.SelDcb_SwProp[i];
            // A type choice would rewrite the bytes that the other pop-ups depend on, so that one
            // is left out. A colour list with None alone has no row 1 to choose.
            if (popup != sw.Dcb_SwProp2 && popup->isEnabled() && popup->RowCount() > 1) {
                // Row 1 is chosen unless it is selected already, so the selection moves each time,
                // also from -1.
                ChooseAndCheck(record, popup, sw.SelLbl_SwProp[i]->text(),
                               popup->SelectedIndex() == 1 ? 0 : 1);
            }
        }
        for (int i = 0; i < 2; ++i) {
            ui::PopupMenu* const popup = sw.SelDcb_SwAud[i];
            if (popup->isEnabled()) {
                ChooseAndCheck(record, popup, sw.SelLbl_SwAud[i]->text(),
                               popup->SelectedIndex() == 1 ? 0 : 1);
            }
        }
        // Goes from the last pop-up to the first, because a new message type zeroes the other four
        // bytes and would change the pop-ups still to be tried.
        for (int menu = 4; menu >= 0; --menu) {
            ui::PopupMenu* const popup = sw.SelDcb_SwMidi[menu];
            if (popup->isEnabled()) {
                ChooseAndCheck(record, popup, sw.SelLbl_SwMidi[menu]->text(),
                               popup->SelectedIndex() == 1 ? 0 : 1);
            }
        }
    }
};

TEST_F(SwitchRobustness, AnyBytesAreShownAsTheyAreAndEveryPopupStillChooses) {
    for (const bool noise : {false, true}) {
        SCOPED_TRACE(noise ? "noise" : "all 0xFF");
        noise ? ScrambleImage() : FillImage(0xFF);
        main.DisplayLoad();
        const auto switches = DataSw;
        ShowEverything();
        EXPECT_TRUE(DataSw == ShownForm(switches));
        // Brings back the hold colours that were cleared while the switches were shown.
        DataSw = switches;

        // Type 255 has no row, so the lower property pop-ups and the audio list are off. The
        // message list still works and shows the raw 255 as type and as time.
        if (!noise) {
            user::Click(sw.Ovl_SwSw01);
            EXPECT_EQ(sw.Dcb_SwProp2->SelectedIndex(), -1);
            EXPECT_EQ(Captions(sw.SelLbl_SwProp).join(','), "Press,Type,Null,Null,Null,Null");
            EXPECT_FALSE(sw.Lbx_SwAud->isEnabled());
            EXPECT_EQ(Row(sw.Lbx_SwMidi, 0), QStringList({"Msg (255)", "", "", "On.Time (255ms)", ""}));
            EXPECT_EQ(sw.Dcb_SwMidi1->SelectedIndex(), -1);
            EXPECT_EQ(sw.Lbl_SwMidi4->text(), "On.Time");
            EXPECT_EQ(sw.Dcb_SwMidi4->SelectedIndex(), -1);
        }
        // The page buttons stop at the last page. There the noise gets switch types and first messages
        // whose pop-ups take choices, and half the normal actions no colour, so that their hold actions
        // can have one.
        ASSERT_EQ(sw.Lbl_SwPgTtl->text(), "PAGE 8");
        // Each pair is the normal and the hold type of one switch. Types 1, 2 and 5, whose fourth
        // pop-up has rows, occur on both sides.
        const std::uint8_t types[9][2] = {{1, 2}, {2, 1},   {5, 2}, {2, 5}, {3, 4},
                                          {2, 2}, {13, 12}, {4, 3}, {2, 13}};
        for (int slot = 0; noise && slot < 9; ++slot) {
            const std::span<std::uint8_t> record = Record(70 + slot);
            record[kType] = types[slot][0];
            record[kHoldAction + kType] = types[slot][1];
            // The nine slots take message types 0 to 7 and then 0 again. The hold action runs
            // three ahead, so slot 6 gets (6 + 3) % 8 = 1.
            record[kMidi] = static_cast<std::uint8_t>(slot % 8);
            record[kHoldAction + kMidi] = static_cast<std::uint8_t>((slot + 3) % 8);
            if (slot % 2 == 0) record[kLed] = 0;
        }
        for (int slot = 0; slot < 9; ++slot) {
            // The click also makes the page read the bytes that were just written, and it puts the
            // normal action in front.
            user::Click(sw.SelOvl_SwSw[slot]);
            ChooseInEveryPopup(70 + slot);
            // The round above flipped to the hold action and left it shown. Row 1 is thus chosen a
            // second time, which must do no harm, and the next round flips back and covers the
            // normal action.
            ChooseAndCheck(70 + slot, sw.Dcb_SwProp1, "Press", 1);
            ChooseInEveryPopup(70 + slot);
        }
        EXPECT_EQ(sw.SwDisplaying, 0);
    }
}

TEST_F(SwitchRobustness, TheKeyboardStaysWithTheTitle) {
    Record(21)[0] = 2;
    main.DisplayLoad();
    user::Click(sw.Btn_SwPgUp);
    user::Click(sw.Btn_SwPgUp);
    user::Click(sw.Txf_SwSw02);
    sw.Txf_SwSw02->selectAll();
    user::Type("A");
    const auto typeList = sw.Dcb_SwProp2->findChild<QComboBox*>()->view();

    // Escape.
    user::Click(sw.Dcb_SwProp2);
    // Escape sent to a closed list would prove nothing, so the test stops here unless the list is
    // open.
    ASSERT_TRUE(typeList->isVisible());
    QTest::keyClick(typeList, Qt::Key_Escape);
    user::Type("n");
    // A mouse choice.
    user::Click(sw.Dcb_SwProp3);
    user::ClickRowOfOpenList(sw.Dcb_SwProp3, 2);
    user::Type("t");
    // The lists.
    user::ClickCell(sw.Lbx_SwAud, 3, 1);
    user::Type("o");
    user::ClickCell(sw.Lbx_SwMidi, 4, 1);
    user::Type("n");
    // With the keyboard in a list these keys would move its selection, and rows 3 and 4 would be
    // lost. In the title they only move the cursor. Home comes last and puts it in front, so the
    // next character turns Anton into !Anton.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home}) user::PressKey(key);
    user::Type("!");

    EXPECT_EQ(sw.Txf_SwSw02->text(), "!Anton");
    EXPECT_EQ(TtlSw[2][1], "!Anton");
    EXPECT_EQ(Record(21)[0], 2);
    EXPECT_EQ(Record(21)[3], 2);
    EXPECT_EQ(sw.Dcb_SwProp2->SelectedText(), "IA");
    EXPECT_EQ(sw.RowAud, 3);
    EXPECT_EQ(sw.RowMidi, 4);
    EXPECT_EQ(Focused(), sw.Txf_SwSw02);
}

TEST_F(SwitchRobustness, HelpSentences) {
    const std::pair<QWidget*, const char*> cases[] = {
        {sw.Ovl_SwSw05, "Click to selelct a switch."},
        {sw.Txf_SwSw09, "Enter the title of this switch. Up to 16 characters."},
        {sw.TxF_SwPgTtl, "Enter the title of the current page. Up to 16 characters."},
        {sw.Btn_SwPgDw, "Click to decrease page number."},
        {sw.Btn_SwPgUp, "Click to increase page number."},
        {sw.Lbx_SwMidi, "Click to set MIDI for this switch."},
    };
    for (const auto& [control, sentence] : cases) {
        user::MoveOver(control);
        EXPECT_EQ(main.Lbl_Help->text(), sentence);
        // The background has no sentence of its own. Passing over it empties the text, so the next
        // sentence can't be a leftover.
        user::MoveOver(sw.Lbl_SwBg2);
        EXPECT_EQ(main.Lbl_Help->text(), "");
    }
}

}  // namespace

namespace {

TEST_F(SwitchRobustness, TheLongestCellsFitBesideTheScrollBar) {
    // Titles have up to 16 characters, and W is among the widest letters.
    const QString wide(16, 'W');
    const std::pair<int, QString> cells[] = {
        {1, "Msg (Note Off)"},          {2, "Device (" + wide + ")"},  {3, "Note# (127)"},
        {4, "On.Msg (" + wide + ")"},   {4, "On.Velocity (None)"},     {5, "Off.Msg (" + wide + ")"},
        {5, "Off.Velocity (None)"},
    };
    // The bar takes room from the cells, so the measurements below count only while it is visible.
    ASSERT_TRUE(sw.Lbx_SwMidi->verticalScrollBar()->isVisible());
    const QFont font = sw.Lbx_SwMidi->font();
    for (const auto& [column, text] : cells) {
        // Whole, and drawn at no less than three quarters of its size where the room is short.
        const QRect cell = sw.Lbx_SwMidi->CellRect(0, column);
        // QRect::right() is the last pixel inside the cell, hence the + 1. A cell from 100 to 179
        // in a viewport 170 wide leaves min(180, 170) - 100 - 6 = 64 pixels.
        const int room = std::min(cell.right() + 1, sw.Lbx_SwMidi->viewport()->width()) - cell.left() - 6;
        const QFont fitted = ui::FittedFont(font, text, room);
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(text), room) << text.toStdString();
        // Three quarters in whole numbers: from 12 pixels a fitted size of 9 passes with 36 >= 36,
        // and 8 fails with 32.
        EXPECT_GE(4 * fitted.pixelSize(), 3 * font.pixelSize()) << text.toStdString();
    }
}

}  // namespace

namespace {

// The text part of a closed pop-up, beside its arrow.
int TextWidth(ui::PopupMenu* popup) {
    QComboBox* const combo = popup->findChild<QComboBox*>();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    // The style itself works out what frame and arrow leave over, so the width is right for
    // whichever style is in use.
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

TEST_F(SwitchRobustness, EveryRowOfEveryPopupFitsWhenShown) {
    // An IA action, then each message type, to fill every pop-up with every row it can have.
    Record(21)[0] = 2;
    // Message m starts at 16 + 5 * m, so the last one takes bytes 51 to 55, right before the hold
    // action. List row and message type are then the same number.
    for (int m = 0; m < 8; ++m) Record(21)[16 + 5 * m] = m;
    main.DisplayLoad();
    user::Click(sw.Btn_SwPgUp);
    user::Click(sw.Btn_SwPgUp);
    user::Click(sw.Ovl_SwSw02);
    std::vector<ui::PopupMenu*> popups = sw.SelDcb_SwProp;
    popups.insert(popups.end(), sw.SelDcb_SwAud.begin(), sw.SelDcb_SwAud.end());
    const auto check = [](ui::PopupMenu* popup) {
        const QFont font = popup->findChild<QComboBox*>()->font();
        for (int row = 0; row < popup->RowCount(); ++row) {
            const QFont fitted = ui::FittedFont(font, popup->RowText(row), TextWidth(popup));
            EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(popup->RowText(row)), TextWidth(popup))
                << popup->RowText(row).toStdString();
            EXPECT_GE(4 * fitted.pixelSize(), 3 * font.pixelSize()) << popup->RowText(row).toStdString();
        }
    };
    for (ui::PopupMenu* const popup : popups) check(popup);
    // The type decides the rows of the fourth pop-up, so the properties are measured again for
    // each one. The click is what makes the page take up the new byte.
    for (int type = 1; type <= 5; ++type) {
        Record(21)[0] = type;
        user::Click(sw.Ovl_SwSw02);
        for (ui::PopupMenu* const popup : sw.SelDcb_SwProp) check(popup);
    }
    // The loop ends with type 5, so type 2 is put back and shown before the messages are gone
    // through.
    Record(21)[0] = 2;
    user::Click(sw.Ovl_SwSw02);
    for (int row = 0; row < 8; ++row) {
        // The click refills the five message pop-ups for the type of that row, so they are
        // measured before the next click replaces their contents.
        user::ClickCell(sw.Lbx_SwMidi, row, 1);
        for (ui::PopupMenu* const popup : sw.SelDcb_SwMidi) check(popup);
    }
}

}  // namespace
