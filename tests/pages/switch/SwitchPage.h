#pragma once

#include <QApplication>

#include "support/EditorTest.h"
#include "support/Image.h"

// The real main window with its switch page in front.
class SwitchPage : public EditorTest {
protected:
    SwitchPage() {
        ShowWorkingWindow();
        user::Click(main.Btn_MainSw);
    }

    static std::span<std::uint8_t> Record(int number) { return Module1::DataSw[number]; }

    // The image as it is now, to compare with after the bytes that a choice may write were set.
    static ByteVector Image() { return ImageSnapshot(); }

    QStringList Rows(const ui::PopupMenu* popup) const {
        QStringList rows;
        for (int row = 0; row < popup->RowCount(); ++row) rows << popup->RowText(row);
        return rows;
    }

    QStringList Row(const ui::ListBox* list, int row) const {
        QStringList cells;
        for (int column = 1; column < 6; ++column) cells << list->CellText(row, column);
        return cells;
    }

    QStringList Captions(const std::vector<ui::Label*>& labels) const {
        QStringList texts;
        for (const ui::Label* const label : labels) texts << label->text();
        return texts;
    }

    std::vector<bool> Usable(const std::vector<ui::PopupMenu*>& popups) const {
        std::vector<bool> usable;
        for (const ui::PopupMenu* const popup : popups) usable.push_back(popup->isEnabled());
        return usable;
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    Ctn_Sw& sw = *main.Ctn_Sw1;
};
