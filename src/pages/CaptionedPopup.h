#pragma once

#include <QColor>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "toolkit/Controls.h"
#include "toolkit/PopupMenu.h"

// A pop-up under its caption, either offered or off. Nothing here looks at a page's guard: callers
// hold it, since rebuilding and selecting fire SelectionChanged. Nothing here writes the image.

inline constexpr QColor kCaptionOn{0xFF, 0xFF, 0xFF};
inline constexpr QColor kCaptionOff{0x22, 0x22, 0x22};

// Rebuilt with `rows`, enabled, the caption in white, and row `selected` selected when the pop-up
// has it, else none. A stored byte becomes a row by its field's coding (the tempo is code - 39).
void OfferPopup(ui::PopupMenu* popup, ui::Label* caption, const QString& captionText, const QStringList& rows,
                std::int64_t selected);

// Emptied, disabled, and the caption "Null" in grey.
void SetPopupOff(ui::PopupMenu* popup, ui::Label* caption);

// For a pop-up that keeps its rows: selects `row`, or none when it has no such row.
void SelectRow(ui::PopupMenu* popup, std::int64_t row);

// What a selection handler acts on: the selected row, when one is.
std::optional<int> ChosenRow(const ui::PopupMenu* popup);
