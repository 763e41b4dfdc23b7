#include <benchmark/benchmark.h>

#include "app/Main.h"
#include "support/SimulatedUnit.h"
#include "toolkit/Prompts.h"
#include "transfer/Ctn_Trn.h"

namespace {

using namespace std::chrono;

class PressingOk final : public ui::Prompts {
public:
    PressingOk() { Install(this); }
    ~PressingOk() override { Install(nullptr); }

    ui::MessageResult ShowMessage(const QString&, ui::MessageIcon, ui::MessageButtons) override {
        return ui::MessageResult::Ok;
    }
};

// The real LOAD or DUMP "All Data" with the working window shown, timed from the hold to the
// release. With latency, against the time the reads waited; without, the editor's own time a packet.
void WholeUnitRun(benchmark::State& state, bool load, bool latency) {
    SimulatedUnit unit;
    unit.keepsLog = false;
    if (latency) unit.latency = milliseconds(1);
    const PressingOk prompts;
    Main window;
    while (window.Tmr_Open->RunMode() != ui::Timer::kOff) window.Tmr_Open_Action();
    window.show();
    window.Tmr_Connect_Action();
    ui::PushButton* const button = load ? window.Ctn_Trn1->Btn_TransLoad : window.Ctn_Trn1->Btn_TransDump;

    microseconds run{}, waited{};
    std::size_t packets = 0;
    for (auto _ : state) {
        unit.ClearLog();
        button->click();
        // The release is the last report of a load; a dump's reset follows it, with no read.
        const std::size_t release = unit.receivedAt.size() - (load ? 1 : 2);
        const microseconds holdToRelease = unit.receivedAt[release] - unit.receivedAt.front();
        state.SetIterationTime(duration<double>(holdToRelease).count());
        run += holdToRelease;
        for (std::size_t read = 0; read + 1 < unit.readWaited.size(); ++read) waited += unit.readWaited[read];
        packets += release - 1;
    }
    state.counters["reports"] = static_cast<double>(unit.received.size());
    if (latency) {
        state.counters["run over waits"] =
            static_cast<double>(run.count()) / static_cast<double>(waited.count());
    } else {
        state.counters["us a report"] = static_cast<double>(run.count()) / static_cast<double>(packets);
    }
}
BENCHMARK_CAPTURE(WholeUnitRun, Load, true, false)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeUnitRun, DumpAllData, false, false)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeUnitRun, LoadAt1ms, true, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeUnitRun, DumpAllDataAt1ms, false, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
