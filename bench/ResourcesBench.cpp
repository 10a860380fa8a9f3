/*
 * Times resolving a bundled file name to its path, using one name throughout.
 */
#include "Resources.h"

#include <benchmark/benchmark.h>

static void BM_ResourceLookup(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(vl::Resources::pathForFileName("a.mp3"));
}
BENCHMARK(BM_ResourceLookup);

BENCHMARK_MAIN();
