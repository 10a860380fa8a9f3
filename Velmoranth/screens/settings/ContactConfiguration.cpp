/*
 * Reads the contact settings from a bundled JSON resource into a ContactConfiguration and reports
 * problems on the console instead of failing. load finds and opens the file, and fromJson parses
 * it. Every field passes through text(), which trims strings and blanks values of other kinds.
 * Page fields also pass through webPage, and the logo credit passes through localized. A file that
 * cannot be read, or that is not a JSON object, yields an all-empty configuration.
 */
#include "ContactConfiguration.h"

#include <Console.h>
#include <Resources.h>
#include <Strings.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const char* const resourceName = "Contact";

QString text(const QJsonObject& object, const QString& key, vl::Console& console) {
    const QJsonValue value = object.value(key);
    // A missing key becomes empty text without a message; a number, array or object is reported
    // and blanked.
    if (value.isUndefined() || value.isString()) return value.toString().trimmed();
    console.print(QStringLiteral("Contact.json: \"%1\" is not a text").arg(key));
    return {};
}

QUrl page(const QJsonObject& object, const QString& key, vl::Console& console) {
    const QString address = text(object, key, console);
    const QUrl url = ContactConfiguration::webPage(address);
    // Only a non-empty address that webPage rejects is reported; an absent one stays empty without
    // a message.
    if (!address.isEmpty() && url.isEmpty())
        console.print(QStringLiteral("Contact.json: \"%1\" is not an http or https address").arg(key));
    return url;
}

// A string-table key (of one of the program's key families) gives its text
// in the interface language; any other text shows as it is written.
QString localized(const QString& value) {
    // Only a whole-string match counts: "title.done" is looked up, while "Title.done" or
    // "title.done now" is shown as written.
    static const QRegularExpression key(QStringLiteral("^(title|text|hint|hud)\\.[a-z0-9_]+$"));
    return key.match(value).hasMatch() ? vl::Strings::text(value) : value;
}

}  // namespace

bool ContactConfiguration::hasFeedbackMail() const {
    // One address and nothing that would end it early or start a query.
    static const QRegularExpression address(QStringLiteral("^[^@\\s?&#/]+@[^@\\s?&#/]+$"));
    // Needs exactly one "@" with text on both sides: "a@b" passes, while "a@b@c" and "a@b?cc=x"
    // fail.
    return address.match(feedbackMail).hasMatch();
}

ContactConfiguration ContactConfiguration::load(vl::Console& console) {
    const QString path = vl::Resources::path(resourceName, "json");
    QFile file(path);
    // An empty path means the resource was not found; both cases return the empty configuration.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        console.print("Contact.json cannot be read: the contact rows stay disabled");
        return {};
    }
    return fromJson(file.readAll(), console);
}

ContactConfiguration ContactConfiguration::fromJson(const QByteArray& json, vl::Console& console) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A parse failure lands here, and so does valid JSON whose top level is an array.
    if (!document.isObject()) {
        console.print("Contact.json is not a JSON object: " + error.errorString());
        return {};
    }
    const QJsonObject object = document.object();
    ContactConfiguration configuration;
    configuration.feedbackMail = text(object, "feedbackMail", console);
    configuration.weiboTitle = text(object, "weiboTitle", console);
    configuration.weiboPage = page(object, "weiboPage", console);
    configuration.twitterTitle = text(object, "twitterTitle", console);
    configuration.twitterPage = page(object, "twitterPage", console);
    configuration.promotedAppPage = page(object, "promotedAppPage", console);
    configuration.logoCredit = localized(text(object, "logoCredit", console));
    // A malformed address is kept as read but reported, and hasFeedbackMail stays false for it.
    if (!configuration.feedbackMail.isEmpty() && !configuration.hasFeedbackMail())
        console.print("Contact.json: \"feedbackMail\" is not one mail address");
    return configuration;
}

QUrl ContactConfiguration::webPage(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme is compared in lower case, so "HTTPS" passes. An address with no host, or with
    // another scheme such as ftp, gives an empty URL.
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty() ? url : QUrl();
}
