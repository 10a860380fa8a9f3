/*
 * Builds a KanaHandwritingChecker with a RecordingConsole and a model-loading callback the fixture
 * controls, under a ManualScheduler made current by a ScopedScheduler, so answers are delivered
 * only when a test calls runPending. The loader normally runs the read and its completion at once;
 * with holdLoading set it stores both so a test can run them later. classify() appends each
 * delivered answer list to `answers`. The MLModel tests call load directly with a missing path,
 * missing labels, a label-count mismatch and no runtime. They also check that Module finds the
 * vision runtime's entry point.
 */
#include "KanaHandwritingChecker.h"
#include "MLModel.h"
#include "ManualScheduler.h"
#include "Module.h"
#include "RecordingConsole.h"
#include "Resources.h"
#include "ScopedScheduler.h"
#include "VisionRuntime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The check's image analysis: the shipped model is read once, away from the
// main thread; checks wait for it, answers come on the main scheduler only
// while the asker lives, and a broken model is reported without an answer.

namespace {

const QString fixturesDir = QStringLiteral(VELMORANTH_SOURCE_DIR) + "/tests/fixtures/classifier/";

class KanaHandwritingCheckerTest : public ::testing::Test {
protected:
    // scope is built from scheduler, which is declared first; members are constructed in
    // declaration order, not initialiser-list order.
    KanaHandwritingCheckerTest() : scope(scheduler) {}

    void classify(const QImage& drawing, const QObject* receiver) {
        checker.classify(drawing, receiver, [this](const QList<ClassificationObservation>& observations) {
            answers << observations;
        });
    }

    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope;
    RecordingConsole console;
    // The model is read when asked, on the test's thread, unless a test holds it back.
    KanaHandwritingChecker checker{console, [this](std::function<void()> work, std::function<void()> done) {
                                       if (holdLoading) {
                                           heldWork = std::move(work);
                                           heldDone = std::move(done);
                                           return;
                                       }
                                       work();
                                       done();
                                   }};
    bool holdLoading = false;
    std::function<void()> heldWork;
    std::function<void()> heldDone;
    QList<QList<ClassificationObservation>> answers;
};

TEST_F(KanaHandwritingCheckerTest, AnswersLaterOnTheMainSchedulerWhileTheAskerLives) {
    QObject asker;
    classify(QImage(fixturesDir + "ka-1.png"), &asker);
    // No answer arrives before runPending, even though the model here is read within classify.
    EXPECT_TRUE(answers.isEmpty());
    scheduler.runPending();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].first().identifier, "ka");
    EXPECT_TRUE(console.printed.isEmpty());

    auto* gone = new QObject;
    classify(QImage(fixturesDir + "ka-1.png"), gone);
    // The asker is deleted before the queued answer runs, so it must be dropped and the count
    // stays at one.
    delete gone;
    scheduler.runPending();
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(KanaHandwritingCheckerTest, ChecksAskedWhileTheModelIsReadWaitForIt) {
    holdLoading = true;
    QObject asker;
    auto* gone = new QObject;
    checker.prepare();
    classify(QImage(fixturesDir + "ka-1.png"), &asker);
    classify(QImage(fixturesDir + "ka-1.png"), gone);
    // prepare is called again while the read is held, and the test still expects exactly one
    // answer once that read completes.
    checker.prepare();
    delete gone;
    scheduler.runPending();
    // Checks queued during the held read give nothing until its work and done callbacks have run.
    EXPECT_TRUE(answers.isEmpty());
    ASSERT_TRUE(heldWork && heldDone) << "the model is being read";

    heldWork();
    heldDone();
    scheduler.runPending();
    // Only the live asker is answered; the one deleted before the read finished gets nothing.
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].first().identifier, "ka");

    // Clearing heldWork makes any new load request visible; after a successful read, a later check
    // must not call the loader again.
    heldWork = nullptr;
    classify(QImage(fixturesDir + "ka-1.png"), &asker);
    EXPECT_FALSE(heldWork) << "read once";
    scheduler.runPending();
    EXPECT_EQ(answers.size(), 2);
}

