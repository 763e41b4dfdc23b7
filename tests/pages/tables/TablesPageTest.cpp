#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "model/FactoryImage.h"
#include "model/Titles.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/tables/Ctn_Slt.h"
#include "support/EditorTest.h"

namespace {

using namespace Module1;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::size_t> OffsetsOf(std::span<const std::uint8_t> bytes) {
    std::vector<std::size_t> offsets;
    for (const std::uint8_t& byte : bytes) offsets.push_back(SnapshotOffset(byte));
    return offsets;
}

// The three tables, areas 5 to 7, as one piece.
ByteVector Tables() {
    ByteVector bytes;
    for (DeviceArea area : {DeviceArea::Devices, DeviceArea::Pedals, DeviceArea::SysEx}) {
        for (int unit = 0; unit < LayoutOf(area).Units(); ++unit) {
            const auto block = UnitBytes(area, unit);
            bytes.insert(bytes.end(), block.begin(), block.end());
        }
    }
    return bytes;
}

// Typed as a keyboard with that key sends it.
void TypeAccentedE() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

class TablesPage : public EditorTest {
protected:
    TablesPage() {
        ShowWorkingWindow();
        main.ActMainBtn(Main::kTablesPage);
    }

    Ctn_Slt& page = *main.Ctn_Slt1;
};

TEST_F(TablesPage, ShowingAnyImageChangesNoByteOfTheTables) {
    for (int fill : {-1, 0, 128, 255}) {
        SCOPED_TRACE(fill);
        if (fill < 0) {
            ScrambleImage();
        } else {
            FillImage(static_cast<std::uint8_t>(fill));
        }
        main.ReadTtl();
        const ByteVector tables = Tables();
        page.RowDev = 5;
        page.RowXpdl = 40;
        page.RowSys = 63;
        page.ClmSys = 9;
        page.DisplayInitial();
        page.DisplayInitial();
        EXPECT_EQ(Tables(), tables);
        EXPECT_EQ(page.Lbx_SltDev->RowCount(), 16);
        EXPECT_EQ(page.Lbx_SltXpdl->RowCount(), 64);
        EXPECT_EQ(page.Lbx_SltSys->RowCount(), 64);
        EXPECT_EQ(page.RowDev, 0);
        EXPECT_EQ(page.RowXpdl, 0);
        EXPECT_EQ(page.RowSys, 0);
        EXPECT_EQ(page.ClmSys, 9);
        EXPECT_EQ(page.SltDisplaying, 0);
        for (int row : {0, 7, 15}) user::ClickCell(page.Lbx_SltDev, row);
        for (int row : {0, 33, 63}) user::ClickCell(page.Lbx_SltXpdl, row);
        EXPECT_EQ(Tables(), tables);
    }
    FillImage(200);
    main.ReadTtl();
    page.DisplayInitial();
    EXPECT_EQ(page.Lbx_SltDev->CellText(0, 2), "200");
    EXPECT_EQ(page.Lbx_SltDev->CellText(0, 5), "201");
    EXPECT_EQ(page.Lbx_SltXpdl->CellText(0, 2), "200");
    EXPECT_EQ(page.Lbx_SltXpdl->CellText(0, 3), "None");
    EXPECT_EQ(page.Lbx_SltSys->CellText(0, 2), "--");
    for (const ui::PopupMenu* menu : page.SelDcb_SltDev) EXPECT_EQ(menu->SelectedIndex(), -1);
    for (const ui::PopupMenu* menu : page.SelDcb_SltXpdl) EXPECT_EQ(menu->SelectedIndex(), -1);
}

TEST_F(TablesPage, TheFactoryTablesShowTheirRecords) {
    EXPECT_EQ(page.Lbx_SltDev->CellText(0, 0), "  Dev.01");
    EXPECT_EQ(page.Lbx_SltXpdl->CellText(63, 0), "  XPDL.64");
    EXPECT_EQ(page.Lbx_SltSys->CellText(9, 0), "  Syx.10");
    const QStringList device1{"Device.01", "MIDI OUT", "01", "1", "128"};
    const QStringList device2{"Device.02", "MIDI OUT", "None", "1", "128"};
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(page.Lbx_SltDev->CellText(0, column), device1[column - 1]);
        EXPECT_EQ(page.Lbx_SltDev->CellText(1, column), device2[column - 1]);
    }
    const QStringList pedal{"XPDL.05", "Device.01", "None", "127", "000", "None", "10 msec"};
    for (int column = 1; column <= 7; ++column) EXPECT_EQ(page.Lbx_SltXpdl->CellText(4, column), pedal[column - 1]);
    EXPECT_EQ(page.Lbx_SltSys->CellText(3, 1), "SysEx.04");
    EXPECT_EQ(page.Lbx_SltSys->CellText(3, 17), "--");
    EXPECT_EQ(page.Txf_SltDevTtl->text(), "Device.01");
    EXPECT_EQ(page.Dcb_SltDev4->RowText(0), "2");
    EXPECT_EQ(page.Dcb_SltDev4->SelectedText(), "128");
    EXPECT_EQ(page.Dcb_SltXpdl6->RowCount(), 50);
    EXPECT_EQ(page.Dcb_SltXpdl2->SelectedText(), "None");
}

