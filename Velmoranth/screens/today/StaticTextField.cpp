#include "StaticTextField.h"

#include <cmath>

StaticTextField::StaticTextField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignCenter);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
}

void StaticTextField::setInsetX(qreal inset) {
    m_insetX = inset;
    applyInsets();
}

void StaticTextField::setInsetY(qreal inset) {
    m_insetY = inset;
    applyInsets();
}

QRect StaticTextField::textRectForBounds(const QRect& bounds) const {
    const int x = int(std::lround(m_insetX));
    const int y = int(std::lround(m_insetY));
    return bounds.adjusted(x, y, -x, -y);
}

QRect StaticTextField::editingRectForBounds(const QRect& bounds) const {
    return textRectForBounds(bounds);
}

void StaticTextField::applyInsets() {
    const int x = int(std::lround(m_insetX));
    const int y = int(std::lround(m_insetY));
    setTextMargins(x, y, x, y);
}
