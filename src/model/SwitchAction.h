#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

#include "model/Records.h"

// The rules over the bytes of a switch action: which bytes the page shows, how its options are coded,
// and which audio targets an IA action may take.
namespace SwitchAction {

// Where the shown action starts in its record: the normal action while `norHld` is 0, else the hold one.
constexpr int Base(std::int64_t norHld) {
    return norHld == 0 ? 0 : SwitchRecord::kHoldAction;
}

// The page's working copies: audio entry i is (i, 0) its target and (i, 1) its polarity, message i
// is (i, j) its byte j. Only rows 0 to 7 are used.
using AudioTable = std::array<std::array<std::int64_t, 3>, 10>;
using MidiTable = std::array<std::array<std::int64_t, 6>, 10>;

struct Loaded {
    std::int64_t type = 0;
    AudioTable audio{};
    MidiTable midi{};
};

// The action at `base` of a 128-byte switch record, split as the page keeps it.
Loaded Load(std::span<const std::uint8_t> record, int base);

inline constexpr int kTypes = 14;  // "None" to "Pst.BPM-"
inline constexpr int kTargets = 20;  // "None" to "Mute"
inline constexpr int kLedColours = 4;

const QStringList& TypeNames();
const QStringList& LedNames();
const QStringList& TargetNames();
const QStringList& PolarityNames();

// The text of a stored target; one without a row shows its number.
QString TargetText(std::int64_t target);

// 1 when no Link-mode IA action of switch records 0 to 79 but the edited one holds `target` in an
// audio entry, else 0. Target 0 is always free.
std::int64_t CheckAud(std::int64_t target, std::int64_t editedRecord, int editedBase);

// The IA options of byte 1, each as the row of its pop-up and back. Bits 3, 4 and 7 stay as they are.
bool IsLinkMode(std::int64_t options);
int SwActionRow(std::int64_t options);
int PstChangeRow(std::int64_t options);
int GroupRow(std::int64_t options);
std::int64_t WithSwAction(std::int64_t options, int row);
std::int64_t WithPstChange(std::int64_t options, int row);
std::int64_t WithGroup(std::int64_t options, int row);

}  // namespace SwitchAction
