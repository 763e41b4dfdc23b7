/*
 * Moves a row of the list by mouse, with drag_ holding the state of the gesture. Mouse moves turn
 * a press into a drag once the pointer has gone far enough; from then on DragTo keeps the position
 * and reports each crossing of the list's border. EndDrag finishes it, and clears drag_ before any
 * handler hears of the outcome.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "toolkit/ListBox.h"

// A row never leaves its list, so a drag is plain mouse tracking and not the desktop's drag and drop.
namespace ui {

void ListBox::mouseMoveEvent(QMouseEvent* e) {
    if (!drag_) return;
    if (!(e->buttons() & Qt::LeftButton) || !HasRow(drag_->row)) return EndDrag(false);

    if (!drag_->started) {
        if ((e->pos() - drag_->pointer).manhattanLength() < QApplication::startDragDistance()) return;
        drag_->started = drag_->inside = true;
        dragScrollTimer_.SetRunMode(Timer::kRepeating);
        // The handler can end the drag, hence the new test of drag_ before DragEnter.
        DragRow(drag_->row);
        if (drag_) DragEnter();
    }
    DragTo(e->pos());
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    DragTo(e->pos());
    EndDrag(true);
}

void ListBox::DragTo(const QPoint& pointer) {
    if (!drag_ || !drag_->started) return;
    drag_->pointer = pointer;
    viewport()->update();

    const bool inside = rect().contains(viewport()->mapToParent(pointer));
    if (std::exchange(drag_->inside, inside) == inside) return;
    inside ? DragEnter() : DragExit();
}

void ListBox::ScrollUnderDrag() {
    if (!drag_ || !drag_->inside) return;
    // With rows 18 high in a view of 200, y below 6 scrolls up and y from 194 scrolls down.
    const int edge = rowHeight_ / 3;
    const int y = drag_->pointer.y();
    if (y < edge) verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
    if (y >= viewport()->height() - edge) verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
}

int ListBox::DropRow() const {
    return std::min(RowAt(drag_->pointer.y()), RowCount() - 1);
}

void ListBox::EndDrag(bool dropped) {
    if (!drag_) return;
    const bool inside = drag_->inside;  // outside, its DragExit has been reported
    // Read before the reset, because DropRow looks into drag_.
    const int finalRow = DropRow();
    drag_.reset();
    dragScrollTimer_.SetRunMode(Timer::kOff);
    viewport()->update();

    if (!inside) return;
    if (!dropped) return DragExit();
    DragReorderRows(finalRow);
    DropObjectOnRow();
}

void ListBox::PaintDropIndicator(QPainter& painter) const {
    if (!drag_ || !drag_->inside) return;
    const QRect target = CellRect(DropRow(), 0);
    // A row moved down lands below its target, so the line takes the target's last two pixel rows:
    // 58 and 59 for a row at 40 to 59.
    const int y = DropRow() > drag_->row ? target.bottom() - 1 : target.top();
    painter.fillRect(0, y, viewport()->width(), 2, kBlue);
}

}  // namespace ui
