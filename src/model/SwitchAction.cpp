/*
 * Decodes and encodes the bytes of a switch action, which a record holds twice: the normal one at
 * offset 0 and the hold one at kHoldAction. Load splits an action into the page's working tables,
 * the name lists give a code its text by position, and the Row and With functions translate IA
 * option bits to pop-up rows and back. CheckAud searches the stored records in Module1::DataSw, so
 * it sees an edit only once that has been written there.
 */
#include "model/SwitchAction.h"

#include "model/Module1.h"

using namespace SwitchRecord;

namespace SwitchAction {
namespace {

constexpr int kSearchedRecords = 80;  // the eight pages with their tenth slots

constexpr int kMomentaryBit = 0;
constexpr int kFloatClearBit = 1;
constexpr int kFloatKeepBit = 2;
constexpr int kGroupLowBit = 5;
constexpr int kGroupHighBit = 6;

std::int64_t Bit(int bit) {
    return std::int64_t{1} << bit;
}

bool IsLinkModeIa(std::span<const std::uint8_t> record, int base) {
    return record[base + kType] == static_cast<std::uint8_t>(SwitchType::Ia) &&
           IsLinkMode(record[base + kParameter]);
}

bool HoldsTarget(std::span<const std::uint8_t> record, int base, std::int64_t target) {
    // The polarity flag is masked off, so a reversed entry occupies its target just like a normal
    // one.
    for (int entry = 0; entry < kAudioEntries; ++entry) {
        if ((record[base + kAudio + entry] & ~kReversed) == target) return true;
    }
    return false;
}

QStringList Numbered(const QString& prefix, int from, int to) {
    QStringList names;
    for (int n = from; n <= to; ++n) names << prefix + QString::number(n);
    return names;
}

}  // namespace

Loaded Load(std::span<const std::uint8_t> record, int base) {
    Loaded action;
    action.type = record[base + kType];
    for (int i = 0; i < kAudioEntries; ++i) {
        const std::uint8_t audio = record[base + kAudio + i];
        // One byte carries both target and polarity; they go to columns 0 and 1, and column 2
        // stays 0.
        action.audio[i] = {audio & ~kReversed, (audio & kReversed) != 0 ? 1 : 0, 0};
        for (int j = 0; j < kMessageSize; ++j) action.midi[i][j] = record[base + kMidi + kMessageSize * i + j];
    }
    return action;
}

const QStringList& TypeNames() {
    static const QStringList names = {"None",  "Preset", "IA",    "Tap Tempo", "IA Store", "Goto Page", "Page+",
                                      "Page-", "Bank+",  "Bank-", "Inc+",      "Inc-",     "Pst.BPM+",  "Pst.BPM-"};
    return names;
}

const QStringList& LedNames() {
    static const QStringList names = {"None", "Blue", "Red", "Purple"};
    return names;
}

const QStringList& TargetNames() {
    // The position is the stored code: "Loop.10" is 10, "In.2" 11, "Func.1" 15 and "Mute" 19. The
    // length must stay equal to kTargets, which TargetText uses as its bound.
    static const QStringList names = QStringList{"None"} + Numbered("Loop.", 1, 10) +
                                     QStringList{"In.2", "In.Buf", "Out.L", "Out.R"} +
                                     Numbered("Func.", 1, 4) + QStringList{"Mute"};
    return names;
}

const QStringList& PolarityNames() {
    static const QStringList names = {"Normal", "Reverse"};
    return names;
}

QString TargetText(std::int64_t target) {
    return target >= 0 && target < kTargets ? TargetNames()[target] : QString::number(target);
}

std::int64_t CheckAud(std::int64_t target, std::int64_t editedRecord, int editedBase) {
    // Target 0 is "None", which many entries may hold at once, so it must not be searched for.
    if (target == 0) return 1;
    for (int record = 0; record < kSearchedRecords; ++record) {
        const std::span<const std::uint8_t> bytes = Module1::DataSw[record];
        for (const int base : {0, kHoldAction}) {
            // Only the edited action is left out. The other action of the same record still counts
            // as a holder of its targets.
            if (record == editedRecord && base == editedBase) continue;
            if (IsLinkModeIa(bytes, base) && HoldsTarget(bytes, base, target)) return 0;
        }
    }
    return 1;
}

bool IsLinkMode(std::int64_t options) {
    return (options & (Bit(kFloatClearBit) | Bit(kFloatKeepBit))) == 0;
}

int SwActionRow(std::int64_t options) {
    return Module1::BitTest(options, kMomentaryBit) ? 1 : 0;
}

int PstChangeRow(std::int64_t options) {
    // The keep bit is tested first, so options with both bits set give row 2. WithPstChange clears
    // both before it sets one.
    if (Module1::BitTest(options, kFloatKeepBit)) return 2;
    return Module1::BitTest(options, kFloatClearBit) ? 1 : 0;
}

int GroupRow(std::int64_t options) {
    return (Module1::BitTest(options, kGroupLowBit) ? 1 : 0) + (Module1::BitTest(options, kGroupHighBit) ? 2 : 0);
}

std::int64_t WithSwAction(std::int64_t options, int row) {
    return row == 0 ? Module1::BitClear(options, kMomentaryBit) : Module1::BitSet(options, kMomentaryBit);
}

std::int64_t WithPstChange(std::int64_t options, int row) {
    const std::int64_t cleared = options & ~(Bit(kFloatClearBit) | Bit(kFloatKeepBit));
    if (row == 0) return cleared;
    return cleared | Bit(row == 1 ? kFloatClearBit : kFloatKeepBit);
}

std::int64_t WithGroup(std::int64_t options, int row) {
    const std::int64_t cleared = options & ~(Bit(kGroupLowBit) | Bit(kGroupHighBit));
    // A row outside 0 to 3 counts as 3. Row 2 on options 33 (bits 0 and 5) clears bit 5, leaving
    // 1, then sets bit 6, giving 65.
    const int group = row < 0 || row > 3 ? 3 : row;
    return cleared | (group & 1 ? Bit(kGroupLowBit) : 0) | (group & 2 ? Bit(kGroupHighBit) : 0);
}

}  // namespace SwitchAction
