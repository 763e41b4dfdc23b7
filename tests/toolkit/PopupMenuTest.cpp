/*
 * Checks when a pop-up's selection moves, when it fires SelectionChanged and who may change it:
 * code, a handler, the mouse or the keys. The fixture holds both the control and the QComboBox
 * inside it, so the tests can compare what the control reports with what the box shows. Events
 * pass through the recorder that the constructor connects; Fired() hands them over and starts
 * afresh, so a test calls it once after its setup and again after the action.
 */
#include "toolkit/PopupMenu.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include "support/ControlTest.h"
#include "toolkit/Controls.h"

namespace {

using ui::PopupMenu;

class PopupMenuTest : public ControlTest {
protected:
    // The members below are initialised before this body runs, so `popup` exists by the time its
    // event is connected.
    PopupMenuTest() { Record(popup->SelectionChanged, "changed"); }

    PopupMenu* popup = Add<PopupMenu>(&window, {10, 10, 120, 22});
    QComboBox* combo = popup->findChild<QComboBox*>();
};

TEST_F(PopupMenuTest, TheSelectionMovesAndFiresOnlyWhenItShould) {
    // Each case starts from rows a, b, c with `before` selected. The selection belongs to the row,
    // not to its index: with b selected at 1, removing row 0 leaves b selected at 0 without an
    // event, while removing row 1 gives -1 and one event. An index outside the rows counts as -1.
    const struct {
        const char* name;
        int before;
        std::function<void()> act;
        int after;
        const char* shown;
        std::size_t fires;
    } cases[] = {
        {"fill an empty one", -1, [&] { popup->RemoveAllRows(), popup->AddRow("x"); }, -1, "", 0},
        {"insert into an empty one", -1, [&] { popup->RemoveAllRows(), popup->InsertRow(0, "x"); }, -1, "",
         0},
        {"add", 2,
         [&] {
             popup->AddRows({"x", "y"});
         },
         2, "c", 0},
        {"select by code", -1, [&] { popup->SetSelectedIndex(0); }, 0, "a", 1},
        {"select the same by code", 1, [&] { popup->SetSelectedIndex(1); }, 1, "b", 0},
        {"select beyond the rows", 1, [&] { popup->SetSelectedIndex(3); }, -1, "", 1},
        {"select below -1", -1, [&] { popup->SetSelectedIndex(-39); }, -1, "", 0},
        {"user chooses", 0, [&] { user::Choose(popup, 2); }, 2, "c", 1},
        {"user chooses the first", -1, [&] { user::Choose(popup, 0); }, 0, "a", 1},
        {"user chooses the same", 1, [&] { user::Choose(popup, 1); }, 1, "b", 0},
        {"remove the selected", 1, [&] { popup->RemoveRow(1); }, -1, "", 1},
        {"remove all", 1, [&] { popup->RemoveAllRows(); }, -1, "", 1},
        {"remove above", 1, [&] { popup->RemoveRow(0); }, 0, "b", 0},
        {"remove below", 1, [&] { popup->RemoveRow(2); }, 1, "b", 0},
        {"remove no row", -1, [&] { popup->RemoveRow(-1); }, -1, "", 0},
        {"insert in its place", 1, [&] { popup->InsertRow(1, "x"); }, 2, "b", 0},
        {"insert below", 1, [&] { popup->InsertRow(2, "x"); }, 1, "b", 0},
        {"rename the selected", 1, [&] { popup->SetRowText(1, "x"); }, 1, "x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popup->RemoveAllRows();
        popup->AddRows({"a", "b", "c"});
        popup->SetSelectedIndex(c.before);
        // Drops the events of the setup, which for most cases includes one from SetSelectedIndex,
        // so that the count below belongs to the action alone.
        Fired();

        c.act();

        EXPECT_EQ(popup->SelectedIndex(), c.after);
        EXPECT_EQ(popup->SelectedText(), c.shown);
        EXPECT_EQ(combo->currentText(), c.shown);
        EXPECT_EQ(Fired().size(), c.fires);
    }
}

TEST_F(PopupMenuTest, AHandlerCanRefuseTheUsersChoice) {
    popup->AddRows({"None", "Loop.1"});
    std::vector<int> seen;
    // The handler runs again from inside its own call: choosing 1 fires and it sees 1, setting 0
    // fires and it sees 0, and setting 0 once more changes nothing and so ends the recursion.
    popup->SelectionChanged.Connect([&] {
        seen.push_back(popup->SelectedIndex());
        popup->SetSelectedIndex(0);
    });
    user::Choose(popup, 1);
    EXPECT_THAT(seen, testing::ElementsAre(1, 0));
    EXPECT_EQ(combo->currentText(), "None");
}

TEST_F(PopupMenuTest, ArrowsAndReturnChooseInTheOpenListAndTheWheelNowhere) {
    popup->AddRows({"a", "b", "c"});
    popup->SetSelectedIndex(0);
    Fired();

    // One notch downwards. A plain QComboBox would step to the next row on this even while closed.
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(popup->SelectedIndex(), 0);

    user::Click(popup);
    ASSERT_TRUE(combo->view()->isVisible());
    // Down moves the highlight of the open list; the selection waits for Return, so both keys
    // together give one event.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    EXPECT_EQ(popup->SelectedIndex(), 0);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(popup->SelectedIndex(), 1);
    EXPECT_EQ(combo->currentText(), "b");
    EXPECT_EQ(Fired().size(), 1u);
}

// The font reaches the box and the rows of its open list, whichever is asked for first.
TEST_F(PopupMenuTest, TheBoxAndItsOpenListShowTheFontGiven) {
    const QFont font = ui::Consolas(19, ui::kBold);
    auto* const given = Add<PopupMenu>(&window, {10, 60, 120, 22}, font);
    given->AddRows({"a", "b"});
    auto* const box = given->findChild<QComboBox*>();
    EXPECT_EQ(box->font(), font);
    user::Click(given);
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->view()->font(), font);
    QTest::keyClick(box->view(), Qt::Key_Escape);
}

// Every click on a pop-up, and every way of closing it, leaves the keyboard in the field.
TEST_F(PopupMenuTest, NeverTakesTheKeyboard) {
    auto* const field = Add<ui::TextField>(&window, {10, 200, 200, 22});
    popup->AddRows({"a", "b", "c"});
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"Escape", [&] { QTest::keyClick(combo->view(), Qt::Key_Escape); }},
        {"a choice", [&] { user::ClickRowOfOpenList(popup, 2); }},
        {"a click outside", [&] { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {500, 300}); }},
    };
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (const auto& [name, close] : closings) {
            SCOPED_TRACE(testing::Message() << "button " << button << ", closed by " << name);
            popup->SetSelectedIndex(0);
            field->clear();
            user::Click(field);
            user::Type("x");

            user::Click(popup, button);
            // Not each button has to open the list, and a closing step needs an open one to act
            // on.
            if (combo->view()->isVisible()) close();
            const int chosen = popup->SelectedIndex();
            EXPECT_FALSE(combo->view()->isVisible());

            user::Type("b");
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home})
                user::PressKey(key);
            user::Type("c");
            // The field gets "x", then "b" after it; Home comes last of the four keys and puts the
            // caret in front, so "c" lands first. Had the pop-up taken the keys, the result would
            // differ and its selection might have moved.
            EXPECT_EQ(field->text(), "cxb");
            EXPECT_EQ(popup->SelectedIndex(), chosen);
            // Row 2 can come only from the closing by a choice, and only after a left click; the
            // other ways must leave the row 0 set at the start of the pass.
            EXPECT_TRUE(chosen == 0 || (button == Qt::LeftButton && chosen == 2));
        }
    }
}

}  // namespace
