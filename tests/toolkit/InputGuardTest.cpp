/*
 * Checks which events still reach a widget while an InputGuard exists, and what happens to presses
 * and releases that straddle its lifetime. A recording widget notes input by name and counts
 * paints; the fixture gives it the focus and the pointer and then clears its notes, so each test
 * starts from an empty list. Guards live in inner scopes, so that the state after their end can be
 * checked too. The last two tests cover prompts opened under a guard and the two keep-alive
 * functions.
 */
#include "toolkit/InputGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <map>

#include "support/ControlTest.h"
#include "toolkit/Prompts.h"

namespace {

using testing::ElementsAre;

// Records the events that reach it, by name.
class Recorder final : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<std::string> seen;
    // Kept apart from `seen`, because paints come when the system asks for them and would make the
    // expected lists unpredictable.
    int paints = 0;

protected:
    // Notes the event before passing it on, so the widget behaves as a plain QWidget otherwise.
    // Types that are not in the table leave no trace.
    bool event(QEvent* e) override {
        static const std::map<QEvent::Type, std::string> names = {
            {QEvent::MouseButtonPress, "press"},     {QEvent::MouseButtonRelease, "release"},
            {QEvent::MouseButtonDblClick, "double"}, {QEvent::KeyPress, "key"},
            {QEvent::KeyRelease, "key up"},          {QEvent::Wheel, "wheel"},
            {QEvent::ContextMenu, "menu"},           {QEvent::InputMethod, "input method"},
            {QEvent::Enter, "enter"},
        };
        if (const auto name = names.find(e->type()); name != names.end()) seen.push_back(name->second);
        if (e->type() == QEvent::Paint) ++paints;
        return QWidget::event(e);
    }
};

class InputGuardTest : public ControlTest {
protected:
    InputGuardTest() {
        recorder->setFocusPolicy(Qt::StrongFocus);
        recorder->setFocus();
        // Brings the pointer onto the widget beforehand, so that the "enter" this causes is
        // cleared here and does not turn up in a test.
        Mouse(QTest::MouseMove);
        recorder->seen.clear();
    }

    // Sends to the native window and leaves it to Qt to find the widget, the way real input
    // travels. The widget is a direct child of the window, so the centre of its geometry, (139,
    // 119), is already in window coordinates.
    void Mouse(QTest::MouseAction action) {
        QTest::mouseEvent(action, window.windowHandle(), Qt::LeftButton, {}, recorder->geometry().center());
    }

    Recorder* recorder = Add<Recorder>(&window, {100, 100, 80, 40});
};

TEST_F(InputGuardTest, DropsTheUsersInputAndLetsTheRestThrough) {
    auto* const shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &window);
    bool shortcutFired = false;
    QObject::connect(shortcut, &QShortcut::activated, [&] { shortcutFired = true; });
    QWidget other;
    other.show();
    // Opening the second window may have taken the activation, and the keys below need this one to
    // be active.
    user::Show(window);
    {
        const ui::InputGuard guard;
        // Leaves the widget and comes back, which causes a fresh "enter". That is the one recorded
        // event expected to pass the guard.
        QTest::mouseMove(window.windowHandle(), {5, 5});
        Mouse(QTest::MouseMove);
        Mouse(QTest::MouseClick);
        Mouse(QTest::MouseDClick);
        QTest::keyClick(window.windowHandle(), Qt::Key_A);
        // Goes to the widget itself where the key before went to the window, so both routes are
        // covered.
        QTest::keyClick(recorder, Qt::Key_B);
        QTest::keyClick(window.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        QWheelEvent wheel({10, 10}, recorder->mapToGlobal(QPointF(10, 10)), {}, {0, -120}, {}, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(recorder, &wheel);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, {10, 10}, recorder->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(recorder, &menu);
        QInputMethodEvent commit;
        commit.setCommitString("x");
        QApplication::sendEvent(recorder, &commit);
        recorder->paints = 0;
        // Paints at once, without waiting for the event loop, so the count can be checked while
        // the guard still exists.
        recorder->repaint();
        EXPECT_EQ(recorder->paints, 1);
        QCloseEvent close;
        QApplication::sendEvent(other.windowHandle(), &close);
    }
    EXPECT_THAT(recorder->seen, ElementsAre("enter"));
    EXPECT_FALSE(shortcutFired);
    EXPECT_FALSE(other.isVisible()) << "a window can be closed";
    EXPECT_EQ(QApplication::focusWidget(), recorder);

    // The same click and shortcut work again once the guard is gone, so the silence above was the
    // guard's doing.
    recorder->seen.clear();
    Mouse(QTest::MouseClick);
    EXPECT_THAT(recorder->seen, ElementsAre("press", "release"));
    QTest::keyClick(window.windowHandle(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(shortcutFired);
}

TEST_F(InputGuardTest, TheReleasesOfDroppedPressesStayDroppedAndNoOthers) {
    // This press is delivered before the guard exists, so its release must come through although a
    // guard is active by then; without it the widget would stay pressed.
    Mouse(QTest::MousePress);
    {
        const ui::InputGuard guard;
        Mouse(QTest::MouseRelease);
        QTest::keyPress(window.windowHandle(), Qt::Key_A);
        Mouse(QTest::MousePress);
    }
    // The presses of this key and button were dropped, so their releases are dropped as well, even
    // after the guard's end. The "release" in the list is the one sent under the guard.
    QTest::keyRelease(window.windowHandle(), Qt::Key_A);
    Mouse(QTest::MouseRelease);
    EXPECT_THAT(recorder->seen, ElementsAre("press", "release"));

    recorder->seen.clear();
    // Full pairs arrive again, which shows that no release is still being held back.
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    Mouse(QTest::MouseClick);
    EXPECT_THAT(recorder->seen, ElementsAre("key", "key up", "press", "release"));
}

TEST_F(InputGuardTest, APromptTakesTheUsersAnswer) {
    ui::Prompts::Install(nullptr);
    const ui::InputGuard guard;
    // Has to be set up first, since MessageBox() returns only when the dialog has been answered.
    user::OnNextDialog([](QWidget* box) {
        for (QAbstractButton* const button : box->findChildren<QAbstractButton*>()) {
            if (button->text().contains("Cancel")) QTest::mouseClick(button, Qt::LeftButton);
        }
        // Had the click been dropped, this would answer OK.
        if (box->isVisible()) static_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
    });
    EXPECT_EQ(ui::MessageBox("Dump?", ui::MessageIcon::None, ui::MessageButtons::OkCancel),
              ui::MessageResult::Cancel);
}

TEST_F(InputGuardTest, TheKeepAliveOfAnExchangeDropsInputAndThatOfALongRunDoesNot) {
    for (const auto& [name, keepAlive, seen] :
         std::initializer_list<std::tuple<const char*, void (*)(), std::vector<std::string>>>{
             {"exchange", ui::KeepAliveInExchange, {}},
             {"long run", ui::KeepAliveInLongRun, {"key", "key up"}},
         }) {
        SCOPED_TRACE(name);
        recorder->seen.clear();
        // The timer fires when keepAlive() handles events, so the key arrives in the middle of
        // that call. In an exchange it is lost; in a long run both halves arrive.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A); });
        keepAlive();
        EXPECT_EQ(recorder->seen, seen);
    }
}

}  // namespace
