/*
 * Checks that clicks, keys and a closing window cannot disturb an exchange with the unit, although
 * the exchange handles events while it waits. Soon queues an act that runs when events are next
 * handled, and the unit's onReport hook queues it after a chosen number of reports, which places
 * it at a given point of a read or write. Interfere then does what a user might do, and
 * ExpectNothingTookEffect compares the page with the state that the constructor set up. That state
 * must be restored after each case, since all cases share one window.
 */
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <map>

#include "model/Areas.h"
#include "support/EditorTest.h"

namespace {

using namespace Module1;
using enum DeviceArea;

// Counts the paints of one control.
class PaintCounter final : public QObject {
public:
    // An event filter sees the paint before the control does; returning false lets it go on, so
    // counting does not suppress the painting.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The transfer page, with a list and a title field beside its own controls until the pages that
// have them land.
class InputGuard : public EditorTest {
protected:
    InputGuard() {
        ShowWorkingWindow();
        Poll();
        ScrambleImage();
        main.ActMainBtn(Main::kTransferPage);

        list = ui::Add<ui::ListBox>(&transfer, {30, 430, 200, 120});
        for (const char* row : {"Preset.001", "Preset.002", "Preset.003", "Preset.004"}) list->AddRow({row});
        list->SetSelectedRow(0);
        // Connected after the first selection, so that setting up records no effect.
        list->Change.Connect([this] { effects.push_back("Change"); });
        field = ui::Add<ui::TextField>(&transfer, {30, 570, 200, 22});
        field->setMaxLength(16);
        field->setText("Lead");
        field->KeyUp.Connect([this] { effects.push_back("KeyUp"); });
        for (QWidget* const widget : std::initializer_list<QWidget*>{list, field}) widget->show();
        // A direct listener on the button, so a press is recorded whatever the page's own handler
        // does with it.
        QObject::connect(transfer.Btn_TransSave, &QPushButton::clicked, [this] { effects.push_back("SAVE"); });
        // A middle choice, so that the Down and Return of Interfere would show as another index.
        transfer.Dcb_Dump1->SetSelectedIndex(2);

        // The user was typing a title when the exchange began.
        user::Click(field);
        // With a period of 0 the timer fires whenever events are handled, so a rising count shows
        // that the exchange lets timers run.
        ticker.start(0);
        QObject::connect(&ticker, &QTimer::timeout, [this] { ++ticks; });
    }

    // What a person does in one go, while the editor talks to the unit.
    void Interfere() {
        ++interferences;
        // Both counts restart here, so they tell only what happened after the interference. The
        // update asks for a repaint that has to come while the exchange still runs.
        ticks = 0;
        painter.paints = 0;
        main.Lbl_Status->update();

        user::ClickCell(list, 2);
        user::Click(transfer.Dcb_Dump1);
        auto* const combo = transfer.Dcb_Dump1->findChild<QComboBox*>();
        // The list opens only if the click got through; the keys would then change the choice and
        // so betray it.
        if (combo->view()->isVisible()) {
            QTest::keyClick(combo->view(), Qt::Key_Down);
            QTest::keyClick(combo->view(), Qt::Key_Return);
        }
        user::Click(transfer.Btn_TransSave);
        user::Click(main.SelBtn_Mn.at(Main::kPresetPage));
        user::Type("x");
        user::PressKey(Qt::Key_Backspace);
        user::PressKey(Qt::Key_Tab);
        user::DoubleClickRow(list, 3);
    }

    // Runs no earlier than the next handling of events, never inside this call. The main window is
    // the context, so nothing runs once it is gone.
    void Soon(std::function<void()> act) { QTimer::singleShot(0, &main, std::move(act)); }

    void ExpectNothingTookEffect() {
        EXPECT_THAT(effects, testing::IsEmpty());
        EXPECT_EQ(list->SelectedRow(), 0);
        EXPECT_EQ(transfer.Dcb_Dump1->SelectedIndex(), 2);
        EXPECT_FALSE(transfer.Dcb_Dump1->findChild<QComboBox*>()->view()->isVisible());
        EXPECT_EQ(main.Pnl_Main->SelectedPage(), Main::kTransferPage);
        EXPECT_EQ(field->text(), "Lead");
        // The Tab key and the clicks on other controls must not have taken the keyboard from the
        // field.
        EXPECT_EQ(QApplication::focusWidget(), field);
    }

