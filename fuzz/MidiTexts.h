#pragma once

// The texts that a MIDI message's codes should show, from the value lists and the image, for the
// preset and the switch targets. Input bytes set the devices' PC# offsets and the titles first.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Fuzz.h"

namespace fuzz {

// Bytes 0 to 15 are the devices' PC# offsets, 16 to 31 a title that every device and SysEx
// record holds, turned by its number; the title tables are rebuilt from them. The lists below that
// read the image are taken at most once while these bytes stay the same from input to input, the
// others once a run.
class MidiTables {
public:
    explicit MidiTables(Input& input);

    // The image as the tables left it.
    std::span<const std::uint8_t> Image() const { return image_; }

private:
    std::span<const std::uint8_t> image_;
};

// A column's "caption (value)"; no caption where the column stays empty.
struct Field {
    QStringView caption;
    QString value;
};
bool Shows(QStringView cell, const Field& field);

// The decimal number of a code that has no text.
QString Number(std::int64_t code);
QString TypeText(std::int64_t type);
QString DeviceText(std::int64_t device);
QString PcText(std::int64_t program, std::int64_t device);
QString PortText(std::int64_t port);
QString SysRtText(std::int64_t message);
QString SysExText(std::int64_t reference);
QString DelayText(std::int64_t delay);
// MidiDataValue's row of a value below 128.
const QString& DataValue(std::int64_t value);
// At least `digits` digits, with leading zeros.
bool IsDigitsOf(QStringView text, std::int64_t number, int digits);

}  // namespace fuzz
