/*
 * One kana tile: an optional answer drawn on a face inset 5 px, with font and rounding that follow
 * the tile's height on each resize.
 */
#include "SpellKanaCell.h"

#include <SystemFont.h>

namespace {

constexpr qreal faceInset = 5;

}  // namespace

SpellKanaCell::SpellKanaCell(QWidget* parent) : AnswerStatusCell(parent) {
    face().borderColor = Qt::black;
}

QRectF SpellKanaCell::faceRect() const {
    return QRectF(rect()).adjusted(faceInset, faceInset, -faceInset, -faceInset);
}

void SpellKanaCell::setAnswer(std::optional<QString> answer) {
    m_answer = std::move(answer);
    kanaLabel()->setText(m_answer.value_or(QString()));
    setAccessibleName(kanaLabel()->text());
}

void SpellKanaCell::resizeEvent(QResizeEvent* event) {
    AnswerStatusCell::resizeEvent(event);
    // A radius of half the face's height rounds its ends fully, giving a circle when the tile is
    // square.
    face().cornerRadius = (height() - 2 * faceInset) * 0.5;
    kanaLabel()->setFont(vl::japaneseFont(height() * 0.5, QFont::Medium));
    kanaLabel()->setGeometry(rect());
}
