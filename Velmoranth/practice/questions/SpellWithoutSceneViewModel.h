#pragma once

#include "AnswerStatus.h"
#include "KanaData.h"
#include "Question.h"
#include "SpellAnswer.h"

#include <RandomSource.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the tile spelling screen shows and decides. Tapped tiles build the
// typed text; the tap that makes it equal the word completes the question,
// and continue submits whatever is typed. Either decides the question once:
// after it, taps, delete and continue do nothing. Tile statuses live here so
// a grid rebuilt for a new size shows them again.
class SpellWithoutSceneViewModel {
public:
    enum class TapResult { ignored, selected, completed };

    // Labels and tiles from `question`; see makeAnswerTiles for the tiles.
    void load(const std::optional<Question>& question, const QList<KanaData>& allKanaData,
              vl::RandomSource& random);

    // The word in the question's source kind and the name of that kind; none
    // when the question is not a word or its source kind has no writing here.
    std::optional<QString> mainText() const { return m_mainText; }
    std::optional<QString> sourceKindTitle() const { return m_sourceKindTitle; }
    // The name of the target kind, shown in the empty text field.
    std::optional<QString> placeholder() const { return m_placeholder; }
    std::optional<QString> meaningHint() const { return m_meaningHint; }

    const QStringList& answers() const { return m_tiles; }
    std::optional<QString> rightAnswer() const { return m_rightAnswer; }
    AnswerStatus status(int index) const;
    const QList<SpellAnswer>& currentAnswer() const { return m_currentAnswer; }
    QString typedText() const;
    bool isDecided() const { return m_decided; }

    TapResult selectTile(int index);
    // Takes back the latest tile; the index it freed, or none.
    std::optional<int> deleteLast();
    // Judges what is typed now; none when the question was already decided.
    std::optional<AnswerStatus> submit();

private:
    bool typedMatches() const;

    std::optional<QString> m_mainText;
    std::optional<QString> m_sourceKindTitle;
    std::optional<QString> m_placeholder;
    std::optional<QString> m_meaningHint;
    QStringList m_tiles;
    std::optional<QString> m_rightAnswer;
    QList<AnswerStatus> m_statuses;
    QList<SpellAnswer> m_currentAnswer;
    bool m_decided = false;
};
