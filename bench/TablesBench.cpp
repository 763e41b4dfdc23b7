#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "TitleKeys.h"
#include "app/Main.h"
#include "pages/tables/Ctn_Slt.h"

namespace {

// One key in a title field of the tables page with all that it sets off: the store, the cells, the
// title tables and the redraw of the pages that show the title. Keys alternate so that each edits.
void TitleKey(benchmark::State& state, ui::TextField* Ctn_Slt::*field) {
    Main window;
    window.ActMainBtn(Main::kTablesPage);
    window.show();
    QApplication::processEvents();
    ui::TextField* const title = window.Ctn_Slt1->*field;
    title->clear();
    TypeInTurn(state, title);
}
BENCHMARK_CAPTURE(TitleKey, DeviceTitleWithTheMidiPagesRedrawn, &Ctn_Slt::Txf_SltDevTtl)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TitleKey, PedalTitleWithThePedalMenuRebuilt, &Ctn_Slt::Txf_SltXpdlTtl)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TitleKey, SysExTitleWithTheMidiPagesRedrawn, &Ctn_Slt::Txf_SltSysTtl)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
