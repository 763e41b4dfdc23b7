#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "device/RecordExchange.h"
#include "support/SimulatedUnit.h"
#include "toolkit/InputGuard.h"
#include "toolkit/Timer.h"

namespace {

using Exchange = bool (*)(device::Link&, DeviceArea, std::int64_t, const std::function<void()>&);

// The editor's own cost a packet: the working window shown, the unit answering at once, the
// exchange handling events, without user input, where a record transfer does.
void RecordExchange(benchmark::State& state, Exchange exchange) {
    SimulatedUnit unit;
    unit.keepsLog = false;
    Main window;
    while (window.Tmr_Open->RunMode() != ui::Timer::kOff) window.Tmr_Open_Action();
    window.show();
    ui::ProcessEvents();

    const int packets = LayoutOf(DeviceArea::Pedals).PacketsPerUnit() * LayoutOf(DeviceArea::Pedals).Units();
    for (auto _ : state) {
        const auto link = device::Link::Open();
        if (!exchange(*link, DeviceArea::Pedals, 0, ui::KeepAliveInExchange))
            state.SkipWithError("no answer");
        state.PauseTiming();
        unit.ClearLog();
        state.ResumeTiming();
    }
    state.counters["per packet"] = benchmark::Counter(
        packets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(RecordExchange, ReadAllPedals, device::ReadRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecordExchange, WriteAllPedals, device::WriteRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
