#pragma once

#include <QColor>

#include "toolkit/PopupMenu.h"

inline constexpr QColor kUnusedCaption{0x22, 0x22, 0x22};

// Whether the selection is a row that the handler may act on.
inline bool IsChoice(const ui::PopupMenu* popup) {
    return popup->SelectedIndex() >= 0 && popup->SelectedIndex() < popup->RowCount();
}
