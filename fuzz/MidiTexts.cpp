#include "MidiTexts.h"

#include <algorithm>

#include "model/Areas.h"
#include "model/MidiVocabulary.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace fuzz {

void SetMidiTables(Input& input) {
    std::array<std::uint8_t, 16> offsets;
    for (std::uint8_t& offset : offsets) offset = input.Byte();
    std::array<std::uint8_t, kTitleSize> title;
    for (std::uint8_t& byte : title) byte = input.Byte();
    for (int device = 0; device < 16; ++device) {
        const auto record = RecordBytes(DeviceArea::Devices, device);
        record[2] = offsets[device];
        for (int i = 0; i < kTitleSize; ++i) record[16 + i] = title[(i + device) % kTitleSize];
    }
    for (int sysEx = 0; sysEx < 64; ++sysEx) {
        const auto record = RecordBytes(DeviceArea::SysEx, sysEx);
        for (int i = 0; i < kTitleSize; ++i) record[16 + i] = title[(i + sysEx) % kTitleSize];
    }
    RebuildTitleTables();
}

QString Number(std::int64_t code) {
    return QString::number(code);
}

QString DeviceText(std::int64_t device) {
    const QStringList rows = Midi::MidiDeviceIndex();
    FUZZ_REQUIRE(rows.size() == 16);
    if (device >= 16) return Number(device);
    const auto title = RecordBytes(DeviceArea::Devices, device).subspan(16, kTitleSize);
    FUZZ_REQUIRE(rows[device] == TrimmedTitle(title));
    return rows[device];
}

QString PcText(std::int64_t program, std::int64_t device) {
    const QStringList rows = Midi::PcNumber(device);
    FUZZ_REQUIRE(rows.size() == 132);
    const bool offset = device < 16 && RecordBytes(DeviceArea::Devices, device)[2] != 0;
    if (program < 128) FUZZ_REQUIRE(IsDigitsOf(rows[program], program + (offset ? 1 : 0), 3));
    return program <= 131 ? rows[program] : "Same";
}

QString PortText(std::int64_t port) {
    const QStringList rows = Midi::MidiPort();
    FUZZ_REQUIRE(rows == QStringList({"MIDI OUT", "USB"}));
    return port < 2 ? rows[port] : Number(port);
}

QString SysRtText(std::int64_t message) {
    const QStringList rows = Midi::SysRtMessage();
    FUZZ_REQUIRE(rows == QStringList({"None", "Start", "Continue", "Stop"}));
    return message < 4 ? rows[message] : Number(message);
}

QString SysExText(std::int64_t reference) {
    const QStringList rows = Midi::SysExRef();
    FUZZ_REQUIRE(rows.size() == 65 && rows[0] == "None");
    if (reference > 64) return Number(reference);
    if (reference > 0) FUZZ_REQUIRE(rows[reference] == Module1::SysTtlRtn(reference - 1));
    return rows[reference];
}

QString DelayText(std::int64_t delay) {
    const QStringList rows = Midi::MidiDelayTime();
    FUZZ_REQUIRE(rows.size() == 100);
    const QString text = QString::number(delay).rightJustified(2, '0') + "ms";
    if (delay < 100) FUZZ_REQUIRE(rows[delay] == text);
    return text;
}

bool IsDigitsOf(const QString& text, std::int64_t number, int digits) {
    const bool digitsOnly = std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
    return digitsOnly && text.size() >= digits && (text.size() == digits || text[0] != '0') &&
           text.toLongLong() == number;
}

}  // namespace fuzz
