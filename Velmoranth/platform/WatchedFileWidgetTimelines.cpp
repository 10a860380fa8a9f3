#include "WatchedFileWidgetTimelines.h"

#include "Console.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

namespace vl {

WatchedFileWidgetTimelines::WatchedFileWidgetTimelines(QString folder) : m_folder(std::move(folder)) {}

QString WatchedFileWidgetTimelines::defaultFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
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
    if (kind.isEmpty() || kind.contains(QLatin1Char('/')) || kind.startsWith(QLatin1Char('.'))) {
        Console::standard().log(QStringLiteral("widget timeline kind refused: %1").arg(kind));
        return;
    }
    QSaveFile file(requestFile(kind));
    const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n';
    if (!QDir().mkpath(m_folder) || !file.open(QIODevice::WriteOnly) || file.write(line) != line.size() ||
        !file.commit())
        Console::standard().log(
            QStringLiteral("widget timeline reload for %1 not requested: %2").arg(kind, file.errorString()));
}

}  // namespace vl
