#include <QKeyEvent>

#include "toolkit/ListBox.h"

namespace ui {

void ListBox::EditCell(int row, int column) {
    EndEdit(true);
    if (!HasCell(row, column) || !editableColumns_.contains(column)) return;

    if (!editor_) {
        editor_ = new QLineEdit(viewport());
        editor_->setFont(font());
        editor_->setFrame(false);
        editor_->installEventFilter(this);
    }
    edited_ = Cell{row, column};
    PlaceEditor();
    editor_->setAlignment(alignment_);
    editor_->setText(CellText(row, column));
    editor_->selectAll();
    editor_->show();
    editor_->setFocus();
}

void ListBox::PlaceEditor() {
    if (edited_) editor_->setGeometry(CellRect(edited_->row, edited_->column));
}

void ListBox::EndEdit(bool keepText) {
    // Cleared first: hiding the editor, or a message box of the handler, leads here again.
    const std::optional<Cell> cell = std::exchange(edited_, std::nullopt);
    if (!cell) return;
    if (editor_->hasFocus()) setFocus();
    editor_->hide();
    if (!keepText) return;
    SetCellText(cell->row, cell->column, editor_->text());
    CellAction(cell->row, cell->column);
}

bool ListBox::eventFilter(QObject* watched, QEvent* e) {
    if (watched != editor_) return Control::eventFilter(watched, e);

    if (e->type() == QEvent::FocusOut) {
        // The editor's own menu, or a look at another window, does not end the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) EndEdit(true);
    } else if (e->type() == QEvent::Wheel) {
        // The list scrolls on; the edited cell would leave the view with the keyboard in it.
        EndEdit(true);
    } else if (e->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab: EndEdit(true); return true;
            case Qt::Key_Escape: EndEdit(false); return true;
            // These would reach the list and move the selection away from the edited row.
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown: return true;
            default: break;
        }
    }
    return false;
}

}  // namespace ui
