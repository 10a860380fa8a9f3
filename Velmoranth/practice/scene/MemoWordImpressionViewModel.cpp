/*
 * Maps the question's KanaWord to page content. With no question, or one holding no KanaWord,
 * every text stays none and hasScene false, so the page keeps its labels.
 */
#include "MemoWordImpressionViewModel.h"

MemoWordImpressionContent MemoWordImpressionViewModel::fillContent(const std::optional<Question>& question) {
    MemoWordImpressionContent content;
    const KanaWord* word = question ? question->data<KanaWord>() : nullptr;
    if (!word)
        return content;
    content.romaji = word->romaji;
    bool meaningShown = true;
    if (word->kanji) {
        content.mainText = *word->kanji;
        // A kanji word without hiragana gets an empty reading, not none, so the old text is
        // cleared.
        content.subText = word->hiragana.value_or(QString());
        meaningShown = false;
    } else {
        content.mainText = word->hiragana ? *word->hiragana : word->katakana.value_or(QString());
        content.subText = word->localizedMeaning();
        content.subTextKind = vl::TextKind::interface;
    }
    if (const std::optional<QString> note = word->localizedSignificance())
        content.significance = meaningShown ? *note : word->localizedMeaning() + " - " + *note;
    else
        content.originHidden = true;
    content.hasScene = word->hasScene;
    content.sceneName = word->sceneName;
    return content;
}
