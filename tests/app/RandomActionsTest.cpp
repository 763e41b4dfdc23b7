/*
 * Plays a long run of random user actions on the working window, with a unit full of noise
 * attached, and then checks that the image left behind survives a save, a new image and an open.
 * Act picks one action and SomePoint its place, while the callbacks set in the constructor answer
 * boxes, file dialogs and menus. Modal dialogs and native menus block the caller, so their answers
 * are queued before the action that may open them. The random choices come from one generator
 * seeded by the test case, so a change in the order of draws changes the whole run.
 */
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "app/ImageRules.h"
#include "dialogs/WindowCopy.h"
#include "support/DataFileImage.h"
#include "support/EditorTest.h"
#include "support/NoiseImages.h"
#include "toolkit/Timer.h"

namespace {

// One run: the noise that fills the unit, the seed for the user's choices, and how many actions to
// take.
struct RandomCase {
    Noise noise;
    std::uint32_t seed;
    int actions;
};

// Joins noise and seed into a test name, with "Seed101" as the end of the first one. The inner
// call takes a Noise and so goes to another overload, not back to this one.
std::string NameOf(const testing::TestParamInfo<RandomCase>& info) {
    return NameOf(info.param.noise) + "Seed" + std::to_string(info.param.seed);
}

// A person at random: clicks, double clicks, right clicks, drags, wheel turns and keys at random
// points of random pages, each box, dialog and menu answered at random too.
class RandomActions : public EditorTest, public testing::WithParamInterface<RandomCase> {
protected:
    // The generator is seeded before the body runs, and the window is connected by one poll before
    // the callbacks that draw from it are set.
    RandomActions() : random(GetParam().seed) {
        ShowWorkingWindow();
        Poll();
        // The files cover a valid data file, one of 700 bytes and a small firmware file. The names
        // missing.pzr and saved.pzr are offered below without being created here.
        dataFile = WriteBytes(folder.filePath("edit.pzr"), reference::FileOf(AsOpened(NoiseImage(Noise::Random, 5))));
        WriteBytes(folder.filePath("short.pzr"), ByteVector(700, 0xF5));
        WriteBytes(folder.filePath("firmware.pzu"), ByteVector{0xF0, 0x01, 0xF7, 0x02, 0xF7});
        prompts.answerMessage = [this] {
            return Chance(75) ? ui::MessageResult::Ok : ui::MessageResult::Cancel;
        };
        // Gives up the dialog in 30 of 100 cases. The callback is not told what the dialog is for,
        // so a name may turn up where it does not fit.
        prompts.answerFile = [this]() -> std::optional<QString> {
            const QString names[] = {"edit.pzr", "short.pzr", "missing.pzr", "firmware.pzu", "saved.pzr"};
            if (Chance(30)) return std::nullopt;
            return folder.filePath(names[random() % std::size(names)]);
        };
        prompts.answerMenu = [this](const QStringList& offered) -> std::optional<QString> {
            if (offered.isEmpty() || Chance(30)) return std::nullopt;
            const QString item = offered[static_cast<int>(random() % offered.size())];
            // Queued before the item is returned, because choosing it opens a modal dialog and
            // control does not come back here until that is closed.
            if (item == "Copy to") AnswerCopyDialog();
            return item;
        };
    }

    // The remainder runs from 0 to 99, so Chance(75) is true for 0 to 74, Chance(0) would be false
    // and Chance(100) true.
    bool Chance(int percent) { return static_cast<int>(random() % 100) < percent; }
    // Gives 0 to n - 1. For n of 0 or less it gives 0 without drawing a number, which avoids a
    // division by zero.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }

    // Runs `act` on what `find` finds, from inside the event loop that shows it, once it is up.
    template <typename Find, typename Act>
    static void WhenShown(Find find, Act act, int triesLeft) {
        // Tries again on each pass of the event loop, up to triesLeft more times, and then gives
        // up silently, since the awaited window may not come at all. The functions are captured by
        // copy because the caller has returned by then.
        QTimer::singleShot(0, qApp, [=] {
            if (auto* const shown = find()) return act(shown);
            if (triesLeft > 0) WhenShown(find, act, triesLeft - 1);
        });
    }

