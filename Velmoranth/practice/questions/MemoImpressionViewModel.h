#pragma once

#include "MemoImpressionContent.h"
#include "Question.h"

#include <Console.h>

#include <functional>
#include <optional>

// Fills an impression page from its question: a kana card with the kanji each
// script grew out of, a word, a number or a calendar reading.
class MemoImpressionViewModel {
public:
    using ImageExists = std::function<bool(const QString& name)>;

    explicit MemoImpressionViewModel(ImageExists imageExists, vl::Console& console = vl::Console::standard());

    MemoImpressionContent fillContent(const std::optional<Question>& question) const;

    // The origin text of `kana` in the script named `scriptName`: the origin
    // kanji and its picture `imageName`, and for the cursive script the kana's
    // own picture. None when the question hides origins, the kana is not a
    // basic one or the picture is missing.
    std::optional<QList<EtymologyRun>> fillOrigin(const Question& question, const KanaData& kana,
                                                  const QString& imageName, const QString& origin,
                                                  const QString& scriptName) const;

    static QString hiraganaOriginImageName(const KanaData& kana);
    static QString katakanaOriginImageName(const KanaData& kana);
    static QString hiraganaImageName(const KanaData& kana);

private:
    void fillKana(const Question& question, const KanaData& kana, MemoImpressionContent& content) const;
    std::optional<QList<EtymologyRun>> fillKanaSide(const Question& question, const KanaData& kana, LangKind kind,
                                                    std::optional<QString>& text) const;

    ImageExists m_imageExists;
    vl::Console& m_console;
};
