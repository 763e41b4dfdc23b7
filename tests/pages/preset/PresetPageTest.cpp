/*
 * Drives the preset page with simulated clicks, keys, menus and drags, and compares the results
 * with the raw preset image. A test typically snapshots the image, acts, then checks three things:
 * the exact bytes that changed, what the page and its lists show, and which messages the simulated
 * unit logged. Tests that write to DataPst directly must call DisplayInitial afterwards, and
 * main.ReadTtl first if titles changed, before they look at the page. Many tests loop over cases
 * on one fixture, so later cases run on the state that earlier ones left. The copy and drag
 * fixtures build on the common one by preparing records that can be told apart.
 */
#include <QApplication>
#include <QTest>

#include "dialogs/WindowCopy.h"
#include "model/FactoryImage.h"
#include "model/Titles.h"
#include "pages/preset/PresetPageTest.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::IsEmpty;

// What the page shows of the preset and its first MIDI message, in one comparable line.
std::vector<QString> Shown(const Ctn_Pst& page) {
    // Tests index into this vector, so the order is fixed: [1] is the title, [5] the first
    // message, [7] the switch page and [8] the layer. The three message cells are joined with
    // single spaces, so empty cells leave trailing or doubled spaces, as in "Msg (None)  ".
    return {QString::number(page.Lbx_PstPst->SelectedRow()),
            page.Txf_PstPstTtl->text(),
            page.Dcb_PstBpm->SelectedText(),
            page.Dcb_PstXpdl->SelectedText(),
            QString::number(page.Lbx_PstMidi->SelectedRow()),
            page.Lbx_PstMidi->CellText(0, 1) + " " + page.Lbx_PstMidi->CellText(0, 2) + " " +
                page.Lbx_PstMidi->CellText(0, 3),
            page.Dcb_PstMidi1->SelectedText(),
            page.Lbl_PstPg->text(),
            page.Cbx_PstHldSw->isChecked() ? "hold" : "normal"};
}

// Runs the same expectations after three ways of filling the page. Lists that were appended to
// instead of rebuilt would fail the row counts on the second or third pass.
TEST_F(PresetPageTest, EveryFillBuildsTheRowsAndShowsThePreset) {
    const ByteVector image = ImageSnapshot();
    const std::vector<QString> first = {"0",    "Preset.001", "120",
                                        "None", "0",          "Msg (PC) Device (Device.01) PC# (001)",
                                        "PC",   "PAGE 1",     "normal"};
    // The later fills first tick hold and select message row 3, so the expected "normal" and row 0
    // prove that the fill resets them rather than finding them already so.
    const std::pair<const char*, std::function<void()>> fills[] = {
        {"start-up", [] {}},
        {"new",
         [&] {
             page.Cbx_PstHldSw->setChecked(true);
             page.Lbx_PstMidi->SetSelectedRow(3);
             main.DisplayNew();
         }},
        {"again",
         [&] {
             page.Cbx_PstHldSw->setChecked(true);
             page.Lbx_PstMidi->SetSelectedRow(3);
             page.DisplayInitial(0);
         }},
    };
    for (const auto& [name, fill] : fills) {
        SCOPED_TRACE(name);
        fill();
        EXPECT_EQ(Shown(page), first);
        // 800 numbered presets plus the global one, which sits last at index 800.
        EXPECT_EQ(page.Lbx_PstPst->RowCount(), 801);
        EXPECT_EQ(page.Lbx_PstPst->CellText(0, 0), " P.001");
        EXPECT_EQ(page.Lbx_PstPst->CellText(799, 0), " P.800");
        EXPECT_EQ(page.Lbx_PstPst->CellText(800, 0), " P.GLB");
        EXPECT_EQ(page.Lbx_PstPst->CellText(799, 1), "Preset.800");
        EXPECT_EQ(page.Lbx_PstPst->CellText(800, 1), "Global.Pst");
        // Sixteen messages of four bytes fill offsets 112 to 175 of a record, right up to the
        // title at 176.
        EXPECT_EQ(page.Lbx_PstMidi->RowCount(), 16);
        EXPECT_EQ(page.Lbx_PstMidi->CellText(15, 0), "MIDI.16");
        EXPECT_EQ(page.Lbx_PstMidi->CellText(15, 1), "Msg (None)");
        EXPECT_EQ(page.Dcb_PstMidi1->RowCount(), 8);
        EXPECT_EQ(page.Dcb_PstMidi1->RowText(7), "Delay");
        EXPECT_EQ(page.Dcb_PstBpm->RowCount(), 173);
        // A tempo row is the stored byte minus 39: the factory tempo 120 gives row 81, row 0
        // (Global) is 39, and the last row, 172 (None), is 211.
        EXPECT_EQ(page.Dcb_PstBpm->SelectedIndex(), 81);
        EXPECT_EQ(page.Dcb_PstBpm->RowText(0), "Global");
        EXPECT_EQ(page.Dcb_PstBpm->RowText(1), "040");
        EXPECT_EQ(page.Dcb_PstBpm->RowText(171), "Same");
        EXPECT_EQ(page.Dcb_PstBpm->RowText(172), "None");
        EXPECT_EQ(page.Dcb_PstXpdl->RowCount(), 65);
        EXPECT_EQ(page.Dcb_PstXpdl->RowText(5), "XPDL.06");
        EXPECT_EQ(page.RowMidi, 0);
        EXPECT_EQ(page.RoutingOrder.LoopRow, 0);
        EXPECT_EQ(page.RoutingOrder.LoopClm, 1);
        EXPECT_EQ(page.PstDisplaying, 0);
        // Filling sets many controls from code. None of those changes may be taken for a user edit
        // and written back to the image.
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_THAT(unit.log, IsEmpty());
    }
}

