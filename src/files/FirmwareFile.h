#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "model/Module1.h"

// The firmware file: lines of bytes, each ending in F7, sent to the unit one report a line.
namespace files {

inline constexpr int kFirmwareLineSize = 51;               // at most, with its F7
inline constexpr std::int64_t kFirmwareLinesRead = 18000;  // reading stops at this line
// The longest file that can be accepted: 17999 full lines and a tail of a row.
inline constexpr std::int64_t kFirmwareFileMost = kFirmwareLinesRead * kFirmwareLineSize;

struct FirmwareVerdict {
    std::int64_t lastLine = -1;      // the index of the last line read
    std::optional<QString> problem;  // why the file is refused; nothing when it is accepted
};

// Whether a file whose last line has this index may be sent.
constexpr bool AcceptsFirmware(std::int64_t lastLine) {
    return lastLine >= 1 && lastLine <= kFirmwareLinesRead - 2;
}

// Cuts `bytes` at every F7 into `rows`, each line's last column into `lastColumns`, up to and with
// the end line (bytes 8 and 9 are "0" and "1"); a tail of at most a row after the last F7 is no
// line, a longer one is a line too long. Stops at a line longer than a row and at the 18000th line.
// `lineDone` runs after each line but the end line, with the number of lines so far.
FirmwareVerdict CutFirmware(std::span<const std::uint8_t> bytes,
                            std::span<Module1::Bytes<kFirmwareLineSize>> rows,
                            std::span<std::int64_t> lastColumns,
                            const std::function<void(std::int64_t lines)>& lineDone);

// At most one byte more than the longest file that can be accepted; else the system's reason.
std::variant<std::vector<std::uint8_t>, QString> ReadFirmwareFile(const QString& path);

}  // namespace files
