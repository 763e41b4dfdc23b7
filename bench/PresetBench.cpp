#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "TitleKeys.h"
#include "app/Main.h"
#include "pages/preset/Ctn_Pst.h"

namespace {

// The preset page shown after start-up, with no unit: a choice recalls nothing, so this is the
// editor's own cost.
class PresetWindow {
public:
    PresetWindow() {
        while (window.Tmr_Open->RunMode() != ui::Timer::kOff) window.Tmr_Open_Action();
        window.show();
        QApplication::processEvents();
    }

    void Mouse(QTest::MouseAction action, int row, int column = 0) {
        const QPoint at = list->viewport()->mapTo(&window, list->CellRect(row, column).center());
        QTest::mouseEvent(action, window.windowHandle(), Qt::LeftButton, {}, at);
    }

    Main window;
    Ctn_Pst& page = *window.Ctn_Pst1;
    ui::ListBox* list = page.Lbx_PstPst;
};

// From the click to the redraw of the whole page; two rows in turn, so that each click selects.
void ChoosePreset(benchmark::State& state) {
    PresetWindow shown;
    bool second = false;
    for (auto _ : state) {
        shown.Mouse(QTest::MouseClick, (second = !second) ? 5 : 6);
        QApplication::processEvents();
    }
}
BENCHMARK(ChoosePreset)->Unit(benchmark::kMicrosecond);

// The store, the list cell, the title table and the songs page's cells; keys alternate so that
// each one edits.
void PresetTitleKey(benchmark::State& state) {
    PresetWindow shown;
    TypeInTurn(state, shown.page.Txf_PstPstTtl);
}
BENCHMARK(PresetTitleKey)->Unit(benchmark::kMicrosecond);

// The whole drag from the press to the redraw of the refilled page; back and forth.
void DragPreset(benchmark::State& state) {
    PresetWindow shown;
    bool back = false;
    for (auto _ : state) {
        back = !back;
        const int from = back ? 2 : 5, to = back ? 5 : 2;
        shown.Mouse(QTest::MousePress, from);
        shown.Mouse(QTest::MouseMove, from, 1);
        shown.Mouse(QTest::MouseMove, to);
        shown.Mouse(QTest::MouseRelease, to);
        QApplication::processEvents();
    }
}
BENCHMARK(DragPreset)->Unit(benchmark::kMicrosecond);

}  // namespace
