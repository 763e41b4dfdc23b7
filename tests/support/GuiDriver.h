#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "support/Image.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"

// Does to the real controls what a person would.
namespace user {

// Shows the window and waits until it has the keyboard.
void Show(QWidget& window);

// These go through the window, to whichever control lies on top at the middle of `widget`.
void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
void DoubleClick(QWidget* widget);
void MoveOver(QWidget* widget);

// To the control that has the focus.
void Type(const QString& text);
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// Clicks the pop-up open, then picks the row in its list with the arrows and Return.
void Choose(ui::PopupMenu* popup, int row);
// In a pop-up that is open.
void ClickRowOfOpenList(ui::PopupMenu* popup, int row);

void ClickCell(ui::ListBox* list, int row, int column = 0, Qt::KeyboardModifiers modifiers = {});
void DoubleClickRow(ui::ListBox* list, int row);
void RightClickRow(ui::ListBox* list, int row);
// The steps of a drag; a row beyond those in view is a place outside the list.
void PressRow(ui::ListBox* list, int row);
void MoveToRow(ui::ListBox* list, int row);
void ReleaseOnRow(ui::ListBox* list, int row);
void DragRow(ui::ListBox* list, int from, int to);

// Runs `act` on the next modal dialog or menu, from inside its event loop.
void OnNextDialog(std::function<void(QWidget*)> act);

}  // namespace user

QColor ColorAt(QWidget* widget, const QPoint& position);

inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}
