/*
 * Shows one option's text in a capsule of the choice grid. The image view takes the label's place
 * for an image answer. On each resize, both are laid out inside a face whose corners are rounded
 * to half the height.
 */
#include "MemoCell.h"

#include "ScreenParts.h"

#include <SystemFont.h>

MemoCell::MemoCell(QWidget* parent) : AnswerStatusCell(parent), m_memoImageView(new vl::ImageView(this)) {
    m_memoImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_memoImageView->setTintColor(Qt::black);
    m_memoImageView->hide();
    // The cream border of a cell that no theme has coloured yet.
    face().borderColor = QColor::fromRgbF(241.9f / 255, 232.0f / 255, 171.0f / 255);
    setTextKind(vl::TextKind::interface);
    setLabelTextColor(memoLabel(), Qt::white);
}

void MemoCell::setAnswer(std::optional<Answer> answer) {
    m_answer = std::move(answer);
    showAnswer();
}

void MemoCell::setTextKind(vl::TextKind kind) {
    memoLabel()->setFont(vl::systemFont(30, QFont::Medium, kind));
}

void MemoCell::showAnswer() {
    // An answer without text leaves the cell as it was, including which of the label and the image
    // view is visible.
    if (!m_answer || !m_answer->text)
        return;
    const bool image = m_answer->type == AnswerType::image;
    m_memoImageView->setVisible(image);
    memoLabel()->setVisible(!image);
    memoLabel()->setText(*m_answer->text);
    setAccessibleName(*m_answer->text);
}

void MemoCell::resizeEvent(QResizeEvent* event) {
    AnswerStatusCell::resizeEvent(event);
    face().cornerRadius = height() / 2.0;
    // A 70-high cell gets radius 35, and its content sits 17 in from each end (70 / 4 in int
    // division); the image view is another 6 in at top and bottom.
    const QRect inner = rect().adjusted(height() / 4, 0, -height() / 4, 0);
    memoLabel()->setGeometry(inner);
    m_memoImageView->setGeometry(inner.adjusted(0, 6, 0, -6));
}