TEST_F(TablesPage, EachFieldChoiceStoresItsByteAndWritesItsCell) {
    struct Case {
        DeviceArea area;
        int record;
        ui::PopupMenu* menu;
        int item;
        int byte, stored, column;
        const char* cell;
    };
    const Case cases[] = {
        {DeviceArea::Devices, 2, page.Dcb_SltDev1, 1, 0, 1, 2, "USB"},
        {DeviceArea::Devices, 15, page.Dcb_SltDev2, 15, 1, 15, 3, "16"},
        {DeviceArea::Devices, 0, page.Dcb_SltDev2, 16, 1, 16, 3, "None"},
        {DeviceArea::Devices, 4, page.Dcb_SltDev4, 3, 3, 4, 5, "5"},
        {DeviceArea::Pedals, 9, page.Dcb_SltXpdl1, 15, 0, 15, 2, "Device.16"},
        {DeviceArea::Pedals, 63, page.Dcb_SltXpdl2, 7, 1, 7, 3, "007"},
        {DeviceArea::Pedals, 8, page.Dcb_SltXpdl4, 9, 3, 9, 5, "009"},
        {DeviceArea::Pedals, 0, page.Dcb_SltXpdl3, 5, 2, 5, 4, "005"},
        {DeviceArea::Pedals, 1, page.Dcb_SltXpdl4, 127, 3, 127, 5, "127"},
        {DeviceArea::Pedals, 2, page.Dcb_SltXpdl5, 0, 4, 0, 6, "000"},
        {DeviceArea::Pedals, 3, page.Dcb_SltXpdl6, 49, 5, 49, 7, "49 msec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.area) << " " << c.record << " byte " << c.byte);
        WriteFactoryImage();
        main.ReadTtl();
        page.DisplayInitial();
        ui::ListBox* const list = c.area == DeviceArea::Devices ? page.Lbx_SltDev : page.Lbx_SltXpdl;
        user::ClickCell(list, c.record, 0);
        const ByteVector image = ImageSnapshot();
        user::Choose(c.menu, c.item);
        EXPECT_THAT(ChangedBytes(image), ElementsAre(SnapshotOffset(RecordBytes(c.area, c.record)[c.byte])));
        EXPECT_EQ(RecordBytes(c.area, c.record)[c.byte], c.stored);
        EXPECT_EQ(list->CellText(c.record, c.column), c.cell);
    }
    // A refill shows the scroll limit with its zeros.
    page.FillDevLbx();
    EXPECT_EQ(page.Lbx_SltDev->CellText(3, 5), "128");
}

TEST_F(TablesPage, AnOffsetRenumbersTheScrollLimitAndTheOtherPagesCountAfresh) {
    user::ClickCell(page.Lbx_SltDev, 6);
    main.Ctn_Glb1->RowMidi = 3;
    const ByteVector image = ImageSnapshot();
    user::Choose(page.Dcb_SltDev3, 0);
    EXPECT_THAT(ChangedBytes(image), ElementsAre(SnapshotOffset(RecordBytes(DeviceArea::Devices, 6)[2])));
    EXPECT_EQ(DevOffSet[6], 0);
    EXPECT_EQ(page.Dcb_SltDev4->RowText(0), "1");
    EXPECT_EQ(page.Dcb_SltDev4->SelectedText(), "127");
    EXPECT_EQ(page.Lbx_SltDev->CellText(6, 4), "0");
    EXPECT_EQ(page.Lbx_SltDev->CellText(6, 5), "127");
    EXPECT_EQ(main.Ctn_Glb1->RowMidi, 0);
}

TEST_F(TablesPage, ADeviceTitleReachesThePedalsAndTheOtherPages) {
    for (int pedal : {0, 9, 63}) RecordBytes(DeviceArea::Pedals, pedal)[0] = 3;
    RecordBytes(DeviceArea::Pedals, 5)[0] = 3;
    main.ReadTtl();
    page.DisplayInitial();
    user::ClickCell(page.Lbx_SltXpdl, 5);
    user::ClickCell(page.Lbx_SltDev, 3);
    const ByteVector image = ImageSnapshot();

    user::Click(page.Txf_SltDevTtl);
    user::PressKey(Qt::Key_End);
    EXPECT_TRUE(ChangedBytes(image).empty());
    page.Txf_SltDevTtl->selectAll();
    user::Type("Bass {");
    TypeAccentedE();
    user::Type("}");

    const auto title = TitleOf(DeviceArea::Devices, 3);
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(title.data()), 16), "Bass ***        ");
    EXPECT_THAT(ChangedBytes(image), testing::IsSubsetOf(OffsetsOf(title)));
    EXPECT_EQ(page.Txf_SltDevTtl->text(), "Bass {é}");
    EXPECT_EQ(TtlDev[3], "Bass ***");
    EXPECT_EQ(page.Lbx_SltDev->CellText(3, 1), "Bass ***");
    for (int pedal : {0, 5, 9, 63}) EXPECT_EQ(page.Lbx_SltXpdl->CellText(pedal, 2), "Bass ***") << pedal;
    EXPECT_EQ(page.Lbx_SltXpdl->CellText(1, 2), "Device.01");
    EXPECT_EQ(page.Dcb_SltXpdl1->RowText(3), "Bass ***");
    EXPECT_EQ(page.Dcb_SltXpdl1->SelectedIndex(), 3);

    DataGlb[7] = 3;
    main.Ctn_Glb1->FillMidiLbx();
    EXPECT_EQ(main.Ctn_Glb1->Lbx_GlbMidi->CellText(3, 1), "Device (Bass ***)");

    page.Txf_SltDevTtl->selectAll();
    user::PressKey(Qt::Key_Delete);
    EXPECT_EQ(TtlDev[3], "");
    EXPECT_EQ(page.Lbx_SltDev->CellText(3, 1), "");
}

