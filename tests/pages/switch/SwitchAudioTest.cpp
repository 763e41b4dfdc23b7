/*
 * Checks how the switch page shows and edits the audio entries of IA actions, and when it refuses
 * a target. An entry is one byte: the high bit means reversed and the low seven bits are the
 * target. Choosing a target already used by another IA action in Link mode brings up a message and
 * sets the entry to None, while clicks and polarity changes are not checked. The tests write
 * records directly, select the switch so that the page reads them, and compare the whole image
 * afterwards.
 */
#include "pages/switch/SwitchPage.h"

namespace {

using namespace Module1;

const QString kClash = "Check the Audio action of the other IA switch!";

// Record 21 (page 3, switch 2) is an IA action in Link mode whose entry 2 is "Loop.4", reversed.
class SwitchAudio : public SwitchPage {
protected:
    SwitchAudio() {
        DataSw = {};
        IaAction(21, 0, 0, {0, 0, 128 + 4});
        main.DisplayLoad();
        // Two steps up lead from page 1 to page 3, where switch 2 is record 21.
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Btn_SwPgUp);
    }

    // Base 0 is the normal action and 56 the hold action. The type, the options and the entries
    // from base + 8 are written; entries beyond those passed in keep their old bytes.
    static void IaAction(int record, int base, std::uint8_t options, std::vector<std::uint8_t> audio,
                         std::uint8_t type = 2) {
        Record(record)[base] = type;
        Record(record)[base + 1] = options;
        std::ranges::copy(audio, Record(record).begin() + base + 8);
    }

    void EditEntry(int entry, int hold = 0) {
        user::Click(sw.Ovl_SwSw02);
        // The hold action has to be chosen before the cell is clicked, or the entry of the normal
        // action would be edited.
        if (hold != 0) user::Choose(sw.Dcb_SwProp1, 1);
        user::ClickCell(sw.Lbx_SwAud, entry, 1);
    }
};

TEST_F(SwitchAudio, ShowsTheEntriesOfAnIaActionOnly) {
    // 141 is 128 + 13, shown as Out.L reversed. 200 is 128 + 72, and 72 has no name, so the number
    // itself is shown.
    Record(21)[9] = 141;
    Record(21)[10] = 200;
    user::Click(sw.Ovl_SwSw02);
    EXPECT_TRUE(sw.Lbx_SwAud->isEnabled());
    EXPECT_EQ(sw.Lbx_SwAud->SelectedRow(), 0);
    EXPECT_EQ(Row(sw.Lbx_SwAud, 0).mid(0, 2), QStringList({"None", "Normal"}));
    EXPECT_EQ(Row(sw.Lbx_SwAud, 1).mid(0, 2), QStringList({"Out.L", "Reverse"}));
    EXPECT_EQ(Row(sw.Lbx_SwAud, 2).mid(0, 2), QStringList({"72", "Reverse"}));
    EXPECT_EQ(Captions(sw.SelLbl_SwAud), QStringList({"Assign", "Polarity"}));
    EXPECT_EQ(Rows(sw.Dcb_SwAud1).size(), 20);
    EXPECT_EQ(Rows(sw.Dcb_SwAud2), QStringList({"Normal", "Reverse"}));

    const ByteVector image = Image();
    user::ClickCell(sw.Lbx_SwAud, 1, 1);
    EXPECT_EQ(sw.RowAud, 1);
    EXPECT_EQ(sw.Dcb_SwAud1->SelectedText(), "Out.L");
    EXPECT_EQ(sw.Dcb_SwAud2->SelectedText(), "Reverse");
    user::ClickCell(sw.Lbx_SwAud, 2, 1);
    // The menu has 20 rows, so target 72 cannot be selected in it.
    EXPECT_EQ(sw.Dcb_SwAud1->SelectedIndex(), -1);
    EXPECT_TRUE(Image() == image);

    // A target without a row keeps its bits when only the polarity changes.
    user::Choose(sw.Dcb_SwAud2, 0);
    // 200 without the high bit is 72.
    EXPECT_EQ(Record(21)[10], 72);
    EXPECT_EQ(Row(sw.Lbx_SwAud, 2).mid(0, 2), QStringList({"72", "Normal"}));

    // The action is no longer an IA action, so the list loses its texts but keeps its row labels.
    user::Choose(sw.Dcb_SwProp2, 1);
    EXPECT_FALSE(sw.Lbx_SwAud->isEnabled());
    EXPECT_EQ(sw.Lbx_SwAud->SelectedRow(), -1);
    EXPECT_EQ(Row(sw.Lbx_SwAud, 0).mid(0, 2), QStringList({"", ""}));
    EXPECT_EQ(sw.Lbx_SwAud->CellText(0, 0), "  Audio.1");
    EXPECT_EQ(Captions(sw.SelLbl_SwAud), QStringList({"Null", "Null"}));
    EXPECT_EQ(Usable(sw.SelDcb_SwAud), std::vector<bool>({false, false}));
    EXPECT_EQ(sw.Dcb_SwAud1->RowCount(), 0);
}

