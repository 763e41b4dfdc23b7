/*
 * Turns a list's drag events into at most one call of the page's move function per drop. A drag
 * starts in DragRow, may report a destination in DragReorderRows, and ends in DropObjectOnRow or
 * DragExit. State holds references to the page's own variables, so these must outlive the binding.
 */
#include "pages/DragBinding.h"

DragBinding::DragBinding(ui::ListBox* list, State state, Move move)
    : list_(list), state_(state), move_(std::move(move)) {
    list_->SetRowsDraggable(true);
    list_->DragRow.Connect(this, &DragBinding::DragRow);
    list_->DragEnter.Connect(this, &DragBinding::DragEnter);
    list_->DragReorderRows.Connect(this, &DragBinding::DragReorderRows);
    list_->DropObjectOnRow.Connect(this, &DragBinding::DropObjectOnRow);
    list_->DragExit.Connect(this, &DragBinding::DragExit);
}

void DragBinding::SetDragging(std::int64_t dragging) {
    state_.dragging = dragging;
    list_->viewport()->update();
}

void DragBinding::DragRow(int row) {
    SetDragging(1);
    state_.guard = 1;
    state_.source = row;
    reported_ = false;
}

void DragBinding::DragEnter() {
    SetDragging(1);
}

void DragBinding::DragReorderRows(int row) {
    state_.destination = row;
    reported_ = true;
    state_.guard = 1;
    list_->SetSelectedRow(row);
}

void DragBinding::DropObjectOnRow() {
    const auto isRow = [this](std::int64_t row) { return row >= 0 && row < list_->RowCount(); };
    const std::int64_t source = state_.source, destination = state_.destination;
    // Without a report, the destination may be left over from an earlier drag. The exchange clears
    // the report before move_ runs, so it cannot be used twice.
    if (std::exchange(reported_, false) && source != destination && isRow(source) && isRow(destination)) {
        move_(source, destination);
    }
    DragExit();
}

void DragBinding::DragExit() {
    reported_ = false;
    SetDragging(0);
    state_.guard = 0;
}

void ShowDragInGrey(ui::ListBox* list, const std::int64_t& dragging) {
    // The flag is captured by reference and read at each paint, so it must live as long as the
    // list can paint.
    list->CellBackgroundPaint.Connect([list, &dragging](int row, int) {
        return dragging != 0 && !list->IsSelected(row) ? QColor(0x4F, 0x4F, 0x4F) : QColor();
    });
}