TEST_F(PresetPageTest, TheGlobalPresetIsShownLikeAnyOther) {
    // 39 is the lowest tempo value and selects row 0, "Global". The pedal byte is a plain index,
    // so 5 shows as "XPDL.06".
    DataPst[800][PresetRecord::kTempo] = 39;
    DataPst[800][PresetRecord::kXpdl] = 5;
    DataPst[800][PresetRecord::kMidi] = 7;
    page.DisplayInitial(800);
    // A Delay message leaves its second cell empty, hence the two spaces before "Time".
    EXPECT_EQ(Shown(page), (std::vector<QString>{"800", "Global.Pst", "Global", "XPDL.06", "0",
                                                 "Msg (Delay)  Time (00ms)", "Delay", "PAGE 1", "normal"}));
    EXPECT_EQ(page.RowPst, 800);
}

TEST_F(PresetPageTest, AUserSelectionReloadsThePageAndRecallsOnlyAConnectedUnit) {
    DataPst[5][PresetRecord::kTempo] = 100;
    // Only the type byte changes, from PC to CC. The factory number byte 5 stays and now reads
    // "CC# (005)", whereas as a PC number it would read 006, because program numbers are shown
    // from one.
    DataPst[5][PresetRecord::kMidi] = 2;
    const ByteVector image = ImageSnapshot();
    const std::vector<QString> fifth = {"5",    "Preset.006", "100",
                                        "None", "0",          "Msg (CC) Device (Device.01) CC# (005)",
                                        "CC",   "PAGE 1",     "normal"};
    const struct {
        const char* name;
        bool attached, updateMode;
        WireLog log;
    } cases[] = {
        {"no unit", false, false, {}},
        {"update mode", true, true, {}},
        {"connected", true, false, Recalling(5)},
    };
    // The log is not cleared between cases, so the two cases that expect silence have to come
    // before the connected one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unit.attached = c.attached;
        unit.updateMode = c.updateMode;
        Connect();
        // Going back to preset 0 makes the click on row 5 a real change of selection in each case.
        // The ticked hold box then shows that a selection returns the page to the normal layer.
        page.DisplayInitial(0);
        page.Cbx_PstHldSw->setChecked(true);
        user::ClickCell(page.Lbx_PstPst, 5);
        EXPECT_EQ(Shown(page), fifth);
        EXPECT_EQ(unit.log, c.log);
        EXPECT_TRUE(ImageSnapshot() == image);
    }

    unit.ClearLog();
    // The click also gives the list the keyboard focus that the two key presses need. Down goes
    // from 4 to 5 and End to 800, and each step recalls its preset just as a click does.
    user::ClickCell(page.Lbx_PstPst, 4);
    user::PressKey(Qt::Key_Down);
    user::PressKey(Qt::Key_End);
    EXPECT_EQ(page.RowPst, 800);
    EXPECT_EQ(page.Txf_PstPstTtl->text(), "Global.Pst");
    EXPECT_EQ(unit.log, Recalling(4) + Recalling(5) + Recalling(800));
}

