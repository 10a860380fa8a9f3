/*
 * Times the building of question sets for lessons, reviews, numbers and calendar dates over the
 * real content. A shared fixture registers its own settings and an empty progress store as the
 * shared instances, then builds the brain and the question sets over one seeded random source.
 * Each benchmark checks ready() first and returns when the database is missing.
 */
#include "KanaBrain.h"
#include "QuestionSets.h"
#include "ContentDatabase.h"
#include "SilentConsole.h"
#include "SettingsSuite.h"
#include "VLDataManager.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The built content database with an empty progress store and settings of
// its own, each round drawn from a seeded source.
class QuestionBench {
public:
    // Settings and store are registered as shared before the brain and the question sets are
    // built. With no database it returns early, leaving m_sets null so that ready() is false.
    explicit QuestionBench(benchmark::State& state) {
        const QString path = contentDatabase(state);
        if (path.isEmpty())
            return;
        m_settings = std::make_unique<vl::SettingsSuite>(m_folder.filePath("standard.json"));
        vl::SettingsSuite::setStandardForTesting(m_settings.get());
        m_store = std::make_unique<VLDataManager>(m_folder.filePath("Kana.sqlite"), vl::Clock::system(), m_console);
        VLDataManager::setSharedForTesting(m_store.get());
        m_brain = std::make_unique<KanaBrain>(path, m_random, m_console);
        m_sets = std::make_unique<QuestionSets>(*m_brain, m_random, m_ids, m_console);
    }
    // Members are destroyed after this body, in reverse declaration order, so m_folder, declared
    // first, is removed last, after the store and settings that keep files in it.
    ~QuestionBench() {
        VLDataManager::setSharedForTesting(nullptr);
        vl::SettingsSuite::setStandardForTesting(nullptr);
    }

    bool ready() const { return m_sets != nullptr; }
    KanaBrain& brain() { return *m_brain; }
    QuestionSets& sets() { return *m_sets; }
    VLDataManager& store() { return *m_store; }

private:
    QTemporaryDir m_folder;
    SilentConsole m_console;
    // One seed feeds both the brain and the question sets, so each run draws the same questions.
    vl::SeededRandom m_random{2024};
    vl::SequentialIdentifiers m_ids;
    std::unique_ptr<vl::SettingsSuite> m_settings;
    std::unique_ptr<VLDataManager> m_store;
    std::unique_ptr<KanaBrain> m_brain;
    std::unique_ptr<QuestionSets> m_sets;
};

// The first lesson of the chart, its kanas half answered before.
void BM_LessonQuestions(benchmark::State& state) {
    QuestionBench bench(state);
    if (!bench.ready())
        return;
    const QList<KanaData> lesson = bench.brain().allKanaData().first().sameGroupKanas(bench.brain().allKanaData());
    // Stepping by two records every second kana as answered right, so half the lesson has history.
    for (qsizetype i = 0; i < lesson.size(); i += 2)
        bench.store().record({lesson[i].row, lesson[i].section, 0, std::nullopt, 0, 0, 1}, AnswerStatus::right, 1.0, 2.0);
    // Argument 0 asks for hiragana and any other value for katakana.
    const LangKind kind = state.range(0) == 0 ? LangKind::hiragana : LangKind::katakana;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.sets().makeLessonQuestions(lesson, kind));
    state.SetLabel(QString("%1 kanas").arg(lesson.size()).toStdString());
}
BENCHMARK(BM_LessonQuestions)->ArgName("katakana")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Ten weak records spread over the chart, kana and word alternately.
void BM_ReviewQuestions(benchmark::State& state) {
    QuestionBench bench(state);
    if (!bench.ready())
        return;
    const QList<KanaData>& kanas = bench.brain().natureDataByType().origin;
    QList<KanaStatus> records;
    for (qsizetype i = 0; i < 10; ++i) {
        KanaStatus record;
        // Every fourth kana, indices 0 through 36, spreads the records over the chart; the origin
        // list needs at least 37 entries.
        record.kanaRow = kanas[i * 4].row;
        record.kanaSection = kanas[i * 4].section;
        record.questionCategory = i % 2;
        record.sourceKind = LangKind::romaji;
        // Indices 0 and 1 ask for hiragana and 2 and 3 for katakana, repeating, while the category
        // alternates with each record.
        record.targetKind = i % 4 < 2 ? LangKind::hiragana : LangKind::katakana;
        records << record;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.sets().makeReviewQuestions(records));
}
BENCHMARK(BM_ReviewQuestions)->Unit(benchmark::kMicrosecond);

void BM_NumberQuestions(benchmark::State& state) {
    QuestionBench bench(state);
    if (!bench.ready())
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.sets().makeNumberQuestions());
}
BENCHMARK(BM_NumberQuestions)->Unit(benchmark::kMicrosecond);

void BM_CalenderQuestions(benchmark::State& state) {
    QuestionBench bench(state);
    if (!bench.ready())
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.sets().makeCalenderQuestions());
}
BENCHMARK(BM_CalenderQuestions)->Unit(benchmark::kMicrosecond);

}  // namespace
