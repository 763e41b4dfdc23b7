/*
 * Checks the MIDI message list of the switch page and the five menus that edit the selected
 * message. A message is five bytes: type, device or port, number, on value and off value. The type
 * decides which menus are used and how the row is worded, and the switch type decides whether the
 * off value is shown. The constructor stores one message of each type in a single record, and the
 * tests then change bytes or make menu choices and compare rows, menus and image.
 */
#include "model/Titles.h"
#include "pages/switch/SwitchPage.h"

namespace {

using namespace Module1;

// Record 21 (page 3, switch 2): one message of each type, on a device with a PC# offset.
class SwitchMidi : public SwitchPage {
protected:
    SwitchMidi() {
        // Devices 3 and 0 differ in both name and offset: device 3 is called Bass and has offset
        // 1, so its stored program 0 reads 001 and 5 reads 006.
        EncodeTitle("Bass", TitleOf(DeviceArea::Devices, 3));
        EncodeTitle("Strymon", TitleOf(DeviceArea::SysEx, 0));
        DataDev[0][2] = 0;
        DataDev[0][3 * 32 + 2] = 1;
        // The first message has type 0 and leftover nines, none of which may appear in its row.
        const std::uint8_t messages[8][5] = {{0, 9, 9, 9, 9}, {1, 3, 0, 0, 5},   {2, 0, 7, 127, 128}, {4, 3, 60, 0, 1},
                                             {5, 1, 0, 1, 3}, {6, 0, 0, 1, 0},   {7, 0, 0, 5, 99},    {3, 1, 61, 2, 3}};
        // Messages of the normal action start at byte 16, five bytes apart, so the last one fills
        // bytes 51 to 55.
        for (int m = 0; m < 8; ++m) std::ranges::copy(messages[m], Record(21).begin() + 16 + 5 * m);
        Record(21)[0] = 2;
        main.DisplayLoad();
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Btn_SwPgUp);
        user::Click(sw.Ovl_SwSw02);
    }

    std::vector<QStringList> AllRows() const {
        std::vector<QStringList> rows;
        for (int row = 0; row < 8; ++row) rows.push_back(Row(sw.Lbx_SwMidi, row));
        return rows;
    }

    // What a full refill shows for the same bytes.
    std::vector<QStringList> Refilled() {
        // The flag is up only while the list is filled and is back at 0 before the caller goes on
        // making choices.
        sw.SwDisplaying = 1;
        sw.FillMidiLbx();
        const std::vector<QStringList> refilled = AllRows();
        sw.SwDisplaying = 0;
        return refilled;
    }

    void SetSwitchType(std::uint8_t type) {
        Record(21)[0] = type;
        // Clicking the switch makes the page read the changed type.
        user::Click(sw.Ovl_SwSw02);
    }
};

TEST_F(SwitchMidi, RowsSumUpEachMessageAndOnlyIaAndTapTempoShowTheOffValue) {
    const std::vector<QStringList> ia = {
        {"Msg (None)", "", "", "", ""},
        {"Msg (PC)", "Device (Bass)", "", "On.PC# (001)", "Off.PC# (006)"},
        {"Msg (CC)", "Device (Device.01)", "CC# (007)", "On.Value (127)", "Off.Value (None)"},
        {"Msg (Note Off)", "Device (Bass)", "Note# (060)", "On.Velocity (000)", "Off.Velocity (001)"},
        {"Msg (SysRT)", "Port (USB)", "", "On.Msg (Start)", "Off.Msg (Stop)"},
        {"Msg (SysEx)", "", "", "On.Msg (Strymon)", "Off.Msg (None)"},
        {"Msg (Delay)", "", "", "On.Time (05ms)", "Off.Time (99ms)"},
        {"Msg (Note On)", "Device (Device.02)", "Note# (061)", "On.Velocity (002)", "Off.Velocity (003)"},
    };
    EXPECT_EQ(AllRows(), ia);
    // Type 3 shows the same rows as type 2, off values included.
    SetSwitchType(3);
    EXPECT_EQ(AllRows(), ia);
    SetSwitchType(1);
    std::vector<QStringList> preset = ia;
    // For type 1 just the last column goes blank; the other four stay as they were.
    for (QStringList& row : preset) row[4].clear();
    EXPECT_EQ(AllRows(), preset);
    EXPECT_TRUE(sw.Lbx_SwMidi->isEnabled());
    EXPECT_EQ(sw.Lbx_SwMidi->SelectedRow(), 0);

    SetSwitchType(0);
    // Even the word None disappears when the action has no type, but the row labels stay.
    EXPECT_EQ(AllRows(), std::vector<QStringList>(8, QStringList(5, "")));
    EXPECT_EQ(sw.Lbx_SwMidi->CellText(3, 0), "  MIDI.4");
    EXPECT_FALSE(sw.Lbx_SwMidi->isEnabled());
    EXPECT_EQ(sw.Lbx_SwMidi->SelectedRow(), -1);
    EXPECT_EQ(Captions(sw.SelLbl_SwMidi), QStringList(5, "Null"));
    EXPECT_EQ(Usable(sw.SelDcb_SwMidi), std::vector<bool>(5, false));
}

