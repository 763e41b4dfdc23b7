#pragma once

// The texts that a MIDI message's codes should show, from the value lists and the image, for the
// preset and the switch targets. Input bytes set the devices' PC# offsets and the titles first.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Fuzz.h"

namespace fuzz {

// Bytes 0 to 15 are the devices' PC# offsets, 16 to 31 a title that every device and SysEx
// record holds, turned by its number; the title tables are rebuilt from them.
void SetMidiTables(Input& input);

// The decimal number of a code that has no text.
QString Number(std::int64_t code);
QString DeviceText(std::int64_t device);
QString PcText(std::int64_t program, std::int64_t device);
QString PortText(std::int64_t port);
QString SysRtText(std::int64_t message);
QString SysExText(std::int64_t reference);
QString DelayText(std::int64_t delay);
// At least `digits` digits, with leading zeros.
bool IsDigitsOf(const QString& text, std::int64_t number, int digits);

}  // namespace fuzz
