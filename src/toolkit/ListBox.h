#pragma once

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

#include "toolkit/ContextMenu.h"
#include "toolkit/Control.h"
#include "toolkit/TextFit.h"
#include "toolkit/Theme.h"
#include "toolkit/Timer.h"

namespace ui {

// Rows of text cells with at most one selected row. The list never selects, moves or removes a row
// by itself. A row or column that does not exist reads as empty and ignores what is written to it.
class ListBox : public Control<QAbstractScrollArea>, public HasContextMenu {
public:
    // The columns after those in `widths` share the remaining width equally.
    ListBox(QWidget* parent, int columns = 1, std::vector<int> widths = {}, const QFont& font = Consolas(14));

    // The selected row changed, by the user or by code.
    Event<void()> Change;
    // Comes before the selection; true means handled, and the row is then not selected.
    Event<bool(int row, int column)> CellClick;
    Event<void()> DoubleClick;
    // The user finished editing the cell, which holds the new text.
    Event<void(int row, int column)> CellAction;

    // Asked at paint time, also while the list is disabled.
    Event<QColor(int row, int column)> CellBackgroundPaint;
    Event<QColor(int row, int column)> CellTextPaint;

    // A drag is DragRow, DragEnter, and then either DragReorderRows and DropObjectOnRow, or DragExit.
    // One that leaves the list and comes back goes on with another DragEnter.
    Event<void(int row)> DragRow;
    Event<void()> DragEnter;
    Event<void(int finalRow)> DragReorderRows;
    Event<void()> DropObjectOnRow;
    Event<void()> DragExit;

    // Keeps the user, but not code, from clearing the selection.
    void SetRequiresSelection(bool required) { requiresSelection_ = required; }
    void SetRowsDraggable(bool draggable) { draggable_ = draggable; }
    void SetColumnEditable(int column) { editableColumns_.insert(column); }
    void SetTextAlignment(Qt::Alignment alignment);
    void SetRowHeight(int height);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    void AddRow(const QStringList& cells);
    // A refilled list comes back to the place it was scrolled to.
    void RemoveAllRows();
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    // In the viewport's coordinates.
    QRect CellRect(int row, int column) const;

    int SelectedRow() const { return selected_; }
    bool IsSelected(int row) const { return row == selected_; }
    // A row outside the list selects none (-1).
    void SetSelectedRow(int row);
    void ScrollToRow(int row);

    // Every cell's text as it is drawn, in the viewport's coordinates.
    std::vector<DrawnText> DrawnTexts() const;

    // Opens the editor of a cell in an editable column. Return or leaving the cell ends the edit;
    // Escape discards it.
    void EditCell(int row, int column);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    struct Cell {
        int row;
        int column;
    };

    struct Drag {
        int row;
        QPoint pointer;  // until it has started, where the button went down
        bool started = false;
        bool inside = false;
    };

    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
    bool HasCell(int row, int column) const { return HasRow(row) && column >= 0 && column < columns_; }
    int RowsInView() const;
    int TopRow() const;
    int RowAt(int y) const;
    int ColumnAt(int x) const;
    int ColumnLeft(int column) const;
    void SyncView();
    void Select(int row);
    bool ClickAt(const QPoint& position, bool toggles);
    void PaintCell(QPainter& painter, int row, int column) const;
    QRect TextRoom(int row, int column) const;

    void DragTo(const QPoint& pointer);
    void ScrollUnderDrag();
    int DropRow() const;
    void EndDrag(bool dropped);
    void PaintDropIndicator(QPainter& painter) const;

    void PlaceEditor();
    void EndEdit(bool keepText);

    int columns_;
    std::vector<int> widths_;
    int rowHeight_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    std::set<int> editableColumns_;
    bool requiresSelection_ = false;
    bool draggable_ = false;

    std::vector<QStringList> rows_;
    int selected_ = -1;
    int wantedTopRow_ = 0;  // beyond the last row while the list is being refilled
    bool syncingScrollBar_ = false;

    std::optional<Drag> drag_;
    Timer dragScrollTimer_{nullptr, 40, Timer::kOff};

    std::optional<Cell> edited_;
    QLineEdit* editor_ = nullptr;
};

}  // namespace ui
