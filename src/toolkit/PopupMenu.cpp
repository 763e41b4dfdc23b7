#include "toolkit/PopupMenu.h"

#include <QComboBox>
#include <QWheelEvent>
#include <algorithm>

namespace ui {
namespace {

class ComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // Scrolling past a closed pop-up must not change a setting.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};

}  // namespace

// The combo box inherits the font: setting it on the combo box would build its list's window at once.
PopupMenu::PopupMenu(QWidget* parent, const QFont& font) : Control(parent) {
    setFont(font);
    combo_ = new ComboBox(this);
    combo_->setFocusPolicy(Qt::NoFocus);
    combo_->setMaxVisibleItems(20);
    connect(combo_, &QComboBox::activated, this, &PopupMenu::SetSelectedIndex);
}

int PopupMenu::RowCount() const {
    return combo_->count();
}

QString PopupMenu::RowText(int row) const {
    return combo_->itemText(row);
}

void PopupMenu::SetRowText(int row, const QString& text) {
    combo_->setItemText(row, text);
}

void PopupMenu::AddRow(const QString& text) {
    AddRows({text});
}

void PopupMenu::AddRows(const QStringList& texts) {
    InsertRows(RowCount(), texts);
}

void PopupMenu::InsertRow(int row, const QString& text) {
    InsertRows(std::clamp(row, 0, RowCount()), {text});
}

void PopupMenu::InsertRows(int row, const QStringList& texts) {
    combo_->insertItems(row, texts);
    if (row <= selected_) selected_ += static_cast<int>(texts.size());
    combo_->setCurrentIndex(selected_);
}

void PopupMenu::RemoveRow(int row) {
    if (!HasRow(row)) return;
    combo_->removeItem(row);
    if (row == selected_) return SetSelectedIndex(-1);
    if (row < selected_) --selected_;
    combo_->setCurrentIndex(selected_);
}

void PopupMenu::RemoveAllRows() {
    combo_->clear();
    SetSelectedIndex(-1);
}

void PopupMenu::SetSelectedIndex(int row) {
    if (!HasRow(row)) row = -1;
    combo_->setCurrentIndex(row);
    if (std::exchange(selected_, row) != row) SelectionChanged();
}

void PopupMenu::resizeEvent(QResizeEvent*) {
    combo_->resize(size());
}

}  // namespace ui
