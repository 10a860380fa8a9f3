#pragma once

#include <QString>
#include <QUrl>

namespace vl {
class Console;
}

// Where the settings and Today screens send the learner: the feedback mail
// address, the two social-network profiles (row title and page), the page of
// the maker's other app, and the credit line of the logo (a string-table key,
// shown in the interface language, or a text of its own). They live in the
// resource "Contact.json" so that a build for another maker changes no code.
// An empty or unusable address leaves its row in place but disabled.
struct ContactConfiguration {
    QString feedbackMail;
    QString weiboTitle;
    QUrl weiboPage;
    QString twitterTitle;
    QUrl twitterPage;
    QUrl promotedAppPage;
    QString logoCredit;

    bool hasFeedbackMail() const;

    // The resource's values; a missing or damaged file, or a value of the
    // wrong kind, is told on `console` and leaves those values empty.
    static ContactConfiguration load(vl::Console& console);
    static ContactConfiguration fromJson(const QByteArray& json, vl::Console& console);
    // An address the desktop may be asked to open: http or https only.
    static QUrl webPage(const QString& address);
};
