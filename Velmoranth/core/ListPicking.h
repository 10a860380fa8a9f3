#pragma once

#include "RandomSource.h"

#include <QList>

#include <algorithm>
#include <numeric>
#include <utility>

// Consecutive slices of `size` elements from the front; the last one holds
// what remains. `size` must be positive.
template <typename T>
QList<QList<T>> chunked(const QList<T>& list, qsizetype size) {
    QList<QList<T>> chunks;
    for (qsizetype first = 0; first < list.size(); first += size)
        chunks << list.mid(first, size);
    return chunks;
}

// `n` distinct elements drawn uniformly, in draw order. Asked for more than
// the list holds, it draws all of them.
template <typename T>
QList<T> randomPick(const QList<T>& list, qsizetype n, vl::RandomSource& random) {
    QList<qsizetype> pool(list.size());
    std::iota(pool.begin(), pool.end(), qsizetype(0));
    QList<T> picked;
    const qsizetype count = std::clamp(n, qsizetype(0), list.size());
    picked.reserve(count);
    for (qsizetype drawn = 0; drawn < count; ++drawn)
        picked << list[pool.takeAt(qsizetype(random.below(quint64(pool.size()))))];
    return picked;
}

// Fisher-Yates, every order equally likely.
template <typename T>
void shuffle(QList<T>& list, vl::RandomSource& random) {
    for (qsizetype last = list.size() - 1; last > 0; --last)
        std::swap(list[last], list[qsizetype(random.below(quint64(last + 1)))]);
}
