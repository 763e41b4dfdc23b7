#pragma once

#include <QString>

#include "model/Titles.h"

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 5;

inline QString EditorVersionText() {
    return VersionText(kVersionMajor, kVersionMinor);
}