TEST_F(PresetPageTest, KeepTheCurrentPageHoldsTheSwitchPageAcrossSelections) {
    // Three steps up from PAGE 1 reach PAGE 4.
    for (int step = 0; step < 3; ++step) user::Click(page.Btn_PstPgUp);
    ASSERT_EQ(page.Lbl_PstPg->text(), "PAGE 4");
    user::Click(page.Cbx_PstKeep);
    user::ClickCell(page.Lbx_PstPst, 2);
    EXPECT_EQ(page.Lbl_PstPg->text(), "PAGE 4");
    user::Click(page.Cbx_PstKeep);
    EXPECT_EQ(page.Lbl_PstPg->text(), "PAGE 4") << "ticking acts only at the next selection";
    user::ClickCell(page.Lbx_PstPst, 3);
    EXPECT_EQ(page.Lbl_PstPg->text(), "PAGE 1");
    // The page number is kept from zero, so PAGE 1 is 0.
    EXPECT_EQ(page.NrPgOnPst, 0);
}

// The menu is opened on rows other than the selected row 3, first without a unit and then with
// one. The read and write entries appear only in the second menu, and row 3 stays selected
// throughout.
TEST_F(PresetPageTest, ARightClickSelectsNothingAndOffersTheUnitOnlyWhenConnected) {
    ChooseRow(3);
    user::RightClickRow(page.Lbx_PstPst, 9);
    Connect();
    user::RightClickRow(page.Lbx_PstPst, 800);
    EXPECT_THAT(prompts.menus, ElementsAre(QStringList{"Set to Default", "Copy to"},
                                           QStringList{"Read from Korvane", "Write to Korvane",
                                                       "Set to Default", "Copy to"}));
    EXPECT_EQ(page.Lbx_PstPst->SelectedRow(), 3);
    EXPECT_EQ(page.RowPst, 3);
    EXPECT_THAT(unit.log, IsEmpty());
}

// Applies the edits one after another to preset 3 and compares the whole image after each, so a
// stray write to another record or offset fails at the edit that caused it. The steps depend on
// their order: later ones need the message row, switch page and layer that earlier ones left.
TEST_F(PresetPageTest, EachEditChangesOnlyItsOwnBytes) {
    Connect();
    ChooseRow(3);
    // The switch clicks below toggle a bit in the preset only if the switch has the Ia type, so
    // the type is set up front, before the first snapshot.
    DataSw[38][SwitchRecord::kHoldAction] = static_cast<std::uint8_t>(SwitchType::Ia);
    const struct {
        const char* name;
        std::function<void()> edit;
        // Offset within the 192-byte record. Message 1 takes 112 to 115 as type, device, number
        // and value. Choosing a new type also zeroes the other three bytes: {1, 0, 3, 0} becomes
        // {2, 0, 0, 0}.
        int offset;
        ByteVector bytes;
    } edits[] = {
        {"tempo Global", [&] { user::Choose(page.Dcb_PstBpm, 0); }, 106, {39}},
        {"tempo 209", [&] { user::Choose(page.Dcb_PstBpm, 170); }, 106, {209}},
        {"tempo None", [&] { user::Choose(page.Dcb_PstBpm, 172); }, 106, {211}},
        {"pedal", [&] { user::Choose(page.Dcb_PstXpdl, 7); }, 104, {7}},
        {"pedal None", [&] { user::Choose(page.Dcb_PstXpdl, 64); }, 104, {64}},
        {"type", [&] { user::Choose(page.Dcb_PstMidi1, 2); }, 112, {2, 0, 0, 0}},
        {"controller", [&] { user::Choose(page.Dcb_PstMidi3, 74); }, 114, {74}},
        {"value", [&] { user::Choose(page.Dcb_PstMidi4, 127); }, 115, {127}},
        {"device", [&] { user::Choose(page.Dcb_PstMidi2, 15); }, 113, {15}},
        {"second message",
         [&] {
             // Selecting row 1 redirects the four message boxes to the second message, at 112 + 4
             // = 116. The delay time goes into the third byte, giving {7, 0, 99, 0}.
             user::ClickCell(page.Lbx_PstMidi, 1);
             user::Choose(page.Dcb_PstMidi1, 7);
             user::Choose(page.Dcb_PstMidi3, 99);
         },
         116,
         {7, 0, 99, 0}},
        {"IA switch 2 of page 4",
         [&] {
             // The factory byte at offset 6 is 0b101. This click sets bit 1, giving 0b111, and the
             // next edit, still on PAGE 4, clears it again.
             for (int step = 0; step < 3; ++step) user::Click(page.Btn_PstPgUp);
             user::Click(page.Ovl_PstSw[1]);
         },
         6,
         {0b111}},
        {"and off again", [&] { user::Click(page.Ovl_PstSw[1]); }, 6, {0b101}},
        {"switch 9 of the hold layer",
         [&] {
             // The hold layer has its own bytes, so the same page now writes to offset 23 and
             // leaves offset 6 alone.
             user::Click(page.Cbx_PstHldSw);
             user::Click(page.Ovl_PstSw[8]);
         },
         23,
         {1}},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        // Taken anew for each edit, so the expected image holds the earlier edits plus this one.
        const ByteVector before = ImageSnapshot();
        e.edit();
        EXPECT_TRUE(ImageSnapshot() == With(before, 3, e.offset, e.bytes));
    }
    // The message list must follow the boxes. Device byte 15 shows as "Device.16", while
    // controller 74 is shown unshifted.
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 1), "Msg (CC)");
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 2), "Device (Device.16)");
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 3), "CC# (074)");
    EXPECT_EQ(page.Lbx_PstMidi->CellText(0, 4), "Value (127)");
    EXPECT_EQ(page.Lbx_PstMidi->CellText(1, 3), "Time (99ms)");
    EXPECT_EQ(page.Lbx_PstMidi->SelectedRow(), 1);
    EXPECT_EQ(page.Lbx_PstMidi->CellText(2, 1), "Msg (None)");
    EXPECT_THAT(unit.log, IsEmpty());
}

