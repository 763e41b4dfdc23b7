#include <benchmark/benchmark.h>

#include "app/Main.h"

namespace {

// Creating every control, the factory image, the title tables and the page fills; and the tear-down.
void StartUp(benchmark::State& state) {
    for (auto _ : state) const Main window;
}
BENCHMARK(StartUp)->Unit(benchmark::kMicrosecond);

void NewEdit(benchmark::State& state) {
    Main window;
    for (auto _ : state) window.DisplayNew();
}
BENCHMARK(NewEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
