#pragma once

#include "CoreTestDoubles.h"
#include "FixtureDatabase.h"
#include "IdentifierSource.h"
#include "KanaBrain.h"
#include "ProgressStoreFixture.h"
#include "QtPrinters.h"
#include "QuestionSets.h"
#include "RandomSource.h"
#include "SettingsSuite.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Question rounds over the small content fixture with its round additions,
// an empty progress store and settings of their own, drawn from a seeded
// source so every round is reproducible.
class QuestionRoundFixture : public ProgressStoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Brain and rounds drawing from `seed` from now on.
    void reseed(std::uint64_t seed);
    // The content the rounds are built from.
    virtual QString contentPath() const { return content.path(); }
    QuestionMakers& makers() { return sets->makers(); }

    const KanaData& kana(const QString& romaji) const;
    QList<KanaData> kanas(const QStringList& romaji) const;
    // Answers a kana question on `romaji` so that it has a train record.
    void train(const QString& romaji);
    void setLearned(const QString& romaji, bool hiragana, bool katakana);

    FixtureDatabase content =
        FixtureDatabase::fromFixtures({"content_schema.sql", "content_small.sql", "content_rounds.sql"});
    vl::SequentialIdentifiers ids{"q"};
    RecordingConsole console;
    std::unique_ptr<vl::SeededRandom> random;
    std::unique_ptr<KanaBrain> brain;
    std::unique_ptr<QuestionSets> sets;

private:
    QTemporaryDir m_settingsFolder;
    std::unique_ptr<vl::SettingsSuite> m_settings;
};

// One line per question: type, item, and the two kinds, e.g.
// "choice word:ai romaji>hiragana".
QString describe(const Question& question);
QStringList describe(const QList<Question>& questions);
QString kindName(LangKind kind);
QStringList optionTexts(const Question& question);

// The options a learner sees are distinct texts and the right answer is not
// among the distractors.
::testing::AssertionResult soundOptions(const Question& question);
// soundOptions() of every choice question of a round.
::testing::AssertionResult soundChoices(const QList<Question>& round);
