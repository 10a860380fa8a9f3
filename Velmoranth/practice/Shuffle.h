#pragma once

#include <RandomSource.h>

#include <QList>

#include <utility>

// Fisher-Yates over the injected random source, so a seeded test sees one
// fixed order and the program a uniform one.
template <typename T>
void shuffle(QList<T>& items, vl::RandomSource& random) {
    for (qsizetype i = items.size() - 1; i > 0; --i)
        std::swap(items[i], items[qsizetype(random.below(std::uint64_t(i + 1)))]);
}
