/*
 * Writes, checks and deletes one desktop entry in the given folder whose Exec line starts a
 * program at login. execValue quotes the program for that line. install builds the whole entry
 * around it, creates the folder, then replaces the file atomically.
 */
#include "Autostart.h"

#include <AtomicFile.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

Autostart::Autostart(QString folder) : m_folder(std::move(folder)) {}

QString Autostart::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString Autostart::entryPath() const { return QDir(m_folder).filePath(QStringLiteral("velmoranth-widgets.desktop")); }

bool Autostart::isInstalled() const { return QFile::exists(entryPath()); }

QString Autostart::execValue(const QString& program) {
    QString quoted;
    // Two layers of escaping: first the Exec quoting, a backslash before each of ", `, $ and \,
    // and % doubled because a lone % starts a field code. For a$b this loop gives a\$b, the string
    // escaping below makes it a\\$b, and the result is "a\\$b".
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    // Inside a desktop entry's string value a backslash is itself escaped,
    // and so are the characters that would end the line.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    quoted.replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\r', QStringLiteral("\\r"));
    return u'"' + quoted + u'"';
}

bool Autostart::install(const QString& program) const {
    const QByteArray entry = QStringLiteral(
                                 "[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=Velmoranth widgets\n"
                                 "Exec=%1\n"
                                 "NoDisplay=true\n"
                                 "X-GNOME-Autostart-enabled=true\n")
                                 .arg(execValue(program))
                                 .toUtf8();
    // The default text covers a failing mkpath; the error pointer lets AtomicFile::replace put its
    // own reason there when the write fails.
    QString error = QStringLiteral("cannot create the folder");
    if (!QDir().mkpath(m_folder) || !vl::AtomicFile::replace(entryPath(), entry, &error)) {
        qWarning().noquote() << "Widgets: cannot write" << entryPath() << "(" + error + ")";
        return false;
    }
    return true;
}

bool Autostart::remove() const {
    // An entry that is already absent counts as removed, so remove() succeeds when nothing was
    // installed.
    if (!isInstalled() || QFile::remove(entryPath()))
        return true;
    qWarning().noquote() << "Widgets: cannot remove" << entryPath();
    return false;
}
