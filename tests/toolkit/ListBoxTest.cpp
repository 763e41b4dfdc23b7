/*
 * Plays the user on a list box and compares the events it fires, in their order, with the
 * selection, cells and scroll position it ends up with. The fixture registers the list's events by
 * name, with their row and column numbers where they have them, as in "reorder 5"; Fired() returns
 * and empties that record, so tests call it to drop what the preparation caused. Many tests run a
 * table of named cases over one list, so each round first brings the list back to a known state.
 */
#include "toolkit/ListBox.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "support/ControlTest.h"
#include "toolkit/Controls.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Eight rows, with room for eleven.
class ListBoxTest : public ControlTest {
protected:
    ListBoxTest() {
        Fill(8);
        Record(list->Change, "change");
        Record(list->DoubleClick, "double-click");
        Record(list->CellAction, "edited");
        Record(list->DragRow, "drag");
        Record(list->DragEnter, "enter");
        Record(list->DragReorderRows, "reorder");
        Record(list->DropObjectOnRow, "drop");
        Record(list->DragExit, "exit");
    }

    void Fill(int rows) {
        list->RemoveAllRows();
        // The first column holds the row's number, so a test can tell whether rows changed places.
        for (int row = 0; row < rows; ++row) list->AddRow({QString::number(row), "MMMM", "--"});
    }

    void StartDrag(int row) {
        list->SetRowsDraggable(true);
        user::PressRow(list, row);
        user::MoveToRow(list, row + 1);
        // Drops the events of the press and the first move, so a test sees just what happens once
        // the drag is under way.
        Fired();
    }

    // The click handler tries to open the editor and returns true for the editable column alone,
    // so clicks elsewhere still select their row.
    void MakeEditable() {
        list->SetColumnEditable(2);
        list->CellClick.Connect([this](int row, int column) {
            list->EditCell(row, column);
            return column == 2;
        });
    }

    // Row positions used as places to point at. With rows 0 to 7 and room for eleven, 9 falls on
    // empty space inside the list, and 14 falls below the list.
    static constexpr int kEmptySpace = 9;
    static constexpr int kOutside = 14;
    ui::ListBox* list = Add<ui::ListBox>(&window, {10, 10, 300, 200}, 3, std::vector{60});
};

TEST_F(ListBoxTest, TheSelectionMovesAndFiresOnlyWhenItShould) {
    // `required` restrains the user and not the code: an empty click or a ctrl-click keeps row 3,
    // while SetSelectedRow(-1), a row beyond the end and emptying the list all clear the
    // selection. Page down goes from 3 to 7, the last row.
    const struct {
        const char* name;
        bool required;
        int before;
        std::function<void()> act;
        int after;
    } cases[] = {
        {"add and rewrite", true, -1, [&] { list->AddRow({"x"}), list->SetCellText(0, 1, "y"); }, -1},
        {"by code", false, -1, [&] { list->SetSelectedRow(3); }, 3},
        {"the same by code", false, 3, [&] { list->SetSelectedRow(3); }, 3},
        {"none by code", true, 3, [&] { list->SetSelectedRow(-1); }, -1},
        {"beyond the rows", true, 3, [&] { list->SetSelectedRow(8); }, -1},
        {"emptied", true, 3, [&] { list->RemoveAllRows(); }, -1},
        {"click", false, 3, [&] { user::ClickCell(list, 5, 2); }, 5},
        {"click on the same", false, 3, [&] { user::ClickCell(list, 3); }, 3},
        {"empty space", false, 3, [&] { user::ClickCell(list, kEmptySpace); }, -1},
        {"empty space, required", true, 3, [&] { user::ClickCell(list, kEmptySpace); }, 3},
        {"ctrl-click", false, 3, [&] { user::ClickCell(list, 3, 0, Qt::ControlModifier); }, -1},
        {"ctrl-click, required", true, 3, [&] { user::ClickCell(list, 3, 0, Qt::ControlModifier); }, 3},
        {"right-click", false, 3, [&] { user::RightClickRow(list, 5); }, 3},
        {"arrow down", false, 3, [&] { user::PressKey(Qt::Key_Down); }, 4},
        {"arrow up at the top", false, 0, [&] { user::PressKey(Qt::Key_Up); }, 0},
        {"page down", false, 3, [&] { user::PressKey(Qt::Key_PageDown); }, 7},
        {"not draggable", false, 2, [&] { user::DragRow(list, 2, 5); }, 2},
        {"disabled", false, 3, [&] { list->setEnabled(false), user::ClickCell(list, 5); }, 3},
    };
    // The case that disables the list comes last, because the loop does not enable it again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(8);
        list->setFocus();
        list->SetRequiresSelection(c.required);
        list->SetSelectedRow(c.before);
        Fired();

        c.act();

        EXPECT_EQ(list->SelectedRow(), c.after);
        // One change if the row differs from before and none if it is the same, whether code or
        // the user acted. Going from 3 to 3 therefore expects an empty list.
        EXPECT_EQ(Fired(), Events(c.before == c.after ? 0 : 1, "change"));
    }
}

