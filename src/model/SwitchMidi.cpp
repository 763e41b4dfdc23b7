/*
 * Lays out one MIDI message of a switch as five list cells and words its values.
 * SwitchMessageCells starts with the type cell, lets the type decide which others are filled, and
 * finally empties the "Off" cell for switch types that HasOffValue rejects. Cells that a type
 * doesn't use stay empty.
 */
#include "model/SwitchMidi.h"

#include "model/Records.h"

namespace Midi {
namespace {

// Also the menu row of "None" in SwitchDataValue, after the rows 0 to 127.
constexpr std::int64_t kValueNone = 128;

}  // namespace

bool HasOffValue(std::int64_t switchType) {
    return switchType == static_cast<std::int64_t>(SwitchType::Ia) ||
           switchType == static_cast<std::int64_t>(SwitchType::TapTempo);
}

QStringList SwitchDataValue() {
    return MidiDataValue() << "None";
}

QString SwitchValueText(std::int64_t value) {
    return value >= 0 && value < kValueNone ? ThreeDigits(value) : "None";
}

std::array<QString, 5> SwitchMessageCells(const std::array<std::int64_t, 5>& message, std::int64_t switchType) {
    // Plain names: the lambdas below capture them, which clang 14 refuses for structured bindings.
    const std::int64_t type = message[0], b1 = message[1], b2 = message[2], on = message[3], off = message[4];
    // Only the types that show a device make its cell.
    const auto device = [&] { return Cell("Device", DeviceText(b1)); };
    std::array<QString, 5> cells = {Cell("Msg", TypeText(type))};
    const auto values = [&](const QString& caption, auto text) {
        cells[3] = Cell("On." + caption, text(on));
        cells[4] = Cell("Off." + caption, text(off));
    };
    switch (type) {
        case kNone: break;
        case kPc:
            cells[1] = device();
            // PcText needs the device as well as the program, so the lambda supplies b1 and fits
            // the one-argument call made in values.
            values("PC#", [&](std::int64_t program) { return PcText(program, b1); });
            break;
        case kCc:
        case kNoteOn:
        case kNoteOff:
            cells[1] = device();
            cells[2] = Cell(type == kCc ? "CC#" : "Note#", ThreeDigits(b2));
            values(type == kCc ? "Value" : "Velocity", SwitchValueText);
            break;
        case kSysRt:
            cells[1] = Cell("Port", PortText(b1));
            values("Msg", SysRtText);
            break;
        case kSysEx: values("Msg", SysExText); break;
        default: values("Time", DelayText);
    }
    // Done after the switch, because values fills both cells whatever the switch type.
    if (!HasOffValue(switchType)) cells[4].clear();
    return cells;
}

}  // namespace Midi