// The typed text ends up in three forms. The record holds 16 bytes padded with spaces, with '{'
// stored as '*'. The list and TtlPst hold the trimmed "Lead*". The text field keeps exactly what
// was typed, so the cursor and text do not jump during typing.
TEST_F(PresetPageTest, ATitleEditStoresTheRecordTheListAndTheTitleTable) {
    Connect();
    for (const int preset : {3, 800}) {
        SCOPED_TRACE(preset);
        ChooseRow(preset);
        const ByteVector before = ImageSnapshot();
        user::Click(page.Txf_PstPstTtl);
        // Typing then replaces the old title instead of being inserted into it.
        page.Txf_PstPstTtl->selectAll();
        user::Type(" Lead{");
        const ByteVector title = {' ', 'L', 'e', 'a', 'd', '*', ' ', ' ',
                                  ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        EXPECT_TRUE(ImageSnapshot() == With(before, preset, 176, title));
        EXPECT_EQ(page.Lbx_PstPst->CellText(preset, 1), "Lead*");
        EXPECT_EQ(TtlPst[preset], "Lead*");
        EXPECT_EQ(page.Txf_PstPstTtl->text(), " Lead{");
    }
    // The list of presets on another page shows the new title too, without a separate refresh by
    // the test.
    EXPECT_EQ(main.Ctn_Ss1->Lbx_SsAvPst->CellText(3, 1), "Lead*");
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(PresetPageTest, WriteSendsTheRecordAndChangesNothingHere) {
    ScrambleImage();
    page.DisplayInitial(300);
    Connect();
    const ByteVector image = ImageSnapshot();
    const std::vector<QString> shown = Shown(page);
    ChooseFromMenu(page.Lbx_PstPst, "Write to Korvane");
    // The address carries the preset number as hexadecimal bytes: 01 2C is 256 + 44 = 300. The
    // transfer is framed by hold and release, and a write is followed by a reset before the port
    // closes.
    EXPECT_EQ(unit.log, kHold + Writing("00 01 2C", DataPst[300]) + kRelease + kReset + kClose);
    EXPECT_EQ(unit.Memory(Presets, 300), Record(300));
    EXPECT_TRUE(ImageSnapshot() == image);
    EXPECT_EQ(Shown(page), shown);
    EXPECT_EQ(Status(), "Writing completed.");

    // Once the unit stops answering, the write must be reported as failed, still without touching
    // the local image.
    unit.silentFrom = 2;
    ChooseFromMenu(page.Lbx_PstPst, "Write to Korvane");
    EXPECT_EQ(Status(), "Writing failed.");
    EXPECT_TRUE(ImageSnapshot() == image);
}

TEST_F(PresetPageTest, ReadBringsTheRecordAndShowsIt) {
    Connect();
    ChooseRow(12);
    for (int step = 0; step < 2; ++step) user::Click(page.Btn_PstPgUp);
    user::Click(page.Cbx_PstKeep);
    user::Click(page.Cbx_PstHldSw);
    // A reference into the simulated unit's memory, so the assignments below change what the unit
    // will send.
    ByteVector& theirs = unit.Memory(Presets, 12);
    theirs = Record(12);
    // The title is written out to its full 16 characters so that nothing of the old title remains
    // behind it.
    std::ranges::copy(std::string("Their Lead      "), theirs.begin() + 176);
    theirs[PresetRecord::kTempo] = 100;
    std::ranges::copy(ByteVector{5, 1, 3, 0}, theirs.begin() + 112);
    // Built before the read: the local image with all 192 bytes of record 12 replaced by the
    // unit's copy.
    const ByteVector expected = With(ImageSnapshot(), 12, 0, theirs);

    ChooseFromMenu(page.Lbx_PstPst, "Read from Korvane");
    EXPECT_TRUE(ImageSnapshot() == expected);
    EXPECT_EQ(unit.log, kHold + Reading("00 00 0C", 3) + kRelease + kClose);
    // PAGE 3 survives because the keep box is ticked, while the hold layer falls back to normal as
    // it does on a selection.
    EXPECT_EQ(Shown(page),
              (std::vector<QString>{"12", "Their Lead", "100", "None", "0",
                                    "Msg (SysRT) Port (USB) Msg (Stop)", "SysRT", "PAGE 3", "normal"}));
    EXPECT_EQ(page.Lbx_PstPst->CellText(12, 1), "Their Lead");
    EXPECT_EQ(main.Ctn_Ss1->Lbx_SsAvPst->CellText(12, 1), "Their Lead");
    EXPECT_EQ(Status(), "Reading completed.");
}

TEST_F(PresetPageTest, AFailedReadLeavesEverythingAsItWas) {
    Connect();
    ChooseRow(12);
    // Hold and message row 4 are states that a refill of the page would reset, so a failed read
    // that still redraws the page shows up in Shown.
    user::Click(page.Cbx_PstHldSw);
    user::ClickCell(page.Lbx_PstMidi, 4);
    const ByteVector image = ImageSnapshot();
    const std::vector<QString> shown = Shown(page);
    const int midiRow = page.Lbx_PstMidi->SelectedRow();
    // The read header, a packet, the last packet, the release.
    for (const std::size_t silentFrom : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4}}) {
        SCOPED_TRACE(silentFrom);
        unit.ClearLog();
        unit.silentFrom = silentFrom;
        ChooseFromMenu(page.Lbx_PstPst, "Read from Korvane");
        EXPECT_EQ(Status(), "Reading failed.");
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_EQ(Shown(page), shown);
        EXPECT_EQ(page.Lbx_PstMidi->SelectedRow(), midiRow);
    }
    // The unit is made responsive again first, so that the last failure comes from its absence
    // alone.
    unit.silentFrom.reset();
    unit.attached = false;
    ChooseFromMenu(page.Lbx_PstPst, "Read from Korvane");
    EXPECT_EQ(Status(), "Reading failed.");
    EXPECT_TRUE(ImageSnapshot() == image);
}

