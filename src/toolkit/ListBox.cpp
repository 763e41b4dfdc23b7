#include "toolkit/ListBox.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <numeric>

namespace ui {
namespace {

constexpr int kTextMargin = 3;
constexpr int kRowSpacing = 3;

QColor Or(const QColor& color, const QColor& fallback) {
    return color.isValid() ? color : fallback;
}

}  // namespace

ListBox::ListBox(QWidget* parent, int columns, std::vector<int> widths, const QFont& font)
    : Control(parent),
      columns_(columns),
      widths_(std::move(widths)),
      rowHeight_(QFontInfo(font).pixelSize() + kRowSpacing) {
    setFont(font);
    setFocusPolicy(Qt::ClickFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Window);
    dragScrollTimer_.Action.Connect(this, &ListBox::ScrollUnderDrag);
    SyncView();
}

void ListBox::SetTextAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    viewport()->update();
}

void ListBox::SetRowHeight(int height) {
    rowHeight_ = std::max(height, 1);
    SyncView();
}

void ListBox::AddRow(const QStringList& cells) {
    rows_.emplace_back(cells).resize(columns_);
    SyncView();
}

void ListBox::RemoveAllRows() {
    EndEdit(false);
    // The Change of a press may refill the list; that press can still become a drag.
    if (drag_ && drag_->started) EndDrag(false);
    rows_.clear();
    SyncView();
    Select(-1);
}

QString ListBox::CellText(int row, int column) const {
    return HasCell(row, column) ? rows_[row][column] : QString();
}

void ListBox::SetCellText(int row, int column, const QString& text) {
    if (!HasCell(row, column)) return;
    rows_[row][column] = text;
    viewport()->update();
}

void ListBox::SetSelectedRow(int row) {
    ScrollToRow(row);
    Select(row);
}

void ListBox::Select(int row) {
    if (!HasRow(row)) row = -1;
    if (std::exchange(selected_, row) == row) return;
    viewport()->update();
    Change();
}

void ListBox::ScrollToRow(int row) {
    if (!HasRow(row)) return;
    wantedTopRow_ = std::clamp(TopRow(), row - RowsInView() + 1, row);
    SyncView();
}

// Not the viewport's height: that is stale until a hidden page is first shown.
int ListBox::RowsInView() const {
    return std::max((height() - 2 * frameWidth()) / rowHeight_, 1);
}

int ListBox::TopRow() const {
    return verticalScrollBar()->value();
}

int ListBox::RowAt(int y) const {
    return TopRow() + y / rowHeight_;
}

int ListBox::ColumnAt(int x) const {
    int column = 0;
    while (column + 1 < columns_ && ColumnLeft(column + 1) <= x) ++column;
    return column;
}

int ListBox::ColumnLeft(int column) const {
    const int given = std::min(column, static_cast<int>(widths_.size()));
    const int left = std::accumulate(widths_.begin(), widths_.begin() + given, 0);
    if (column == given) return left;
    return left + std::max(viewport()->width() - left, 0) * (column - given) / (columns_ - given);
}

QRect ListBox::CellRect(int row, int column) const {
    if (column < 0 || column >= columns_) return {};
    const int left = ColumnLeft(column);
    return {left, (row - TopRow()) * rowHeight_, ColumnLeft(column + 1) - left, rowHeight_};
}

void ListBox::SyncView() {
    const QScopedValueRollback syncing(syncingScrollBar_, true);
    verticalScrollBar()->setRange(0, std::max(RowCount() - RowsInView(), 0));
    verticalScrollBar()->setPageStep(RowsInView());
    verticalScrollBar()->setValue(wantedTopRow_);
    PlaceEditor();
    viewport()->update();
}

void ListBox::resizeEvent(QResizeEvent*) {
    SyncView();
}

void ListBox::scrollContentsBy(int, int) {
    if (!syncingScrollBar_) wantedTopRow_ = TopRow();
    PlaceEditor();
    viewport()->update();
}

void ListBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int end = std::min(TopRow() + RowsInView() + 1, RowCount());
    for (int row = TopRow(); row < end; ++row) {
        for (int column = 0; column < columns_; ++column) PaintCell(painter, row, column);
    }
    PaintDropIndicator(painter);
}

void ListBox::PaintCell(QPainter& painter, int row, int column) const {
    const QRect cell = CellRect(row, column);
    painter.fillRect(cell, Or(CellBackgroundPaint(row, column), IsSelected(row) ? kGreen : kBlack));
    painter.setPen(Or(CellTextPaint(row, column), IsSelected(row) ? kBlack : kWhite));
    // Centred by its capitals: the line box of some fonts is taller than a row and loses descenders.
    const int baseline = cell.top() + (rowHeight_ + QFontMetrics(font()).capHeight()) / 2;
    DrawFitted(painter, TextRoom(row, column), alignment_, font(), CellText(row, column), baseline);
}

// What can be seen of the cell: a column laid out under the scroll bar is cut there.
QRect ListBox::TextRoom(int row, int column) const {
    const int margin = alignment_ & Qt::AlignHCenter ? 0 : kTextMargin;
    QRect room = CellRect(row, column);
    room.setRight(std::min(room.right(), viewport()->width() - 1));
    return room.adjusted(margin, 0, -margin, 0);
}

std::vector<DrawnText> ListBox::DrawnTexts() const {
    std::vector<DrawnText> texts;
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < columns_; ++column)
            AddDrawn(texts, CellText(row, column), font(), TextRoom(row, column));
    }
    return texts;
}

bool ListBox::event(QEvent* e) {
    switch (e->type()) {
        // After any of these the release of the mouse button may never arrive.
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::WindowDeactivate:
        case QEvent::WindowBlocked: EndDrag(false); break;
        default: break;
    }
    return Control::event(e);
}

// As over the edited cell (ListBoxEditor.cpp).
void ListBox::wheelEvent(QWheelEvent* e) {
    EndEdit(true);
    Control::wheelEvent(e);
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    if (drag_ && drag_->started) {
        if (e->key() == Qt::Key_Escape) EndDrag(false);
        return;
    }
    int row = selected_;
    switch (e->key()) {
        case Qt::Key_Up: row -= 1; break;
        case Qt::Key_Down: row += 1; break;
        case Qt::Key_PageUp: row -= RowsInView(); break;
        case Qt::Key_PageDown: row += RowsInView(); break;
        case Qt::Key_Home: row = 0; break;
        case Qt::Key_End: row = RowCount() - 1; break;
        default: return e->ignore();
    }
    if (RowCount() > 0) SetSelectedRow(std::clamp(row, 0, RowCount() - 1));
}

// Returns whether the click left its row selected. It never scrolls: the row must stay under the
// pointer for the second click or the drag that may follow.
bool ListBox::ClickAt(const QPoint& position, bool toggles) {
    EndEdit(true);
    const int row = RowAt(position.y());
    if (HasRow(row) && CellClick(row, ColumnAt(position.x()))) return false;
    if (!HasRow(row) || (toggles && IsSelected(row))) {
        if (!requiresSelection_) Select(-1);
        return false;
    }
    Select(row);
    return true;
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    EndDrag(false);
    if (e->button() != Qt::LeftButton) return;
    const int row = RowAt(e->pos().y());
    if (ClickAt(e->pos(), e->modifiers() & Qt::ControlModifier) && draggable_) drag_ = Drag{row, e->pos()};
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && ClickAt(e->pos(), false)) DoubleClick();
}

void ListBox::contextMenuEvent(QContextMenuEvent* e) {
    EndEdit(true);
    OfferContextMenu(e->globalPos());
}

}  // namespace ui
