/*
 * Wraps a combo box so that selected_, not the combo box, decides which row is selected. Code and
 * the user's choice in the open list both go through SetSelectedIndex, which raises
 * SelectionChanged on a real change. Inserting or removing rows adjusts selected_ first and then
 * sets the combo box back to it, undoing any row Qt picked meanwhile. Closed text and list rows
 * are drawn by the fit rule instead of the style.
 */
#include "toolkit/PopupMenu.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>

namespace ui {
namespace {

class ComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Where the style puts the closed pop-up's text.
    QRect TextRoom() const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
            .adjusted(1, 0, -1, 0);
    }

protected:
    // Scrolling past a closed pop-up must not change a setting.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The text is taken out of the option so that the style paints only the frame, the arrow
        // and any icon; otherwise it would appear twice, once unfitted.
        const QString text = option.currentText;
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        painter.setPen(palette().color(ColorGroupOf(this), QPalette::ButtonText));
        DrawFitted(painter, TextRoom(), Qt::AlignLeft | Qt::AlignVCenter, font(), text);
    }
};

// The rows of the open list.
class RowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Blank space left and right of a row's text. DrawnTexts uses it too, so that its rooms match
    // what paint does.
    static constexpr int kMargin = 4;

    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        const QString text = option.text;
        // The style still draws the row's background and selection, but no text of its own.
        option.text.clear();
        const QWidget* const view = option.widget;
        view->style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, view);
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        DrawFitted(*painter, option.rect.adjusted(kMargin, 0, -kMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   option.font, text);
    }
};

}  // namespace

// The combo box inherits the font: setting it on the combo box would build its list's window at once.
PopupMenu::PopupMenu(QWidget* parent, const QFont& font) : Control(parent) {
    setFont(font);
    combo_ = new ComboBox(this);
    combo_->setFocusPolicy(Qt::NoFocus);
    combo_->setMaxVisibleItems(20);
    combo_->setItemDelegate(new RowDelegate(combo_));
    // Qt emits activated only for a user's choice, so the setCurrentIndex calls below do not come
    // back through this connection.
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

// A row out of range is moved to the nearest end: with 3 rows, 9 appends and -5 inserts at the
// top.
void PopupMenu::InsertRow(int row, const QString& text) {
    InsertRows(std::clamp(row, 0, RowCount()), {text});
}

void PopupMenu::InsertRows(int row, const QStringList& texts) {
    combo_->insertItems(row, texts);
    // Rows put at or above the selected one push it down: with row 2 selected, two texts inserted
    // at 1 make it row 4. With none selected, -1 is below any valid row and stays.
    if (row <= selected_) selected_ += static_cast<int>(texts.size());
    // Qt selects a row by itself when an empty combo box gets its first rows; this puts back -1.
    combo_->setCurrentIndex(selected_);
}

void PopupMenu::RemoveRow(int row) {
    if (!HasRow(row)) return;
    combo_->removeItem(row);
    // Losing the selected row is a real change and raises SelectionChanged, whereas losing an
    // earlier one only shifts the index, as from 4 to 3.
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
    // selected_ already holds the new row when the handlers run, so they can read SelectedIndex
    // and SelectedText. Choosing the same row again raises nothing.
    if (std::exchange(selected_, row) != row) SelectionChanged();
}

std::vector<DrawnText> PopupMenu::DrawnTexts() const {
    std::vector<DrawnText> texts;
    AddDrawn(texts, SelectedText(), combo_->font(), static_cast<const ComboBox*>(combo_)->TextRoom());
    // The open list is at least as wide as the pop-up, less its frame and, with many rows, its scroll bar.
    int rowWidth = width() - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 2 * RowDelegate::kMargin;
    // The scroll bar appears from the 21st row on. A pop-up 120 wide with a frame of 1 leaves 110
    // for a row's text, and 96 beside a scroll bar of 14.
    if (RowCount() > combo_->maxVisibleItems()) rowWidth -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int row = 0; row < RowCount(); ++row)
        AddDrawn(texts, RowText(row), combo_->font(), QRect(RowDelegate::kMargin, 0, rowWidth, height()));
    return texts;
}

void PopupMenu::resizeEvent(QResizeEvent*) {
    combo_->resize(size());
}

}  // namespace ui
