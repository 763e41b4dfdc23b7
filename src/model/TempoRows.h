#pragma once

#include <QStringList>
#include <cstdint>

// The rows of a tempo pop-up: "Global", "040" to "209", "Same", "None". Row k stands for the
// tempo code (BpmCode) k + 39.
namespace TempoRows {

inline constexpr int kCount = 173;

const QStringList& Texts();
// -1 for a code without a row.
int RowOf(int code);
std::uint8_t CodeOf(int row);

}  // namespace TempoRows
