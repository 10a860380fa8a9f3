/*
 * A spelling tile: a kana label that covers the whole button, over a round face inset 5 from each
 * edge. Status changes recolour the face and the label from AnswerStatusColors, only once a style
 * is set, and only setAnswerStatus plays the sound. Each resize recomputes the corner radius and
 * the font from the height.
 */
#include "SpellKanaCell.h"

#include "AnswerStatusColors.h"
#include "LabelText.h"
#include "PracticeSounds.h"

#include <SystemFont.h>

#include <QPainter>

namespace {

// The gap between the face and each side of the tile.
constexpr qreal faceInset = 5;

}  // namespace

SpellKanaCell::SpellKanaCell(QWidget* parent) : QAbstractButton(parent), m_kanaLabel(new QLabel(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    m_bgBorder.borderColor = Qt::black;
    m_bgBorder.borderWidth = 0.5;
    m_kanaLabel->setAlignment(Qt::AlignCenter);
    m_kanaLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRectF SpellKanaCell::bgBorderRect() const {
    return QRectF(rect()).adjusted(faceInset, faceInset, -faceInset, -faceInset);
}

void SpellKanaCell::setAnswer(std::optional<QString> answer) {
    m_answer = std::move(answer);
    // A missing answer shows an empty label and announces an empty name.
    m_kanaLabel->setText(m_answer.value_or(QString()));
    setAccessibleName(m_kanaLabel->text());
}

void SpellKanaCell::setAnswerStatus(std::optional<AnswerStatus> status) {
    m_answerStatus = status;
    updateStatus(true);
}

void SpellKanaCell::restoreStatus(AnswerStatus status) {
    m_answerStatus = status;
    updateStatus(false);
}

void SpellKanaCell::updateStatus(bool withSound) {
    // Without a style, nothing is recoloured and no sound plays.
    if (!m_answerStatus || !m_style)
        return;
    const AnswerStatusColors colors = AnswerStatusColors::of(*m_answerStatus, m_style->palette());
    m_bgBorder.borderColor = colors.border;
    m_bgBorder.backgroundColor = colors.background;
    setLabelTextColor(m_kanaLabel, colors.text);
    update();
    if (withSound)
        PracticeSounds::playStatus(*m_answerStatus);
}

void SpellKanaCell::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // The radius is half the face's height, so a square tile gets a circular face. For a 60-high
    // tile the face is 50 high with radius 25, and the font is 30.
    m_bgBorder.cornerRadius = (height() - 2 * faceInset) * 0.5;
    m_kanaLabel->setFont(vl::systemFont(height() * 0.5, QFont::Medium));
    m_kanaLabel->setGeometry(rect());
}

void SpellKanaCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_bgBorder.paint(painter, bgBorderRect());
    if (hasFocus()) {
        QColor ring = m_bgBorder.borderColor;
        ring.setAlphaF(0.6f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        // An ellipse 3 outside the face, which still lies within the 5 inset of the tile.
        painter.drawEllipse(bgBorderRect().adjusted(-3, -3, 3, 3));
    }
}
