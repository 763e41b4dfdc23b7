#pragma once

#include <array>
#include <cstdint>
#include <vector>

// What "Copy to" copies in the image, once the copy dialog has answered.

struct ByteRange {
    int first;
    int last;  // included
};

// The parts of a preset, by CopyArea: All, Audio, MIDI, Title.
inline constexpr std::array<ByteRange, 4> kPresetCopyParts{{{0, 191}, {0, 103}, {104, 175}, {176, 191}}};

// The copy dialog's row for all presets, after the 800 presets and the global preset.
inline constexpr std::int64_t kAllPresetsRow = 801;

// Copies one part of preset `source` into the presets that dialog row `target` names: one preset,
// the global preset (800) or every record 0 to 800 (801), the source included. Returns the records
// written, in ascending order; none for a part or a row that the dialog does not have.
std::vector<std::int64_t> CopyPresetPart(std::int64_t source, std::int64_t target, std::int64_t part);
