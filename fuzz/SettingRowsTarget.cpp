// The rows of the global settings and of the device and pedal records: any stored byte selects a
// menu row that stores it back, or none, and its cell shows that row's text, its own wording or
// the byte's number. A SysEx cell's text and the byte typed for it agree.
#include "Fuzz.h"
#include "MidiTexts.h"
#include "model/Areas.h"
#include "model/Module1.h"
#include "model/SettingRows.h"

namespace {

void CheckRow(const SettingRow& setting, std::span<const std::uint8_t> record) {
    const QStringList choices = setting.choices(record);
    FUZZ_REQUIRE(!choices.isEmpty());
    const int value = record[setting.byte];
    const int row = RowOfByte(setting, record);
    FUZZ_REQUIRE(row >= -1 && row < choices.size());
    const int inRange = value - setting.offset;
    FUZZ_REQUIRE(row == (inRange >= 0 && inRange < choices.size() ? inRange : -1));

    const QString cell = CellText(setting, record);
    const QString shown = setting.prefix ? fuzz::CellValue(cell, QString(setting.prefix).chopped(1)) : cell;
    if (!setting.valueText) {
        FUZZ_REQUIRE(shown == (row >= 0 ? choices[row] : fuzz::Number(value)));
        if (row >= 0) FUZZ_REQUIRE(ChosenCellText(setting, choices[row]) == cell);
    } else if (row < 0) {
        // A device's title may be blank, but a byte without a row still shows something.
        FUZZ_REQUIRE(!shown.isEmpty());
    }
}

void CheckSysExByte(std::uint8_t value, const QString& typed) {
    const QString text = TableFields::SysExByteText(value);
    FUZZ_REQUIRE(TableFields::SysExByteOf(text) == std::min<int>(value, 128));
    const int byte = TableFields::SysExByteOf(typed);
    FUZZ_REQUIRE(byte >= -1 && byte <= 128);
    if (byte >= 0) FUZZ_REQUIRE(TableFields::SysExByteText(static_cast<std::uint8_t>(byte)) == typed);
}

}  // namespace

// The global block's 64 bytes, one device record's and one pedal record's 32, the tables' titles,
// then two characters typed into a SysEx cell.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    std::array<std::uint8_t, 64> global;
    std::array<std::uint8_t, 32> device;
    std::array<std::uint8_t, 32> pedal;
    for (const std::span<std::uint8_t> bytes : {std::span<std::uint8_t>(global), std::span<std::uint8_t>(device), std::span<std::uint8_t>(pedal)}) {
        for (std::uint8_t& byte : bytes) byte = input.Byte();
    }
    fuzz::SetMidiTables(input);
    const QString typed = QString(QChar(input.Byte())) + QChar(input.Byte());
    const auto before = fuzz::ImageSnapshot();

    for (const auto group : {GlobalSettings::kMidi, GlobalSettings::kAudio, GlobalSettings::kOthers}) {
        for (const SettingRow& setting : GlobalSettings::Of(group)) CheckRow(setting, global);
    }
    for (const SettingRow& setting : TableFields::Devices()) CheckRow(setting, device);
    for (const SettingRow& setting : TableFields::Pedals()) CheckRow(setting, pedal);
    CheckSysExByte(global[0], typed);
    FUZZ_REQUIRE(fuzz::ImageSnapshot() == before);
    return 0;
}
