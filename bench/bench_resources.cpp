// Start-up cost of the packaged content: building the file index of every
// packaged resource (one walk of the folder), the first lookup pays it.
#include <benchmark/benchmark.h>

#include "engine/resources/Resources.h"

using namespace engine;

namespace {

void BM_BuildResourceIndex(benchmark::State& state) {
    for (auto _ : state) {
        Resources::ClearCache();
        benchmark::DoNotOptimize(Resources::ResourceExists("LevelData/Level1"));
    }
    state.counters["level_files"] = static_cast<double>(Resources::ListResources("LevelData").size());
}

}  // namespace

BENCHMARK(BM_BuildResourceIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
