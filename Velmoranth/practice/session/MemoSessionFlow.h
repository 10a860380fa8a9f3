#pragma once

#include "AnswerStatus.h"
#include "KanaPresent.h"
#include "KanaStatus.h"
#include "MemoMode.h"
#include "Question.h"

#include <Console.h>
#include <IdentifierSource.h>

#include <QList>
#include <QObject>
#include <QSet>

#include <optional>

class MemoSessionServices;
class MemoSummeryModel;
class MemoSessionView;
struct MemoSummery;

// The decisions of one practice session, apart from its widgets: which
// questions it asks, what an answer records, keeps and inserts, how far the
// progress line goes, when the baseline is stored and the first-run flag
// cleared, and what closing the session runs.
//
// A wrong answer puts an impression page on the same item and the same
// question again right behind the current one. Each question is taken once:
// a second report on it, or any report after the session was closed, is
// dropped. An answer the learner gave just before closing, still waiting for
// its screen's delay, is recorded as the session closes (and nothing else
// follows from it). While the first-run flag is set, every session that ends stores
// its average as the baseline when that is a finite positive number; only a
// baseline round that stored one clears the flag, so a round without one
// runs again next time. When the progress store cannot record answers the
// learner is told as a recorded session starts, or at the answer it first
// fails on, and answers that were not stored mark no kana learned. A summary grades against the baseline stored
// before its questions ended, so no session grades itself against its own
// answers.
class MemoSessionFlow : public QObject {
    Q_OBJECT
public:
    MemoSessionFlow(MemoSessionView& view, MemoSessionServices& services,
                    vl::Console& console = vl::Console::standard(),
                    vl::IdentifierSource& ids = vl::IdentifierSource::system(), QObject* parent = nullptr);

    MemoMode mode() const { return m_mode; }
    void setMode(MemoMode mode) { m_mode = mode; }
    const std::optional<KanaPresent>& lesson() const { return m_lesson; }
    void setLesson(std::optional<KanaPresent> lesson) { m_lesson = std::move(lesson); }
    const std::optional<QList<KanaStatus>>& kanaStatus() const { return m_kanaStatus; }
    void setKanaStatus(std::optional<QList<KanaStatus>> records) { m_kanaStatus = std::move(records); }
    const QList<Question>& questions() const { return m_questions; }
    void setQuestions(QList<Question> questions) { m_questions = std::move(questions); }
    // The answers kept for the summary, each with its response time.
    const QList<Question>& questionRespond() const { return m_questionRespond; }

    bool isBaselineRound() const { return m_baselineRound; }
    bool isClosed() const { return m_closed; }

    // Builds the question set of the session's mode and shows its first
    // question; a session in intro mode, or a review without items, shows none.
    void begin();
    // A learning session: the baseline round on a first run, else the lesson.
    void start();
    void tellProgressNotice();
    void startLesson(const KanaPresent& lesson, bool animated);
    void resetProgress();
    void updateLessonLabels(const KanaData& kana, LangKind type);

    void didAnswer(const Question& question, AnswerStatus status, double responseTime);
    void didFinishImpression(const Question& question);
    void finishQuestions();
    void showSummery();
    void didCloseSummery(bool finish);
    // Closes the session: records the answers still on their way, then, once
    // dismissed, lets go of its screens, hands the word book to the widget
    // and counts a completed session, once.
    void dismissMemo();
    // Records the answers still waiting for their screens' delay; a session
    // that goes away without closing (the program quits) calls it too.
    void recordPendingAnswers();

private:
    std::optional<qsizetype> takePosition(const Question& question);
    void queueProgressStep(qsizetype position);
    void advance(qsizetype position);
    void showFirstQuestion(bool animated);
    std::optional<Question> followUpImpression(const Question& answered);
    Question impressionOn(const Question& answered, std::optional<QuestionData> data, LangKind targetKind);
    void keepAnswer(const Question& question, AnswerStatus status, double responseTime);
    void insertFollowUp(qsizetype position, const Question& question);
    void storeBaseline(double average);
    void markLearnedKanas(MemoSummery summery);

    MemoSessionView& m_view;
    MemoSessionServices& m_services;
    vl::Console& m_console;
    vl::IdentifierSource& m_ids;
    MemoMode m_mode = MemoMode::learning;
    std::optional<KanaPresent> m_lesson;
    std::optional<QList<KanaStatus>> m_kanaStatus;
    QList<Question> m_questions;
    QList<Question> m_questionRespond;
    QSet<QString> m_taken;
    // Answers the progress store did not take.
    QSet<QString> m_unstored;
    bool m_baselineRound = false;
    bool m_baselineStored = false;
    bool m_summeryShown = false;
    bool m_closed = false;
    bool m_closing = false;
    std::optional<double> m_gradingBaseline;
};
