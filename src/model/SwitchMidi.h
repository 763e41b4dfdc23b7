#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "model/MidiVocabulary.h"

// The switch form of a MIDI message: type, device or port, number, "On" value, "Off" value.
namespace Midi {

// Only IA and Tap Tempo switches send an "Off" value.
bool HasOffValue(std::int64_t switchType);

// Controller values and velocities: 000 to 127, then "None"; every code above 128 is "None" too.
QStringList SwitchDataValue();
QString SwitchValueText(std::int64_t value);

// Columns 1 to 5 of the switch page's MIDI list. A type above 7 is laid out as a delay.
std::array<QString, 5> SwitchMessageCells(const std::array<std::int64_t, 5>& message, std::int64_t switchType);

}  // namespace Midi