// The factory record of preset `n`, byte for byte.
ByteVector FactoryPreset(int n, const std::string& title) {
    ByteVector record(192, 0);
    record[6] = 5;
    // The 64 bytes from 40 to 103 are filled with 31 first, then thirteen of them are overwritten:
    // 56 to 67 with 0 to 11, and 83 with 12. The fill must therefore come first.
    std::fill(record.begin() + 40, record.begin() + 104, 31);
    for (int cell = 0; cell <= 11; ++cell) record[56 + cell] = static_cast<std::uint8_t>(cell);
    record[83] = 12;
    record[104] = 64;
    record[106] = 120;
    // A program number has to fit in a MIDI data byte, whose maximum is 127. Preset 127 gets a PC
    // message shown as 128; from preset 128 on, the message stays zero, which is "None".
    if (n < 128) {
        record[112] = 1;
        record[114] = static_cast<std::uint8_t>(n);
    }
    std::fill(record.begin() + 176, record.end(), ' ');
    // The title may have at most 16 characters; a longer one would run past the end of the record.
    std::ranges::copy(title, record.begin() + 176);
    return record;
}

TEST_F(PresetPageTest, SetToDefaultWritesTheFactoryRecordAndShowsIt) {
    const struct {
        int n;
        const char* title;
        const char* firstMessage;
    } cases[] = {
        {5, "Preset.006", "Msg (PC) Device (Device.01) PC# (006)"},
        {127, "Preset.128", "Msg (PC) Device (Device.01) PC# (128)"},
        {128, "Preset.129", "Msg (None)  "},
        {800, "Global.Pst", "Msg (None)  "},
    };
    ScrambleImage();
    // The scrambled image has no usable device names, and the expected messages contain
    // "Device.01", so the device records are put back to their defaults before the titles are
    // read.
    for (int device = 0; device < 16; ++device) DefaultRecord(Devices, device);
    main.ReadTtl();
    page.DisplayInitial(0);
    Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        ChooseRow(c.n);
        // Each ChooseRow starts again from PAGE 1, so two steps give PAGE 3. Setting the default
        // must then keep that page even though the keep box is not ticked.
        for (int step = 0; step < 2; ++step) user::Click(page.Btn_PstPgUp);
        user::Click(page.Cbx_PstHldSw);
        const ByteVector expected = With(ImageSnapshot(), c.n, 0, FactoryPreset(c.n, c.title));
        // Polling is stopped here so that the check below proves the command itself starts it
        // again.
        main.Tmr_Connect->SetRunMode(ui::Timer::kOff);

        ChooseFromMenu(page.Lbx_PstPst, "Set to Default");
        EXPECT_TRUE(ImageSnapshot() == expected);
        EXPECT_EQ(Status(), "Default completed.");
        EXPECT_EQ(ConnectDeviceOld, 0);
        EXPECT_TRUE(Polling());
        EXPECT_EQ(Shown(page)[1], c.title);
        EXPECT_EQ(Shown(page)[5], c.firstMessage);
        EXPECT_EQ(Shown(page)[7], "PAGE 3");
        EXPECT_EQ(Shown(page)[8], "normal");
        EXPECT_EQ(page.Lbx_PstPst->CellText(c.n, 1), c.title);
        EXPECT_THAT(unit.log, IsEmpty());
    }
}

