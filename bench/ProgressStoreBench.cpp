#include "ProgressRecords.h"
#include "VLDataManager.h"

#include <Clock.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kanaCount = 1000;
constexpr int statusCount = 2 * kanaCount;
constexpr int trainCount = 100000;

// A store on the real disk holding a learner's long history: 2 000 review
// states (1 000 kana in both categories), half of them due, and 100 000
// answers spread over them.
class SeededStore {
public:
    SeededStore() : m_store(m_folder.filePath(QStringLiteral("Kana.sqlite")), m_clock) {
        VLDataManager::setSharedForTesting(&m_store);
        StoreConnection& connection = *m_store.managedContext();
        ProgressRecords records(connection);
        connection.begin();
        for (int i = 0; i < statusCount; ++i) {
            KanaStatus status;
            status.createdAt = m_clock.now().addSecs(-86400LL * 200 + i * 60);
            status.kanaRow = row(i / 2);
            status.kanaSection = QStringLiteral("s");
            status.questionCategory = i % 2;
            status.cycle = qint16(1 + i % 8);
            status.skillLevel = qint16(i % 3);
            status.nextLearningDate = m_clock.now().addSecs(qint64(i % 31 - 15) * 86400 + 1);
            status.wordID = i % 2 ? std::optional<qint32>(i) : std::nullopt;
            records.save(status);
        }
        for (int i = 0; i < trainCount; ++i) {
            KanaTrain train;
            train.createdAt = m_clock.now().addSecs(-86400LL * 200 + i * 100);
            train.kanaRow = row(i % kanaCount);
            train.kanaSection = QStringLiteral("s");
            train.questionCategory = (i / kanaCount) % 2;
            train.count = i / kanaCount;
            train.responseTime = 1.0 + i % 5;
            train.status = qint16(i % 2);
            records.insert(train);
        }
        connection.commit();
    }
    ~SeededStore() { VLDataManager::setSharedForTesting(nullptr); }

    static QString row(int kana) { return QStringLiteral("r%1").arg(kana); }
    VLDataManager& store() { return m_store; }

private:
    QTemporaryDir m_folder;
    vl::ManualClock m_clock;
    VLDataManager m_store;
};

SeededStore& seeded() {
    static SeededStore store;
    return store;
}

void BM_RecordTrainingDurable(benchmark::State& state) {
    SeededStore& history = seeded();
    int n = 0;
    for (auto _ : state) {
        const TrainingItem item{SeededStore::row(n % kanaCount), QStringLiteral("s"), n % 2, std::nullopt, 0, 1, 0};
        benchmark::DoNotOptimize(history.store().record(item, AnswerStatus::right, 1.5, 2.0));
        ++n;
    }
}
BENCHMARK(BM_RecordTrainingDurable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FetchDueKanaStatuses(benchmark::State& state) {
    seeded();
    for (auto _ : state)
        benchmark::DoNotOptimize(VLDataManager::fetchDueKanaStatuses());
    state.counters["due"] = double(VLDataManager::fetchDueKanaStatuses()->size());
}
BENCHMARK(BM_FetchDueKanaStatuses)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FetchKanaStatuses(benchmark::State& state) {
    seeded();
    QList<KanaData> kanas;
    for (int i = 0; i < kanaCount; ++i) {
        KanaData kana;
        kana.row = SeededStore::row(i);
        kana.section = QStringLiteral("s");
        kanas.append(kana);
    }
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VLDataManager::fetchKanaStatuses(kanas.at(n % kanaCount), QuestionCategory(n % 2)));
        ++n;
    }
}
BENCHMARK(BM_FetchKanaStatuses)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
