/*
 * Builds the feedback mail's subject and body from string-table texts, the program version and the
 * system name, and turns them into a mailto: link.
 */
#include "FeedbackMail.h"

#include <Strings.h>

#include <QSysInfo>

namespace {

QString queryValue(const QString& text) {
    // Only letters, digits and "-._~" pass as they are.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace

FeedbackMail FeedbackMail::compose(const QString& programVersion, const QString& systemName) {
    FeedbackMail mail;
    mail.body = vl::Strings::text("text.velmoranth_feedback_desc") + "  \n\n\n\n\n " + systemName + " \n Version " +
                programVersion;
    mail.subject = vl::Strings::text("text.velmoranth_feedback") + " " + programVersion;
    return mail;
}

QString FeedbackMail::systemName() { return QSysInfo::prettyProductName(); }

std::optional<QUrl> FeedbackMail::link(const QString& address) const {
    if (address.isEmpty()) return std::nullopt;
    // The address is percent-encoded except for "@"; if the strict parse still fails, no link is
    // given.
    const QString text = "mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")) +
                         "?subject=" + queryValue(subject) + "&body=" + queryValue(body);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}
