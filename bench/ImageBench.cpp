#include <benchmark/benchmark.h>

#include "model/FactoryImage.h"
#include "model/Titles.h"

namespace {

void FactoryImageAndTitleTables(benchmark::State& state) {
    for (auto _ : state) {
        WriteFactoryImage();
        RebuildTitleTables();
    }
}
BENCHMARK(FactoryImageAndTitleTables)->Unit(benchmark::kMicrosecond);

// Runs on every key typed into a title on the tables page.
void TitleTables(benchmark::State& state) {
    WriteFactoryImage();
    for (auto _ : state) RebuildTitleTables();
}
BENCHMARK(TitleTables)->Unit(benchmark::kMicrosecond);

}  // namespace
