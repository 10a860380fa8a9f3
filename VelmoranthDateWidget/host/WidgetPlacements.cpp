#include "WidgetPlacements.h"

#include <QDebug>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString group = QStringLiteral("widgets");
const QString kindKey = QStringLiteral("kind");
const QString familyKey = QStringLiteral("family");
const QString positionKey = QStringLiteral("position");

}  // namespace

WidgetPlacements::WidgetPlacements(QString filePath) : m_path(std::move(filePath)) {}

QString WidgetPlacements::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velmoranth/widgets.ini");
}

QList<WidgetPlacement> WidgetPlacements::load() const {
    QSettings settings(m_path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        qWarning().noquote() << "Widgets: cannot read" << m_path << "; no widgets restored";
    QList<WidgetPlacement> placements;
    const int count = settings.beginReadArray(group);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const WidgetPlacement placement{settings.value(kindKey).toString(), settings.value(familyKey).toString(),
                                        settings.value(positionKey).toPoint()};
        if (placement.kind.isEmpty())
            qWarning().noquote() << "Widgets:" << m_path << "entry" << i + 1 << "names no widget; skipped";
        else
            placements << placement;
    }
    settings.endArray();
    return placements;
}

bool WidgetPlacements::save(const QList<WidgetPlacement>& placements) const {
    QSettings settings(m_path, QSettings::IniFormat);
    settings.remove(group);
    settings.beginWriteArray(group, int(placements.size()));
    for (int i = 0; i < placements.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kindKey, placements[i].kind);
        settings.setValue(familyKey, placements[i].family);
        settings.setValue(positionKey, placements[i].position);
    }
    settings.endArray();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning().noquote() << "Widgets: cannot save" << m_path
                             << "; the widgets' places are kept until the host ends";
        return false;
    }
    return true;
}
