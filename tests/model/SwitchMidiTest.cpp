/*
 * Checks the five cells that describe one MIDI message of a switch, and the list of data values.
 * The fixture writes the factory image, gives a few devices and SysEx records known titles,
 * rebuilds the title tables and then sets the device offsets. The tests pass a five-byte message
 * and a switch type to SwitchMessageCells, which looks up those titles and offsets.
 */
#include "model/SwitchMidi.h"

#include <gmock/gmock.h>

#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace {

using namespace Module1;
using Cells = std::array<QString, 5>;

constexpr std::int64_t kPresetSwitch = 1, kIa = 2, kTapTempo = 3, kIaStore = 4;

class SwitchMidiCells : public testing::Test {
protected:
    void SetUp() override {
        WriteFactoryImage();
        EncodeTitle("Bass", TitleOf(DeviceArea::Devices, 3));
        EncodeTitle("Strymon", TitleOf(DeviceArea::SysEx, 0));
        EncodeTitle("", TitleOf(DeviceArea::SysEx, 1));
        // Has to follow the EncodeTitle calls, because the cells take their titles from the tables
        // and not from the image.
        RebuildTitleTables();
        // The rebuild also loads DevOffSet from the image, so the offsets are set after it; the
        // other way round they would be overwritten.
        DevOffSet.fill(0);
        DevOffSet[3] = 1;
    }
};

// A message is type, device or port, number, on value and off value. The 9s stand in places the
// type does not use and must leave no trace. The offset of device 3 moves program numbers up by
// one: 127 shows as 128 there and as 127 on device 0. SysEx values count from one, so 2 is record
// 1, whose empty title gives empty brackets.
TEST_F(SwitchMidiCells, EachTypeOnAnIaSwitch) {
    const struct {
        std::array<std::int64_t, 5> message;
        Cells cells;
    } cases[] = {
        {{0, 9, 9, 9, 9}, {"Msg (None)", "", "", "", ""}},
        {{1, 3, 9, 0, 5}, {"Msg (PC)", "Device (Bass)", "", "On.PC# (001)", "Off.PC# (006)"}},
        {{1, 0, 0, 127, 128}, {"Msg (PC)", "Device (Device.01)", "", "On.PC# (127)", "Off.PC# (None)"}},
        {{1, 3, 0, 127, 129}, {"Msg (PC)", "Device (Bass)", "", "On.PC# (128)", "Off.PC# (Inc+)"}},
        {{1, 0, 0, 130, 200}, {"Msg (PC)", "Device (Device.01)", "", "On.PC# (Dec-)", "Off.PC# (Same)"}},
        {{2, 0, 7, 127, 128}, {"Msg (CC)", "Device (Device.01)", "CC# (007)", "On.Value (127)", "Off.Value (None)"}},
        {{2, 0, 128, 0, 255}, {"Msg (CC)", "Device (Device.01)", "CC# (128)", "On.Value (000)", "Off.Value (None)"}},
        {{4, 3, 60, 0, 1}, {"Msg (Note Off)", "Device (Bass)", "Note# (060)", "On.Velocity (000)", "Off.Velocity (001)"}},
        {{3, 1, 61, 2, 3}, {"Msg (Note On)", "Device (Device.02)", "Note# (061)", "On.Velocity (002)", "Off.Velocity (003)"}},
        {{5, 1, 9, 1, 3}, {"Msg (SysRT)", "Port (USB)", "", "On.Msg (Start)", "Off.Msg (Stop)"}},
        {{5, 0, 0, 0, 2}, {"Msg (SysRT)", "Port (MIDI OUT)", "", "On.Msg (None)", "Off.Msg (Continue)"}},
        {{6, 9, 9, 0, 1}, {"Msg (SysEx)", "", "", "On.Msg (None)", "Off.Msg (Strymon)"}},
        {{6, 0, 0, 2, 64}, {"Msg (SysEx)", "", "", "On.Msg ()", "Off.Msg (SysEx.64)"}},
        {{7, 9, 9, 5, 100}, {"Msg (Delay)", "", "", "On.Time (05ms)", "Off.Time (100ms)"}},
        // Codes that no table has a row for show their number.
        {{9, 1, 2, 7, 99}, {"Msg (9)", "", "", "On.Time (07ms)", "Off.Time (99ms)"}},
        {{1, 200, 0, 5, 6}, {"Msg (PC)", "Device (200)", "", "On.PC# (005)", "Off.PC# (006)"}},
        {{5, 2, 0, 4, 9}, {"Msg (SysRT)", "Port (2)", "", "On.Msg (4)", "Off.Msg (9)"}},
        {{6, 0, 0, 65, 255}, {"Msg (SysEx)", "", "", "On.Msg (65)", "Off.Msg (255)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells[0].toStdString() + " " + c.cells[3].toStdString());
        EXPECT_EQ(Midi::SwitchMessageCells(c.message, kIa), c.cells);
    }
}

// For the other types the fifth cell stays empty even though the message carries an off value of
// 5; the on cell is the same for all.
TEST_F(SwitchMidiCells, OnlyIaAndTapTempoShowTheOffValue) {
    const std::array<std::int64_t, 5> pc = {1, 3, 0, 0, 5};
    for (const std::int64_t type : {kIa, kTapTempo}) {
        EXPECT_EQ(Midi::SwitchMessageCells(pc, type)[4], "Off.PC# (006)") << type;
    }
    for (const std::int64_t type : {kPresetSwitch, kIaStore, std::int64_t{13}, std::int64_t{14}}) {
        const Cells cells = Midi::SwitchMessageCells(pc, type);
        EXPECT_EQ(cells[3], "On.PC# (001)") << type;
        EXPECT_EQ(cells[4], "") << type;
    }
}

// Row 128 follows the 128 data values, so a stored 128 can select it directly.
TEST_F(SwitchMidiCells, ValuesEndInNone) {
    const QStringList values = Midi::SwitchDataValue();
    ASSERT_EQ(values.size(), 129);
    EXPECT_EQ(values[0], "000");
    EXPECT_EQ(values[127], "127");
    EXPECT_EQ(values[128], "None");
}

}  // namespace
