#include <benchmark/benchmark.h>

#include "model/Routing.h"
#include "support/RoutingNotation.h"

namespace {

constexpr Routing::Shown kThreeLoopsHidden{true, false, false, false};

// The rules alone, without a window: each iteration presses on a fresh copy.
void RoutingRulesLeftExchange(benchmark::State& state) {
    Routing prepared;
    prepared.Reload(notation::Bytes("IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . OR"), {true, true, true, true});
    prepared.OrderMouseClick(0, 5);
    for (auto _ : state) {
        Routing routing = prepared;
        benchmark::DoNotOptimize(routing.Press(Routing::kLeft));
    }
}
BENCHMARK(RoutingRulesLeftExchange)->Unit(benchmark::kMicrosecond);

void RoutingRulesUpWithThreeLoopsHidden(benchmark::State& state) {
    Routing prepared;
    prepared.Reload(notation::Bytes("IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 10 OR"), kThreeLoopsHidden);
    prepared.OrderMouseClick(1, 5);
    for (auto _ : state) {
        Routing routing = prepared;
        benchmark::DoNotOptimize(routing.Press(Routing::kUp));
    }
}
BENCHMARK(RoutingRulesUpWithThreeLoopsHidden)->Unit(benchmark::kMicrosecond);

void RoutingRulesReload(benchmark::State& state) {
    const auto bytes = notation::Bytes("IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 10 OR");
    Routing routing;
    for (auto _ : state) {
        routing.Reload(bytes, kThreeLoopsHidden);
        benchmark::DoNotOptimize(routing.Stored());
    }
}
BENCHMARK(RoutingRulesReload)->Unit(benchmark::kMicrosecond);

}  // namespace
