/*
 * Builds the tiles for spelling a word. The word, written in the question's target script, is
 * split into grapheme clusters; first characters of other kana are added as distractors, and the
 * whole set is shuffled with the given random source. Text comparisons go through sameText.
 */
#include "SpellAnswerTiles.h"

#include "ListPicking.h"
#include "TextMatching.h"

#include <QTextBoundaryFinder>

namespace {

std::optional<QString> wordInScript(const KanaWord& word, LangKind kind) {
    if (kind == LangKind::hiragana)
        return word.hiragana;
    if (kind == LangKind::katakana)
        return word.katakana;
    return std::nullopt;
}

bool containsText(const QStringList& list, const QString& text) {
    return std::any_of(list.begin(), list.end(), [&](const QString& item) { return sameText(item, text); });
}

}  // namespace

QStringList characters(const QString& text) {
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Each boundary found closes one cluster that starts at the previous boundary; an empty text
    // gives an empty list.
    while (finder.toNextBoundary() != -1) {
        result << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    return result;
}

SpellAnswerTiles makeAnswerTiles(const std::optional<Question>& question, const QList<KanaData>& allKanaData,
                                 vl::RandomSource& random) {
    const KanaWord* word = question ? question->data<KanaWord>() : nullptr;
    if (!word)
        return {};
    const std::optional<QString> spelling = wordInScript(*word, question->targetKind);
    if (isBlank(spelling))
        return {};
    SpellAnswerTiles result;
    result.rightAnswer = spelling;
    const QStringList chars = characters(*result.rightAnswer);
    result.tiles = chars + distractorCharacters(chars, *question, allKanaData, random);
    shuffle(result.tiles, random);
    return result;
}

QStringList distractorCharacters(const QStringList& chars, const Question& question,
                                 const QList<KanaData>& allKanaData, vl::RandomSource& random) {
    // Example: 5 characters need 3 more to make 8, while 4 characters need 4 more, also making 8,
    // so need is never 0.
    const qsizetype need = 4 - chars.size() % 4;
    QList<KanaData> candidates = allKanaData;
    shuffle(candidates, random);
    QStringList collected;
    for (const KanaData& kana : std::as_const(candidates)) {
        const QString& text = question.targetKind == LangKind::hiragana ? kana.hiragana : kana.katakana;
        if (text.isEmpty())
            continue;
        // Only the first cluster of each kana's writing is used; empty writings were skipped
        // above, so the list has one.
        const QString first = characters(text).first();
        if (containsText(chars, first) || containsText(collected, first))
            continue;
        collected << first;
        // need is at least 1, so the loop stops as soon as enough distractors are collected.
        if (collected.size() == need)
            break;
    }
    return collected;
}
