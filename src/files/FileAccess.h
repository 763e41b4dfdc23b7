#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// Whole files in one piece, with the system's reason when that fails.
namespace files {

struct ReadResult {
    enum Outcome { kRead, kMissing, kWrongSize, kUnreadable };

    Outcome outcome = kRead;
    std::int64_t size = 0;  // of the file, for kWrongSize
    QString reason;         // for kUnreadable
};

// Reads a file of exactly `into.size()` bytes. Nothing is read from a file of another size, nor
// from anything that is not a regular file; `into` changes only when the whole file was read.
ReadResult ReadExactly(const QString& path, std::span<std::uint8_t> into);

// Replaces the file with `bytes` only once all of them are written; nothing when it worked,
// else the reason. An existing file stays as it was when saving fails.
std::optional<QString> SaveWhole(const QString& path, std::span<const std::uint8_t> bytes);

}  // namespace files
