/*
 * Drives the toolkit's controls with simulated mouse, keyboard, clipboard, drop and input-method
 * events and checks the text, colours and events that follow. The title tests share a fixture
 * whose handler encodes the field's text into a byte array on each KeyUp and counts the calls;
 * Show() loads both sides and sets the count to zero, so it runs before the edit under test. The
 * other tests place controls in the fixture's window, register events by name with Record() and
 * compare what Fired() returns, which also empties the record.
 */
#include "toolkit/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTest>
#include <array>

#include "support/ControlTest.h"
#include "model/Titles.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ControlsTest = ControlTest;

TEST_F(ControlsTest, ALabelShowsMarkupAsItsCharacters) {
    const auto* const label = Add<ui::Label>(&window, {0, 0, 200, 20}, "<b>x</b>");
    // Taken as markup, the text would measure as a single bold x; the hint has to leave room for
    // the eight characters as written.
    EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance("<b>x</b>"));
}

// A field bound to a title of the image, as the pages bind theirs.
class TitleFieldTest : public ControlTest {
protected:
    TitleFieldTest() {
        // The same constant bounds the field and the byte array. The limit counts code points, as
        // HoldsSixteenCodePoints checks, and not the UTF-16 units that QString counts.
        field->setMaxLength(kTitleSize);
        // Any store shows twice: in the count, and in the bytes, which are rewritten from the
        // whole text and not patched at the place of the edit.
        field->KeyUp.Connect([this] {
            ++edits;
            EncodeTitle(field->text(), title);
        });
    }

    // Shows the title as a page does, and clicks into the field.
    void Show(const char* bytes) {
        // Reads exactly kTitleSize characters and no terminating zero, so a literal passed in must
        // be padded to the full length with blanks.
        std::copy_n(bytes, kTitleSize, title.begin());
        field->setText(DecodeTitle(title));
        user::Click(field);
        // Comes last, so that nothing fired by filling or clicking the field counts as an edit of
        // the test.
        edits = 0;
    }

    // Returns the whole array, padding included, so a comparison also notices blanks that moved.
    std::string Stored() const { return {title.begin(), title.end()}; }

    ui::TextField* field = Add<ui::TextField>(&window, {10, 10, 200, 22});
    std::array<std::uint8_t, kTitleSize> title{};
    int edits = 0;
};

TEST_F(TitleFieldTest, KeysThatChangeNothingStoreNothing) {
    // The two leading blanks give an unwanted store away: the field shows "Lead", so encoding it
    // again would put "Lead" at the front of the array, as the undo case below expects after a
    // real edit.
    Show("  Lead          ");
    // Covers moving the cursor, selecting, a modifier alone, and keys that end or leave an entry.
    // Tab can move the focus on, so keys listed after it might no longer reach the field.
    for (const auto& [key, modifiers] : std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_End, {}},
             {Qt::Key_Home, {}},
             {Qt::Key_Right, {}},
             {Qt::Key_Left, Qt::ShiftModifier},
             {Qt::Key_Shift, Qt::ShiftModifier},
             {Qt::Key_Return, {}},
             {Qt::Key_Escape, {}},
             {Qt::Key_A, Qt::ControlModifier},
             {Qt::Key_Tab, {}},
         }) {
        user::PressKey(key, modifiers);
    }
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(Stored(), "  Lead          ");
}

TEST_F(TitleFieldTest, AKeyThatClosesAPopupIsNoEdit) {
    auto* const popup = Add<ui::PopupMenu>(&window, {10, 100, 120, 22});
    popup->AddRows({"a", "b"});
    Show("  Lead          ");

    user::Click(popup);
    QWidget* const list = QApplication::activePopupWidget();
    // Stops the test here, since the next step dereferences the list.
    ASSERT_NE(list, nullptr);
    // The press goes to the list's own window and closes it, so the release arrives at the main
    // window without a press before it. A field that took any release for an edit would store
    // here.
    QTest::keyPress(list->windowHandle(), Qt::Key_Escape);
    QTest::keyRelease(window.windowHandle(), Qt::Key_Escape);

    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(Stored(), "  Lead          ");
}

