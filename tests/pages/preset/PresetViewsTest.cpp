/*
 * Checks what the preset page shows for given image bytes and what a click writes back. Where a
 * test needs special bytes, it puts them straight into the records, makes the page load them, and
 * then reads the widgets. After a change to titles or program offsets, main.ReadTtl runs before
 * the redraw call that is to show them. Snapshots of the whole image show that displaying stores
 * nothing and that an edit touches only its own bytes.
 */
#include "model/FactoryImage.h"
#include "model/Titles.h"
#include "pages/preset/PresetPageTest.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0x22, 0x22, 0x22);

// One MIDI pop-up with its caption. A selected of -1 means that no row is selected, which is how a
// byte beyond the last row shows.
struct PopupState {
    int rows, selected;
    bool enabled;
    std::string caption;
    bool operator==(const PopupState&) const = default;
};

void PrintTo(const PopupState& s, std::ostream* out) {
    *out << "{" << s.rows << ", " << s.selected << ", " << s.enabled << ", " << s.caption << "}";
}

const PopupState kOff = {0, -1, false, "Null"};

class PresetViews : public PresetPageTest {
protected:
    // Overwrites the first message of preset 0, four bytes from byte 112, and reloads the page.
    // The bytes are type, device or port, number and value: {2, 1, 7, 100} is a CC for device row
    // 1 with CC# row 7 and value row 100.
    void ShowMessage(const ByteVector& message) {
        std::ranges::copy(message, DataPst[0].begin() + PresetRecord::kMidi);
        page.DisplayInitial(0);
    }

    // The offset shifts the numbers on the program rows, not the stored byte: with offset 0 row 41
    // reads 041, while device 3, left as the image has it, shows that row as 042.
    void SetOffset(int device, std::uint8_t offset) {
        RecordBytes(Devices, device)[MidiDeviceRecord::kPcOffset] = offset;
        main.ReadTtl();
    }

    // Also refills captions with the colours of the labels, so captions describes the latest call
    // and must be read after it.
    std::vector<PopupState> Popups() {
        std::vector<PopupState> states;
        captions.clear();
        for (int n = 0; n < 4; ++n) {
            const ui::PopupMenu* popup = page.SelDcb_PstMidi[n];
            const ui::Label* label = page.SelLbl_PstMidi[n];
            states.push_back(
                {popup->RowCount(), popup->SelectedIndex(), popup->isEnabled(), label->text().toStdString()});
            captions.push_back(label->TextColor());
        }
        return states;
    }

    std::vector<QColor> captions;
};