    // The copy dialog is modal.
    void AnswerCopyDialog() {
        // Both numbers are drawn now and not when the dialog appears, so the sequence does not
        // depend on timing.
        const int row = static_cast<int>(random() % 900);
        const bool copy = Chance(70);
        WhenShown([] { return dynamic_cast<WindowCopy*>(QApplication::activeModalWidget()); },
                  [row, copy](WindowCopy* window) {
                      // Folds the row into the list: 850 in a list of 800 becomes 50. The max
                      // keeps an empty list from dividing by zero.
                      window->Lbx_Copy->SetSelectedRow(row % std::max(1, window->Lbx_Copy->RowCount()));
                      (copy ? window->Btn_Copy : window->Btn_Cancel)->click();
                  },
                  10000);
    }

    // The menus that Qt itself offers, a text field's and a scroll bar's, run their own event loop.
    void AnswerNativeMenu() {
        const bool escape = Chance(50);
        const unsigned pick = random();
        WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [escape, pick](QMenu* menu) {
                      // Disabled entries and separators are left out, as a user could not choose
                      // them.
                      std::vector<QAction*> usable;
                      for (QAction* const action : menu->actions()) {
                          if (action->isEnabled() && !action->isSeparator()) usable.push_back(action);
                      }
                      QAction* const chosen = escape || usable.empty() ? nullptr : usable[pick % usable.size()];
                      // The menu is closed before the action runs, so the action does not start
                      // inside the menu's own event loop.
                      menu->close();
                      if (chosen) chosen->trigger();
                  },
                  200);
    }

    // Half of the points come from a shown widget picked with equal chance, so a small button is
    // hit as often as a large panel. The others fall anywhere in the window, which also serves
    // when no widget qualifies. Both are in main's coordinates.
    QPoint SomePoint() {
        if (Chance(50)) {
            const QList<QWidget*> all = main.Pnl_Main->findChildren<QWidget*>();
            std::vector<QWidget*> shown;
            for (QWidget* const w : all) {
                if (w->isVisible() && w->width() > 2 && w->height() > 2) shown.push_back(w);
            }
            if (!shown.empty()) {
                QWidget* const w = shown[random() % shown.size()];
                return w->mapTo(&main, QPoint(Below(w->width()), Below(w->height())));
            }
        }
        return {Below(main.width()), Below(main.height())};
    }

