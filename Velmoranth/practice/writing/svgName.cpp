/*
 * Builds the name from each code point as "0" followed by its lower-case hex digits.
 */
#include "svgName.h"

#include <QList>

QString svgName(const QString& text) {
    QString name;
    for (const char32_t scalar : text.toUcs4())
        name += QLatin1Char('0') + QString::number(quint32(scalar), 16);
    return name;
}
