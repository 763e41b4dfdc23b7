/*
 * Measures the peak memory of an editor that loads a noise image and has its pages clicked
 * through. The benchmark starts its own executable again with the peak-memory option and the name
 * of the noise; main in that child calls ShowNoiseAndPrintPeakMemory, which loads from a simulated
 * unit and prints one number in kB. The parent reads the number from standard output and reports
 * it in MB, and a nonzero exit code marks the run as failed.
 */
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <cstdio>

#include "PeakMemory.h"
#include "app/Main.h"
#include "support/NoiseImages.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Prompts.h"
#include "toolkit/Timer.h"
#include "transfer/Ctn_Trn.h"

namespace {

// Messages are answered with OK and choosers with nothing, as if cancelled, so that a click does
// not wait for a user.
class SayOk final : public ui::Prompts {
public:
    SayOk() { Install(this); }
    ~SayOk() override { Install(nullptr); }

private:
    ui::MessageResult ShowMessage(const QString&, ui::MessageIcon, ui::MessageButtons) override {
        return ui::MessageResult::Ok;
    }
    std::optional<QString> ChooseFileToOpen(const ui::FileType&) override { return std::nullopt; }
    std::optional<QString> ChooseFileToSave(const ui::FileType&) override { return std::nullopt; }
    std::optional<ui::MenuItem> ChooseMenuItem(const ui::ContextMenu&, const QPoint&) override { return std::nullopt; }
};

// Returns the first word after the name, so "VmHWM:   51200 kB" gives 51200, or -1 when the file
// cannot be opened or has no such line. The name must include its colon, or the first word would
// be the colon and the result 0.
long StatusField(const char* name) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name)) return line.mid(static_cast<int>(qstrlen(name))).trimmed().split(' ')[0].toLong();
    }
    return -1;
}

void Click(Main& window, QWidget* widget, const QPoint& at) {
    // The click goes to the top-level window in its own coordinates, so Qt finds the receiver by
    // position as for a real mouse. The window must have been shown, or it may have no handle.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&window, at));
    QApplication::processEvents();
}

// Each page, the first, middle and last row of each list, and each pop-up opened and closed.
void ClickThrough(Main& window) {
    for (ui::RoundRectangle* const button : window.SelBtn_Mn) {
        Click(window, button, button->rect().center());
        QWidget* const page = window.Pnl_Main;  // only the shown page's controls are visible
        for (QWidget* const widget : page->findChildren<QWidget*>()) {
            // Tested at each widget's turn, since an earlier click can hide or disable a later
            // one.
            if (!widget->isVisible() || !widget->isEnabled()) continue;
            if (auto* const list = dynamic_cast<ui::ListBox*>(widget); list && list->RowCount() > 0) {
                // With 9 rows this clicks 0, 4 and 8; with a single row it clicks row 0 three
                // times.
                for (const int row : {0, list->RowCount() / 2, list->RowCount() - 1}) {
                    list->ScrollToRow(row);
                    Click(window, list->viewport(), list->CellRect(row, 0).center());
                }
            } else if (auto* const popup = dynamic_cast<ui::PopupMenu*>(widget)) {
                Click(window, popup, popup->rect().center());
                // An open list would lie over the window and take the next clicks, so Escape
                // closes it first.
                if (auto* const combo = popup->findChild<QComboBox*>(); combo && combo->view()->isVisible()) {
                    QTest::keyClick(combo->view(), Qt::Key_Escape);
                    QApplication::processEvents();
                }
            }
        }
    }
}

// A name that matches no noise falls back to Random.
Noise NoiseNamed(const QString& name) {
    for (const Noise noise : kNoises) {
        if (QString::fromStdString(NameOf(noise)) == name) return noise;
    }
    return Noise::Random;
}

// Runs the editor in a process of its own, so that nothing else of the benchmarks counts.
void PeakMemoryAfterLoadingNoiseAndClickingEveryPage(benchmark::State& state, Noise noise) {
    long peak = -1;
    for (auto _ : state) {
        QProcess editor;
        editor.start(QCoreApplication::applicationFilePath(),
                     {kPeakMemoryOption, QString::fromStdString(NameOf(noise))});
        // The wait ends after two minutes, and also fails if the process could not be started.
        if (!editor.waitForFinished(120000) || editor.exitCode() != 0) {
            state.SkipWithError("the editor's run did not complete");
            break;
        }
        peak = editor.readAllStandardOutput().trimmed().toLong();
    }
    state.counters["peak MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK_CAPTURE(PeakMemoryAfterLoadingNoiseAndClickingEveryPage, AllFF, Noise::AllFF)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryAfterLoadingNoiseAndClickingEveryPage, All00, Noise::All00)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryAfterLoadingNoiseAndClickingEveryPage, Random, Noise::Random)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryAfterLoadingNoiseAndClickingEveryPage, SmallCodes, Noise::SmallCodes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int ShowNoiseAndPrintPeakMemory(const QString& name) {
    SimulatedUnit unit;
    unit.keepsLog = false;
    PutIntoUnit(unit, NoiseImage(NoiseNamed(name)));
    const SayOk prompts;
    Main window;
    while (window.Tmr_Open->RunMode() != ui::Timer::kOff) window.Tmr_Open_Action();
    window.show();
    QApplication::processEvents();
    window.Tmr_Connect_Action();
    window.ActMainBtn(Main::kTransferPage);
    window.Ctn_Trn1->Btn_TransLoad->Action();
    // Read before the clicks, which can change the status text.
    const bool loaded = window.Lbl_Status->text() == "Data Load completed.";
    ClickThrough(window);
    // The kernel keeps this value as a high-water mark, so one reading at the end covers the load
    // and the clicks.
    std::printf("%ld\n", StatusField("VmHWM:"));
    return loaded ? 0 : 1;
}