// The type byte decides the row counts and captions of the last three pop-ups. A byte without a
// row leaves its pop-up enabled with nothing selected: PC# has 132 rows, so 131 is the last and
// 132 gives -1.
TEST_F(PresetViews, ThePopupsAreSetUpByTheMessageType) {
    SetOffset(0, 0);
    // For type byte 9, which has no row of its own; the other pop-ups are then set up as for type
    // 7, with Time.
    const PopupState type = {8, -1, true, "Msg. Type"};
    const auto typed = [](int row) { return PopupState{8, row, true, "Msg. Type"}; };
    const struct {
        const char* name;
        ByteVector message;
        std::vector<PopupState> popups;
    } cases[] = {
        {"none", {0, 9, 9, 9}, {typed(0), kOff, kOff, kOff}},
        {"pc", {1, 3, 41, 0}, {typed(1), {16, 3, true, "Device"}, {132, 41, true, "PC#"}, kOff}},
        {"cc",
         {2, 1, 7, 100},
         {typed(2), {16, 1, true, "Device"}, {128, 7, true, "CC#"}, {128, 100, true, "Value"}}},
        {"note off",
         {4, 0, 60, 5},
         {typed(4), {16, 0, true, "Device"}, {128, 60, true, "Note#"}, {128, 5, true, "Velocity"}}},
        {"sysrt", {5, 1, 3, 0}, {typed(5), {2, 1, true, "Port"}, {4, 3, true, "SysRT"}, kOff}},
        {"sysex", {6, 0, 64, 0}, {typed(6), kOff, {65, 64, true, "SysEx"}, kOff}},
        {"delay", {7, 0, 5, 0}, {typed(7), kOff, {100, 5, true, "Time"}, kOff}},
        {"type beyond", {9, 1, 150, 1}, {type, kOff, {100, -1, true, "Time"}, kOff}},
        {"cc beyond",
         {2, 20, 200, 255},
         {typed(2), {16, -1, true, "Device"}, {128, -1, true, "CC#"}, {128, -1, true, "Value"}}},
        {"sysrt beyond", {5, 2, 4, 0}, {typed(5), {2, -1, true, "Port"}, {4, -1, true, "SysRT"}, kOff}},
        {"sysex beyond", {6, 0, 65, 0}, {typed(6), kOff, {65, -1, true, "SysEx"}, kOff}},
        {"pc beyond", {1, 0, 132, 0}, {typed(1), {16, 0, true, "Device"}, {132, -1, true, "PC#"}, kOff}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowMessage(c.message);
        const ByteVector image = ImageSnapshot();
        EXPECT_EQ(Popups(), c.popups);
        for (int n = 0; n < 4; ++n) EXPECT_EQ(captions[n], c.popups[n].enabled ? kWhite : kGrey) << n;
        EXPECT_TRUE(ImageSnapshot() == image);
    }
}

// The PC# rows get their numbers when the pop-up is built. Choosing another device stores its byte
// and redraws the list cell, but the rows keep the old numbers until a message row is selected
// again.
TEST_F(PresetViews, ProgramRowsAreNumberedForTheDeviceTheyWereBuiltFor) {
    SetOffset(0, 0);
    ShowMessage({1, 3, 41, 0});
    EXPECT_EQ(page.Dcb_PstMidi3->RowText(41), "042");
    EXPECT_EQ(page.Dcb_PstMidi3->RowText(131), "Same");
    EXPECT_EQ(page.Dcb_PstMidi2->RowText(3), "Device.04");

    // Byte 113 is the device byte of the first message, 112 + 1. Device 0 has offset 0, so the
    // list now gives program byte 41 as 041.
    user::Choose(page.Dcb_PstMidi2, 0);
    EXPECT_EQ(DataPst[0][113], 0);
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 3), "PC# (041)");
    EXPECT_EQ(page.Dcb_PstMidi3->RowText(41), "042") << "until the pop-ups are rebuilt";

    user::ClickCell(page.Lbx_PstMidi, 1);
    user::ClickCell(page.Lbx_PstMidi, 0);
    EXPECT_EQ(page.Dcb_PstMidi3->RowText(41), "041");
    EXPECT_EQ(page.Dcb_PstMidi3->SelectedIndex(), 41);

    user::Choose(page.Dcb_PstMidi3, 131);
    EXPECT_THAT(Copy(std::span(DataPst[0]).subspan(112, 4)), ElementsAre(1, 0, 131, 0));
    // Type 0 also clears the 131 left in the number byte.
    user::Choose(page.Dcb_PstMidi1, 0);
    EXPECT_THAT(Copy(std::span(DataPst[0]).subspan(112, 4)), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(Popups(), (std::vector<PopupState>{{8, 0, true, "Msg. Type"}, kOff, kOff, kOff}));
}

// ChangeDev renews both the list and the pop-ups. It also puts the selection back on the first
// message, although the second was selected before the call.
TEST_F(PresetViews, DeviceAndSysExChangesRedrawTheMessages) {
    std::ranges::copy(ByteVector{1, 2, 9, 0, 6, 0, 1, 0}, DataPst[0].begin() + PresetRecord::kMidi);
    page.DisplayInitial(0);
    user::ClickCell(page.Lbx_PstMidi, 1);
    // SysEx numbers count from 1 and titles from 0, so the number 1 in the second message picks
    // title 0.
    EncodeTitle("Whammy", TitleOf(SysEx, 0));
    EncodeTitle("Bass", TitleOf(Devices, 2));
    SetOffset(2, 0);
    const ByteVector image = ImageSnapshot();

    main.ChangeDev();
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 2), "Device (Bass)");
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 3), "PC# (009)");
    EXPECT_EQ(page.Lbx_PstMidi->CellText(1, 3), "Msg (Whammy)");
    EXPECT_EQ(page.Lbx_PstMidi->SelectedRow(), 0);
    EXPECT_EQ(page.RowMidi, 0);
    EXPECT_EQ(page.Dcb_PstMidi2->RowText(2), "Bass");
    EXPECT_EQ(page.Dcb_PstMidi3->RowText(9), "009");
    EXPECT_EQ(page.PstDisplaying, 0);
    EXPECT_TRUE(ImageSnapshot() == image);
}

