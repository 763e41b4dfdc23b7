/*
 * Checks how single bytes of the global block, the device records and the pedal records turn into
 * cell text, menu choices and a selected row. The expected texts are spelled out case by case, and
 * one sweep then runs all 256 values through the rows to tie text, choices and row together. The
 * tests write straight into the shared tables DataGlb, DataDev, DataXpdl and TtlSet, so the
 * fixture restores the factory image first. Within a test, earlier writes stay in force, and some
 * later expectations depend on them.
 */
#include "model/SettingRows.h"

#include <gmock/gmock.h>

#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace {

using namespace Module1;

// The span is a view of DataGlb, not a copy, so a byte written after the call is seen through it
// too.
std::span<const std::uint8_t> Global() {
    return DataGlb;
}

class SettingRows : public testing::Test {
protected:
    // GoogleTest constructs a new fixture for each TEST_F, so bytes and titles changed by one test
    // don't leak into the next.
    SettingRows() {
        WriteFactoryImage();
        RebuildTitleTables();
    }
};

// Looks a row up by its byte, so the cases don't depend on the order of the rows. The reference
// points into the caller's span. An unknown byte throws, which fails the test instead of reading
// past the rows.
const SettingRow& Setting(std::span<const SettingRow> rows, int byte) {
    for (const SettingRow& setting : rows) {
        if (setting.byte == byte) return setting;
    }
    throw std::out_of_range("no setting for that byte");
}

// Stores the value and leaves it there, so successive cases build up in the same block.
QString GlobalCell(GlobalSettings::Group group, int byte, int value) {
    DataGlb[byte] = static_cast<std::uint8_t>(value);
    return CellText(Setting(GlobalSettings::Of(group), byte), Global());
}

