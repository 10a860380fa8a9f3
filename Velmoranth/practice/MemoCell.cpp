/*
 * A capsule button that shows one option, either as text or, for image answers, in an image view,
 * over a rounded layer. setAnswer switches between the label and the image view. setAnswerStatus
 * and restoreStatus recolour the layer and the label from AnswerStatusColors, and only
 * setAnswerStatus plays the status sound. Colours change only when both a status and a style are
 * set; setStyle itself repaints nothing, so a style set after a status shows at the next status
 * call.
 */
#include "MemoCell.h"

#include "AnswerStatusColors.h"
#include "LabelText.h"
#include "PracticeSounds.h"

#include <SystemFont.h>

#include <QPainter>

namespace {

// The cream of the idle border before a theme colours it.
const QColor initialBorder = QColor::fromRgbF(241.9f / 255, 232.0f / 255, 171.0f / 255);

}  // namespace

MemoCell::MemoCell(QWidget* parent)
    : QAbstractButton(parent), m_memoLabel(new QLabel(this)), m_memoImageView(new vl::ImageView(this)) {
    // The image view stays hidden until an image answer arrives. The label ignores the mouse, so
    // presses reach the button.
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    m_memoImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_memoImageView->setTintColor(Qt::black);
    m_memoImageView->hide();
    m_layer.borderWidth = 0.5;
    m_layer.borderColor = initialBorder;
    m_memoLabel->setAlignment(Qt::AlignCenter);
    m_memoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_memoLabel->setFont(vl::systemFont(30, QFont::Medium));
    setLabelTextColor(m_memoLabel, Qt::white);
}

void MemoCell::setAnswer(std::optional<Answer> answer) {
    m_answer = std::move(answer);
    showAnswer();
}

void MemoCell::setAnswerStatus(std::optional<AnswerStatus> status) {
    m_answerStatus = status;
    updateStatus(true);
}

void MemoCell::restoreStatus(AnswerStatus status) {
    m_answerStatus = status;
    updateStatus(false);
}

void MemoCell::showAnswer() {
    // An answer without text is ignored completely, so the previous text, visibility and
    // accessible name remain.
    if (!m_answer || !m_answer->text)
        return;
    const bool image = m_answer->type == AnswerType::image;
    m_memoImageView->setVisible(image);
    m_memoLabel->setVisible(!image);
    // The label keeps the text even when the image view is shown, and that text also serves as the
    // accessible name.
    m_memoLabel->setText(*m_answer->text);
    setAccessibleName(*m_answer->text);
}

void MemoCell::updateStatus(bool withSound) {
    // Without a style, nothing is recoloured and no sound plays, even for a judged status.
    if (!m_answerStatus || !m_style)
        return;
    const AnswerStatusColors colors = AnswerStatusColors::of(*m_answerStatus, m_style->palette());
    m_layer.borderColor = colors.border;
    m_layer.backgroundColor = colors.background;
    setLabelTextColor(m_memoLabel, colors.text);
    update();
    if (withSound)
        PracticeSounds::playStatus(*m_answerStatus);
}

void MemoCell::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // A radius of half the height makes the ends semicircles. The content is inset by a quarter of
    // the height on each side to clear them: in a 40-high cell the label runs from x=10 to
    // width−10, and the image sits a further 6 in from the top and bottom.
    m_layer.cornerRadius = height() / 2.0;
    const QRect inner = rect().adjusted(height() / 4, 0, -height() / 4, 0);
    m_memoLabel->setGeometry(inner);
    m_memoImageView->setGeometry(inner.adjusted(0, 6, 0, -6));
}

void MemoCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_layer.paint(painter, rect());
    // The focus ring uses the border colour at 60% alpha and a width of 2. It is inset by 3, with
    // its radius reduced by 3, so it stays concentric with the capsule.
    if (hasFocus()) {
        QColor ring = m_layer.borderColor;
        ring.setAlphaF(0.6f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), height() / 2.0 - 3, height() / 2.0 - 3);
    }
}