// The bytes are a named pedal, the None row and a value past the end. With 64 pedals and None
// there are 65 rows, so 70 selects nothing, yet the byte remains 70.
TEST_F(PresetViews, ChangeXpdlRebuildsThePedalRowsAndKeepsTheByte) {
    for (const std::uint8_t pedal : {5, 64, 70}) {
        SCOPED_TRACE(int{pedal});
        DataPst[0][PresetRecord::kXpdl] = pedal;
        EncodeTitle("Wah", TitleOf(Pedals, 5));
        main.ReadTtl();
        const ByteVector image = ImageSnapshot();
        main.ChangeXpdl();
        EXPECT_EQ(page.Dcb_PstXpdl->RowCount(), 65);
        EXPECT_EQ(page.Dcb_PstXpdl->RowText(5), "Wah");
        EXPECT_EQ(page.Dcb_PstXpdl->RowText(64), "None");
        EXPECT_EQ(page.Dcb_PstXpdl->SelectedIndex(), pedal <= 64 ? pedal : -1);
        EXPECT_TRUE(ImageSnapshot() == image);
    }
}

struct OvalState {
    QColor fill, border;
    bool operator==(const OvalState&) const = default;
};

void PrintTo(const OvalState& s, std::ostream* out) {
    *out << s.fill.name().toStdString() << "/" << s.border.name().toStdString();
}

// A red fill means on, a light border that the switch can be set. A switch that cannot be set
// shows kFixed even while its bit is 1, so kFixed does not mean off.
const OvalState kOn = {QColor(0xFF, 0, 0), QColor(0xAA, 0xAA, 0xAA)};
const OvalState kSettable = {QColor(0, 0, 0), QColor(0xAA, 0xAA, 0xAA)};
const OvalState kFixed = {QColor(0, 0, 0), QColor(0x22, 0x22, 0x22)};

class PresetIaView : public PresetPageTest {
protected:
    std::vector<OvalState> Ovals() const {
        std::vector<OvalState> states;
        for (const ui::Oval* oval : page.Ovl_PstSw)
            states.push_back({oval->FillColor(), oval->BorderColor()});
        return states;
    }

    QStringList Titles() const {
        QStringList titles;
        for (const ui::Label* label : page.Lbl_PstSw) titles << label->text();
        return titles;
    }

    // Pages count from 1 on the screen and from 0 in NrPgOnPst. This only moves up, and shown must
    // not exceed 8, where the button stops, or the loop would not end.
    void GoToPage(int shown) {
        while (page.NrPgOnPst < shown - 1) user::Click(page.Btn_PstPgUp);
    }
};

