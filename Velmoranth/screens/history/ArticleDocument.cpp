#include "ArticleDocument.h"

#include "Appearance.h"
#include "Console.h"
#include "Resources.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

std::optional<ArticleDocument> ArticleDocument::load(const QStringList& names, vl::Console& console) {
    for (const QString& name : names) {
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
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(file.readAll());
    if (utf8.hasError()) {
        console.print("Cannot read article " + path + ": not UTF-8 text");
        return std::nullopt;
    }
    return ArticleDocument{withAppearance(text, vl::Appearance::isDark()), QUrl::fromLocalFile(path)};
}

QString ArticleDocument::withAppearance(const QString& html, bool dark) {
    static const QRegularExpression root(QStringLiteral("<html\\b"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = root.match(html);
    if (!match.hasMatch())
        return html;
    QString marked = html;
    marked.insert(match.capturedEnd(), dark ? QStringLiteral(" data-appearance=\"dark\"")
                                            : QStringLiteral(" data-appearance=\"light\""));
    return marked;
}
