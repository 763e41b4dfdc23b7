// The preset page's MIDI cells: any four bytes show the fields of their type, each with the text of
// its code in the value list or, without one, the code's number, and showing changes no byte.
#include "Fuzz.h"
#include "MidiTexts.h"
#include "model/MidiVocabulary.h"

namespace {

void CheckMessage(std::int64_t type, std::int64_t b1, std::int64_t b2, std::int64_t b3) {
    const auto cells = Midi::PresetMessageCells(type, b1, b2, b3);
    const QStringList types = Midi::MidiMessageType();
    FUZZ_REQUIRE(types == QStringList({"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"}));
    FUZZ_REQUIRE(fuzz::CellValue(cells[0], "Msg") == (type < 8 ? types[type] : fuzz::Number(type)));

    std::array<QString, 3> expected;  // columns 2 to 4 of the list
    const auto cell = [](const QString& caption, const QString& value) { return caption + " (" + value + ")"; };
    switch (type) {
        case 0: break;
        case 1:
            expected[0] = cell("Device", fuzz::DeviceText(b1));
            expected[1] = cell("PC#", fuzz::PcText(b2, b1));
            break;
        case 2:
        case 3:
        case 4: {
            expected[0] = cell("Device", fuzz::DeviceText(b1));
            const QString number = fuzz::CellValue(cells[2], type == 2 ? "CC#" : "Note#");
            const QString value = fuzz::CellValue(cells[3], type == 2 ? "Value" : "Velocity");
            FUZZ_REQUIRE(fuzz::IsDigitsOf(number, b2, 3) && fuzz::IsDigitsOf(value, b3, 3));
            if (b2 < 128) FUZZ_REQUIRE(number == Midi::MidiDataValue()[b2]);
            if (b3 < 128) FUZZ_REQUIRE(value == Midi::MidiDataValue()[b3]);
            expected[1] = cells[2];
            expected[2] = cells[3];
            break;
        }
        case 5:
            expected[0] = cell("Port", fuzz::PortText(b1));
            expected[1] = cell("Msg", fuzz::SysRtText(b2));
            break;
        case 6: expected[1] = cell("Msg", fuzz::SysExText(b2)); break;
        default: expected[1] = cell("Time", fuzz::DelayText(b2)); break;
    }
    for (int column = 0; column < 3; ++column) FUZZ_REQUIRE(cells[column + 1] == expected[column]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    fuzz::SetMidiTables(input);
    const auto before = fuzz::ImageSnapshot();
    for (int message = 0; message < 64 && !input.Empty(); ++message) {
        const std::int64_t type = input.Byte();
        const std::int64_t b1 = input.Byte();
        const std::int64_t b2 = input.Byte();
        CheckMessage(type, b1, b2, input.Byte());
    }
    FUZZ_REQUIRE(fuzz::ImageSnapshot() == before);
    return 0;
}