// A switch that cannot be set still gives its help sentence, but it keeps the arrow cursor and a
// click leaves the image as it was. Page 1 has only such switches, page 4 has four that can be
// set.
TEST_F(PresetIaView, ShowsWhichSwitchesOfAPageCanBeSet) {
    EXPECT_EQ(page.Lbl_PstPg->text(), "PAGE 1");
    EXPECT_EQ(page.Lbl_PstPgTtl->text(), "Page.1");
    EXPECT_EQ(Ovals(), std::vector(9, kFixed));
    user::MoveOver(page.Ovl_PstSw[0]);
    EXPECT_EQ(page.Ovl_PstSw[0]->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(main.Lbl_Help->text(), "Click to turn this IA switch on/off. IA Switch Only.");
    const ByteVector image = ImageSnapshot();
    user::Click(page.Ovl_PstSw[0]);
    EXPECT_TRUE(ImageSnapshot() == image);

    GoToPage(4);
    EXPECT_EQ(page.Lbl_PstPg->text(), "PAGE 4");
    EXPECT_EQ(page.Lbl_PstPgTtl->text(), "Page.4");
    EXPECT_EQ(Titles(), (QStringList{"Out.L", "Out.R", "In.Buf", "In.2", "PG+/Store", "Pst.BPM-", "Pst.BPM+",
                                     "Untitled", "Untitled"}));
    // Byte 6 of the preset holds the first switches of this page from bit 0 up: 0b101 turns on
    // ovals 0 and 2. The click on oval 0 below leaves 0b100.
    EXPECT_EQ(Ovals(), (std::vector{kOn, kSettable, kOn, kSettable, kFixed, kFixed, kFixed, kFixed, kFixed}));
    user::MoveOver(page.Ovl_PstSw[1]);
    EXPECT_EQ(page.Ovl_PstSw[1]->cursor().shape(), Qt::PointingHandCursor);
    user::MoveOver(page.Ovl_PstSw[4]);
    EXPECT_EQ(page.Ovl_PstSw[4]->cursor().shape(), Qt::ArrowCursor);
    user::MoveOver(page.Lbl_PstBg6);
    EXPECT_EQ(main.Lbl_Help->text(), "");

    user::Click(page.Ovl_PstSw[0]);
    EXPECT_EQ(Ovals()[0], kSettable);
    EXPECT_EQ(DataPst[0][6], 0b100);

    user::Click(page.Cbx_PstHldSw);
    EXPECT_EQ(Ovals(), std::vector(9, kFixed)) << "no switch of page 4 has an IA hold action";
}

// Seven presses lead from page 1 to page 8; the other two of the nine are ignored, although the
// button stays enabled. Turning a page also unticks the hold box.
TEST_F(PresetIaView, ThePageButtonsStopAtTheEnds) {
    user::Click(page.Btn_PstPgDw);
    EXPECT_EQ(page.Lbl_PstPg->text(), "PAGE 1");
    for (int press = 0; press < 9; ++press) user::Click(page.Btn_PstPgUp);
    EXPECT_EQ(page.Lbl_PstPg->text(), "PAGE 8");
    EXPECT_EQ(page.Lbl_PstPgTtl->text(), "Page.8");
    EXPECT_TRUE(page.Btn_PstPgUp->isEnabled());
    user::Click(page.Cbx_PstHldSw);
    user::Click(page.Btn_PstPgDw);
    EXPECT_EQ(page.Lbl_PstPg->text(), "PAGE 7");
    EXPECT_FALSE(page.Cbx_PstHldSw->isChecked());
    EXPECT_EQ(page.PstDisplaying, 0);
}

// The parameter byte of a switch decides whether its oval can be set. Page 4 begins at switch 30,
// so switches 31 to 33 are ovals 1 to 3.
TEST_F(PresetIaView, OnlyLatchedLinkedSwitchesCanBeSetAndChangeSwTtlRedrawsTheirPage) {
    GoToPage(4);
    // The ticked box serves as a probe: a redraw of the page unticks it, so it stays ticked only
    // if ChangeSwTtl left the page alone.
    user::Click(page.Cbx_PstHldSw);
    DataSw[31][SwitchRecord::kParameter] = 1;     // Momentary
    DataSw[32][SwitchRecord::kParameter] = 2;     // Float.Clr
    DataSw[33][SwitchRecord::kParameter] = 0x40;  // Group.2, still settable
    EncodeTitle("Renamed", TitleOf(Switches, 31));
    main.ReadTtl();

    main.ChangeSwTtl(5);
    EXPECT_TRUE(page.Cbx_PstHldSw->isChecked()) << "a switch of another page";
    EXPECT_EQ(Titles()[1], "Out.R");

    main.ChangeSwTtl(31);
    EXPECT_FALSE(page.Cbx_PstHldSw->isChecked());
    EXPECT_EQ(Titles()[1], "Renamed");
    EXPECT_EQ(Ovals(), (std::vector{kOn, kFixed, kFixed, kSettable, kFixed, kFixed, kFixed, kFixed, kFixed}));
    user::MoveOver(page.Ovl_PstSw[2]);
    EXPECT_EQ(page.Ovl_PstSw[2]->cursor().shape(), Qt::ArrowCursor);

    const ByteVector image = ImageSnapshot();
    user::Click(page.Ovl_PstSw[2]);
    EXPECT_TRUE(ImageSnapshot() == image) << "bit 2 stays set under a switch that cannot be set";
    // Bit 3 joins bits 0 and 2, so 0b101 becomes 0b1101 and no other byte changes.
    user::Click(page.Ovl_PstSw[3]);
    EXPECT_TRUE(ImageSnapshot() == With(image, 0, 6, {0b1101}));
}

// Each byte of the image can hold anything; walking the list through it shows numbers and changes
// nothing but the routing, which is stored in normal form.
class PresetHostileImage : public PresetPageTest {
protected:
    // Zeroes bytes 56 to 87 of all 801 records, the two lanes. Showing a preset may rewrite them,
    // so the comparison has to leave them out.
    static ByteVector WithoutRouting(ByteVector image) {
        for (int record = 0; record < 801; ++record) {
            std::fill(image.begin() + record * 192 + 56, image.begin() + record * 192 + 88, 0);
        }
        return image;
    }

    // The caller fills the image first. The snapshot follows the first load, and the Down key then
    // visits rows 1 to 800, each compared with its own record.
    void WalkThroughEveryPreset() {
        main.ReadTtl();
        page.DisplayInitial(0);
        const ByteVector image = WithoutRouting(ImageSnapshot());
        user::ClickCell(page.Lbx_PstPst, 0);
        for (int row = 0; row <= 800; ++row) {
            if (row > 0) user::PressKey(Qt::Key_Down);
            ASSERT_EQ(page.RowPst, row);
            const std::span<const std::uint8_t> preset = DataPst[row];
            // Tempo byte 39 is row 0 and 211 is row 172, the last; 38 and 212 have no row and
            // select nothing.
            const int tempo = preset[PresetRecord::kTempo] - 39, pedal = preset[PresetRecord::kXpdl];
            const int type = preset[PresetRecord::kMidi];
            EXPECT_EQ(page.Dcb_PstBpm->SelectedIndex(), tempo >= 0 && tempo <= 172 ? tempo : -1) << row;
            EXPECT_EQ(page.Dcb_PstXpdl->SelectedIndex(), pedal <= 64 ? pedal : -1) << row;
            EXPECT_EQ(page.Dcb_PstMidi1->SelectedIndex(), type <= 7 ? type : -1) << row;
            if (type > 7) {
                EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 1), "Msg (" + QString::number(type) + ")");
            }
        }
        EXPECT_TRUE(WithoutRouting(ImageSnapshot()) == image);
    }
};

