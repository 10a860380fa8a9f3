#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// A label of plain text in the system font of `size` that wraps onto more
// lines rather than being cut, as the rows and cards of the tab screens use.
QLabel* makeWrappingLabel(QWidget* parent, qreal size, QFont::Weight weight = QFont::Normal,
                          const QString& text = QString());
