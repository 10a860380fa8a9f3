#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The feedback mail the settings and Today screens prepare: a subject and a
// body naming the program's version and this system, as a mailto: link.
struct FeedbackMail {
    QString subject;
    QString body;

    // The localized texts with the program's version and the system's name
    // and version ("Debian GNU/Linux 12 (bookworm)").
    static FeedbackMail compose(const QString& programVersion, const QString& systemName);
    // This system's name and version as the body gives it.
    static QString systemName();

    // The mailto: link to `address`; the subject and the body each travel as
    // one query value, so "&", "=", "#" or "+" inside them stay text. None
    // for an empty address.
    std::optional<QUrl> link(const QString& address) const;
};
