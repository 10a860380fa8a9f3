#pragma once

#include "Answer.h"
#include "CalenderData.h"
#include "KanaData.h"
#include "KanaWord.h"
#include "LangKind.h"
#include "NumberData.h"
#include "QuestionCategory.h"
#include "QuestionType.h"
#include "TextKind.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The content item a question asks about; an intro question carries its
// prompt text instead.
using QuestionData = std::variant<KanaData, KanaWord, NumberData, CalenderData, QString>;

// One practice item. A copy handed to a screen is independent of the original.
struct Question {
    Question(QString index, std::optional<Answer> answer, QuestionType type, QList<Answer> fakeAnswers,
             std::optional<QuestionData> questionData, LangKind sourceKind, LangKind targetKind,
             QuestionCategory category);

    // A fresh UUID string per question; the session finds questions by it.
    QString index;
    std::optional<Answer> answer;
    QuestionType type;
    QList<Answer> fakeAnswers;
    // Seconds the learner took; absent until answered.
    std::optional<double> responseTime;
    std::optional<QuestionData> questionData;
    LangKind sourceKind;
    LangKind targetKind;
    bool showOrigin = false;
    QuestionCategory category;

    // The content the question carries when it is a T, else null.
    template <typename T>
    const T* data() const {
        return questionData ? std::get_if<T>(&*questionData) : nullptr;
    }

    // The prompt in `sourceKind`; none when the content lacks it.
    std::optional<QString> sourceText() const;
    // File name of the question's sound resource, e.g. "word_" + romaji + ".mp3".
    std::optional<QString> soundFileName() const;
    // What the prompt and the answers are: the mother-language baseline asks
    // in the learner's own language, every other question in Japanese.
    vl::TextKind textKind() const;

private:
    // `read` applied to the content of the type `category` names; none when
    // the question carries no such content, or is an intro question.
    template <typename Read>
    std::optional<QString> withContent(Read read) const;
};