TEST_F(ListBoxTest, CellsOutsideTheListAreEmptyAndIgnoreWrites) {
    // Row 8 is added with one of its three cells. The others exist all the same, so writing to
    // column 2 sticks.
    list->AddRow({"short"});
    list->SetCellText(8, 2, "last");
    // With nine rows and three columns, these lie one step outside on each side: row -1 and row 9,
    // column -1 and column 3.
    for (const auto& [row, column] : {std::pair{-1, 0}, {9, 0}, {0, -1}, {0, 3}}) {
        list->SetCellText(row, column, "x");
        EXPECT_EQ(list->CellText(row, column), "") << row << ", " << column;
    }
    EXPECT_EQ(list->CellText(8, 2), "last");
}

TEST_F(ListBoxTest, ADoubleClickSelectsItsRowFirstAndNeedsARow) {
    user::DoubleClickRow(list, 4);
    EXPECT_THAT(Fired(), ElementsAre("change", "double-click"));
    // On empty space the click clears the selection, hence the change, but there is no row to
    // double-click.
    user::DoubleClickRow(list, kEmptySpace);
    EXPECT_THAT(Fired(), ElementsAre("change"));
}

TEST_F(ListBoxTest, TheContextMenuIsBuiltOnEachRequestAndNotShownEmpty) {
    // Nothing fills the menu yet, so none may be shown.
    user::RightClickRow(list, 1);
    EXPECT_THAT(prompts.menus, IsEmpty());

    list->ConstructContextualMenu.Connect([](ui::ContextMenu& menu) {
        menu.AddItem("Copy to");
        menu.AddItem("Set to Default", 7);
    });
    std::vector<int> tags;
    list->ContextualMenuAction.Connect([&](const ui::MenuItem& item) { tags.push_back(item.tag.toInt()); });
    // One answer for two requests: the first picks the item with tag 7, and the second finds no
    // answer left and counts as dismissed.
    prompts.menuAnswers = {"Set to Default"};
    user::RightClickRow(list, 1);
    user::RightClickRow(list, 1);  // dismissed

    // Two items both times. A menu kept from the first request would have four at the second.
    EXPECT_EQ(prompts.menus, std::vector(2, QStringList{"Copy to", "Set to Default"}));
    EXPECT_THAT(tags, ElementsAre(7));
}

TEST_F(ListBoxTest, ADropReportsTheDraggedAndTheFinalRowAndMovesNothing) {
    list->SetRowsDraggable(true);
    // Dropping on empty space counts as the last row, so 1 onto position 9 reports 7. A row
    // dropped on itself still reports a reorder.
    const struct { int from, to, final; } cases[] = {{2, 5, 5}, {5, 2, 2}, {3, 3, 3}, {1, kEmptySpace, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " onto " << c.to);
        user::DragRow(list, c.from, c.to);
        // The change comes from the press that starts the drag. The second case presses row 5,
        // where the first one dropped, and still gets its change, so a drop does not move the
        // selection.
        EXPECT_THAT(Fired(), ElementsAre("change", "drag " + std::to_string(c.from), "enter",
                                         "reorder " + std::to_string(c.final), "drop"));
        // The list only reports. Moving the data is left to whoever handles the events, so the
        // count and the dragged row's text stay as they were.
        EXPECT_EQ(list->RowCount(), 8);
        EXPECT_EQ(list->CellText(c.from, 0), QString::number(c.from));
    }
    // A plain click works as usual afterwards, so no drag is left half open.
    user::ClickCell(list, 6);
    EXPECT_THAT(Fired(), ElementsAre("change"));
}

