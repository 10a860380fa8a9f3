/*
 * A base button whose face layer and label take their colours from AnswerStatusColors for the
 * current status. The face is drawn in faceRect, which subclasses can override, and a focus ring
 * is drawn inset from it. setAnswerStatus plays the status sound and restoreStatus does not;
 * neither changes anything until a style is set.
 */
#include "AnswerStatusCell.h"

#include "AnswerStatusColors.h"
#include "PracticeSounds.h"
#include "ScreenParts.h"

#include <QPainter>

AnswerStatusCell::AnswerStatusCell(QWidget* parent) : QAbstractButton(parent), m_label(new QLabel(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    m_face.borderWidth = 0.5;
    m_label->setAlignment(Qt::AlignCenter);
    // The label ignores the mouse, so presses land on the button; subclasses place it through
    // label().
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AnswerStatusCell::setAnswerStatus(std::optional<AnswerStatus> status) {
    m_answerStatus = status;
    updateStatus(true);
}

void AnswerStatusCell::restoreStatus(AnswerStatus status) {
    m_answerStatus = status;
    updateStatus(false);
}

void AnswerStatusCell::updateStatus(bool withSound) {
    // Without a style, the status is stored but nothing is recoloured and no sound plays.
    if (!m_answerStatus || !m_style)
        return;
    const AnswerStatusColors colors = AnswerStatusColors::of(*m_answerStatus, m_style->palette());
    m_face.borderColor = colors.border;
    m_face.backgroundColor = colors.background;
    setLabelTextColor(m_label, colors.text);
    update();
    if (withSound)
        PracticeSounds::playStatus(*m_answerStatus);
}

void AnswerStatusCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = faceRect();
    m_face.paint(painter, face);
    if (hasFocus()) {
        QColor ring = m_face.borderColor;
        ring.setAlphaF(0.6f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        // The radius is reduced by the 3 inset so the ring runs parallel to the face, and is
        // clamped at zero: a face with radius 2 gets a ring with square corners.
        const qreal radius = qMax(0.0, m_face.cornerRadius - 3);
        painter.drawRoundedRect(face.adjusted(3, 3, -3, -3), radius, radius);
    }
}
