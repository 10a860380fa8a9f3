/*
 * Creates a word-wrapping label of plain text in the system font; the parent, when one is given,
 * owns it.
 */
#include "makeWrappingLabel.h"

#include <SystemFont.h>

#include <QLabel>

QLabel* makeWrappingLabel(QWidget* parent, qreal size, QFont::Weight weight, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(vl::systemFont(size, weight));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
