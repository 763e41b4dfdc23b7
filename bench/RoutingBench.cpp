/*
 * Times routing edits at two levels: the Routing rules alone, and the preset page with its
 * repaint. Both start from lanes written as text, which notation::Bytes turns into stored bytes; a
 * reload takes these in, an order click picks a lane and column, and then a button is pressed. A
 * press changes the routing, so the press benchmarks go back to a prepared state for each
 * iteration.
 */
#include <benchmark/benchmark.h>

#include "app/AllPages.h"
#include "app/Main.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "model/Routing.h"
#include "support/RoutingNotation.h"
#include "toolkit/Timer.h"

namespace {

constexpr Routing::Shown kThreeLoopsHidden{true, false, false, false};

// The slash parts two lanes of equal length: 12 entries each here, 9 each in kBranch.
const char* const kFactory = "IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . OR";
const char* const kBranch = "IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 10 OR";

// The rules alone, without a window: each iteration presses on a fresh copy.
void RoutingRules(benchmark::State& state, const char* lanes, Routing::Shown shown, int lane, int column,
                  Routing::Button button) {
    Routing prepared;
    prepared.Reload(notation::Bytes(lanes), shown);
    prepared.OrderMouseClick(lane, column);
    for (auto _ : state) {
        // Pressing on the prepared object itself would make each iteration start from the result
        // of the last. The copy is part of the measured time.
        Routing routing = prepared;
        benchmark::DoNotOptimize(routing.Press(button));
    }
}
BENCHMARK_CAPTURE(RoutingRules, LeftExchange, kFactory, Routing::Shown{true, true, true, true}, 0, 5,
                  Routing::kLeft)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RoutingRules, UpWithThreeLoopsHidden, kBranch, kThreeLoopsHidden, 1, 5, Routing::kUp)
    ->Unit(benchmark::kMicrosecond);

void RoutingRulesReload(benchmark::State& state) {
    const auto bytes = notation::Bytes(kBranch);
    Routing routing;
    for (auto _ : state) {
        routing.Reload(bytes, kThreeLoopsHidden);
        auto stored = routing.Stored();  // newer Google Benchmark refuses a const reference
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(RoutingRulesReload)->Unit(benchmark::kMicrosecond);

// The preset page shown, as after start-up, with loops 6, 8 and 10 left out and OR shown.
class ShownPresetPage {
public:
    // Runs the start-up timer's action by hand until it switches itself off, instead of waiting
    // for real timer ticks.
    ShownPresetPage() {
        while (window.Tmr_Open->RunMode() != ui::Timer::kOff) window.Tmr_Open_Action();
        window.show();
        ui::ProcessEvents();
        // Set before the ReloadRouting that both users of this class call next.
        Module1::DataGlb[GlobalBlock::kOutRightShown] = 1;
    }

    // Until the frame has painted all 46 canvases.
    void Painted() { page.Rr_Rout->repaint(); }

    Main window;
    Ctn_Pst& page = *window.Ctn_Pst1;
};

// Each iteration presses on the same routing; putting it back is not timed.
void RoutingPress(benchmark::State& state, const char* lanes, int lane, int column,
                  void (Ctn_Pst::*handler)()) {
    ShownPresetPage shown;
    // The lanes go into the first preset's record, and must be there before ReloadRouting.
    std::ranges::copy(notation::Bytes(lanes), Module1::DataPst[0].begin() + PresetRecord::kLane0);
    shown.page.ReloadRouting();
    shown.page.OrderMouseClick(lane, column);
    // Taken after the order click, so that putting it back also restores the chosen position.
    const Routing before = shown.page.RoutingOrder;
    // Painted once beforehand, so that the first timed repaint does not include the work left from
    // the set-up.
    shown.Painted();
    for (auto _ : state) {
        (shown.page.*handler)();
        shown.Painted();
        state.PauseTiming();
        shown.page.RoutingOrder = before;
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(RoutingPress, LeftExchange, kFactory, 0, 5, &Ctn_Pst::Btn_PstRtLeft_Action)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RoutingPress, UpWithThreeLoopsHidden, kBranch, 1, 5, &Ctn_Pst::Btn_PstRtUp_Action)
    ->Unit(benchmark::kMicrosecond);

// Nothing is put back between iterations, because each one reloads the same stored lanes.
void RoutingReloadSequence(benchmark::State& state) {
    ShownPresetPage shown;
    std::ranges::copy(notation::Bytes(kBranch), Module1::DataPst[0].begin() + PresetRecord::kLane0);
    for (auto _ : state) {
        shown.page.ReloadRouting();
        shown.Painted();
    }
}
BENCHMARK(RoutingReloadSequence)->Unit(benchmark::kMicrosecond);

}  // namespace
