/*
 * Times building the kana brain from the content database and drawing words from it; each
 * benchmark is skipped when the database has not been built.
 */
#include "KanaBrain.h"
#include "ContentDatabase.h"
#include "SilentConsole.h"

#include <benchmark/benchmark.h>

namespace {

void BM_KanaBrainCreation(benchmark::State& state) {
    const QString path = contentDatabase(state);
    if (path.isEmpty())
        return;
    SilentConsole console;
    for (auto _ : state) {
        KanaBrain brain(path, vl::RandomSource::system(), console);
        // Reading the kana count keeps the built brain from being optimized away.
        benchmark::DoNotOptimize(brain.allKanaData().size());
    }
}
BENCHMARK(BM_KanaBrainCreation)->Unit(benchmark::kMicrosecond);

void BM_FetchWordsRandom(benchmark::State& state) {
    const QString path = contentDatabase(state);
    if (path.isEmpty())
        return;
    SilentConsole console;
    // A fixed seed keeps the brain's draws the same from run to run.
    vl::SeededRandom random(7);
    KanaBrain brain(path, random, console);
    for (auto _ : state)
        benchmark::DoNotOptimize(brain.fetchWords(0, true, LangKind::hiragana));
}
BENCHMARK(BM_FetchWordsRandom)->Unit(benchmark::kMicrosecond);

}  // namespace
