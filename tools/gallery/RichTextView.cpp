/*
 * Paints a QTextDocument it owns at the widget's full width. Asking the height lays the text out
 * at the asked width, and each resize lays it out again at the real width before painting.
 */
#include "RichTextView.h"

#include "TextAttachment.h"

#include <QPainter>

#include <cmath>

RichTextView::RichTextView(QWidget* parent) : QWidget(parent) {
    vl::TextAttachment::registerIn(&m_document);
    // With no margin, the height reported is the text's own height.
    m_document.setDocumentMargin(0);
}

QSize RichTextView::sizeHint() const {
    return QSize(300, heightForWidth(300));
}

int RichTextView::heightForWidth(int width) const {
    // Laying out for a width is what asking the height means for a document.
    const_cast<QTextDocument&>(m_document).setTextWidth(width);
    // Rounds up so a fractional height such as 41.2 becomes 42 and the last line is not cut off.
    return int(std::ceil(m_document.size().height()));
}

void RichTextView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_document.setTextWidth(width());
}

void RichTextView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_document.drawContents(&painter, rect());
}
