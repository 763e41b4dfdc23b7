/*
 * Sends synthetic mouse and key events to the running widgets. The mouse functions reduce a widget
 * or list cell to a Spot, a native window with a position in it, and Mouse() delivers the event
 * there, so Qt finds the receiving control as it would for a real pointer. Typed text goes
 * straight to the focus widget, key presses through the focus window. Functions that take a list
 * row scroll to it first, except the move and release steps, which take the list as the drag has
 * left it.
 */
#include "support/GuiDriver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>

namespace user {
namespace {

struct Spot {
    QWindow* window;
    QPoint position;
};

// windowHandle() is null until the top-level window has been created natively, so show the window
// before aiming at anything in it.
Spot At(QWidget* widget, const QPoint& position) {
    return {widget->window()->windowHandle(), widget->mapTo(widget->window(), position)};
}

Spot Middle(QWidget* widget) {
    return At(widget, widget->rect().center());
}

// The cell's rectangle is relative to the viewport, so the mapping starts there and not at the
// list itself.
Spot CellOf(ui::ListBox* list, int row, int column = 0) {
    return At(list->viewport(), list->CellRect(row, column).center());
}

void Mouse(QTest::MouseAction action, const Spot& spot, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseEvent(action, spot.window, button, modifiers, spot.position);
}

}  // namespace

void Show(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Click(QWidget* widget, Qt::MouseButton button) {
    Mouse(QTest::MouseClick, Middle(widget), button);
}

void DoubleClick(QWidget* widget) {
    Mouse(QTest::MouseDClick, Middle(widget));
}

void MoveOver(QWidget* widget) {
    Mouse(QTest::MouseMove, Middle(widget), Qt::NoButton);
}

// One key for each character, as a keyboard sends it: one beyond ASCII comes as its text alone,
// one beyond 16 bits as both its halves.
void Type(const QString& text) {
    QWidget* const focused = QApplication::focusWidget();
    // Without a focus widget the text is dropped and no failure is reported.
    if (!focused) return;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].unicode() < 128) {
            QTest::keyClicks(focused, text.mid(at, 1));
            continue;
        }
        // U+1D11E is stored as D834 DD1E: both go in one event and the index then skips the
        // second. A lone half is sent by itself.
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, text.mid(at, pair ? 2 : 1),
                            Qt::NoModifier);
        if (pair) ++at;
    }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = QApplication::focusWindow();
    // The offscreen platform gives no window the focus back when a pop-up closes.
    if (!window && QApplication::focusWidget()) window = QApplication::focusWidget()->window()->windowHandle();
    if (window) QTest::keyClick(window, key, modifiers);
}

void Choose(ui::PopupMenu* popup, int row) {
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(popup->isEnabled() && row < popup->RowCount()) << "row " << row << " cannot be chosen";
    auto* const combo = popup->findChild<QComboBox*>();
    Click(popup);
    ASSERT_TRUE(combo->view()->isVisible()) << "the click opened no list";
    // Home makes the start independent of the current choice: row 2 is Home, Down, Down, Return.
    QTest::keyClick(combo->view(), Qt::Key_Home);
    for (int step = 0; step < row; ++step) QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
}

void ClickRowOfOpenList(ui::PopupMenu* popup, int row) {
    auto* const view = popup->findChild<QComboBox*>()->view();
    ASSERT_TRUE(view->isVisible());
    const QModelIndex index = view->model()->index(row, 0);
    // Scroll before asking for the rectangle, or a row out of view would give a point outside the
    // viewport.
    view->scrollTo(index);
    Mouse(QTest::MouseClick, At(view->viewport(), view->visualRect(index).center()));
}

void ClickCell(ui::ListBox* list, int row, int column, Qt::KeyboardModifiers modifiers) {
    list->ScrollToRow(row);
    Mouse(QTest::MouseClick, CellOf(list, row, column), Qt::LeftButton, modifiers);
}

void DoubleClickRow(ui::ListBox* list, int row) {
    list->ScrollToRow(row);
    Mouse(QTest::MouseDClick, CellOf(list, row));
}

void RightClickRow(ui::ListBox* list, int row) {
    list->ScrollToRow(row);
    Mouse(QTest::MouseClick, CellOf(list, row), Qt::RightButton);
}

void PressRow(ui::ListBox* list, int row) {
    list->ScrollToRow(row);
    Mouse(QTest::MousePress, CellOf(list, row));
}

void MoveToRow(ui::ListBox* list, int row) {
    Mouse(QTest::MouseMove, CellOf(list, row), Qt::NoButton);
}

void ReleaseOnRow(ui::ListBox* list, int row) {
    Mouse(QTest::MouseRelease, CellOf(list, row));
}

void DragRow(ui::ListBox* list, int from, int to) {
    PressRow(list, from);
    Spot aside = CellOf(list, from);
    // A drag begins only after the pointer has moved this far from the press, so one move goes
    // sideways before the list scrolls to the target row.
    aside.position.rx() += QApplication::startDragDistance();
    Mouse(QTest::MouseMove, aside, Qt::NoButton);
    list->ScrollToRow(to);
    MoveToRow(list, to);
    ReleaseOnRow(list, to);
}

// Call this before the action that opens the dialog, because a modal loop blocks the caller. The
// zero timer first fires inside an event loop and, while nothing is open, sets itself again, so it
// waits as long as it takes.
void OnNextDialog(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, qApp, [act = std::move(act)] {
        // A menu is looked for first, since it can be open on top of a modal dialog.
        if (QWidget* const menu = QApplication::activePopupWidget()) return act(menu);
        QWidget* const dialog = QApplication::activeModalWidget();
        if (!dialog) return OnNextDialog(act);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        act(dialog);
    });
}

}  // namespace user

QColor ColorAt(QWidget* widget, const QPoint& position) {
    return widget->window()->grab().toImage().pixelColor(widget->mapTo(widget->window(), position));
}