TEST_F(PresetHostileImage, NoiseShowsNumbersAndStoresNothing) {
    ScrambleImage();
    WalkThroughEveryPreset();
}

// The walk ends on preset 800, so the edits after it go to that record. Tempo row 5 is stored as
// 39 + 5 = 44, and a new type zeroes the other three bytes of the message, which is why the port
// then reads MIDI OUT.
TEST_F(PresetHostileImage, EveryByteAtItsHighestShowsNumbersAndStoresNothing) {
    FillImage(0xFF);
    WalkThroughEveryPreset();
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 1), "Msg (255)");
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 3), "Time (255ms)");

    const ByteVector before = ImageSnapshot();
    user::Choose(page.Dcb_PstBpm, 5);
    EXPECT_TRUE(ImageSnapshot() == With(before, 800, 106, {44}));
    user::Choose(page.Dcb_PstMidi1, 5);
    EXPECT_TRUE(ImageSnapshot() == With(With(before, 800, 106, {44}), 800, 112, {5, 0, 0, 0}));
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 2), "Port (MIDI OUT)");
}

// Type 8 is shown with a time, as 255 is. The other cases have a valid type with a device, port,
// number or value that is out of range.
TEST_F(PresetHostileImage, EachOutOfRangeByteShowsItsNumber) {
    const struct {
        ByteVector message;
        std::array<QString, 4> cells;
    } cases[] = {
        {{8, 0, 5, 0}, {"Msg (8)", "", "Time (05ms)", ""}},
        {{1, 16, 5, 0}, {"Msg (PC)", "Device (16)", "PC# (005)", ""}},
        {{6, 0, 65, 0}, {"Msg (SysEx)", "", "Msg (65)", ""}},
        {{5, 2, 4, 0}, {"Msg (SysRT)", "Port (2)", "Msg (4)", ""}},
        {{3, 0, 200, 130}, {"Msg (Note On)", "Device (Device.01)", "Note# (200)", "Velocity (130)"}},
    };
    // The cases go to presets 1 to 5. Even ones get tempo 38 and odd ones 212, the nearest bytes
    // outside 39 to 211; pedal 65 is one past None.
    for (int i = 1; const auto& c : cases) {
        std::ranges::copy(c.message, DataPst[i].begin() + PresetRecord::kMidi);
        DataPst[i][PresetRecord::kTempo] = i % 2 == 0 ? 38 : 212;
        DataPst[i][PresetRecord::kXpdl] = 65;
        ++i;
    }
    const ByteVector image = ImageSnapshot();
    for (int i = 1; const auto& c : cases) {
        SCOPED_TRACE(i);
        user::ClickCell(page.Lbx_PstPst, i++);
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(page.Lbx_PstMidi->CellText(0, column), c.cells[column - 1]);
        EXPECT_EQ(page.Dcb_PstBpm->SelectedIndex(), -1);
        EXPECT_EQ(page.Dcb_PstXpdl->SelectedIndex(), -1);
    }
    EXPECT_TRUE(ImageSnapshot() == image);
}

