#include <QTimer>

#include "support/EditorTest.h"
#include "toolkit/TextFit.h"

namespace {

using testing::ElementsAre;

class TransferPage : public EditorTest {
protected:
    std::vector<bool> DumpPopupsUsable() const {
        return {transfer.Dcb_Dump1->isEnabled(), transfer.Dcb_Dump2->isEnabled(),
                transfer.Dcb_Dump3->isEnabled()};
    }
};

TEST_F(TransferPage, StartsAsWithoutAUnit) {
    EXPECT_EQ(UsableButtons(), "NEW OPEN SAVE");
    EXPECT_THAT(DumpPopupsUsable(), ElementsAre(false, false, false));
    EXPECT_EQ(transfer.Dcb_Dump1->SelectedText(), "All Data");
    EXPECT_EQ(transfer.Dcb_Dump2->RowCount() + transfer.Dcb_Dump3->RowCount(), 0);
    EXPECT_EQ(transfer.Tmr_Wait->RunMode(), ui::Timer::kOff);
}

TEST_F(TransferPage, FromAndToAreUsableOnlyForARangeAndWithAUnit) {
    const std::pair<const char*, bool> areas[] = {
        {"All Data", false}, {"Presets", true}, {"Songs", true},  {"Setlist", true}, {"Switches", false},
        {"Devices", false},  {"XPDL", false},   {"SysEx", false}, {"Global", false},
    };
    ASSERT_EQ(transfer.Dcb_Dump1->RowCount(), std::ssize(areas));
    for (int row = 0; const auto& [name, ranged] : areas) {
        SCOPED_TRACE(name);
        transfer.Dcb_Dump1->SetSelectedIndex(row++);
        unit.attached = false;
        Poll();
        EXPECT_THAT(DumpPopupsUsable(), ElementsAre(false, false, false));
        unit.attached = true;
        Poll();
        EXPECT_THAT(DumpPopupsUsable(), ElementsAre(true, ranged, ranged));
        EXPECT_EQ(transfer.Dcb_Dump1->SelectedText(), name);
    }
}

TEST_F(TransferPage, EveryControlLiesInItsFrameAndEveryTextFits) {
    for (const QWidget* const control : transfer.findChildren<QWidget*>()) {
        if (!dynamic_cast<ui::RoundRectangle*>(control->parentWidget())) continue;
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << "at " << control->x() << ", " << control->y();
    }
    // The fit rule draws a tight text a little smaller, but never below three quarters of its size.
    for (const QLabel* const label : main.findChildren<QLabel*>()) {
        const QFont fitted = ui::FittedFont(label->font(), ui::ShownText(label->text()), label->width());
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(ui::ShownText(label->text())), label->width())
            << label->text().toStdString();
        EXPECT_GE(4 * QFontInfo(fitted).pixelSize(), 3 * QFontInfo(label->font()).pixelSize())
            << label->text().toStdString();
    }
}

TEST_F(TransferPage, APauseHandlesEventsAndEndsByItsTimer) {
    std::int64_t timeOutMeanwhile = -1;
    transfer.TimeOut = 1;
    QTimer::singleShot(0, &main, [&] { timeOutMeanwhile = transfer.TimeOut; });
    transfer.WaitTime(50);
    EXPECT_EQ(timeOutMeanwhile, 0);
    EXPECT_EQ(transfer.TimeOut, 1);
    EXPECT_EQ(transfer.Tmr_Wait->RunMode(), ui::Timer::kOff);
}

TEST_F(TransferPage, ClosingTheWindowEndsAPause) {
    ShowWorkingWindow();
    QTimer::singleShot(0, &main, &Main::close);
    transfer.WaitTime(60000);
    EXPECT_EQ(transfer.TimeOut, 0);
}

}  // namespace
