/*
 * Turns a word question into labels and a tile list, then tracks which tiles are typed, in order,
 * and whether the question is decided. Taps, delete and submit change state only while undecided.
 * A tap that makes the lower-cased typed text equal the right answer decides the question as
 * right; submit decides it either way.
 */
#include "SpellWithoutSceneViewModel.h"

#include "SpellAnswerTiles.h"
#include "TextMatching.h"

namespace {

std::optional<QString> wordIn(const KanaWord& word, LangKind kind) {
    switch (kind) {
    case LangKind::romaji: return word.romaji;
    // A missing kana writing gives an empty string, not none, so the labels still get the kind's
    // title.
    case LangKind::hiragana: return word.hiragana.value_or(QString());
    case LangKind::katakana: return word.katakana.value_or(QString());
    default: return std::nullopt;
    }
}

}  // namespace

void SpellWithoutSceneViewModel::load(const std::optional<Question>& question, const QList<KanaData>& allKanaData,
                                      vl::RandomSource& random) {
    *this = SpellWithoutSceneViewModel();
    const KanaWord* word = question ? question->data<KanaWord>() : nullptr;
    // A question that is not a word leaves everything empty: no labels, no tiles and no right
    // answer.
    if (!word)
        return;
    m_mainText = wordIn(*word, question->sourceKind);
    if (m_mainText)
        m_sourceKindTitle = question->sourceKind.title();
    m_placeholder = question->targetKind.title();
    m_meaningHint = word->localizedMeaning();
    const SpellAnswerTiles tiles = makeAnswerTiles(question, allKanaData, random);
    m_rightAnswer = tiles.rightAnswer;
    m_tiles = tiles.tiles;
    // One status per tile, all none until tapped.
    m_statuses = QList<AnswerStatus>(m_tiles.size(), AnswerStatus::none);
}

AnswerStatus SpellWithoutSceneViewModel::status(int index) const {
    return index >= 0 && index < m_statuses.size() ? m_statuses[index] : AnswerStatus::none;
}

QString SpellWithoutSceneViewModel::typedText() const {
    QString text;
    for (const SpellAnswer& answer : m_currentAnswer)
        text += answer.character;
    return text;
}

SpellWithoutSceneViewModel::TapResult SpellWithoutSceneViewModel::selectTile(int index) {
    // A used tile's status is not none, so each tile can be typed only once until it is deleted.
    if (m_decided || index < 0 || index >= m_tiles.size() || m_statuses[index] != AnswerStatus::none)
        return TapResult::ignored;
    m_currentAnswer.append({index, m_tiles[index]});
    if (typedMatches()) {
        m_statuses[index] = AnswerStatus::right;
        m_decided = true;
        return TapResult::completed;
    }
    m_statuses[index] = AnswerStatus::selected;
    return TapResult::selected;
}

std::optional<int> SpellWithoutSceneViewModel::deleteLast() {
    if (m_decided || m_currentAnswer.isEmpty())
        return std::nullopt;
    const int index = m_currentAnswer.takeLast().index;
    // Freeing the status lets that tile be tapped again.
    m_statuses[index] = AnswerStatus::none;
    return index;
}

std::optional<AnswerStatus> SpellWithoutSceneViewModel::submit() {
    if (m_decided)
        return std::nullopt;
    m_decided = true;
    return typedMatches() ? AnswerStatus::right : AnswerStatus::wrong;
}

bool SpellWithoutSceneViewModel::typedMatches() const {
    // Without a right answer nothing matches, so taps stay selected and submit gives wrong.
    return m_rightAnswer && sameText(typedText().toLower(), *m_rightAnswer);
}
