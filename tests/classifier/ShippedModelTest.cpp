#include "KanaBrain.h"
#include "KanaClassifier.h"
#include "KanaHandwritingChecker.h"
#include "Resources.h"
#include "StrokeViewModel.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <iostream>
#include <numeric>

// The committed classifier as the program runs it: it loads, keeps the
// interface the check relies on, and still recognises held-out drawings made
// as the canvas renders them (dark strokes on white).

namespace {

const QString fixturesDir = QStringLiteral(VELMORANTH_SOURCE_DIR) + "/tests/fixtures/classifier/";
// How many of the held-out drawings the committed model reads wrongly (the trainer prints it).
constexpr qsizetype allowedMisreadings = 2;

class ShippedModel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QString error;
        classifier = KanaClassifier::create(&error).release();
        loadError = error;
    }
    static void TearDownTestSuite() {
        delete classifier;
        classifier = nullptr;
    }
    void SetUp() override { ASSERT_NE(classifier, nullptr) << loadError.toStdString(); }

    static QImage fixture(const QString& file) { return QImage(fixturesDir + file); }

    static inline KanaClassifier* classifier = nullptr;
    static inline QString loadError;
};

TEST_F(ShippedModel, KeepsTheInterfaceTheCheckReliesOn) {
    const QStringList& labels = classifier->model().labels();
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << "labels are distinct";

    QImage blank(classifier->model().inputSide(), classifier->model().inputSide(), QImage::Format_Grayscale8);
    blank.fill(0);
    QString error;
    const auto output = classifier->prediction({blank}, &error);
    ASSERT_TRUE(output) << error.toStdString();
    EXPECT_EQ(output->classLabelProbs().size(), labels.size());
    const double sum = std::accumulate(output->classLabelProbs().begin(), output->classLabelProbs().end(), 0.0);
    EXPECT_NEAR(sum, 1.0, 1e-4) << "the model gives probabilities, not scores";
    EXPECT_EQ(output->featureNames(), (QSet<QString>{"classLabelProbs", "classLabel"}));
    EXPECT_EQ(KanaClassifierInput{blank}.featureNames(), QSet<QString>{"image"});
    EXPECT_FALSE(KanaClassifierInput{blank}.featureValue("picture"));
}

TEST_F(ShippedModel, LabelsAreTheRomajiOfEveryKanaTheWritingScreenShows) {
    KanaBrain brain(vl::Resources::path("kana_official", "db"));
    QStringList romaji;
    for (const KanaData& kana : StrokeViewModel::reachableKanas(brain.kanaUIDataByType())) {
        if (!kana.romaji.isEmpty() && !romaji.contains(kana.romaji))
            romaji << kana.romaji;
    }
    ASSERT_FALSE(romaji.isEmpty());
    const QStringList& labels = classifier->model().labels();
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()), QSet<QString>(romaji.begin(), romaji.end()));
}

TEST_F(ShippedModel, ObservationsComeMostLikelyFirst) {
    QString error;
    const auto observations = KanaHandwritingChecker::observations(*classifier, fixture("a-1.png"), &error);
    ASSERT_TRUE(observations) << error.toStdString();
    ASSERT_EQ(observations->size(), classifier->model().labels().size());
    EXPECT_EQ(observations->first().identifier, "a");
    EXPECT_TRUE(std::is_sorted(observations->begin(), observations->end(),
                               [](const auto& a, const auto& b) { return a.confidence > b.confidence; }));
}

TEST_F(ShippedModel, RecognisesHeldOutDrawings) {
    const QStringList files = QDir(fixturesDir).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), classifier->model().labels().size()) << "a few drawings per label";
    int right = 0;
    for (const QString& file : files) {
        const QString label = file.left(file.lastIndexOf('-'));
        ASSERT_TRUE(classifier->model().labels().contains(label)) << file.toStdString();
        QString error;
        const auto observations = KanaHandwritingChecker::observations(*classifier, fixture(file), &error);
        ASSERT_TRUE(observations) << file.toStdString() << ": " << error.toStdString();
        if (observations->first().identifier == label)
            ++right;
        else
            std::cout << file.toStdString() << " read as " << observations->first().identifier.toStdString() << '\n';
    }
    // The committed model reads all but two of them (a voiced kana for its
    // twin); a model that reads any more wrongly is a worse one.
    EXPECT_GE(right, files.size() - allowedMisreadings) << right << " of " << files.size();
}

// Scribbles, dots, hatching, grids and the empty canvas: marks a learner may
// leave that are no kana must not pass as one, or a scribble would be praised.
TEST_F(ShippedModel, MarksThatAreNoKanaAreClaimedByNone) {
    const QDir ink(fixturesDir + "ink");
    const QStringList files = ink.entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 10) << "a few marks of each kind";
    for (const QString& file : files) {
        QString error;
        const auto observations =
            KanaHandwritingChecker::observations(*classifier, QImage(ink.filePath(file)), &error);
        ASSERT_TRUE(observations) << file.toStdString() << ": " << error.toStdString();
        EXPECT_LT(observations->first().confidence, 0.5)
            << file.toStdString() << " passes as " << observations->first().identifier.toStdString();
    }
}

}  // namespace