TEST_F(SwitchMidi, TheMenusFollowTheSelectedMessage) {
    // A menu the message does not use has no rows and selection -1. The counts include special
    // entries after the plain values: 128 values and None make 129, while the program menus have
    // 132 rows and end with Same.
    const struct {
        int row;
        QStringList captions;
        std::vector<int> selected, counts;
    } cases[] = {
        {0, {"Msg. Type", "Null", "Null", "Null", "Null"}, {0, -1, -1, -1, -1}, {8, 0, 0, 0, 0}},
        {1, {"Msg. Type", "Device", "Null", "On.PC#", "Off.PC#"}, {1, 3, -1, 0, 5}, {8, 16, 0, 132, 132}},
        {2, {"Msg. Type", "Device", "CC#", "On.Value", "Off.Value"}, {2, 0, 7, 127, 128}, {8, 16, 128, 129, 129}},
        {3, {"Msg. Type", "Device", "Note#", "On.Velocity", "Off.Velocity"}, {4, 3, 60, 0, 1}, {8, 16, 128, 129, 129}},
        {4, {"Msg. Type", "Port", "Null", "On.SysRT", "Off.SysRT"}, {5, 1, -1, 1, 3}, {8, 2, 0, 4, 4}},
        {5, {"Msg. Type", "Null", "Null", "On.SysEx", "Off.SysEx"}, {6, -1, -1, 1, 0}, {8, 0, 0, 65, 65}},
        {6, {"Msg. Type", "Null", "Null", "On.Time", "Off.Time"}, {7, -1, -1, 5, 99}, {8, 0, 0, 100, 100}},
    };
    // Selecting rows refills the menus, and the comparison further down proves that this stores
    // nothing.
    const ByteVector image = Image();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        user::ClickCell(sw.Lbx_SwMidi, c.row, 1);
        EXPECT_EQ(sw.RowMidi, c.row);
        EXPECT_EQ(Captions(sw.SelLbl_SwMidi), c.captions);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(sw.SelDcb_SwMidi[i]->SelectedIndex(), c.selected[i]) << i;
            EXPECT_EQ(sw.SelDcb_SwMidi[i]->RowCount(), c.counts[i]) << i;
            EXPECT_EQ(sw.SelDcb_SwMidi[i]->isEnabled(), c.counts[i] > 0) << i;
        }
    }
    user::ClickCell(sw.Lbx_SwMidi, 1, 1);
    // The texts follow the offset of device 3, but the rows do not shift: row 0 reads 001 and
    // still stands for stored byte 0.
    EXPECT_EQ(sw.Dcb_SwMidi4->RowText(0), "001");
    EXPECT_EQ(sw.Dcb_SwMidi4->RowText(127), "128");
    EXPECT_EQ(sw.Dcb_SwMidi4->RowText(131), "Same");
    user::ClickCell(sw.Lbx_SwMidi, 5, 1);
    EXPECT_EQ(sw.Dcb_SwMidi4->SelectedText(), "Strymon");
    EXPECT_TRUE(Image() == image);

    // Type 4 has no off value either, so the fifth menu is switched off even for a program change.
    SetSwitchType(4);
    user::ClickCell(sw.Lbx_SwMidi, 1, 1);
    EXPECT_EQ(sw.Lbl_SwMidi5->text(), "Null");
    EXPECT_FALSE(sw.Dcb_SwMidi5->isEnabled());
}

