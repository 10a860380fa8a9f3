/*
 * Reads and writes the record of placed widgets as one file. load reads it through readRecord,
 * decodes it with PlacementsIni and keeps the entries allowed by the listed count and
 * maximumCount. When the record was not whole, load tells the caller through skipped so it can be
 * rewritten. save makes the folder and replaces the file through AtomicFile. It reports only the
 * first of a run of failures, with m_failing carrying that state across calls.
 */
#include "WidgetPlacements.h"

#include "PlacementsIni.h"

#include <AtomicFile.h>
#include <FileStamp.h>
#include <RegularFile.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace {

// The whole file when it is a regular one of a sane size, empty when there is
// none; nothing otherwise, and `problem` says why. Anything but a regular file
// is never opened.
std::optional<QByteArray> readRecord(const QString& path, QString& problem) {
    const FileStamp stamp = FileStamp::of(path);
    // A missing file is an empty record, not a problem, and nothing is logged.
    if (!stamp.exists)
        return QByteArray();
    const QString odd = QStringLiteral("is not a regular file");
    if (!stamp.regular) {
        problem = odd;
        return std::nullopt;
    }
    vl::RegularFile file(path);
    // The type is checked again after opening, because what is at the path can change after the
    // stamp was taken.
    if (file.status() == vl::RegularFile::Status::notRegular)
        problem = odd;
    else if (file.status() != vl::RegularFile::Status::open)
        problem = QStringLiteral("cannot be opened (%1)").arg(file.problem());
    else if (file.size() > WidgetPlacements::maximumFileSize)
        problem = QStringLiteral("is too large to be a record of widgets (%1 bytes)").arg(file.size());
    else if (std::optional<QByteArray> content = file.read(WidgetPlacements::maximumFileSize))
        return content;
    else
        problem = QStringLiteral("cannot be read (%1)").arg(file.problem());
    return std::nullopt;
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
        // Reading stops at an entry numbered above the listed count, or once maximumCount entries
        // are kept. Entries without a kind are dropped.
        if (entry.key() > record.listed || placements.size() == maximumCount)
            break;
        if (!entry->kind.isEmpty())
            placements << *entry;
    }
    // With 3 listed and 3 entries, one of them kindless, 2 are kept. The record is then not whole,
    // so it is logged and skipped is set.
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
