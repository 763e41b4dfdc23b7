#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "model/Areas.h"

inline constexpr int kTitleSize = 16;
using TitleField = std::span<std::uint8_t, kTitleSize>;

// The title of a record in the image; in the page-title area `index` is the switch page.
// Throws std::out_of_range where there is no such title.
TitleField TitleOf(DeviceArea area, std::int64_t index);

// Stores the first 16 characters, padded with spaces; one the unit cannot show becomes '*'.
void EncodeTitle(const QString& text, TitleField field);
QString DecodeTitle(std::span<const std::uint8_t, kTitleSize> field);

// `prefix` followed by `number` with leading zeros, as in "Song.007".
QString Numbered(const QString& prefix, std::int64_t number, int digits);
// A version of the editor or the firmware, as in "1.05".
QString VersionText(int major, int minor);

// Rebuilds every title table and DevOffSet from the image.
void RebuildTitleTables();