// Scrambled records make a copied byte stand out, and record 3 gets a readable title so the lists
// can be checked by name. ReadTtl has to follow the change to the image and come before the page
// is filled.
class PresetCopyTest : public PresetPageTest {
protected:
    PresetCopyTest() {
        ScrambleImage();
        std::ranges::copy(std::string("Source          "), DataPst[3].begin() + 176);
        main.ReadTtl();
        page.DisplayInitial(0);
        Connect();
        ChooseRow(3);
    }

    // Copies with the dialog's answer, then lets the timer finish.
    void CopyTo(int target, ui::RadioButton* WindowCopy::*part, const std::function<void()>& meanwhile = {}) {
        // The answer must be registered before the menu is used, because the dialog opens from
        // inside that call. The optional action runs while the dialog is open, before the target
        // is chosen.
        user::OnNextDialog([=](QWidget* window) {
            auto& dialog = *static_cast<WindowCopy*>(window);
            if (meanwhile) meanwhile();
            dialog.Lbx_Copy->SetSelectedRow(target);
            (dialog.*part)->click();
            // A click through the window would wait behind the right-click that opened the dialog.
            dialog.Btn_Copy->click();
        });
        ChooseFromMenu(page.Lbx_PstPst, "Copy to");
        // The copy is carried out by a timer after the dialog closes, so the image may be checked
        // only once that timer is off.
        ui::ProcessEventsUntil([&] { return page.Tmr_CopyPst->RunMode() == ui::Timer::kOff; });
    }
};

