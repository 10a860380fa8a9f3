#pragma once

#include "AnswerStatus.h"
#include "MemoImpressionViewDelegate.h"
#include "MemoQuestionViewController.h"
#include "Question.h"
#include "QuestionDelegate.h"

#include <Clock.h>
#include <ManualScheduler.h>
#include <ScopedScheduler.h>
#include <SettingsSuite.h>

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// What a screen reported, and when on the scheduler's time line.
struct Report {
    QString index;
    AnswerStatus status;
    double responseTime;
    double at;
};

class RecordingDelegate : public QuestionDelegate, public MemoImpressionViewDelegate {
public:
    explicit RecordingDelegate(const vl::ManualScheduler& scheduler) : m_scheduler(scheduler) {}
    void didAnswer(const Question& question, AnswerStatus status, double responseTime) override {
        answers.push_back({question.index, status, responseTime, m_scheduler.now()});
    }
    void didFinishImpression(const Question& question) override { impressions << question.index; }

    std::vector<Report> answers;
    QStringList impressions;

private:
    const vl::ManualScheduler& m_scheduler;
};

// Time, the main queue, the sound player and the string table under the
// test's hand: the scheduler moves the clock, the sound player only writes
// down the files it is asked to play, and texts come from the English table.
class QuestionScreensFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The file a sound name resolves to, as the player is handed it.
    static QString soundFile(const QString& name);
    // Moves time on, running what falls due.
    void advance(double seconds) { scheduler.advance(seconds); }

    // Gives `screen` what a session gives it and shows it at a desktop
    // window's size.
    template <typename Screen>
    std::unique_ptr<Screen> present(std::unique_ptr<Screen> screen, VLStyle style, const Question& question) {
        screen->setStyle(style);
        screen->setQuestion(question);
        screen->setDelegate(&delegate);
        screen->setImpressionDelegate(&delegate);
        screen->resize(1000, 900);
        screen->show();
        return screen;
    }

    vl::ManualClock clock;
    vl::ManualScheduler scheduler{&clock};
    std::unique_ptr<vl::ScopedScheduler> scopedScheduler;
    RecordingDelegate delegate{scheduler};
    QStringList played;

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<vl::SettingsSuite> m_settings;
};

// Small hand-made content and questions.
namespace ScreenTestData {

KanaData kana(const QString& romaji, const QString& hiragana, const QString& katakana, const QString& type = "kana",
              const QString& hiraganaOrigin = {}, const QString& katakanaOrigin = {});
// Enough basic kana to draw distractors from.
QList<KanaData> basicKana();
KanaWord word(const QString& romaji, std::optional<QString> kanji, std::optional<QString> hiragana,
              std::optional<QString> katakana, const QString& meaningEN = {});

Question question(QuestionType type, QuestionCategory category, std::optional<QuestionData> data, LangKind source,
                  LangKind target, std::optional<Answer> answer = std::nullopt, QList<Answer> fakeAnswers = {});
Answer text(const QString& text, std::optional<QString> alternative = std::nullopt);

}  // namespace ScreenTestData