TEST_F(ListBoxTest, ADragWithoutADropReportsItsEndOnce) {
    const struct {
        const char* name;
        std::function<void()> act;
        int releaseOn = 5;
    } cases[] = {
        {"Escape", [&] { user::PressKey(Qt::Key_Escape); }},
        {"released outside", [&] { user::MoveToRow(list, kOutside); }, kOutside},
        {"disabled", [&] { list->setEnabled(false), list->setEnabled(true); }},
        {"hidden", [&] { list->hide(), list->show(); }},
        {"refilled", [&] { Fill(8); }},
    };
    // Puts an empty handler in place of the recording one. Pressing a row and refilling the list
    // change the selection, which would mix with the events looked for here.
    list->Change.Connect({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartDrag(2);
        c.act();
        user::ReleaseOnRow(list, c.releaseOn);
        EXPECT_THAT(Fired(), ElementsAre("exit"));
    }
}

TEST_F(ListBoxTest, ADragCanLeaveAndComeBack) {
    StartDrag(2);
    // Leaving reports an exit but does not end the drag while the button is down, so coming back
    // gives a new entry and a normal drop.
    user::MoveToRow(list, kOutside);
    user::MoveToRow(list, 6);
    user::ReleaseOnRow(list, 6);
    EXPECT_THAT(Fired(), ElementsAre("exit", "enter", "reorder 6", "drop"));
}

TEST_F(ListBoxTest, ADragHeldAtTheEdgeScrollsToRowsOutOfView) {
    Fill(16);
    StartDrag(0);
    // Two pixels above the list's bottom row, at (30, 207) in the window: still inside, so this is
    // not a drag that has left.
    const QPoint edge = list->geometry().bottomLeft() + QPoint(20, -2);
    QTest::mouseMove(window.windowHandle(), edge);
    const QScrollBar* const bar = list->verticalScrollBar();
    // The pointer rests from here on, so the list has to scroll by itself. With sixteen rows and
    // room for eleven there are rows to scroll to, and the wait keeps the event loop running
    // meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum(); }));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, edge);
    // The pointer did not move, but the last row has come up under it. The row is worked out from
    // the position after scrolling.
    EXPECT_THAT(Fired(), ElementsAre("reorder 15", "drop"));
}

TEST_F(ListBoxTest, ASelectionComesIntoViewAndARefillKeepsThePlace) {
    Fill(800);
    list->SetSelectedRow(500);
    EXPECT_TRUE(list->viewport()->rect().contains(list->CellRect(500, 0)));

    // Row 500 is in view with 495 at the top. Refilling must keep that place, and selecting a row
    // already in view must not scroll, so 495 ends at the top again.
    list->verticalScrollBar()->setValue(495);
    Fill(800);
    list->SetSelectedRow(500);
    EXPECT_EQ(list->CellRect(495, 0).top(), 0);
}

TEST_F(ListBoxTest, ThePagePaintsTheCellsAlsoWhileDisabled) {
    // Gives each cell a colour of its own: row 4, column 1 becomes (0, 40, 10), so swapped or
    // shifted arguments would show.
    list->CellBackgroundPaint.Connect([](int row, int column) { return QColor(0, row * 10, column * 10); });
    list->CellTextPaint.Connect([](int, int) { return ui::kRed; });
    // Full blocks leave no gaps between strokes, so a point seven pixels into the cell surely hits
    // the text colour. The row is also selected, and the handlers' colours must win over the
    // selection's.
    list->SetCellText(4, 1, "███");
    list->SetSelectedRow(4);
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        list->setEnabled(enabled);
        const QRect cell = list->CellRect(4, 1);
        EXPECT_EQ(ColorAt(list->viewport(), cell.topRight()), QColor(0, 40, 10));
        EXPECT_EQ(ColorAt(list->viewport(), {cell.left() + 7, cell.center().y()}), ui::kRed);
    }
}

TEST_F(ListBoxTest, AnEditEndsOnceAndOnlyEscapeDiscardsIt) {
    const auto Wheel = [](QWidget* widget) {
        QWheelEvent wheel({5, 5}, widget->mapToGlobal(QPointF(5, 5)), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    };
    MakeEditable();
    auto* const field = Add<ui::TextField>(&window, {400, 10, 100, 22});
    const struct {
        const char* name;
        std::function<void()> end;
        Events events;
        // What was typed is kept unless a case says otherwise; Escape alone expects the old "--"
        // and no event.
        const char* text = "7F";
    } cases[] = {
        {"Return", [&] { user::PressKey(Qt::Key_Return); }, {"edited 3 2"}},
        {"another control", [&] { user::Click(field); }, {"edited 3 2"}},
        {"another row", [&] { user::ClickCell(list, 5, 1); }, {"edited 3 2", "change"}},
        {"another editable cell", [&] { user::ClickCell(list, 5, 2); }, {"edited 3 2"}},
        {"Escape", [&] { user::PressKey(Qt::Key_Escape); }, {}, "--"},
        {"the wheel over the cell", [&] { Wheel(QApplication::focusWidget()); }, {"edited 3 2"}},
        {"the wheel over another", [&] { Wheel(list->viewport()); }, {"edited 3 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(8);
        // Drops what the refill fires, for instance the change when the case before left row 5
        // selected.
        Fired();
        user::ClickCell(list, 3, 2);
        user::Type("7F");
        // The arrow key belongs to the open editor: it must neither end the edit nor move the
        // selection in the list behind it.
        user::PressKey(Qt::Key_Down);
        EXPECT_EQ(list->SelectedRow(), -1) << "a handled click selects nothing";

        // A click on another row reports the edit before the change of selection, so a handler can
        // still store the old cell first. A click on another editable cell opens that one and
        // selects nothing, so no change follows.
        c.end();

        EXPECT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << "the keyboard is not left in a hidden editor";
        EXPECT_EQ(Fired(), c.events);
        EXPECT_EQ(list->CellText(3, 2), c.text);
    }
}

}  // namespace
