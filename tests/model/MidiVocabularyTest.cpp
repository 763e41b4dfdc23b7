/*
 * Checks the texts for MIDI codes in the three forms the program needs: whole lists with one row
 * per code, single texts for one code, and the four cells that describe a preset message. The
 * fixture puts known titles and device offsets into the shared image before each test. Lists stop
 * at their last code, while the single texts must also give something readable for codes beyond
 * it, and the message cells are built from the same wording.
 */
#include "model/MidiVocabulary.h"

#include <gmock/gmock.h>

#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "model/Titles.h"
#include "support/Image.h"

namespace {

using namespace Module1;
using testing::ElementsAre;

// Image, title table and DevOffSet are shared state, so every test starts by writing them anew.
// The titles must be encoded before RebuildTitleTables, because SysExRef shows the table as it was
// at the last rebuild and would otherwise miss "Strymon" and "Last".
class MidiVocabulary : public testing::Test {
protected:
    void SetUp() override {
        WriteFactoryImage();
        EncodeTitle("Bass", TitleOf(DeviceArea::Devices, 3));
        EncodeTitle("", TitleOf(DeviceArea::Devices, 4));
        EncodeTitle("Strymon", TitleOf(DeviceArea::SysEx, 0));
        EncodeTitle("Last", TitleOf(DeviceArea::SysEx, 63));
        RebuildTitleTables();
        DevOffSet.fill(0);
        DevOffSet[3] = 1;
        DevOffSet[5] = 7;  // any offset but 0 counts as one
    }
};

TEST_F(MidiVocabulary, ListsHaveTheirRowsInCodeOrder) {
    EXPECT_THAT(Midi::MidiMessageType(),
                ElementsAre("None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"));
    EXPECT_THAT(Midi::MidiPort(), ElementsAre("MIDI OUT", "USB"));
    EXPECT_THAT(Midi::SysRtMessage(), ElementsAre("None", "Start", "Continue", "Stop"));

    const QStringList devices = Midi::MidiDeviceIndex();
    ASSERT_EQ(devices.size(), 16);
    EXPECT_EQ(devices[0], "Device.01");
    EXPECT_EQ(devices[3], "Bass");
    // A blank title stays an empty row; it does not fall back to a "Device.05" text.
    EXPECT_EQ(devices[4], "");
    EXPECT_EQ(devices[15], "Device.16");

    const QStringList values = Midi::MidiDataValue();
    ASSERT_EQ(values.size(), 128);
    EXPECT_EQ(values[0], "000");
    EXPECT_EQ(values[7], "007");
    EXPECT_EQ(values[127], "127");

    // Row 0 is "None", so title n stands in row n + 1: title 0 in row 1, title 63 in row 64, which
    // makes 65 rows for 64 titles.
    const QStringList sysex = Midi::SysExRef();
    ASSERT_EQ(sysex.size(), 65);
    EXPECT_EQ(sysex[0], "None");
    EXPECT_EQ(sysex[1], "Strymon");
    EXPECT_EQ(sysex[2], "SysEx.02");
    EXPECT_EQ(sysex[64], "Last");

    const QStringList delays = Midi::MidiDelayTime();
    ASSERT_EQ(delays.size(), 100);
    EXPECT_EQ(delays[0], "00ms");
    EXPECT_EQ(delays[7], "07ms");
    EXPECT_EQ(delays[99], "99ms");
}

// The offset adds one to the shown number of rows 0 to 127 and never changes the row itself: row
// 41 of device 3 reads "042". Device 5 holds 7 and still starts at "001". The four words in rows
// 128 to 131 do not shift, so row 127 may read "128" while row 128 is "None".
TEST_F(MidiVocabulary, ProgramRowsFollowTheOffsetOfTheDevice) {
    const struct {
        std::int64_t device;
        const char *first, *row41, *row127;
    } cases[] = {
        {0, "000", "041", "127"},   {3, "001", "042", "128"},
        {5, "001", "042", "128"},   {16, "000", "041", "127"},  // no such device: no offset
        {255, "000", "041", "127"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        const QStringList rows = Midi::PcNumber(c.device);
        ASSERT_EQ(rows.size(), 132);
        EXPECT_EQ(rows[0], c.first);
        EXPECT_EQ(rows[41], c.row41);
        EXPECT_EQ(rows[127], c.row127);
        EXPECT_THAT(rows.mid(128), ElementsAre("None", "Inc+", "Dec-", "Same"));
    }
}

// Beyond its list a code is shown as a bare number without padding, as in type 8 or port 2. Two
// texts differ: a program code above 131 stays "Same", and a delay keeps its unit, so 150 gives
// "150ms" although the list ends at "99ms".
TEST_F(MidiVocabulary, CodesWithoutTextShowTheirNumber) {
    const struct {
        const char* name;
        QString text, expected;
    } cases[] = {
        {"type 7", Midi::TypeText(7), "Delay"},
        {"type 8", Midi::TypeText(8), "8"},
        {"type 255", Midi::TypeText(255), "255"},
        {"device 3", Midi::DeviceText(3), "Bass"},
        {"device 16", Midi::DeviceText(16), "16"},
        {"port 1", Midi::PortText(1), "USB"},
        {"port 2", Midi::PortText(2), "2"},
        {"real-time 3", Midi::SysRtText(3), "Stop"},
        {"real-time 4", Midi::SysRtText(4), "4"},
        {"sysex 0", Midi::SysExText(0), "None"},
        {"sysex 1", Midi::SysExText(1), "Strymon"},
        {"sysex 64", Midi::SysExText(64), "Last"},
        {"sysex 65", Midi::SysExText(65), "65"},
        {"program 128", Midi::PcText(128, 3), "None"},
        {"program 129", Midi::PcText(129, 0), "Inc+"},
        {"program 130", Midi::PcText(130, 3), "Dec-"},
        {"program 131", Midi::PcText(131, 0), "Same"},
        {"program 140", Midi::PcText(140, 0), "Same"},
        {"program 255", Midi::PcText(255, 3), "Same"},
        {"delay 150", Midi::DelayText(150), "150ms"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;

    EXPECT_EQ(Midi::PcOffset(3), 1);
    EXPECT_EQ(Midi::PcOffset(16), 0);
    EXPECT_EQ(Midi::PcOffset(-1), 0);
}

// The titles change here without a rebuild. SysExText and both device texts follow the image at
// once, while SysExRef keeps "Strymon" until the tables are rebuilt.
TEST_F(MidiVocabulary, SysExCellsReadTheImageAndListsTheTitleTable) {
    EncodeTitle("Renamed", TitleOf(DeviceArea::SysEx, 0));
    EncodeTitle("Synth", TitleOf(DeviceArea::Devices, 0));
    EXPECT_EQ(Midi::SysExText(1), "Renamed");
    EXPECT_EQ(Midi::SysExRef()[1], "Strymon");
    EXPECT_EQ(Midi::DeviceText(0), "Synth");
    EXPECT_EQ(Midi::MidiDeviceIndex()[0], "Synth");
}

TEST_F(MidiVocabulary, PresetMessageCells) {
    using Cells = std::array<QString, 4>;
    // b0 is the type and decides what the other bytes mean: b1 is a device for types 1 to 4 and a
    // port for type 5, b2 the number, message or time, b3 the value or velocity of types 2 to 4. A
    // byte that the type does not use must leave its cell empty, which is why such bytes are often
    // set to 9 or 77 here. For example 1, 3, 127 gives "PC# (128)", since device 3 has an offset.
    const struct {
        const char* name;
        std::int64_t b0, b1, b2, b3;
        Cells cells;
    } cases[] = {
        {"none hides its other bytes", 0, 9, 9, 9, {"Msg (None)", "", "", ""}},
        {"pc without offset", 1, 0, 0, 77, {"Msg (PC)", "Device (Device.01)", "PC# (000)", ""}},
        {"pc with offset", 1, 3, 0, 0, {"Msg (PC)", "Device (Bass)", "PC# (001)", ""}},
        {"pc 127 with offset", 1, 3, 127, 0, {"Msg (PC)", "Device (Bass)", "PC# (128)", ""}},
        {"pc none never shifts", 1, 3, 128, 0, {"Msg (PC)", "Device (Bass)", "PC# (None)", ""}},
        {"pc inc", 1, 0, 129, 0, {"Msg (PC)", "Device (Device.01)", "PC# (Inc+)", ""}},
        {"pc dec", 1, 3, 130, 0, {"Msg (PC)", "Device (Bass)", "PC# (Dec-)", ""}},
        {"pc above same", 1, 0, 200, 0, {"Msg (PC)", "Device (Device.01)", "PC# (Same)", ""}},
        {"blank device title", 1, 4, 5, 0, {"Msg (PC)", "Device ()", "PC# (005)", ""}},
        {"device outside, offset 0", 1, 40, 5, 0, {"Msg (PC)", "Device (40)", "PC# (005)", ""}},
        {"cc", 2, 3, 7, 100, {"Msg (CC)", "Device (Bass)", "CC# (007)", "Value (100)"}},
        {"cc value beyond the list",
         2,
         0,
         255,
         200,
         {"Msg (CC)", "Device (Device.01)", "CC# (255)", "Value (200)"}},
        {"note on", 3, 0, 60, 5, {"Msg (Note On)", "Device (Device.01)", "Note# (060)", "Velocity (005)"}},
        {"note off", 4, 0, 60, 5, {"Msg (Note Off)", "Device (Device.01)", "Note# (060)", "Velocity (005)"}},
        {"sysrt", 5, 1, 3, 9, {"Msg (SysRT)", "Port (USB)", "Msg (Stop)", ""}},
        {"sysrt none", 5, 0, 0, 0, {"Msg (SysRT)", "Port (MIDI OUT)", "Msg (None)", ""}},
        {"sysrt beyond", 5, 2, 4, 0, {"Msg (SysRT)", "Port (2)", "Msg (4)", ""}},
        {"sysex none", 6, 9, 0, 9, {"Msg (SysEx)", "", "Msg (None)", ""}},
        {"sysex first", 6, 0, 1, 0, {"Msg (SysEx)", "", "Msg (Strymon)", ""}},
        {"sysex beyond", 6, 0, 65, 0, {"Msg (SysEx)", "", "Msg (65)", ""}},
        {"delay", 7, 9, 5, 9, {"Msg (Delay)", "", "Time (05ms)", ""}},
        {"delay 99", 7, 0, 99, 0, {"Msg (Delay)", "", "Time (99ms)", ""}},
        {"type beyond is a delay", 9, 1, 150, 1, {"Msg (9)", "", "Time (150ms)", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Midi::PresetMessageCells(c.b0, c.b1, c.b2, c.b3), c.cells) << c.name;
}

}  // namespace