TEST_F(SwitchAudio, ATargetTakenByAnotherLinkModeIaActionIsRefused) {
    // A clash needs type 2, Link mode, the same target other than None, and a record up to 79.
    // Options 1 and 96 still count as Link mode, while 2 and 4 do not.
    const struct {
        const char* name;
        int record, base;
        std::uint8_t type, options;
        int hold;  // the edited action
        int target;
        bool refused;
    } cases[] = {
        {"another page", 53, 0, 2, 0, 0, 4, true},
        {"another switch's hold action", 53, 56, 2, 96, 0, 4, true},
        {"the tenth slot", 79, 0, 2, 1, 0, 4, true},
        {"the same switch's other action", 21, 56, 2, 0, 0, 4, true},
        {"the normal action, while editing the hold", 21, 0, 2, 0, 1, 4, true},
        {"a Float.Clr action", 53, 0, 2, 2, 0, 4, false},
        {"a Float.NC action", 53, 0, 2, 4, 0, 4, false},
        {"an IA Store action", 53, 0, 4, 0, 0, 4, false},
        {"record 80", 80, 0, 2, 0, 0, 4, false},
        {"another target", 53, 0, 2, 0, 0, 5, false},
        {"None is never tested", 53, 0, 2, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSw = {};
        // Starting from target 9 reversed makes both outcomes visible: a refusal stores 128 and an
        // accepted 4 would store 132.
        IaAction(21, 56 * c.hold, 0, {0, 128 + 9, 0});
        // The other action holds its target in entry 7 and not reversed, so neither the position
        // nor the polarity has to match.
        IaAction(c.record, c.base, c.options, {0, 0, 0, 0, 0, 0, 0, 4}, c.type);
        EditEntry(1, c.hold);
        prompts.messages.clear();
        const ByteVector image = Image();
        user::Choose(sw.Dcb_SwAud1, c.target);
        const std::uint8_t stored = Record(21)[56 * c.hold + 9];
        // Putting the old byte back lets the comparison prove that no other byte changed.
        Record(21)[56 * c.hold + 9] = 128 + 9;
        EXPECT_TRUE(Image() == image);
        if (c.refused) {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].text, kClash);
            EXPECT_EQ(prompts.messages[0].buttons, ui::MessageButtons::Ok);
        } else {
            EXPECT_TRUE(prompts.messages.empty());
        }
        // A refusal does not bring back the earlier target 9; the entry becomes None and stays
        // reversed.
        const int target = c.refused ? 0 : c.target;
        EXPECT_EQ(stored, 128 + target);
        EXPECT_EQ(sw.Dcb_SwAud1->SelectedIndex(), target);
        EXPECT_EQ(Row(sw.Lbx_SwAud, 1).mid(0, 2), QStringList({SwitchAction::TargetText(target), "Reverse"}));
        EXPECT_EQ(sw.DataSwAud[1][0], target);
    }
}

TEST_F(SwitchAudio, NeitherAClickOnAClashingRowNorAPolarityIsChecked) {
    // From a file: two Link-mode actions on one target.
    IaAction(53, 0, 0, {0, 0, 4});
    EditEntry(2);
    EXPECT_EQ(sw.Dcb_SwAud1->SelectedText(), "Loop.4");
    user::Choose(sw.Dcb_SwAud2, 0);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Record(21)[10], 4);
    user::ClickCell(sw.Lbx_SwAud, 0, 1);
    // Coming back to the clashing row sets the menu to Loop.4 again, which must not count as a
    // choice.
    user::ClickCell(sw.Lbx_SwAud, 2, 2);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(Record(21)[10], 4);
    EXPECT_EQ(Record(53)[10], 4);
    // The same target twice in one action is fine.
    user::ClickCell(sw.Lbx_SwAud, 5, 1);
    // Options 2 take record 53 out of Link mode. Its target byte stays, but only entry 2 of the
    // same action still shares target 4.
    IaAction(53, 0, 2, {});
    user::Choose(sw.Dcb_SwAud1, 4);
    EXPECT_TRUE(prompts.messages.empty());
    // Entry 5 is byte 8 + 5.
    EXPECT_EQ(Record(21)[13], 4);
}

}  // namespace
