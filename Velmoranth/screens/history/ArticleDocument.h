#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace vl {
class Console;
}

// A local HTML document of the program's resources, ready for a reader: its
// text with the appearance in use marked on the root element (the style
// sheet draws light or dark by it), and the file it came from.
struct ArticleDocument {
    QString html;
    QUrl url;

    // The first of the resources `names` (without the "html" extension) that
    // exists, read as UTF-8. None when no name exists or the file cannot be
    // read, which `console` is told with the file's name.
    static std::optional<ArticleDocument> load(const QStringList& names, vl::Console& console);
    // The same for a file already found.
    static std::optional<ArticleDocument> read(const QString& path, vl::Console& console);

    // `html` with the appearance marked on its <html> element; a text
    // without one is left as it is.
    static QString withAppearance(const QString& html, bool dark);
    // `html` with its Japanese words marked lang="ja", which the style sheet
    // draws in a Japanese face: the web engine would otherwise take Chinese
    // letterforms for the kanji. In a Chinese document the kana and the
    // quoted terms that hold kana ("「生そば」"), elsewhere every run of kana
    // and kanji. Markup, the title and elements already Japanese (lang="ja"
    // or class="ja") are left as they are.
    static QString withJapaneseMarked(const QString& html);
};
