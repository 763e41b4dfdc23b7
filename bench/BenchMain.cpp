/*
 * Runs the registered benchmarks, or, when given the peak-memory option and a noise name, one
 * editor run whose result becomes the exit code.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "PeakMemory.h"
#include "app/App.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kPeakMemoryOption) == 0) {
        const App app(argc, argv);
        return ShowNoiseAndPrintPeakMemory(QString::fromLocal8Bit(argv[2]));
    }
    benchmark::Initialize(&argc, argv);
    const App app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
