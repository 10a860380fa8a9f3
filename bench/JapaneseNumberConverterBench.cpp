#include "JapaneseNumberConverter.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Numbers drawn uniformly from 1..999999999 with a fixed seed, so every run
// converts the same mix (mostly nine-digit numbers, the longest readings).
const std::vector<double>& samples() {
    static const std::vector<double> numbers = [] {
        std::mt19937_64 engine(20240101);
        std::uniform_int_distribution<long long> draw(1, 999999999);
        std::vector<double> result(4096);
        for (double& number : result)
            number = double(draw(engine));
        return result;
    }();
    return numbers;
}

void BM_JapaneseNumberConverterConvert(benchmark::State& state) {
    const auto type = ConvertType(state.range(0));
    const std::vector<double>& numbers = samples();
    JapaneseNumberConverter converter;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(converter.convert(numbers[next], type));
        next = (next + 1) % numbers.size();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_JapaneseNumberConverterConvert)->ArgName("type")->DenseRange(0, 2);

BENCHMARK_MAIN();