TEST_F(TitleFieldTest, EachEditByTheUserStoresOnce) {
    const struct {
        const char* name;
        std::function<void()> edit;
        const char* stored;
        // One store is the rule; undo expects two, one for the typed letter and one for taking it
        // back.
        int edits = 1;
    } cases[] = {
        {"a typed letter", [] { user::Type("s"); }, "Leads           "},
        {"backspace", [] { user::PressKey(Qt::Key_Backspace); }, "Lea             "},
        {"paste",
         [&] {
             QApplication::clipboard()->setText("Solo");
             field->selectAll();
             field->paste();
         },
         "Solo            "},
        {"undo",
         [] {
             user::Type("s");
             user::PressKey(Qt::Key_Z, Qt::ControlModifier);
         },
         "Lead            ", 2},
        {"drop",
         [&] {
             // A drop is a sequence: the field is offered the data on entering and moving before
             // the drop itself is sent. The point is (195, 11) in a field of 200 by 22, to the
             // right of the text, so "Solo" is appended to "Lead".
             QMimeData data;
             data.setText("Solo");
             const QPoint end(field->width() - 5, field->height() / 2);
             QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(field, &enter);
             QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(field, &move);
             QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(field, &drop);
         },
         "LeadSolo        "},
        {"input method",
         [&] {
             // A commit by an input method brings text without a key event, so a store tied to key
             // events alone would miss it. The accented letter is stored as an asterisk.
             QInputMethodEvent commit;
             commit.setCommitString(QString::fromUtf8("\u00e9"));
             QApplication::sendEvent(field, &commit);
         },
         "Lead*           "},
        {"the field's menu",
         [&] {
             field->selectAll();
             const QPoint middle = field->rect().center();
             QContextMenuEvent open(QContextMenuEvent::Mouse, middle, field->mapToGlobal(middle));
             QApplication::sendEvent(field, &open);
             QWidget* const menu = QApplication::activePopupWidget();
             // Inside a lambda this leaves just the lambda; the checks in the loop below still run
             // and fail on their own.
             ASSERT_NE(menu, nullptr);
             for (QAction* const action : menu->actions()) {
                 if (action->text().startsWith("Delete")) action->trigger();
             }
             menu->close();
         },
         "                "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show("  Lead          ");
        // Puts the cursor behind the text without selecting, since the click in Show() may have
        // left it elsewhere. That is why a typed "s" gives "Leads".
        field->end(false);
        c.edit();
        EXPECT_EQ(edits, c.edits);
        EXPECT_EQ(Stored(), c.stored);
    }
}

TEST_F(TitleFieldTest, CodeAndARefusedCharacterStoreNothing) {
    // Sixteen characters fill the title, so the typed "G" is refused and must not count. After
    // setText() the field shows other text than the array holds: code that changes the field has
    // to store for itself.
    Show("0123456789ABCDEF");
    user::Type("G");
    field->setText("by code");
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(Stored(), "0123456789ABCDEF");
}

// A title stores one byte for each code point, whatever number of UTF-16 units it takes.
TEST_F(TitleFieldTest, HoldsSixteenCodePoints) {
    // One code point outside the basic plane, which QString holds as two units. This is what makes
    // the two ways of counting differ.
    const QString emoji = QString::fromUtf8("\U0001F3B8");
    const QString twenty = emoji.repeated(20);
    const auto paste = [this](const QString& text) {
        QApplication::clipboard()->setText(text);
        field->paste();
    };
    const struct {
        const char* name;
        std::function<void()> edit;
        QString shown;
        // Counted in UTF-16 units, as Qt does: "Lead" and twelve emoji give 4 + 12 * 2 = 28,
        // though they are sixteen code points. The mixed paste adds six letters and six emoji to
        // "Lead": 4 + 6 + 12 = 22.
        int cursor;
        const char* stored;
        // A paste stores once however much of it fits. Typing stores once for each accepted
        // character: with "Lead" in place twelve of the twenty fit, and the eight refused ones add
        // nothing.
        int edits = 1;
    } cases[] = {
        {"twenty typed", [&] { user::Type(twenty); }, "Lead" + emoji.repeated(12), 28, "Lead************",
         12},
        {"twenty pasted over all",
         [&] {
             field->selectAll();
             paste(twenty);
         },
         emoji.repeated(16), 32, "****************"},
        {"twenty pasted inside",
         [&] {
             // The text behind the cursor is kept and counts against the limit: 16 - 4 leaves room
             // for twelve emoji between "Le" and "ad", and the cursor ends at 2 + 24 = 26.
             field->setCursorPosition(2);
             paste(twenty);
         },
         "Le" + emoji.repeated(12) + "ad", 26, "Le************ad"},
        {"mixed pasted", [&] { paste(QString("a%1b%1c%1d%1e%1f%1g%1").arg(emoji)); },
         "Lead" + QString("a%1b%1c%1d%1e%1f%1").arg(emoji), 22, "Leada*b*c*d*e*f*"},
        {"letters pasted", [&] { paste("0123456789ABCDEF"); }, "Lead0123456789AB", 16, "Lead0123456789AB"},
        {"an accent typed past sixteen letters", [&] { user::Type(QString::fromUtf8("0123456789AB\u00e9")); },
         "Lead0123456789AB", 16, "Lead0123456789AB", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show("  Lead          ");
        field->end(false);
        c.edit();
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_EQ(field->cursorPosition(), c.cursor);
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(edits, c.edits);
    }
}

TEST_F(ControlsTest, AMaskedFieldHidesItsText) {
    auto* const field = Add<ui::MaskedTextField>(&window, {0, 0, 200, 22});
    user::Click(field);
    user::Type("1234");
    EXPECT_EQ(field->text(), "1234");
    EXPECT_FALSE(field->displayText().contains('1'));
}

TEST_F(ControlsTest, ACheckBoxFiresAlsoForCode) {
    auto* const box = Add<ui::CheckBox>(&window, {0, 0, 20, 15});
    Record(box->Action, "action");
    user::Click(box);
    EXPECT_TRUE(box->isChecked());
    // Fires the second action. A page that sets the box from code must expect its own handler to
    // run.
    box->setChecked(false);
    EXPECT_THAT(Fired(), ElementsAre("action", "action"));
}

TEST_F(ControlsTest, AShapeGetsThePressBeforeItsMenuAndBothPressesOfADoubleClick) {
    auto* const oval = Add<ui::Oval>(&window, {100, 100, 44, 44});
    Record(oval->MouseDown, "down");
    Record(oval->DoubleClick, "double-click");
    Events beforeMenu;
    // Runs while the menu is being built, so what it takes from the record is what fired before
    // the menu. Taking it also empties the record for the double click below.
    oval->ConstructContextualMenu.Connect([&](ui::ContextMenu&) { beforeMenu = Fired(); });

    user::Click(oval, Qt::RightButton);
    EXPECT_THAT(beforeMenu, ElementsAre("down"));
    user::DoubleClick(oval);
    EXPECT_THAT(Fired(), ElementsAre("down", "down", "double-click"));
}

TEST_F(ControlsTest, ThePointerEntersAndExits) {
    auto* const oval = Add<ui::Oval>(&window, {100, 100, 44, 44});
    auto* const list = Add<ui::ListBox>(&window, {400, 10, 100, 100});
    Record(oval->MouseEnter, "enter oval");
    Record(oval->MouseExit, "exit oval");
    Record(list->MouseEnter, "enter list");
    Record(list->MouseExit, "exit list");
    // Starts and ends on the bare window, so that the oval is entered from outside and the list is
    // left again. Going straight from oval to list must report the exit before the entry.
    for (QWidget* const widget : std::initializer_list<QWidget*>{&window, oval, list, &window}) {
        user::MoveOver(widget);
    }
    EXPECT_THAT(Fired(), ElementsAre("enter oval", "exit oval", "enter list", "exit list"));
}

TEST_F(ControlsTest, ControlsInFramesArePlacedInPageCoordinatesAndFollowTheirFrame) {
    auto* const panel = Add<ui::PagePanel>(&window, {0, 60, 600, 300});
    auto* const page = panel->AddPage<ui::ContainerPage>({20, 60, 560, 300});
    page->show();
    auto* const outer = Add<ui::RoundRectangle>(page, {10, 35, 300, 200});
    auto* const inner = Add<ui::RoundRectangle>(outer, {30, 81, 200, 50});
    auto* const button = Add<ui::PushButton>(inner, {40, 95, 80, 25}, "GO");
    Record(button->Action, "action");
    // The button sits two frames deep, yet its place is given in page coordinates: the page's (20,
    // 60) plus (40, 95) is (60, 155). Adding the frames' own offsets as well would put it further
    // right and down.
    EXPECT_EQ(button->mapTo(&window, QPoint()), QPoint(60, 155));

    outer->SetFillColor(ui::kBlue);
    // The point lies inside the outer frame but below the inner one, which ends at y = 131. The
    // second point is on the outer frame's top row, y = 35, which the fill must leave white.
    EXPECT_EQ(ColorAt(page, {200, 200}), ui::kBlue);
    EXPECT_EQ(ColorAt(page, {200, 35}), ui::kWhite);

    // The button is a grandchild of this frame and is never disabled itself; it has to follow the
    // state of the outer frame both ways.
    outer->setEnabled(false);
    user::Click(button);
    EXPECT_THAT(Fired(), IsEmpty());
    outer->setEnabled(true);
    user::Click(button);
    EXPECT_THAT(Fired(), ElementsAre("action"));
}

TEST_F(ControlsTest, TypingNeverReachesAPageThatWasLeft) {
    auto* const panel = Add<ui::PagePanel>(&window, {0, 0, 600, 300});
    auto* const first = panel->AddPage<ui::ContainerPage>({0, 0, 600, 300});
    const auto* const second = panel->AddPage<ui::ContainerPage>({0, 0, 600, 300});
    first->show();
    auto* const field = Add<ui::TextField>(first, {0, 0, 200, 22});
    user::Click(field);

    // The field still has the keyboard at this moment. Leaving the page must take it away, or the
    // key would change text that nobody sees.
    panel->SelectPage(1);
    user::PressKey(Qt::Key_X);

    EXPECT_TRUE(second->isVisible() && !first->isVisible());
    EXPECT_EQ(field->text(), "");
}

}  // namespace
