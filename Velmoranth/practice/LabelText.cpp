/*
 * Label helpers: one pins a label's text colour to its WindowText role, the other scales the font
 * down in proportion so that the measured text fits a width.
 */
#include "LabelText.h"

#include <SystemFont.h>

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

void setLabelTextColor(QLabel* label, const QColor& color) {
    // A label inside a button would otherwise draw in the button text colour.
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

int fitLabelToWidth(QLabel* label, qreal size, int maximumWidth) {
    QFont font = vl::systemFont(size, label->font().weight());
    // Example: at size 20, a text measuring 250 against a `maximumWidth` of 200 is refit at
    // floor(20·200/250) = 16, and 200 is returned. Requiring `natural > 0` keeps empty text out of
    // the division.
    const qreal natural = std::ceil(QFontMetricsF(font).horizontalAdvance(label->text()));
    if (natural > maximumWidth && natural > 0)
        font = vl::systemFont(std::floor(size * maximumWidth / natural), label->font().weight());
    label->setFont(font);
    return int(qMin(natural, qreal(maximumWidth)));
}
