/*
 * Drives one session. begin picks the question list by mode, and the questions are then shown one
 * at a time through MemoSessionView. A wrong answer inserts a follow-up impression and a repeat of
 * the question, and the session ends on a summary that stores the baseline and marks kanas
 * learned. Screens report back by question index, and m_taken lets each index move the session
 * only once. m_closing lets pending answers be recorded during a close without advancing, and
 * m_closed stops every later callback and every queued progress update that checks it.
 */
#include "MemoSessionFlow.h"

#include "MemoSessionServices.h"
#include "MemoSessionView.h"
#include "MemoSummeryModel.h"

#include <MemoModeText.h>
#include <Scheduler.h>
#include <SettingsSuite.h>
#include <Strings.h>
#include <TrainingItem.h>
#include <UserDefaults.h>
#include <UserDefaultsKeys.h>

#include <QPointer>

#include <cmath>

namespace {

// Wraps console text in double quotes.
QString debugForm(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

MemoSessionFlow::MemoSessionFlow(MemoSessionView& view, MemoSessionServices& services, vl::Console& console,
                                 vl::IdentifierSource& ids, QObject* parent)
    : QObject(parent), m_view(view), m_services(services), m_console(console), m_ids(ids) {}

// Learning and review first pass on any pending store notice. Intro shows nothing, and practice
// uses the questions set beforehand.
void MemoSessionFlow::begin() {
    if (m_mode == MemoMode::learning || m_mode == MemoMode::review)
        tellProgressNotice();
    switch (m_mode) {
    case MemoMode::intro: return;
    case MemoMode::learning: start(); return;
    case MemoMode::review:
        // A review with no records builds no questions and shows nothing.
        if (!m_kanaStatus)
            return;
        m_questions = m_services.makeReviewQuestions(*m_kanaStatus);
        break;
    case MemoMode::spell: m_questions = m_services.makeSpellTrainingQuestions(); break;
    case MemoMode::number: m_questions = m_services.makeNumberQuestions(); break;
    case MemoMode::calender: m_questions = m_services.makeCalenderQuestions(); break;
    case MemoMode::practice: break;
    }
    showFirstQuestion(false);
}

// The first training runs the baseline round instead of a lesson. With neither a first training
// nor a lesson, nothing is shown.
void MemoSessionFlow::start() {
    if (isFirstTimeTraining()) {
        m_view.showLabels(vl::Strings::text(QStringLiteral("title.test_baseline")),
                          vl::Strings::text(QStringLiteral("title.mother_language_baseline")));
        // Makes showSummery present the summary in intro mode and clear the first-training flag.
        m_baselineRound = true;
        m_questions = m_services.makeBaselineRound();
        showFirstQuestion(false);
    } else if (m_lesson) {
        startLesson(*m_lesson, false);
    }
}

void MemoSessionFlow::tellProgressNotice() {
    if (const std::optional<QString> notice = m_services.takeProgressNotice())
        m_view.showNotice(*notice);
}

void MemoSessionFlow::startLesson(const KanaPresent& lesson, bool animated) {
    resetProgress();
    // The questions cover every kana in the lesson kana's group, in the lesson's script.
    m_questions = m_services.makeLessonQuestions(lesson.kana.sameGroupKanas(m_services.allKanaData()), lesson.type);
    updateLessonLabels(lesson.kana, lesson.type);
    showFirstQuestion(animated);
}

void MemoSessionFlow::resetProgress() {
    vl::Scheduler::main().async(this, [this] {
        // Checked because the queued block can run after dismissMemo.
        if (!m_closed)
            m_view.setProgress(0.0);
    });
}

void MemoSessionFlow::updateLessonLabels(const KanaData& kana, LangKind type) {
    vl::Scheduler::main().async(this, [this, kana, type] {
        // A hiragana lesson puts kana.hiragana into the subtitle; any other script uses
        // kana.katakana.
        const QString shown = type == LangKind::hiragana ? kana.hiragana : kana.katakana;
        m_view.showLabels(MemoModeText::title(m_mode),
                          vl::Strings::format(QStringLiteral("title.kana_row_learn"), {shown}));
    });
}

void MemoSessionFlow::showFirstQuestion(bool animated) {
    if (!m_questions.isEmpty())
        m_view.showQuestion(m_questions.first(), animated);
}

// Finds the question's place by its index field and marks it taken. A second report of the same
// index, an unknown index, or any report after closing gets none.
std::optional<qsizetype> MemoSessionFlow::takePosition(const Question& question) {
    if (m_closed || m_taken.contains(question.index))
        return std::nullopt;
    for (qsizetype i = 0; i < m_questions.size(); ++i) {
        if (m_questions[i].index == question.index) {
            m_taken.insert(question.index);
            return i;
        }
    }
    return std::nullopt;
}

void MemoSessionFlow::queueProgressStep(qsizetype position) {
    vl::Scheduler::main().async(this, [this, position] {
        // The fraction uses the list size when the block runs. If 5 questions are answered and the
        // one at position 1 is wrong, the list grows to 7 before this runs, so the bar shows 2/7,
        // about 0.29.
        if (!m_closed && !m_questions.isEmpty())
            m_view.setProgress(double(position + 1) / double(m_questions.size()));
    });
}

// After the last position the summary follows instead of another question.
void MemoSessionFlow::advance(qsizetype position) {
    if (position + 1 < m_questions.size())
        m_view.showQuestion(m_questions[position + 1], true);
    else
        finishQuestions();
}

void MemoSessionFlow::didAnswer(const Question& question, AnswerStatus status, double responseTime) {
    const std::optional<qsizetype> position = takePosition(question);
    if (!position)
        return;
    // Only choice answers in learning or review reach the store. A failed write marks the index
    // unstored, so markLearnedKanas later leaves it out.
    const bool recorded = m_mode == MemoMode::learning || m_mode == MemoMode::review;
    if (recorded && question.type == QuestionType::choice) {
        if (!m_services.recordTraining(question, status, responseTime))
            m_unstored.insert(question.index);
        // Checked after each write so that a store failure is shown straight away.
        tellProgressNotice();
    }
    // During a flush the answer is recorded, but it is neither kept nor followed by another
    // screen.
    if (m_closing)
        return;
    queueProgressStep(*position);
    // A wrong answer is never kept for the summary; it gets a follow-up instead.
    if (status == AnswerStatus::wrong)
        insertFollowUp(*position, question);
    else
        keepAnswer(question, status, responseTime);
    advance(*position);
}

// Keeps only right answers, and only in spell mode or for choice questions, with the time taken.
void MemoSessionFlow::keepAnswer(const Question& question, AnswerStatus status, double responseTime) {
    if (status != AnswerStatus::right)
        return;
    if (m_mode == MemoMode::spell || question.type == QuestionType::choice) {
        Question kept = question;
        kept.responseTime = responseTime;
        m_questionRespond << kept;
    }
}

// A kana uses its own data in the target script. A word follows up only when TrainingItem finds
// its kana, and is shown in hiragana. Number and calendar questions reuse the question's data, and
// intro gets nothing.
std::optional<Question> MemoSessionFlow::followUpImpression(const Question& answered) {
    switch (answered.category) {
    case QuestionCategory::kana:
        if (const KanaData* kana = answered.data<KanaData>())
            return impressionOn(answered, QuestionData(*kana), answered.targetKind);
        return std::nullopt;
    case QuestionCategory::word:
        if (TrainingItem::kanaOf(answered, m_services.allKanaData()))
            return impressionOn(answered, QuestionData(*answered.data<KanaWord>()), LangKind::hiragana);
        return std::nullopt;
    case QuestionCategory::intro: return std::nullopt;
    case QuestionCategory::number:
    case QuestionCategory::calender: return impressionOn(answered, answered.questionData, answered.targetKind);
    }
    return std::nullopt;
}

Question MemoSessionFlow::impressionOn(const Question& answered, std::optional<QuestionData> data,
                                       LangKind targetKind) {
    // The new id gives the page an index no other question has, so takePosition can find it.
    Question page(m_ids.next(), std::nullopt, QuestionType::impression, {}, std::move(data), answered.sourceKind,
                  targetKind, answered.category);
    page.showOrigin = true;
    return page;
}

// A wrong answer at position 3 of q0 to q4 gives q0 q1 q2 q3 page repeat q4, and advance then
// shows the page. When there is no follow-up, no repeat is added either.
void MemoSessionFlow::insertFollowUp(qsizetype position, const Question& question) {
    const std::optional<Question> page = followUpImpression(question);
    if (!page)
        return;
    Question repeat = question;
    // The repeat needs a new index because the original's index is already in m_taken.
    repeat.index = m_ids.next();
    m_questions.insert(position + 1, *page);
    m_questions.insert(position + 2, repeat);
}

// An impression moves the bar and the session on, but it is neither recorded nor kept.
void MemoSessionFlow::didFinishImpression(const Question& question) {
    const std::optional<qsizetype> position = takePosition(question);
    if (!position || m_closing)
        return;
    queueProgressStep(*position);
    advance(*position);
}

void MemoSessionFlow::finishQuestions() {
    m_console.print(debugForm(QStringLiteral("question finished")));
    // Kept times of 1.2, 0.8 and 1.0 give an average of 1.0. With no kept answers the result is
    // 0/0, which is not finite.
    double sum = 0;
    for (const Question& kept : m_questionRespond)
        sum += kept.responseTime.value_or(0.0);
    const double average = sum / double(m_questionRespond.size());
    m_console.print(debugForm(QStringLiteral("averangeResponseTime %1s")
                                  .arg(QString::number(average, 'g', QLocale::FloatingPointShortest))));
    // The summary grades against the baseline the session found, never one
    // it has just stored from its own answers.
    m_gradingBaseline = motherLanguageResponseTime();
    storeBaseline(average);
    showSummery();
}

// Stores the average only during the first training, and only when it is finite and positive.
// m_baselineStored tells showSummery whether that happened.
void MemoSessionFlow::storeBaseline(double average) {
    m_baselineStored = false;
    if (!isFirstTimeTraining() || !std::isfinite(average) || average <= 0)
        return;
    standardDefaults().setDouble(UserDefaultsKeys::motherLanguageResponseTime, average);
    m_baselineStored = true;
}

void MemoSessionFlow::showSummery() {
    MemoSummery summery{m_questionRespond, m_mode, std::nullopt};
    if (m_mode == MemoMode::learning && m_baselineRound) {
        summery.mode = MemoMode::intro;
        // The first-training flag is cleared only when the baseline was stored, so a round that
        // stored nothing runs again next time.
        if (m_baselineStored)
            standardDefaults().setBool(UserDefaultsKeys::firstTimeTraining, false);
    } else if (m_mode == MemoMode::learning) {
        summery.lesson = m_lesson;
    }
    markLearnedKanas(summery);
    const MemoSummeryModel model(std::move(summery), m_gradingBaseline, m_services.allKanaData());
    m_summeryShown = true;
    m_view.showSummery(model);
}

// Takes the summary by value, so dropping the unstored answers does not change what the summary
// screen shows.
void MemoSessionFlow::markLearnedKanas(MemoSummery summery) {
    // An answer the store did not take taught the schedule nothing; it marks nothing learned either.
    summery.questions.removeIf([this](const Question& question) { return m_unstored.contains(question.index); });
    const MemoSummeryModel model(std::move(summery), m_gradingBaseline, m_services.allKanaData());
    for (const MemoSummeryModel::LearnedKana& learned : model.learnedKanas()) {
        if (learned.script == LangKind::hiragana)
            learned.kana.setHiraganaLearned(true);
        else
            learned.kana.setKatakanaLearned(true);
    }
}

// m_summeryShown allows one close per summary. Without finish, the state is reset and the same
// lesson starts again; with no lesson, nothing new is shown.
void MemoSessionFlow::didCloseSummery(bool finish) {
    if (m_closed || !m_summeryShown)
        return;
    m_summeryShown = false;
    if (finish) {
        dismissMemo();
        return;
    }
    m_questions.clear();
    m_questionRespond.clear();
    m_taken.clear();
    m_unstored.clear();
    // After the baseline round the next round is an ordinary lesson.
    m_baselineRound = false;
    if (m_lesson)
        startLesson(*m_lesson, true);
}

// m_closing brackets the flush, so the answers it reports are recorded without advancing, and a
// nested call returns at once.
void MemoSessionFlow::recordPendingAnswers() {
    if (m_closed || m_closing)
        return;
    m_closing = true;
    m_view.flushPendingAnswers();
    m_closing = false;
}

void MemoSessionFlow::dismissMemo() {
    if (m_closed)
        return;
    // Runs while m_closed is still false, because takePosition refuses every report once it is
    // set.
    recordPendingAnswers();
    m_closed = true;
    m_view.dismiss([self = QPointer<MemoSessionFlow>(this)] {
        // The QPointer skips the cleanup if the flow is destroyed before the dismissal completes.
        if (!self)
            return;
        self->m_view.releaseScreens();
        self->m_services.syncLearningWordsToWidget();
        self->m_services.recordProcessCompletion();
    });
}
