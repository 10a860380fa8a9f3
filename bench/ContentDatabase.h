#pragma once

#include <Resources.h>

#include <QString>

#include <benchmark/benchmark.h>

// The built content database: $VELMORANTH_RESOURCES, else build/resources.
// Empty, with the benchmark marked as skipped, when it has not been built.
inline QString contentDatabase(benchmark::State& state) {
    const QString path = vl::Resources::path("kana_official", "db");
    if (path.isEmpty())
        state.SkipWithError("kana_official.db not found: build it or set VELMORANTH_RESOURCES");
    return path;
}
