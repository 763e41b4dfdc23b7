/*
 * Fills, empties and selects in pop-ups that have a caption label. A row is checked against the
 * pop-up's rows both when it is set and when it is read, so a value out of range ends as no
 * selection.
 */
#include "pages/CaptionedPopup.h"

void OfferPopup(ui::PopupMenu* popup, ui::Label* caption, const QString& captionText, const QStringList& rows,
                std::int64_t selected) {
    popup->RemoveAllRows();
    popup->AddRows(rows);
    popup->setEnabled(true);
    caption->setText(captionText);
    caption->SetTextColor(kCaptionOn);
    // Comes after AddRows, because the range check needs the new row count.
    SelectRow(popup, selected);
}

void SetPopupOff(ui::PopupMenu* popup, ui::Label* caption) {
    popup->RemoveAllRows();
    popup->setEnabled(false);
    caption->setText("Null");
    caption->SetTextColor(kCaptionOff);
}

void SelectRow(ui::PopupMenu* popup, std::int64_t row) {
    popup->SetSelectedIndex(row >= 0 && row < popup->RowCount() ? static_cast<int>(row) : -1);
}

std::optional<int> ChosenRow(const ui::PopupMenu* popup) {
    const int row = popup->SelectedIndex();
    if (row < 0 || row >= popup->RowCount()) return std::nullopt;
    return row;
}