// The parts split the record without gaps: 0 to 103, 104 to 175 and 176 to 191. Target 801, one
// past the global preset, stands for all 801 records. The last case copies preset 3 onto itself,
// which must leave it intact.
TEST_F(PresetCopyTest, CopiesOnlyThePartIntoItsTargets) {
    const struct {
        int target;
        ui::RadioButton* WindowCopy::*part;
        int first, last;
        bool titles;
    } cases[] = {
        {5, &WindowCopy::Rb_All, 0, 191, true},       {800, &WindowCopy::Rb_Aud, 0, 103, false},
        {801, &WindowCopy::Rb_Midi, 104, 175, false}, {801, &WindowCopy::Rb_Ttl, 176, 191, true},
        {3, &WindowCopy::Rb_All, 0, 191, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " " + std::to_string(c.first));
        // Taken as a copy before the dialog runs, since the target range can include the source
        // itself.
        const ByteVector source = Record(3);
        ByteVector expected = ImageSnapshot();
        const int from = c.target == 801 ? 0 : c.target, to = c.target == 801 ? 800 : c.target;
        for (int record = from; record <= to; ++record) {
            // The last offset is inclusive, hence the + 1 for the end iterator.
            std::copy(source.begin() + c.first, source.begin() + c.last + 1,
                      expected.begin() + record * 192 + c.first);
        }
        const QString before799 = page.Lbx_PstPst->CellText(799, 1);
        main.Lbl_Status->setText("before");

        CopyTo(c.target, c.part);
        EXPECT_TRUE(ImageSnapshot() == expected);
        EXPECT_EQ(Status(), "Copy completed");
        EXPECT_EQ(ConnectDeviceOld, 3);
        // When titles are not copied, the list must still agree with the title bytes in the
        // record. The row checked is the last one of the target range.
        EXPECT_EQ(page.Lbx_PstPst->CellText(to, 1), c.titles ? "Source" : DecodeTitle(TitleOf(Presets, to)));
        if (!c.titles) {
            EXPECT_EQ(page.Lbx_PstPst->CellText(799, 1), before799);
        }
        EXPECT_EQ(TtlPst[to], page.Lbx_PstPst->CellText(to, 1));
    }
    EXPECT_EQ(main.Ctn_Ss1->Lbx_SsAvPst->CellText(799, 1), "Source");
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(PresetCopyTest, TheSourceIsThePresetTheMenuActedOn) {
    const ByteVector source = Record(3);
    // The selection moves to row 9 while the dialog is open, yet record 3 has to be the one
    // copied.
    CopyTo(20, &WindowCopy::Rb_All, [&] { page.Lbx_PstPst->SetSelectedRow(9); });
    EXPECT_EQ(Record(20), source);
}

TEST_F(PresetCopyTest, CancelOrCloseChangesNothing) {
    const ByteVector image = ImageSnapshot();
    main.Lbl_Status->setText("before");
    for (const bool viaCancel : {true, false}) {
        user::OnNextDialog([=](QWidget* dialog) {
            if (viaCancel) {
                static_cast<WindowCopy*>(dialog)->Btn_Cancel->click();
            } else {
                dialog->close();
            }
        });
        ChooseFromMenu(page.Lbx_PstPst, "Copy to");
        // Even without a copy the timer has to end up off; otherwise this wait would not finish
        // normally.
        ui::ProcessEventsUntil([&] { return page.Tmr_CopyPst->RunMode() == ui::Timer::kOff; });
    }
    EXPECT_TRUE(ImageSnapshot() == image);
    EXPECT_EQ(Status(), "before");
    EXPECT_EQ(CopyDone, 0);
}

class PresetDragTest : public PresetPageTest {
protected:
    // Every record told apart by its title and two reserved bytes; the routing stays in normal form.
    PresetDragTest() {
        Label();
        page.DisplayInitial(0);
        Connect();
    }

    // The record number is split over two bytes because it exceeds 255: record 300 gets 44 at
    // offset 105 and 1 at 107. The page must be refilled afterwards to show the new titles.
    void Label() {
        for (int record = 0; record < 801; ++record) {
            EncodeTitle(Numbered("R", record, 3), TitleOf(Presets, record));
            DataPst[record][105] = static_cast<std::uint8_t>(record);
            DataPst[record][107] = static_cast<std::uint8_t>(record >> 8);
        }
        main.ReadTtl();
    }

    QColor RowColor(int row) {
        // The row has to be scrolled into view before its rectangle is asked for, or the sampled
        // pixel would lie outside the viewport.
        page.Lbx_PstPst->ScrollToRow(row);
        return ColorAt(page.Lbx_PstPst->viewport(), page.Lbx_PstPst->CellRect(row, 1).center());
    }
};

// A drop removes the record and inserts it at the target. Dragging 2 to 5 shifts records 3, 4 and
// 5 to 2, 3 and 4 and puts the old 2 at 5; dragging upwards shifts the other way. Neighbours
// outside the range, such as 1 and 6, stay put, and the global row takes part like the rest.
TEST_F(PresetDragTest, ADropRotatesTheRecordsBetweenTheTwoRows) {
    const struct {
        int from, to;
        std::vector<std::pair<int, int>> movedFrom;  // record, and where it was before
    } cases[] = {
        {2, 5, {{1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 2}, {6, 6}}},
        {5, 2, {{1, 1}, {2, 5}, {3, 2}, {4, 3}, {5, 4}, {6, 6}}},
        {3, 800, {{3, 4}, {798, 799}, {799, 800}, {800, 3}}},
        {800, 1, {{0, 0}, {1, 800}, {2, 1}, {800, 799}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        std::map<int, ByteVector> before;
        // Saved under the old position, so each record can afterwards be compared with the one
        // that should have moved there.
        for (const auto& [record, was] : c.movedFrom) before[was] = Record(was);
        unit.ClearLog();

        user::DragRow(page.Lbx_PstPst, c.from, c.to);
        for (const auto& [record, was] : c.movedFrom) EXPECT_EQ(Record(record), before[was]) << record;
        // The selection follows the dragged record to its new row, and the page keeps showing its
        // title. The move itself sends no further recall.
        EXPECT_EQ(page.RowPst, c.to);
        EXPECT_EQ(page.Lbx_PstPst->SelectedRow(), c.to);
        EXPECT_EQ(page.Txf_PstPstTtl->text(), Numbered("R", c.from, 3));
        EXPECT_EQ(page.Lbx_PstPst->CellText(c.to, 1), Numbered("R", c.from, 3));
        EXPECT_EQ(TtlPst[c.to], Numbered("R", c.from, 3));
        // The press selects, and recalls, like a click.
        EXPECT_EQ(unit.log, Recalling(c.from));
        EXPECT_EQ(page.DragPstIng, 0);
        EXPECT_EQ(page.PstDisplaying, 0);
        // Restores the numbering, since the next case expects every record to be in its original
        // place.
        Label();
        page.DisplayInitial(0);
    }
    EXPECT_EQ(main.Ctn_Ss1->Lbx_SsAvPst->CellText(0, 1), "R000");
}

TEST_F(PresetDragTest, ADropOnItsOwnRowChangesNothing) {
    ChooseRow(4);
    const ByteVector image = ImageSnapshot();
    user::DragRow(page.Lbx_PstPst, 4, 4);
    EXPECT_TRUE(ImageSnapshot() == image);
    EXPECT_EQ(page.RowPst, 4);
    EXPECT_EQ(page.DragPstIng, 0);
    EXPECT_EQ(page.PstDisplaying, 0);
}

TEST_F(PresetDragTest, UnselectedRowsAreGreyWhileTheDragRuns) {
    user::PressRow(page.Lbx_PstPst, 2);
    user::MoveToRow(page.Lbx_PstPst, 4);
    // While the drag runs, the pressed row keeps its green and the others turn grey. After the
    // drop, the green is on the target row and the others are black again.
    EXPECT_EQ(RowColor(3), QColor(0x4F, 0x4F, 0x4F));
    EXPECT_EQ(RowColor(2), QColor(0x00, 0x80, 0x00));
    user::ReleaseOnRow(page.Lbx_PstPst, 4);
    EXPECT_EQ(RowColor(3), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(RowColor(4), QColor(0x00, 0x80, 0x00));
}

TEST_F(PresetDragTest, ACancelledDragMovesNothingAndTheNextSelectionWorks) {
    const ByteVector image = ImageSnapshot();
    const std::pair<const char*, std::function<void()>> cancels[] = {
        {"escape", [] { user::PressKey(Qt::Key_Escape); }},
        {"outside",
         [&] {
             // The point lies beyond the list but is given in main window coordinates, because the
             // events go to the window and not to the list.
             const QPoint outside = page.Lbx_PstPst->mapTo(&main, QPoint(400, 100));
             QTest::mouseMove(main.windowHandle(), outside);
             QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, outside);
         }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        user::PressRow(page.Lbx_PstPst, 2);
        user::MoveToRow(page.Lbx_PstPst, 6);
        cancel();
        // A release over the list after the cancel must not be taken for a drop.
        user::ReleaseOnRow(page.Lbx_PstPst, 6);
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_EQ(page.DragPstIng, 0);
        EXPECT_EQ(page.PstDisplaying, 0);
        // Pressing row 2 already recalled that preset, so the log is emptied to leave just the
        // recall of the next click.
        unit.ClearLog();
        user::ClickCell(page.Lbx_PstPst, 9);
        EXPECT_EQ(page.RowPst, 9);
        EXPECT_EQ(unit.log, Recalling(9));
    }
}

}  // namespace
