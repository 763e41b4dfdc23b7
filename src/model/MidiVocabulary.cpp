/*
 * Turns the codes of MIDI messages into the words that lists and cells show. Fixed words come from
 * the tables below, device and SysEx titles from Module1. PcNumber and MidiDelayTime build their
 * rows with the functions that also word single codes, so a row and its code read alike.
 * PresetMessageCells sits on top: it picks a layout by type and words each field with the matching
 * text function.
 */
#include "model/MidiVocabulary.h"

#include <algorithm>

#include "model/Module1.h"
#include "model/Titles.h"

namespace Midi {
namespace {

const QStringList kTypes = {"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"};
const QStringList kPorts = {"MIDI OUT", "USB"};
const QStringList kSysRtNames = {"None", "Start", "Continue", "Stop"};
const QStringList kPcSpecial = {"None", "Inc+", "Dec-", "Same"};

constexpr std::int64_t kMidiMax = 127;
constexpr std::int64_t kDelayMax = 99;

// Codes are arbitrary, so the range test comes before the indexing: port 1 gives "USB", port 2
// gives "2".
QString TextOrNumber(const QStringList& texts, std::int64_t code) {
    return code >= 0 && code < texts.size() ? texts[code] : QString::number(code);
}

bool IsDevice(std::int64_t device) {
    return device >= 0 && device < kDevices;
}

}  // namespace

QStringList MidiMessageType() {
    return kTypes;
}

QStringList MidiDeviceIndex() {
    QStringList rows;
    for (int device = 0; device < kDevices; ++device) rows << Module1::DevTtlRtn(device);
    return rows;
}

QStringList MidiPort() {
    return kPorts;
}

QStringList PcNumber(std::int64_t device) {
    QStringList rows;
    for (int program = 0; program <= kMidiMax; ++program) rows << PcText(program, device);
    return rows << kPcSpecial;
}

QStringList MidiDataValue() {
    QStringList rows;
    for (int value = 0; value <= kMidiMax; ++value) rows << ThreeDigits(value);
    return rows;
}

QStringList SysRtMessage() {
    return kSysRtNames;
}

// The rows come from TtlSys, whereas SysExText reads the image, so the two agree only while TtlSys
// is up to date with it.
QStringList SysExRef() {
    QStringList rows = {"None"};
    for (const QString& title : Module1::TtlSys) rows << title;
    return rows;
}

QStringList MidiDelayTime() {
    QStringList rows;
    for (int delay = 0; delay <= kDelayMax; ++delay) rows << DelayText(delay);
    return rows;
}

QString TypeText(std::int64_t type) {
    return TextOrNumber(kTypes, type);
}

QString DeviceText(std::int64_t device) {
    return IsDevice(device) ? Module1::DevTtlRtn(device) : QString::number(device);
}

QString PortText(std::int64_t port) {
    return TextOrNumber(kPorts, port);
}

// The offset decides only whether counting starts at 0 or 1: program 5 gives "005", or "006" for
// any nonzero offset. Codes past 127 index kPcSpecial after the clamp to 131, so 129 gives row 1,
// "Inc+", and 200 gives row 3, "Same".
QString PcText(std::int64_t program, std::int64_t device) {
    if (program < 0) return QString::number(program);
    if (program <= kMidiMax) return ThreeDigits(program + (PcOffset(device) != 0 ? 1 : 0));
    return kPcSpecial[std::min(program, kPcSame) - kPcNone];
}

QString SysRtText(std::int64_t message) {
    return TextOrNumber(kSysRtNames, message);
}

// Reference 0 is taken by "None", so 64 names record 63, while 65 falls outside the table and
// shows as "65".
QString SysExText(std::int64_t reference) {
    if (reference == 0) return "None";
    const std::int64_t record = reference - 1;
    return record >= 0 && record < std::ssize(Module1::TtlSys) ? Module1::SysTtlRtn(record)
                                                               : QString::number(reference);
}

QString DelayText(std::int64_t delay) {
    return TwoDigits(delay) + "ms";
}

std::int64_t PcOffset(std::int64_t device) {
    return IsDevice(device) ? Module1::DevOffSet[device] : 0;
}

QString ThreeDigits(std::int64_t number) {
    return Numbered({}, number, 3);
}

QString TwoDigits(std::int64_t number) {
    return Numbered({}, number, 2);
}

QString Cell(const QString& caption, const QString& value) {
    return caption + " (" + value + ")";
}

// The type decides whether b1 is a device or a port; SysEx and delay messages ignore it. A PC
// message also hands it to PcText, because the device's offset affects the number shown.
std::array<QString, 4> PresetMessageCells(std::int64_t type, std::int64_t b1, std::int64_t b2,
                                          std::int64_t b3) {
    const QString kind = Cell("Msg", TypeText(type));
    // Only the types that show a device make its cell.
    const auto device = [&] { return Cell("Device", DeviceText(b1)); };
    switch (type) {
        case kNone: return {kind, {}, {}, {}};
        case kPc: return {kind, device(), Cell("PC#", PcText(b2, b1)), {}};
        case kCc: return {kind, device(), Cell("CC#", ThreeDigits(b2)), Cell("Value", ThreeDigits(b3))};
        case kNoteOn:
        case kNoteOff:
            return {kind, device(), Cell("Note#", ThreeDigits(b2)), Cell("Velocity", ThreeDigits(b3))};
        case kSysRt: return {kind, Cell("Port", PortText(b1)), Cell("Msg", SysRtText(b2)), {}};
        case kSysEx: return {kind, {}, Cell("Msg", SysExText(b2)), {}};
        default: return {kind, {}, Cell("Time", DelayText(b2)), {}};
    }
}

}  // namespace Midi