TEST_F(SwitchMidi, EachChoiceStoresItsByteAndRewritesItsRowOnly) {
    // The cases build on each other, so their order matters. Choosing a type clears the other four
    // bytes: row 2 goes from 2, 0, 7, 127, 128 to 6, 0, 0, 0, 0, and the next two cases fill in
    // its on and off values.
    const struct {
        int row, menu, choice;
        std::array<std::uint8_t, 5> stored;
    } cases[] = {
        {2, 0, 6, {6, 0, 0, 0, 0}},     {2, 3, 1, {6, 0, 0, 1, 0}},    {2, 4, 64, {6, 0, 0, 1, 64}},
        {1, 1, 0, {1, 0, 0, 0, 5}},     {1, 3, 131, {1, 0, 0, 131, 5}}, {4, 1, 0, {5, 0, 0, 1, 3}},
        {3, 2, 127, {4, 3, 127, 0, 1}}, {3, 0, 2, {2, 0, 0, 0, 0}},    {6, 3, 99, {7, 0, 0, 99, 99}},
        {7, 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " menu " << c.menu);
        user::ClickCell(sw.Lbx_SwMidi, c.row, 1);
        const ByteVector image = Image();
        const ByteVector record = Copy(Record(21));
        user::Choose(sw.SelDcb_SwMidi[c.menu], c.choice);
        const std::span<const std::uint8_t> message = Record(21).subspan(16 + 5 * c.row, 5);
        EXPECT_TRUE(std::ranges::equal(message, c.stored));
        for (int j = 0; j < 5; ++j) EXPECT_EQ(sw.DataSwMidi[c.row][j], c.stored[j]);
        EXPECT_EQ(sw.Lbx_SwMidi->SelectedRow(), c.row);
        EXPECT_EQ(sw.RowMidi, c.row);
        // The single row rewritten by the choice must read the same as after a complete refill.
        EXPECT_EQ(AllRows(), Refilled());
        // With the old record back in place, the comparison shows that no other record was
        // touched. The new message is then stored again for the cases that follow.
        std::ranges::copy(record, Record(21).begin());
        EXPECT_TRUE(Image() == image);
        std::ranges::copy(c.stored, Record(21).begin() + 16 + 5 * c.row);
    }
    // The hold action's messages are bytes 72 to 111.
    user::Choose(sw.Dcb_SwProp1, 1);
    // The byte is written behind the page, so switching to the normal action and back makes the
    // page read it.
    Record(21)[56] = 3;
    user::Choose(sw.Dcb_SwProp1, 0);
    user::Choose(sw.Dcb_SwProp1, 1);
    user::ClickCell(sw.Lbx_SwMidi, 7, 1);
    user::Choose(sw.Dcb_SwMidi1, 2);
    // 56 for the hold action, 16 for its messages and 5 * 7 for the eighth one make 107.
    EXPECT_EQ(Record(21)[107], 2);
}

TEST_F(SwitchMidi, ATableChangeRefillsTheListOnRowZeroWhileTheTypeIsNotNone) {
    user::ClickCell(sw.Lbx_SwMidi, 3, 1);
    // The new name reaches the list only through ChangeDev.
    EncodeTitle("Keys", TitleOf(DeviceArea::Devices, 3));
    main.ChangeDev();
    EXPECT_EQ(sw.RowMidi, 0);
    EXPECT_EQ(sw.Lbx_SwMidi->SelectedRow(), 0);
    EXPECT_EQ(Row(sw.Lbx_SwMidi, 1)[1], "Device (Keys)");
    EXPECT_EQ(sw.Dcb_SwMidi1->SelectedIndex(), 0);
    EXPECT_EQ(sw.SwDisplaying, 0);

    SetSwitchType(0);
    // A value other than 0 shows that the refill is skipped, since a refill would set the row back
    // to 0.
    sw.RowMidi = 5;
    main.ChangeDev();
    EXPECT_EQ(sw.RowMidi, 5);
    EXPECT_FALSE(sw.Lbx_SwMidi->isEnabled());
}

}  // namespace
