#include "WidgetPlacements.h"

#include "PlacementsIni.h"

#include <AtomicFile.h>
#include <FileStamp.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole file when it is a regular one of a sane size, empty when there is
// none; nothing otherwise, and `problem` says why. Anything but a regular file
// is never opened, and the file is opened without blocking and looked at
// again once open, so a FIFO or a device put there meanwhile is never waited
// on or read.
std::optional<QByteArray> readRecord(const QString& path, QString& problem) {
    const FileStamp stamp = FileStamp::of(path);
    if (!stamp.exists)
        return QByteArray();
    const QString odd = QStringLiteral("is not a regular file");
    if (!stamp.regular) {
        problem = odd;
        return std::nullopt;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        problem = QStringLiteral("cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    struct stat info {};
    QFile file;
    QByteArray content;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        problem = odd;
    else if (info.st_size > WidgetPlacements::maximumFileSize)
        problem = QStringLiteral("is too large to be a record of widgets (%1 bytes)").arg(info.st_size);
    else if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        content = file.read(WidgetPlacements::maximumFileSize);
    if (problem.isEmpty() && file.error() != QFileDevice::NoError)
        problem = QStringLiteral("cannot be read (%1)").arg(file.errorString());
    ::close(fd);
    return problem.isEmpty() ? std::optional<QByteArray>(content) : std::nullopt;
}

}  // namespace

WidgetPlacements::WidgetPlacements(QString filePath, vl::Console& console)
    : m_path(std::move(filePath)), m_console(console) {}

QString WidgetPlacements::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velmoranth/widgets.ini");
}

QList<WidgetPlacement> WidgetPlacements::load(bool* skipped) const {
    if (skipped)
        *skipped = false;
    QString problem;
    const std::optional<QByteArray> text = readRecord(m_path, problem);
    if (!text) {
        m_console.log(QStringLiteral("Widgets: %1 %2; no widgets restored").arg(m_path, problem));
        return {};
    }
    const PlacementsIni::Record record = PlacementsIni::decode(*text);
    QList<WidgetPlacement> placements;
    for (auto entry = record.entries.cbegin(); entry != record.entries.cend(); ++entry) {
        if (entry.key() > record.listed || placements.size() == maximumCount)
            break;
        if (!entry->kind.isEmpty())
            placements << *entry;
    }
    const bool whole = placements.size() == record.listed && record.entries.size() == record.listed;
    if (!whole) {
        m_console.log(QStringLiteral("Widgets: %1 lists %2 widgets and holds %3 entries; %4 of them are restored")
                          .arg(m_path)
                          .arg(record.listed)
                          .arg(record.entries.size())
                          .arg(placements.size()));
        if (skipped)
            *skipped = true;
    }
    return placements;
}

bool WidgetPlacements::save(const QList<WidgetPlacement>& placements) {
    QString error;
    const bool saved = QDir().mkpath(QFileInfo(m_path).absolutePath())
                           ? vl::AtomicFile::replace(m_path, PlacementsIni::encode(placements), &error)
                           : (error = QStringLiteral("its folder cannot be made"), false);
    if (!saved && !m_failing)
        m_console.log(QStringLiteral("Widgets: cannot save %1 (%2); the widgets' places are kept and saved again later")
                          .arg(m_path, error));
    m_failing = !saved;
    return saved;
}
