/*
 * Times TodayViewModel::loadCards for a learner well into the course. Setup builds the content
 * through SharedBrain, points the standard settings and the shared VLDataManager at files in a
 * temporary folder, marks every basic kana learned in both scripts, and saves the review states in
 * one transaction. Only the card load and the read of its result are timed; the settings and store
 * hooks are set back to null afterwards.
 */
#include "ContentDatabase.h"
#include "KanaBrain.h"
#include "ProgressRecords.h"
#include "SharedBrain.h"
#include "TodayViewModel.h"
#include "VLDataManager.h"

#include <Clock.h>
#include <SettingsSuite.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Two states per row name: i / 2 gives r0 to r999, and i % 2 gives question categories 0 and 1.
constexpr int statusCount = 2000;

// The Today cards of a learner well into the course: every basic lesson
// learned in both scripts, so the walk passes 20 lessons before it stops,
// and 2 000 review states, half of them due.
void BM_LoadCards(benchmark::State& state) {
    const QString content = contentDatabase(state);
    // An empty path means there is no content database, and nothing is timed.
    if (content.isEmpty())
        return;
    SharedBrain shared(content);
    KanaBrain& brain = shared.brain;
    QTemporaryDir folder;
    vl::SettingsSuite settings(folder.filePath(QStringLiteral("standard.json")));
    vl::SettingsSuite::setStandardForTesting(&settings);
    for (const KanaData& kana : brain.natureDataByType().origin) {
        kana.setHiraganaLearned(true);
        kana.setKatakanaLearned(true);
    }
    vl::ManualClock clock;
    VLDataManager store(folder.filePath(QStringLiteral("Kana.sqlite")), clock, shared.console);
    VLDataManager::setSharedForTesting(&store);
    StoreConnection& connection = *store.managedContext();
    ProgressRecords records(connection);
    connection.begin();
    for (int i = 0; i < statusCount; ++i) {
        KanaStatus status;
        // Created a minute apart starting 100 days back, so i = 1999 was created about 98.6 days
        // ago.
        status.createdAt = clock.now().addDays(-100).addSecs(i * 60);
        status.kanaRow = QStringLiteral("r%1").arg(i / 2);
        status.kanaSection = QStringLiteral("s");
        status.questionCategory = i % 2;
        status.cycle = qint16(1 + i % 8);
        status.skillLevel = qint16(i % 3);
        // Odd i falls due a day from now and even i a day ago, so 1 000 of the 2 000 are due.
        status.nextLearningDate = clock.now().addSecs(qint64(i % 2 ? 1 : -1) * 86400);
        records.save(status);
    }
    connection.commit();

    TodayViewModel viewModel;
    for (auto _ : state) {
        viewModel.loadCards();
        benchmark::DoNotOptimize(viewModel.cardData());
    }
    VLDataManager::setSharedForTesting(nullptr);
    vl::SettingsSuite::setStandardForTesting(nullptr);
}
BENCHMARK(BM_LoadCards)->Unit(benchmark::kMicrosecond);

}  // namespace
