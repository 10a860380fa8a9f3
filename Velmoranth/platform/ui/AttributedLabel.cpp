/*
 * Draws rich text held in its own QTextDocument, which callers rewrite through the cursor that
 * replaceText returns. Alignment and wrapping live in one QTextOption that applyOptions pushes
 * into the document and into every block. Sizing measures a clone at the requested width and adds
 * room for images hanging below the baseline. Screen readers get the text through
 * AccessibleDrawnText, which reads accessibleText on each request, and every edit sends a
 * name-change event.
 */
#include "AttributedLabel.h"

#include "AccessibleDrawnText.h"
#include "TextAttachment.h"
#include "installAccessibleFactory.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace vl {

AttributedLabel::AttributedLabel(QWidget* parent) : QWidget(parent), m_document(new QTextDocument(this)) {
    // With no margin the text starts at the widget's edge, and measured sizes are the text's own.
    m_document->setDocumentMargin(0);
    m_option.setAlignment(Qt::AlignLeft);
    m_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // heightForWidth does the same for each clone it lays out.
    TextAttachment::registerIn(m_document);
    applyOptions();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets screen readers obtain this label's interface from AccessibleDrawnText::factory.
    installAccessibleFactory(&AccessibleDrawnText::factory);
    connect(m_document, &QTextDocument::contentsChanged, this, [this] {
        // Any content change, including replaceText's clear, is announced as a name change,
        // because the name is the text when no accessible name is set.
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    });
}

QTextCursor AttributedLabel::replaceText() {
    // Clearing also drops block formats, so the options are applied again before any new text is
    // written.
    m_document->clear();
    applyOptions();
    updateGeometry();
    update();
    return QTextCursor(m_document);
}

QString AttributedLabel::plainText() const {
    return m_document->toPlainText();
}

QString AttributedLabel::accessibleText() const {
    QString text;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        // Blocks are joined by one newline each, with none after the last block.
        if (block != m_document->begin())
            text += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // An attachment fragment is read as its text once per character it covers, so a
            // fragment of length 1 reads its text once.
            if (const auto attachment = TextAttachment::fromFormat(fragment.charFormat()))
                text += attachment->text.repeated(fragment.length());
            else
                text += fragment.text();
        }
    }
    return text;
}

void AttributedLabel::setTextColor(const QColor& color) {
    m_textColor = color;
    update();
}

void AttributedLabel::setFont(const QFont& font) {
    QWidget::setFont(font);
    m_document->setDefaultFont(font);
    updateGeometry();
}

void AttributedLabel::setAlignment(Qt::Alignment alignment) {
    m_option.setAlignment(alignment);
    applyOptions();
}

void AttributedLabel::setWrapMode(QTextOption::WrapMode mode) {
    m_option.setWrapMode(mode);
    applyOptions();
}

void AttributedLabel::applyOptions() {
    m_document->setDefaultTextOption(m_option);
    // Alignment applies per block; text already written takes it too.
    QTextCursor cursor(m_document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(m_option.alignment());
    cursor.mergeBlockFormat(format);
    updateGeometry();
    update();
}

int AttributedLabel::heightForWidth(int width) const {
    std::unique_ptr<QTextDocument> measure(m_document->clone());
    // The clone is laid out on its own, so attachments are registered in it before the width is
    // set.
    TextAttachment::registerIn(measure.get());
    measure->setTextWidth(width);
    // The height is rounded up so the last pixel row is never cut off: a height of 40.2 plus an
    // overhang of 1.5 gives 42.
    return qCeil(measure->size().height() + attachmentOverhang());
}

qreal AttributedLabel::attachmentOverhang() const {
    // Attachments may hang below the baseline further than the font's descent
    // reaches; the last line needs that much more room.
    qreal lowest = 0.0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (const auto attachment = TextAttachment::fromFormat(it.fragment().charFormat()))
                lowest = qMin(lowest, attachment->bounds.y());
        }
    }
    // With the lowest attachment at y = -6 and a font descent of 4, the label grows by 2.
    // Attachments reaching no lower than the descent add nothing.
    return qMax(0.0, -lowest - QFontMetricsF(font()).descent());
}

QSize AttributedLabel::sizeHint() const {
    // The hint is the document's ideal width rounded up, with the height the text needs at that
    // width.
    const qreal ideal = m_document->idealWidth();
    return QSize(qCeil(ideal), heightForWidth(qCeil(ideal)));
}

void AttributedLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The document lays out at the widget's width, so painting wraps where heightForWidth
    // measured.
    m_document->setTextWidth(width());
}

void AttributedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QAbstractTextDocumentLayout::PaintContext context;
    // Only the Text role is set. Runs without a colour of their own paint in m_textColor; runs
    // with one keep it.
    context.palette.setColor(QPalette::Text, m_textColor);
    m_document->documentLayout()->draw(&painter, context);
}

}  // namespace vl
