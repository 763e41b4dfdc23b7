// The rows of the global settings and of the device and pedal records: any stored byte selects a
// menu row that stores it back, or none, and its cell shows that row's text, its own wording or
// the byte's number. A SysEx cell's text and the byte typed for it agree.
#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "Fuzz.h"
#include "MidiTexts.h"
#include "model/Areas.h"
#include "model/Module1.h"
#include "model/SettingRows.h"

namespace {

// A cell's caption: its prefix without the last blank, made once a setting.
QStringView Caption(const SettingRow& setting) {
    static std::unordered_map<const SettingRow*, QString> captions;
    auto [at, added] = captions.try_emplace(&setting);
    if (added) at->second = QString(setting.prefix).chopped(1);
    return at->second;
}

// The menus that read their record or the image are taken for each row; any other, once a run.
// Were one of those to change with the record, the rows' checks below would fail.
const QStringList& Choices(const SettingRow& setting, std::span<const std::uint8_t> record,
                           QStringList& taken) {
    static constexpr std::array<std::string_view, 4> kReadInput{"Device", "Operation Mode", "Max.BankSong",
                                                                "Max. Scroll PC#"};
    if (std::ranges::find(kReadInput, std::string_view(setting.label)) != kReadInput.end()) {
        taken = setting.choices(record);
        return taken;
    }
    static std::unordered_map<const SettingRow*, QStringList> fixed;
    auto [at, added] = fixed.try_emplace(&setting);
    if (added) at->second = setting.choices(record);
    return at->second;
}

void CheckRow(const SettingRow& setting, std::span<const std::uint8_t> record) {
    QStringList taken;
    const QStringList& choices = Choices(setting, record, taken);
    FUZZ_REQUIRE(!choices.isEmpty());
    const int value = record[setting.byte];
    const int row = RowOfByte(setting, record);
    FUZZ_REQUIRE(row >= -1 && row < choices.size());
    const int inRange = value - setting.offset;
    FUZZ_REQUIRE(row == (inRange >= 0 && inRange < choices.size() ? inRange : -1));

    const QString cell = CellText(setting, record);
    const QStringView shown = setting.prefix ? fuzz::CellValue(cell, Caption(setting)) : QStringView(cell);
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
    const fuzz::MidiTables tables(input);
    const QString typed = QString(QChar(input.Byte())) + QChar(input.Byte());

    for (const auto group : {GlobalSettings::kMidi, GlobalSettings::kAudio, GlobalSettings::kOthers}) {
        for (const SettingRow& setting : GlobalSettings::Of(group)) CheckRow(setting, global);
    }
    for (const SettingRow& setting : TableFields::Devices()) CheckRow(setting, device);
    for (const SettingRow& setting : TableFields::Pedals()) CheckRow(setting, pedal);
    CheckSysExByte(global[0], typed);
    FUZZ_REQUIRE(fuzz::ImageIs(tables.Image()));
    return 0;
}
