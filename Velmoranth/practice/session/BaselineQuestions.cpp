/*
 * Builds the mother-language baseline round from fixed word rows chosen by interface language.
 * Each row becomes a choice question with one text answer and three text distractors, and the
 * questions are shuffled. An intro card and a shuffled word line go with them. Identifiers are
 * drawn in row order before the shuffle, so question order does not follow identifier order.
 */
#include "BaselineQuestions.h"

#include <ContentLanguage.h>
#include <ListPicking.h>

namespace {

struct BaselineRow {
    QString prompt;
    QString answer;
    QStringList distractors;
    LangKind sourceKind;
    LangKind targetKind;
};

QList<BaselineRow> englishRows() {
    const LangKind en = LangKind::english;
    const LangKind ipa = LangKind::phonetic_symbol;
    // Most rows ask for the IPA of an English word; one gives a transcription and asks for the
    // English word.
    return {
        {"May", "meɪ", {"ðə", "wɜːld", "bi"}, en, ipa},
        {"ðə", "the", {"May", "world", "be"}, ipa, en},
        {"be", "bi", {"fild", "wɜːld", "lʌv"}, en, ipa},
        {"world", "wɜːld", {"ðə", "fild", "lʌv"}, en, ipa},
        {"filled", "fild", {"wɜːld", "meɪ", "lʌv"}, en, ipa},
        {"love", "lʌv", {"fild", "ðə", "wɪθ"}, en, ipa},
    };
}

// The traditional and simplified sets differ only in a few characters.
QList<BaselineRow> chineseRows(bool traditional) {
    // Each character written in both forms is passed as a traditional and simplified pair, and the
    // set's flag chooses one.
    auto pick = [traditional](const char* tc, const char* sc) { return QString::fromUtf8(traditional ? tc : sc); };
    const LangKind zh = LangKind::chinese;
    const LangKind py = LangKind::pinyin;
    return {
        {pick("願", "愿"), "yuan", {"wo", "hua", "yan"}, zh, py},
        {"shi", "世", {"希", "明", pick("蘋", "苹")}, py, zh},
        {"界", "jie", {"ping", "ming", "qin"}, zh, py},
        {"chong", "充", {pick("飯", "饭"), "素", "晴"}, py, zh},
        {pick("滿", "满"), "man", {"fan", "qing", "guo"}, zh, py},
        {"ai", pick("愛", "爱"), {"哎", "和", pick("靜", "静")}, py, zh},
    };
}

QList<BaselineRow> baselineRows() {
    // The three sets are passed in the order English, traditional Chinese, simplified Chinese.
    return ContentLanguage::pick(englishRows(), chineseRows(true), chineseRows(false));
}

Question baselineQuestion(const BaselineRow& row, vl::IdentifierSource& ids) {
    QList<Answer> distractors;
    for (const QString& text : row.distractors)
        distractors << Answer(text, std::nullopt, AnswerType::text);
    return Question(ids.next(), Answer(row.answer, std::nullopt, AnswerType::text), QuestionType::choice,
                    distractors, QuestionData(row.prompt), row.sourceKind, row.targetKind, QuestionCategory::intro);
}

}  // namespace

Question makeBaselineIntroQuestion(vl::IdentifierSource& ids) {
    const QString text = ContentLanguage::pick(
        QStringLiteral("This is a set of common words to test the benchmark of your response to your native "
                       "language, they are："),
        QStringLiteral("這是一組常見的漢字，用來測試你對母語的反應基準，他們分別是："),
        QStringLiteral("这是一组常见的汉字，用来测试你对母语的反应基准，他们分别是："));
    // The intro card has no answer and no choices, and is marked Chinese to Chinese in every
    // language set.
    return Question(ids.next(), std::nullopt, QuestionType::intro, {}, QuestionData(text), LangKind::chinese,
                    LangKind::chinese, QuestionCategory::intro);
}

QList<Question> makeBaselineQuestions(vl::RandomSource& random, vl::IdentifierSource& ids) {
    QList<Question> questions;
    for (const BaselineRow& row : baselineRows())
        questions << baselineQuestion(row, ids);
    // The shuffle reorders whole questions, so each keeps the identifier it got in row order.
    shuffle(questions, random);
    return questions;
}

QStringList baselineWordTable() {
    return ContentLanguage::pick(
        QStringList{"May", "the", "world", "be", "filled", "love"}, QStringList{"願", "世", "界", "充", "滿", "愛"},
        QStringList{"愿", "世", "界", "充", "满", "爱"});
}

QString baselineWordLine(vl::RandomSource& random) {
    QStringList words = baselineWordTable();
    shuffle(words, random);
    // The words are joined with the ideographic comma in the English set as well.
    return words.join(QStringLiteral("、"));
}
