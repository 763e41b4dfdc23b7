/*
 * Maps tempo codes to pop-up rows and back by a fixed shift of 39, which makes a code from 40 to
 * 209 equal its BPM: code 120 is row 81, "120".
 */
#include "model/TempoRows.h"

#include "model/Titles.h"

namespace TempoRows {
namespace {

constexpr int kFirstCode = 39;
constexpr int kFirstBpm = 40;
constexpr int kLastBpm = 209;

}  // namespace

const QStringList& Texts() {
    static const QStringList rows = [] {
        QStringList texts = {"Global"};
        for (int bpm = kFirstBpm; bpm <= kLastBpm; ++bpm) texts << Numbered("", bpm, 3);
        return texts << "Same" << "None";
    }();
    return rows;
}

int RowOf(int code) {
    const int row = code - kFirstCode;
    return row >= 0 && row < kCount ? row : -1;
}

// Expects a row from 0 to 172, giving 39 to 211; a -1 from RowOf would come back as 38.
std::uint8_t CodeOf(int row) {
    return static_cast<std::uint8_t>(row + kFirstCode);
}

}  // namespace TempoRows
