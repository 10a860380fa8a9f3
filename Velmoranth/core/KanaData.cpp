/*
 * Gives a chart kana its blank placeholder, per-script learned flags in the standard settings
 * suite, its lesson group and a spelling comparison. Flags are keyed by row, underscore, section
 * and a script suffix, so row "a" in section "origin" reads "a_origin_hiragana_learned", and kanas
 * sharing row and section share a flag.
 */
#include "KanaData.h"

#include "KanaBrain.h"
#include "SettingsSuite.h"

#include <QStringList>

namespace {

const QString syllabicN = "nn";
const QString originSection = "origin";

}  // namespace

// Every text is "xx" and the type "kana", so splitByType files it with the basic syllabary; only
// index 1000 tells it apart.
KanaData KanaData::blankCell() {
    const QString blank = "xx";
    return {blankCellIndex, blank, blank, blank, blank, blank, blank, blank, "kana", std::nullopt};
}

void KanaData::setHiraganaLearned(bool learned) const {
    setLearned(learned, hiraganaLearnedSuffix);
}

void KanaData::setKatakanaLearned(bool learned) const {
    setLearned(learned, katakanaLearnedSuffix);
}

void KanaData::setLearned(bool learned, const QString& suffix) const {
    vl::SettingsSuite::standard().setBool(row + "_" + section + suffix, learned);
}

bool KanaData::isHiraganaLearned() const {
    return isLearned(hiraganaLearnedSuffix);
}

bool KanaData::isKatakanaLearned() const {
    return isLearned(katakanaLearnedSuffix);
}

bool KanaData::isLearned(const QString& suffix) const {
    // A key never set reads as not learned.
    return vl::SettingsSuite::standard().boolValue(row + "_" + section + suffix).value_or(false);
}

bool KanaData::readsLike(const KanaData& other) const {
    // Spellings compare trimmed and lower-cased; an absent or blank alternative is left out.
    const auto spellings = [](const KanaData& kana) {
        QStringList all{kana.romaji.trimmed().toLower()};
        if (kana.alter_romaji && !kana.alter_romaji->trimmed().isEmpty())
            all << kana.alter_romaji->trimmed().toLower();
        return all;
    };
    const QStringList mine = spellings(*this);
    for (const QString& spelling : spellings(other)) {
        if (mine.contains(spelling))
            return true;
    }
    return false;
}

QList<KanaData> KanaData::sameGroupKanas() const {
    return sameGroupKanas(KanaBrain::shared().allKanaData());
}

QList<KanaData> KanaData::sameGroupKanas(const QList<KanaData>& allKanas) const {
    QList<KanaData> group;
    for (const KanaData& kana : allKanas) {
        if (kana.section == section && kana.type == type)
            group << kana;
    }
    // Origin lessons also take, after the section's own kanas, every kana whose section and row
    // are both "nn".
    if (section == originSection) {
        for (const KanaData& kana : allKanas) {
            if (kana.section == syllabicN && kana.row == syllabicN)
                group << kana;
        }
    }
    return group;
}
