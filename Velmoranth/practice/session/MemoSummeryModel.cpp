/*
 * Turns a finished session's kept answers into what its summary screen shows: one row per answer,
 * the header title and description, and the kanas to mark learned. Every grade is made against the
 * baseline given at construction, and kanas are looked up in the table passed with it, so rows(),
 * learnedKanas() and the header texts all read one stored summary and can be called in any order.
 */
#include "MemoSummeryModel.h"

#include <Strings.h>
#include <TrainingItem.h>

#include <cmath>

namespace {

QString localized(const char* key) {
    return vl::Strings::text(QString::fromLatin1(key));
}

QString summeryOf(const char* key) {
    return vl::Strings::format(QStringLiteral("title.summery_of"), {localized(key)});
}

// Only these two grades count as learned; fading does not.
bool isLearnedGrade(TestStatus status) {
    return status == TestStatus::improved || status == TestStatus::noChange;
}

}  // namespace

MemoSummeryModel::MemoSummeryModel(MemoSummery summery, std::optional<double> baseline, QList<KanaData> allKanas)
    : m_summery(std::move(summery)), m_baseline(baseline), m_allKanas(std::move(allKanas)) {}

// Two decimals and a trailing s, so 1.234 shows as 1.23s.
QString MemoSummeryModel::formatSeconds(double seconds) {
    // An empty round has no average; a dash reads better than "nans".
    if (!std::isfinite(seconds))
        return QStringLiteral("–");
    return QString::asprintf("%.2fs", seconds);
}

double MemoSummeryModel::averageResponseTime() const {
    // An answer without a time adds 0 but still counts in the divisor: times 1.0, none and 2.0
    // give 3.0 / 3 = 1.0. With no answers this is 0 / 0, which is NaN.
    double sum = 0;
    for (const Question& question : m_summery.questions)
        sum += question.responseTime.value_or(0.0);
    return sum / double(m_summery.questions.size());
}

bool MemoSummeryModel::setsLearnedFlags() const {
    return m_summery.mode == MemoMode::learning || m_summery.mode == MemoMode::review;
}

std::optional<KanaData> MemoSummeryModel::kanaOf(const Question& question) const {
    if (const KanaData* kana = TrainingItem::kanaOf(question, m_allKanas))
        return *kana;
    return std::nullopt;
}

SummeryRow MemoSummeryModel::row(const Question& question) const {
    SummeryRow row;
    row.kanaText = question.sourceText().value_or(QString());
    row.kanaTextKind = question.textKind();
    if (question.responseTime)
        row.responseTimeText = formatSeconds(*question.responseTime);
    // The baseline round has nothing to compare against yet, so every row gets the same neutral
    // grade and text.
    if (m_summery.mode == MemoMode::intro) {
        row.status = TestStatus::noChange;
        row.gradeText = localized("title.memo_pro");
        return row;
    }
    // In learning and review, an answer whose kana is missing from the table keeps its text and
    // time but gets no status or grade.
    if (setsLearnedFlags() && !kanaOf(question))
        return row;
    row.status = gradeResponseTime(question.responseTime, m_baseline);
    row.gradeText = vl::Strings::text(testStatusKey(*row.status));
    return row;
}

QList<SummeryRow> MemoSummeryModel::rows() const {
    QList<SummeryRow> rows;
    for (const Question& question : m_summery.questions)
        rows << row(question);
    return rows;
}

QList<MemoSummeryModel::LearnedKana> MemoSummeryModel::learnedKanas() const {
    QList<LearnedKana> learned;
    // Without a baseline nothing is graded, so nothing is marked learned.
    if (!setsLearnedFlags() || !m_baseline)
        return learned;
    for (const Question& question : m_summery.questions) {
        const std::optional<KanaData> kana = kanaOf(question);
        // Only answers with a time and a known kana qualify; a hiragana target records hiragana,
        // and any other target records katakana.
        if (kana && question.responseTime && isLearnedGrade(gradeResponseTime(question.responseTime, m_baseline)))
            learned.push_back({*kana, question.targetKind == LangKind::hiragana ? LangKind::hiragana : LangKind::katakana});
    }
    return learned;
}

std::optional<QString> MemoSummeryModel::headerTitle() const {
    switch (m_summery.mode) {
    case MemoMode::intro: return summeryOf("title.test_baseline");
    case MemoMode::learning:
        // A learning summary without a lesson has no row to name, and none leaves the header title
        // as it was.
        if (!m_summery.lesson)
            return std::nullopt;
        return vl::Strings::format(QStringLiteral("title.summery_of_row"), {m_summery.lesson->kana.hiragana});
    case MemoMode::review: return localized("title.review_mode");
    case MemoMode::spell: return summeryOf("title.spell");
    case MemoMode::number: return summeryOf("title.numbers");
    case MemoMode::calender: return summeryOf("title.date");
    case MemoMode::practice: return summeryOf("title.practice");
    }
    return std::nullopt;
}

std::optional<QString> MemoSummeryModel::headerDescription() const {
    const QString average = formatSeconds(averageResponseTime());
    if (m_summery.mode == MemoMode::intro)
        return vl::Strings::format(QStringLiteral("title.mother_language_desc"), {average});
    if (m_summery.mode == MemoMode::learning && !m_summery.lesson)
        return std::nullopt;
    return localized("title.average_reaction_time") + QLatin1Char(' ') + average;
}
