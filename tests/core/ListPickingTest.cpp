/*
 * Unit tests for chunked, randomPick and shuffle. ScriptedRandom fixes each draw and records the
 * bound it was asked for, while SeededRandom drives the size and frequency checks over many seeds.
 */
#include "CoreTestDoubles.h"
#include "ListPicking.h"

#include <QSet>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

TEST(ChunkedTest, SlicesFromTheFrontWithTheRemainderLast) {
    struct Case {
        QList<int> list;
        qsizetype size;
        QList<QList<int>> chunks;
    };
    // Worked example: five items by 2 give {1, 2}, {3, 4}, {5}; an empty list gives no chunks at
    // all, not one empty chunk.
    const Case cases[] = {
        {{}, 2, {}},
        {{1}, 2, {{1}}},
        {{1, 2}, 2, {{1, 2}}},
        {{1, 2, 3}, 2, {{1, 2}, {3}}},
        {{1, 2, 3, 4, 5}, 2, {{1, 2}, {3, 4}, {5}}},
        {{1, 2, 3, 4}, 3, {{1, 2, 3}, {4}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chunked(c.list, c.size), c.chunks) << c.list.size() << " by " << c.size;
}

TEST(RandomPickTest, DrawsFromTheShrinkingIndexPoolInDrawOrder) {
    // Draws 2, 0, 1 are taken against bounds 4, 3, 2. c leaves {a, b, c, d}, then a leaves {a, b,
    // d}, then index 1 of {b, d} is d.
    ScriptedRandom random({2, 0, 1});
    EXPECT_THAT(randomPick(QList<char>{'a', 'b', 'c', 'd'}, 3, random), ElementsAre('c', 'a', 'd'));
    EXPECT_THAT(random.bounds, ElementsAre(4, 3, 2));
}

TEST(RandomPickTest, GivesDistinctElementsAndNeverReadsPastTheList) {
    const QList<int> list{10, 20, 30, 40, 50};
    struct Case {
        qsizetype asked;
        qsizetype given;
    };
    // Asking for 6 or 40 from five elements caps the result at 5; asking for 0 gives nothing.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{6, 5}, Case{40, 5}}) {
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            vl::SeededRandom random(seed);
            const QList<int> picked = randomPick(list, c.asked, random);
            ASSERT_EQ(picked.size(), c.given) << "asked " << c.asked;
            EXPECT_EQ(QSet<int>(picked.begin(), picked.end()).size(), c.given);
            for (int element : picked)
                EXPECT_TRUE(list.contains(element));
        }
    }
    vl::SeededRandom random(7);
    // An empty source returns an empty result even when three are asked.
    EXPECT_THAT(randomPick(QList<int>{}, 3, random), IsEmpty());
}

TEST(RandomPickTest, EveryElementComesFirstAboutEquallyOften) {
    vl::SeededRandom random(3);
    QList<int> firsts(4, 0);
    for (int draw = 0; draw < 4000; ++draw)
        ++firsts[randomPick(QList<int>{0, 1, 2, 3}, 2, random).first()];
    for (int count : firsts)
        EXPECT_NEAR(count, 1000, 120);
}

TEST(ShuffleTest, KeepsEveryElementAndReachesEveryOrder) {
    vl::SeededRandom random(5);
    QSet<QList<int>> orders;
    for (int round = 0; round < 200; ++round) {
        QList<int> list{1, 2, 3};
        shuffle(list, random);
        EXPECT_THAT(list, UnorderedElementsAreArray({1, 2, 3}));
        orders.insert(list);
    }
    // Three elements have 3! = 6 orders, and 200 shuffles must reach all of them.
    EXPECT_EQ(orders.size(), 6);
}

}  // namespace
