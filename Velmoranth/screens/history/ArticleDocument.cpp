/*
 * Loads article HTML from the resources as strict UTF-8, then marks its Japanese text and its
 * appearance. The marking walks the document tag by tag and hands only the text between tags to
 * one of two markers, chosen by whether the root element declares Chinese. Both markers build on
 * markMatches, which wraps regex matches in a Japanese span. Failures are reported on the console
 * and yield no document.
 */
#include "ArticleDocument.h"

#include "Appearance.h"
#include "Console.h"
#include "Resources.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString japaneseOpen = QStringLiteral("<span lang=\"ja\">");
const QString japaneseClose = QStringLiteral("</span>");

QString markedJapanese(const QString& text) {
    return japaneseOpen + text + japaneseClose;
}

// Every match of `pattern` in `text` marked, and `between` applied to the rest.
template <typename Between>
QString markMatches(const QString& text, const QRegularExpression& pattern, int group, Between between) {
    // Example: with a kana-run pattern, the text abcそばdef gives between("abc"), then the marked
    // そば, then between("def").
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        // Only the chosen capture group is wrapped; the rest of the match, such as the quote
        // marks, goes to between together with the surrounding text.
        result += between(text.mid(done, match.capturedStart(group) - done)) + markedJapanese(match.captured(group));
        done = match.capturedEnd(group);
    }
    return result + between(text.mid(done));
}

// Spelled out: the script classes of the regular expressions take in the
// punctuation Chinese and Japanese share ("、", "「").
const QString kana = QStringLiteral("\\x{3041}-\\x{309F}\\x{30A0}-\\x{30FF}\\x{31F0}-\\x{31FF}");
const QString kanji = QStringLiteral("\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{F900}-\\x{FAFF}々〆");

// Chinese text writes kana beside its own characters, so only the kana are
// surely Japanese, and a quoted term that holds kana with its kanji.
QString markInChinese(const QString& text) {
    // The quoted content must hold at least one kana, so a quote of kanji alone counts as Chinese
    // and stays unmarked.
    static const QRegularExpression quoted(
        QStringLiteral("[「“‘]([%1%2、。　]*[%2][%1%2、。　]*)[」”’]").arg(kanji, kana));
    static const QRegularExpression kanaRun(QStringLiteral("[%1]+").arg(kana));
    // Quoted terms are marked whole first, and only the text outside them is searched for kana
    // runs, so no quote is marked twice.
    return markMatches(text, quoted, 1, [](const QString& rest) {
        return markMatches(rest, kanaRun, 0, [](const QString& chinese) { return chinese; });
    });
}

// Any other language writes no Chinese: its kana and kanji are Japanese.
QString markInOtherLanguages(const QString& text) {
    static const QRegularExpression japanese(QStringLiteral("[%1%2]+").arg(kanji, kana));
    return markMatches(text, japanese, 0, [](const QString& rest) { return rest; });
}

}  // namespace

std::optional<ArticleDocument> ArticleDocument::load(const QStringList& names, vl::Console& console) {
    for (const QString& name : names) {
        // The first name whose resource exists decides the result: its read result is returned
        // even when reading fails, and later names are not tried.
        if (const QString path = vl::Resources::path(name, "html"); !path.isEmpty())
            return read(path, console);
    }
    console.print("Article not found: " + (names.isEmpty() ? QString() : names.first()) + ".html");
    return std::nullopt;
}

std::optional<ArticleDocument> ArticleDocument::read(const QString& path, vl::Console& console) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        console.print("Cannot read article " + path + ": " + file.errorString());
        return std::nullopt;
    }
    // The whole file is decoded at once; any invalid byte sets the error and rejects the article.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(file.readAll());
    if (utf8.hasError()) {
        console.print("Cannot read article " + path + ": not UTF-8 text");
        return std::nullopt;
    }
    return ArticleDocument{withAppearance(withJapaneseMarked(text), vl::Appearance::isDark()),
                           QUrl::fromLocalFile(path)};
}

QString ArticleDocument::withAppearance(const QString& html, bool dark) {
    static const QRegularExpression root(QStringLiteral("<html\\b"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = root.match(html);
    if (!match.hasMatch())
        return html;
    QString marked = html;
    // The attribute is inserted just after the element name of the first match, ahead of any
    // existing attributes.
    marked.insert(match.capturedEnd(), dark ? QStringLiteral(" data-appearance=\"dark\"")
                                            : QStringLiteral(" data-appearance=\"light\""));
    return marked;
}

QString ArticleDocument::withJapaneseMarked(const QString& html) {
    static const QRegularExpression chineseRoot(QStringLiteral("<html\\b[^>]*\\blang=\"zh"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z][a-zA-Z0-9]*)([^>]*)>"));
    static const QRegularExpression alreadyJapanese(
        QStringLiteral("\\blang=\"ja\"|\\bclass=\"([^\"]* )?ja( [^\"]*)?\""));
    static const QRegularExpression leftAlone(QStringLiteral("^(head|title|style|script)$"));
    // Elements without an end tag hold no text to leave alone.
    static const QRegularExpression empty(QStringLiteral("^(br|img|meta|link|hr|input|source|wbr)$"));
    // The marker is chosen once per document: a root lang starting with zh makes every text run
    // follow the Chinese rules.
    const auto mark = chineseRoot.match(html).hasMatch() ? &markInChinese : &markInOtherLanguages;

    QString result;
    qsizetype done = 0;
    // The element whose text is left as it is, and how deep within elements
    // of its name the walk is.
    QString skipped;
    // Nested elements of the skipped name raise the depth: inside a skipped span an inner span
    // makes it 2, its close brings it back to 1, and only the outer close ends the skip.
    int depth = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        const QString text = html.mid(done, match.capturedStart() - done);
        // Text before each tag is marked only when no element is being skipped; the tag itself is
        // always copied unchanged.
        result += skipped.isEmpty() ? mark(text) : text;
        result += match.captured();
        done = match.capturedEnd();
        const QString name = match.captured(2).toLower();
        const bool closing = !match.captured(1).isEmpty();
        if (!skipped.isEmpty()) {
            if (name == skipped)
                depth += closing ? -1 : 1;
            if (depth == 0)
                skipped.clear();
        } else if (!closing && !empty.match(name).hasMatch() && !match.captured(3).endsWith(u'/') &&
                   (leftAlone.match(name).hasMatch() || alreadyJapanese.match(match.captured(3)).hasMatch())) {
            // A skip starts only on an opening tag, never on a void or self-closed one, since
            // those never close.
            skipped = name;
            depth = 1;
        }
    }
    // The text after the last tag follows the same rule.
    return result + (skipped.isEmpty() ? mark(html.mid(done)) : html.mid(done));
}
