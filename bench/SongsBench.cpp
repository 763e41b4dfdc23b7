#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "TitleKeys.h"
#include "app/Main.h"
#include "pages/songs/Ctn_Ss.h"

namespace {

// The songs page shown, with no unit: a choice recalls nothing, so this is the editor's own cost.
class SongsWindow {
public:
    SongsWindow() {
        window.ActMainBtn(Main::kSongsPage);
        window.show();
        QApplication::processEvents();
    }

    void Mouse(QTest::MouseAction action, ui::ListBox* list, int row) {
        const QPoint at = list->viewport()->mapTo(&window, list->CellRect(row, 0).center());
        QTest::mouseEvent(action, window.windowHandle(), Qt::LeftButton, {}, at);
    }

    void Click(ui::ListBox* list, int row) {
        Mouse(QTest::MouseClick, list, row);
        QApplication::processEvents();
    }

    void Drag(ui::ListBox* list, int from, int to) {
        Mouse(QTest::MousePress, list, from);
        const QPoint aside = list->viewport()->mapTo(&window, list->CellRect(from, 1).center());
        QTest::mouseEvent(QTest::MouseMove, window.windowHandle(), Qt::NoButton, {}, aside);
        Mouse(QTest::MouseMove, list, to);
        Mouse(QTest::MouseRelease, list, to);
        QApplication::processEvents();
    }

    Main window;
    Ctn_Ss& page = *window.Ctn_Ss1;
};

// From the click to the redraw; two rows in turn, so that each click changes the selection.
void ChooseSong(benchmark::State& state) {
    SongsWindow songs;
    bool second = false;
    for (auto _ : state) songs.Click(songs.page.Lbx_SsSng, (second = !second) ? 5 : 6);
}
BENCHMARK(ChooseSong)->Unit(benchmark::kMicrosecond);

void ChooseSetlist(benchmark::State& state) {
    SongsWindow songs;
    bool second = false;
    for (auto _ : state) songs.Click(songs.page.Lbx_SsSet, (second = !second) ? 5 : 6);
}
BENCHMARK(ChooseSetlist)->Unit(benchmark::kMicrosecond);

void TitleKey(benchmark::State& state, ui::TextField* Ctn_Ss::*field) {
    SongsWindow songs;
    TypeInTurn(state, songs.page.*field);
}
BENCHMARK_CAPTURE(TitleKey, SongTitle, &Ctn_Ss::Txf_SsSngTtl)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TitleKey, SetlistTitle, &Ctn_Ss::Txf_SsSetTtl)->Unit(benchmark::kMicrosecond);

// The whole drag from the press to the redraw of the refilled lists.
void DragRecord(benchmark::State& state, ui::ListBox* Ctn_Ss::*list) {
    SongsWindow songs;
    ui::ListBox* const rows = songs.page.*list;
    bool back = false;
    for (auto _ : state) {
        back = !back;
        songs.Drag(rows, back ? 2 : 5, back ? 5 : 2);
    }
}
BENCHMARK_CAPTURE(DragRecord, Song, &Ctn_Ss::Lbx_SsSng)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragRecord, Setlist, &Ctn_Ss::Lbx_SsSet)->Unit(benchmark::kMicrosecond);

}  // namespace
