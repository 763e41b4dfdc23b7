// The preset page's MIDI cells: any four bytes show the fields of their type, each with the text of
// its code in the value list or, without one, the code's number, and showing changes no byte.
#include "Fuzz.h"
#include "MidiTexts.h"
#include "model/MidiVocabulary.h"

namespace {

void CheckMessage(std::int64_t type, std::int64_t b1, std::int64_t b2, std::int64_t b3) {
    const auto cells = Midi::PresetMessageCells(type, b1, b2, b3);
    FUZZ_REQUIRE(fuzz::CellValue(cells[0], u"Msg") == fuzz::TypeText(type));

    std::array<fuzz::Field, 3> expected;  // columns 2 to 4 of the list
    std::array<bool, 3> checked{};  // columns whose value was checked as the cell stands
    switch (type) {
        case 0: break;
        case 1:
            expected[0] = {u"Device", fuzz::DeviceText(b1)};
            expected[1] = {u"PC#", fuzz::PcText(b2, b1)};
            break;
        case 2:
        case 3:
        case 4: {
            expected[0] = {u"Device", fuzz::DeviceText(b1)};
            const QStringView number = fuzz::CellValue(cells[2], type == 2 ? u"CC#" : u"Note#");
            const QStringView value = fuzz::CellValue(cells[3], type == 2 ? u"Value" : u"Velocity");
            FUZZ_REQUIRE(fuzz::IsDigitsOf(number, b2, 3) && fuzz::IsDigitsOf(value, b3, 3));
            if (b2 < 128) FUZZ_REQUIRE(number == fuzz::DataValue(b2));
            if (b3 < 128) FUZZ_REQUIRE(value == fuzz::DataValue(b3));
            checked[1] = checked[2] = true;
            break;
        }
        case 5:
            expected[0] = {u"Port", fuzz::PortText(b1)};
            expected[1] = {u"Msg", fuzz::SysRtText(b2)};
            break;
        case 6: expected[1] = {u"Msg", fuzz::SysExText(b2)}; break;
        default: expected[1] = {u"Time", fuzz::DelayText(b2)}; break;
    }
    for (int column = 0; column < 3; ++column) {
        if (!checked[column]) FUZZ_REQUIRE(fuzz::Shows(cells[column + 1], expected[column]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const fuzz::MidiTables tables(input);
    for (int message = 0; message < 64 && !input.Empty(); ++message) {
        const std::int64_t type = input.Byte();
        const std::int64_t b1 = input.Byte();
        const std::int64_t b2 = input.Byte();
        CheckMessage(type, b1, b2, input.Byte());
    }
    FUZZ_REQUIRE(fuzz::ImageIs(tables.Image()));
    return 0;
}