TEST_F(KanaHandwritingCheckerTest, ABrokenModelIsReportedAndGivesNoAnswer) {
    QTemporaryDir resources;
    QFile model(resources.filePath("KanaClassifier.onnx"));
    ASSERT_TRUE(model.open(QIODevice::WriteOnly));
    model.write("not a network");
    model.close();
    // The labels and json files are copied from the shipped model's folder, so only the .onnx file
    // is broken.
    for (const char* beside : {"KanaClassifier.labels.txt", "KanaClassifier.json"})
        QFile::copy(QFileInfo(vl::Resources::path("KanaClassifier", "mlmodelc")).dir().filePath(beside),
                    resources.filePath(beside));
    // The loader runs at once here, so the model is read during the first classify, while the
    // variable points at the broken copy; it is restored before runPending.
    const QByteArray previous = qgetenv("VELMORANTH_RESOURCES");
    qputenv("VELMORANTH_RESOURCES", resources.path().toUtf8());

    QObject asker;
    classify(QImage(fixturesDir + "ka-1.png"), &asker);
    classify(QImage(fixturesDir + "ka-1.png"), &asker);
    qputenv("VELMORANTH_RESOURCES", previous);
    scheduler.runPending();

    // Both checks fail, so neither answer is delivered, and each prints its own message.
    EXPECT_TRUE(answers.isEmpty());
    ASSERT_EQ(console.printed.size(), 2) << "every check says why";
    EXPECT_TRUE(console.printed[0].contains("cannot be loaded")) << console.printed[0].toStdString();
}

TEST(MLModelTest, MissingOrMismatchedPartsAreErrors) {
    QString error;
    // An empty path must return null and fill in the error.
    EXPECT_EQ(vl::MLModel::load("", &error), nullptr);
    EXPECT_FALSE(error.isEmpty());

    const QString shipped = vl::Resources::path("KanaClassifier", "mlmodelc");
    QTemporaryDir dir;
    QFile::copy(shipped, dir.filePath("m.onnx"));
    error.clear();
    EXPECT_EQ(vl::MLModel::load(dir.filePath("m.onnx"), &error), nullptr) << "no labels beside it";
    EXPECT_TRUE(error.contains("m.labels.txt")) << error.toStdString();

    QFile labels(dir.filePath("m.labels.txt"));
    ASSERT_TRUE(labels.open(QIODevice::WriteOnly));
    // Three labels beside the shipped network must fail to load, with the label count quoted in
    // the message.
    labels.write("a\ni\nu\n");
    labels.close();
    QFile::copy(QFileInfo(shipped).dir().filePath("KanaClassifier.json"), dir.filePath("m.json"));
    error.clear();
    EXPECT_EQ(vl::MLModel::load(dir.filePath("m.onnx"), &error), nullptr);
    EXPECT_TRUE(error.contains("for 3 labels")) << error.toStdString();
}

TEST(MLModelTest, WithoutTheImageAnalysisRuntimeTheModelIsAnErrorNotAVerdict) {
    QString error;
    // Passing nullptr as the middle argument must fail with exactly this message.
    EXPECT_EQ(vl::MLModel::load(vl::Resources::path("KanaClassifier", "mlmodelc"), nullptr, &error), nullptr);
    EXPECT_EQ(error, "The image-analysis runtime is missing.");

    RecordingConsole console;
    // A module that cannot be found yields null for any function asked of it.
    vl::Module missing("velmoranth_no_such_module", console);
    EXPECT_EQ(missing.function<vl::VisionRuntime* (*)()>("velmoranth_vision_runtime"), nullptr);
    vl::Module module(vl::VisionRuntime::moduleName, console);
    const auto runtime = module.function<vl::VisionRuntime* (*)()>("velmoranth_vision_runtime");
    ASSERT_TRUE(runtime) << console.printed.join('\n').toStdString();
    EXPECT_EQ(runtime(), vl::VisionRuntime::shared()) << "one runtime, however it is reached";
    // Exactly one console line is printed across both modules.
    EXPECT_EQ(console.printed.size(), 1);
}

}  // namespace
