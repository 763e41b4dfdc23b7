/*
 * Copies a byte range of one preset over the same range of another preset or of all of them.
 */
#include "model/RecordCopy.h"

#include <algorithm>

#include "model/Areas.h"

std::vector<std::int64_t> CopyPresetPart(std::int64_t source, std::int64_t target, std::int64_t part) {
    constexpr DeviceArea kArea = DeviceArea::Presets;
    if (!HasRecord(kArea, source) || part < 0 || part >= std::ssize(kPresetCopyParts)) return {};

    std::vector<std::int64_t> targets;
    if (HasRecord(kArea, target)) targets = {target};
    if (target == kAllPresetsRow) {
        for (std::int64_t record = 0; record < LayoutOf(kArea).records; ++record) targets.push_back(record);
    }
    const ByteRange range = kPresetCopyParts[part];
    const auto from = RecordBytes(kArea, source).subspan(range.first, range.last - range.first + 1);
    for (const std::int64_t record : targets) {
        // The source is skipped because std::ranges::copy must not write to the start of the range
        // it reads; it still counts among the returned records.
        if (record != source) std::ranges::copy(from, RecordBytes(kArea, record).begin() + range.first);
    }
    return targets;
}