TEST_F(SettingRows, TheFactoryBlockShowsTheTextsOfItsSettings) {
    using namespace GlobalSettings;
    const struct {
        Group group;
        int byte;
        const char* text;
    } cases[] = {
        {kMidi, 0, "In Port (MIDI In)"},   {kMidi, 1, "In Channel (None)"},  {kMidi, 2, "Out/Thru (Out)"},
        {kMidi, 3, "Repeat.PC (Send)"},    {kMidi, 4, "XPDL.Source (Disabled)"},
        {kMidi, 5, "Send (Disabled)"},     {kMidi, 6, "Receive (Disabled)"},
        {kMidi, 7, "Device (Device.01)"},  {kMidi, 8, "CC# (None)"},         {kMidi, 9, "On.Value (127)"},
        {kMidi, 10, "Off.Value (000)"},    {kAudio, 16, "Disabled"},         {kAudio, 21, "Disabled"},
        {kAudio, 25, "Latched"},           {kOthers, 32, "Preset"},          {kOthers, 33, "Global Preset"},
        {kOthers, 34, "4"},                {kOthers, 35, "200"},             {kOthers, 36, "4"},
        {kOthers, 37, "4"},                {kOthers, 38, "1000 msec"},       {kOthers, 39, "Enabled"},
        {kOthers, 40, "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellText(Setting(Of(c.group), c.byte), Global()), c.text) << "byte " << c.byte;
    }
}

TEST_F(SettingRows, StoredValuesShowTheirCodingsAndNumbersWhereNoTextExists) {
    using namespace GlobalSettings;
    // Value 0 of byte 32 is "Preset", so the titles start at value 1: value 3 shows TtlSet[2].
    TtlSet[2] = "Live";
    // The cases sit on both sides of a menu's end. In Channel 15 is the sixteenth channel and
    // shows "16", while 17 lies past "None" and shows as the bare number "17". Some texts are
    // computed and run on past the menu: byte 38 gives 1000 + 100 * value, so 255 reads "26500
    // msec".
    const struct {
        Group group;
        int byte;
        int value;
        const char* text;
    } cases[] = {
        {kMidi, 1, 0, "In Channel (01)"},
        {kMidi, 1, 15, "In Channel (16)"},
        {kMidi, 1, 17, "In Channel (17)"},
        {kMidi, 0, 2, "In Port (2)"},
        {kMidi, 5, 1, "Send (MIDI Out)"},
        {kMidi, 5, 3, "Send (3)"},
        {kMidi, 7, 15, "Device (Device.16)"},
        {kMidi, 7, 16, "Device (16)"},
        {kMidi, 7, 200, "Device (200)"},
        {kMidi, 8, 0, "CC# (000)"},
        {kMidi, 8, 127, "CC# (127)"},
        {kMidi, 8, 128, "CC# (None)"},
        {kMidi, 10, 200, "Off.Value (None)"},
        {kAudio, 19, 1, "Enabled"},
        {kAudio, 19, 2, "2"},
        {kAudio, 24, 3, "Tempo Sync"},
        {kAudio, 24, 4, "4"},
        {kOthers, 32, 3, "Live"},
        {kOthers, 32, 65, "65"},
        {kOthers, 33, 2, "2"},
        {kOthers, 34, 2, "2"},
        {kOthers, 34, 7, "7"},
        {kOthers, 34, 1, "1"},
        {kOthers, 34, 8, "8"},
        {kOthers, 35, 0, "001"},
        {kOthers, 35, 255, "256"},
        {kOthers, 36, 0, "1"},
        {kOthers, 36, 8, "8"},
        {kOthers, 38, 5, "1500 msec"},
        {kOthers, 38, 20, "3000 msec"},
        {kOthers, 38, 255, "26500 msec"},
        {kOthers, 39, 1, "Disabled"},
        {kOthers, 40, 10, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << c.byte << " = " << c.value);
        EXPECT_EQ(GlobalCell(c.group, c.byte, c.value), c.text);
    }
}

TEST_F(SettingRows, TheMenusOfferTheirChoicesAndSelectTheStoredOne) {
    using namespace GlobalSettings;
    // Asks for the choices anew at each call, so a menu that depends on another byte follows the
    // writes made in between.
    const auto rows = [](Group group, int byte) { return Setting(Of(group), byte).choices(Global()); };
    EXPECT_THAT(rows(kMidi, 0), testing::ElementsAre("MIDI In", "USB"));
    // Sixteen channels and a closing "None"; the CC# menu below likewise has 128 numbers and
    // "None".
    EXPECT_EQ(rows(kMidi, 1).size(), 17);
    EXPECT_EQ(rows(kMidi, 1).first(), "01");
    EXPECT_EQ(rows(kMidi, 1).last(), "None");
    // The menu spells "MIDI OUT" where the cell for the same byte reads "MIDI Out", so the two
    // texts can't be swapped.
    EXPECT_THAT(rows(kMidi, 5), testing::ElementsAre("Disabled", "MIDI OUT", "USB"));
    EXPECT_EQ(rows(kMidi, 7).size(), 16);
    EXPECT_EQ(rows(kMidi, 8).size(), 129);
    EXPECT_EQ(rows(kMidi, 8).at(5), "005");
    EXPECT_THAT(rows(kAudio, 22), testing::ElementsAre("Latched", "Momentary.A", "Momentary.B", "Tempo Sync"));
    EXPECT_EQ(rows(kOthers, 32).size(), 65);
    EXPECT_EQ(rows(kOthers, 32).at(1), "Setlist.01");
    EXPECT_THAT(rows(kOthers, 34), testing::ElementsAre("2", "3", "4", "5", "6", "7"));
    EXPECT_EQ(rows(kOthers, 38).size(), 21);
    EXPECT_EQ(rows(kOthers, 38).at(15), "2500 msec");

    // The bank count follows the operation mode.
    DataGlb[32] = 0;
    EXPECT_EQ(rows(kOthers, 35).size(), 250);
    EXPECT_EQ(rows(kOthers, 35).last(), "250");
    DataGlb[32] = 5;
    EXPECT_EQ(rows(kOthers, 35).size(), 120);

    // This menu starts at 2, so stored 7 is row 7 - 2 = 5, and stored 1 falls before the first
    // row.
    DataGlb[34] = 7;
    EXPECT_EQ(RowOfByte(Setting(Of(kOthers), 34), Global()), 5);
    DataGlb[34] = 1;
    EXPECT_EQ(RowOfByte(Setting(Of(kOthers), 34), Global()), -1);
    // Byte 32 still holds 5 here, so the menu has 120 rows: 119 is the last one and 120 selects
    // nothing.
    DataGlb[35] = 119;
    EXPECT_EQ(RowOfByte(Setting(Of(kOthers), 35), Global()), 119);
    DataGlb[35] = 120;
    EXPECT_EQ(RowOfByte(Setting(Of(kOthers), 35), Global()), -1);
}

TEST_F(SettingRows, EveryValueOfEveryRowHasATextAndAChoiceStoresWhatItShows) {
    // Tries all 256 values in one byte of the record. The byte is stored before text, row and
    // choices are read, because all three are worked out from the record.
    const auto check = [](const SettingRow& setting, std::span<std::uint8_t> record) {
        for (int value = 0; value < 256; ++value) {
            SCOPED_TRACE(testing::Message() << setting.label << " = " << value);
            record[setting.byte] = static_cast<std::uint8_t>(value);
            const QString cell = CellText(setting, record);
            const int row = RowOfByte(setting, record);
            const QStringList choices = setting.choices(record);
            if (row < 0) {
                // No menu row: the byte stays as it is, and a looked-up text gives way to the number.
                EXPECT_TRUE(value - setting.offset < 0 || value - setting.offset >= choices.size());
                if (!setting.valueText) {
                    EXPECT_EQ(cell, ChosenCellText(setting, QString::number(value)));
                }
                // With no row there is no choice to compare, and choices.at(row) would be out of
                // range.
                continue;
            }
            // Choosing a row must give back the byte that selected it.
            EXPECT_EQ(row + setting.offset, value);
            if (!setting.valueText) {
                EXPECT_EQ(cell, ChosenCellText(setting, choices.at(row)));
            }
        }
    };
    using namespace GlobalSettings;
    for (Group group : {kMidi, kAudio, kOthers}) {
        for (const SettingRow& setting : Of(group)) {
            // The sweep leaves its byte at 255, and some menus depend on a neighbouring byte, so
            // each setting starts from the factory image again.
            WriteFactoryImage();
            check(setting, DataGlb);
        }
    }
    for (const SettingRow& setting : TableFields::Devices()) {
        WriteFactoryImage();
        // Field bytes count from the start of a 32-byte record, so the check gets the first record
        // only.
        check(setting, std::span(DataDev[0]).first(32));
    }
    for (const SettingRow& setting : TableFields::Pedals()) {
        WriteFactoryImage();
        check(setting, std::span(DataXpdl[0]).first(32));
    }
}

TEST_F(SettingRows, TheMidiRowsUseTheirFirstMenus) {
    using namespace GlobalSettings;
    EXPECT_EQ(MidiRowMenus(0), 3);
    EXPECT_EQ(MidiRowMenus(1), 2);
    EXPECT_EQ(MidiRowMenus(2), 2);
    EXPECT_EQ(MidiRowMenus(3), 4);
    EXPECT_EQ(MidiRowMenus(4), 0);
    // A nullptr marks a place without a menu, where MidiSetting must return null as well.
    const char* labels[4][4] = {{"In Port", "In Channel", "Out/Thru", nullptr},
                                {"Repeat.PC", "XPDL.Source", nullptr, nullptr},
                                {"Send", "Receive", nullptr, nullptr},
                                {"Device", "CC#", "On.Value", "Off.Value"}};
    for (int row = 0; row < 4; ++row) {
        for (int menu = 0; menu < kMidiMenus; ++menu) {
            const SettingRow* const setting = MidiSetting(row, menu);
            if (!labels[row][menu]) {
                EXPECT_EQ(setting, nullptr);
                continue;
            }
            // ASSERT leaves the test here, before a null setting is dereferenced below.
            ASSERT_NE(setting, nullptr);
            EXPECT_STREQ(setting->label, labels[row][menu]);
        }
    }
}

TEST_F(SettingRows, DeviceAndPedalFieldsShowAsTheTablesPageListsThem) {
    // The span is writable and points into DataDev, so the assignments below change the table
    // itself.
    auto device = std::span(DataDev[0]).subspan(32, 32);  // device 2 of the factory image
    const auto cells = [](std::span<const SettingRow> fields, std::span<const std::uint8_t> record) {
        QStringList texts;
        for (const SettingRow& field : fields) texts << CellText(field, record);
        return texts;
    };
    EXPECT_THAT(cells(TableFields::Devices(), device), testing::ElementsAre("MIDI OUT", "None", "1", "128"));
    EXPECT_THAT(cells(TableFields::Devices(), std::span(DataDev[0]).first(32)),
                testing::ElementsAre("MIDI OUT", "01", "1", "128"));
    const SettingRow& scroll = TableFields::Devices()[3];
    EXPECT_EQ(scroll.choices(device).first(), "2");
    EXPECT_EQ(scroll.choices(device).last(), "128");
    // The last of the 127 choices from "2" to "128".
    EXPECT_EQ(RowOfByte(scroll, device), 126);
    // The field's numbering hangs on byte 2: with 0 there, the unchanged byte 3 reads "127"
    // instead of "128".
    device[2] = 0;
    EXPECT_EQ(scroll.choices(device).first(), "1");
    EXPECT_EQ(CellText(scroll, device), "127");
    device[2] = 5;  // any offset but 0 counts from 2
    EXPECT_EQ(scroll.choices(device).first(), "2");
    device[3] = 0;
    // A stored 0 lies before the first row, yet the cell still shows a text for it.
    EXPECT_EQ(RowOfByte(scroll, device), -1);
    EXPECT_EQ(CellText(scroll, device), "001");
    device[0] = 7;
    EXPECT_EQ(CellText(TableFields::Devices()[0], device), "7");

    auto pedal = std::span(DataXpdl[0]).first(32);
    EXPECT_THAT(cells(TableFields::Pedals(), pedal),
                testing::ElementsAre("Device.01", "None", "127", "000", "None", "10 msec"));
    // Values beyond the menus: 40 and the 200 in byte 2 show as plain numbers, the 200 in byte 1
    // reads "None", and byte 5 keeps its unit.
    pedal[0] = 40;
    pedal[1] = 200;
    pedal[2] = 200;
    pedal[5] = 100;
    EXPECT_THAT(cells(TableFields::Pedals(), pedal),
                testing::ElementsAre("40", "None", "200", "000", "None", "100 msec"));
    // Reading "None" doesn't mean that "None" is selected: 200 has no row.
    EXPECT_EQ(RowOfByte(TableFields::Pedals()[1], pedal), -1);
    EXPECT_EQ(TableFields::Pedals()[5].choices(pedal).last(), "49 msec");
}

// A typed cell gives 0 to 127, 128 for the dashes, or -1 when refused. The match is exact, so
// lower case, a blank, or one or three digits are refused, as are the tested values from 80 up.
TEST(SysExBytes, CellsAcceptTwoUpperCaseDigitsUpTo7FOrTheDashes) {
    const struct {
        const char* typed;
        int value;
    } cases[] = {
        {"00", 0},  {"7F", 127}, {"0A", 10}, {"--", 128}, {"7f", -1}, {"80", -1}, {"F0", -1},
        {"F7", -1}, {"7", -1},   {"007", -1}, {"", -1},   {" 7", -1}, {"7G", -1}, {"-", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(TableFields::SysExByteOf(c.typed), c.value) << c.typed;
    EXPECT_EQ(TableFields::SysExByteText(0), "00");
    EXPECT_EQ(TableFields::SysExByteText(0x7F), "7F");
    EXPECT_EQ(TableFields::SysExByteText(0x0B), "0B");
    // The way back is not one to one: 129 and 255 also show dashes, but typing dashes gives 128.
    for (int value : {128, 129, 255}) EXPECT_EQ(TableFields::SysExByteText(value), "--");
}

}  // namespace