TEST_F(PresetPageTest, HelpSentencesToolTipsAndRowColours) {
    const std::pair<QWidget*, const char*> helped[] = {
        {page.Lbx_PstPst,
         "Click to select a preset. Right-click for copy. Drag and Drop to change the order."},
        {page.Lbx_PstMidi, "Click to set MIDI of the selected preset."},
        {page.Txf_PstPstTtl, "Enter the title of the selected preset. Up to 16 characters."},
        {page.Btn_PstPgDw, "Click to decrease page number."},
        {page.Btn_PstPgUp, "Click to increase page number."},
        {page.Ovl_PstSw[8], "Click to turn this IA switch on/off. IA Switch Only."},
        {page.Dcb_PstBpm, ""},
        {page.Btn_PstRtLeft, ""},
        {page.Cv_Lp0[3], ""},
    };
    for (const auto& [control, sentence] : helped) {
        // Starts from a background label with the text cleared by hand, so a sentence left by the
        // previous control cannot pass for this one's.
        user::MoveOver(page.Lbl_PstBg4);
        main.Lbl_Help->setText("");
        user::MoveOver(control);
        EXPECT_EQ(main.Lbl_Help->text(), sentence);
        user::MoveOver(page.Lbl_PstBg4);
        EXPECT_EQ(main.Lbl_Help->text(), "");
    }

    std::vector<QWidget*> tipped;
    for (QWidget* const control : page.findChildren<QWidget*>()) {
        if (control->toolTip().isEmpty()) continue;
        EXPECT_EQ(control->toolTip(), "Value");
        tipped.push_back(control);
    }
    std::vector<QWidget*> expected = {page.Lbl_PstPgTtl, page.Lbl_PstMidi4};
    expected.insert(expected.end(), page.Lbl_PstSw.begin(), page.Lbl_PstSw.end());
    EXPECT_THAT(tipped, UnorderedElementsAreArray(expected));

    user::ClickCell(page.Lbx_PstMidi, 1);
    const auto colour = [&](int row) {
        return ColorAt(page.Lbx_PstMidi->viewport(),
                       page.Lbx_PstMidi->CellRect(row, 0).topLeft() + QPoint(2, 2));
    };
    EXPECT_EQ(colour(1), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(colour(0), QColor(0x00, 0x00, 0x00));
}

}  // namespace

namespace {

// Maps to page coordinates, as a control inside a frame has its position relative to that frame.
QRect OnPage(const Ctn_Pst& page, const QWidget* control) {
    return {control->mapTo(&page, QPoint(0, 0)), control->size()};
}

TEST_F(PresetPageTest, EveryControlLiesInItsFrameAndTheRoutingStripsAreWhole) {
    for (const QWidget* const control : page.findChildren<QWidget*>()) {
        // The page's own controls, not the parts that they are made of.
        const bool inFrame = dynamic_cast<ui::RoundRectangle*>(control->parentWidget()) != nullptr;
        if (control->parentWidget() != &page && !inFrame) continue;
        EXPECT_TRUE(QRect(0, 0, 1160, 665).contains(OnPage(page, control))) << OnPage(page, control).x();
        if (inFrame) {
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
        }
    }
    // Each strip alternates twelve cells with eleven connectors, without gap or overlap.
    // QRect::right() is the last pixel inside, left + width - 1, so the next piece starts at
    // right() + 1, and 399 to 1002 spans 604 pixels.
    for (const auto& [cells, connectors, top] :
         {std::tuple{page.Cv_Lp0, page.Cv_Sg0, 55}, std::tuple{page.Cv_Lp1, page.Cv_Sg1, 105}}) {
        EXPECT_EQ(OnPage(page, cells.front()).left(), 399);
        EXPECT_EQ(OnPage(page, cells.back()).right(), 1002);
        for (int k = 0; k < 11; ++k) {
            EXPECT_EQ(OnPage(page, connectors[k]).left(), OnPage(page, cells[k]).right() + 1);
            EXPECT_EQ(OnPage(page, cells[k + 1]).left(), OnPage(page, connectors[k]).right() + 1);
            EXPECT_EQ(OnPage(page, connectors[k]).top(), top);
        }
    }
    EXPECT_EQ(OnPage(page, page.Rr_PstSw2).right(), 1149);
    EXPECT_EQ(OnPage(page, page.Rr_BpmVol).bottom(), 659);
}

}  // namespace
