/*
 * Records a request to reload a widget timeline. It atomically replaces a file named after the
 * kind, inside a per-user state folder, with the current UTC time, so each request leaves new
 * contents.
 */
#include "WatchedFileWidgetTimelines.h"

#include "AtomicFile.h"
#include "Console.h"

#include <QDateTime>
#include <QDir>

namespace vl {

WatchedFileWidgetTimelines::WatchedFileWidgetTimelines(QString folder) : m_folder(std::move(folder)) {}

QString WatchedFileWidgetTimelines::defaultFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules require, and
    // ~/.local/state is used instead.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/velmoranth/widget-timelines");
}

QString WatchedFileWidgetTimelines::requestFile(const QString& kind) const {
    return QDir(m_folder).filePath(kind);
}

// A kind is a reverse-domain name; anything that could leave the folder is
// refused rather than written.
void WatchedFileWidgetTimelines::reloadTimelines(const QString& kind) {
    // A leading dot rules out both hidden names and "..".
    if (kind.isEmpty() || kind.contains(QLatin1Char('/')) || kind.startsWith(QLatin1Char('.'))) {
        Console::standard().log(QStringLiteral("widget timeline kind refused: %1").arg(kind));
        return;
    }
    const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n';
    // This preset message is the one logged when mkpath fails, because AtomicFile::replace is not
    // reached then.
    QString error = QStringLiteral("cannot create the folder");
    if (!QDir().mkpath(m_folder) || !AtomicFile::replace(requestFile(kind), line, &error))
        Console::standard().log(QStringLiteral("widget timeline reload for %1 not requested: %2").arg(kind, error));
}

}  // namespace vl
