#pragma once

#include "KanaData.h"
#include "LangKind.h"
#include "MemoSummery.h"
#include "SummeryRow.h"

#include <QList>
#include <QString>

#include <optional>

// The summary of a session: one graded row per kept answer, the header
// texts, and the kanas the session showed the learner has learned.
//
// In learning and review sessions a kana or word answer is graded only when
// its kana is known; it counts as learned, in the script the question asked
// for, when its grade is improved or no change. The summary of the baseline
// round grades nothing.
class MemoSummeryModel {
public:
    struct LearnedKana {
        KanaData kana;
        LangKind script;
    };

    MemoSummeryModel(MemoSummery summery, std::optional<double> baseline, QList<KanaData> allKanas);

    const MemoSummery& summery() const { return m_summery; }
    MemoMode mode() const { return m_summery.mode; }
    // True when confirming ends the session, false when it starts the lesson.
    bool finishes() const { return m_summery.mode != MemoMode::intro; }

    // Sum of the times present over the number of answers; not a number
    // when there is none.
    double averageResponseTime() const;
    QList<SummeryRow> rows() const;
    // None where the header keeps its previous text (a learning summary
    // without a lesson).
    std::optional<QString> headerTitle() const;
    std::optional<QString> headerDescription() const;
    QList<LearnedKana> learnedKanas() const;

    static QString formatSeconds(double seconds);

private:
    bool setsLearnedFlags() const;
    std::optional<KanaData> kanaOf(const Question& question) const;
    SummeryRow row(const Question& question) const;

    MemoSummery m_summery;
    std::optional<double> m_baseline;
    QList<KanaData> m_allKanas;
};
