#pragma once

#include <QString>

// The desktop entry that starts the widgets when the learner logs in
// ($XDG_CONFIG_HOME/autostart/velmoranth-widgets.desktop). Written only when
// the learner asks for it in the gallery.
class Autostart {
public:
    explicit Autostart(QString folder = defaultFolder());

    static QString defaultFolder();
    QString entryPath() const;

    bool isInstalled() const;
    // Starts `program` at login; false (after saying why) when it cannot be written.
    bool install(const QString& program) const;
    bool remove() const;

    // `program` as the Exec key of a desktop entry holds it: quoted, with the
    // characters the quoting and the file format reserve escaped.
    static QString execValue(const QString& program);

private:
    QString m_folder;
};
