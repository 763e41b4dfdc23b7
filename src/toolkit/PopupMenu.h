#pragma once

#include <QStringList>
#include <QWidget>

#include "toolkit/Control.h"
#include "toolkit/TextFit.h"
#include "toolkit/Theme.h"

class QComboBox;

namespace ui {

// A pop-up whose selection moves only when the user or the page moves it. Its handlers write into
// the device image, so the combo box, which selects rows of its own accord, is kept out of reach:
// it never takes the keyboard, and only a choice in its open list changes it.
class PopupMenu : public Control<QWidget> {
public:
    explicit PopupMenu(QWidget* parent, const QFont& font = Consolas(14));

    // Another row, or none, became the selected one: by the user, by code or by removing rows.
    Event<void()> SelectionChanged;

    int RowCount() const;
    QString RowText(int row) const;
    void SetRowText(int row, const QString& text);

    // The selected item stays selected, silently, when other rows come and go.
    void AddRow(const QString& text);
    void AddRows(const QStringList& texts);
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void RemoveAllRows();

    int SelectedIndex() const { return selected_; }
    QString SelectedText() const { return RowText(selected_); }
    // An index outside the rows selects none (-1).
    void SetSelectedIndex(int row);

    // The selected text, closed, then every row of the open list.
    std::vector<DrawnText> DrawnTexts() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
    void InsertRows(int row, const QStringList& texts);

    QComboBox* combo_;
    int selected_ = -1;
};

}  // namespace ui