    ui::ListBox* list;
    ui::TextField* field;
    std::vector<std::string> effects;
    int interferences = 0;
    QTimer ticker;
    int ticks = 0;
    PaintCounter painter{main.Lbl_Status};
};

TEST_F(InputGuard, NoClickOrKeyTakesEffectWhileAnExchangeHandlesEvents) {
    const struct {
        const char* name;
        DeviceArea area;
        bool write;
        // Counts the reports that the unit has received when the interference is queued.
        std::size_t afterReports;  // 0: in the pause
        bool eventsFollow = true;  // the exchange handles events again before its end
        std::map<std::size_t, std::chrono::microseconds> late = {};
    } cases[] = {
        {"in the pause before a read", Presets, false, 0},
        {"in the pause before a write", Songs, true, 0},
        {"before a packet of a read", Presets, false, 2},
        {"before a packet of the sixth block of a table read", Pedals, false, 22},
        {"before the unit of a write", Presets, true, 1, false},
        {"before a block of a table write", Devices, true, 6, false},
        {"in a grace wait", Presets, true, 3, true, {{2, std::chrono::milliseconds(300)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What the unit holds is what the image holds, so that a read changes no byte either.
        for (int unitNumber = 0; unitNumber < LayoutOf(c.area).Units(); ++unitNumber)
            unit.Memory(c.area, unitNumber) = Copy(UnitBytes(c.area, unitNumber));
        const auto exchange = [&] { return c.write ? main.DeviceWrite(c.area, 0) : main.DeviceRead(c.area, 0); };
        unit.onReport = {};
        unit.lateBy = c.late;
        unit.ClearLog();
        // A first run without interference gives the log that the disturbed run must repeat
        // exactly.
        ASSERT_TRUE(exchange());
        const WireLog undisturbed = unit.log;

        const ByteVector image = ImageSnapshot();
        // The delays are set again for the second run, so that both runs meet the same ones.
        unit.lateBy = c.late;
        unit.ClearLog();
        interferences = 0;
        int ticksSeen = 0, paintsSeen = 0;
        // No report has been sent during the pause, so the hook could not start this one; it is
        // queued ahead of the exchange.
        if (c.afterReports == 0) Soon([&] { Interfere(); });
        unit.onReport = [&] {
            if (unit.received.size() == c.afterReports) Soon([&] { Interfere(); });
            // Taken at each report, so the values that remain are those of the last one. Ticks and
            // paints that come after the exchange therefore cannot pass for ones during it.
            ticksSeen = ticks;
            paintsSeen = painter.paints;
        };

        EXPECT_TRUE(exchange());
        unit.onReport = {};
        // Input that was merely postponed would be delivered here and be found by the checks
        // below.
        QCoreApplication::processEvents();

        // Without this a case whose point was never reached would pass, having disturbed nothing.
        EXPECT_EQ(interferences, 1);
        if (c.eventsFollow) {
            EXPECT_GT(ticksSeen, 0) << "timers fire";
            EXPECT_GT(paintsSeen, 0) << "the window repaints";
        }
        ExpectNothingTookEffect();
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_EQ(unit.log, undisturbed);

        // Input must work again without delay, and the lines after it put back row 0, the focus
        // and the empty list of effects for the next case.
        user::ClickCell(list, 1);
        EXPECT_EQ(list->SelectedRow(), 1) << "a click afterwards works at once";
        list->SetSelectedRow(0);
        user::Click(field);
        effects.clear();
    }
}

TEST_F(InputGuard, AClosedWindowEndsThePauseAtOnceAndTheExchangeRunsToItsEnd) {
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "read");
        // The first pass closed the window and the second needs it open, with ForceQuit back at 0.
        user::Show(main);
        ForceQuit = 0;
        unit.ClearLog();
        Soon([&] {
            // As the window manager asks, through the window.
            QCloseEvent close;
            QApplication::sendEvent(main.windowHandle(), &close);
        });
        bool pauseCutShort = false;
        unit.onReport = [&] {
            // Looked at on the first report, the earliest moment after the pause: a pause that ran
            // out by itself would not be told apart later.
            if (unit.received.size() == 1) pauseCutShort = transfer.TimeOut == 0;
        };

        EXPECT_TRUE(write ? main.DeviceWrite(Presets, 9) : main.DeviceRead(Presets, 9));

        EXPECT_TRUE(pauseCutShort);
        EXPECT_FALSE(main.isVisible());
        EXPECT_FALSE(unit.held);
        // Even with the window closed the unit must be let go. The release is followed by three
        // more log entries after a write and by two after a read.
        EXPECT_EQ(unit.log.at(unit.log.size() - (write ? 4 : 3)), "F1 0B F7") << "the release";
        if (write) {
            // The whole record arrived, so closing did not cut the write short.
            EXPECT_EQ(unit.Memory(Presets, 9), Copy(DataPst[9]));
        }
        // A closed window must not start asking for the unit again once the exchange is over.
        EXPECT_FALSE(Polling());
    }
}

}  // namespace
