#pragma once

#include <QString>
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

using ByteVector = std::vector<std::uint8_t>;

inline ByteVector Copy(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// All ten areas in one piece, to compare the image before and after.
ByteVector ImageSnapshot();
void FillImage(std::uint8_t value);
// Fills the image with repeatable noise, so that no two packets are alike.
void ScrambleImage();
// Where the image differs from an earlier snapshot, and where a byte of the image lies in one.
std::vector<std::size_t> ChangedBytes(const ByteVector& before);
std::size_t SnapshotOffset(const std::uint8_t& byte);

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
