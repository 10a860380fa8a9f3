#include "ContentDatabase.h"
#include "KanaBrain.h"
#include "ProgressRecords.h"
#include "SharedBrain.h"
#include "SilentConsole.h"
#include "UserDefaultsKeys.h"
#include "VLDataManager.h"
#include "WordBookViewModel.h"

#include <Clock.h>
#include <Console.h>
#include <SettingsSuite.h>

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
    SeededStore()
        : m_settings(m_folder.filePath(QStringLiteral("standard.json"))),
          m_store(m_folder.filePath(QStringLiteral("Kana.sqlite")), m_clock, m_console) {
        VLDataManager::setSharedForTesting(&m_store);
        vl::SettingsSuite::setStandardForTesting(&m_settings);
        m_settings.setDouble(UserDefaultsKeys::motherLanguageResponseTime, 2.0);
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
    ~SeededStore() {
        vl::SettingsSuite::setStandardForTesting(nullptr);
        VLDataManager::setSharedForTesting(nullptr);
    }

    static QString row(int kana) { return QStringLiteral("r%1").arg(kana); }
    VLDataManager& store() { return m_store; }
    vl::ManualClock& clock() { return m_clock; }

private:
    QTemporaryDir m_folder;
    vl::ManualClock m_clock;
    SilentConsole m_console;
    vl::SettingsSuite m_settings;
    VLDataManager m_store;
};

SeededStore& seeded() {
    static SeededStore store;
    return store;
}

// Answers to choice questions on every kana of the real content, kana and
// word questions in turn, on top of the seeded history.
void BM_RecordTrainingDurable(benchmark::State& state) {
    const QString content = contentDatabase(state);
    if (content.isEmpty())
        return;
    SharedBrain shared(content);
    KanaBrain& brain = shared.brain;
    SeededStore& history = seeded();
    QList<Question> questions;
    for (const KanaData& kana : brain.allKanaData()) {
        questions.append(Question("k", std::nullopt, QuestionType::choice, {}, QuestionData(kana), LangKind::romaji,
                                  LangKind::hiragana, QuestionCategory::kana));
        const QList<KanaWord> words = brain.fetchWords(kana.index, false, LangKind::hiragana);
        if (!words.isEmpty())
            questions.append(Question("w", std::nullopt, QuestionType::choice, {}, QuestionData(words.first()),
                                      LangKind::hiragana, LangKind::chinese, QuestionCategory::word));
    }
    qsizetype n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            history.store().recordTraining(questions.at(n % questions.size()), AnswerStatus::right, 1.5));
        ++n;
    }
}
BENCHMARK(BM_RecordTrainingDurable)->Unit(benchmark::kMillisecond);

// The argument moves "now" back by that many days: at 0 nearly half the
// statuses are due, 12 days earlier about a tenth, closer to a learner who
// reviews as asked.
void BM_FetchDueKanaStatuses(benchmark::State& state) {
    vl::ManualClock& clock = seeded().clock();
    const QDateTime now = clock.now();
    clock.setNow(now.addDays(-state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(VLDataManager::fetchDueKanaStatuses());
    state.counters["due"] = double(VLDataManager::fetchDueKanaStatuses()->size());
    clock.setNow(now);
}
BENCHMARK(BM_FetchDueKanaStatuses)->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_FetchKanaStatuses)->Unit(benchmark::kMicrosecond);

// The word book over the 1 000 word records of the history, looked up in the
// real content (ids beyond its words find no row, as a word since removed
// from the content would).
void BM_LoadWordBook(benchmark::State& state) {
    const QString content = contentDatabase(state);
    if (content.isEmpty())
        return;
    SharedBrain shared(content);
    seeded();
    WordBookViewModel book;
    for (auto _ : state)
        benchmark::DoNotOptimize(book.loadWords());
    state.counters["words"] = double(book.words.size());
}
BENCHMARK(BM_LoadWordBook)->Unit(benchmark::kMicrosecond);

}  // namespace