TEST_F(TablesPage, APedalTitleIsStoredAndListed) {
    user::ClickCell(page.Lbx_SltXpdl, 20);
    user::Click(page.Txf_SltXpdlTtl);
    page.Txf_SltXpdlTtl->selectAll();
    user::Type("  Wah");
    EXPECT_EQ(TtlXpdl[20], "Wah");
    EXPECT_EQ(page.Lbx_SltXpdl->CellText(20, 1), "Wah");
    EXPECT_EQ(DataXpdl[2][4 * 32 + 16], ' ');
    EXPECT_EQ(DataXpdl[2][4 * 32 + 18], 'W');
}

TEST_F(TablesPage, SysExCellsTakeTwoHexDigitsOrTheDashes) {
    const struct {
        const char* typed;
        int stored;
        const char* cell;
        bool refused;
    } cases[] = {
        {"7F", 127, "7F", false}, {"00", 0, "00", false}, {"--", 128, "--", false}, {"7f", 128, "--", true},
        {"80", 128, "--", true},  {"F0", 128, "--", true}, {"F7", 128, "--", true}, {"5", 128, "--", true},
        {"123", 128, "--", true}, {"", 128, "--", true},   {"  ", 128, "--", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordBytes(DeviceArea::SysEx, 12)[4] = 0x33;
        page.FillSysLbx();
        prompts.messages.clear();
        user::ClickCell(page.Lbx_SltSys, 12, 6);
        EXPECT_EQ(page.RowSys, 12);
        EXPECT_EQ(page.ClmSys, 4);
        EXPECT_EQ(page.Lbx_SltSys->SelectedRow(), 12);
        EXPECT_EQ(page.Txf_SltSysTtl->text(), "SysEx.13");
        user::PressKey(Qt::Key_Delete);
        user::Type(c.typed);
        user::PressKey(Qt::Key_Return);
        EXPECT_EQ(RecordBytes(DeviceArea::SysEx, 12)[4], c.stored);
        EXPECT_EQ(page.Lbx_SltSys->CellText(12, 6), c.cell);
        ASSERT_EQ(prompts.messages.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(prompts.messages[0].text, "Invalid number.");
            EXPECT_EQ(prompts.messages[0].icon, ui::MessageIcon::Warning);
            EXPECT_EQ(prompts.messages[0].buttons, ui::MessageButtons::Ok);
        }
    }
}

TEST_F(TablesPage, EscapeDiscardsASysExEditAndTheTitleColumnsOpenNothing) {
    const ByteVector image = ImageSnapshot();
    user::ClickCell(page.Lbx_SltSys, 2, 3);
    user::Type("7");
    user::PressKey(Qt::Key_Escape);
    EXPECT_EQ(ImageSnapshot(), image);
    user::ClickCell(page.Lbx_SltSys, 5, 1);
    EXPECT_EQ(page.Lbx_SltSys->SelectedRow(), 5);
    EXPECT_EQ(page.RowSys, 5);
    user::Type("x");
    EXPECT_EQ(ImageSnapshot(), image);

    user::Click(page.Txf_SltSysTtl);
    page.Txf_SltSysTtl->selectAll();
    user::Type("Tuner");
    EXPECT_EQ(TtlSys[5], "Tuner");
    EXPECT_EQ(SysTtlRtn(5), "Tuner");
    EXPECT_EQ(page.Lbx_SltSys->CellText(5, 1), "Tuner");
}

class TablesExchange : public TablesPage {
protected:
    TablesExchange() {
        Poll();
        unit.ClearLog();
    }
};

TEST_F(TablesExchange, EachTableOffersItsReadAndWriteWhileTheUnitCanTakeThem) {
    EXPECT_THAT(ChooseFromMenu(page.Lbx_SltDev), ElementsAre("Read DEVICE from Korvane", "Write DEVICE to Korvane"));
    EXPECT_THAT(ChooseFromMenu(page.Lbx_SltXpdl), ElementsAre("Read XPDL from Korvane", "Write XPDL to Korvane"));
    EXPECT_THAT(ChooseFromMenu(page.Lbx_SltSys), ElementsAre("Read MIDI SYSEX from Korvane", "Write MIDI SYSEX to Korvane"));
    for (auto state : {kNoUnit, kUpdateMode}) {
        ConnectDevice = state;
        EXPECT_THAT(ChooseFromMenu(page.Lbx_SltSys), IsEmpty());
    }
    // Exactly: another case is another item here.
    ConnectDevice = kConnected;
    page.Lbx_SltDev->ContextualMenuAction(ui::MenuItem{"read DEVICE from Korvane", {}});
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(TablesExchange, AReadBringsTheWholeTableAndShowsItsFirstRecord) {
    user::ClickCell(page.Lbx_SltDev, 5);
    main.Ctn_Glb1->RowMidi = 2;
    ChooseFromMenu(page.Lbx_SltDev, "Read DEVICE from Korvane");
    WireLog log = {"open", "F1 0A F7", "read 200"};
    for (int block = 0; block < 2; ++block) {
        log = log + WireLog{"F2 0E 05 00 0" + std::to_string(block) + " F7", "read 100"};
        for (int packet = 1; packet < 4; ++packet) log = log + WireLog{"F2 06 F7", "read 100"};
        EXPECT_EQ(Copy(DataDev[block]), unit.Memory(DeviceArea::Devices, block));
    }
    EXPECT_EQ(unit.log, (log + WireLog{"F1 0B F7", "read 200", "close"}));
    EXPECT_EQ(page.RowDev, 0);
    EXPECT_EQ(page.Lbx_SltDev->SelectedRow(), 0);
    EXPECT_EQ(page.Lbx_SltDev->CellText(0, 1), TtlDev[0]);
    EXPECT_EQ(TtlDev[0], DevTtlRtn(0));
    EXPECT_EQ(main.Ctn_Glb1->RowMidi, 0);
    EXPECT_EQ(page.SltDisplaying, 0);
    EXPECT_EQ(Status(), "Reading completed.");
}

TEST_F(TablesExchange, AWriteSendsEveryBlockAndChangesNothing) {
    ScrambleImage();
    main.ReadTtl();
    page.DisplayInitial();
    user::ClickCell(page.Lbx_SltXpdl, 30);
    const ByteVector image = ImageSnapshot();
    unit.ClearLog();
    ChooseFromMenu(page.Lbx_SltXpdl, "Write XPDL to Korvane");
    for (int block = 0; block < 8; ++block) {
        EXPECT_EQ(unit.Memory(DeviceArea::Pedals, block), Copy(DataXpdl[block])) << block;
    }
    EXPECT_EQ(std::ranges::count_if(unit.log, [](const std::string& line) { return line.starts_with("F3 0E 06"); }),
              8);
    EXPECT_EQ(ImageSnapshot(), image);
    EXPECT_EQ(page.RowXpdl, 30);
    EXPECT_EQ(page.Lbx_SltXpdl->SelectedRow(), 30);
    EXPECT_EQ(Status(), "Writing completed.");
    EXPECT_EQ(page.SltDisplaying, 0);
}

TEST_F(TablesExchange, AUnitThatFallsSilentChangesNothing) {
    for (std::size_t silentFrom : {0u, 1u, 5u, 9u}) {
        SCOPED_TRACE(silentFrom);
        user::ClickCell(page.Lbx_SltSys, 7);
        const ByteVector image = ImageSnapshot();
        unit.ClearLog();
        unit.silentFrom = silentFrom;
        ChooseFromMenu(page.Lbx_SltSys, "Read MIDI SYSEX from Korvane");
        EXPECT_EQ(ImageSnapshot(), image);
        EXPECT_EQ(page.RowSys, 7);
        EXPECT_EQ(Status(), "Reading failed.");
        unit.ClearLog();
        ChooseFromMenu(page.Lbx_SltSys, "Write MIDI SYSEX to Korvane");
        EXPECT_EQ(Status(), "Writing failed.");
        EXPECT_EQ(page.SltDisplaying, 0);
        unit.silentFrom.reset();
    }
}

}  // namespace

namespace {

// Row `row` of the preset page's MIDI list, all columns.
QString PresetMidiRow(Main& main, int row) {
    QStringList cells;
    for (int column = 0; column < 5; ++column) cells << main.Ctn_Pst1->Lbx_PstMidi->CellText(row, column);
    return cells.join('|');
}

TEST_F(TablesPage, TitlesAndOffsetsReachThePresetPage) {
    auto preset = std::span(DataPst[0]);
    preset[112 + 4] = 6;  // message 2: SysEx record 1
    preset[112 + 6] = 1;
    preset[104] = 7;
    main.Ctn_Pst1->DisplayInitial(0);
    EXPECT_THAT(PresetMidiRow(main, 0).toStdString(), testing::HasSubstr("(001)"));

    user::Choose(page.Dcb_SltDev3, 0);  // device 1 counts its programs from 0
    EXPECT_THAT(PresetMidiRow(main, 0).toStdString(), testing::HasSubstr("(000)"));

    user::Click(page.Txf_SltDevTtl);
    page.Txf_SltDevTtl->selectAll();
    user::Type("Amp");
    EXPECT_THAT(PresetMidiRow(main, 0).toStdString(), testing::HasSubstr("(Amp)"));

    user::Click(page.Txf_SltSysTtl);
    page.Txf_SltSysTtl->selectAll();
    user::Type("Tuner");
    EXPECT_THAT(PresetMidiRow(main, 1).toStdString(), testing::HasSubstr("Tuner"));

    user::ClickCell(page.Lbx_SltXpdl, 7);
    user::Click(page.Txf_SltXpdlTtl);
    page.Txf_SltXpdlTtl->selectAll();
    user::Type("Volume");
    EXPECT_EQ(main.Ctn_Pst1->Dcb_PstXpdl->RowText(7), "Volume");
    EXPECT_EQ(main.Ctn_Pst1->Dcb_PstXpdl->SelectedIndex(), 7);
    EXPECT_EQ(preset[104], 7);
}

}  // namespace
