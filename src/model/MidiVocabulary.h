#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The words in which the pages show a MIDI message: its types, the value lists that pop-ups offer
// (the stored code is the row) and the texts of single codes. The codes come from the image and
// may hold anything: a code that has no text gives its decimal number, and a list has no row for it.
// Pages whose fields add a "None" row append it to these lists.
namespace Midi {

enum MessageType : std::int64_t { kNone, kPc, kCc, kNoteOn, kNoteOff, kSysRt, kSysEx, kDelay };

inline constexpr int kDevices = 16;
inline constexpr std::int64_t kPcNone = 128;
inline constexpr std::int64_t kPcInc = 129;
inline constexpr std::int64_t kPcDec = 130;
inline constexpr std::int64_t kPcSame = 131;

// The rows of each list, in code order.
QStringList MidiMessageType();
// The device titles, read from the image each time.
QStringList MidiDeviceIndex();
QStringList MidiPort();
// 000 to 127, or 001 to 128 for a device with a PC# offset, then None, Inc+, Dec-, Same.
QStringList PcNumber(std::int64_t device);
QStringList MidiDataValue();
QStringList SysRtMessage();
// None, then the titles of the SysEx title table.
QStringList SysExRef();
QStringList MidiDelayTime();

// The texts of single codes.
QString TypeText(std::int64_t type);
// A device outside the table shows its number.
QString DeviceText(std::int64_t device);
QString PortText(std::int64_t port);
// Codes from 131 up are all "Same".
QString PcText(std::int64_t program, std::int64_t device);
QString SysRtText(std::int64_t message);
// From the image: 1 to 64 name SysEx records 0 to 63.
QString SysExText(std::int64_t reference);
// "05ms".
QString DelayText(std::int64_t delay);

// The PC# offset of a device, 0 for a device outside the table.
std::int64_t PcOffset(std::int64_t device);

// The number with leading zeros: "007", "05".
QString ThreeDigits(std::int64_t number);
QString TwoDigits(std::int64_t number);

// A field as a list cell shows it: "Device (Bass)".
QString Cell(const QString& caption, const QString& value);

// Columns 1 to 4 of the preset page's MIDI list for one message, bytes 0 to 3. A type above 7 is
// laid out as a delay.
std::array<QString, 4> PresetMessageCells(std::int64_t type, std::int64_t b1, std::int64_t b2,
                                          std::int64_t b3);

}  // namespace Midi
