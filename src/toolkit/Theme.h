#pragma once

#include <QColor>
#include <QFont>

namespace ui {

inline constexpr QColor kBlack{0x00, 0x00, 0x00};
inline constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
inline constexpr QColor kBlue{0x00, 0x80, 0xFF};
inline constexpr QColor kGreen{0x00, 0x80, 0x00};
inline constexpr QColor kRed{0xFF, 0x00, 0x00};

enum FontStyle { kPlain, kBold, kItalic };

inline constexpr int kDefaultFontSize = 13;

// Sizes are pixels, like the layouts that the texts must fit.
QFont SystemFont(int size = kDefaultFontSize, FontStyle style = kPlain);
QFont Consolas(int size, FontStyle style = kPlain);

// Gives the application its style, palette and font, the same on every desktop.
void ApplyTheme();

}  // namespace ui
