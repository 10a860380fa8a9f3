/*
 * Sets up and clears the shared test context for question screens. SetUp installs the manual
 * scheduler as the active one, a settings file in a fresh temporary directory, a player that
 * records sound files into `played`, and the English string table. TearDown undoes these in
 * reverse order. Below, ScreenTestData builds kana, words, answers and questions with their own
 * index counter.
 */
#include "QuestionScreensFixture.h"

#include "RecordingPlayer.h"
#include "Sound.h"

#include <Strings.h>

void QuestionScreensFixture::SetUp() {
    // Installed first, so anything created during the rest of SetUp already runs on manual time;
    // it is released last in TearDown.
    scopedScheduler = std::make_unique<vl::ScopedScheduler>(scheduler);
    // If the temporary directory could not be made, SetUp stops here and the test does not run.
    ASSERT_TRUE(m_settingsDir.isValid());
    m_settings = std::make_unique<vl::SettingsSuite>(m_settingsDir.path() + "/standard.json");
    // Standard settings point at this fixture's suite until TearDown resets them to nullptr.
    vl::SettingsSuite::setStandardForTesting(m_settings.get());
    Sound::resetForTesting();
    // The recording player appends each file it is handed to `played`.
    Sound::setPlayerKind(RecordingPlayer::kind(played));
    vl::Strings::setTableForTesting("en");
}

void QuestionScreensFixture::TearDown() {
    // An empty name clears the test table that SetUp selected.
    vl::Strings::setTableForTesting({});
    Sound::resetForTesting();
    vl::SettingsSuite::setStandardForTesting(nullptr);
    scopedScheduler.reset();
}

QString QuestionScreensFixture::soundFile(const QString& name) {
    const auto url = Sound::bundleURL(name);
    // Only the file name of the bundled URL; empty when the name resolves to no file.
    return url ? url->fileName() : QString();
}

namespace ScreenTestData {

KanaData kana(const QString& romaji, const QString& hiragana, const QString& katakana, const QString& type,
              const QString& hiraganaOrigin, const QString& katakanaOrigin) {
    KanaData result;
    result.romaji = romaji;
    result.hiragana = hiragana;
    result.katakana = katakana;
    result.type = type;
    result.hiraganaOrigin = hiraganaOrigin;
    result.katakanaOrigin = katakanaOrigin;
    return result;
}

QList<KanaData> basicKana() {
    // The romaji list and both strings must keep the same order and length, 15 entries, since
    // entry i pairs with character i.
    const QStringList romaji{"a", "i", "u", "e", "o", "ka", "ki", "ku", "ke", "ko", "sa", "shi", "su", "se", "so"};
    const QString hiragana = "あいうえおかきくけこさしすせそ";
    const QString katakana = "アイウエオカキクケコサシスセソ";
    QList<KanaData> result;
    for (int i = 0; i < romaji.size(); ++i)
        result << kana(romaji[i], hiragana.mid(i, 1), katakana.mid(i, 1));
    return result;
}

KanaWord word(const QString& romaji, std::optional<QString> kanji, std::optional<QString> hiragana,
              std::optional<QString> katakana, const QString& meaningEN) {
    KanaWord result;
    result.romaji = romaji;
    result.kanji = std::move(kanji);
    result.hiragana = std::move(hiragana);
    result.katakana = std::move(katakana);
    result.meaningEN = meaningEN;
    return result;
}

Question question(QuestionType type, QuestionCategory category, std::optional<QuestionData> data, LangKind source,
                  LangKind target, std::optional<Answer> answer, QList<Answer> fakeAnswers) {
    static int counter = 0;
    // The counter is static and never reset, so indices run q1, q2, ... across every test in the
    // run; they are unique, not fixed per test.
    return Question(QString("q%1").arg(++counter), std::move(answer), type, std::move(fakeAnswers), std::move(data),
                    source, target, category);
}

Answer text(const QString& text, std::optional<QString> alternative) {
    return Answer(text, std::move(alternative), AnswerType::text);
}

}  // namespace ScreenTestData