    // Carries out one action and handles the events it caused. The limits on kind are running
    // totals: below 10 is a page button, 10 to 39 a click, which makes 30 in 100, and so on up to
    // typed text from 85.
    void Act() {
        QWindow* const window = main.windowHandle();
        // A pop-up's open list: a row is chosen with the arrows and Return, or it is left open.
        if (QWidget* const open = QApplication::activePopupWidget(); open && Chance(60)) {
            for (int step = Below(12); step > 0; --step) QTest::keyClick(open, Chance(80) ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(open, Chance(85) ? Qt::Key_Return : Qt::Key_Escape);
            QCoreApplication::processEvents();
            return;
        }
        const int kind = Below(100);
        if (kind < 10) {
            user::Click(main.SelBtn_Mn[random() % main.SelBtn_Mn.size()]);
        } else if (kind < 40) {
            QTest::mouseClick(window, Qt::LeftButton, {}, SomePoint());
        } else if (kind < 47) {
            // The right click may open a menu that blocks until it is closed, so the answer has to
            // be waiting already.
            AnswerNativeMenu();
            QTest::mouseClick(window, Qt::RightButton, {}, SomePoint());
        } else if (kind < 53) {
            QTest::mouseDClick(window, Qt::LeftButton, {}, SomePoint());
        } else if (kind < 60) {
            const QPoint from = SomePoint();
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            // One pixel beyond the drag distance, so that the press counts as a drag before the
            // pointer goes to its goal.
            QTest::mouseMove(window, from + QPoint(QApplication::startDragDistance() + 1, 0));
            // Up to 10 pixels sideways and 100 up or down, mostly kept within the window, which
            // suits moves inside a list.
            const QPoint near = from + QPoint(Below(20) - 10, Below(200) - 100);
            const QPoint to = Chance(70) ? QPoint(std::clamp(near.x(), 0, main.width() - 1),
                                                  std::clamp(near.y(), 0, main.height() - 1))
                                         : SomePoint();
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        } else if (kind < 70) {
            const QPoint at = SomePoint();
            QWidget* const target = main.childAt(at);
            // The event needs its position in the receiver's coordinates as well as on the screen.
            // Where no child lies under the point, the window itself receives it. An angle of 120
            // is one notch of a common wheel.
            QWheelEvent wheel(target ? target->mapFrom(&main, at) : at, main.mapToGlobal(at), {},
                              {0, Chance(50) ? 120 : -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target ? target : &main, &wheel);
        } else if (kind < 85) {
            const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Return,
                                    Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Home,
                                    Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space,    Qt::Key_Shift};
            user::PressKey(keys[random() % std::size(keys)], Chance(10) ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            const QString characters = "abcXYZ 0123456789-_.!~{}";
            QString text;
            for (int i = Below(4) + 1; i > 0; --i) text += characters[Below(static_cast<int>(characters.size()))];
            user::Type(text);
            // Asked for after typing, since the typed keys may have moved the focus.
            if (QWidget* const focused = QApplication::focusWidget(); focused && Chance(10)) {
                // A character that no title can hold, as a keyboard with that key sends it.
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent key(type, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
                    QApplication::sendEvent(focused, &key);
                }
            }
        }
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    QString dataFile;
    std::mt19937 random;
};

TEST_P(RandomActions, NothingBreaksAndSaveStillWritesWhatOpenTakesBack) {
    SCOPED_TRACE(testing::Message() << "seed " << GetParam().seed);
    PutIntoUnit(unit, NoiseImage(GetParam().noise));
    // The load asks for one confirmation. It is queued as Ok, so that a random Cancel does not end
    // the test before it begins.
    prompts.messageAnswers.push_back(ui::MessageResult::Ok);
    user::Click(main.Btn_MainTrn);
    user::Click(transfer.Btn_TransLoad);
    ASSERT_EQ(Status(), "Data Load completed.");

    for (int action = 0; action < GetParam().actions; ++action) {
        Act();
        // Checked after each action, so a failure names the action at fault; the seed in the trace
        // allows the same run again.
        ASSERT_TRUE(main.isVisible()) << "after action " << action;
        ASSERT_FALSE(main.ExchangeRunning()) << "after action " << action;
    }
    // An answer may still be queued for a dialog or menu that is open, and the steps below need
    // the window to themselves.
    ui::ProcessEventsUntil([&] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); });
    std::printf("%zu menus, %zu boxes, %zu file dialogs, %zu reports to the unit\n", prompts.menus.size(),
                prompts.messages.size(), prompts.fileDialogs.size(), unit.received.size());
    // Guards against a run that passes because the clicks hit nothing of interest.
    EXPECT_GT(prompts.menus.size(), 5u);

    // What the actions left, saved and opened again.
    prompts.answerMessage = nullptr;
    prompts.answerFile = nullptr;
    user::Click(main.Btn_MainTrn);
    const QString path = folder.filePath("after.pzr");
    prompts.fileAnswers = {path};
    user::Click(transfer.Btn_TransSave);
    ASSERT_EQ(Status(), "Data file saved successfully.");
    // The file is expected to hold the image with the editor's version in it, so that is put into
    // the copy before comparing.
    const ByteVector saved = reference::WithEditorVersion(ImageSnapshot());
    EXPECT_TRUE(BytesOf(path) == reference::FileOf(saved));

    prompts.messageAnswers = {ui::MessageResult::Ok};
    // Replaces the image, so what is found after opening must have come from the file.
    user::Click(transfer.Btn_TransNew);
    prompts.fileAnswers = {path};
    user::Click(transfer.Btn_TransOpen);
    ASSERT_EQ(Status(), "Data file opened successfully.");
    // Compared with what opening makes of the saved image, since that may differ from the saved
    // bytes. The result lists differences as text, so a failure says where they are.
    EXPECT_EQ(WritesBeyondShowing(AsOpened(saved), ImageSnapshot()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(NoiseImages, RandomActions,
                         testing::Values(RandomCase{Noise::AllFF, 101, 2500}, RandomCase{Noise::All00, 202, 2500},
                                         RandomCase{Noise::Random, 303, 2500},
                                         RandomCase{Noise::SmallCodes, 404, 2500}),
                         NameOf);

}  // namespace
