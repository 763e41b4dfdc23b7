#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/ListBox.h"

// Reordering a list's rows by drag, kept in the page's own drag flag, rows and guard:
// - DragRow: flag 1, guard 1, the source is the row, no destination yet;
// - DragEnter: flag 1;
// - DragReorderRows(p): the destination is p, guard 1, then row p is selected (the guard keeps the
//   page's Change from reloading or recalling);
// - the drop: the page's move, when this drag reported a destination that differs from the source
//   and both are rows of the list; then flag 0 and guard 0 in every case;
// - DragExit, also of a cancelled drag: flag 0, guard 0.
// The list repaints on each change of the flag. Takes the list's five drag events.
class DragBinding {
public:
    struct State {
        std::int64_t& dragging;
        std::int64_t& source;
        std::int64_t& destination;
        std::int64_t& guard;
    };
    using Move = std::function<void(std::int64_t source, std::int64_t destination)>;

    DragBinding(ui::ListBox* list, State state, Move move);

private:
    void DragRow(int row);
    void DragEnter();
    void DragReorderRows(int row);
    void DropObjectOnRow();
    void DragExit();
    void SetDragging(std::int64_t dragging);

    ui::ListBox* list_;
    State state_;
    Move move_;
    bool reported_ = false;
};

// While `dragging` is not 0 the list's unselected rows are dark grey (&h4F4F4F). Takes the list's
// CellBackgroundPaint; the other colours stay the list's own.
void ShowDragInGrey(ui::ListBox* list, const std::int64_t& dragging);
