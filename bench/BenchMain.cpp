#include <benchmark/benchmark.h>

#include "app/App.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const App app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
